// Windows handle and message types that the module and the host pass to each other.
#pragma once

#include <cstdint>

typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef struct HWND__* HWND;
typedef int32_t BOOL;
typedef int32_t LONG;
typedef int16_t SHORT;

// Windows message numbers used by the window tree.
enum : unsigned int
{
    WM_CREATE = 1,
    WM_DESTROY = 2,
    WM_MOVE = 3,
    WM_PAINT = 15,
    WM_CLOSE = 16,
    WM_QUIT = 18,
    WM_SETCURSOR = 32,
    WM_INPUTLANGCHANGE = 81,
    WM_KEYDOWN = 256,
    WM_KEYUP = 257,
    WM_CHAR = 258,
    WM_SYSKEYDOWN = 260,
    WM_SYSKEYUP = 261,
    WM_SYSCHAR = 262,
    WM_IME_STARTCOMPOSITION = 269,
    WM_IME_ENDCOMPOSITION = 270,
    WM_IME_COMPOSITION = 271,
    WM_TIMER = 275,
    WM_MOUSEMOVE = 512,
    WM_LBUTTONDOWN = 513,
    WM_LBUTTONUP = 514,
    WM_LBUTTONDBLCLK = 515,
    WM_RBUTTONDOWN = 516,
    WM_RBUTTONUP = 517,
    WM_RBUTTONDBLCLK = 518,
    WM_MBUTTONDOWN = 519,
    WM_MBUTTONUP = 520,
    WM_MOUSEWHEEL = 522,
    WM_IME_SETCONTEXT = 641,
    WM_IME_NOTIFY = 642,
    WM_IME_CONTROL = 643,
    WM_IME_COMPOSITIONFULL = 644,
    WM_IME_KEYDOWN = 656,
};

// The button bits of a mouse message's wParam.
enum : unsigned int
{
    MK_LBUTTON = 0x0001,
    MK_RBUTTON = 0x0002,
};

// The hit-test code of WM_SETCURSOR (low word of lParam) for the client area.
enum : unsigned int
{
    HTCLIENT = 1,
};

// Packs and unpacks a point as lParam: x in the low 16 bits, y in the high 16 bits, both signed.
inline LPARAM MakePointLParam(int x, int y)
{
    return static_cast<LPARAM>(static_cast<uint32_t>(static_cast<uint16_t>(x)) | (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16));
}
inline int PointLParamX(LPARAM lParam) { return static_cast<int16_t>(static_cast<uint16_t>(lParam & 0xFFFF)); }
inline int PointLParamY(LPARAM lParam) { return static_cast<int16_t>(static_cast<uint16_t>((lParam >> 16) & 0xFFFF)); }
