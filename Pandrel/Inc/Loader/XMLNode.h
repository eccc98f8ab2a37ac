// XMLNode: the wrapper of one node of a loaded document, the only way the loader reads a UI
// definition: its name, its children by element name, and the typed attribute readers that fix
// the value grammar of the definition documents. Wrappers are made and owned by XMLManager.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

#include <cstring>

struct _xmlNode;
class XMLManager;

// What a reader returns for an attribute that is not there.
constexpr INT XML_UNDEFINED_INT = -9999;
constexpr FLOAT XML_UNDEFINED_FLOAT = -9999.0f;
constexpr const TCHAR* XML_UNDEFINED_STRING = TEXT("undefined");
// The same text with its length known, so that comparisons with it do not measure it again.
constexpr std::u16string_view XML_UNDEFINED_VIEW = XML_UNDEFINED_STRING;

// The placeholder as a string, made once: definitions copy it into their fields without
// measuring the text again.
inline const FString& UndefinedText()
{
    static const FString Text(XML_UNDEFINED_STRING);
    return Text;
}

// Whether a reader found the attribute, and its answer with "not there" read as empty or 0.
// The bytes are compared in one go: the character comparison of text views loops one by one.
inline UBOOL IsUndefined(const FString& Text)
{
    return Text.Len() == static_cast<INT>(XML_UNDEFINED_VIEW.size()) &&
           std::memcmp(*Text, XML_UNDEFINED_VIEW.data(), XML_UNDEFINED_VIEW.size() * sizeof(TCHAR)) == 0;
}
inline UBOOL IsDefined(const FString& Text) { return !IsUndefined(Text); }
inline FString EmptyIfUndefined(const FString& Text) { return IsUndefined(Text) ? FString() : Text; }
inline INT ZeroIfUndefined(INT Value) { return Value == XML_UNDEFINED_INT ? 0 : Value; }
inline INT IntOrIfUndefined(INT Value, INT Default) { return Value == XML_UNDEFINED_INT ? Default : Value; }
inline FLOAT ZeroIfUndefined(FLOAT Value) { return Value == XML_UNDEFINED_FLOAT ? 0.f : Value; }

class PANDREL_API XMLNode
{
public:
    DECLARE_GMALLOC_NEW

    XMLNode(_xmlNode* Node, XMLManager* Owner);
    virtual ~XMLNode();
    XMLNode(const XMLNode&) = delete;
    XMLNode& operator=(const XMLNode&) = delete;

    // Lets go of the node; the wrapper then reads as a node without name, children or attributes.
    virtual void Destroy();

    // The node's name as written (with its prefix); "#text", "#comment"... for other nodes.
    FString GetName() const;
    // Where the node stands: the file its document was read from (empty when unknown) and its
    // line there (0 when unknown).
    FString GetDocumentName() const;
    INT GetLine() const;
    UBOOL GetChildNodes() const;
    // Appends a new wrapper for every child of that name (every child when the name is empty).
    UBOOL GetChildNodeList(const FString& Name, TArray<XMLNode*>* OutList);
    UBOOL GetChildNodeList(const TCHAR* Name, TArray<XMLNode*>* OutList);
    // The one child of that name; 0 (with a report for a duplicate) when there is none or several.
    UBOOL GetUniqueChildNode(const FString& Name, XMLNode** OutNode);
    UBOOL GetUniqueChildNode(const TCHAR* Name, XMLNode** OutNode);

    // The attribute readers match the name exactly as written ("name", "xsi:schemaLocation",
    // "xmlns:prefix"); they take the name as a plain string so that a literal costs no copy.
    INT GetAttributeInt(const TCHAR* Name) const;
    FLOAT GetAttributeFloat(const TCHAR* Name) const;
    FString GetAttributeString(const TCHAR* Name) const;
    FString GetAttributeTooltipType(const TCHAR* Name) const;
    INT GetAttributeBool(const TCHAR* Name) const;
    INT GetAttributeEditBoxPasteEvent(const TCHAR* Name) const;
    INT GetAttributeEffectButtonType(const TCHAR* Name) const;
    INT GetFrameType(const TCHAR* Name) const;
    INT GetAttributeInputAction(const TCHAR* Name) const;
    // The engine input key number of a key name (the key-binding manager's); 0 when absent or unknown.
    INT GetAttributeInputKey(const TCHAR* Name) const;
    INT GetAttributeShowHideAnim(const TCHAR* Name) const;
    INT GetAttributeDirection(const TCHAR* Name) const;
    INT GetAttributeTextureLayer(const TCHAR* Name) const;
    INT GetAttributeTextureCtrlType(const TCHAR* Name) const;
    INT GetAttributeFontType(const TCHAR* Name) const;
    INT GetAttributeTextVAlign(const TCHAR* Name) const;
    INT GetAttributeTextAlign(const TCHAR* Name) const;
    INT GetAttributeEditBoxType(const TCHAR* Name) const;
    INT GetAttributeAnchorType(const TCHAR* Name) const;
    INT GetAttributeLanguageType(const TCHAR* Name) const;
    // Reads "R", "G" and "B" into an opaque colour; 0 (with a report) when one is missing.
    UBOOL GetAttributeColor(FColor& OutColor) const;

private:
    struct FWord
    {
        // ASCII, matched with letter case ignored.
        const TCHAR* Word;
        INT Value;
    };
    template <INT N>
    struct FWordTable
    {
        FWord Words[N];
        INT Absent;
        INT Unknown;
    };

    // FName: a terminated text (const TCHAR*), or a std::u16string_view of a name that holds
    // terminators of its own.
    template <typename FName>
    UBOOL ListChildNodes(FName Name, TArray<XMLNode*>* OutList);
    template <typename FName>
    UBOOL FindUniqueChildNode(FName Name, XMLNode** OutNode);
    UBOOL FindAttribute(const TCHAR* Name, FString& OutValue) const;
    template <INT N>
    INT ReadWord(const TCHAR* Name, const FWordTable<N>& Table) const;

    _xmlNode* m_pNode = nullptr;
    XMLManager* m_pOwner = nullptr;
};
