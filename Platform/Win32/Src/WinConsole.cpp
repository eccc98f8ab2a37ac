/*
 * Simulates the one console a process can have. AllocConsole must come first: before it, and after
 * FreeConsole, no output handle is given out and colours and writes are refused. Text goes to
 * stderr wrapped in ANSI colour codes, or into a list once recording is on. The current colour
 * belongs to the console and applies to the writes that follow.
 */
#include "WinConsole.h"

#include <cstdio>

namespace
{
struct FConsoleStubState
{
    BOOL bAllocated = 0;
    WORD Attribute = 0x07;
    BOOL bRecord = 0;
    BOOL bFailAlloc = 0;
    BOOL bFailFree = 0;
    INT AllocCount = 0;
    TArray<FConsoleStubWrite> Writes;
};

FConsoleStubState& ConsoleState()
{
    static FConsoleStubState State;
    return State;
}

// The one handle the console gives out.
HANDLE ConsoleOutputHandle()
{
    static int Handle;
    return &Handle;
}

// The handle is a fixed address, so one kept from before FreeConsole is refused only through
// bAllocated, and works again after the next AllocConsole.
BOOL IsConsoleHandle(HANDLE Console)
{
    return ConsoleState().bAllocated && Console == ConsoleOutputHandle();
}

// Windows colour bits are blue, green, red; ANSI numbers them red, green, blue.
INT ConsoleAnsiIndex(INT Bits)
{
    // Swaps the lowest and highest bit: blue, 1, becomes 4, and red with green, 6, becomes 3.
    return ((Bits & 4) ? 1 : 0) | ((Bits & 2) ? 2 : 0) | ((Bits & 1) ? 4 : 0);
}
}

BOOL AllocConsole()
{
    FConsoleStubState& State = ConsoleState();
    if (State.bFailAlloc || State.bAllocated)
    {
        // A requested failure serves one call, and is used up even if that call had to fail
        // anyway.
        State.bFailAlloc = 0;
        return 0;
    }
    State.bAllocated = 1;
    State.Attribute = 0x07;
    ++State.AllocCount;
    return 1;
}

BOOL FreeConsole()
{
    FConsoleStubState& State = ConsoleState();
    if (State.bFailFree || !State.bAllocated)
    {
        State.bFailFree = 0;
        return 0;
    }
    State.bAllocated = 0;
    return 1;
}

HANDLE GetStdHandle(DWORD Which)
{
    return Which == STD_OUTPUT_HANDLE && ConsoleState().bAllocated ? ConsoleOutputHandle() : nullptr;
}

BOOL SetConsoleTextAttribute(HANDLE Console, WORD Attribute)
{
    if (!IsConsoleHandle(Console))
        return 0;
    ConsoleState().Attribute = Attribute;
    return 1;
}

BOOL WriteConsoleW(HANDLE Console, const TCHAR* Text, DWORD Length, DWORD* Written, void*)
{
    if (!IsConsoleHandle(Console) || (!Text && Length))
        return 0;
    FConsoleStubState& State = ConsoleState();
    const FString Part(Text, static_cast<INT>(Length));
    if (State.bRecord)
    {
        State.Writes.AddItem(FConsoleStubWrite{State.Attribute, Part});
    }
    else
    {
        // The closing reset code keeps this write's colour from running into other output on
        // stderr.
        const std::string Line = appConsoleAnsiColour(State.Attribute) + Part.ToUtf8() + "\x1b[0m";
        std::fwrite(Line.data(), 1, Line.size(), stderr);
    }
    if (Written)
        *Written = Length;
    return 1;
}

std::string appConsoleAnsiColour(WORD Attribute)
{
    const INT Foreground = Attribute & 0x0F;
    const INT Background = (Attribute >> 4) & 0x0F;
    // Bit 8 of each half picks the bright range: 0x07 gives 37;40, and 0x1E gives 93;44.
    const INT ForegroundCode = ((Foreground & 8) ? 90 : 30) + ConsoleAnsiIndex(Foreground);
    const INT BackgroundCode = ((Background & 8) ? 100 : 40) + ConsoleAnsiIndex(Background);
    return "\x1b[" + std::to_string(ForegroundCode) + ";" + std::to_string(BackgroundCode) + "m";
}

void ConsoleStub_Record()
{
    ConsoleState().bRecord = 1;
}

TArray<FConsoleStubWrite> ConsoleStub_Writes()
{
    return ConsoleState().Writes;
}

INT ConsoleStub_AllocCount()
{
    return ConsoleState().AllocCount;
}

void ConsoleStub_FailNextAlloc()
{
    ConsoleState().bFailAlloc = 1;
}

void ConsoleStub_FailNextFree()
{
    ConsoleState().bFailFree = 1;
}

void ConsoleStub_Reset()
{
    ConsoleState() = FConsoleStubState();
}
