// FURL: the engine's travel address: a map name, its options and the travel type. The stand-in
// keeps what the console passes and gives it back as text ("Lobby01?QvRestart").
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"

class CORE_API FURL
{
public:
    FURL() = default;
    // An address to Text relative to Base (its options are kept), travelling by TravelType.
    FURL(const FURL* Base, const TCHAR* Text, INT TravelType);

    // The player's saved address settings come from that section of that ini file; the stand-in
    // only notes where.
    void LoadURLConfig(const TCHAR* Section, const TCHAR* Filename);
    void AddOption(const TCHAR* Option) { Options.AddItem(Option); }
    // The map followed by "?option" for each option.
    FString String() const;

    FString Map;
    TArray<FString> Options;
    INT TravelType = 0;
    // Where LoadURLConfig read from: "Section@Filename".
    FString ConfigSource;
};
