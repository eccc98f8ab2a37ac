/*
 * Answers keyboard, cursor and message time queries from one shared state that the Win32Stub
 * setters write and the reset replaces whole. Each key is a byte with a held bit and a toggled
 * bit, which the queries mask or translate. ToAscii is apart from this: it reads only the key
 * array its caller passes.
 */
#include "WinInput.h"

#include <chrono>
#include <optional>

namespace
{
constexpr BYTE HeldBit = 0x80;
constexpr BYTE ToggledBit = 0x01;

struct FInputState
{
    BYTE Keys[256] = {};
    // Empty means that no time was set and the clock is used; 0 is a valid set time.
    std::optional<LONG> MessageTime;
    POINT Cursor = {0, 0};
    POINT ClientOrigin = {0, 0};
};

FInputState& InputState()
{
    static FInputState Instance;
    return Instance;
}

void SetKeyBit(INT VirtualKey, BYTE Bit, UBOOL bOn)
{
    if (VirtualKey < 0 || VirtualKey > 255)
        return;
    BYTE& Key = InputState().Keys[VirtualKey];
    // Touches one bit only, so a key can be held and toggled at once, as 0x81.
    Key = bOn ? (Key | Bit) : (Key & ~Bit);
}
} // namespace

SHORT GetKeyState(INT VirtualKey)
{
    if (VirtualKey < 0 || VirtualKey > 255)
        return 0;
    const BYTE Key = InputState().Keys[VirtualKey];
    // The held bit moves to the sign bit, so 0x81 becomes 0x8001 and a held key reads as negative.
    return static_cast<SHORT>(((Key & HeldBit) ? 0x8000 : 0) | ((Key & ToggledBit) ? 1 : 0));
}

BOOL GetKeyboardState(BYTE* KeyState)
{
    if (!KeyState)
        return FALSE;
    for (INT Key = 0; Key < 256; ++Key)
        KeyState[Key] = InputState().Keys[Key] & (HeldBit | ToggledBit);
    return TRUE;
}

BOOL SetKeyboardState(const BYTE* KeyState)
{
    if (!KeyState)
        return FALSE;
    for (INT Key = 0; Key < 256; ++Key)
        InputState().Keys[Key] = KeyState[Key] & (HeldBit | ToggledBit);
    return TRUE;
}

LONG GetMessageTime()
{
    if (InputState().MessageTime)
        return *InputState().MessageTime;
    // Taken on the first call that gets here, so the count starts near 0; a reset does not restart
    // it.
    static const auto Start = std::chrono::steady_clock::now();
    return static_cast<LONG>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - Start).count());
}

UINT GetDoubleClickTime() { return 500; }

INT ToAscii(UINT VirtualKey, UINT, const BYTE* KeyState, WORD* Out, UINT)
{
    if (!Out || !KeyState)
        return 0;
    // Only Shift decides the case; the toggled bits are not consulted.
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
    // With the origin at (100, 50), screen point (130, 70) becomes (30, 20); ClientToScreen adds
    // the same origin back.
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

void Win32Stub_SetKeyDown(INT VirtualKey, UBOOL bDown) { SetKeyBit(VirtualKey, HeldBit, bDown); }

void Win32Stub_SetKeyToggled(INT VirtualKey, UBOOL bToggled) { SetKeyBit(VirtualKey, ToggledBit, bToggled); }

void Win32Stub_SetMessageTime(LONG Milliseconds) { InputState().MessageTime = Milliseconds; }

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
