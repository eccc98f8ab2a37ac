// NCShortcutItemWnd: one slot of the shortcut bar: a button showing the shortcut stored under one
// of the shortcut item manager's shortcut ids, with the key bound to its bar position. A click
// uses the shortcut, a right click switches its auto use; shortcuts are registered by dropping
// items on the slot, moved or swapped between slots, and removed by dragging them out.
#pragma once

#include "Controls/NCButton.h"

class NCItem;
class NCShortCutItem;
struct FShortcutCommandItem;

class PANDREL_API NCShortcutItemWnd : public NCButton
{
    DECLARE_SCRIPT_CLASS(NCShortcutItemWnd, NCButton)

    // A click with "useReservedShortcut" raises this with "Slot" instead of using the shortcut.
    static constexpr INT ReservedShortcutClickEvent = 3801;
    // How far outside the slot a released drag still keeps its shortcut.
    static constexpr INT DragOutMargin = 30;

    // Binds the slot to a shortcut id: 0 when the manager has no item for it, else 1.
    INT SetItem(INT ShortcutID);
    INT GetShortcutID() const { return m_ShortcutID; }
    NCShortCutItem* GetItem() const { return m_pItem; }
    // Asks the shortcut item manager to delete the slot's shortcut: 1, or 0 when unbound.
    INT DeleteItem();
    // The bar position whose key the slot shows: kept only for 0 to 263.
    void SetShortcutSlotID(INT SlotID);
    INT GetShortcutSlotID() const { return m_SlotID; }
    void SetAlwaysShowOutline(INT bShow) { m_bAlwaysShowOutline = bShow; }
    INT GetAlwaysShowOutline() const { return m_bAlwaysShowOutline; }
    void SetUseReservedShortcut(INT bUse) { m_bUseReservedShortcut = bUse; }
    INT GetUseReservedShortcut() const { return m_bUseReservedShortcut; }
    UTexture* GetIconInactivityTexture() const { return m_pIconInActivity; }
    UTexture* GetIconRecipeTexture() const { return m_pIconRecipe; }
    UTexture* GetIconToggleTexture() const { return m_pIconToggle; }
    // The icon box: (1, 1) and the window's size less 4.
    INT GetIconWidth() const;
    INT GetIconHeight() const;
    // The icon with every overlay, through the slot's drawer.
    void DrawActivityShortCut(NCGDevice* Device);
    // The button frame in its current state.
    void DrawButtonFrame(NCGDevice* Device);
    // Draws the key label of a binding: the modifiers, "AND" and the key, or the ellipsis when
    // both modifiers are held.
    void DrawShortCutCommandTexture(NCGDevice* Device, const FShortcutCommandItem& Command);

    // The slot forgets its shortcut id and item.
    void Clear() override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;
    // The slot's tooltip: its description from the tooltip manager, with the item's energy and
    // remaining reuse delay.
    INT OnPostPaint(NCGDevice* Device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnRButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnDropItem(WPARAM Dragged, LPARAM Point) override;
    INT OnClickButton() override;
    INT OnDragButton(INT X, INT Y) override;

private:
    UBOOL HoldsUsedItem() const;
    void ClearTooltipInfo();
    // The drop of another slot's shortcut: moved onto this slot, or swapped with this slot's.
    void DropFromSlot(NCShortcutItemWnd& Source, NCShortCutItem& Dragged);
    // The drop of an item of another window, registered by the source window's name.
    void DropFromWindow(const NCItem& Dragged);
    void DrawKeyLabel(NCGDevice* Device);

    NCShortCutItem* m_pItem = nullptr;
    UTexture* m_pIconToggle = nullptr;
    UTexture* m_pIconRecipe = nullptr;
    UTexture* m_pIconInActivity = nullptr;
    INT m_ShortcutID = -1;
    INT m_SlotID = -1;
    INT m_bAlwaysShowOutline = 0;
    INT m_bUseReservedShortcut = 0;
};
