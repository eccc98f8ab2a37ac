/*
 * Keeps the player's buffs, current skills, magic attribute state, selected toggle actions and the
 * skills that worn agathions leave unusable. Buffs and current skills are owned pointers, freed by
 * their clear methods and by the destructor. The attribute state picks the toggle icon and is
 * reset along with the buffs. The agathion list is a snapshot, so it must be rebuilt after the
 * worn items change for UnusableAgathionSkill to follow them.
 */
#include "GameData/NCSkillStateCache.h"

#include "ItemRecords.h"
#include "Texture.h"
#include "UserRecord.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCStatusIconCtrl.h"
#include "GameData/NCInventoryManager.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Window/NWndUtil.h"

namespace
{
// The sum of the six attributes 1 to 6: all of them are on.
constexpr INT AllAttributeSum = 21;

// The toggle icons by magic attribute state; null where a state has none.
const TCHAR* const ToggleIconNames[NCSkillStateCache::AllAttributes + 1] = {
    nullptr,
    TEXT("Icon.icon_panel.toggle_earth_panel"),
    TEXT("Icon.icon_panel.toggle_wind_panel"),
    TEXT("Icon.icon_panel.toggle_water_panel"),
    TEXT("Icon.icon_panel.toggle_fire_panel"),
    TEXT("Icon.icon_panel.toggle_holy_panel"),
    TEXT("Icon.icon_panel.toggle_unholy_panel"),
    nullptr,
    nullptr,
    TEXT("Icon.icon_panel.toggle_all_panel"),
};

// The equipment slots of the main agathion and of the four sub-agathions.
constexpr INT MainAgathionSlot = 27;
constexpr INT SubAgathionSlots[] = {28, 29, 30, 31};

// The agathion record of the item the player wears in a slot; null for none.
const FQvAgathionData* WornAgathion(const User& Player, const NCInventoryManager& Inventory, INT Slot)
{
    ItemSlotRecord Item;
    // The slot's server id leads to the inventory entry, whose class id and enchant level together
    // choose the agathion record; a failed lookup ends here.
    if (!Inventory.GetEquipItem(Inventory.FindEquipItem(Player.ItemServerIDs[Slot]), Item))
        return nullptr;
    return GQvGameData->GetAgathionData(Item.ClassID, Item.Enchanted);
}

MagicSkillUniqueKey BuffKey(const NCStatusIconItem& Buff)
{
    return {Buff.ClassID, static_cast<WORD>(Buff.Level), static_cast<WORD>(Buff.SubLevel)};
}

// Loads on first use and stores the result through the reference; a load that gives null is tried
// again on the next call.
UTexture* LoadSkillStateTexture(UTexture*& Texture, const TCHAR* Name)
{
    if (!Texture)
        Texture = NWndUtil::LoadTexture(FString(Name), 1);
    return Texture;
}
}

NCSkillStateCache::~NCSkillStateCache()
{
    ClearSkillState();
}

void NCSkillStateCache::ClearSkillState()
{
    BuffClearList();
    ClearSkillList();
}

// The state goes to 0 with the buffs, so GetMixMagicToggleIcon returns null until an update sets
// it. The list owns its buffs, so pointers kept outside dangle after this.
void NCSkillStateCache::BuffClearList()
{
    m_nMagicAttributeState = 0;
    for (NCStatusIconItem* Buff : m_Buffs)
    {
        Buff->Clear();
        delete Buff;
    }
    m_Buffs.Empty();
}

INT NCSkillStateCache::BuffAddList(NCStatusIconItem* Buff)
{
    return m_Buffs.AddItem(Buff);
}

INT NCSkillStateCache::BuffGetClassID(INT Index) const
{
    return m_Buffs.IsValidIndex(Index) ? m_Buffs[Index]->ClassID : -1;
}

// Takes the first buff in list order that covers Required. Found is overwritten even by buffs that
// don't match, hence the reset to a blank key at the end.
UBOOL NCSkillStateCache::FindBuff(const MagicSkillUniqueKey& Required, MagicSkillUniqueKey& Found) const
{
    for (const NCStatusIconItem* Buff : m_Buffs)
    {
        Found = BuffKey(*Buff);
        if (Found.Covers(Required))
            return 1;
    }
    Found = MagicSkillUniqueKey();
    return 0;
}

UBOOL NCSkillStateCache::HaveBuff(const MagicSkillUniqueKey& Required) const
{
    MagicSkillUniqueKey Found;
    return FindBuff(Required, Found);
}

// Each mixing toggle overwrites the state, so the last one in the list wins: attributes 2 then 4
// leave 4. One each of 1 to 6 adds up to 21 and turns the state into AllAttributes.
void NCSkillStateCache::UpdateMagicAttributeState(const TArray<INT>& SkillIDs)
{
    INT Sum = 0;
    for (const INT SkillID : SkillIDs)
    {
        const FQvMagicSkillData* Skill = NMagicSkillDataManager::GetObj()->GetMagicSkillData(SkillID, 1, 0);
        if (Skill && Skill->IsMixMagicToggle())
        {
            m_nMagicAttributeState = Skill->MixMagicAttribute;
            Sum += Skill->MixMagicAttribute;
        }
    }
    if (Sum != AllAttributeSum)
        return;
    // All six on: the effect drawn over the changed skills starts over, when it was loaded.
    m_nMagicAttributeState = AllAttributes;
    if (m_pAttachToggleStartTexture)
        m_pAttachToggleStartTexture->ResetAnimation();
}

UTexture* NCSkillStateCache::GetMixMagicToggleIcon()
{
    if (m_nMagicAttributeState < 0 || m_nMagicAttributeState > AllAttributes)
        return nullptr;
    const TCHAR* Name = ToggleIconNames[m_nMagicAttributeState];
    return Name ? LoadSkillStateTexture(m_pToggleIcons[m_nMagicAttributeState], Name) : nullptr;
}

UTexture* NCSkillStateCache::GetAttachToggleStartTexture()
{
    return LoadSkillStateTexture(m_pAttachToggleStartTexture, TEXT("Qv_SKILLTIME.AttachToggleStart.AttachToggleStart_00"));
}

UTexture* NCSkillStateCache::GetActiveUltimateSkillIconEffectTexture()
{
    return LoadSkillStateTexture(m_pAlterSkillOnTexture, TEXT("Qv_SKILLTIME.AlterSkillOn_00"));
}

// Earlier toggle choices are lost here, since the selection is rebuilt from the whole action table
// and not from ActionIDs.
void NCSkillStateCache::SetBasicAction(const TArray<INT>& ActionIDs)
{
    m_BasicActions = ActionIDs;
    InitCurrentSelectedToggleAction();
}

// The first action met in each toggle group starts selected: if group 1 holds actions 10 and 11 in
// table order, 10 gets 1 and 11 gets 0. Actions with a ToggleGroup of 0 or less are left out.
void NCSkillStateCache::InitCurrentSelectedToggleAction()
{
    m_ToggleActions.Empty();
    for (const auto& Pair : GQvGameData->GetActionTable())
    {
        const FQvActionData& Action = Pair.Value;
        if (Action.ToggleGroup <= 0)
            continue;
        UBOOL bGroupSeen = 0;
        for (const FToggleAction& Toggle : m_ToggleActions)
            bGroupSeen |= Toggle.Group == Action.ToggleGroup;
        m_ToggleActions.AddItem({Action.ToggleGroup, Action.ActionID, bGroupSeen ? 0 : 1});
    }
}

// Gives 1 for selected, 0 for a toggle that is off and -1 for an action that isn't a toggle; a
// plain truth test would take -1 for selected.
INT NCSkillStateCache::IsExistSelectedToggleAction(INT ActionID) const
{
    for (const FToggleAction& Toggle : m_ToggleActions)
    {
        if (Toggle.ActionID == ActionID)
            return Toggle.bSelected ? 1 : 0;
    }
    return -1;
}

// Works like radio buttons: choosing one action clears the others of its group and leaves other
// groups alone. An unknown id changes nothing.
void NCSkillStateCache::ChangeCurrentSelectedToggleAction(INT ActionID)
{
    const FToggleAction* Chosen = nullptr;
    for (const FToggleAction& Toggle : m_ToggleActions)
    {
        if (Toggle.ActionID == ActionID)
        {
            Chosen = &Toggle;
            break;
        }
    }
    if (!Chosen)
        return;
    const INT Group = Chosen->Group;
    for (FToggleAction& Toggle : m_ToggleActions)
    {
        if (Toggle.Group == Group)
            Toggle.bSelected = Toggle.ActionID == ActionID ? 1 : 0;
    }
}

// Takes over the pointers in Skills. The self check keeps ClearSkillList from emptying the very
// list being copied. A different array must not hold pointers already in m_CurrentSkills, as those
// are deleted before the copy.
void NCSkillStateCache::SetCurrentSkill(const TArray<FCurrentSkill*>& Skills)
{
    if (&Skills == &m_CurrentSkills)
        return;
    ClearSkillList();
    for (FCurrentSkill* Skill : Skills)
        m_CurrentSkills.AddItem(Skill);
}

void NCSkillStateCache::ClearSkillList()
{
    for (FCurrentSkill* Skill : m_CurrentSkills)
        delete Skill;
    m_CurrentSkills.Empty();
}

void NCSkillStateCache::GetCurrtSkillIDs(TArray<INT>& Out) const
{
    Out.Empty();
    for (const FCurrentSkill* Skill : m_CurrentSkills)
        Out.AddItem(Skill->SkillID);
}

UBOOL NCSkillStateCache::IsContainsCurrentSkill(INT SkillID) const
{
    // Callers usually ask for the same skill again; where the last one was found is tried first.
    static INT Hint = 0;
    // The hint is static, so instances share it and it outlives changes to the list; the bounds
    // and id tests send a stale one on to the search.
    if (Hint < m_CurrentSkills.Num() && m_CurrentSkills[Hint]->SkillID == SkillID)
        return 1;
    for (INT Index = 0; Index < m_CurrentSkills.Num(); ++Index)
    {
        if (m_CurrentSkills[Index]->SkillID == SkillID)
        {
            Hint = Index;
            return 1;
        }
    }
    return 0;
}

INT NCSkillStateCache::GetCurrentSkillID(const FString& Name) const
{
    for (const FCurrentSkill* Skill : m_CurrentSkills)
    {
        if (Skill->Name == Name)
            return Skill->SkillID;
    }
    return 0;
}

// The order decides the result: the subs' first skills are added, then both lists of the main
// agathion are taken out, then the subs' second skills. If the subs have A, B and C as first
// skills, the main has A and a sub has B as a second skill, only C stays. Without a player or
// inventory the list is empty.
void NCSkillStateCache::MakeUnusableAgathionSkillList()
{
    m_UnusableAgathionSkills.Empty();
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    const NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    if (!Player || !Inventory)
        return;
    const FQvAgathionData* Main = WornAgathion(*Player, *Inventory, MainAgathionSlot);
    TArray<const FQvAgathionData*> Subs;
    for (const INT Slot : SubAgathionSlots)
    {
        if (const FQvAgathionData* Sub = WornAgathion(*Player, *Inventory, Slot))
            Subs.AddItem(Sub);
    }
    for (const FQvAgathionData* Sub : Subs)
        AddUnusedAgathionSkills(Sub->FirstSkills);
    if (Main)
    {
        RemoveUnusedAgathionSkills(Main->FirstSkills);
        RemoveUnusedAgathionSkills(Main->SecondSkills);
    }
    for (const FQvAgathionData* Sub : Subs)
        RemoveUnusedAgathionSkills(Sub->SecondSkills);
}

// Records are compared by address, so a skill that two sub-agathions share is listed once,
// provided GetMSData returns the same record for the same key.
void NCSkillStateCache::AddUnusedAgathionSkills(const TArray<FQvAgathionSkill>& Skills)
{
    for (const FQvAgathionSkill& Skill : Skills)
    {
        const FQvMagicSkillData* Record = GQvGameData->GetMSData(Skill.SkillID, Skill.Level, 0);
        if (Record && m_UnusableAgathionSkills.FindItemIndex(Record) == INDEX_NONE)
            m_UnusableAgathionSkills.AddItem(Record);
    }
}

void NCSkillStateCache::RemoveUnusedAgathionSkills(const TArray<FQvAgathionSkill>& Skills)
{
    for (const FQvAgathionSkill& Skill : Skills)
    {
        if (const FQvMagicSkillData* Record = GQvGameData->GetMSData(Skill.SkillID, Skill.Level, 0))
            m_UnusableAgathionSkills.RemoveItem(Record);
    }
}

// A skill with no record gives 0. The list is built with sub-level 0, so the lookup uses 0 too.
UBOOL NCSkillStateCache::UnusableAgathionSkill(INT SkillID, INT Level) const
{
    const FQvMagicSkillData* Record = GQvGameData->GetMSData(SkillID, Level, 0);
    return Record && m_UnusableAgathionSkills.FindItemIndex(Record) != INDEX_NONE;
}
