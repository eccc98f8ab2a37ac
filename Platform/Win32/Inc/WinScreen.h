// The desktop's size as the system metrics give it. The stand-in answers the size a test or the
// host set (1024 x 768 until then).
#pragma once

#include "CoreTypes.h"
#include "Win32Types.h"

inline constexpr INT SM_CXSCREEN = 0;
inline constexpr INT SM_CYSCREEN = 1;

// The desktop's width (SM_CXSCREEN) or height (SM_CYSCREEN); 0 for any other index.
CORE_API INT GetSystemMetrics(INT Index);
CORE_API void Win32Stub_SetScreenSize(INT Width, INT Height);
