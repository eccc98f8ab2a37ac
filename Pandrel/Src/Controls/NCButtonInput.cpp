// NCButton: the state machine of pointer and keys, and the click. Every handler runs the window's
// own handler first (its script events and the window drag), then its own step; a disabled
// button skips the steps that change its look or click it.
#include "Controls/NCButton.h"

#include "Window/NCVirtualWndMain.h"
#include "Console/NConsoleWnd.h"
#include "Handles/UButtonHandle.h"
#include "Binding/UIScript.h"

namespace
{
constexpr WPARAM LeftButtonHeld = 0x0001;
constexpr WPARAM EnterKey = 0x0D;
constexpr WPARAM SpaceKey = 0x20;
constexpr INT ClickSound = 0;
constexpr INT FailedClickSound = 2;

INT PointX(LPARAM Point)
{
    return static_cast<INT>(static_cast<UINT>(Point) & 0xFFFF);
}

INT PointY(LPARAM Point)
{
    return static_cast<INT>((static_cast<UINT>(Point) >> 16) & 0xFFFF);
}
}

INT NCButton::StateUnderPointer()
{
    return IsMouseOver() ? BS_Highlight : BS_Normal;
}

void NCButton::PlayClickSound()
{
    if (m_bDefaultSound && GConsoleWnd)
        GConsoleWnd->PlayConsoleSound(m_bEnable ? ClickSound : FailedClickSound);
}

INT NCButton::OnMouseMove(WPARAM wParam, LPARAM Point)
{
    guard(NCButton::OnMouseMove);
    NControl::OnMouseMove(wParam, Point);
    if (m_bEnable)
    {
        const UBOOL bOver = IsMouseOver();
        m_nButtonState = bOver ? ((wParam & LeftButtonHeld) ? BS_Pushed : BS_Highlight) : BS_Normal;
    }
    return 1;
    unguard;
}

INT NCButton::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCButton::OnLButtonDown);
    NControl::OnLButtonDown(wParam, Point);
    PlayClickSound();
    if (m_bEnable)
        m_nButtonState = BS_Pushed;
    return 1;
    unguard;
}

// A release over the shown button clicks it; a release elsewhere while a window held the
// capture is a drag of the button.
INT NCButton::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCButton::OnLButtonUp);
    NCVirtualWndMain* Main = GetMain();
    const UBOOL bCaptured = Main && Main->GetCapturedWndCnt() != 0;
    NControl::OnLButtonUp(wParam, Point);
    if (!m_bEnable)
        return 1;
    m_nButtonState = StateUnderPointer();
    const INT X = PointX(Point);
    const INT Y = PointY(Point);
    if (IsShowWindow(0) && IsFocus(X, Y))
        OnClickButton();
    else if (bCaptured)
        OnDragButton(X, Y);
    return 1;
    unguard;
}

INT NCButton::OnMouseOut(WPARAM wParam, LPARAM lParam)
{
    guard(NCButton::OnMouseOut);
    NControl::OnMouseOut(wParam, lParam);
    m_nButtonState = BS_Normal;
    return 1;
    unguard;
}

INT NCButton::OnMove(WPARAM wParam, LPARAM PackedDelta)
{
    guard(NCButton::OnMove);
    NControl::OnMove(wParam, PackedDelta);
    m_nButtonState = BS_Normal;
    return 1;
    unguard;
}

INT NCButton::OnDragItem(WPARAM, LPARAM)
{
    if (m_bEnable && m_nButtonState != BS_Drop)
        m_nButtonState = BS_Drop;
    return 1;
}

// Enter and Space notify the parent (value 0) when the option word is exactly 1; no script
// event, no disable period.
INT NCButton::OnKeyDown(WPARAM Key, LPARAM lParam)
{
    guard(NCButton::OnKeyDown);
    if ((Key == EnterKey || Key == SpaceKey) && m_dwOption == OPTION_KeyActivation)
    {
        PlayClickSound();
        SendEventMessage(0);
    }
    return NControl::OnKeyDown(Key, lParam);
    unguard;
}

INT NCButton::OnClickButton()
{
    guard(NCButton::OnClickButton);
    UUIScript* Script = GetUIScript();
    if (Script)
    {
        Script->eventOnClickButton(m_strName);
        Script->eventOnClickButtonWithHandle(Cast<UButtonHandle>(GetScriptHandle()));
    }
    SendEventMessage(m_nControlParam2 == -1 ? m_nControlID : m_nControlParam2);
    if (m_bDisableTimer)
    {
        if (m_bCounting)
        {
            SetEnable(0);
            return 1;
        }
        StartDisableTimer(Script);
    }
    if (m_bCounting)
        SetEnable(0);
    return 1;
    unguard;
}

INT NCButton::OnDragButton(INT, INT)
{
    return 1;
}
