// The host's script compiler ("Editor.MakeCommandlet") as the module loads it by name: answers
// the result a test sets and keeps the parameters and object flags it ran with. Registered once
// per test executable (IMPLEMENT_CLASS in one of its sources).
#pragma once

#include "Commandlet.h"

class UMakeCommandlet : public UCommandlet
{
    DECLARE_CLASS(UMakeCommandlet, UCommandlet)
    INT Main(const TCHAR* Params) override
    {
        LastParams = Params;
        LastFlags = GetFlags();
        return NextResult;
    }
    static inline INT NextResult = 1;
    static inline FString LastParams;
    static inline DWORD LastFlags = 0;
};
