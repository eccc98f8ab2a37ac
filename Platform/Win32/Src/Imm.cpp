#include "Imm.h"

namespace
{
struct FImmState
{
    DWORD Conversion = 0;
    DWORD Sentence = 0;
    TArray<FString> Calls;
};

FImmState& ImmState()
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
    ImmState().Calls.AddItem(TEXT("ImmGetContext"));
    return TheContext();
}

BOOL ImmReleaseContext(HWND, HIMC Context)
{
    ImmState().Calls.AddItem(TEXT("ImmReleaseContext"));
    return Context == TheContext();
}

BOOL ImmGetConversionStatus(HIMC Context, DWORD* Conversion, DWORD* Sentence)
{
    ImmState().Calls.AddItem(TEXT("ImmGetConversionStatus"));
    if (Context != TheContext())
        return FALSE;
    if (Conversion)
        *Conversion = ImmState().Conversion;
    if (Sentence)
        *Sentence = ImmState().Sentence;
    return TRUE;
}

BOOL ImmSetConversionStatus(HIMC Context, DWORD Conversion, DWORD Sentence)
{
    ImmState().Calls.AddItem(FString::Printf(TEXT("ImmSetConversionStatus 0x%x"), Conversion));
    if (Context != TheContext())
        return FALSE;
    ImmState().Conversion = Conversion;
    ImmState().Sentence = Sentence;
    return TRUE;
}

void ImmStub_SetConversionMode(DWORD Conversion)
{
    ImmState().Conversion = Conversion;
}

DWORD ImmStub_GetConversionMode()
{
    return ImmState().Conversion;
}

const TArray<FString>& ImmStub_GetCalls()
{
    return ImmState().Calls;
}

void ImmStub_Reset()
{
    ImmState() = FImmState();
}
