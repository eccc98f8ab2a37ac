// NMagicSkillDataManager: the UI side's one door to the engine's skill records, a process-wide
// singleton. It answers a skill's name, icon, texts, costs and kind from the engine's table
// through a cache of the last record found, and holds the skills' availability (the condition
// manager), which every caller reaches through it.
#pragma once

#include "Core.h"
#include "GameData/MagicSkillCondition.h"

class NMagicSkillDataManager : public TSingleton<NMagicSkillDataManager>
{
public:
    // The UI event that tells the windows that the skills' availability changed.
    static constexpr INT SkillAvailabilityChangedEvent = 5360;

    // The engine's record of the skill, or null. Asking again for the last record found (while
    // the server type stays) does not ask the engine.
    const FQvMagicSkillData* GetMagicSkillData(INT SkillID, INT Level, INT SubLevel);

    // Each answers for a skill the engine does not know: null, an untouched Out, -1 for the
    // debuff type, 0 or false for the rest.
    const TCHAR* GetMSName(const MagicSkillUniqueKey& Key);
    void MakeMSItemDescription(const MagicSkillUniqueKey& Key, FString& Out);
    // Null also for a skill without an icon.
    const TCHAR* GetMSIcon(INT SkillID, INT Level, INT SubLevel);
    const TCHAR* GetMSIconPanel(INT SkillID, INT Level, INT SubLevel);
    INT GetDeBuffType(INT SkillID, INT Level, INT SubLevel);
    UBOOL IsSongDance(INT SkillID, INT Level, INT SubLevel);
    UBOOL IsTriggerSkill(INT SkillID, INT Level, INT SubLevel);
    UBOOL IsToggleSkill(INT SkillID, INT Level, INT SubLevel);
    // The caption of the skill's way of working, from the engine's five captions.
    const TCHAR* GetMSOperateType(INT SkillID, INT Level, INT SubLevel);
    INT GetMSHpConsume(INT SkillID, INT Level, INT SubLevel);
    INT GetMSMpConsume(INT SkillID, INT Level, INT SubLevel);
    INT GetMSCastRange(INT SkillID, INT Level, INT SubLevel);
    INT GetMSUltimateSkillLevel(INT, INT, INT) { return 0; }
    // Whether the engine's topping-skill table holds exactly this skill, level and sub-level.
    UBOOL IsToppingSkill(INT SkillID, INT Level, INT SubLevel);
    // The first topping-skill row of exactly this skill, level and sub-level into Out; false, and
    // Out untouched, when there is none.
    static UBOOL FindToppingSkillData(INT SkillID, INT Level, INT SubLevel, FQvToppingSkillData& Out);

    // Availability: the failing condition bits of the skill at exactly this level (0 usable).
    INT GetSkillAvailability(const MagicSkillUniqueKey& Key) const;
    // False when any level of the skill fails a condition.
    UBOOL IsSkillAvailable(const MagicSkillUniqueKey& Key) const;
    void RegisterToCheckCondition(const MagicSkillUniqueKey& Key) { Conditions.Register(Key); }
    INT ComputeSkillAvailability(const MagicSkillUniqueKey& Key) { return Conditions.ComputeImmediately(Key); }
    void ClearCondition() { Conditions.CleanUp(); }
    // Reports that the conditions of the bits changed; evaluated at the next ApplyCondition.
    void OnChangedCondition(INT Bits) { Conditions.Change(Bits); }
    // The MP costs of a magic type changed by Percent (taken at the next evaluation).
    void OnChangedMPCost(const INT& MagicType, const DOUBLE& Percent) { Conditions.SetChangedMPCost(MagicType, Percent); }
    // Once per frame: when a condition changed, evaluates every watched skill and tells the UI.
    void ApplyCondition();
    // Forgets the last record and every condition (a language change, the engine's request).
    void ResetCache();

    const MagicSkillCondition::MagicSkillConditionManager& GetConditionManager() const { return Conditions; }

private:
    const FQvMagicSkillData* LastRecord = nullptr;
    MagicSkillCondition::MagicSkillConditionManager Conditions;
    INT CachedServerType = 0;
};
