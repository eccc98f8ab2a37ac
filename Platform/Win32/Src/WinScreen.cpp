/*
 * Answers metric queries from a settable screen size, at first 1024 by 768, and a fixed
 * double-click size; other indexes give 0.
 */
#include "WinScreen.h"

namespace
{
INT ScreenWidth = 1024;
INT ScreenHeight = 768;
constexpr INT DoubleClickSide = 4;
}

INT GetSystemMetrics(INT Index)
{
    switch (Index)
    {
    case SM_CXSCREEN: return ScreenWidth;
    case SM_CYSCREEN: return ScreenHeight;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return DoubleClickSide;
    default: return 0;
    }
}

void Win32Stub_SetScreenSize(INT Width, INT Height)
{
    ScreenWidth = Width;
    ScreenHeight = Height;
}
