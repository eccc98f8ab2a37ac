// NCPushButton: the press, the repeats while held and their end.
#include "Controls/NCPushButton.h"

#include "Console/NConsoleWnd.h"

// Sends its events from the press itself, not from a finished click. OnLButtonDown sends one at
// once and can start a timer, OnTimer sends the repeats, and release, mouse-out and destruction
// end them through StopRepeat, with m_bRepeating telling whether a timer is still to be killed.
IMPLEMENT_SCRIPT_CLASS(NCPushButton)

NCPushButton::NCPushButton() = default;

NCPushButton::NCPushButton(const FString& Normal, const FString& Pushed) : NCButton(Normal, Pushed, 0) {}

INT NCPushButton::OnClickButton()
{
    return 1;
}

INT NCPushButton::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCPushButton::OnLButtonDown);
    NCButton::OnLButtonDown(wParam, Point);
    // The press carries m_nControlParam2 while the timer's repeats carry 0.
    SendEventMessage(m_nControlParam2);
    if (m_bRepeatOn)
    {
        StopRepeat();
        NConsoleWnd::NSetTimer(RepeatTimerID, static_cast<UINT>(m_nRepeatInterval), this);
        m_bRepeating = 1;
    }
    return 1;
    unguard;
}

INT NCPushButton::OnTimer(INT TimerID)
{
    guard(NCPushButton::OnTimer);
    if (TimerID == RepeatTimerID)
        SendEventMessage(0);
    return 1;
    unguard;
}

INT NCPushButton::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCPushButton::OnLButtonUp);
    NCButton::OnLButtonUp(wParam, Point);
    if (m_bRepeatOn)
        StopRepeat();
    ActiveParent();
    return 1;
    unguard;
}

INT NCPushButton::OnMouseOut(WPARAM wParam, LPARAM lParam)
{
    guard(NCPushButton::OnMouseOut);
    NCButton::OnMouseOut(wParam, lParam);
    if (m_bRepeatOn)
        StopRepeat();
    return 1;
    unguard;
}

INT NCPushButton::OnDestroy()
{
    guard(NCPushButton::OnDestroy);
    // Not tied to m_bRepeatOn, so a running timer is killed even if repeating was switched off
    // after the press.
    StopRepeat();
    return NCButton::OnDestroy();
    unguard;
}

void NCPushButton::StopRepeat()
{
    if (!m_bRepeating)
        return;
    NConsoleWnd::NKillTimer(RepeatTimerID, this);
    m_bRepeating = 0;
}
