// The Windows input state the module reads: key states (held and toggled), the thread's keyboard
// state, the time of the current message, the double-click time, the pointer position in screen
// coordinates and the conversion between screen and client coordinates. The stand-in keeps them
// as a test or the host sets them: every window's client area starts at one origin on the screen,
// (0, 0) after a reset.
#pragma once

#include "CoreTypes.h"
#include "Win32Types.h"

struct POINT
{
    LONG x;
    LONG y;
};

// Virtual key codes of the modifier keys.
enum : INT
{
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_CAPITAL = 0x14,
    VK_LWIN = 0x5B,
    VK_RWIN = 0x5C,
    VK_NUMLOCK = 0x90,
    VK_LSHIFT = 0xA0,
    VK_RSHIFT = 0xA1,
    VK_LCONTROL = 0xA2,
    VK_RCONTROL = 0xA3,
    VK_LMENU = 0xA4,
    VK_RMENU = 0xA5,
};

// The high-order bit (the value is negative) while the key is held; the low-order bit while it
// is toggled on (Caps Lock, Num Lock).
CORE_API SHORT GetKeyState(INT VirtualKey);
CORE_API BOOL GetCursorPos(POINT* Point);
// The 256 key states (0x80 while held, 0x01 while toggled on).
CORE_API BOOL GetKeyboardState(BYTE* KeyState);
// Replaces the 256 key states, read as GetKeyboardState gives them.
CORE_API BOOL SetKeyboardState(const BYTE* KeyState);
// The time of the message being handled, in milliseconds: the time a test or the host set, else
// the time since the process started.
CORE_API LONG GetMessageTime();
// The longest time between the clicks of a double click, in milliseconds (500).
CORE_API UINT GetDoubleClickTime();
// The character of a virtual key under the key states: letters (upper case with Shift), digits
// and the space bar give one character (1); other keys none (0).
CORE_API INT ToAscii(UINT VirtualKey, UINT ScanCode, const BYTE* KeyState, WORD* Out, UINT Flags);
CORE_API BOOL ScreenToClient(HWND Window, POINT* Point);
CORE_API BOOL ClientToScreen(HWND Window, POINT* Point);

// The stand-in's settings. Key codes outside 0 to 255 are ignored.
CORE_API void Win32Stub_SetKeyDown(INT VirtualKey, UBOOL bDown);
CORE_API void Win32Stub_SetKeyToggled(INT VirtualKey, UBOOL bToggled);
// The time GetMessageTime answers from now on.
CORE_API void Win32Stub_SetMessageTime(LONG Milliseconds);
CORE_API void Win32Stub_SetCursorPos(INT X, INT Y);
CORE_API void Win32Stub_SetClientOrigin(INT X, INT Y);
// No key held or toggled, the message time the process clock's, the pointer at (0, 0), the
// client origin at (0, 0).
CORE_API void Win32Stub_ResetInput();
