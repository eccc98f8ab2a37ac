// What the plain and the scripted tree control share: each holds one tree window that it creates
// at its top left beside the scroll bar and moves with every scroll step.
#pragma once

#include "Controls/NCScrollWnd.h"

namespace TreeCtrlScrolling
{
// The room the scroll bar takes from the tree window's width.
inline constexpr FLOAT BarRoom = 16.f;
inline constexpr INT TreeControlID = 0xA00001;

// A new tree window at the control's top left, as wide as the control less the bar and as high,
// registered with the style; null (and the tree deleted) when the window tree refuses it.
template <typename TTree>
TTree* AddTreeWindow(NCScrollWnd* Control, TTree* Tree, DWORD Style)
{
    const NCRect Rect = Control->GetWindowRect();
    Tree->SetControlID(TreeControlID);
    Tree->SetPosition(0.f, 0.f, Rect.Width - BarRoom, Rect.Height);
    if (Control->RegisterChildWindow(Tree, Style))
        return Tree;
    delete Tree;
    return nullptr;
}

// The tree window moved by the control's last scroll step; its offset follows the control's.
template <typename TTree>
void FollowScroll(const NCScrollWnd* Control, TTree* Tree)
{
    if (!Tree)
        return;
    const FLOAT Delta = Control->GetLastScrollDeltaY();
    if (Delta != 0.f)
        Tree->MoveWindow(0.f, -Delta, 0.f);
    Tree->SetScrollOffset(static_cast<INT>(-Control->GetScrollOffsetY()));
}
}
