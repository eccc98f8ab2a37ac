// The Windows text console as the module opens and writes it, on the controlling terminal: "open"
// only marks a console as allocated, and the writes go to standard error with the console's text
// attribute turned into ANSI colour codes. A test records the writes instead and can make the
// next open or close fail.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"
#include "Win32Types.h"

typedef void* HANDLE;

enum : DWORD
{
    STD_OUTPUT_HANDLE = static_cast<DWORD>(-11),
};

// Allocates the console; fails (0) when one is already allocated, as a process has one at most.
CORE_API BOOL AllocConsole();
// Frees the console; fails (0) when none is allocated.
CORE_API BOOL FreeConsole();
// The console's output handle while one is allocated (for STD_OUTPUT_HANDLE); else null.
CORE_API HANDLE GetStdHandle(DWORD Which);
// Sets the attribute of the next writes: the low four bits the foreground (blue, green, red,
// intensity), the next four the background. Fails (0) on a handle that is not the console's.
CORE_API BOOL SetConsoleTextAttribute(HANDLE Console, WORD Attribute);
// Writes Length characters of Text in the current attribute; Written (when given) gets the count.
CORE_API BOOL WriteConsoleW(HANDLE Console, const TCHAR* Text, DWORD Length, DWORD* Written, void* Reserved);

// The ANSI sequence that selects the colours of a console attribute.
CORE_API std::string appConsoleAnsiColour(WORD Attribute);

struct FConsoleStubWrite
{
    WORD Attribute;
    FString Text;
};

// From now on the writes are recorded, not shown.
CORE_API void ConsoleStub_Record();
CORE_API TArray<FConsoleStubWrite> ConsoleStub_Writes();
// How many consoles were allocated.
CORE_API INT ConsoleStub_AllocCount();
// The next AllocConsole / FreeConsole fails.
CORE_API void ConsoleStub_FailNextAlloc();
CORE_API void ConsoleStub_FailNextFree();
// No console, nothing recorded, writes shown again, no failures pending.
CORE_API void ConsoleStub_Reset();
