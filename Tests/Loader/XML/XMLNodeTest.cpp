/*
 * Checks how XMLNode turns attribute text into numbers, codes, colours and strings, and how it
 * finds child nodes. Most cases are table rows: the fixture writes one <Case> element per row into
 * a scratch document, loads it and calls the row's reader, through a member pointer, on the node
 * with the same index. Rows, elements and nodes therefore have to stay in the same order. The
 * other tests read nodes from Children.xml or a few handwritten texts, and capture the log where
 * misuse has to be reported.
 */
#include "XMLLoaderTest.h"

#include <vector>

namespace
{
using FIntReader = INT (XMLNode::*)(const TCHAR*) const;

// One row of a reader table. The readers here share one signature, so a single loop can call them
// all; readers that return a float or text do not fit this type and have a test of their own
// below.
struct FReaderCase
{
    // Used only in the failure message, because a member pointer cannot be printed by name.
    const char* ReaderName;
    FIntReader Reader;
    // An empty text is not the same as null: it writes v="", for which GetAttributeInt gives 0,
    // while a missing attribute gives -9999.
    const char* Text; // null: the attribute is absent
    // The answer to an unknown word or an absent attribute differs by reader (-9999, -1, 0 or 1),
    // so a new reader needs its own rows for both.
    INT Expected;
};

// Expands to two initializers, the name as text and the member pointer, so a row with three
// entries fills four fields: READER(GetFrameType) gives "GetFrameType", &XMLNode::GetFrameType.
#define READER(Name) #Name, &XMLNode::Name

// Every word of every reader, its absent value and its value for an unknown word.
const std::vector<FReaderCase> ReaderCases = {
    {READER(GetAttributeInt), "42", 42},
    {READER(GetAttributeInt), "-7", -7},
    {READER(GetAttributeInt), "", 0},
    {READER(GetAttributeInt), "abc", 0},
    {READER(GetAttributeInt), nullptr, -9999},
    {READER(GetAttributeBool), "true", 1},
    {READER(GetAttributeBool), "false", 0},
    {READER(GetAttributeBool), "TRUE", 1},
    {READER(GetAttributeBool), "yes", -1},
    {READER(GetAttributeBool), "1", -1},
    {READER(GetAttributeBool), "", -1},
    {READER(GetAttributeBool), nullptr, -1},
    {READER(GetAttributeEditBoxPasteEvent), "false", 0},
    {READER(GetAttributeEditBoxPasteEvent), "true", 1},
    {READER(GetAttributeEditBoxPasteEvent), "event", 2},
    {READER(GetAttributeEditBoxPasteEvent), "other", 0},
    {READER(GetAttributeEditBoxPasteEvent), nullptr, 0},
    {READER(GetAttributeEffectButtonType), "Tutorial", 0},
    {READER(GetAttributeEffectButtonType), "Quest", 1},
    {READER(GetAttributeEffectButtonType), "Mail", 2},
    {READER(GetAttributeEffectButtonType), "NoType", 3},
    {READER(GetAttributeEffectButtonType), "Other", -1},
    {READER(GetAttributeEffectButtonType), nullptr, -1},
    {READER(GetFrameType), "Big", 0},
    {READER(GetFrameType), "Small", 1},
    {READER(GetFrameType), "Medium", -1},
    {READER(GetFrameType), nullptr, -1},
    {READER(GetAttributeInputAction), "Press", 1},
    {READER(GetAttributeInputAction), "Release", 3},
    {READER(GetAttributeInputAction), "Repeat", 1},
    {READER(GetAttributeInputAction), nullptr, 1},
    {READER(GetAttributeInputKey), "A", 0x41},
    {READER(GetAttributeInputKey), "z", 0x5A},
    {READER(GetAttributeInputKey), "NoSuchKey", 0},
    {READER(GetAttributeInputKey), nullptr, 0},
    {READER(GetAttributeShowHideAnim), "AlphaTransition", 3},
    {READER(GetAttributeShowHideAnim), "PositionTransition", 4},
    {READER(GetAttributeShowHideAnim), "Fade", 0},
    {READER(GetAttributeShowHideAnim), nullptr, 0},
    {READER(GetAttributeDirection), "Left", 1},
    {READER(GetAttributeDirection), "Right", 2},
    {READER(GetAttributeDirection), "Top", 3},
    {READER(GetAttributeDirection), "Bottom", 4},
    {READER(GetAttributeDirection), "Free", 5},
    {READER(GetAttributeDirection), "Up", 0},
    {READER(GetAttributeDirection), nullptr, 0},
    {READER(GetAttributeTextureLayer), "Normal", 1},
    {READER(GetAttributeTextureLayer), "Background", 2},
    {READER(GetAttributeTextureLayer), "Front", 0},
    {READER(GetAttributeTextureLayer), nullptr, 0},
    {READER(GetAttributeTextureCtrlType), "Stretch", 0},
    {READER(GetAttributeTextureCtrlType), "Normal", 1},
    {READER(GetAttributeTextureCtrlType), "Tile", 2},
    {READER(GetAttributeTextureCtrlType), "Draggable", 3},
    {READER(GetAttributeTextureCtrlType), "Control", 4},
    {READER(GetAttributeTextureCtrlType), "Mask", 5},
    {READER(GetAttributeTextureCtrlType), "Other", 0},
    {READER(GetAttributeTextureCtrlType), nullptr, 0},
    {READER(GetAttributeFontType), "SpecialDigitSmall", 0},
    {READER(GetAttributeFontType), "SpecialDigitLarge", 1},
    {READER(GetAttributeFontType), "SpecialDigitXLarge", 2},
    {READER(GetAttributeFontType), "Plain", -1},
    {READER(GetAttributeFontType), nullptr, -1},
    {READER(GetAttributeTextVAlign), "Top", 1},
    {READER(GetAttributeTextVAlign), "Middle", 2},
    {READER(GetAttributeTextVAlign), "Bottom", 3},
    {READER(GetAttributeTextVAlign), "Center", 0},
    {READER(GetAttributeTextVAlign), nullptr, 0},
    {READER(GetAttributeTextAlign), "Left", 1},
    {READER(GetAttributeTextAlign), "Center", 2},
    {READER(GetAttributeTextAlign), "Right", 3},
    {READER(GetAttributeTextAlign), "MacroIcon", 4},
    {READER(GetAttributeTextAlign), "Middle", 0},
    {READER(GetAttributeTextAlign), nullptr, 0},
    {READER(GetAttributeEditBoxType), "Default", 0},
    {READER(GetAttributeEditBoxType), "Chat", 1},
    {READER(GetAttributeEditBoxType), "Password", 2},
    {READER(GetAttributeEditBoxType), "Number", 3},
    {READER(GetAttributeEditBoxType), "Date", 5},
    {READER(GetAttributeEditBoxType), "Time", 6},
    {READER(GetAttributeEditBoxType), "ID", 7},
    {READER(GetAttributeEditBoxType), "Float", 0},
    {READER(GetAttributeEditBoxType), nullptr, 0},
    {READER(GetAttributeAnchorType), "TopLeft", 1},
    {READER(GetAttributeAnchorType), "TopCenter", 2},
    {READER(GetAttributeAnchorType), "TopRight", 3},
    {READER(GetAttributeAnchorType), "CenterLeft", 4},
    {READER(GetAttributeAnchorType), "CenterCenter", 5},
    {READER(GetAttributeAnchorType), "CenterRight", 6},
    {READER(GetAttributeAnchorType), "BottomLeft", 7},
    {READER(GetAttributeAnchorType), "BottomCenter", 8},
    {READER(GetAttributeAnchorType), "BottomRight", 9},
    {READER(GetAttributeAnchorType), "Center", 0},
    {READER(GetAttributeAnchorType), nullptr, 0},
    {READER(GetAttributeLanguageType), "Korean", 0},
    {READER(GetAttributeLanguageType), "English", 1},
    {READER(GetAttributeLanguageType), "Japanese", 2},
    {READER(GetAttributeLanguageType), "Taiwan", 3},
    {READER(GetAttributeLanguageType), "Chinese", 4},
    {READER(GetAttributeLanguageType), "Thai", 5},
    {READER(GetAttributeLanguageType), "Philippine", 6},
    {READER(GetAttributeLanguageType), "Indonesia", 7},
    {READER(GetAttributeLanguageType), "Russia", 8},
    {READER(GetAttributeLanguageType), "Europe", 9},
    {READER(GetAttributeLanguageType), "Germany", 10},
    {READER(GetAttributeLanguageType), "France", 11},
    {READER(GetAttributeLanguageType), "Poland", 12},
    {READER(GetAttributeLanguageType), "Turkey", 13},
    {READER(GetAttributeLanguageType), "Klingon", 0},
    {READER(GetAttributeLanguageType), nullptr, 0},
};

// Numbers and words are read from the document's UTF-8 bytes: blanks, signs, limits and
// characters beyond ASCII read as the string readers' text would.
const std::vector<FReaderCase> Utf8ReaderCases = {
    {READER(GetAttributeInt), "  12  ", 12},
    {READER(GetAttributeInt), "\t-3", -3},
    {READER(GetAttributeInt), "+5", 5},
    {READER(GetAttributeInt), "12abc", 12},
    {READER(GetAttributeInt), "- 1", 0},
    {READER(GetAttributeInt), "--1", 0},
    {READER(GetAttributeInt), "2147483647", 2147483647},
    {READER(GetAttributeInt), "2147483648", 2147483647},
    {READER(GetAttributeInt), "-2147483648", -2147483647 - 1},
    {READER(GetAttributeInt), "-99999999999999999999999", -2147483647 - 1},
    {READER(GetAttributeInt), "\xEF\xBC\x91\xEF\xBC\x92", 0},
    {READER(GetAttributeBool), "fALSe", 0},
    {READER(GetAttributeBool), " true", -1},
    {READER(GetAttributeBool), "true ", -1},
    {READER(GetAttributeBool), "tru", -1},
    {READER(GetAttributeBool), "truee", -1},
    {READER(GetAttributeBool), "tr\xC3\xBC" "e", -1},
    {READER(GetAttributeDirection), "\xD0\xA2op", 0},
};

#undef READER

// Makes a text fit to stand between double quotes in XML. Bytes other than the three replaced
// here, UTF-8 sequences included, are copied unchanged, so a <b> becomes a &lt;b>. Text must not
// be null, since the loop reads up to the terminator; CaseDocument tests for null before it calls
// this.
std::string Escaped(const char* Text)
{
    std::string Out;
    for (const char* Ch = Text; *Ch; ++Ch)
    {
        switch (*Ch)
        {
        // CaseDocument puts values between double quotes, so a bare quote would end the value
        // early.
        case '"':
            Out += "&quot;";
            break;
        // Each source character is looked at once, so the ampersands that these replacements add
        // are not escaped a second time.
        case '&':
            Out += "&amp;";
            break;
        // XML forbids this character in an attribute value. Its counterpart > is allowed and takes
        // the default branch.
        case '<':
            Out += "&lt;";
            break;
        // A literal tab is copied too. XML parsers turn it into a space inside an attribute value,
        // so the "\t-3" row reaches the reader as a space and -3.
        default:
            Out += *Ch;
        }
    }
    return Out;
}

// One <Case> element per text, with the attribute "v" holding the text (none for null).
std::string CaseDocument(const std::vector<const char*>& Texts)
{
    // The Case elements inherit this default namespace, yet the lookups in LoadCases use the plain
    // names without any prefix.
    std::string Text = "<Cases xmlns=\"urn:pandrel:ui\">\n";
    // Null entries get an element as well, so the element at a given position belongs to the text
    // at that position.
    for (const char* Value : Texts)
        Text += Value ? "  <Case v=\"" + Escaped(Value) + "\"/>\n" : "  <Case/>\n";
    return Text + "</Cases>\n";
}
}

// Fixture that turns texts into loaded nodes and runs the reader tables on them. Scratch files,
// fixture paths and loading come from XMLLoaderTest. The tests of this fixture never delete the
// documents and nodes they are given.
class XMLNodeTest : public XMLLoaderTest
{
protected:
    // The <Case> nodes of a document made from the texts, in order.
    TArray<XMLNode*> LoadCases(const std::vector<const char*>& Texts)
    {
        // Stays empty if the document or its root is missing, so callers have to check Num()
        // before they index.
        TArray<XMLNode*> Cases;
        XMLDocument* Document = LoadUnchecked(WriteScratch("Cases.xml", CaseDocument(Texts)));
        // The null test lets a failed load show up as the failed expectation below instead of a
        // crash.
        XMLNode* Root = Document ? Document->GetRootNode(TEXT("Cases")) : nullptr;
        // This has to be EXPECT: the ASSERT macros of gtest return without a value and do not
        // compile in a function that returns an array.
        EXPECT_NE(Root, nullptr);
        if (Root)
            Root->GetChildNodeList(TEXT("Case"), &Cases);
        return Cases;
    }

    // Each case's reader on a node whose attribute "v" holds the case's text.
    void ExpectReaders(const std::vector<FReaderCase>& Cases)
    {
        std::vector<const char*> Texts;
        for (const FReaderCase& Case : Cases)
            Texts.push_back(Case.Text);
        const TArray<XMLNode*> Nodes = LoadCases(Texts);
        // With a different count, rows would meet the wrong nodes or the index would run past the
        // end. The ASSERT leaves only this function, which is enough because its callers do
        // nothing after it.
        ASSERT_EQ(Nodes.Num(), static_cast<INT>(Cases.size()));
        for (SIZE_T Index = 0; Index < Cases.size(); ++Index)
        {
            const FReaderCase& Case = Cases[Index];
            // The call operator binds tighter than ->*, so the node and the member pointer need
            // their own parentheses. EXPECT keeps the loop going, so one run reports each failing
            // row with its reader and text.
            EXPECT_EQ((Nodes[static_cast<INT>(Index)]->*Case.Reader)(TEXT("v")), Case.Expected)
                << Case.ReaderName << "(" << (Case.Text ? Case.Text : "absent") << ")";
        }
    }
};

// Some rows are easy to get wrong. GetAttributeBool ignores case, so TRUE gives 1, but it answers
// -1 to "1" and "yes". GetAttributeInputKey gives 0x5A, the code of the capital letter, for "z".
// GetAttributeInputAction gives 1 for Press, for an unknown word and for an absent attribute, so
// its result cannot tell them apart.
TEST_F(XMLNodeTest, EveryWordReaderAnswersItsTable)
{
    ExpectReaders(ReaderCases);
}

// A number ends at the first character that does not belong to it: "12abc" gives 12, and "- 1"
// gives 0 because the sign must touch the digits. Values beyond the INT range stop at its limits,
// so 2147483648 gives 2147483647. Words are compared whole: blanks around "true", a missing letter
// or an extra one all give -1.
TEST_F(XMLNodeTest, NumbersAndWordsReadAsTheirText)
{
    ExpectReaders(Utf8ReaderCases);
}

TEST_F(XMLNodeTest, TextReadersKeepTheTextAndMarkAnAbsentAttribute)
{
    // The checks below go by index: 0 holds a number, 1 an empty value, 2 characters that need
    // escaping, and 3 has no attribute.
    const TArray<XMLNode*> Nodes = LoadCases({"1.5", "", "a <b> & \"c\"", nullptr});
    ASSERT_EQ(Nodes.Num(), 4);
    EXPECT_EQ(Nodes[0]->GetAttributeFloat(TEXT("v")), 1.5f);
    EXPECT_EQ(Nodes[1]->GetAttributeFloat(TEXT("v")), 0.0f);
    EXPECT_EQ(Nodes[3]->GetAttributeFloat(TEXT("v")), -9999.0f);

    EXPECT_TEXT_EQ(Nodes[1]->GetAttributeString(TEXT("v")), TEXT(""));
    // The text was escaped on writing and decoded by the parser, so equality shows that the round
    // trip loses nothing.
    EXPECT_TEXT_EQ(Nodes[2]->GetAttributeString(TEXT("v")), TEXT("a <b> & \"c\""));
    EXPECT_TEXT_EQ(Nodes[3]->GetAttributeString(TEXT("v")), TEXT("undefined"));
    EXPECT_TEXT_EQ(Nodes[2]->GetAttributeTooltipType(TEXT("v")), TEXT("a <b> & \"c\""));
    // This reader marks an absent attribute with an empty text, not with the word that
    // GetAttributeString uses.
    EXPECT_TEXT_EQ(Nodes[3]->GetAttributeTooltipType(TEXT("v")), TEXT(""));
    // Attribute names are matched as written.
    EXPECT_TEXT_EQ(Nodes[0]->GetAttributeString(TEXT("V")), TEXT("undefined"));
}

// Compares the two child lookups on one Window element: GetChildNodeList accepts any number of
// matches, while GetUniqueChildNode succeeds only with exactly one.
TEST_F(XMLNodeTest, ChildLookupsFollowTheDocumentOrderAndReportMisuse)
{
    XMLDocument* Document = LoadUnchecked(FixtureFile("Children.xml"));
    ASSERT_NE(Document, nullptr);
    XMLNode* Root = Document->GetRootNode(TEXT("QvUI"));
    ASSERT_NE(Root, nullptr);
    XMLNode* Window = nullptr;
    ASSERT_TRUE(Root->GetUniqueChildNode(TEXT("Window"), &Window));
    EXPECT_TEXT_EQ(Window->GetName(), TEXT("Window"));

    TArray<XMLNode*> All;
    // A default-constructed name filters nothing, so the list has every child, the comment node
    // included.
    ASSERT_TRUE(Window->GetChildNodeList(FString(), &All));
    const TCHAR* const Names[] = {TEXT("DefaultProperty"), TEXT("Button"),  TEXT("#comment"),
                                  TEXT("Button"),          TEXT("TextBox"), TEXT("TextBox")};
    ASSERT_EQ(All.Num(), 6);
    for (INT Index = 0; Index < All.Num(); ++Index)
        EXPECT_TEXT_EQ(All[Index]->GetName(), Names[Index]) << Index;
    // The call appends to the array and does not clear it, so the 6 entries become 12. A caller
    // that reuses an array has to empty it first.
    ASSERT_TRUE(Window->GetChildNodeList(FString(), &All));
    EXPECT_EQ(All.Num(), 12);
    // The second listing has another XMLNode object for the same element, so comparing pointers
    // does not tell whether two nodes are the same element.
    EXPECT_NE(All[6], All[0]);

    TArray<XMLNode*> Buttons;
    ASSERT_TRUE(Window->GetChildNodeList(TEXT("Button"), &Buttons));
    EXPECT_EQ(Buttons.Num(), 2);
    TArray<XMLNode*> None;
    EXPECT_TRUE(Window->GetChildNodeList(TEXT("Tab"), &None));
    EXPECT_EQ(None.Num(), 0);

    FLogCapture Log;
    // A non-null marker that the test never dereferences. It lets the check below see that the
    // failed lookup itself wrote null.
    XMLNode* Unique = reinterpret_cast<XMLNode*>(0x1);
    EXPECT_FALSE(Window->GetUniqueChildNode(TEXT("Button"), &Unique));
    EXPECT_EQ(Unique, nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - XMLNode:GetUniqueChildNode found duplicated child nodes(Button)!!")));
    Log.Clear();
    // A missing child is an ordinary answer, false without a log line, whereas a duplicate is
    // reported as an error.
    EXPECT_FALSE(Window->GetUniqueChildNode(TEXT("Tab"), &Unique));
    EXPECT_EQ(Log.Lines().Num(), 0);
    EXPECT_FALSE(Window->GetUniqueChildNode(TEXT("Button"), nullptr));
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - XMLNode:GetUniqueChildNode tried to return child node in NULL!!(Button)")));
    // The log is not cleared before this call, but the expected message names the other method, so
    // the previous line cannot satisfy the check.
    EXPECT_FALSE(Window->GetChildNodeList(TEXT("Button"), nullptr));
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - XMLNode:GetChildNodeList tried to return child nodes in NULL(Button)!!")));
}

// Namespace-aware parsers keep xmlns declarations apart from ordinary attributes, but
// GetAttributeString has to answer for both. The name must be given with its prefix:
// xsi:schemaLocation is found, while schemaLocation alone counts as absent.
TEST_F(XMLNodeTest, NamespaceDeclarationsReadAsAttributesOfTheRoot)
{
    XMLDocument* Document = LoadUnchecked(FixtureFile("Children.xml"));
    ASSERT_NE(Document, nullptr);
    XMLNode* Root = Document->GetRootNode(TEXT("QvUI"));
    ASSERT_NE(Root, nullptr);
    EXPECT_TEXT_EQ(Root->GetAttributeString(TEXT("xmlns")), TEXT("urn:pandrel:ui"));
    EXPECT_TEXT_EQ(Root->GetAttributeString(TEXT("xmlns:xsi")), TEXT("http://www.w3.org/2001/XMLSchema-instance"));
    EXPECT_TEXT_EQ(Root->GetAttributeString(TEXT("xsi:schemaLocation")), TEXT("urn:pandrel:ui Schema.xsd"));
    EXPECT_TEXT_EQ(Root->GetAttributeString(TEXT("schemaLocation")), TEXT("undefined"));
}

TEST_F(XMLNodeTest, ColourReadsTheLowBytesOrReportsTheFirstMissingComponent)
{
    XMLDocument* Document = LoadUnchecked(FixtureFile("Children.xml"));
    ASSERT_NE(Document, nullptr);
    XMLNode* Window = nullptr;
    ASSERT_TRUE(Document->GetRootNode(TEXT("QvUI"))->GetUniqueChildNode(TEXT("Window"), &Window));
    // The two text boxes differ in their TextColor: the first gives a full colour, the second
    // lacks the B component.
    TArray<XMLNode*> TextBoxes;
    ASSERT_TRUE(Window->GetChildNodeList(TEXT("TextBox"), &TextBoxes));
    XMLNode* Complete = nullptr;
    XMLNode* Incomplete = nullptr;
    ASSERT_TRUE(TextBoxes[0]->GetUniqueChildNode(TEXT("TextColor"), &Complete));
    ASSERT_TRUE(TextBoxes[1]->GetUniqueChildNode(TEXT("TextColor"), &Incomplete));

    // None of the expected components is 9, so a component that was not written would show.
    FColor Color(9, 9, 9, 9);
    EXPECT_TRUE(Complete->GetAttributeColor(Color));
    EXPECT_EQ(Color, FColor(44, 1, 2, 255));

    // Capturing starts after the successful read, so the one line counted below belongs to the
    // failed read.
    FLogCapture Log;
    // Set again to show that a failed read leaves the caller's colour whole, without components
    // written before the gap was found.
    Color = FColor(9, 9, 9, 9);
    EXPECT_FALSE(Incomplete->GetAttributeColor(Color));
    EXPECT_EQ(Color, FColor(9, 9, 9, 9));
    // Also guards the index into Lines() that follows.
    ASSERT_EQ(Log.Lines().Num(), 1);
    EXPECT_TEXT_EQ(Log.Lines()[0].Text,
                   TEXT("XMLUI ERROR - XMLTextBoxData(TextColor):B is not defined for TextColor!!"));
}
