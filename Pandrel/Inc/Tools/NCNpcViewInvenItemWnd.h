// NCNpcView_InvenItemWnd: an item pane of the NPC viewer, an inventory grid whose right click
// (or left double click) on an item puts that item in a hand of the NPC the player has turned
// into.
#pragma once

#include "ItemWindows/NCInvenItemWnd.h"

class PANDREL_API NCNpcView_InvenItemWnd : public NCInvenItemWnd
{
    DECLARE_SCRIPT_CLASS(NCNpcView_InvenItemWnd, NCInvenItemWnd)

public:
    static constexpr INT Columns = 6;
    static constexpr INT GapX = 5;
    static constexpr INT GapY = 3;

    // The inventory grid of six columns, on the inventory's painted pitch, named "Inventory".
    NCNpcView_InvenItemWnd();

    // The scroll window's dispatch first; a left double click it leaves goes to OnLButtonDblClick.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Keeps the index of the item under the pointer.
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    // Selects the item under the pointer and equips it (NCNpcViewerWnd::EquipItem).
    INT OnRButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM Point) override;

private:
    INT EquipPointedItem(LPARAM Point);
};
