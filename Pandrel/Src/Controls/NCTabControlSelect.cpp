// NCTabControl: selecting tabs, splitting a movable tab off the row and merging it back.
#include "Controls/NCTabControl.h"

#include "Console/NConsoleWnd.h"
#include "Controls/NCTabButton.h"
#include "Binding/UIScript.h"

// Switches the pages of a tab control whose tabs are either in the row, where one page shows at a
// time, or split off with a window of their own. m_TabButtons and m_TabWindows are read with the
// same index, and a window entry may be null. OnTabClick and SetTopOrder hide the row pages before
// showing the chosen one. A drag enters through OnTabMove, which splits the tab first, and ends in
// OnTabRelease, which hands over to MergeTab when the button is back over its old place.
void NCTabControl::HideRowWindows()
{
    for (INT Index = 0; Index < m_TabButtons.Num(); ++Index)
    {
        if (m_TabButtons[Index]->IsSplit())
            continue;
        if (m_TabWindows[Index])
            m_TabWindows[Index]->HideWindow();
        m_TabButtons[Index]->SetForeGround(1);
    }
}

// A click on a split tab shows and focuses its window but leaves the row page and m_pCurrentWindow
// alone; only m_nTopIndex follows it. An inactive index changes nothing, yet still returns 1.
INT NCTabControl::OnTabClick(INT Index, UBOOL bNotify, UBOOL bLeft)
{
    guard(NCTabControl::OnTabClick);
    if (!IsActiveTab(Index))
        return 1;
    NCWnd* Window = m_TabWindows[Index];
    NCTabButton* Button = m_TabButtons[Index];
    // Compared before m_pCurrentWindow is overwritten below, otherwise a page change would go
    // unheard.
    if (m_pCurrentWindow != Window && GConsoleWnd)
        GConsoleWnd->PlayConsoleSound(TabSound);
    if (!IsSplit(Window))
    {
        HideRowWindows();
        m_pCurrentWindow = Window;
    }
    m_nTopIndex = Index;
    if (Window)
    {
        Window->ShowWindow();
        if (UUIScript* Script = GetUIScript())
        {
            if (bLeft)
                Script->eventOnClickButton(MakeTabButtonName(Index));
            else
                Script->eventOnRClickButton(MakeTabButtonName(Index));
        }
        // HideRowWindows has set every row button to 1, so the chosen one is set back to 0 after
        // it.
        Button->SetForeGround(0);
        Window->SetFocus();
        if (IsMovableMode())
        {
            Button->SetFocus();
            NCWindowBase* Parent = Window->GetParentWnd();
            if (Parent && !Parent->HasWindowStyle(NCWS_AlwaysOnBack) && !HasWindowStyle(NCWS_AlwaysOnBack))
                Parent->SetHeadWindow(Window->GetHandle());
        }
    }
    if (bNotify)
        SendEventMessage(Index);
    return 1;
    unguard;
}

// The quiet form of OnTabClick: no sound, no script event and no focus change. Here a split tab's
// window becomes m_pCurrentWindow too.
void NCTabControl::SetTopOrder(INT Index, UBOOL bNotify)
{
    guard(NCTabControl::SetTopOrder);
    if (!IsActiveTab(Index))
        return;
    NCWnd* Window = m_TabWindows[Index];
    if (!IsSplit(Window))
        HideRowWindows();
    m_pCurrentWindow = Window;
    if (Window)
        Window->ShowWindow();
    m_TabButtons[Index]->SetForeGround(0);
    if (bNotify)
        SendEventMessage(Index);
    m_nTopIndex = Index;
    unguard;
}

INT NCTabControl::OnTabMove(INT Index, INT Dx, INT Dy)
{
    guard(NCTabControl::OnTabMove);
    if (!IsActiveTab(Index))
        return 0;
    if (!IsMovableMode())
        return 1;
    NCTabButton* Button = m_TabButtons[Index];
    if (!Button->IsSplit())
    {
        // Marked as split before the clicks below, because HideRowWindows skips split tabs;
        // otherwise the dragged window would be hidden with the row.
        Button->SetSplit(1);
        if (UUIScript* Script = GetUIScript())
            Script->eventOnTabSplit(MakeTabButtonName(Index));
        // The first tab left in the row takes over its page, then the dragged tab is clicked last
        // to end on top. Dragging tab 0 of three clicks 1, then 0: the row shows page 1 and
        // m_nTopIndex is 0.
        for (INT Other = 0; Other < m_TabButtons.Num(); ++Other)
        {
            if (!m_TabButtons[Other]->IsSplit())
            {
                OnTabClick(Other, 1, 1);
                break;
            }
        }
        OnTabClick(Index, 1, 1);
    }
    if (m_TabWindows[Index])
        m_TabWindows[Index]->MoveWindow(static_cast<FLOAT>(Dx), static_cast<FLOAT>(Dy), 0.f);
    return 1;
    unguard;
}

INT NCTabControl::OnTabRelease(INT Index)
{
    guard(NCTabControl::OnTabRelease);
    if (!IsActiveTab(Index))
        return 0;
    NCTabButton* Button = m_TabButtons[Index];
    NCRect Home;
    // Any overlap with the button's original rectangle is enough to merge; without an original
    // rectangle the tab stays split.
    if (Button->IsSplit() && Button->GetOriginalRect(&Home) && Button->GetWindowRect().Intersects(Home))
        MergeTab(Index);
    return 1;
    unguard;
}

void NCTabControl::MergeTab(INT Index)
{
    guard(NCTabControl::MergeTab);
    if (!IsActiveTab(Index) || !m_TabButtons[Index]->IsSplit())
        return;
    NCTabButton* Button = m_TabButtons[Index];
    Button->SetSplit(0);
    INT Dx = 0;
    INT Dy = 0;
    Button->MoveToOrgPosition(&Dx, &Dy);
    if (m_TabWindows[Index])
        m_TabWindows[Index]->MoveWindow(static_cast<FLOAT>(Dx), static_cast<FLOAT>(Dy), 0.f);
    // Merge messages are numbered after the click messages: with 4 tabs, merging tab 1 sends 5,
    // and the click below then sends 1.
    SendEventMessage(Index + m_TabButtons.Num());
    OnTabClick(Index, 1, 1);
    if (UUIScript* Script = GetUIScript())
        Script->eventOnTabMerge(MakeTabButtonName(Index));
    unguard;
}

void NCTabControl::ViewSetup()
{
    guard(NCTabControl::ViewSetup);
    for (INT Index = 0; Index < m_TabButtons.Num(); ++Index)
    {
        NCWnd* Window = m_TabWindows[Index];
        if (!Window)
            continue;
        if (m_TabButtons[Index]->IsSplit())
            Window->ShowWindow();
        else
            Window->HideWindow();
    }
    // The loop has just hidden the current page if its tab is in the row, so it is shown last.
    if (m_pCurrentWindow)
        m_pCurrentWindow->ShowWindow();
    unguard;
}
