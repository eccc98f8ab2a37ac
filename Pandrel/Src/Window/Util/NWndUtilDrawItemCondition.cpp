// NWndUtil: the conditions of draw items, which set a piece's text or colour each time it is
// drawn, and the set-item checks behind their colours.
#include "Window/NWndUtil.h"

#include "Console/NConsoleWnd.h"
#include "GameData/NCInventoryManager.h"
#include "Window/NCDrawItem.h"
#include "Window/NCParam.h"

#include <utility>

namespace
{
constexpr DWORD EnergyLowColor = 0xFFFF0000;
constexpr DWORD EnergyColor = 0xFFB09B79;
// Energy is low when the maximum is more than this many times the current energy.
constexpr INT EnergyLowRatio = 10;
constexpr INT ColorComponents = 3;

// The console window may not exist, so callers must allow for null, which the two equip checks
// below turn into false.
const NCInventoryManager* Inventory()
{
    return GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
}

UBOOL IsEquipped(INT ServerID)
{
    return Inventory() && Inventory()->FindEquipItem(ServerID) != -1;
}

UBOOL IsClassEquipped(INT ClassID)
{
    return Inventory() && Inventory()->FindEquipItemByClassID(ClassID) != -1;
}

// Reads every key, all or nothing.
template <typename... TValues>
UBOOL ReadAll(const NCParamParse& Param, const std::pair<const TCHAR*, TValues&>... Values)
{
    // The fold stops at the first missing key, and values read before it are already stored, so
    // callers must drop the results when this returns 0.
    return (Param.GetValue(Values.first, Values.second) && ...);
}

// "r,g,b" as an opaque colour; false for a text of fewer than three components.
UBOOL ParseColor(const FString& Text, DWORD& Color)
{
    TArray<FString> Parts;
    if (Text.ParseIntoArray(TEXT(","), &Parts) < ColorComponents)
        return 0;
    // The opaque alpha byte is added to red, green and blue in that order: "255,128,0" gives
    // 0xFFFF8000. Components must be 0 to 255, as a larger one carries into the byte above.
    Color = 0xFF000000u + static_cast<DWORD>(appAtoi(*Parts[0])) * 65536u + static_cast<DWORD>(appAtoi(*Parts[1])) * 256u +
            static_cast<DWORD>(appAtoi(*Parts[2]));
    return 1;
}

// When the chosen text does not parse, Item.Color keeps its present value.
void ChooseColor(NCDrawItem& Item, UBOOL bEnable, const FString& EnableColor, const FString& NormalColor)
{
    ParseColor(bEnable ? EnableColor : NormalColor, Item.Color);
}

// The return value says whether the condition could be read, and bActive which colour applies.
// Keeping them apart lets an incomplete condition leave the item's colour alone. The two checks
// below work alike.
UBOOL IsEquipSetActive(const NCParamParse& Param, FString& EnableColor, FString& NormalColor, UBOOL& bActive)
{
    INT SetItemNum = 0, ServerID = 0, ClassID = 0, CurTypeID = 0;
    if (!ReadAll<INT, INT, INT, INT, FString, FString>(
            Param, {TEXT("SetItemNum"), SetItemNum}, {TEXT("ServerID"), ServerID}, {TEXT("ClassID"), ClassID},
            {TEXT("CurTypeID"), CurTypeID}, {TEXT("EnableColor"), EnableColor}, {TEXT("NormalColor"), NormalColor}))
        return 0;
    TArray<INT> Candidates;
    bActive = 0;
    // The piece itself must be worn before the set slot is looked up; then one worn candidate for
    // that slot is enough.
    if (IsEquipped(ServerID) && GQvGameData->GetSetItemID(ClassID, SetItemNum, CurTypeID, Candidates))
    {
        for (const INT Candidate : Candidates)
            bActive = bActive || IsClassEquipped(Candidate);
    }
    return 1;
}

UBOOL IsSetEffectActive(const NCParamParse& Param, FString& EnableColor, FString& NormalColor, UBOOL& bActive)
{
    INT ServerID = 0, ClassID = 0, EffectID = 0, SetEffectIndex = 0;
    if (!ReadAll<INT, INT, INT, INT, FString, FString>(
            Param, {TEXT("ServerID"), ServerID}, {TEXT("ClassID"), ClassID}, {TEXT("EffectID"), EffectID},
            {TEXT("SetEffectIndex"), SetEffectIndex}, {TEXT("EnableColor"), EnableColor},
            {TEXT("NormalColor"), NormalColor}))
        return 0;
    bActive = IsEquipped(ServerID) && NWndUtil::IsActivateSetEffect(ClassID, EffectID, SetEffectIndex);
    // Lower effects must be complete too: for EffectID 2, effects 0 and 1 are tested at their last
    // step, their step count less one. The first inactive one ends the loop, and EffectID 0 skips
    // it.
    for (INT Effect = 0; bActive && Effect < EffectID; ++Effect)
        bActive = NWndUtil::IsActivateSetEffect(ClassID, Effect, GQvGameData->GetItemSetEffectCount(ClassID, Effect) - 1);
    return 1;
}

UBOOL IsEnchantEffectActive(const NCParamParse& Param, FString& EnableColor, FString& NormalColor, UBOOL& bActive)
{
    INT ServerID = 0, ClassID = 0, Index = 0;
    if (!ReadAll<INT, INT, INT, FString, FString>(Param, {TEXT("ServerID"), ServerID}, {TEXT("ClassID"), ClassID},
                                                  {TEXT("SetEnchantEffectIndex"), Index},
                                                  {TEXT("EnableColor"), EnableColor},
                                                  {TEXT("NormalColor"), NormalColor}))
        return 0;
    bActive = IsEquipped(ServerID) && NWndUtil::IsActivateEnchantSetEffect(ClassID, Index);
    return 1;
}

void ApplyEnergy(NCDrawItem& Item, const NCParamParse& Param)
{
    INT Current = 0, Max = 0;
    // A missing key, a negative current value or a maximum below 1 leaves both text and colour
    // untouched.
    if (!ReadAll<INT, INT>(Param, {TEXT("Current"), Current}, {TEXT("Max"), Max}) || Current < 0 || Max <= 0)
        return;
    // Zero is tested first because it would divide by zero. Integer division drops the remainder:
    // at Current 10, a Max of 109 gives 10 and the normal colour, while 110 gives 11 and the low
    // colour.
    Item.Color = Current == 0 || Max / Current > EnergyLowRatio ? EnergyLowColor : EnergyColor;
    Item.Text = FString::Printf(TEXT("  %d/%d"), Current, Max);
}
}

void NWndUtil::DrawItemApplyCondition(NCDrawItem& Item)
{
    guard(NWndUtil::DrawItemApplyCondition);
    if (Item.Condition.IsEmpty())
        return;
    const NCParamParse Param(Item.Condition);
    FString Type;
    if (!Param.GetValue(TEXT("Type"), Type))
        return;
    INT Value = 0;
    FLOAT Seconds = 0.f;
    FString EnableColor, NormalColor;
    UBOOL bActive = 0;
    // Except for CurrentEnergy, each branch reads its keys as part of its test, so a known type
    // with a missing key falls through and changes nothing, as an unknown type does. Value is a
    // time in three branches and a class id for InventoryCount.
    if (Type == TEXT("RemainTime") && Param.GetValue(TEXT("Value"), Value))
        Item.Text = MakeTimeStr(Value, TIMETEXT_LargestUnit);
    else if (Type == TEXT("ToppingRemainTime") && Param.GetValue(TEXT("Value"), Value))
        Item.Text = MakeToppingBuffTimeStr(Value);
    else if (Type == TEXT("PeriodTime") && Param.GetValue(TEXT("Value"), Value))
        Item.Text = MakeTimeStr(Value, TIMETEXT_DaysHoursMinutes);
    else if (Type == TEXT("ReuseDelay") && Param.GetValue(TEXT("Value"), Seconds))
        Item.Text = MakeToppingBuffTimeStr(static_cast<SQWORD>(Seconds));
    else if (Type == TEXT("InventoryCount") && Param.GetValue(TEXT("ClassID"), Value))
        Item.Text = FString::Printf(TEXT("%I64d"), NCInventoryManager::GetItemCount(Value));
    else if (Type == TEXT("CurrentEnergy"))
        ApplyEnergy(Item, Param);
    else if ((Type == TEXT("Equip") && IsEquipSetActive(Param, EnableColor, NormalColor, bActive)) ||
             (Type == TEXT("SetEffect") && IsSetEffectActive(Param, EnableColor, NormalColor, bActive)) ||
             (Type == TEXT("EnchantEffect") && IsEnchantEffectActive(Param, EnableColor, NormalColor, bActive)))
        ChooseColor(Item, bActive, EnableColor, NormalColor);
    unguard;
}

// Set-item checks.

INT NWndUtil::GetEquitSetItemID(INT SetID, INT Effect, INT Slot)
{
    TArray<INT> Candidates;
    if (!GQvGameData->GetSetItemID(SetID, Effect, Slot, Candidates))
        return -1;
    for (const INT Candidate : Candidates)
    {
        if (IsClassEquipped(Candidate))
            return Candidate;
    }
    return -1;
}

INT NWndUtil::CheckRequirmentCountOfEquitSetPeaceItem(INT EquippedCount, INT SetID, INT Effect, INT Step)
{
    const INT Required = GQvGameData->GetRequirementSetPeaceCount(SetID, Effect, Step);
    // A negative requirement is never met, whereas 0 is met with nothing worn; with 3 required, 2
    // pieces give 0 and 4 give 1.
    return Required >= 0 && Required <= EquippedCount ? 1 : 0;
}

INT NWndUtil::IsActivateSetEffect(INT SetID, INT Effect, INT Step)
{
    INT Equipped = 0;
    // Counts filled slots, not candidates: the comparison adds at most 1 for a slot, even if
    // several of its candidates are worn.
    for (INT Slot = 0; Slot < GQvGameData->GetSetItemNum(SetID, Effect); ++Slot)
        Equipped += GetEquitSetItemID(SetID, Effect, Slot) != -1;
    return CheckRequirmentCountOfEquitSetPeaceItem(Equipped, SetID, Effect, Step);
}

INT NWndUtil::IsActivateEnchantSetEffect(INT SetID, INT EnchantEffect)
{
    const INT Needed = GQvGameData->GetItemSetEnchantConditionalCount(SetID, EnchantEffect);
    // With -1 from the game data the level becomes 0, so a worn piece passes at enchant 0.
    const INT Level = Needed == -1 ? 0 : Needed;
    for (INT Slot = 0; Slot < GQvGameData->GetSetItemNum(SetID, 0); ++Slot)
    {
        const INT Piece = GetEquitSetItemID(SetID, 0, Slot);
        ItemSlotRecord Record;
        // The tests must stay in this order: a Piece other than -1 proves that Inventory() is not
        // null, and Record is filled before its enchant level is read. One empty slot or weak
        // piece fails the whole set.
        if (Piece == -1 || !Inventory()->GetEquipItem(Inventory()->FindEquipItemByClassID(Piece), Record) ||
            Record.Enchanted < Level)
            return 0;
    }
    return 1;
}
