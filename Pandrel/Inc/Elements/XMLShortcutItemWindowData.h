// XMLShortcutItemWindowData: the definition of a "ShortcutItemWindow" element: one slot of a
// shortcut bar (NCShortcutItemWnd) with its two switches, "alwaysShowOutline" and
// "useReservedShortcut". A slot named "Shortcut" and a number inside a bar window
// ("ShortcutWndVertical", "ShortcutWndHorizontal" or "FlightShortCut" and a page number) shows
// the key of its bar position. Nothing is inherited through "extends".
#pragma once

#include "Elements/XMLUIData.h"

class PANDREL_API XMLShortcutItemWindowData : public XMLUIData
{
public:
    XMLShortcutItemWindowData();

    // The base record, then the two switches (0 unless "true").
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // The slot with its switches and, inside a bar window, its bar position.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then the two switches.
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows "alwaysShowOutline" and "useReservedShortcut" on a live slot.
    INT AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    INT GetAlwaysShowOutline() const { return m_bAlwaysShowOutline; }
    INT GetUseReservedShortcut() const { return m_bUseReservedShortcut; }
    // The bar position of a slot by its name and its bar window's name; -1 for none.
    static INT SlotIDFromNames(const FString& ParentName, const FString& Name);

private:
    INT m_bAlwaysShowOutline = 0;
    INT m_bUseReservedShortcut = 0;
};
