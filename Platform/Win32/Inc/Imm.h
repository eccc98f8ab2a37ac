// IMM32, the input-method calls the module makes on the game window's input context, over one
// recording context: its conversion mode and open status (a test sets them) and the calls made on
// it; and the active keyboard layout with the file name of its input method.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"
#include "Win32Types.h"

typedef struct HIMC__* HIMC;
// A keyboard layout: the language id in the low word (the primary language in its low 10 bits),
// the input method's device id in the high word.
typedef struct HKL__* HKL;

// The conversion mode's full-shape (double-width) bit.
inline constexpr DWORD IME_CMODE_FULLSHAPE = 0x0008;

CORE_API HIMC ImmGetContext(HWND Window);
CORE_API BOOL ImmReleaseContext(HWND Window, HIMC Context);
CORE_API BOOL ImmGetConversionStatus(HIMC Context, DWORD* Conversion, DWORD* Sentence);
CORE_API BOOL ImmSetConversionStatus(HIMC Context, DWORD Conversion, DWORD Sentence);
CORE_API BOOL ImmGetOpenStatus(HIMC Context);
// The active layout of the thread (any thread: there is one).
CORE_API HKL GetKeyboardLayout(DWORD ThreadID);
// Copies the layout's input-method file name into Buffer (at most Length units with the
// terminator) and answers its length; 0, and an empty buffer, for a layout without one.
CORE_API UINT ImmGetIMEFileNameW(HKL Layout, TCHAR* Buffer, UINT Length);

CORE_API void ImmStub_SetConversionMode(DWORD Conversion);
CORE_API DWORD ImmStub_GetConversionMode();
CORE_API void ImmStub_SetOpenStatus(BOOL bOpen);
// The active layout (0x04090409, US English, after a reset) and its input method's file name.
CORE_API void ImmStub_SetKeyboardLayout(DWORD Layout, const FString& IMEFileName);
// The calls in order: "ImmGetContext", "ImmGetConversionStatus", "ImmSetConversionStatus 0x0",
// "ImmReleaseContext" (the set call with the new conversion mode in hex).
CORE_API const TArray<FString>& ImmStub_GetCalls();
// Conversion mode 0, open, the US English layout, no calls.
CORE_API void ImmStub_Reset();
