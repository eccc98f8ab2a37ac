// The creation screen's sample characters, from the game data: for each of the 82 race, sex and
// class combinations (GPawnClassType) where its sample stands, how it looks and what it wears.
// The host (or a test) may set other values.
#pragma once

#include "CoreRecords.h"
#include "CoreTypes.h"

constexpr INT DefaultCharacterCount = 82;

struct NPawnClassType
{
    INT Race = 0;
    INT Sex = 0;
    INT Class = 0;
};

struct FQvDefaultCharacterData
{
    FLOAT X = 0.f, Y = 0.f, Z = 0.f;
    INT Appearance[4] = {};
    // Equipment: the same id twice is a one-piece outfit.
    INT ItemA = 0;
    INT ItemB = 0;
    FVector Location() const { return FVector{X, Y, Z}; }
};

CORE_API extern NPawnClassType GPawnClassType[DefaultCharacterCount];
CORE_API extern FQvDefaultCharacterData GQvDefaultCharacters[DefaultCharacterCount];
// Puts the start-up tables back.
CORE_API void appResetDefaultCharacters();
