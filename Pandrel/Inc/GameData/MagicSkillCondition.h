// MagicSkillCondition: whether the player can use each skill right now. The condition manager
// keeps the skills to watch and the failing conditions of each; the checker evaluates one skill's
// conditions (stats, equipment, costs, status effects on the caster and on the target). Change
// reports only mark the manager dirty and drop the affected cached values; one pass per frame
// re-evaluates every watched skill.
#pragma once

#include "GameData.h"
#include "Map.h"

class User;

namespace MagicSkillCondition
{
// One bit per kind of condition; the same values say what changed and what fails (0: usable).
enum EConditionBit : INT
{
    CONDITION_Stat = 0x01,
    CONDITION_EquipItem = 0x02,
    CONDITION_Cost = 0x04,
    CONDITION_CasterAbnormalStatus = 0x08,
    CONDITION_TargetAbnormalStatus = 0x10,
    CONDITION_UltimateSkillPoint = 0x20,
    CONDITION_All = 0x3F,
};

// A watched skill with the engine's records of it.
struct FRegisteredSkill
{
    MagicSkillUniqueKey Key;
    const FQvMSConditionData* Condition = nullptr;
    const FQvMagicSkillData* Skill = nullptr;
};

// The failing condition bits by skill; a skill without an entry is usable.
using FAvailabilityMap = TMap<MagicSkillUniqueKey, INT>;

// HP, MP and CP of a character in percent of their maxima.
struct FStatValues
{
    INT bValid = 0;
    INT HpPercent = 0;
    INT MpPercent = 0;
    INT CpPercent = 0;
};

struct FEquipValues
{
    // The weapon type when no weapon is worn.
    static constexpr INT NoWeapon = 20;
    INT bValid = 0;
    INT bSecondHandItem = 0;
    INT WeaponType = NoWeapon;
};

class MagicSkillConditionChecker
{
public:
    // The item slots of the main weapon and of the second hand.
    static constexpr INT WeaponSlot = 39;
    static constexpr INT SecondHandSlot = 40;

    explicit MagicSkillConditionChecker(const TArray<FRegisteredSkill>* InSkills) : Skills(InSkills) {}

    // Reads the player, the target (none when it is the player) and their values before a pass.
    void WarmUp();
    // The bits of every registered skill that fails a condition, into Out (emptied first).
    void Run(FAvailabilityMap& Out);
    // The failing bits of one skill.
    INT CheckCondition(const FQvMSConditionData& Condition, const FQvMagicSkillData& Skill);
    // Drops the cached values that the changed conditions make stale.
    void DiscardCachedCondition(INT Bits);
    void SetChangedMPCost(INT MagicType, DOUBLE Percent) { ChangedMPCosts.Set(MagicType, Percent); }

    static FStatValues PrecomputeStatCondition(const User& Character);
    static void PrecomputeEquipItemCondition(const User& Character, FEquipValues& Equip);

private:
    UBOOL CheckStatCondition(const FQvMSConditionData& Condition) const;
    UBOOL CheckEquipItemCondition(const FQvMSConditionData& Condition) const;
    UBOOL CheckCostCondition(const FQvMSConditionData& Condition, const FQvMagicSkillData& Skill);
    UBOOL CheckCasterAbnormalStatusCondition(const FQvMSConditionData& Condition);
    UBOOL CheckTargetAbnormalStatusCondition(const FQvMSConditionData& Condition);
    UBOOL CheckUltimateSkillPoint() const { return 1; }
    // Whether an effect of the cache covers Required.
    static UBOOL CheckCachedAbnormalStatus(const TArray<MagicSkillUniqueKey>& Cache, const MagicSkillUniqueKey& Required);
    // The player's count of an item, read from the inventory once between cost changes.
    SQWORD GetItemCount(INT ItemClassID);

    TMap<INT, DOUBLE> ChangedMPCosts;
    const User* Caster = nullptr;
    const User* Target = nullptr;
    FStatValues CasterStats;
    FStatValues TargetStats;
    FEquipValues Equip;
    TArray<MagicSkillUniqueKey> CasterEffects;
    TArray<MagicSkillUniqueKey> TargetEffects;
    TMap<INT, SQWORD> ItemCounts;
    const TArray<FRegisteredSkill>* Skills;
};

class MagicSkillConditionManager
{
public:
    MagicSkillConditionManager() : Checker(&Skills) {}
    MagicSkillConditionManager(const MagicSkillConditionManager&) = delete;
    MagicSkillConditionManager& operator=(const MagicSkillConditionManager&) = delete;

    // Watches a skill the engine has conditions and a record for; evaluated at the next update.
    void Register(const MagicSkillUniqueKey& Key);
    const FAvailabilityMap& GetSkillAvailability() const { return Availability; }
    UBOOL IsDirty() const { return bDirty; }
    void Change(INT Bits);
    // The bits of a skill evaluated now, without touching the stored results; 0 for a skill
    // without conditions or not registered.
    INT ComputeImmediately(const MagicSkillUniqueKey& Key);
    // Forgets the watched skills, their results and every cached value (not the MP-cost changes).
    void CleanUp();
    // Evaluates every watched skill.
    void Update();
    void SetChangedMPCost(INT MagicType, DOUBLE Percent) { Checker.SetChangedMPCost(MagicType, Percent); }
    INT GetRegisteredCount() const { return Skills.Num(); }

private:
    INT bDirty = 0;
    TArray<FRegisteredSkill> Skills;
    MagicSkillConditionChecker Checker;
    FAvailabilityMap Availability;
};
}
