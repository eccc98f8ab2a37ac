#include "WinScreen.h"

namespace
{
INT ScreenWidth = 1024;
INT ScreenHeight = 768;
}

INT GetSystemMetrics(INT Index)
{
    if (Index == SM_CXSCREEN)
        return ScreenWidth;
    return Index == SM_CYSCREEN ? ScreenHeight : 0;
}

void Win32Stub_SetScreenSize(INT Width, INT Height)
{
    ScreenWidth = Width;
    ScreenHeight = Height;
}
