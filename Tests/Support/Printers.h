// GoogleTest printers for the host's strings and arrays, so that a failed comparison shows the
// texts themselves.
#pragma once

#include <ostream>

#include "Core.h"

inline void PrintTo(const FString& Text, std::ostream* Out)
{
    *Out << '"' << Text.ToUtf8() << '"';
}

inline void PrintTo(const TArray<FString>& Lines, std::ostream* Out)
{
    *Out << '{';
    for (INT Index = 0; Index < Lines.Num(); ++Index)
        *Out << (Index ? ", \"" : "\"") << Lines[Index].ToUtf8() << '"';
    *Out << '}';
}
