// GoogleTest printers for the host's strings and arrays, so that a failed comparison shows the
// texts and items themselves.
#pragma once

#include "Core.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

inline void PrintTo(const FString& Text, std::ostream* Out)
{
    *Out << '"' << Text.ToUtf8() << '"';
}

// A text for a failure message.
inline std::string Utf8(const FString& Text)
{
    return Text.ToUtf8();
}

inline std::string Utf8(const TCHAR* Text)
{
    return FString(Text).ToUtf8();
}

template <typename T>
void PrintTo(const TArray<T>& Items, std::ostream* Out)
{
    *Out << '{';
    for (INT Index = 0; Index < Items.Num(); ++Index)
        *Out << (Index ? ", " : "") << ::testing::PrintToString(Items[Index]);
    *Out << '}';
}
