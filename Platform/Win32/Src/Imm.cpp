#include "Imm.h"

namespace
{
struct FImmState
{
    DWORD Conversion = 0;
    DWORD Sentence = 0;
    TArray<FString> Calls;
};

FImmState& State()
{
    static FImmState Instance;
    return Instance;
}

HIMC TheContext()
{
    static int Context;
    return reinterpret_cast<HIMC>(&Context);
}
}

HIMC ImmGetContext(HWND)
{
    State().Calls.AddItem(TEXT("ImmGetContext"));
    return TheContext();
}

BOOL ImmReleaseContext(HWND, HIMC Context)
{
    State().Calls.AddItem(TEXT("ImmReleaseContext"));
    return Context == TheContext();
}

BOOL ImmGetConversionStatus(HIMC Context, DWORD* Conversion, DWORD* Sentence)
{
    State().Calls.AddItem(TEXT("ImmGetConversionStatus"));
    if (Context != TheContext())
        return FALSE;
    if (Conversion)
        *Conversion = State().Conversion;
    if (Sentence)
        *Sentence = State().Sentence;
    return TRUE;
}

BOOL ImmSetConversionStatus(HIMC Context, DWORD Conversion, DWORD Sentence)
{
    State().Calls.AddItem(FString::Printf(TEXT("ImmSetConversionStatus 0x%x"), Conversion));
    if (Context != TheContext())
        return FALSE;
    State().Conversion = Conversion;
    State().Sentence = Sentence;
    return TRUE;
}

void ImmStub_SetConversionMode(DWORD Conversion)
{
    State().Conversion = Conversion;
}

DWORD ImmStub_GetConversionMode()
{
    return State().Conversion;
}

const TArray<FString>& ImmStub_GetCalls()
{
    return State().Calls;
}

void ImmStub_Reset()
{
    State() = FImmState();
}
