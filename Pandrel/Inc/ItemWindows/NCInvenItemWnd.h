// NCInvenItemWnd: an item grid with the inventory's look: icons framed by fixed outline textures
// on a fixed pitch (icon + 5 across, icon + 3 down), a capacity limit when items are added,
// deletion by server id, and a drag that only changes the mouse cursor. Tooltips, selection and
// click events are the item grid's.
#pragma once

#include "ItemWindows/NCItemWnd.h"

class PANDREL_API NCInvenItemWnd : public NCItemWnd
{
    DECLARE_SCRIPT_CLASS(NCInvenItemWnd, NCItemWnd)

public:
    static constexpr const TCHAR* OutLineTexture = TEXT("qvui_ch3.InventoryWnd.Inventory_OutLine");
    static constexpr const TCHAR* OutLineDownTexture = TEXT("qvui_ch3.InventoryWnd.Inventory_OutLine_down");
    // The painted pitch beyond the icon.
    static constexpr INT PitchGapX = 5;
    static constexpr INT PitchGapY = 3;

    // The item grid's defaults; no outline textures.
    NCInvenItemWnd() = default;
    // The item grid's inventory form (Row 4, MaxItem 80) with the two outline textures.
    explicit NCInvenItemWnd(INT Col);

    // A left double click that the scroll window leaves goes to OnLButtonDblClick.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnPaint(NCGDevice* Device) override;
    // The pointed cell (one pixel in from the painted frame); while a drag is armed and the grid
    // has the focus, the cursor shows the selected item's icon.
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    using NCItemWnd::AddItem;
    // 0 once MaxItem items are held; the icon only is loaded, "Default.BlackTexture" without one.
    INT AddItem(const NCItemInfo& Info) override;
    // The inventory deletes by server id: the first item that has it goes (the selection stays);
    // 0 when none has it.
    INT DeleteItem(INT ServerID) override;

    UTexture* GetInvenOutLineTexture() const { return m_pOutLineTexture; }
    UTexture* GetInvenOutLineDownTexture() const { return m_pOutLineDownTexture; }

private:
    UTexture* m_pOutLineDownTexture = nullptr;
    UTexture* m_pOutLineTexture = nullptr;
};
