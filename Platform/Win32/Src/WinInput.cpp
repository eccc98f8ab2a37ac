#include "WinInput.h"

namespace
{
struct FInputState
{
    bool KeysDown[256] = {};
    POINT Cursor = {0, 0};
    POINT ClientOrigin = {0, 0};
};

FInputState& InputState()
{
    static FInputState Instance;
    return Instance;
}
}

SHORT GetKeyState(INT VirtualKey)
{
    if (VirtualKey < 0 || VirtualKey > 255)
        return 0;
    return InputState().KeysDown[VirtualKey] ? static_cast<SHORT>(0x8000 | 1) : 0;
}

BOOL GetKeyboardState(BYTE* KeyState)
{
    if (!KeyState)
        return FALSE;
    for (INT Key = 0; Key < 256; ++Key)
        KeyState[Key] = InputState().KeysDown[Key] ? 0x80 : 0;
    return TRUE;
}

INT ToAscii(UINT VirtualKey, UINT, const BYTE* KeyState, WORD* Out, UINT)
{
    if (!Out || !KeyState)
        return 0;
    const bool bShift = (KeyState[VK_SHIFT] & 0x80) != 0;
    if (VirtualKey >= 'A' && VirtualKey <= 'Z')
        *Out = static_cast<WORD>(bShift ? VirtualKey : VirtualKey - 'A' + 'a');
    else if ((VirtualKey >= '0' && VirtualKey <= '9') || VirtualKey == ' ')
        *Out = static_cast<WORD>(VirtualKey);
    else
        return 0;
    return 1;
}

BOOL GetCursorPos(POINT* Point)
{
    if (!Point)
        return FALSE;
    *Point = InputState().Cursor;
    return TRUE;
}

BOOL ScreenToClient(HWND, POINT* Point)
{
    if (!Point)
        return FALSE;
    Point->x -= InputState().ClientOrigin.x;
    Point->y -= InputState().ClientOrigin.y;
    return TRUE;
}

BOOL ClientToScreen(HWND, POINT* Point)
{
    if (!Point)
        return FALSE;
    Point->x += InputState().ClientOrigin.x;
    Point->y += InputState().ClientOrigin.y;
    return TRUE;
}

void Win32Stub_SetKeyDown(INT VirtualKey, UBOOL bDown)
{
    if (VirtualKey >= 0 && VirtualKey <= 255)
        InputState().KeysDown[VirtualKey] = bDown != 0;
}

void Win32Stub_SetCursorPos(INT X, INT Y)
{
    InputState().Cursor = POINT{X, Y};
}

void Win32Stub_SetClientOrigin(INT X, INT Y)
{
    InputState().ClientOrigin = POINT{X, Y};
}

void Win32Stub_ResetInput()
{
    InputState() = FInputState();
}
