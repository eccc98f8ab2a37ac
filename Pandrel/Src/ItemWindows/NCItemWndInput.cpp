// NCItemWnd: the pointed cell, selection on a left press, the script's click events and the
// start of item drags (a plain drag, or with Alt the whole stack).
#include "ItemWindows/NCItemWnd.h"

#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Handlers/NCShortcutItemManager.h"
#include "ItemWindows/NCItem.h"
#include "Win32Types.h"
#include "Window/NCTooltipManager.h"
#include "Window/NWndUtil.h"

namespace
{
constexpr INT AltKey = 0x12;
constexpr INT PickupSound = 3;
}

void NCItemWnd::TrackPointer(LPARAM Point)
{
    const INT X = PointLParamX(Point);
    const INT Y = PointLParamY(Point);
    // Kept so that OnMouseWheel can find the pointed cell again when the rows move under a still
    // pointer.
    m_fLastPointerX = static_cast<FLOAT>(X);
    m_fLastPointerY = static_cast<FLOAT>(Y);
    m_nPointedIndex = GetPointedNum(X, Y, 0, 0);
}

INT NCItemWnd::OnMouseMove(WPARAM, LPARAM Point)
{
    guard(NCItemWnd::OnMouseMove);
    TrackPointer(Point);
    // The press only arms the drag; the first move with this window in focus starts it. Later
    // moves come here too, and StartDrag turns them away while a drag is running.
    if (GetFocusedHandle() == m_pHandle && m_bDragArmed)
        StartDrag();
    return 1;
    unguard;
}

// A drag starts from the selected item, when no drag runs yet.
void NCItemWnd::StartDrag()
{
    NCItem* Item = GetItem(m_nSelectedIndex);
    if (!Item || Item->ClassID < 0 || !GConsoleWnd || GConsoleWnd->GetDragDropState(nullptr, nullptr))
        return;
    // Clears the count left by an earlier Alt drag, so a plain drag does not pass for a whole
    // stack.
    Item->AllItemCount = 0;
    Item->DragSrcName = m_strName;
    if (Item->ItemNum > 1 && NWndUtil::IsKeyDown(AltKey))
    {
        // With Alt held, a stack of 50 is dragged with AllItemCount 50. A single item takes the
        // plain path even with Alt.
        Item->AllItemCount = Item->ItemNum;
        GConsoleWnd->SetDragDropState(2, Item, Item->GetCursorTex(), this);
        // The item's tooltip is emptied and rebuilt to show the number of items being dragged.
        Item->Tooltip.Clear();
        if (NCTooltipManager* Manager = GConsoleWnd->GetTooltipManager())
            Manager->MakeTooltipInfo(NWndUtil::MakeStackableNumStr(Item->ItemNum), &Item->Tooltip, 0);
        return;
    }
    GConsoleWnd->SetDragDropState(1, Item, Item->GetCursorTex(), this);
}

INT NCItemWnd::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCItemWnd::OnLButtonDown);
    NCScrollWnd::OnLButtonDown(wParam, Point);
    // Worked out from the press itself rather than from m_nPointedIndex, which dates from the last
    // move or wheel turn.
    const INT Index = GetPointedNum(PointLParamX(Point), PointLParamY(Point), 0, 0);
    if (!IsEnabled() || !IsInList(Index))
        return 1;
    m_nSelectedIndex = Index;
    // This wipes the marks and ends any drag, so it must come before the new mark is set and the
    // next drag is armed.
    ClearSelect();
    m_Items[Index]->SetSelect();
    // Reads m_nSelectedIndex and records the choice; the two updates after it, here and in the
    // shortcut bar, then show it.
    SetGroupToggleEffect();
    UpdateActionGroupToggleEffect();
    if (NCShortcutItemManager* Bar = GConsoleWnd ? GConsoleWnd->GetShortcutItemManager() : nullptr)
        Bar->UpdateActionGroupToggleEffect();
    if (m_bItemDlgShown)
        UnpopItemDlg();
    if (!m_bNoItemDrag)
    {
        m_bDragArmed = 1;
        if (GConsoleWnd)
            GConsoleWnd->PlayConsoleSound(PickupSound);
    }
    // Sent last, so the script finds the selection and the marks already in place.
    if (UUIScript* Script = GetUIScript())
        Script->eventOnSelectItemWithHandle(GetItemWindowHandle(), m_nSelectedIndex);
    return 1;
    unguard;
}

INT NCItemWnd::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCItemWnd::OnLButtonUp);
    NCScrollWnd::OnLButtonUp(wParam, Point);
    // A release that cancels the aiming of a ground skill does nothing else.
    if (GConsoleWnd && GConsoleWnd->ClearProjectedSkillRegion())
        return 1;
    if (!IsInList(m_nSelectedIndex))
        return 1;
    // A click counts only if the button is released over the selected cell. Pressing one item and
    // releasing over another sends no click event.
    if (GetPointedNum(PointLParamX(Point), PointLParamY(Point), 0, 0) == m_nSelectedIndex)
    {
        if (UUIScript* Script = GetUIScript())
            Script->eventOnClickItem(m_strName, m_nSelectedIndex);
    }
    m_bDragArmed = 0;
    // In button mode the mark goes at the release, though m_nSelectedIndex is kept.
    if (m_bButtonClick)
        ClearSelect();
    return 1;
    unguard;
}

INT NCItemWnd::OnRButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCItemWnd::OnRButtonUp);
    UUIScript* Script = GetUIScript();
    if (IsInList(m_nPointedIndex) && Script)
    {
        // The first event runs script code that may change m_nPointedIndex, so a copy makes both
        // events name the same item.
        const INT Index = m_nPointedIndex;
        Script->eventOnRClickItem(m_strName, Index);
        Script->eventOnRClickItemWithHandle(GetItemWindowHandle(), Index);
    }
    return NCScrollWnd::OnRButtonUp(wParam, Point);
    unguard;
}

INT NCItemWnd::OnLButtonDblClick(WPARAM wParam, LPARAM Point)
{
    guard(NCItemWnd::OnLButtonDblClick);
    UUIScript* Script = GetUIScript();
    // Unlike the right click, this also requires the window to be enabled.
    if (IsEnabled() && IsInList(m_nPointedIndex) && Script)
    {
        const INT Index = m_nPointedIndex;
        Script->eventOnDBClickItem(m_strName, Index);
        Script->eventOnDBClickItemWithHandle(GetItemWindowHandle(), Index);
    }
    return NCScrollWnd::OnLButtonDblClick(wParam, Point);
    unguard;
}

INT NCItemWnd::OnRButtonDblClick(WPARAM wParam, LPARAM Point)
{
    guard(NCItemWnd::OnRButtonDblClick);
    UUIScript* Script = GetUIScript();
    // Uses the selected item, not the one under the pointer, so without a selection no event is
    // sent.
    if (IsInList(m_nSelectedIndex) && Script)
        Script->eventOnRDBClickItem(m_strName, m_nSelectedIndex);
    return NCScrollWnd::OnRButtonDblClick(wParam, Point);
    unguard;
}
