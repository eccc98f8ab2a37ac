/*
 * Answers queries about item sets by class ID and zero-based index, and stores the texts used for
 * refined item names. Effect queries go through FindSetEffect, while enchant queries read the set
 * directly. An unknown set or index is not an error: each query returns its own fallback value.
 */
#include "GameData.h"

void FQvGameData::SetRefinedItemNames(const FString& Prefix, const FString& Format)
{
    RefineryPrefix = Prefix;
    RefinedItemNameFormat = Format;
    // The counter changes on every call, even with equal texts, so that a holder of derived text
    // can notice it is out of date.
    ++TextRevision;
}

// Returns null for an unknown set or index. The pointer leads into SetItems and should not be kept
// while that table changes.
const FQvSetItemEffect* FQvGameData::FindSetEffect(INT ClassID, INT Effect) const
{
    const FQvSetItemData* Set = SetItems.Find(ClassID);
    return Set && Set->Effects.IsValidIndex(Effect) ? &Set->Effects[Effect] : nullptr;
}

// Counts the slots of the effect, not the items that fit them.
INT FQvGameData::GetSetItemNum(INT ClassID, INT Effect) const
{
    const FQvSetItemEffect* Found = FindSetEffect(ClassID, Effect);
    return Found ? Found->SlotCandidates.Num() : 0;
}

UBOOL FQvGameData::GetSetItemID(INT ClassID, INT Effect, INT Slot, TArray<INT>& Candidates) const
{
    // Emptied first, so a failed lookup does not leave the caller's old candidates behind.
    Candidates.Empty();
    const FQvSetItemEffect* Found = FindSetEffect(ClassID, Effect);
    if (!Found || !Found->SlotCandidates.IsValidIndex(Slot))
        return 0;
    Candidates = Found->SlotCandidates[Slot];
    return 1;
}

INT FQvGameData::GetRequirementSetPeaceCount(INT ClassID, INT Effect, INT Step) const
{
    const FQvSetItemEffect* Found = FindSetEffect(ClassID, Effect);
    // Returns -1 for a missing step, which keeps it distinct from a stored count of 0.
    return Found && Found->RequiredPieceCounts.IsValidIndex(Step) ? Found->RequiredPieceCounts[Step] : -1;
}

INT FQvGameData::GetItemSetEffectCount(INT ClassID, INT Effect) const
{
    const FQvSetItemEffect* Found = FindSetEffect(ClassID, Effect);
    return Found ? Found->RequiredPieceCounts.Num() : 0;
}

// Enchant data belongs to the set as a whole, so no effect index is needed; a missing entry gives
// -1.
INT FQvGameData::GetItemSetEnchantConditionalCount(INT ClassID, INT EnchantEffect) const
{
    const FQvSetItemData* Set = SetItems.Find(ClassID);
    return Set && Set->EnchantConditionalCounts.IsValidIndex(EnchantEffect) ? Set->EnchantConditionalCounts[EnchantEffect]
                                                                             : -1;
}

INT FQvGameData::GetItemSetEnchantEffectNum(INT ClassID) const
{
    const FQvSetItemData* Set = SetItems.Find(ClassID);
    return Set ? Set->EnchantConditionalCounts.Num() : 0;
}

FString FQvGameData::GetItemSetEnchantEffectDescription(INT ClassID, INT EnchantEffect) const
{
    const FQvSetItemData* Set = SetItems.Find(ClassID);
    return Set && Set->EnchantEffectDescriptions.IsValidIndex(EnchantEffect) ? Set->EnchantEffectDescriptions[EnchantEffect]
                                                                              : FString();
}

INT FQvGameData::GetSetItemFirstID(INT ClassID, INT Effect, INT Slot) const
{
    const FQvSetItemEffect* Found = FindSetEffect(ClassID, Effect);
    // The last test guards the [0] below, since a slot may exist with no candidates; that case
    // gives 0 too.
    if (!Found || !Found->SlotCandidates.IsValidIndex(Slot) || Found->SlotCandidates[Slot].Num() == 0)
        return 0;
    return Found->SlotCandidates[Slot][0];
}

// Tests the slot alone, so one with an empty candidate list still counts as existing.
UBOOL FQvGameData::IsExistSetItem(INT ClassID, INT Effect, INT Slot) const
{
    const FQvSetItemEffect* Found = FindSetEffect(ClassID, Effect);
    return Found && Found->SlotCandidates.IsValidIndex(Slot);
}

FString FQvGameData::GetItemSetEffect(INT ClassID, INT Effect, INT Step) const
{
    const FQvSetItemEffect* Found = FindSetEffect(ClassID, Effect);
    // A step without a description gives an empty text.
    return Found && Found->StepDescriptions.IsValidIndex(Step) ? Found->StepDescriptions[Step] : FString();
}
