// NCSkillStateCache: what the player has and can use right now, part of the data manager: the
// player's own status effects (buffs and debuffs) and the magic attribute they switch on, the
// actions the server grants with the one selected toggle action of each action group, the
// learned skills by id and name, and the skills of the worn sub-agathions that the player cannot
// use.
#pragma once

#include "GameData.h"
#include "Binding/Package.h"

class NCStatusIconItem;
class UTexture;

class PANDREL_API NCSkillStateCache
{
public:
    // The magic attribute state: 0 none, 1 earth to 6 unholy, AllAttributes for the six at once.
    static constexpr INT AllAttributes = 9;

    // A toggle action of an action group and whether it is the group's selected one.
    struct FToggleAction
    {
        INT Group = 0;
        INT ActionID = 0;
        INT bSelected = 0;
    };

    // A learned skill.
    struct FCurrentSkill
    {
        DECLARE_GMALLOC_NEW
        INT SkillID = 0;
        FString Name;
    };

    NCSkillStateCache() = default;
    NCSkillStateCache(const NCSkillStateCache&) = delete;
    NCSkillStateCache& operator=(const NCSkillStateCache&) = delete;
    ~NCSkillStateCache();

    // Buffs: the list owns the icons. Clearing also resets the magic attribute state.
    void BuffClearList();
    INT BuffAddList(NCStatusIconItem* Buff);
    INT BuffGetCount() const { return m_Buffs.Num(); }
    // -1 outside the list.
    INT BuffGetClassID(INT Index) const;
    // The first buff that covers Required, into Found (zeros and 0 when none does).
    UBOOL FindBuff(const MagicSkillUniqueKey& Required, MagicSkillUniqueKey& Found) const;
    UBOOL HaveBuff(const MagicSkillUniqueKey& Required) const;
    // The attribute of the last mixed magic toggle among the skills, or all of them when the six
    // are on; unchanged when none is a mixed toggle.
    void UpdateMagicAttributeState(const TArray<INT>& SkillIDs);
    INT GetMagicAttributeState() const { return m_nMagicAttributeState; }
    // The icon of the magic attribute state; null for none.
    UTexture* GetMixMagicToggleIcon();
    UTexture* GetActiveUltimateSkillIconEffectTexture();
    // The effect drawn over a changed skill's icon while all six attributes are on.
    UTexture* GetAttachToggleStartTexture();

    // Actions: the list the server grants, and the toggle table rebuilt from the engine's action
    // table (the first action of each group selected).
    void SetBasicAction(const TArray<INT>& ActionIDs);
    const TArray<INT>& GetBasicAction() const { return m_BasicActions; }
    void InitCurrentSelectedToggleAction();
    // 1 or 0 for a toggle action; -1 for any other action.
    INT IsExistSelectedToggleAction(INT ActionID) const;
    // Selects the action within its group; nothing for an action that is no toggle action.
    void ChangeCurrentSelectedToggleAction(INT ActionID);

    // Learned skills: the list takes the nodes and owns them.
    void SetCurrentSkill(const TArray<FCurrentSkill*>& Skills);
    void ClearSkillList();
    void GetCurrtSkillIDs(TArray<INT>& Out) const;
    UBOOL IsContainsCurrentSkill(INT SkillID) const;
    // The id of the first learned skill of that name; 0 when none.
    INT GetCurrentSkillID(const FString& Name) const;

    // Agathion skills: rebuilt from the agathions the player wears (the main one's slot, then the
    // four sub-agathions' slots). A sub-agathion's first skills are unusable unless the main
    // agathion or any sub-agathion's second skills grant them.
    void MakeUnusableAgathionSkillList();
    void AddUnusedAgathionSkills(const TArray<FQvAgathionSkill>& Skills);
    void RemoveUnusedAgathionSkills(const TArray<FQvAgathionSkill>& Skills);
    UBOOL UnusableAgathionSkill(INT SkillID, INT Level) const;

protected:
    // Empties the buffs and the learned skills at a restart; the actions stay.
    void ClearSkillState();

private:
    TArray<NCStatusIconItem*> m_Buffs;
    INT m_nMagicAttributeState = 0;
    TArray<INT> m_BasicActions;
    TArray<FToggleAction> m_ToggleActions;
    TArray<FCurrentSkill*> m_CurrentSkills;
    TArray<const FQvMagicSkillData*> m_UnusableAgathionSkills;
    UTexture* m_pToggleIcons[AllAttributes + 1] = {};
    UTexture* m_pAlterSkillOnTexture = nullptr;
    UTexture* m_pAttachToggleStartTexture = nullptr;
};
