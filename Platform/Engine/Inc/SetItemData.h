// The game data's set items, as FQvGameData answers them by the class id of any piece of a set.
// A set has effects; an effect has slots, each with the class ids of the pieces that fill it, and
// steps, each active from a number of equipped pieces on. Enchant effects of a set need every
// slot of effect 0 filled with a piece enchanted to their level.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"

struct FQvSetItemEffect
{
    // Per slot, the class ids that fill it.
    TArray<TArray<INT>> SlotCandidates;
    // Per step, the number of equipped pieces it needs, and what the step gives.
    TArray<INT> RequiredPieceCounts;
    TArray<FString> StepDescriptions;
};

struct FQvSetItemData
{
    TArray<FQvSetItemEffect> Effects;
    // Per enchant effect, the enchant level every piece needs (-1 for none), and what it gives.
    TArray<INT> EnchantConditionalCounts;
    TArray<FString> EnchantEffectDescriptions;
};
