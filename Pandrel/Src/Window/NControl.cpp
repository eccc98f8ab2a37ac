// NControl: the base of every control. A control reports to its parent with the notification
// 0x501 (its control id, a value), which climbs the parents until one handles it.
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"

IMPLEMENT_SCRIPT_CLASS(NControl)

INT NControl::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NControl::DispatchWndMsg);
    // The comparison reduces the window's answer to 0 or 1, so a caller learns whether it was
    // non-zero but not its value.
    return NCWnd::DispatchWndMsg(Msg, wParam, lParam) != 0;
    unguard;
}

FString NControl::GetData()
{
    return FString();
}

// Asks the direct parent once and climbs no further. The result 1 says that a parent exists and
// got the message, not that it handled it; the parent's own answer is dropped.
UBOOL NControl::SendMessageToParent(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NControl::SendMessageToParent);
    NCWindowBase* Parent = GetParentWnd();
    if (!Parent)
        return 0;
    Parent->DispatchWndMsg(Msg, wParam, lParam);
    return 1;
    unguard;
}

UBOOL NControl::SendMessageToParentUntilHandled(INT ControlID, LPARAM Value)
{
    guard(NControl::SendMessageToParentUntilHandled);
    for (NCWindowBase* Parent = GetParentWnd(); Parent; Parent = Parent->GetParentWnd())
    {
        // A non-zero answer ends the climb, so this loop does not reach the windows above. 0 means
        // that no parent answered or that there is none.
        if (Parent->DispatchWndMsg(WM_NC_NOTIFY, static_cast<WPARAM>(ControlID), Value))
            return 1;
    }
    return 0;
    unguard;
}

UBOOL NControl::SendEventMessage(LPARAM Value)
{
    return SendMessageToParentUntilHandled(m_nControlID, Value);
}

UBOOL NControl::SendMessageW(NCWndHandle* Handle, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NControl::SendMessageW);
    return Handle && Handle->Window && Handle->Window->DispatchWndMsg(Msg, wParam, lParam) != 0;
    unguard;
}

void NControl::ActiveParent()
{
    guard(NControl::ActiveParent);
    if (NCWindowBase* Parent = GetParentWnd())
        Parent->SetFocus();
    unguard;
}
