/*
 * Turns window messages into Scaleform events for a flash window's movie. DispatchWndMsg routes
 * each message it knows to one handler; those that read m_Movie call Bind first and do nothing if
 * it is still null. Key messages go through HandleKey, which may move the focus or swallow the key
 * before OnKey and KeyEvent deliver it. The two last-held positions are shared by all windows:
 * OnMouseMove writes them during a drag, and ReleaseButton uses and resets them.
 */
#include "Flash/GFxFlashWnd.h"

#include "WinInput.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxUIManager.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"
#include "Window/WindowMessages.h"

using Scaleform::GFx::Event;

namespace
{
// (-1, -1) means no held position is known; ReleaseButton puts it back after each release it
// handles.
NCPoint GLastLButtonPos{-1.f, -1.f};
NCPoint GLastRButtonPos{-1.f, -1.f};

constexpr WPARAM LeftButtonHeld = 0x01;
constexpr WPARAM RightButtonHeld = 0x02;
constexpr INT WheelStep = 120;
constexpr INT LinesPerWheelStep = 3;
constexpr INT TabCode = 9;
constexpr INT CtrlCode = 17;
constexpr INT AltCode = 18;
// The language whose script class names are formed with "%s.%s_pl".
constexpr INT SuppressingLanguage = 12;
constexpr INT CapsLockKey = 0x14;
constexpr INT NumLockKey = 0x90;
constexpr INT ScrollLockKey = 0x91;

// Keys the movies take under their own code, beyond digits, letters, the numeric pad and F1-F15.
constexpr INT ListedKeys[] = {8,   9,   12,  13,  16,  17,  18,  19,  20,  27,  32,  33,  34,  35,  36,  37,  38, 39,
                              40,  45,  46,  47,  144, 145, 186, 187, 188, 189, 190, 191, 192, 219, 220, 221, 222};

UBOOL IsKeyHeld(INT VirtualKey)
{
    return GetKeyState(VirtualKey) < 0;
}

UBOOL IsKeyToggled(INT VirtualKey)
{
    return (GetKeyState(VirtualKey) & 1) != 0;
}

// Packs the state into bits that OnKey and HandleKey test by number: 0x02 is Ctrl, 0x04 is Alt.
// Shift held with Caps Lock on gives 0x01 | 0x08 = 0x09.
BYTE LiveModifiers()
{
    BYTE Modifiers = 0;
    if (IsKeyHeld(VK_SHIFT))
        Modifiers |= 0x01;
    if (IsKeyHeld(VK_CONTROL))
        Modifiers |= 0x02;
    if (IsKeyHeld(VK_MENU))
        Modifiers |= 0x04;
    if (IsKeyToggled(CapsLockKey))
        Modifiers |= 0x08;
    if (IsKeyToggled(NumLockKey))
        Modifiers |= 0x10;
    if (IsKeyToggled(ScrollLockKey))
        Modifiers |= 0x20;
    return Modifiers;
}

FLOAT PointX(LPARAM Point)
{
    return static_cast<FLOAT>(PointLParamX(Point));
}

FLOAT PointY(LPARAM Point)
{
    return static_cast<FLOAT>(PointLParamY(Point));
}
}

NCPoint GFxFlashWnd::GetLastLButtonPos()
{
    return GLastLButtonPos;
}

NCPoint GFxFlashWnd::GetLastRButtonPos()
{
    return GLastRButtonPos;
}

INT GFxFlashWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(GFxFlashWnd::DispatchWndMsg);
    if (PreDispatchWndMsg(Msg, wParam, lParam))
        return 1;
    switch (Msg)
    {
    case WM_PAINT:
        return OnPaint(reinterpret_cast<NCGDevice*>(wParam));
    case WM_KEYDOWN:
    // Windows sends keys pressed with Alt as WM_SYSKEYDOWN, so both forms must reach the same
    // handler or the movie would miss Alt combinations.
    case WM_SYSKEYDOWN:
        return OnKeyDown(wParam, lParam);
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return OnKeyUp(wParam, lParam);
    case WM_CHAR:
        return OnChar(wParam);
    case WM_MOUSEMOVE:
        return OnMouseMove(wParam, lParam);
    case WM_LBUTTONDOWN:
        return OnLButtonDown(lParam);
    case WM_LBUTTONUP:
        return OnLButtonUp(lParam);
    case WM_LBUTTONDBLCLK:
        return OnLButtonDblClick(lParam);
    case WM_RBUTTONDOWN:
        return OnRButtonDown(lParam);
    case WM_RBUTTONUP:
        return OnRButtonUp(lParam);
    case WM_RBUTTONDBLCLK:
        return OnRButtonDblClick(lParam);
    case WM_MOUSEWHEEL:
        return OnMouseWheel(wParam, lParam);
    case WM_NC_DRAGITEM:
        return OnDragItem(wParam);
    case WM_NC_DRAGITEMEND:
        return OnDragItemEnd();
    case WM_NC_DROPITEM:
        return OnDropItem(wParam, lParam);
    case WM_NC_DROPITEMSOURCE:
        return OnDropItemSource(wParam, lParam);
    case WM_NC_MOUSEOVER:
        return OnMouseOver(wParam, lParam);
    case WM_NC_MOUSEOUT:
        return OnMouseOut(wParam, lParam);
    case WM_NC_POSTPAINT:
        if (IsShowWindow(0))
            OnPostPaintWrapper(reinterpret_cast<NCGDevice*>(wParam));
        return 1;
    default:
        return 0;
    }
    unguard;
}

UBOOL GFxFlashWnd::IsFocus(INT X, INT Y)
{
    Bind();
    return m_Movie && IsShowWindow(0) && m_Movie->HitTest(static_cast<FLOAT>(X), static_cast<FLOAT>(Y));
}

// The mouse.

INT GFxFlashWnd::SendMouseButton(INT EventType, INT Button, LPARAM Point)
{
    // m_Movie is not tested here, so callers must have called Bind and found a movie.
    Event Mouse{EventType};
    Mouse.Button = Button;
    Mouse.X = PointX(Point);
    Mouse.Y = PointY(Point);
    return m_Movie->HandleEventInGFx(Mouse);
}

INT GFxFlashWnd::OnMouseMove(WPARAM Buttons, LPARAM Point)
{
    Bind();
    if (!m_Movie)
        return 0;
    const NCPoint Position{PointX(Point), PointY(Point)};
    if (Buttons & LeftButtonHeld)
        GLastLButtonPos = Position;
    if (Buttons & RightButtonHeld)
        GLastRButtonPos = Position;
    Event Move{Event::MouseMove};
    Move.X = Position.X;
    Move.Y = Position.Y;
    Move.Buttons = static_cast<UINT>(Buttons);
    m_Movie->HandleEventInGFx(Move);
    return 1;
}

INT GFxFlashWnd::OnLButtonDown(LPARAM Point)
{
    Bind();
    if (!m_Movie)
        return 0;
    // Paired with ReleaseCapture in ReleaseButton, so that a drag leaving the window can still
    // deliver its release here.
    SetCapture();
    SendMouseButton(Event::MouseDown, 0, Point);
    // With m_bPassThrough the movie has had the press, yet the message is reported as not taken.
    return m_bPassThrough ? 0 : 1;
}

INT GFxFlashWnd::OnLButtonDblClick(LPARAM Point)
{
    Bind();
    if (!m_Movie)
        return 0;
    // Windows sends the double-click message in place of the second press; forwarding it as
    // MouseDown keeps the movie's downs and ups paired.
    SendMouseButton(Event::MouseDown, 0, Point);
    return 1;
}

// A release outside the screen is reported where the button was last seen held.
INT GFxFlashWnd::ReleaseButton(INT Button, LPARAM Point)
{
    Bind();
    if (!m_Movie)
        return 0;
    ReleaseCapture();
    NCPoint& Last = Button == 0 ? GLastLButtonPos : GLastRButtonPos;
    GFxUIManager* Manager = GFxUIManager::GetObjPtr();
    const INT X = PointLParamX(Point);
    const INT Y = PointLParamY(Point);
    // On a 1920 wide screen a release at X = 2000 is replaced by the last held spot, say (1900,
    // 500). Last has to be read here, before it is cleared for the next drag.
    if (X < 0 || Y < 0 || X > Manager->GetLastScreenWidth() || Y > Manager->GetLastScreenHeight())
        Point = MakePointLParam(static_cast<INT>(Last.X), static_cast<INT>(Last.Y));
    Last = NCPoint{-1.f, -1.f};
    SendMouseButton(Event::MouseUp, Button, Point);
    return 1;
}

INT GFxFlashWnd::OnLButtonUp(LPARAM Point)
{
    return ReleaseButton(0, Point);
}

INT GFxFlashWnd::OnRButtonDown(LPARAM Point)
{
    if (!m_bRButtonEnabled)
        return 0;
    Bind();
    if (!m_Movie)
        return 0;
    SetCapture();
    SendMouseButton(Event::MouseDown, 1, Point);
    return m_bPassThrough ? 0 : 1;
}

INT GFxFlashWnd::OnRButtonDblClick(LPARAM Point)
{
    if (!m_bRButtonEnabled)
        return 0;
    Bind();
    if (!m_Movie)
        return 0;
    SendMouseButton(Event::MouseDown, 1, Point);
    return 1;
}

INT GFxFlashWnd::OnRButtonUp(LPARAM Point)
{
    return m_bRButtonEnabled ? ReleaseButton(1, Point) : 0;
}

INT GFxFlashWnd::OnMouseWheel(WPARAM wParam, LPARAM Point)
{
    Bind();
    if (!m_Movie)
        return 0;
    // The high word is signed: 0xFF88 becomes -120, then -1 step, then -3 lines. Without the
    // int16_t cast it would read as 65416.
    const INT Delta = static_cast<int16_t>(static_cast<uint16_t>((wParam >> 16) & 0xFFFF));
    // The division comes first, so a partial step is dropped and not saved: 60 gives 0, 300 gives
    // 2 * 3 = 6.
    const INT Scroll = Delta / WheelStep * LinesPerWheelStep;
    if (Scroll == 0)
        return 1;
    Event Wheel{Event::MouseWheel};
    Wheel.X = PointX(Point);
    Wheel.Y = PointY(Point);
    Wheel.ScrollDelta = Scroll;
    m_Movie->HandleEventInGFx(Wheel);
    return 1;
}

INT GFxFlashWnd::OnMouseOver(WPARAM, LPARAM)
{
    Invoke("onMouseOver", nullptr, nullptr, 0);
    if (m_pScript)
        m_pScript->eventOnMouseOver(nullptr);
    return 1;
}

INT GFxFlashWnd::OnMouseOut(WPARAM, LPARAM)
{
    Invoke("onMouseOut", nullptr, nullptr, 0);
    if (m_pScript)
        m_pScript->eventOnMouseOut(nullptr);
    return 1;
}

void GFxFlashWnd::ForceToMoveMousePos(FLOAT X, FLOAT Y)
{
    Bind();
    if (!m_Movie)
        return;
    Event Move{Event::MouseMove};
    Move.X = X;
    Move.Y = Y;
    m_Movie->HandleEventInGFx(Move);
}

// Keys.

INT GFxFlashWnd::GetGFxKeyCode(INT VirtualKey)
{
    const UBOOL bRange = (VirtualKey >= 0x30 && VirtualKey <= 0x39) || (VirtualKey >= 0x41 && VirtualKey <= 0x5A) ||
                         (VirtualKey >= 0x60 && VirtualKey <= 0x6F) || (VirtualKey >= 0x70 && VirtualKey <= 0x7E);
    if (bRange)
        return VirtualKey;
    for (INT Listed : ListedKeys)
    {
        if (Listed == VirtualKey)
            return VirtualKey;
    }
    // 0 stands for a key the movies do not take, and KeyEvent drops it. 0x7F, one past the last
    // range, ends here.
    return 0;
}

void GFxFlashWnd::KeyEvent(INT Code, BYTE Ascii, BYTE Modifiers, UBOOL bDown)
{
    Bind();
    if (!m_Movie || Code == 0)
        return;
    Event Key{bDown ? Event::KeyDown : Event::KeyUp};
    Key.KeyCode = Code;
    Key.AsciiCode = Ascii;
    Key.Modifiers = Modifiers;
    m_Movie->HandleEventInGFx(Key);
}

void GFxFlashWnd::OnKey(INT Code, BYTE Ascii, BYTE Modifiers, UBOOL bDown)
{
    // Only presses are held back; the release still goes out, so a key pressed before suppression
    // began does not stay down in the movie.
    if (bDown && (Modifiers & 0x02) && m_bCtrlSuppression)
        return;
    KeyEvent(Code, Ascii, Modifiers, bDown);
}

// Returns 1 when the key must not reach the movie: Tab moved the focus, or Ctrl and Alt meet under
// the suppressing language. Only Tab, Ctrl and Alt change m_bCtrlSuppression here; other keys
// leave it as it was.
UBOOL GFxFlashWnd::ApplyTabAndModifierRule(INT Code)
{
    UBOOL bHandled = 0;
    if (Code == TabCode && !IsKeyHeld(VK_CONTROL) && !IsKeyHeld(VK_MENU))
    {
        const UBOOL bBack = IsKeyHeld(VK_SHIFT);
        NCWindowBase* Neighbour = bBack ? GetPreOrder() : GetNextOrder();
        if (!Neighbour)
        {
            // The window order is asked first and the named window is a fallback; with an empty
            // name Tab stays with the movie.
            const FString Name = bBack ? GetTabPreOrderWnd() : GetTabPostOrderWnd();
            if (Name.Len())
                Neighbour = GFxUIManager::GetObjPtr()->GetFlashWndFromName(Name);
        }
        if (Neighbour)
        {
            Neighbour->SetFocus();
            bHandled = 1;
        }
    }
    if (Code != TabCode && Code != CtrlCode && Code != AltCode)
        return bHandled;
    // For Ctrl and Tab the partner is Alt, for Alt it is Ctrl. If Alt goes down while Ctrl is
    // held, the flag is set, and a letter pressed next carries modifier 0x02 and is stopped in
    // OnKey. AltGr, which Windows reports as Ctrl plus Alt, takes this path too.
    const INT OtherKey = Code == AltCode ? VK_CONTROL : VK_MENU;
    if (IsKeyHeld(OtherKey) && GLanguageType == SuppressingLanguage)
    {
        m_bCtrlSuppression = 1;
        return 1;
    }
    m_bCtrlSuppression = 0;
    return bHandled;
}

// A window without a bound movie takes no key: it goes on to the shortcuts.
INT GFxFlashWnd::HandleKey(WPARAM VirtualKey, LPARAM lParam, UBOOL bDown)
{
    Bind();
    if (!m_Movie)
        return 0;
    const INT Code = GetGFxKeyCode(static_cast<INT>(VirtualKey));
    BYTE Ascii = 0;
    if (Code != 0)
    {
        if (ApplyTabAndModifierRule(Code))
            return 1;
        BYTE KeyState[256] = {};
        WORD Char = 0;
        GetKeyboardState(KeyState);
        // ToAscii returns 0 for no character and a negative value for a dead key; Ascii then stays
        // 0. The scan code sits in bits 16 to 23 of lParam.
        if (ToAscii(static_cast<UINT>(VirtualKey), static_cast<UINT>((lParam >> 16) & 0xFF), KeyState, &Char, 0) > 0)
            Ascii = static_cast<BYTE>(Char & 0xFF);
    }
    const BYTE Modifiers = LiveModifiers();
    OnKey(Code, Ascii, Modifiers, bDown);
    // The key has already been passed on to OnKey; this only decides whether the window claims it.
    // With a text field, typing keys are claimed, but 0x06 covers Ctrl and Alt, so Ctrl+C yields
    // 0. A chatting key counts only when pressed, not when released.
    const UBOOL bTyping = NWndUtil::IsTypingKey(static_cast<INT>(VirtualKey)) ||
                          (bDown && NWndUtil::IsChattingKey(static_cast<INT>(VirtualKey)));
    return m_bHasTextField && !(Modifiers & 0x06) && bTyping ? 1 : 0;
}

INT GFxFlashWnd::OnKeyDown(WPARAM VirtualKey, LPARAM lParam)
{
    return HandleKey(VirtualKey, lParam, 1);
}

INT GFxFlashWnd::OnKeyUp(WPARAM VirtualKey, LPARAM lParam)
{
    return HandleKey(VirtualKey, lParam, 0);
}

INT GFxFlashWnd::OnChar(WPARAM Char)
{
    Bind();
    if (!m_Movie)
        return 0;
    Event Typed{Event::Char};
    Typed.WChar = static_cast<UINT>(Char);
    m_Movie->HandleEventInGFx(Typed);
    return 1;
}
