// The system metrics the module reads: the desktop's size, which the stand-in answers as a test or
// the host set it (1024 x 768 until then), and the double-click rectangle (4 x 4).
#pragma once

#include "CoreTypes.h"
#include "Win32Types.h"

inline constexpr INT SM_CXSCREEN = 0;
inline constexpr INT SM_CYSCREEN = 1;
inline constexpr INT SM_CXDOUBLECLK = 36;
inline constexpr INT SM_CYDOUBLECLK = 37;

// The desktop's width (SM_CXSCREEN) or height (SM_CYSCREEN), the width or height of the rectangle
// the second click of a double click stays in; 0 for any other index.
CORE_API INT GetSystemMetrics(INT Index);
CORE_API void Win32Stub_SetScreenSize(INT Width, INT Height);
