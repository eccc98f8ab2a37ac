// The "ListBox" and "TextListBox" elements: their attributes and required ones, the cache records,
// and the list boxes they build in their window.
#include "ElementsTest.h"

#include "Elements/XMLListBoxData.h"
#include "Controls/NCSliderBar.h"
#include "TextControls/NCListBox.h"

namespace
{
using ListBoxElementTest = ElementsTest;

// Defines list box elements from attribute strings and follows their values through three stages:
// the definition read from the markup, the cache record, and the live control. One constant holds
// a full set of text list attributes; a helper cuts single attributes out of it to make the
// refused cases, and another gathers a definition's numbers into one array to compare. The cache
// test saves one manager and loads a second from what was saved, so the save has to come before
// the load.
const char* const TextListRequired = R"( maxRow="30" showRow="5" lineGap="16" isShowScroll="false")";

// The attributes without the one named.
std::string Without(const std::string& Attributes, const std::string& Attribute)
{
    // The space in front and the equals sign behind make the search match a whole attribute name.
    // The attribute has to be present with a quoted value, because the result of the search is
    // used unchecked.
    const size_t Start = Attributes.find(" " + Attribute + "=");
    // The inner search finds the opening quote and the outer one the closing quote. Cutting
    // "maxRow" from the constant gives Start 0 and End 12, so what is left begins with the space
    // before "showRow".
    const size_t End = Attributes.find('"', Attributes.find('"', Start) + 1) + 1;
    return Attributes.substr(0, Start) + Attributes.substr(End);
}

TArray<INT> ListFields(const XMLListBoxData& Data)
{
    // The order is maximum rows, shown rows, last-line switch, line gap. The expected arrays below
    // rely on it, and the list box's cache record uses the same order.
    return TArray<INT>({Data.GetMaxRow(), Data.GetShowRow(), Data.GetShowLastLine(), Data.GetLineGap()});
}
}

TEST_F(ListBoxElementTest, AListBoxReadsItsAttributesWithTheirDefaults)
{
    // A missing "showRow" stays -1, while a missing switch or line gap becomes 0. The word "yes"
    // is not taken as true, so it gives the same 0 as "false".
    const struct
    {
        const char* Label;
        const char* Attributes;
        TArray<INT> Fields;
    } Cases[] = {
        {"all", R"( maxRow="20" showRow="4" showLastLine="true" lineGap="3")", TArray<INT>({20, 4, 1, 3})},
        {"only maxRow", R"( maxRow="20")", TArray<INT>({20, -1, 0, 0})},
        {"a word for the switch", R"( maxRow="20" showLastLine="yes")", TArray<INT>({20, -1, 0, 0})},
        {"switch off", R"( maxRow="20" showLastLine="false")", TArray<INT>({20, -1, 0, 0})},
    };
    for (const auto& Case : Cases)
    {
        // Each case defines an element of the same name, so each gets a manager of its own and
        // sees nothing of the case before.
        XMLDataManager Local;
        ASSERT_TRUE(TryDefine(Element("ListBox", "L", Case.Attributes), Local)) << Case.Label;
        XMLListBoxData* Data = Definition<XMLListBoxData>(TEXT("L"), Local);
        ASSERT_NE(Data, nullptr);
        EXPECT_EQ(ListFields(*Data), Case.Fields) << Case.Label;
    }
}

TEST_F(ListBoxElementTest, ElementsWithoutARequiredAttributeAreRefusedWithTheirMessage)
{
    // A list box lacks only "maxRow" here, while the text list box is refused for any one of its
    // four attributes. For "isShowScroll" the word "yes" counts as not defined, unlike
    // "showLastLine" above, where the same word simply reads as off.
    const struct
    {
        std::string Element;
        const TCHAR* Message;
    } Cases[] = {
        {Element("ListBox", "L", R"( showRow="4" showLastLine="true" lineGap="3")"),
         TEXT("XMLListBoxData(L):maxRow is not defined!!")},
        {Element("TextListBox", "T", Without(TextListRequired, "maxRow")),
         TEXT("XMLTextListBoxData(T):maxRow is not defined!!")},
        {Element("TextListBox", "T", Without(TextListRequired, "showRow")),
         TEXT("XMLTextListBoxData(T):showRow is not defined!!")},
        {Element("TextListBox", "T", Without(TextListRequired, "lineGap")),
         TEXT("XMLTextListBoxData(T):lineGap is not defined!!")},
        {Element("TextListBox", "T", Without(TextListRequired, "isShowScroll")),
         TEXT("XMLTextListBoxData(T):isShowScroll is not defined!!")},
        {Element("TextListBox", "T", R"( maxRow="30" showRow="5" lineGap="16" isShowScroll="yes")"),
         TEXT("XMLTextListBoxData(T):isShowScroll is not defined!!")},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Message).ToUtf8());
        XMLDataManager Local;
        // The capture has to exist before the definition is tried, since the message is logged
        // during that call.
        FLogCapture Log;
        EXPECT_FALSE(TryDefine(Case.Element, Local));
        EXPECT_TRUE(Log.Contains(Case.Message));
    }
}

// The text list box's record begins with the shown rows, the list box's with the maximum rows.
TEST_F(ListBoxElementTest, TheCacheRecordsReadBackAndWriteTheSameBytesAgain)
{
    // "Bare" leaves out "showRow", so the undefined value goes through the cache as well as the
    // given ones.
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Element("ListBox", "L", R"( maxRow="20" showRow="4" showLastLine="true" lineGap="3")") +
                              Element("ListBox", "Bare", R"( maxRow="9")") +
                              Element("TextListBox", "T", TextListRequired),
                          Original));
    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    for (const TCHAR* Name : {TEXT("L"), TEXT("Bare"), TEXT("T")})
    {
        XMLUIData* Read = Imported.GetData(FString(TEXT("Main.")) + Name, nullptr);
        ASSERT_NE(Read, nullptr);
        EXPECT_EQ(RecordBytes(*Read), RecordBytes(*Original.GetData(FString(TEXT("Main.")) + Name, nullptr)));
    }
    // Four numbers of four bytes make the 16 bytes compared at the end of the record.
    EXPECT_EQ(Tail(RecordBytes(*Definition<XMLListBoxData>(TEXT("L"), Imported)), 16),
              Written(INT(20), INT(4), INT(1), INT(3)));
    // The text list's order is shown rows 5, maximum rows 30, line gap 16, scroll switch 0.
    // Swapping the first two in only the reader or the writer would exchange 5 and 30.
    EXPECT_EQ(Tail(RecordBytes(*Definition<XMLTextListBoxData>(TEXT("T"), Imported)), 16),
              Written(INT(5), INT(30), INT(16), INT(0)));
    // The -1 for the missing "showRow" is stored as it is and not replaced by a row count, so a
    // definition from the cache still tells the control that no count was given.
    EXPECT_EQ(ListFields(*Definition<XMLListBoxData>(TEXT("Bare"), Imported)), TArray<INT>({9, -1, 0, 0}));
}

TEST_F(ListBoxElementTest, TheListsAreBuiltWithTheDefinitionsValues)
{
    Define(Element("ListBox", "L", R"( maxRow="20" showLastLine="true" lineGap="3")") +
           Element("TextListBox", "T", TextListRequired));
    NCListBox* List = Created<NCListBox>(TEXT("L"));
    ASSERT_NE(List, nullptr);
    EXPECT_EQ(List->GetMaxRow(), 20);
    // Without "showRow" the 32-pixel-high list shows two rows of 12 pixels.
    EXPECT_EQ(List->GetShowRow(), 2);
    EXPECT_EQ(List->GetShowLastLine(), 1);
    EXPECT_EQ(List->GetLineGap(), 3);
    // The list box is given no scroll attribute here and shows its scroll bar, while the text list
    // below takes the switch from its definition.
    EXPECT_EQ(List->GetShowScroll(), 1);

    NCTextListBox* Text = Created<NCTextListBox>(TEXT("T"));
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(Text->GetMaxRow(), 30);
    EXPECT_EQ(Text->GetShowRow(), 5);
    EXPECT_EQ(Text->GetLineGap(), 16);
    EXPECT_EQ(Text->GetShowScroll(), 0);
    // The slider bar exists even with "isShowScroll" off. It is only hidden, so the pointer can be
    // used here.
    EXPECT_FALSE(Text->GetSliderBar()->IsShowWindow(0));
}
