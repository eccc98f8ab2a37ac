// XMLUIData: the definition of one element of a UI definition document that becomes a control.
// It holds the record every element shares (name, extends, flags, size, position, font,
// tooltip, tab order, scroll-bar offsets), reads it from the element's DefaultProperty child,
// inherits unset values from the definition it extends, and writes/reads it in the cache.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Map.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLUIRecords.h"

#include <memory>
#include <optional>
#include <variant>

class NCWnd;
class XMLNode;
struct NUIEditorPropertyValue;

// What an AccessProperty call does: set writes the value to the control, check answers whether
// a group is in use, delete is a request the element classes answer as a read; none of them
// reads the property into the value.
struct XMLPropertyMode
{
    UBOOL bSet = 0;
    UBOOL bCheck = 0;
    UBOOL bDelete = 0;
};

// Tri-state flags: 1 "true", 0 "false", -1 not given.
constexpr INT XML_TRISTATE_UNSET = -1;

class PANDREL_API XMLUIData
{
public:
    DECLARE_GMALLOC_NEW

    XMLUIData();
    virtual ~XMLUIData();
    XMLUIData(const XMLUIData&) = delete;
    XMLUIData& operator=(const XMLUIData&) = delete;

    // Reads the DefaultProperty child of the element; 0 (with a report) on the first failure.
    virtual UBOOL Process(XMLNode* Node, const FString& ParentName);
    // Links the definition that "extends" names (among the holding window's children when there
    // is a holding window, else among the UI manager's top-level windows), linking first the
    // definitions on its chain that are not linked yet. A link that would close a cycle is refused
    // with a report, and so is one that would give this definition a chain of more than
    // GMaxReadNesting links: the inheriting getters follow the chain by recursion, and a longer
    // one would take them past the stack. Always 1.
    virtual UBOOL PreCreate();
    // Builds the definition's control under Parent (the root window when null), entering it in
    // NameTable when one is given; 1 on success. A type without an element class of its own
    // gets a plain window.
    virtual UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent);
    // The control made last from this definition; not owned.
    NCWnd* GetWnd() const { return m_pWnd; }

    virtual void SetType(const FString& Type) { m_strType = Type; }
    virtual void SetName(const FString& Name) { m_strName = Name; }
    virtual void SetExtends(const FString& Extends) { m_strExtends = Extends; }
    virtual void SetAlwaysOnTop(INT Value) { m_iAlwaysOnTop = Value; }
    virtual void SetAlwaysOnBack(INT Value) { m_iAlwaysOnBack = Value; }
    virtual void SetEqualToParentSize(INT Value) { m_iEqualToParentSize = Value; }
    virtual void SetVirtual(INT Value) { m_iVirtual = Value; }
    virtual void SetSuperChild(INT Value) { m_iSuperChild = Value; }
    virtual void SetAbsoluteSize(INT Width, INT Height);
    virtual void SetRelativeSize(FLOAT WidthRate, FLOAT HeightRate, INT OffsetWidth, INT OffsetHeight, const FString& RelativeTo);
    virtual void SetPosition(INT AnchorPoint, INT RelativePoint, const FString& RelativeTo, FLOAT OffsetX, FLOAT OffsetY, INT Anchored);
    virtual void SetParentData(XMLUIData* Data) { m_pParentData = Data; }

    virtual FString GetType() const { return m_strType; }
    virtual FString GetName() const { return m_strName; }
    // The name itself, for a caller that keeps or compares it without a copy.
    const FString& GetNameText() const { return m_strName; }
    virtual FString GetExtends() const { return m_strExtends; }
    virtual INT GetAlwaysOnTop() const;
    virtual INT GetAlwaysOnBack() const;
    virtual INT GetEqualToParentSize() const;
    virtual INT GetVirtual() const;
    virtual INT GetSuperChild() const;
    virtual INT GetAnchored() const;
    virtual XMLUISize* GetSize() const;
    virtual const XMLUIPosition* GetPosition() const;
    virtual XMLUIData* GetParentData() const { return m_pParentData; }
    // How many definitions lie above this one (0 for a top window).
    INT GetNestingDepth() const
    {
        INT Depth = 0;
        for (const XMLUIData* Parent = GetParentData(); Parent; Parent = Parent->GetParentData())
            ++Depth;
        return Depth;
    }
    virtual INT GetFontLineType(const FString& Text) const;
    virtual FString GetFontLineTypeString(INT LineType) const;
    virtual INT GetScrollBarOffsetX() const;
    virtual INT GetScrollBarOffsetY() const;
    virtual INT GetScrollBarOffsetHeight() const;

    virtual DWORD AddPandrelStyle(DWORD Bits);
    virtual DWORD GetPandrelStyle() const { return m_dwPandrelStyle; }
    virtual void RemovePandrelStyle(DWORD Bits) { m_dwPandrelStyle &= ~Bits; }

    // The UI editor's property groups. Path is the control's name, ".", then the property path;
    // each answers 0 for no window or an empty path, else AccessProperty's answer. GetProperty
    // clears the value first; the group calls use a scratch value.
    UBOOL SetProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value);
    UBOOL GetProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value);
    UBOOL CheckPropertyGroup(NCWnd* Wnd, const FString& Path);
    UBOOL DeletePropertyGroup(NCWnd* Wnd, const FString& Path);
    // Reads or writes the property at Path (the components after the control's name, dotted) on
    // the live control and its editor record; 1 when the path names something handled, 0 when
    // it names nothing or its group is absent. Element classes add their rows and call their
    // base for the rest.
    virtual INT AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                               const XMLPropertyMode& Mode);

    // The record of the definition cache; reads when the archive loads, writes when it saves.
    // A record that cannot be read sets the archive's error flag.
    virtual void Serialize(FArchive& Ar);

    virtual FString GetParentName() const { return m_strParentName; }
    virtual XMLUIData* GetExtendsData() const { return m_pExtendsData; }

    virtual void Destroy();

    // Gives the window the draw information of the definition's font record (nothing without
    // one): the named style's, then the named font, the colour when it has an alpha byte and the
    // line type when given. A window that already holds a valid font keeps it (and, with
    // bRecursive, so do its children and the windows below them).
    void ApplyFontDrawInfo(UBOOL bRecursive);

    // Read-only views of the fields that have no getter of their own.
    INT GetRelativeDragRaw() const { return m_iRelativeDrag; }
    const FString& GetTabPreOrder() const { return m_strTabPreOrder; }
    const FString& GetTabPostOrder() const { return m_strTabPostOrder; }
    const XMLUIFontInfo* GetFontInfo() const { return m_pFont; }
    const FString& GetTooltipType() const { return m_strTooltipType; }
    INT GetTooltipText() const { return m_iTooltipText; }
    INT GetTooltipAppearanceTime() const { return m_iTooltipAppearanceTime; }

protected:
    // Reports Format (one %s: this definition's name) through the UI manager.
    void ReportError(const TCHAR* Format) const;
    // The step every element's Create ends with, once m_pWnd holds the new control: the name
    // table entry, names, style word, registration with the parent, size, anchor, tooltip, tab
    // order, font, scroll bar, the UI editor's record and the relative-drag flag.
    UBOOL CreateDefaultProperty(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent);
    // The tooltip and tab order the definition gives, to its window.
    void ApplyTooltipAndTabOrder();
    // The scroll-bar offsets, when any of them is not 0.
    void ApplyScrollBarOffset();
    // In the UI editor: the extends name, font style and anchor into the window's editor record.
    void ApplyEditorInfo();
    // The relative-drag flag; 1 when not given.
    void ApplyRelativeDrag();
    // The child elements of Node other than those IsSetting names: each element the factory knows
    // becomes a child definition given to AdoptChild, then reads its element. A child that fails
    // to read ends the reading with its message.
    UBOOL ProcessChildElements(XMLNode* Node, UBOOL (*IsSetting)(const FString& Name));
    // The records of the child definitions: a count, then each child's type name and record.
    // Loading makes each child with the element factory and gives it to AdoptChild; an unknown
    // type, a refused child, a count larger than the archive or a child nested deeper than
    // GMaxReadNesting (which no document gives: its reader stops there) sets the archive's error.
    void SerializeChildRecords(FArchive& Ar, const TArray<XMLUIData*>* Children);
    // Takes a child made from an element or a cache record; answers whether it took it (a
    // definition that holds no children deletes it).
    virtual UBOOL AdoptChild(XMLUIData* Child);
    // Makes room for Count more children before the cache's records give them one by one.
    virtual void ReserveChildren(INT /*Count*/) {}

    // A number row of one window style bit: reads 0/1, writes by adding or removing the bit.
    static INT AccessStyleBitProperty(NCWnd* Wnd, DWORD Bit, NUIEditorPropertyValue& Value, UBOOL bSet);

    NCWnd* m_pWnd = nullptr;

private:
    // The rows under "DefaultProperty", by their steps after it.
    INT AccessSizeProperty(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value, UBOOL bSet);
    INT AccessPositionProperty(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value, UBOOL bSet);
    INT AccessTooltipProperty(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value, UBOOL bSet);
    INT AccessTabOrderProperty(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value, UBOOL bSet);
    INT AccessScrollBarProperty(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                                const XMLPropertyMode& Mode);
    INT AccessPlainProperty(NCWnd* Wnd, const FString& Name, NUIEditorPropertyValue& Value, UBOOL bSet);
    // The "UseFont" rows: the editor record's style name and the window's draw information.
    INT AccessFontProperty(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                           const XMLPropertyMode& Mode);

    UBOOL ProcessSize(XMLNode* Property);
    UBOOL ProcessPosition(XMLNode* Property);
    UBOOL ProcessTooltip(XMLNode* Property);
    void ProcessTabOrder(XMLNode* Property);
    void ProcessFont(XMLNode* Property);
    void ProcessScrollBarOffset(XMLNode* Property);
    // The definition that "extends" names; null when it names none or nothing is found.
    XMLUIData* FindExtended() const;
    // PreCreate's linking of the extends data, with the definitions it extends that are not linked yet.
    void LinkExtends();
    // The definitions on the extends links from Data on, counted up to one past GMaxReadNesting;
    // -1 when the links come back to a definition being linked.
    static INT CountExtendsChain(const XMLUIData* Data);
    // The definition's own size, not an inherited one; null when it has none.
    XMLUISize* GetOwnSize() const;
    void SerializeSize(FArchive& Ar);
    void SerializePosition(FArchive& Ar);
    void SerializeFont(FArchive& Ar);
    // Own tri-state unless unset; else Inherited's answer unless unset; else 0.
    static INT ResolveFlag(INT Own, const XMLUIData* Extended, INT (XMLUIData::*Getter)() const);
    static INT ResolveOffset(INT Own, const XMLUIData* Extended, INT (XMLUIData::*Getter)() const);

    // Every field starts as "not given": the placeholder text, an unset flag or the undefined number.
    FString m_strName = UndefinedText();
    FString m_strExtends = UndefinedText();
    FString m_strParentName = UndefinedText();
    INT m_iAlwaysOnTop = XML_TRISTATE_UNSET;
    INT m_iAlwaysOnBack = XML_TRISTATE_UNSET;
    INT m_iEqualToParentSize = XML_TRISTATE_UNSET;
    FString m_strType = UndefinedText();
    FString m_strTabPreOrder = UndefinedText();
    FString m_strTabPostOrder = UndefinedText();
    INT m_iAnchored = XML_TRISTATE_UNSET;
    INT m_iSuperChild = XML_TRISTATE_UNSET;
    INT m_iRelativeDrag = XML_TRISTATE_UNSET;
    // An absolute size, the usual kind, is held in place; a relative one, larger and rare, is
    // allocated. Mutable: a size is told its parent window through a const definition.
    mutable std::variant<std::monostate, XMLUIAbsoluteSize, std::unique_ptr<XMLUIRelativeSize>> m_Size;
    // Held in place: nearly every definition has one, and it is small.
    std::optional<XMLUIPosition> m_Position;
    XMLUIFontInfo* m_pFont = nullptr;
    INT m_iVirtual = XML_TRISTATE_UNSET;
    DWORD m_dwPandrelStyle = 0;
    FString m_strTooltipType = UndefinedText();
    INT m_iTooltipText = XML_UNDEFINED_INT;
    INT m_iTooltipAppearanceTime = XML_UNDEFINED_INT;
    XMLUIData* m_pExtendsData = nullptr;
    // Whether the extends data was resolved since the definition was made or destroyed, and
    // whether it is being resolved now.
    UBOOL m_bExtendsLinked = 0;
    UBOOL m_bLinkingExtends = 0;
    XMLUIData* m_pParentData = nullptr;
    INT m_iScrollBarOffsetX = XML_UNDEFINED_INT;
    INT m_iScrollBarOffsetY = XML_UNDEFINED_INT;
    INT m_iScrollBarOffsetHeight = XML_UNDEFINED_INT;
};
