#include "Loader/XMLNode.h"

#include "Handlers/NCShortcutManager.h"
#include "Loader/XMLManager.h"
#include "Loader/XMLUIManager.h"

#include <libxml/tree.h>
#include <libxml/xmlstring.h>

#include <algorithm>
#include <limits>
#include <string_view>

namespace
{
// The names of the kinds of node that have none in the document; null for the named kinds.
const xmlChar* KindName(xmlElementType Type)
{
    switch (Type)
    {
    case XML_TEXT_NODE:
        return BAD_CAST "#text";
    case XML_CDATA_SECTION_NODE:
        return BAD_CAST "#cdata-section";
    case XML_COMMENT_NODE:
        return BAD_CAST "#comment";
    case XML_DOCUMENT_NODE:
        return BAD_CAST "#document";
    case XML_DOCUMENT_FRAG_NODE:
        return BAD_CAST "#document-fragment";
    default:
        return nullptr;
    }
}

// The prefix an element or attribute is written with, or null.
const xmlChar* WrittenPrefix(const xmlNode* Node)
{
    const UBOOL bQualified = Node->type == XML_ELEMENT_NODE || Node->type == XML_ATTRIBUTE_NODE;
    return bQualified && Node->ns ? Node->ns->prefix : nullptr;
}

// Matches the UTF-8 text against Name from Index on and moves Index past it; letter case is
// ignored as FString does it when asked. Names from libxml2 are valid UTF-8: a sequence that is
// not matches nothing.
UBOOL MatchUtf8(std::u16string_view Name, SIZE_T& Index, const xmlChar* Utf8, UBOOL bIgnoreCase)
{
    auto Matches = [&](TCHAR Unit)
    {
        if (Index == Name.size())
            return false;
        const TCHAR Wanted = Name[Index++];
        return Wanted == Unit || (bIgnoreCase && appToUpper(Wanted) == appToUpper(Unit));
    };
    while (*Utf8)
    {
        if (*Utf8 < 0x80)
        {
            if (!Matches(*Utf8++))
                return 0;
            continue;
        }
        int Length = 4;
        const int Code = xmlGetUTF8Char(Utf8, &Length);
        if (Code < 0)
            return 0;
        Utf8 += Length;
        if (Code < 0x10000)
        {
            if (!Matches(static_cast<TCHAR>(Code)))
                return 0;
            continue;
        }
        const INT Offset = Code - 0x10000;
        if (!Matches(static_cast<TCHAR>(0xD800 + (Offset >> 10))) || !Matches(static_cast<TCHAR>(0xDC00 + (Offset & 0x3FF))))
            return 0;
    }
    return 1;
}

// Whether Name is "Prefix:LocalName" (or LocalName without a prefix), compared in place so that a
// lookup builds no string.
UBOOL QualifiedNameIs(std::u16string_view Name, const xmlChar* Prefix, const xmlChar* LocalName, UBOOL bIgnoreCase)
{
    SIZE_T Index = 0;
    if (Prefix && !(MatchUtf8(Name, Index, Prefix, bIgnoreCase) && MatchUtf8(Name, Index, BAD_CAST ":", bIgnoreCase)))
        return 0;
    return MatchUtf8(Name, Index, LocalName, bIgnoreCase) && Index == Name.size();
}

// Whether a name without prefix is Wanted (up to its terminator), settled on the spot while its
// bytes are ASCII (nearly every name): 1 or 0, or -1 when a byte of a longer UTF-8 sequence leaves
// it to the full match. Each ASCII byte is one unit, compared as MatchUtf8 compares it; the
// terminator matches no byte.
INT MatchAsciiName(const TCHAR* Wanted, const xmlChar* Utf8, UBOOL bIgnoreCase)
{
    for (; *Utf8 && *Utf8 < 0x80; ++Utf8, ++Wanted)
    {
        const TCHAR Unit = *Utf8;
        if (*Wanted != Unit && !(bIgnoreCase && *Wanted && appToUpper(*Wanted) == appToUpper(Unit)))
            return 0;
    }
    return *Utf8 ? -1 : *Wanted == 0;
}

// QualifiedNameIs for a terminated Wanted, with names without prefix settled by their ASCII bytes
// where they can be.
UBOOL NameIs(const TCHAR* Wanted, const xmlChar* Prefix, const xmlChar* LocalName, UBOOL bIgnoreCase)
{
    const INT Quick = Prefix ? -1 : MatchAsciiName(Wanted, LocalName, bIgnoreCase);
    return Quick >= 0 ? Quick : QualifiedNameIs(Wanted, Prefix, LocalName, bIgnoreCase);
}

// Whether a string's text holds no terminator of its own, so that it may be read as a terminated text.
UBOOL IsTerminatedName(const FString& Name)
{
    return Name.View().find(TCHAR(0)) == std::u16string_view::npos;
}

// NodeName(Node) == Name (letter case ignored), without building the node's name or measuring
// Name: a terminated name (the lookups' usual one) and a name that may hold terminators.
UBOOL NodeNameIs(const xmlNode* Node, const TCHAR* Name)
{
    if (const xmlChar* Kind = KindName(Node->type))
        return MatchAsciiName(Name, Kind, 1) == 1;
    return Node->name ? NameIs(Name, WrittenPrefix(Node), Node->name, 1) : !*Name;
}

UBOOL NodeNameIs(const xmlNode* Node, std::u16string_view Name)
{
    if (const xmlChar* Kind = KindName(Node->type))
        return QualifiedNameIs(Name, nullptr, Kind, 1);
    return Node->name ? QualifiedNameIs(Name, WrittenPrefix(Node), Node->name, 1) : Name.empty();
}

// Matches children against one name. Children in a run of one name (the usual layout of a
// definition: its buttons one after another) share the name's text, which is then compared once
// per run.
template <typename FName>
class TChildNameMatcher
{
public:
    explicit TChildNameMatcher(FName InName) : Name(InName) {}

    UBOOL Matches(const xmlNode* Child)
    {
        if (Child->type != LastType || Child->name != LastName || Child->ns != LastNs)
        {
            LastType = Child->type;
            LastName = Child->name;
            LastNs = Child->ns;
            bLastMatched = NodeNameIs(Child, Name);
        }
        return bLastMatched;
    }

private:
    FName Name;
    xmlElementType LastType = xmlElementType(0);
    const xmlChar* LastName = nullptr;
    const xmlNs* LastNs = nullptr;
    UBOOL bLastMatched = 0;
};

UBOOL IsEmptyName(const TCHAR* Name)
{
    return !*Name;
}

UBOOL IsEmptyName(std::u16string_view Name)
{
    return Name.empty();
}

// Texts from libxml2 are UTF-8: short ASCII ones (nearly every attribute value) are widened
// straight into the string, the others decoded by FromUtf8.
void AssignXmlText(FString& Out, const xmlChar* Text)
{
    if (!Text)
    {
        Out.Empty();
        return;
    }
    constexpr SIZE_T MaxWidened = 128;
    TCHAR Wide[MaxWidened];
    SIZE_T Length = 0;
    while (Length < MaxWidened && Text[Length] && Text[Length] < 0x80)
    {
        Wide[Length] = Text[Length];
        ++Length;
    }
    if (Text[Length])
    {
        Out = FString::FromUtf8(reinterpret_cast<const char*>(Text));
        return;
    }
    Out.AssignChars(Wide, static_cast<INT>(Length));
}

// The UTF-8 value of an attribute (or of a namespace declaration) that a reader found: a single
// text child (the usual case) is read where it is, other content is joined into a copy that is
// freed with the value. No content reads as the empty text.
class FAttributeText
{
public:
    FAttributeText() = default;
    FAttributeText(const FAttributeText&) = delete;
    FAttributeText& operator=(const FAttributeText&) = delete;
    ~FAttributeText()
    {
        if (Joined)
            xmlFree(Joined);
    }

    void ReadAttribute(xmlAttr* Attribute)
    {
        const xmlNode* Child = Attribute->children;
        if (Child && Child->type == XML_TEXT_NODE && !Child->next)
            Text = Child->content;
        else if (Child)
            Text = Joined = xmlNodeGetContent(reinterpret_cast<xmlNode*>(Attribute));
    }
    void ReadDeclared(const xmlChar* Value) { Text = Value; }
    const xmlChar* Get() const { return Text ? Text : BAD_CAST ""; }

private:
    const xmlChar* Text = nullptr;
    xmlChar* Joined = nullptr;
};

// Finds the attribute Name of an element by its name as written ("name", "xsi:schemaLocation");
// namespace declarations answer to "xmlns" and "xmlns:prefix".
UBOOL FindAttributeText(const xmlNode* Node, const TCHAR* Name, FAttributeText& OutValue)
{
    if (!Node || Node->type != XML_ELEMENT_NODE)
        return 0;
    const TCHAR* const Wanted = Name ? Name : TEXT("");
    // Names compare exactly here: an ASCII first character (every name the readers ask for) that
    // differs from the first byte of a name without prefix rules it out before the full compare.
    const UBOOL bAsciiStart = *Wanted < 0x80;
    for (xmlAttr* Attribute = Node->properties; Attribute; Attribute = Attribute->next)
    {
        const xmlChar* Prefix = Attribute->ns ? Attribute->ns->prefix : nullptr;
        if (bAsciiStart && !Prefix && Attribute->name[0] != *Wanted)
            continue;
        if (NameIs(Wanted, Prefix, Attribute->name, 0))
        {
            OutValue.ReadAttribute(Attribute);
            return 1;
        }
    }
    for (const xmlNs* Ns = Node->nsDef; Ns; Ns = Ns->next)
    {
        const UBOOL bDeclared = Ns->prefix ? QualifiedNameIs(Wanted, BAD_CAST "xmlns", Ns->prefix, 0)
                                           : QualifiedNameIs(Wanted, nullptr, BAD_CAST "xmlns", 0);
        if (bDeclared)
        {
            OutValue.ReadDeclared(Ns->href);
            return 1;
        }
    }
    return 0;
}

// appAtoi read straight from UTF-8: blanks, one sign, then the leading digits, saturated at the
// limits of INT. Blanks, signs and digits are ASCII, so each byte stands for its character here.
INT ReadUtf8Int(const xmlChar* Text)
{
    while (appIsSpace(*Text))
        ++Text;
    const UBOOL bNegative = *Text == '-';
    if (*Text == '-' || *Text == '+')
        ++Text;
    SQWORD Magnitude = 0;
    for (; appIsDigit(*Text) && Magnitude <= MAXINT; ++Text)
        Magnitude = Magnitude * 10 + (*Text - '0');
    const SQWORD Value = bNegative ? -Magnitude : Magnitude;
    return static_cast<INT>(std::clamp<SQWORD>(Value, std::numeric_limits<INT>::min(), std::numeric_limits<INT>::max()));
}

// Whether the UTF-8 text is the ASCII Word, letter case ignored as FString's == ignores it: a
// character beyond ASCII folds to none of a word's letters, so any byte of one settles it.
UBOOL IsUtf8Word(const xmlChar* Text, const TCHAR* Word)
{
    for (; *Word; ++Text, ++Word)
    {
        if (*Text != *Word && (*Text >= 0x80 || appToUpper(*Text) != appToUpper(*Word)))
            return 0;
    }
    return *Text == 0;
}

// The DOM name of a node: elements and attributes as written, the other kinds by their "#" names.
FString NodeName(const xmlNode* Node)
{
    FString Name;
    if (const xmlChar* Kind = KindName(Node->type))
    {
        AssignXmlText(Name, Kind);
        return Name;
    }
    if (!Node->name)
        return Name;
    const xmlChar* Prefix = WrittenPrefix(Node);
    if (!Prefix)
    {
        AssignXmlText(Name, Node->name);
        return Name;
    }
    Name = FString::FromUtf8(reinterpret_cast<const char*>(Prefix)) + TEXT(":");
    return Name + FString::FromUtf8(reinterpret_cast<const char*>(Node->name));
}
}

XMLNode::XMLNode(_xmlNode* Node, XMLManager* Owner) : m_pNode(Node), m_pOwner(Owner)
{
}

XMLNode::~XMLNode()
{
    Destroy();
}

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

FString XMLNode::GetDocumentName() const
{
    guard(XMLNode::GetDocumentName);
    const xmlDoc* Document = m_pNode ? m_pNode->doc : nullptr;
    return Document && Document->URL ? FString::FromUtf8(reinterpret_cast<const char*>(Document->URL)) : FString();
    unguard;
}

INT XMLNode::GetLine() const
{
    guard(XMLNode::GetLine);
    const long Line = m_pNode ? xmlGetLineNo(m_pNode) : 0;
    return Line > 0 && Line <= std::numeric_limits<INT>::max() ? static_cast<INT>(Line) : 0;
    unguard;
}

UBOOL XMLNode::GetChildNodes() const
{
    return m_pNode != nullptr;
}

UBOOL XMLNode::GetChildNodeList(const FString& Name, TArray<XMLNode*>* OutList)
{
    return IsTerminatedName(Name) ? ListChildNodes(*Name, OutList) : ListChildNodes(Name.View(), OutList);
}

UBOOL XMLNode::GetChildNodeList(const TCHAR* Name, TArray<XMLNode*>* OutList)
{
    return ListChildNodes(Name ? Name : TEXT(""), OutList);
}

UBOOL XMLNode::GetUniqueChildNode(const FString& Name, XMLNode** OutNode)
{
    return IsTerminatedName(Name) ? FindUniqueChildNode(*Name, OutNode) : FindUniqueChildNode(Name.View(), OutNode);
}

UBOOL XMLNode::GetUniqueChildNode(const TCHAR* Name, XMLNode** OutNode)
{
    return FindUniqueChildNode(Name ? Name : TEXT(""), OutNode);
}

template <typename FName>
UBOOL XMLNode::ListChildNodes(FName Name, TArray<XMLNode*>* OutList)
{
    guard(XMLNode::GetChildNodeList);
    if (!OutList)
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLNode:GetChildNodeList tried to return child nodes in NULL(%s)!!"), *FString(Name));
        return 0;
    }
    if (!GetChildNodes())
        return 0;
    TChildNameMatcher<FName> Matcher(Name);
    for (xmlNode* Child = m_pNode->children; Child; Child = Child->next)
    {
        if (IsEmptyName(Name) || Matcher.Matches(Child))
            OutList->AddItem(m_pOwner->CreateNode(Child));
    }
    return 1;
    unguard;
}

template <typename FName>
UBOOL XMLNode::FindUniqueChildNode(FName Name, XMLNode** OutNode)
{
    guard(XMLNode::GetUniqueChildNode);
    if (!OutNode)
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLNode:GetUniqueChildNode tried to return child node in NULL!!(%s)"), *FString(Name));
        return 0;
    }
    *OutNode = nullptr;
    if (!GetChildNodes())
        return 0;
    TChildNameMatcher<FName> Matcher(Name);
    xmlNode* Found = nullptr;
    for (xmlNode* Child = m_pNode->children; Child; Child = Child->next)
    {
        if (!Matcher.Matches(Child))
            continue;
        if (Found)
        {
            XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLNode:GetUniqueChildNode found duplicated child nodes(%s)!!"), *FString(Name));
            return 0;
        }
        Found = Child;
    }
    if (!Found)
        return 0;
    *OutNode = m_pOwner->CreateNode(Found);
    return 1;
    unguard;
}

UBOOL XMLNode::FindAttribute(const TCHAR* Name, FString& OutValue) const
{
    FAttributeText Value;
    if (!FindAttributeText(m_pNode, Name, Value))
        return 0;
    AssignXmlText(OutValue, Value.Get());
    return 1;
}

template <INT N>
INT XMLNode::ReadWord(const TCHAR* Name, const FWordTable<N>& Table) const
{
    FAttributeText Value;
    if (!FindAttributeText(m_pNode, Name, Value))
        return Table.Absent;
    for (const FWord& Word : Table.Words)
    {
        if (IsUtf8Word(Value.Get(), Word.Word))
            return Word.Value;
    }
    return Table.Unknown;
}

INT XMLNode::GetAttributeInt(const TCHAR* Name) const
{
    FAttributeText Value;
    return FindAttributeText(m_pNode, Name, Value) ? ReadUtf8Int(Value.Get()) : XML_UNDEFINED_INT;
}

FLOAT XMLNode::GetAttributeFloat(const TCHAR* Name) const
{
    FString Value;
    return FindAttribute(Name, Value) ? appAtof(*Value) : XML_UNDEFINED_FLOAT;
}

// One string returned on both roads, so that it is built in the caller's place.
FString XMLNode::GetAttributeString(const TCHAR* Name) const
{
    FString Value;
    if (!FindAttribute(Name, Value))
        Value = UndefinedText();
    return Value;
}

FString XMLNode::GetAttributeTooltipType(const TCHAR* Name) const
{
    FString Value;
    FindAttribute(Name, Value);
    return Value;
}

INT XMLNode::GetAttributeBool(const TCHAR* Name) const
{
    static constexpr FWordTable<2> Table{{{TEXT("true"), 1}, {TEXT("false"), 0}}, -1, -1};
    return ReadWord(Name, Table);
}

INT XMLNode::GetAttributeEditBoxPasteEvent(const TCHAR* Name) const
{
    static constexpr FWordTable<3> Table{{{TEXT("false"), 0}, {TEXT("true"), 1}, {TEXT("event"), 2}}, 0, 0};
    return ReadWord(Name, Table);
}

INT XMLNode::GetAttributeEffectButtonType(const TCHAR* Name) const
{
    static constexpr FWordTable<4> Table{
        {{TEXT("Tutorial"), 0}, {TEXT("Quest"), 1}, {TEXT("Mail"), 2}, {TEXT("NoType"), 3}}, -1, -1};
    return ReadWord(Name, Table);
}

INT XMLNode::GetFrameType(const TCHAR* Name) const
{
    static constexpr FWordTable<2> Table{{{TEXT("Big"), 0}, {TEXT("Small"), 1}}, -1, -1};
    return ReadWord(Name, Table);
}

INT XMLNode::GetAttributeInputAction(const TCHAR* Name) const
{
    static constexpr FWordTable<2> Table{{{TEXT("Press"), 1}, {TEXT("Release"), 3}}, 1, 1};
    return ReadWord(Name, Table);
}

INT XMLNode::GetAttributeInputKey(const TCHAR* Name) const
{
    FString Value;
    return FindAttribute(Name, Value) ? NCShortcutManager::GetInputKey(Value) : 0;
}

INT XMLNode::GetAttributeShowHideAnim(const TCHAR* Name) const
{
    static constexpr FWordTable<2> Table{{{TEXT("AlphaTransition"), 3}, {TEXT("PositionTransition"), 4}}, 0, 0};
    return ReadWord(Name, Table);
}

INT XMLNode::GetAttributeDirection(const TCHAR* Name) const
{
    static constexpr FWordTable<5> Table{
        {{TEXT("Left"), 1}, {TEXT("Right"), 2}, {TEXT("Top"), 3}, {TEXT("Bottom"), 4}, {TEXT("Free"), 5}}, 0, 0};
    return ReadWord(Name, Table);
}

INT XMLNode::GetAttributeTextureLayer(const TCHAR* Name) const
{
    static constexpr FWordTable<2> Table{{{TEXT("Normal"), 1}, {TEXT("Background"), 2}}, 0, 0};
    return ReadWord(Name, Table);
}

INT XMLNode::GetAttributeTextureCtrlType(const TCHAR* Name) const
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

INT XMLNode::GetAttributeFontType(const TCHAR* Name) const
{
    static constexpr FWordTable<3> Table{
        {{TEXT("SpecialDigitSmall"), 0}, {TEXT("SpecialDigitLarge"), 1}, {TEXT("SpecialDigitXLarge"), 2}}, -1, -1};
    return ReadWord(Name, Table);
}

INT XMLNode::GetAttributeTextVAlign(const TCHAR* Name) const
{
    static constexpr FWordTable<3> Table{{{TEXT("Top"), 1}, {TEXT("Middle"), 2}, {TEXT("Bottom"), 3}}, 0, 0};
    return ReadWord(Name, Table);
}

INT XMLNode::GetAttributeTextAlign(const TCHAR* Name) const
{
    static constexpr FWordTable<4> Table{
        {{TEXT("Left"), 1}, {TEXT("Center"), 2}, {TEXT("Right"), 3}, {TEXT("MacroIcon"), 4}}, 0, 0};
    return ReadWord(Name, Table);
}

INT XMLNode::GetAttributeEditBoxType(const TCHAR* Name) const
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

INT XMLNode::GetAttributeAnchorType(const TCHAR* Name) const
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

INT XMLNode::GetAttributeLanguageType(const TCHAR* Name) const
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
    OutColor = FColor(static_cast<BYTE>(Values[0]), static_cast<BYTE>(Values[1]), static_cast<BYTE>(Values[2]), 255);
    return 1;
    unguard;
}
