// SharedHashNames: names that all have one folded hash (appFoldedHash), as a hostile file can hold,
// for tables that must tell such names apart by comparing them. Each name is eight digits (a count)
// and four characters chosen so that the hash's state after them is the same for every name.
// Every character is one the hash takes as it is (no letter, none that letter folding changes) and
// one a settings key can hold (no blank, no "=", ";", "#", "[" or "]", no surrogate). The names
// are made from the hash's own steps: when the hash changes, they no longer share it, which
// SharedHashNames checks.
#pragma once

#include "String.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <vector>

inline bool IsTakenAsItIs(char16_t Ch)
{
    if (Ch < 0x80)
        return Ch >= 0x21 && Ch <= 0x3F && Ch != u'=' && Ch != u';' && Ch != u'#';
    return Ch >= 0xA0 && !(Ch >= 0x400 && Ch <= 0x4FF) && !(Ch >= 0xD800 && Ch <= 0xDFFF) && Ch < 0xFEFF;
}

// Count names of twelve characters sharing the folded hash; empty when they do not share it.
inline std::vector<FString> SharedHashNames(long Count)
{
    constexpr QWORD Factor = 0x9E3779B97F4A7C15ull;
    constexpr QWORD SharedState = 0x0123456789ABCDEFull;
    std::vector<FString> Names;
    char Digits[24];
    for (long Prefix = 0; static_cast<long>(Names.size()) < Count; ++Prefix)
    {
        std::snprintf(Digits, sizeof(Digits), "%08ld", Prefix);
        char16_t Chars[12];
        for (int i = 0; i < 8; ++i)
            Chars[i] = static_cast<char16_t>(Digits[i]);
        QWORD State = 12 * Factor;
        for (int Block = 0; Block < 2; ++Block)
        {
            QWORD Word;
            std::memcpy(&Word, Chars + 4 * Block, sizeof(Word));
            State = (std::rotl(State, 5) ^ Word) * Factor;
        }
        const QWORD Last = std::rotl(State, 5) ^ SharedState;
        std::memcpy(Chars + 8, &Last, sizeof(Last));
        if (std::all_of(Chars + 8, Chars + 12, IsTakenAsItIs))
            Names.push_back(FString(std::u16string_view(Chars, 12)));
    }
    for (const FString& Name : Names)
    {
        if (appFoldedHash(Name.View()) != appFoldedHash(Names.front().View()))
            return {};
    }
    return Names;
}
