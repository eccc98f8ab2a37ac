// The tests' one journal: test windows, controls and script classes note what reaches them in
// it, in order, and tests compare it with Lines({...}). Fixtures empty it when a test starts and
// when it ends.
#pragma once

#include "Core.h"

#include <initializer_list>

inline TArray<FString>& Journal()
{
    static TArray<FString> Entries;
    return Entries;
}

inline void Note(const FString& Entry)
{
    Journal().AddItem(Entry);
}

// How often the journal holds Entry, letter case counting.
inline INT JournalCount(const FString& Entry)
{
    INT Count = 0;
    for (const FString& Line : Journal())
        Count += Line.Equals(Entry) ? 1 : 0;
    return Count;
}

// The entries that begin with Prefix (e.g. "paint "), in order.
inline TArray<FString> JournalOf(const FString& Prefix)
{
    TArray<FString> Found;
    for (const FString& Entry : Journal())
    {
        if (Entry.Left(Prefix.Len()).Equals(Prefix))
            Found.AddItem(Entry);
    }
    return Found;
}

// The texts as an array, to compare with the journal or any other list of texts.
inline TArray<FString> Lines(std::initializer_list<const TCHAR*> Items)
{
    TArray<FString> Result;
    for (const TCHAR* Item : Items)
        Result.AddItem(Item);
    return Result;
}
