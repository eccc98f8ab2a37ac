// Name lookups of XMLNode on names that are not plain ASCII, prefixed, or near misses: attributes
// match exactly as written, children with letter case folded as FString compares.
#include "XMLLoaderTest.h"

namespace
{
// U+1D4B3 (a character outside the 16-bit range) is written as a surrogate pair in UTF-16.
const char* const LookupDocument = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<Root xmlns=\"urn:pandrel:ui\" xmlns:p=\"urn:other\">\n"
                                   "  <Item gr\xC3\xB6\xC3\x9F" "e=\"1\" p:gr\xC3\xB6\xC3\x9F" "e=\"2\" \xF0\x9D\x92\xB3=\"3\" "
                                   "ref=\"a&#120;&amp;b\" empty=\"\" long=\"a value longer than a short string\"/>\n"
                                   "  <\xC3\x9Cn\xC3\xAF" "code/>\n"
                                   "  <p:Child/>\n"
                                   "  <\xF0\x9D\x92\xB3Node/>\n"
                                   "  <!-- note -->\n"
                                   "</Root>\n";

// Children in runs of one name, broken by a prefix, by letter case and by a comment.
const char* const RunsDocument = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<Root xmlns=\"urn:pandrel:ui\" xmlns:p=\"urn:other\">"
                                 "<Button/><Button/><p:Button/><button/><!-- note --><BUTTON/><Check/>"
                                 "</Root>\n";
}

// Lets a test pick one of the two texts above and start from its root node.
class XMLNodeLookupTest : public XMLLoaderTest
{
protected:
    // Writes the text to the scratch folder, loads it through the manager, which keeps the
    // document, and returns its root. The result is null if the load fails or the root is not
    // called Root, so callers assert on it first.
    XMLNode* LoadRoot(const char* Text = LookupDocument)
    {
        XMLDocument* Document = LoadUnchecked(WriteScratch("Lookup.xml", Text));
        return Document ? Document->GetRootNode(TEXT("Root")) : nullptr;
    }
};

TEST_F(XMLNodeLookupTest, AttributesMatchTheWholeNameExactlyAsWritten)
{
    XMLNode* Root = LoadRoot();
    ASSERT_NE(Root, nullptr);
    XMLNode* Item = nullptr;
    ASSERT_TRUE(Root->GetUniqueChildNode(TEXT("Item"), &Item));
    struct FCase
    {
        // The node varies by case because the namespace declarations stand on Root and the
        // ordinary attributes on Item.
        XMLNode* Node;
        const TCHAR* Name;
        const TCHAR* Expected;
    };
    // Around the exact name lie its near misses: another first letter case, one letter short, one
    // too many, an unknown prefix, and a prefix with nothing after it. The lone \xD835 is the
    // first half of the surrogate pair of U+1D4B3 and must not match half a character. For ref,
    // &#120; is x and &amp; is &, so the value reads ax&b.
    const FCase Cases[] = {
        {Item, u"gr\u00F6\u00DFe", TEXT("1")},
        {Item, u"Gr\u00F6\u00DFe", TEXT("undefined")},
        {Item, u"gr\u00F6\u00DF", TEXT("undefined")},
        {Item, u"gr\u00F6\u00DFex", TEXT("undefined")},
        {Item, u"p:gr\u00F6\u00DFe", TEXT("2")},
        {Item, u"q:gr\u00F6\u00DFe", TEXT("undefined")},
        {Item, u"p:", TEXT("undefined")},
        {Item, u"\U0001D4B3", TEXT("3")},
        {Item, u"\xD835", TEXT("undefined")},
        {Item, TEXT("ref"), TEXT("ax&b")},
        {Item, TEXT("empty"), TEXT("")},
        {Item, TEXT("long"), TEXT("a value longer than a short string")},
        {Item, TEXT(""), TEXT("undefined")},
        {Item, nullptr, TEXT("undefined")},
        {Root, TEXT("xmlns"), TEXT("urn:pandrel:ui")},
        {Root, TEXT("xmlns:p"), TEXT("urn:other")},
        {Root, TEXT("xmlns:"), TEXT("undefined")},
        {Root, TEXT("xmlns:q"), TEXT("undefined")},
        {Root, TEXT("p"), TEXT("undefined")},
    };
    for (const FCase& Case : Cases)
    {
        // A missing attribute reads as the text "undefined" and an empty one as an empty text, so
        // the two can be told apart.
        const FString Value = Case.Node->GetAttributeString(Case.Name);
        EXPECT_TEXT_EQ(Value, Case.Expected) << FString(Case.Name).ToUtf8();
    }
}

TEST_F(XMLNodeLookupTest, ChildrenMatchTheQualifiedNameWithLettersFolded)
{
    XMLNode* Root = LoadRoot();
    ASSERT_NE(Root, nullptr);
    struct FCase
    {
        const TCHAR* Name;
        const TCHAR* Found; // the name of the child found, null for none
    };
    // Folding covers the letters A to Z and no others: CODE finds code, but a small u-umlaut does
    // not find the capital one. The prefix is part of the name, so Child alone misses p:Child.
    // Comments answer to #comment, while #text finds nothing even though line breaks separate the
    // children.
    const FCase Cases[] = {
        {TEXT("ITEM"), TEXT("Item")},
        {u"\u00DCN\u00EFCODE", u"\u00DCn\u00EFcode"},
        {u"\u00FCn\u00EFcode", nullptr},
        {TEXT("P:CHILD"), TEXT("p:Child")},
        {TEXT("Child"), nullptr},
        {TEXT("p:Chil"), nullptr},
        {u"\U0001D4B3node", u"\U0001D4B3Node"},
        {TEXT("Node"), nullptr},
        {TEXT("#COMMENT"), TEXT("#comment")},
        {TEXT("#text"), nullptr},
    };
    for (const FCase& Case : Cases)
    {
        XMLNode* Child = nullptr;
        const UBOOL bFound = Root->GetUniqueChildNode(Case.Name, &Child);
        TArray<XMLNode*> Listed;
        // Listing succeeds even when nothing matches; the empty list is the answer, so the count
        // is checked separately.
        ASSERT_TRUE(Root->GetChildNodeList(Case.Name, &Listed));
        EXPECT_EQ(bFound, Case.Found != nullptr) << FString(Case.Name).ToUtf8();
        EXPECT_EQ(Listed.Num(), Case.Found ? 1 : 0) << FString(Case.Name).ToUtf8();
        // Child is still null when nothing was found, so its name is read only after both sides
        // agree on a match.
        if (bFound && Case.Found)
        {
            EXPECT_TEXT_EQ(Child->GetName(), Case.Found);
        }
    }
}

TEST_F(XMLNodeLookupTest, ChildrenInARunOfOneNameAreEachMatched)
{
    XMLNode* Root = LoadRoot(RunsDocument);
    ASSERT_NE(Root, nullptr);
    struct FCase
    {
        const TCHAR* Name;
        INT Count; // children of that name; one of them is unique
    };
    // Button counts four: the first two, then button and BUTTON. The prefixed p:Button and the
    // comment interrupt the run without being counted or ending the search. Butto shows that the
    // beginning of a name is not enough.
    const FCase Cases[] = {
        {TEXT("Button"), 4}, {TEXT("p:BUTTON"), 1}, {TEXT("Check"), 1}, {TEXT("#comment"), 1}, {TEXT("Butto"), 0},
    };
    for (const FCase& Case : Cases)
    {
        TArray<XMLNode*> Listed;
        ASSERT_TRUE(Root->GetChildNodeList(Case.Name, &Listed));
        EXPECT_EQ(Listed.Num(), Case.Count) << FString(Case.Name).ToUtf8();
        XMLNode* Child = nullptr;
        // The unique lookup fails for no match and for several alike: it is false for Butto with 0
        // and for Button with 4.
        EXPECT_EQ(Root->GetUniqueChildNode(Case.Name, &Child), Case.Count == 1) << FString(Case.Name).ToUtf8();
    }
}
