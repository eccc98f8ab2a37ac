// The 32-bit words that lie around a structure's field in memory: where a bool word following or
// preceding it sits, for tests of the structures' layouts.
#pragma once

#include "Core.h"

#include <cstring>

template <typename TField>
DWORD WordAfter(const TField& Field)
{
    DWORD Word;
    std::memcpy(&Word, reinterpret_cast<const BYTE*>(&Field) + sizeof(TField), sizeof(Word));
    return Word;
}

template <typename TField>
DWORD WordBefore(const TField& Field)
{
    DWORD Word;
    std::memcpy(&Word, reinterpret_cast<const BYTE*>(&Field) - sizeof(Word), sizeof(Word));
    return Word;
}
