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
