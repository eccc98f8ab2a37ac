// The "ChatWindow" element: its two optional attributes, its cache record, the chat list it
// builds and the UI editor's rows on that list.
#include "ElementsTest.h"

#include "Chat/NCChatListBox.h"
#include "Elements/XMLChatWindowData.h"
#include "Tools/NUIEditorTaskManager.h"

namespace
{
using ChatWindowElementTest = ElementsTest;
}

// The line gap given is the list's until its first layout takes the font's own gap.
TEST_F(ChatWindowElementTest, TheChatListTakesTheValuesGivenAndKeepsItsOwnOtherwise)
{
    // "Given" sets both attributes, "Bare" neither, and "GapOnly" sets an explicit zero gap, which
    // must stay distinct from a gap not given.
    Define(Element("ChatWindow", "Given", R"( lineGap="4" NextLineOffsetX="20")") +
           Element("ChatWindow", "Bare", "") + Element("ChatWindow", "GapOnly", R"( lineGap="0")"));
    const struct
    {
        const TCHAR* Name;
        INT Indent;
    } Cases[] = {{TEXT("Given"), 20}, {TEXT("Bare"), 12}, {TEXT("GapOnly"), 12}};
    // A list without "NextLineOffsetX" keeps its own indent of 12, and a gap alone does not change
    // that.
    for (const auto& Case : Cases)
    {
        NCChatListBox* List = Created<NCChatListBox>(Case.Name);
        ASSERT_NE(List, nullptr);
        EXPECT_EQ(List->GetNextLineOffsetX(), Case.Indent) << FString(Case.Name).ToUtf8();
        EXPECT_EQ(List->GetMaxRow(), NCChatListBox::DefaultMaxRow);
        // A bit test: the virtual style has to be set for each list, whatever attributes were
        // given.
        EXPECT_NE(List->GetWindowStyle() & NCWS_Virtual, 0u);
    }
    // The definition keeps the undefined marker for "Bare" but 0 for "GapOnly", so a zero is not
    // taken for a missing value.
    EXPECT_EQ(Definition<XMLChatWindowData>(TEXT("Bare"))->GetLineGap(), XML_UNDEFINED_INT);
    EXPECT_EQ(Definition<XMLChatWindowData>(TEXT("GapOnly"))->GetLineGap(), 0);
    EXPECT_EQ(Definition<XMLChatWindowData>(TEXT("Given"))->GetLineGap(), 4);
}

TEST_F(ChatWindowElementTest, TheCacheRecordReadsBackAndWritesTheSameBytesAgain)
{
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Element("ChatWindow", "C", R"( lineGap="4" NextLineOffsetX="20")") +
                              Element("ChatWindow", "Bare", ""),
                          Original));
    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    for (const TCHAR* Name : {TEXT("C"), TEXT("Bare")})
    {
        // Definitions are found by their full path, here "Main.C" and "Main.Bare".
        XMLUIData* Read = Imported.GetData(FString(TEXT("Main.")) + Name, nullptr);
        ASSERT_NE(Read, nullptr);
        EXPECT_EQ(RecordBytes(*Read), RecordBytes(*Original.GetData(FString(TEXT("Main.")) + Name, nullptr)));
    }
    // The record ends with two INTs of four bytes each, the line gap and then the indent, hence
    // the last 8 bytes.
    EXPECT_EQ(Tail(RecordBytes(*Definition<XMLChatWindowData>(TEXT("C"), Imported)), 8), Written(INT(4), INT(20)));
    // Values not given are written as markers and not skipped, so the record keeps its layout.
    EXPECT_EQ(Tail(RecordBytes(*Definition<XMLChatWindowData>(TEXT("Bare"), Imported)), 8),
              Written(XML_UNDEFINED_INT, XML_UNDEFINED_INT));
}

TEST_F(ChatWindowElementTest, TheEditorReadsAndWritesTheListsRows)
{
    Define(Element("ChatWindow", "C", ""));
    NCChatListBox* List = Created<NCChatListBox>(TEXT("C"));
    XMLChatWindowData* Data = Definition<XMLChatWindowData>(TEXT("C"));
    ASSERT_NE(List, nullptr);
    ASSERT_NE(Data, nullptr);
    NUIEditorPropertyValue Value;
    Value.Number = 30;
    // The result is 1 for a row the element has and 0 for one it lacks, such as "maxRow" below.
    EXPECT_EQ(Data->AccessProperty(List, TEXT("NextLineOffsetX"), Value, XMLPropertyMode{1, 0, 0}), 1);
    EXPECT_EQ(List->GetNextLineOffsetX(), 30);
    Value.Number = 5;
    EXPECT_EQ(Data->AccessProperty(List, TEXT("lineGap"), Value, XMLPropertyMode{1, 0, 0}), 1);
    // Cleared first, so the 5 read back must come from the list and not from the value just
    // written.
    Value.Number = 0;
    EXPECT_EQ(Data->AccessProperty(List, TEXT("lineGap"), Value, XMLPropertyMode{0, 0, 0}), 1);
    EXPECT_EQ(Value.Number, 5);
    EXPECT_EQ(Data->AccessProperty(List, TEXT("maxRow"), Value, XMLPropertyMode{0, 0, 0}), 0);
}
