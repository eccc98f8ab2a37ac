#include "WinInput.h"

namespace
{
struct FInputState
{
    bool KeysDown[256] = {};
    POINT Cursor = {0, 0};
    POINT ClientOrigin = {0, 0};
};

FInputState& State()
{
    static FInputState Instance;
    return Instance;
}
}

SHORT GetKeyState(INT VirtualKey)
{
    if (VirtualKey < 0 || VirtualKey > 255)
        return 0;
    return State().KeysDown[VirtualKey] ? static_cast<SHORT>(0x8000 | 1) : 0;
}

BOOL GetCursorPos(POINT* Point)
{
    if (!Point)
        return FALSE;
    *Point = State().Cursor;
    return TRUE;
}

BOOL ScreenToClient(HWND, POINT* Point)
{
    if (!Point)
        return FALSE;
    Point->x -= State().ClientOrigin.x;
    Point->y -= State().ClientOrigin.y;
    return TRUE;
}

BOOL ClientToScreen(HWND, POINT* Point)
{
    if (!Point)
        return FALSE;
    Point->x += State().ClientOrigin.x;
    Point->y += State().ClientOrigin.y;
    return TRUE;
}

void Win32Stub_SetKeyDown(INT VirtualKey, UBOOL bDown)
{
    if (VirtualKey >= 0 && VirtualKey <= 255)
        State().KeysDown[VirtualKey] = bDown != 0;
}

void Win32Stub_SetCursorPos(INT X, INT Y)
{
    State().Cursor = POINT{X, Y};
}

void Win32Stub_SetClientOrigin(INT X, INT Y)
{
    State().ClientOrigin = POINT{X, Y};
}

void Win32Stub_ResetInput()
{
    State() = FInputState();
}
