/*
 * Gives the XML loader a view of a libxml2 tree: child nodes by name, and attributes as text,
 * numbers or words mapped to numbers. A wrapper only points at its libxml2 node and at the
 * XMLManager that owns it, and wrappers for children are made by that manager's CreateNode. The
 * attribute getters go through FindAttribute, and those with a fixed vocabulary add ReadWord and a
 * table of their own. Once Destroy has cleared the pointers, a node has no name or children and
 * its attributes read as missing.
 */
#include "XMLNode.h"

#include "XMLManager.h"
#include "XMLUIManager.h"

#include <libxml/tree.h>

#include <string>

namespace
{
// Joins prefix and local name as the document writes them, so prefix "xsi" with "schemaLocation"
// gives "xsi:schemaLocation". A default namespace has no prefix and adds nothing.
std::string QualifiedName(const xmlNs* Ns, const xmlChar* Name)
{
    std::string Result;
    if (Ns && Ns->prefix)
        Result = std::string(reinterpret_cast<const char*>(Ns->prefix)) + ":";
    return Result + reinterpret_cast<const char*>(Name);
}

// The DOM name of a node: elements and attributes as written, the other kinds by their "#" names.
FString NodeName(const xmlNode* Node)
{
    switch (Node->type)
    {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
        return FString::FromUtf8(QualifiedName(Node->ns, Node->name));
    case XML_TEXT_NODE:
        return TEXT("#text");
    case XML_CDATA_SECTION_NODE:
        return TEXT("#cdata-section");
    case XML_COMMENT_NODE:
        return TEXT("#comment");
    case XML_DOCUMENT_NODE:
        return TEXT("#document");
    case XML_DOCUMENT_FRAG_NODE:
        return TEXT("#document-fragment");
    default:
        return Node->name ? FString::FromUtf8(reinterpret_cast<const char*>(Node->name)) : FString();
    }
}

FString AttributeValue(xmlAttr* Attribute)
{
    // libxml2 returns a new buffer that the caller must release with xmlFree, which happens once
    // the text is converted. A null result reads as empty text.
    xmlChar* Value = xmlNodeGetContent(reinterpret_cast<xmlNode*>(Attribute));
    const FString Result = FString::FromUtf8(Value ? reinterpret_cast<const char*>(Value) : "");
    xmlFree(Value);
    return Result;
}
}

XMLNode::XMLNode(_xmlNode* Node, XMLManager* Owner) : m_pNode(Node), m_pOwner(Owner)
{
}

XMLNode::~XMLNode()
{
    Destroy();
}

// Only forgets the pointers. The libxml2 node is not freed here, since it belongs to its document
// tree.
void XMLNode::Destroy()
{
    m_pNode = nullptr;
    m_pOwner = nullptr;
}

FString XMLNode::GetName() const
{
    guard(XMLNode::GetName);
    return m_pNode ? NodeName(m_pNode) : FString();
    unguard;
}

// Tells whether the wrapper still has a node, not whether that node has children: a childless
// element gives 1 too.
UBOOL XMLNode::GetChildNodes() const
{
    return m_pNode != nullptr;
}

// Appends a wrapper for each matching direct child and does not clear OutList first. The result is
// 1 even when nothing matches, so callers must look at the list to see whether anything was found.
UBOOL XMLNode::GetChildNodeList(const FString& Name, TArray<XMLNode*>* OutList)
{
    guard(XMLNode::GetChildNodeList);
    if (!OutList)
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLNode:GetChildNodeList tried to return child nodes in NULL(%s)!!"), *Name);
        return 0;
    }
    if (!GetChildNodes())
        return 0;
    for (xmlNode* Child = m_pNode->children; Child; Child = Child->next)
    {
        // An empty Name takes every kind of child, including comments and any "#text" nodes that
        // the parser kept for the blanks between elements.
        if (Name.IsEmpty() || NodeName(Child) == Name)
            OutList->AddItem(m_pOwner->CreateNode(Child));
    }
    return 1;
    unguard;
}

// Succeeds only when exactly one direct child has the name. None or several give 0 and a null
// *OutNode, but only duplicates are reported, so an optional child can be missing silently.
UBOOL XMLNode::GetUniqueChildNode(const FString& Name, XMLNode** OutNode)
{
    guard(XMLNode::GetUniqueChildNode);
    if (!OutNode)
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLNode:GetUniqueChildNode tried to return child node in NULL!!(%s)"), *Name);
        return 0;
    }
    *OutNode = nullptr;
    if (!GetChildNodes())
        return 0;
    xmlNode* Found = nullptr;
    for (xmlNode* Child = m_pNode->children; Child; Child = Child->next)
    {
        if (!(NodeName(Child) == Name))
            continue;
        if (Found)
        {
            XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLNode:GetUniqueChildNode found duplicated child nodes(%s)!!"), *Name);
            return 0;
        }
        Found = Child;
    }
    // The wrapper is created only after the whole scan, so a duplicate found late leaves no
    // needless wrapper with the manager.
    if (!Found)
        return 0;
    *OutNode = m_pOwner->CreateNode(Found);
    return 1;
    unguard;
}

// Attributes are matched by their name as written ("name", "xsi:schemaLocation"); namespace
// declarations answer to "xmlns" and "xmlns:prefix".
UBOOL XMLNode::FindAttribute(const FString& Name, FString& OutValue) const
{
    // Only elements carry properties and nsDef. Documents and attributes are other libxml2
    // structures that share just the leading fields of xmlNode, so the type is checked before
    // these are read.
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE)
        return 0;
    const std::string Wanted = Name.ToUtf8();
    for (xmlAttr* Attribute = m_pNode->properties; Attribute; Attribute = Attribute->next)
    {
        if (QualifiedName(Attribute->ns, Attribute->name) == Wanted)
        {
            OutValue = AttributeValue(Attribute);
            return 1;
        }
    }
    // libxml2 keeps namespace declarations in nsDef, apart from the ordinary attributes, so they
    // need a search of their own.
    for (const xmlNs* Ns = m_pNode->nsDef; Ns; Ns = Ns->next)
    {
        const std::string Declared = Ns->prefix ? "xmlns:" + std::string(reinterpret_cast<const char*>(Ns->prefix)) : "xmlns";
        if (Declared == Wanted)
        {
            OutValue = FString::FromUtf8(reinterpret_cast<const char*>(Ns->href));
            return 1;
        }
    }
    return 0;
}

// Looks the attribute's text up in the table from first word to last. A missing attribute gives
// Absent and an unlisted word gives Unknown. The tables below set both to the same number, so
// their callers cannot tell a missing attribute from a misspelled one.
template <INT N>
INT XMLNode::ReadWord(const FString& Name, const FWordTable<N>& Table) const
{
    FString Value;
    if (!FindAttribute(Name, Value))
        return Table.Absent;
    for (const FWord& Word : Table.Words)
    {
        if (Value == Word.Word)
            return Word.Value;
    }
    return Table.Unknown;
}

// A missing attribute gives XML_UNDEFINED_INT, which keeps it apart from a written 0. Text that is
// present goes through appAtoi, so "12px" gives 12 and "abc" gives 0.
INT XMLNode::GetAttributeInt(const FString& Name) const
{
    FString Value;
    return FindAttribute(Name, Value) ? appAtoi(*Value) : XML_UNDEFINED_INT;
}

FLOAT XMLNode::GetAttributeFloat(const FString& Name) const
{
    FString Value;
    return FindAttribute(Name, Value) ? appAtof(*Value) : XML_UNDEFINED_FLOAT;
}

// A missing attribute gives XML_UNDEFINED_STRING, whereas one written as "" gives empty text.
FString XMLNode::GetAttributeString(const FString& Name) const
{
    FString Value;
    return FindAttribute(Name, Value) ? Value : FString(XML_UNDEFINED_STRING);
}

// Unlike GetAttributeString, a missing attribute gives empty text here, the same as one written as
// "".
FString XMLNode::GetAttributeTooltipType(const FString& Name) const
{
    FString Value;
    return FindAttribute(Name, Value) ? Value : FString();
}

// Has three results: 1, 0, and -1 for a missing or unknown word. As -1 is nonzero, compare with 1
// rather than using the result as a condition.
INT XMLNode::GetAttributeBool(const FString& Name) const
{
    static constexpr FWordTable<2> Table{{{TEXT("true"), 1}, {TEXT("false"), 0}}, -1, -1};
    return ReadWord(Name, Table);
}

// A missing or unknown word counts as "false" here, unlike in GetAttributeBool, and "event" adds a
// third state.
INT XMLNode::GetAttributeEditBoxPasteEvent(const FString& Name) const
{
    static constexpr FWordTable<3> Table{{{TEXT("false"), 0}, {TEXT("true"), 1}, {TEXT("event"), 2}}, 0, 0};
    return ReadWord(Name, Table);
}

// The fallback is -1 because 0 already stands for "Tutorial".
INT XMLNode::GetAttributeEffectButtonType(const FString& Name) const
{
    static constexpr FWordTable<4> Table{
        {{TEXT("Tutorial"), 0}, {TEXT("Quest"), 1}, {TEXT("Mail"), 2}, {TEXT("NoType"), 3}}, -1, -1};
    return ReadWord(Name, Table);
}

INT XMLNode::GetFrameType(const FString& Name) const
{
    static constexpr FWordTable<2> Table{{{TEXT("Big"), 0}, {TEXT("Small"), 1}}, -1, -1};
    return ReadWord(Name, Table);
}

// Falls back to 1, so leaving the attribute out means the same as "Press".
INT XMLNode::GetAttributeInputAction(const FString& Name) const
{
    static constexpr FWordTable<2> Table{{{TEXT("Press"), 1}, {TEXT("Release"), 3}}, 1, 1};
    return ReadWord(Name, Table);
}

INT XMLNode::GetAttributeShowHideAnim(const FString& Name) const
{
    static constexpr FWordTable<2> Table{{{TEXT("AlphaTransition"), 3}, {TEXT("PositionTransition"), 4}}, 0, 0};
    return ReadWord(Name, Table);
}

// The words start at 1, which leaves 0 free to mean that no known direction was given.
INT XMLNode::GetAttributeDirection(const FString& Name) const
{
    static constexpr FWordTable<5> Table{
        {{TEXT("Left"), 1}, {TEXT("Right"), 2}, {TEXT("Top"), 3}, {TEXT("Bottom"), 4}, {TEXT("Free"), 5}}, 0, 0};
    return ReadWord(Name, Table);
}

// A missing layer gives 0 and not the 1 of "Normal", so callers have to handle 0 as a case of its
// own.
INT XMLNode::GetAttributeTextureLayer(const FString& Name) const
{
    static constexpr FWordTable<2> Table{{{TEXT("Normal"), 1}, {TEXT("Background"), 2}}, 0, 0};
    return ReadWord(Name, Table);
}

// The fallback 0 is also the value of "Stretch", so a missing or misspelled type acts as
// "Stretch".
INT XMLNode::GetAttributeTextureCtrlType(const FString& Name) const
{
    static constexpr FWordTable<6> Table{{{TEXT("Stretch"), 0},
                                          {TEXT("Normal"), 1},
                                          {TEXT("Tile"), 2},
                                          {TEXT("Draggable"), 3},
                                          {TEXT("Control"), 4},
                                          {TEXT("Mask"), 5}},
                                         0,
                                         0};
    return ReadWord(Name, Table);
}

INT XMLNode::GetAttributeFontType(const FString& Name) const
{
    static constexpr FWordTable<3> Table{
        {{TEXT("SpecialDigitSmall"), 0}, {TEXT("SpecialDigitLarge"), 1}, {TEXT("SpecialDigitXLarge"), 2}}, -1, -1};
    return ReadWord(Name, Table);
}

INT XMLNode::GetAttributeTextVAlign(const FString& Name) const
{
    static constexpr FWordTable<3> Table{{{TEXT("Top"), 1}, {TEXT("Middle"), 2}, {TEXT("Bottom"), 3}}, 0, 0};
    return ReadWord(Name, Table);
}

INT XMLNode::GetAttributeTextAlign(const FString& Name) const
{
    static constexpr FWordTable<4> Table{
        {{TEXT("Left"), 1}, {TEXT("Center"), 2}, {TEXT("Right"), 3}, {TEXT("MacroIcon"), 4}}, 0, 0};
    return ReadWord(Name, Table);
}

// The numbers are not consecutive: "Number" is 3 and "Date" is 5, so a value cannot be used as a
// position in this table. The fallback equals "Default".
INT XMLNode::GetAttributeEditBoxType(const FString& Name) const
{
    static constexpr FWordTable<7> Table{{{TEXT("Default"), 0},
                                          {TEXT("Chat"), 1},
                                          {TEXT("Password"), 2},
                                          {TEXT("Number"), 3},
                                          {TEXT("Date"), 5},
                                          {TEXT("Time"), 6},
                                          {TEXT("ID"), 7}},
                                         0,
                                         0};
    return ReadWord(Name, Table);
}

// Anchors count row by row through a three by three grid, as row * 3 + column + 1 with both
// starting at 0: "CenterRight" is row 1, column 2, which gives 6. The fallback 0 lies outside the
// grid.
INT XMLNode::GetAttributeAnchorType(const FString& Name) const
{
    static constexpr FWordTable<9> Table{{{TEXT("TopLeft"), 1},
                                          {TEXT("TopCenter"), 2},
                                          {TEXT("TopRight"), 3},
                                          {TEXT("CenterLeft"), 4},
                                          {TEXT("CenterCenter"), 5},
                                          {TEXT("CenterRight"), 6},
                                          {TEXT("BottomLeft"), 7},
                                          {TEXT("BottomCenter"), 8},
                                          {TEXT("BottomRight"), 9}},
                                         0,
                                         0};
    return ReadWord(Name, Table);
}

// A missing or unknown language gives 0, the same as "Korean".
INT XMLNode::GetAttributeLanguageType(const FString& Name) const
{
    static constexpr FWordTable<14> Table{{{TEXT("Korean"), 0},
                                           {TEXT("English"), 1},
                                           {TEXT("Japanese"), 2},
                                           {TEXT("Taiwan"), 3},
                                           {TEXT("Chinese"), 4},
                                           {TEXT("Thai"), 5},
                                           {TEXT("Philippine"), 6},
                                           {TEXT("Indonesia"), 7},
                                           {TEXT("Russia"), 8},
                                           {TEXT("Europe"), 9},
                                           {TEXT("Germany"), 10},
                                           {TEXT("France"), 11},
                                           {TEXT("Poland"), 12},
                                           {TEXT("Turkey"), 13}},
                                          0,
                                          0};
    return ReadWord(Name, Table);
}

// Builds an opaque colour from this node's own R, G and B attributes. The first missing one is
// reported and ends the call with 0, and OutColor is then left as it was.
UBOOL XMLNode::GetAttributeColor(FColor& OutColor) const
{
    guard(XMLNode::GetAttributeColor);
    const TCHAR* const Components[3] = {TEXT("R"), TEXT("G"), TEXT("B")};
    INT Values[3];
    for (INT Index = 0; Index < 3; ++Index)
    {
        Values[Index] = GetAttributeInt(Components[Index]);
        if (Values[Index] == XML_UNDEFINED_INT)
        {
            XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLTextBoxData(%s):%s is not defined for TextColor!!"), *GetName(), Components[Index]);
            return 0;
        }
    }
    // Components are meant to lie between 0 and 255, as the BYTE casts keep only the low eight
    // bits: 300 would become 44.
    OutColor = FColor(static_cast<BYTE>(Values[0]), static_cast<BYTE>(Values[1]), static_cast<BYTE>(Values[2]), 255);
    return 1;
    unguard;
}
