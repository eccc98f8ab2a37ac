// The NPC viewer's item panes: a click on an item equips it on the NPC the player has become.
#include "Tools/NCNpcViewInvenItemWnd.h"

#include "Win32Types.h"
#include "Console/NConsoleWnd.h"
#include "ItemWindows/NCItem.h"
#include "Tools/NCNpcViewerWnd.h"

IMPLEMENT_SCRIPT_CLASS(NCNpcView_InvenItemWnd)

namespace
{
constexpr UINT NpcPaneLeftDoubleClick = 0x203;
// The pointed cell is found one pixel in from the painted frame, as the inventory grid does.
constexpr INT NpcPanePointOffset = 1;
}

NCNpcView_InvenItemWnd::NCNpcView_InvenItemWnd() : NCInvenItemWnd(Columns)
{
    SetGapX(GapX);
    SetGapY(GapY);
    SetWindowName(FString(TEXT("Inventory")), 0);
}

INT NCNpcView_InvenItemWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCNpcView_InvenItemWnd::DispatchWndMsg);
    if (NCScrollWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    return Msg == NpcPaneLeftDoubleClick && OnLButtonDblClick(wParam, lParam) ? 1 : 0;
    unguard;
}

INT NCNpcView_InvenItemWnd::OnMouseMove(WPARAM, LPARAM Point)
{
    m_nPointedIndex = GetPointedNum(PointLParamX(Point), PointLParamY(Point), NpcPanePointOffset, NpcPanePointOffset);
    return 1;
}

INT NCNpcView_InvenItemWnd::OnRButtonDown(WPARAM, LPARAM Point)
{
    return EquipPointedItem(Point);
}

INT NCNpcView_InvenItemWnd::OnLButtonDblClick(WPARAM, LPARAM Point)
{
    return EquipPointedItem(Point);
}

INT NCNpcView_InvenItemWnd::EquipPointedItem(LPARAM Point)
{
    guard(NCNpcView_InvenItemWnd::EquipPointedItem);
    NCNpcViewerWnd* Viewer = GConsoleWnd ? GConsoleWnd->GetNpcViewerWnd() : nullptr;
    if (!Viewer)
        return 1;
    const APawn* Pawn = Viewer->GetViewerRecord().Pawn;
    if (!Pawn || Pawn->NpcID == 0)
        return 1;
    NCItem* Item = GetItem(
        GetPointedNum(PointLParamX(Point), PointLParamY(Point), NpcPanePointOffset, NpcPanePointOffset));
    if (!Item)
        return 1;
    Item->SetSelect();
    Viewer->EquipItem(Item->SlotBitType, Item->ClassID);
    return 1;
    unguard;
}
