// The Windows input state the module reads: key states, the pointer position in screen
// coordinates and the conversion between screen and client coordinates. The stand-in keeps
// them as a test or the host sets them: every window's client area starts at one origin on the
// screen, (0, 0) after a reset.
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
};

// The high-order bit (the value is negative) while the key is held.
CORE_API SHORT GetKeyState(INT VirtualKey);
CORE_API BOOL GetCursorPos(POINT* Point);
// The 256 key states (0x80 while held).
CORE_API BOOL GetKeyboardState(BYTE* KeyState);
// The character of a virtual key under the key states: letters (upper case with Shift), digits
// and the space bar give one character (1); other keys none (0).
CORE_API INT ToAscii(UINT VirtualKey, UINT ScanCode, const BYTE* KeyState, WORD* Out, UINT Flags);
CORE_API BOOL ScreenToClient(HWND Window, POINT* Point);
CORE_API BOOL ClientToScreen(HWND Window, POINT* Point);

// The stand-in's settings. Key codes outside 0 to 255 are ignored.
CORE_API void Win32Stub_SetKeyDown(INT VirtualKey, UBOOL bDown);
CORE_API void Win32Stub_SetCursorPos(INT X, INT Y);
CORE_API void Win32Stub_SetClientOrigin(INT X, INT Y);
// No key held, the pointer at (0, 0), the client origin at (0, 0).
CORE_API void Win32Stub_ResetInput();
