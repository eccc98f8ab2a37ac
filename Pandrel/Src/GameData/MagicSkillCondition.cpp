/*
 * Works out which use conditions of the registered skills fail and keeps the result as a bit mask
 * per skill key. The manager holds the skill list and the last result. The checker reads the
 * player and the selected target in WarmUp, and Run then tests the list against those values. Item
 * counts, found effects and equipment stay cached between runs, so a change in the game has to be
 * reported through Change with the matching bits before the next Update can see it.
 */
#include "GameData/MagicSkillCondition.h"

#include "ItemData.h"
#include "UserRecord.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"

namespace MagicSkillCondition
{
namespace
{
INT Percent(INT Value, INT Maximum)
{
    // Widened before multiplying, since a value of 30,000,000 times 100 would overflow INT. The
    // share is rounded down, so 999 of 1000 counts as 99.
    return Maximum == 0 ? 0 : static_cast<INT>(static_cast<SQWORD>(Value) * 100 / Maximum);
}

// Mode 0 passes below the share, any other mode at or above it.
UBOOL PassesShare(INT Value, const FQvMSConditionData& Condition)
{
    const UBOOL bBelow = Value < Condition.StatPercent;
    return Condition.StatMode == 0 ? bBelow : !bBelow;
}
}

void MagicSkillConditionChecker::WarmUp()
{
    Caster = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    Target = GConsoleWnd ? GConsoleWnd->GetSelectedUser() : nullptr;
    // Selecting oneself counts as having no target, so conditions that ask for a target effect
    // fail.
    if (Target == Caster)
        Target = nullptr;
    if (Caster)
    {
        CasterStats = PrecomputeStatCondition(*Caster);
        PrecomputeEquipItemCondition(*Caster, Equip);
    }
    if (Target)
        TargetStats = PrecomputeStatCondition(*Target);
}

FStatValues MagicSkillConditionChecker::PrecomputeStatCondition(const User& Character)
{
    FStatValues Stats;
    Stats.bValid = 1;
    Stats.HpPercent = Percent(Character.HP, Character.MaxHP);
    Stats.MpPercent = Percent(Character.MP, Character.MaxMP);
    Stats.CpPercent = Percent(Character.CP, Character.MaxCP);
    return Stats;
}

// Only sets fields and never clears them. An item taken off is noticed only after
// DiscardCachedCondition has reset Equip.
void MagicSkillConditionChecker::PrecomputeEquipItemCondition(const User& Character, FEquipValues& Equip)
{
    Equip.bValid = 1;
    if (Character.GetWeaponItemDataBySlot(SecondHandSlot))
        Equip.bSecondHandItem = 1;
    if (const FQvItemDataBase* Weapon = Character.GetWeaponItemDataBySlot(WeaponSlot))
        Equip.WeaponType = Weapon->WeaponType;
}

// Stores failing skills only, so a key absent from the map means that nothing blocks the skill.
void MagicSkillConditionChecker::Run(FAvailabilityMap& Out)
{
    Out.Empty();
    for (const FRegisteredSkill& Entry : *Skills)
    {
        if (!Entry.Condition || !Entry.Skill)
            continue;
        if (const INT Bits = CheckCondition(*Entry.Condition, *Entry.Skill))
            Out.Set(Entry.Key, Bits);
    }
}

// Returns one bit per failed check, and 0 when the skill can be used. There is no early exit, so a
// skill short of both HP share and cost reports both bits.
INT MagicSkillConditionChecker::CheckCondition(const FQvMSConditionData& Condition, const FQvMagicSkillData& Skill)
{
    INT Bits = 0;
    if (!CheckStatCondition(Condition))
        Bits |= CONDITION_Stat;
    if (!CheckEquipItemCondition(Condition))
        Bits |= CONDITION_EquipItem;
    if (!CheckCostCondition(Condition, Skill))
        Bits |= CONDITION_Cost;
    if (!CheckCasterAbnormalStatusCondition(Condition))
        Bits |= CONDITION_CasterAbnormalStatus;
    if (!CheckTargetAbnormalStatusCondition(Condition))
        Bits |= CONDITION_TargetAbnormalStatus;
    if (!CheckUltimateSkillPoint())
        Bits |= CONDITION_UltimateSkillPoint;
    return Bits;
}

// Kinds 1 to 3 look at the caster and 4 to 6 at the target; any other kind sets no requirement.
// Without valid target stats the target kinds fail in both modes.
UBOOL MagicSkillConditionChecker::CheckStatCondition(const FQvMSConditionData& Condition) const
{
    switch (Condition.StatKind)
    {
    case 1: return PassesShare(CasterStats.HpPercent, Condition);
    case 2: return PassesShare(CasterStats.MpPercent, Condition);
    case 3: return PassesShare(CasterStats.CpPercent, Condition);
    case 4: return TargetStats.bValid && PassesShare(TargetStats.HpPercent, Condition);
    case 5: return TargetStats.bValid && PassesShare(TargetStats.MpPercent, Condition);
    case 6: return TargetStats.bValid && PassesShare(TargetStats.CpPercent, Condition);
    default: return 1;
    }
}

// Kind 0 asks for nothing, kind 1 for an item in the second hand, and kind 2 for any one of the
// listed weapon types. An unknown kind fails.
UBOOL MagicSkillConditionChecker::CheckEquipItemCondition(const FQvMSConditionData& Condition) const
{
    if (Condition.EquipKind == 0)
        return 1;
    if (!Equip.bValid)
        return 0;
    if (Condition.EquipKind == 1)
        return Equip.bSecondHandItem;
    if (Condition.EquipKind == 2)
    {
        for (const BYTE Type : Condition.WeaponTypes)
        {
            if (Type == Equip.WeaponType)
                return 1;
        }
    }
    return 0;
}

UBOOL MagicSkillConditionChecker::CheckCostCondition(const FQvMSConditionData& Condition, const FQvMagicSkillData& Skill)
{
    // HP must exceed the cost, not just equal it, so paying leaves at least 1 HP.
    if (!Caster || Caster->HP <= Condition.HpCost)
        return 0;
    const DOUBLE* Change = ChangedMPCosts.Find(Skill.MagicType);
    // The change is a percentage applied to the scaled part alone. With a scaled cost of 40, a
    // fixed cost of 10 and a change of -25, the factor is 0.75 and the need is 40 MP.
    const FLOAT Factor = static_cast<FLOAT>((Change ? *Change : 0.0) / 100.0 + 1.0);
    // The server's change may ask more than any MP: the need is held to the INT range.
    const INT NeededMP = appSaturateToInt(static_cast<FLOAT>(Condition.ScaledMpCost) * Factor +
                                          static_cast<FLOAT>(Condition.FixedMpCost));
    if (Caster->MP < NeededMP)
        return 0;
    return Condition.ItemCostClassID == 0 || GetItemCount(Condition.ItemCostClassID) >= Condition.ItemCost;
}

// Asks the inventory once per item class and remembers the answer, zero included, until the cost
// bit is discarded.
SQWORD MagicSkillConditionChecker::GetItemCount(INT ItemClassID)
{
    if (const SQWORD* Count = ItemCounts.Find(ItemClassID))
        return *Count;
    return ItemCounts.Set(ItemClassID, NCInventoryManager::GetItemCount(ItemClassID));
}

UBOOL MagicSkillConditionChecker::CheckCachedAbnormalStatus(const TArray<MagicSkillUniqueKey>& Cache,
                                                            const MagicSkillUniqueKey& Required)
{
    for (const MagicSkillUniqueKey& Found : Cache)
    {
        if (Found.Covers(Required))
            return 1;
    }
    return 0;
}

// Any one of the listed effects is enough, and an empty list passes. Effects found earlier are
// tried before the data manager is searched.
UBOOL MagicSkillConditionChecker::CheckCasterAbnormalStatusCondition(const FQvMSConditionData& Condition)
{
    if (Condition.CasterEffects.Num() == 0)
        return 1;
    const NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    for (const MagicSkillUniqueKey& Required : Condition.CasterEffects)
    {
        if (CheckCachedAbnormalStatus(CasterEffects, Required))
            return 1;
        MagicSkillUniqueKey Found;
        if (Data && Data->FindBuff(Required, Found))
        {
            // Keeps the effect that was found rather than the one required, so it can also answer
            // other requirements it covers. Misses are not kept and are searched again.
            CasterEffects.AddItem(Found);
            return 1;
        }
    }
    return 0;
}

UBOOL MagicSkillConditionChecker::CheckTargetAbnormalStatusCondition(const FQvMSConditionData& Condition)
{
    if (Condition.TargetEffects.Num() == 0)
        return 1;
    // An empty list has already passed, so a missing target matters only to skills that name an
    // effect.
    if (!Target)
        return 0;
    for (const MagicSkillUniqueKey& Required : Condition.TargetEffects)
    {
        if (CheckCachedAbnormalStatus(TargetEffects, Required))
            return 1;
        MagicSkillUniqueKey Found;
        if (Target->FindBuff(Required, Found))
        {
            TargetEffects.AddItem(Found);
            return 1;
        }
    }
    return 0;
}

// Drops the cached values behind the given bits. The character pointers cleared here are fetched
// again by WarmUp, which must therefore come before the next Run.
void MagicSkillConditionChecker::DiscardCachedCondition(INT Bits)
{
    if (Bits & CONDITION_Stat)
    {
        Caster = nullptr;
        Target = nullptr;
        CasterStats = FStatValues();
        TargetStats = FStatValues();
    }
    if (Bits & CONDITION_EquipItem)
        Equip = FEquipValues();
    if (Bits & CONDITION_Cost)
        ItemCounts.Empty();
    if (Bits & CONDITION_CasterAbnormalStatus)
    {
        Caster = nullptr;
        CasterEffects.Empty();
    }
    if (Bits & CONDITION_TargetAbnormalStatus)
    {
        Target = nullptr;
        TargetEffects.Empty();
    }
}

// Skills without condition data are left out and so never show up as blocked. The list keeps
// pointers to the game data records, which must stay in place until CleanUp.
void MagicSkillConditionManager::Register(const MagicSkillUniqueKey& Key)
{
    const FQvMSConditionData* Condition = GQvGameData->GetMSConditionData(Key.SkillID, Key.Level, Key.SubLevel);
    if (!Condition)
        return;
    const FQvMagicSkillData* Skill = GQvGameData->GetMSData(Key.SkillID, Key.Level, Key.SubLevel);
    if (!Skill)
        return;
    Skills.AddItem({Key, Condition, Skill});
}

void MagicSkillConditionManager::Change(INT Bits)
{
    bDirty = 1;
    Checker.DiscardCachedCondition(Bits);
}

// Runs the whole list into a local map and reads one key from it, leaving Availability and bDirty
// as they were. A key that was never registered yields 0.
INT MagicSkillConditionManager::ComputeImmediately(const MagicSkillUniqueKey& Key)
{
    if (!GQvGameData->GetMSConditionData(Key.SkillID, Key.Level, Key.SubLevel))
        return 0;
    Checker.WarmUp();
    FAvailabilityMap Now;
    Checker.Run(Now);
    return Now.FindRef(Key);
}

void MagicSkillConditionManager::CleanUp()
{
    bDirty = 0;
    Skills.Empty();
    Availability.Empty();
    Checker.DiscardCachedCondition(CONDITION_All);
}

void MagicSkillConditionManager::Update()
{
    Checker.WarmUp();
    Checker.Run(Availability);
    bDirty = 0;
}
}
