// The "TreeCtrl" and "ComboBox" elements: their attributes and entry records, the cache records,
// the controls they build (the entry rule table and its failure) and the UI editor's access to the
// live controls.
#include "ElementsTest.h"

#include "GameData.h"
#include "Controls/NCComboBox.h"
#include "Elements/XMLComboBoxData.h"
#include "Elements/XMLTreeCtrlData.h"
#include "Loader/XMLNode.h"
#include "TextControls/NCXMLTreeCtrl.h"
#include "Tools/NUIEditorTaskManager.h"

namespace
{
class TreeComboElementsTest : public ElementsTest
{
protected:
    // Items is raw ComboItem markup placed in the element as it stands. An empty string defines a
    // combo box without entries.
    static std::string Combo(const std::string& Name, const std::string& Items)
    {
        return Element("ComboBox", Name, "", "", Items);
    }
};

// GetString hands the text back through its second argument; this wrapper lets the text be
// compared in one expression.
FString ShownText(const NCComboBox* Box, INT Index)
{
    FString Text;
    Box->GetString(Index, Text);
    return Text;
}
}

TEST_F(TreeComboElementsTest, ATreeReadsItsSwitchesAndBuildsItsTreeWithThem)
{
    // A switch that is absent reads 0, and so does "yes", which is not taken as a boolean.
    const struct
    {
        const char* Attributes;
        INT Save;
        INT Multi;
    } Cases[] = {{"", 0, 0}, {R"( SaveExpandedNode="true" MultiExpand="false")", 1, 0},
                 {R"( SaveExpandedNode="false" MultiExpand="true")", 0, 1}, {R"( MultiExpand="yes")", 0, 0}};
    for (const auto& Case : Cases)
    {
        // A fresh store for each case, since every case defines the same name T and must not meet
        // the definition of the case before.
        XMLDataManager Local;
        ASSERT_TRUE(TryDefine(Element("TreeCtrl", "T", Case.Attributes), Local)) << Case.Attributes;
        const XMLTreeCtrlData* Data = Definition<XMLTreeCtrlData>(TEXT("T"), Local);
        ASSERT_NE(Data, nullptr);
        EXPECT_EQ(Data->GetSaveExpandedNode(), Case.Save) << Case.Attributes;
        EXPECT_EQ(Data->GetMultiExpand(), Case.Multi) << Case.Attributes;
    }
    // MultiExpand is left out so that the two switches differ in the built tree; a mix-up of the
    // two would show in the checks below.
    Define(Element("TreeCtrl", "T", R"( SaveExpandedNode="true")"));
    NCXMLTreeCtrl* Tree = Created<NCXMLTreeCtrl>(TEXT("T"));
    ASSERT_NE(Tree, nullptr);
    ASSERT_NE(Tree->GetTree(), nullptr);
    EXPECT_TRUE(Tree->GetTree()->GetSaveExpandedNode());
    EXPECT_FALSE(Tree->GetTree()->GetMultiExpand());
    EXPECT_EQ(Tree->GetTree()->GetControlID(), 0xA00001);

    // The first member of XMLPropertyMode chooses the direction: 1 writes Value to the live tree,
    // 0 reads the tree's state into Value.
    XMLTreeCtrlData* Data = Definition<XMLTreeCtrlData>(TEXT("T"));
    NUIEditorPropertyValue Value;
    Value.Number = 1;
    EXPECT_TRUE(Data->AccessProperty(Tree, TEXT("MultiExpand"), Value, XMLPropertyMode{1, 0, 0}));
    EXPECT_TRUE(Tree->GetTree()->GetMultiExpand());
    // 7 is a marker that the switch does not hold. The read must replace it with 1, because the
    // tree was built with SaveExpandedNode="true".
    Value.Number = 7;
    EXPECT_TRUE(Data->AccessProperty(Tree, TEXT("SaveExpandedNode"), Value, XMLPropertyMode{0, 0, 0}));
    EXPECT_EQ(Value.Number, 1);
    // An unknown property name and a null control are both answered with false.
    EXPECT_FALSE(Data->AccessProperty(Tree, TEXT("Other"), Value, XMLPropertyMode{0, 0, 0}));
    EXPECT_FALSE(Data->AccessProperty(nullptr, TEXT("MultiExpand"), Value, XMLPropertyMode{0, 0, 0}));
    // Through the editor's property groups: the tree's rows, then the base rows.
    Value.Number = 0;
    // Here the path starts with the definition's name, T. The 0 undoes the MultiExpand set through
    // AccessProperty above, so the change is visible.
    EXPECT_TRUE(Data->SetProperty(Tree, TEXT("T.MultiExpand"), Value));
    EXPECT_FALSE(Tree->GetTree()->GetMultiExpand());
    // The width is taken from the live window's rectangle; the cast brings it to the whole number
    // that Value.Number holds.
    EXPECT_TRUE(Data->GetProperty(Tree, TEXT("T.DefaultProperty.Size.AbsoluteSize.width"), Value));
    EXPECT_EQ(Value.Number, static_cast<INT>(Tree->GetWindowRect().Width));
}

// Each switch slot stores its argument, turning not given (-1) into 0.
TEST_F(TreeComboElementsTest, TheTreeSwitchSlotsStoreTheirArgument)
{
    // The 2 shows that a slot keeps the number as given and does not reduce it to 0 or 1.
    const struct
    {
        INT Argument;
        INT Stored;
    } Cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}};
    for (const auto& Case : Cases)
    {
        XMLTreeCtrlData Tree;
        Tree.SetSaveExpandedNode(Case.Argument);
        Tree.SetMultiExpand(Case.Argument);
        EXPECT_EQ(Tree.GetSaveExpandedNode(), Case.Stored) << Case.Argument;
        EXPECT_EQ(Tree.GetMultiExpand(), Case.Stored) << Case.Argument;
    }
}

// The first rule that applies: the system string, else the system message, else the text; the
// entries a combo box refuses are skipped; the first entry is selected, also in an empty combo box.
TEST_F(TreeComboElementsTest, ComboItemsBecomeEntriesByTheFirstRuleThatApplies)
{
    // The texts for ids 11 and 12 go into the game data first, so that they are there when the
    // entries are built from them.
    GQvGameData->SetSystemString(11, TEXT("Eleven"));
    FQvSystemMsgData Message;
    Message.Format = TEXT("Twelve");
    GQvGameData->SetSystemMsgData(12, Message);
    // Seven items give five entries. Items one to three become Eleven, Twelve and Eleven, the
    // third because its system string goes before its system message. Of items four to six just
    // one becomes an entry, with empty text, and the seventh lands at index 4.
    Define(Combo("C", R"(<ComboItem sysstring="11" text="t1"/>)"
                      R"(<ComboItem systemMsg="12" text="t2" reserved="5"/>)"
                      R"(<ComboItem sysstring="11" systemMsg="12"/>)"
                      R"(<ComboItem sysstring="-4"/>)"
                      R"(<ComboItem text="" reserved="6"/>)"
                      R"(<ComboItem text=""/>)"
                      R"(<ComboItem text="plain" reserved="9"/>)") +
           Combo("Empty", ""));
    NCComboBox* Box = Created<NCComboBox>(TEXT("C"));
    ASSERT_NE(Box, nullptr);
    // Asserted, not expected, because the loop below reads indices 0 to 4.
    ASSERT_EQ(Box->GetNumOfItems(), 5);
    const TCHAR* const Expected[] = {TEXT("Eleven"), TEXT("Twelve"), TEXT("Eleven"), TEXT(""), TEXT("plain")};
    for (INT Index = 0; Index < 5; ++Index)
        EXPECT_TEXT_EQ(ShownText(Box, Index), FString(Expected[Index])) << Index;
    // The reserved value moves with its entry: the 9 of the seventh item is found at index 4,
    // after the skipped items have closed up.
    EXPECT_EQ(Box->GetReserved(1), 5);
    EXPECT_EQ(Box->GetReserved(4), 9);
    EXPECT_EQ(Box->GetSelectedNum(), 0);

    NCComboBox* Empty = Created<NCComboBox>(TEXT("Empty"));
    ASSERT_NE(Empty, nullptr);
    EXPECT_EQ(Empty->GetSelectedNum(), 0);
    EXPECT_EQ(Empty->GetNumOfItems(), 0);
}

TEST_F(TreeComboElementsTest, AnItemWithNeitherIdNorTextFailsTheWindow)
{
    // The literal text "undefined" counts as no text, the same word the cache record holds for an
    // entry without one.
    for (const char* Last : {R"(<ComboItem reserved="3"/>)", R"(<ComboItem text="undefined"/>)"})
    {
        XMLDataManager Local;
        // Reading the document succeeds; the bad item is found when the control is created. The
        // good item before it shows that one bad item is enough to fail.
        ASSERT_TRUE(TryDefine(Combo("C", std::string(R"(<ComboItem text="ok"/>)") + Last), Local));
        XMLComboBoxData* Data = Definition<XMLComboBoxData>(TEXT("C"), Local);
        ASSERT_NE(Data, nullptr);
        FLogCapture Log;
        EXPECT_FALSE(Data->Create(nullptr, nullptr));
        EXPECT_TRUE(Log.Contains(TEXT("XMLComboBoxData(C):undefined string!!"))) << Last;
    }
}

// Four int32, the string, and the count before them; a second read appends its records after
// those already held.
TEST_F(TreeComboElementsTest, TheCacheRecordsReadBackAndWriteTheSameBytesAgain)
{
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Element("TreeCtrl", "T", R"( MultiExpand="true")") +
                              Combo("C", R"(<ComboItem text="a" reserved="2"/><ComboItem sysstring="7"/>)"),
                          Original));
    // The save must come before the load, which reads back what was saved.
    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    for (const TCHAR* Name : {TEXT("T"), TEXT("C")})
    {
        XMLUIData* Read = Imported.GetData(FString(TEXT("Main.")) + Name, nullptr);
        ASSERT_NE(Read, nullptr);
        // Comparing whole records covers their serialised fields without naming them one by one.
        EXPECT_EQ(RecordBytes(*Read), RecordBytes(*Original.GetData(FString(TEXT("Main.")) + Name, nullptr)));
    }
    // The tree's own part is the last 8 bytes, two int32: SaveExpandedNode (0, not given) and then
    // MultiExpand (1).
    EXPECT_EQ(Tail(RecordBytes(*Definition<XMLTreeCtrlData>(TEXT("T"), Imported)), 8), Written(INT(0), INT(1)));
    // The count 2 comes first, then for each entry the system string, system message, text and
    // reserved value. What the element leaves out is written as XML_UNDEFINED_INT or "undefined",
    // so the second entry is 7, undefined, "undefined", undefined.
    const TArray<BYTE> ComboTail = Written(INT(2), INT(XML_UNDEFINED_INT), INT(XML_UNDEFINED_INT), FString(TEXT("a")),
                                           INT(2), INT(7), INT(XML_UNDEFINED_INT), FString(TEXT("undefined")),
                                           INT(XML_UNDEFINED_INT));
    XMLComboBoxData* Read = Definition<XMLComboBoxData>(TEXT("C"), Imported);
    const TArray<BYTE> Bytes = RecordBytes(*Read);
    EXPECT_EQ(Tail(Bytes, ComboTail.Num()), ComboTail);

    // Read already holds two entries, so reading its own bytes again gives four, in the order a,
    // 7, a, 7.
    FBufferReader Again(Bytes);
    Read->Serialize(Again);
    ASSERT_EQ(Read->GetItems().Num(), 4);
    EXPECT_TEXT_EQ(Read->GetItems()(0)->GetText(), FString(TEXT("a")));
    EXPECT_EQ(Read->GetItems()(1)->GetSysString(), 7);
    EXPECT_TEXT_EQ(Read->GetItems()(2)->GetText(), FString(TEXT("a")));
    EXPECT_EQ(Read->GetItems()(3)->GetSysString(), 7);
}

// "ComboItem.N.field" on a live combo box with two entries: entry 2 is appended by a set; a set on
// entry 5, or of a field no entry has, appends one "Noname" entry and is not handled.
TEST_F(TreeComboElementsTest, TheEditorReachesTheEntriesOfTheLiveComboBox)
{
    Define(Combo("C", R"(<ComboItem text="a"/><ComboItem sysstring="3"/>)"));
    NCComboBox* Box = Created<NCComboBox>(TEXT("C"));
    XMLComboBoxData* Data = Definition<XMLComboBoxData>(TEXT("C"));
    ASSERT_NE(Box, nullptr);
    NUIEditorPropertyValue Value;
    Value.Text = TEXT("new");
    // Index 2 equals the number of entries, so the set appends an entry and gives it the text.
    EXPECT_TRUE(Data->AccessProperty(Box, TEXT("ComboItem.2.text"), Value, XMLPropertyMode{1, 0, 0}));
    EXPECT_TEXT_EQ(ShownText(Box, 2), FString(TEXT("new")));
    // The order matters. With three entries, index 5 lies past the end and one entry is appended,
    // not three. That makes four, so index 4 is the next free place and it is the unknown field
    // that fails.
    const TCHAR* const Unhandled[] = {TEXT("ComboItem.5.text"), TEXT("ComboItem.4.colour")};
    for (const TCHAR* Path : Unhandled)
    {
        const INT Before = Box->GetNumOfItems();
        EXPECT_FALSE(Data->AccessProperty(Box, Path, Value, XMLPropertyMode{1, 0, 0})) << Utf8(Path);
        ASSERT_EQ(Box->GetNumOfItems(), Before + 1) << Utf8(Path);
        EXPECT_TEXT_EQ(ShownText(Box, Before), FString(TEXT("Noname"))) << Utf8(Path);
    }
    // A read past the end appends nothing.
    EXPECT_FALSE(Data->AccessProperty(Box, TEXT("ComboItem.8.text"), Value, XMLPropertyMode{0, 0, 0}));
    // Three entries after the first set plus two "Noname" entries.
    EXPECT_EQ(Box->GetNumOfItems(), 5);

    // A Number of -1 means the call left Value alone. A check of "ComboItem.1" and the bare
    // "ComboItem" are handled without giving a number, while an id that the entry lacks reads 0.
    const struct
    {
        const TCHAR* Path;
        UBOOL bCheck;
        UBOOL bDelete;
        UBOOL Handled;
        INT Number;
    } Gets[] = {{TEXT("ComboItem.0.sysstring"), 0, 0, 1, 0}, {TEXT("ComboItem.1.sysstring"), 0, 0, 1, 3},
                {TEXT("ComboItem.1.systemMsg"), 0, 0, 1, 0},  {TEXT("ComboItem.9.reserved"), 0, 0, 0, -1},
                {TEXT("ComboItem.1"), 1, 0, 1, -1},           {TEXT("ComboItem.9"), 1, 0, 0, -1},
                {TEXT("ComboItem"), 0, 0, 1, -1},             {TEXT("Combo.1.text"), 0, 0, 0, -1},
                {TEXT("ComboItem.-1.text"), 0, 0, 0, -1}};
    for (const auto& Get : Gets)
    {
        // Set back for each path, so that a number left by the last read cannot pass for a result.
        Value.Number = -1;
        EXPECT_EQ(Data->AccessProperty(Box, Get.Path, Value, XMLPropertyMode{0, Get.bCheck, Get.bDelete}), Get.Handled)
            << Utf8(Get.Path);
        EXPECT_EQ(Value.Number, Get.Number) << Utf8(Get.Path);
    }
    // The delete flag removes entry 0, taking five entries to four; index 7 is then past the end
    // and is refused.
    EXPECT_TRUE(Data->AccessProperty(Box, TEXT("ComboItem.0"), Value, XMLPropertyMode{0, 0, 1}));
    EXPECT_EQ(Box->GetNumOfItems(), 4);
    EXPECT_FALSE(Data->AccessProperty(Box, TEXT("ComboItem.7"), Value, XMLPropertyMode{0, 0, 1}));
}
