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

BOOL ImmGetOpenStatus(HIMC Context)
{
    return Context == TheContext() && ImmState().bOpen;
}

HKL GetKeyboardLayout(DWORD)
{
    return reinterpret_cast<HKL>(static_cast<uintptr_t>(ImmState().Layout));
}

UINT ImmGetIMEFileNameW(HKL Layout, TCHAR* Buffer, UINT Length)
{
    const FString& Name = ImmState().IMEFileName;
    const UBOOL bActive = reinterpret_cast<uintptr_t>(Layout) == ImmState().Layout;
    const UINT Count = bActive && Length > 0 ? std::min<UINT>(static_cast<UINT>(Name.Len()), Length - 1) : 0;
    for (UINT Index = 0; Index < Count; ++Index)
        Buffer[Index] = Name[static_cast<INT>(Index)];
    if (Length > 0)
        Buffer[Count] = 0;
    return Count;
}

void ImmStub_SetOpenStatus(BOOL bOpen)
{
    ImmState().bOpen = bOpen;
}

void ImmStub_SetKeyboardLayout(DWORD Layout, const FString& IMEFileName)
{
    ImmState().Layout = Layout;
    ImmState().IMEFileName = IMEFileName;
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
