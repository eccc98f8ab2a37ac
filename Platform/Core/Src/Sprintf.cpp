// Provisional formatting: %s, %d and %% only (to be completed).
#include "String.h"

FString FString::Printf(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    FString Result = PrintfV(Format, Args);
    va_end(Args);
    return Result;
}

FString FString::PrintfV(const TCHAR* Format, va_list Args)
{
    FString Result;
    for (const TCHAR* P = Format; *P; ++P)
    {
        if (*P != u'%' || !P[1])
        {
            Result += *P;
            continue;
        }
        ++P;
        if (*P == u's')
            Result += va_arg(Args, const TCHAR*);
        else if (*P == u'd')
            Result += FString::FromUtf8(std::to_string(va_arg(Args, INT)));
        else
            Result += *P;
    }
    return Result;
}
