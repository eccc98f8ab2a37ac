// IMM32, the input-method calls the module makes on the game window's input context, over one
// recording context: its conversion mode (a test sets it) and the calls made on it.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"
#include "Win32Types.h"

typedef struct HIMC__* HIMC;

// The conversion mode's full-shape (double-width) bit.
inline constexpr DWORD IME_CMODE_FULLSHAPE = 0x0008;

CORE_API HIMC ImmGetContext(HWND Window);
CORE_API BOOL ImmReleaseContext(HWND Window, HIMC Context);
CORE_API BOOL ImmGetConversionStatus(HIMC Context, DWORD* Conversion, DWORD* Sentence);
CORE_API BOOL ImmSetConversionStatus(HIMC Context, DWORD Conversion, DWORD Sentence);

CORE_API void ImmStub_SetConversionMode(DWORD Conversion);
CORE_API DWORD ImmStub_GetConversionMode();
// The calls in order: "ImmGetContext", "ImmGetConversionStatus", "ImmSetConversionStatus 0x0",
// "ImmReleaseContext" (the set call with the new conversion mode in hex).
CORE_API const TArray<FString>& ImmStub_GetCalls();
// Conversion mode 0, no calls.
CORE_API void ImmStub_Reset();
