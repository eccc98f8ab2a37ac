// The second web device's input, popups and painting: Windows mouse and key messages become the
// web view's pointer and key events with their modifiers and click counts; a popup the page opens
// (a drop-down's options) is kept inside the owner's view, painted over the page and given the
// input that falls on it; an input method's composition is typed into the page and selected.
#include "Web/QvWebDevice.h"

#include "WinInput.h"
#include "WinScreen.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
// The button and key bits of a mouse message's flags.
constexpr PTRINT MouseFlagLeft = 0x01;
constexpr PTRINT MouseFlagRight = 0x02;
constexpr PTRINT MouseFlagShift = 0x04;
constexpr PTRINT MouseFlagControl = 0x08;
constexpr PTRINT MouseFlagMiddle = 0x10;
constexpr BYTE KeyHeld = 0x80;
constexpr INT BackspaceKey = 8;
constexpr INT LeftKey = 37;
constexpr INT RightKey = 39;

INT SignedLow(PTRINT Value) { return static_cast<SWORD>(static_cast<DWORD>(Value) & 0xFFFF); }
INT SignedHigh(PTRINT Value) { return static_cast<SWORD>((static_cast<DWORD>(Value) >> 16) & 0xFFFF); }

bool IsEmptyRect(const awe_rect& Rect) { return Rect.width < 1 || Rect.height < 1; }

int MouseModifiers(PTRINT Flags)
{
    int Modifiers = 0;
    if (Flags & MouseFlagControl)
        Modifiers |= AWE_MOD_CONTROL;
    if (Flags & MouseFlagShift)
        Modifiers |= AWE_MOD_SHIFT;
    if (GetKeyState(VK_MENU) < 0)
        Modifiers |= AWE_MOD_ALT;
    if (Flags & MouseFlagLeft)
        Modifiers |= AWE_MOD_LEFT_BUTTON;
    if (Flags & MouseFlagMiddle)
        Modifiers |= AWE_MOD_MIDDLE_BUTTON;
    if (Flags & MouseFlagRight)
        Modifiers |= AWE_MOD_RIGHT_BUTTON;
    if (GetKeyState(VK_NUMLOCK) & 1)
        Modifiers |= AWE_MOD_NUM_LOCK;
    if (GetKeyState(VK_CAPITAL) & 1)
        Modifiers |= AWE_MOD_CAPS_LOCK;
    return Modifiers;
}

awe_mousebutton MessageButton(UINT Message)
{
    if (Message >= WM_LBUTTONDOWN && Message <= WM_LBUTTONDBLCLK)
        return AWE_MB_LEFT;
    return Message == WM_RBUTTONDOWN || Message == WM_RBUTTONUP ? AWE_MB_RIGHT : AWE_MB_MIDDLE;
}

void SetShiftHeld(BYTE (&KeyStates)[256], bool bHeld)
{
    KeyStates[VK_SHIFT] = bHeld ? (KeyStates[VK_SHIFT] | KeyHeld) : (KeyStates[VK_SHIFT] & ~KeyHeld);
    SetKeyboardState(KeyStates);
}
} // namespace

void QvWebDeviceCef::ClearClickState()
{
    LastClickX = 0;
    LastClickY = 0;
    ClickCount = 0;
    LastClickTime = 0;
    LastClickButton = AWE_MB_LEFT;
    bPressOutsidePopup = false;
}

// Mouse messages at a packed screen position, relative to the owner's place. A press continues the
// run of clicks of its button while it stays within half the double-click rectangle of the run's
// first click and within the double-click time of the last; a release over a moved popup whose
// press began outside it is dropped, so that a drag does not pick an option by accident.
void QvWebDeviceCef::SendMouseEvent(UINT Message, PTRINT Flags, PTRINT Position)
{
    if (!View)
        return;
    awe_mouse_event Event;
    Event.x = SignedLow(Position) - (Owner ? Owner->X : 0);
    Event.y = SignedHigh(Position) - (Owner ? Owner->Y : 0);
    Event.modifiers = MouseModifiers(Flags);
    Event.button = MessageButton(Message);
    const bool bPress = Message == WM_LBUTTONDOWN || Message == WM_LBUTTONDBLCLK || Message == WM_RBUTTONDOWN ||
                        Message == WM_MBUTTONDOWN;
    bool bCancelRun = false;
    SQWORD Time = 0;
    if (bPress || Message == WM_MOUSEMOVE)
    {
        Time = GetMessageTime();
        bCancelRun = std::abs(LastClickX - Event.x) > GetSystemMetrics(SM_CXDOUBLECLK) / 2 ||
                     std::abs(LastClickY - Event.y) > GetSystemMetrics(SM_CYDOUBLECLK) / 2 ||
                     Time - LastClickTime > static_cast<SQWORD>(GetDoubleClickTime());
        if (bCancelRun && Message == WM_MOUSEMOVE)
            ClearClickState();
    }
    if (Message == WM_MOUSEMOVE)
    {
        Event.type = AWE_MOUSE_MOVE;
        ApplyPopupOffset(Event.x, Event.y);
    }
    else if (bPress)
    {
        if (bCancelRun || Event.button != LastClickButton)
        {
            ClickCount = 1;
            LastClickX = Event.x;
            LastClickY = Event.y;
        }
        else
            ++ClickCount;
        LastClickTime = Time;
        LastClickButton = Event.button;
        bPressOutsidePopup = !IsOverPopupWidget(Event.x, Event.y);
        ApplyPopupOffset(Event.x, Event.y);
        Event.type = AWE_MOUSE_DOWN;
        Event.click_count = ClickCount;
    }
    else if (Message == WM_LBUTTONUP || Message == WM_RBUTTONUP || Message == WM_MBUTTONUP)
    {
        const bool bPopupMoved = ReportedPopup.x != Popup.x || ReportedPopup.y != Popup.y;
        if (bPressOutsidePopup && bPopupMoved && IsOverPopupWidget(Event.x, Event.y))
            return;
        ApplyPopupOffset(Event.x, Event.y);
        Event.type = AWE_MOUSE_UP;
        Event.click_count = ClickCount;
    }
    else if (Message == WM_MOUSEWHEEL)
    {
        const INT Amount = SignedHigh(Flags);
        // Over a moved popup the wheel scrolls the popup where the engine has it.
        ApplyPopupOffset(Event.x, Event.y);
        Event.type = AWE_MOUSE_WHEEL;
        (GetKeyState(VK_SHIFT) < 0 ? Event.wheel_x : Event.wheel_y) = Amount;
    }
    else
        return;
    awe_webview_inject_mouse_event(View, &Event);
}

void QvWebDeviceCef::SendKeyEvent(UINT Message, PTRINT WParam, PTRINT LParam)
{
    if (!View)
        return;
    const awe_key_event Event = awe_key_event_from_win(Message, WParam, LParam);
    awe_webview_inject_key_event(View, &Event);
}

void QvWebDeviceCef::SendFocusEvent(bool bFocus)
{
    if (!View)
        return;
    if (bFocus)
        awe_webview_focus(View);
    else
        awe_webview_unfocus(View);
}

void QvWebDeviceCef::SendBackspace()
{
    SendKeyEvent(WM_KEYDOWN, BackspaceKey, 0);
    SendKeyEvent(WM_CHAR, BackspaceKey, 0);
    SendKeyEvent(WM_KEYUP, BackspaceKey, 0);
}

// The composition stands in the page as typed text, selected: the former one (selected) is erased
// with one Backspace, the new one typed, the caret taken back over it with the arrows and the
// text selected forward with Shift held in the keyboard state.
void QvWebDeviceCef::SendIMEComposition(const FString& Text)
{
    if (!View || Text.Equals(Composition))
        return;
    if (!Composition.IsEmpty())
        SendBackspace();
    for (INT Index = 0; Index < Text.Len(); ++Index)
        SendKeyEvent(WM_CHAR, Text[Index], 0);
    BYTE KeyStates[256];
    GetKeyboardState(KeyStates);
    const bool bShiftWasHeld = (KeyStates[VK_SHIFT] & KeyHeld) != 0;
    if (bShiftWasHeld)
        SetShiftHeld(KeyStates, false);
    for (INT Index = 0; Index < Text.Len(); ++Index)
        SendKeyEvent(WM_KEYDOWN, LeftKey, 0);
    SendKeyEvent(WM_KEYUP, LeftKey, 0);
    SetShiftHeld(KeyStates, true);
    for (INT Index = 0; Index < Text.Len(); ++Index)
        SendKeyEvent(WM_KEYDOWN, RightKey, 0);
    SendKeyEvent(WM_KEYUP, RightKey, 0);
    if (!bShiftWasHeld)
        SetShiftHeld(KeyStates, false);
    Composition = Text;
}

void QvWebDeviceCef::SendIMECompositionResult(const FString& Text)
{
    if (!View)
        return;
    if (!Composition.IsEmpty())
    {
        SendBackspace();
        Composition.Empty();
    }
    for (INT Index = 0; Index < Text.Len(); ++Index)
        SendKeyEvent(WM_CHAR, Text[Index], 0);
}

void QvWebDeviceCef::SetPopupRect(const awe_rect& Rect)
{
    ReportedPopup = Rect;
    Popup = Rect;
    if (IsEmptyRect(Rect))
    {
        if (View)
            awe_webview_invalidate(View, false);
        return;
    }
    const INT ViewWidth = Owner ? Owner->Width : 0;
    const INT ViewHeight = Owner ? Owner->Height : 0;
    if (Popup.x + Popup.width > ViewWidth)
        Popup.x -= Popup.x + Popup.width - ViewWidth;
    if (Popup.y + Popup.height > ViewHeight)
        Popup.y -= Popup.y + Popup.height - ViewHeight;
    Popup.x = std::max(Popup.x, 0);
    Popup.y = std::max(Popup.y, 0);
}

bool QvWebDeviceCef::IsOverPopupWidget(INT X, INT Y) const
{
    return !IsEmptyRect(Popup) && X >= Popup.x && X < Popup.x + Popup.width && Y >= Popup.y && Y < Popup.y + Popup.height;
}

void QvWebDeviceCef::ApplyPopupOffset(INT& X, INT& Y) const
{
    if (!IsOverPopupWidget(X, Y))
        return;
    X += ReportedPopup.x - Popup.x;
    Y += ReportedPopup.y - Popup.y;
}

void QvWebDeviceCef::OnPopupShow(bool bShow)
{
    if (!bShow)
        SetPopupRect(awe_rect());
}

void QvWebDeviceCef::OnPopupSize(const awe_rect& Rect)
{
    if (Rect.width > 0 && Rect.height > 0)
        SetPopupRect(Rect);
}

void QvWebDeviceCef::OnPopupShowCallback(awe_webview* InView, bool bShow)
{
    if (QvWebDeviceCef* Device = FindDevice(InView))
        Device->OnPopupShow(bShow);
}

void QvWebDeviceCef::OnPopupSizeCallback(awe_webview* InView, awe_rect Rect)
{
    if (QvWebDeviceCef* Device = FindDevice(InView))
        Device->OnPopupSize(Rect);
}

void QvWebDeviceCef::OnPaint(bool bPopup, const BYTE* Pixels, INT Width, INT Height)
{
    if (!Owner)
        return;
    const bool bAtPopup = bPopup && !IsEmptyRect(Popup);
    Owner->OnPaintOffscreen(Pixels, Width, Height, bAtPopup ? Popup.x : 0, bAtPopup ? Popup.y : 0);
    if (!bPopup && !IsEmptyRect(Popup) && View)
        awe_webview_invalidate(View, true);
}

void QvWebDeviceCef::PaintFrom(bool bPopup, const awe_renderbuffer* Buffer)
{
    const INT Width = awe_renderbuffer_get_width(Buffer);
    const INT Height = awe_renderbuffer_get_height(Buffer);
    if (!Buffer || Width <= 0 || Height <= 0)
        return;
    std::vector<BYTE> Pixels(static_cast<size_t>(Width) * Height * 4);
    awe_renderbuffer_copy_to(Buffer, Pixels.data(), Width * 4, 4, false, false);
    OnPaint(bPopup, Pixels.data(), Width, Height);
}

void QvWebDeviceCef::PaintIfDirty()
{
    if (!View || !Owner)
        return;
    if (awe_webview_is_dirty(View))
        PaintFrom(false, awe_webview_render(View));
    if (View && !IsEmptyRect(Popup) && awe_webview_is_popup_dirty(View))
        PaintFrom(true, awe_webview_render_popup(View));
}
