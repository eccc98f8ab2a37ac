#include "Imm.h"

#include <algorithm>

namespace
{
constexpr DWORD EnglishLayout = 0x04090409;

struct FImmState
{
    DWORD Conversion = 0;
    DWORD Sentence = 0;
    BOOL bOpen = TRUE;
    DWORD Layout = EnglishLayout;
    FString IMEFileName;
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

BOOL ImmGetOpenStatus(HIMC Context)
{
    return Context == TheContext() && State().bOpen;
}

HKL GetKeyboardLayout(DWORD)
{
    return reinterpret_cast<HKL>(static_cast<uintptr_t>(State().Layout));
}

UINT ImmGetIMEFileNameW(HKL Layout, TCHAR* Buffer, UINT Length)
{
    const FString& Name = State().IMEFileName;
    const UBOOL bActive = reinterpret_cast<uintptr_t>(Layout) == State().Layout;
    const UINT Count = bActive && Length > 0 ? std::min<UINT>(static_cast<UINT>(Name.Len()), Length - 1) : 0;
    for (UINT Index = 0; Index < Count; ++Index)
        Buffer[Index] = Name[static_cast<INT>(Index)];
    if (Length > 0)
        Buffer[Count] = 0;
    return Count;
}

void ImmStub_SetOpenStatus(BOOL bOpen)
{
    State().bOpen = bOpen;
}

void ImmStub_SetKeyboardLayout(DWORD Layout, const FString& IMEFileName)
{
    State().Layout = Layout;
    State().IMEFileName = IMEFileName;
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
