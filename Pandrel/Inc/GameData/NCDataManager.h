// NCDataManager: the UI-side central cache of game data, a host object owned by the console and
// kept in the root set. It holds the player's macros (NCMacroList), buffs, actions and learned
// skills (NCSkillStateCache), the quest-arrow state and the virtual names of characters, owns its
// companions (event match, GM, dye, cool-time and alter-time data) and forwards the alter and
// cool times to them, and
// offers four resumable walks over the engine's NPC, skill, item and topping-skill tables for the
// natives that list game data. The walks are shared: a first call rewinds a walk for every caller.
#pragma once

#include "GameData.h"
#include "ItemData.h"
#include "GameData/NCMacroList.h"
#include "GameData/NCSkillStateCache.h"
#include "Binding/ScriptClass.h"

struct FEventAlarmUIData;
struct FQvFactionUIData;
struct FQvMonsterBookUIData;
struct FQvUserFactionUIInfo;
class NAlterTimeManager;
class NCCooltimeManager;
class NCEventMatchData;
class NCGMData;
class NCHennaData;
class NAlterTimeIcon;
class NCCoolTimeIcon;
class User;

class PANDREL_API NCDataManager : public UObject, public NCMacroList, public NCSkillStateCache
{
    DECLARE_SCRIPT_CLASS(NCDataManager, UObject)

    // Creates the companions.
    NCDataManager();

    // The host's Destroy, then Clear, the walks, the companions.
    void Destroy() override;
    // Empties the in-game data of the character that leaves the game (at a restart): its learned
    // skills, buffs, macros (stopped and freed), cool times and quest target. The virtual names,
    // the actions, the alter times and the companions stay.
    void Clear();
    // The party member records come with the party handlers; none are held yet.
    INT GetPartyMemberCount() const { return 0; }

    // The companions; never null while the manager lives.
    NCEventMatchData* GetEventMatchData() const { return m_pEventMatchData; }
    NCGMData* GetGMData() const { return m_pGMData; }
    NCHennaData* GetHennaData() const { return m_pHennaData; }

    // Alter times (NCDataManagerTimes.cpp), forwarded to the alter-time manager.
    INT AlterTimeAddItem(INT BaseClassID, INT AlteredClassID);
    INT AlterTimeStart(INT BaseClassID, FLOAT Seconds);
    INT AlterTimeRemoveItem(INT BaseClassID);
    NAlterTimeIcon* AlterTimeFindItemUsingOriginalClassID(INT BaseClassID) const;
    UBOOL IsExistAlterTime(INT BaseClassID) const;
    UBOOL IsActivateAlterSkill(INT BaseClassID) const;
    INT SetInvalidAlterSkill(INT Type);
    INT GetInvalidAlterSkillList(TArray<INT>& Out) const;
    // Whether the skill cool time of any altered skill runs.
    UBOOL IsExistAlterSkillStartedCoolTime() const;
    // Cool times, forwarded to the cool-time manager; kind 4 never counts as running.
    NCCoolTimeIcon* CoolTimeAddItem(INT ID, INT Kind, INT ReuseGroup);
    void CoolTimeStart(INT ID, INT Kind, FLOAT Remaining, INT ReuseGroup, FLOAT Total);
    INT CoolTimeFindItem(INT ID, INT Kind, NCCoolTimeIcon** Out) const;
    UBOOL IsCoolTimeProgressing(INT ID, INT Kind) const;
    void CoolTimeReset();
    void CoolTimeClear();

    // Virtual names: the name a character is shown under in place of its own.
    // Gives the engine's record the virtual name and maps the real name to it.
    void SetVirtualName(User* Record, const FString& VirtualName, const FString& RealName);
    void VirtualNameRemove(const FString& RealName);
    // The virtual name of a real name; empty when it has none.
    FString VirtualNameGet(const FString& RealName) const;

    // The walks over the engine's tables. A first call makes the walk when it has none, rewinds
    // it and gives the first entry's id; a next call advances; both give -1 past the end (and a
    // next call -1 without a walk).
    INT NPCDataGetFirstID();
    INT NPCDataGetNextID();
    // Skill ids repeat, once per level and sub-level row.
    INT SkillDataGetFirstID();
    INT SkillDataGetNextID();
    INT ItemDataGetFirstID();
    INT ItemDataGetNextID();
    // As ItemDataGetNextID, and the item's row into OutData (null past the end; untouched without
    // a walk).
    INT ItemDataGetNextIDAndData(const FQvItemDataBase*& OutData);
    // The topping-skill rows shown before the player chooses (the default flag set); null at the
    // end, and a next call null without a walk.
    const FQvToppingSkillData* GetFirstDefaultToppingSkillData();
    const FQvToppingSkillData* GetNextDefaultToppingSkillData();
    void NPCDataIteratorClear() { ClearIterator(m_pNPCDataIterator); }
    void SkillIDDataIteratorClear() { ClearIterator(m_pSkillDataIterator); }
    void ItemDataIteratorClear() { ClearIterator(m_pItemDataIterator); }
    void ToppingSkillDataIteratorClear() { ClearIterator(m_pToppingSkillDataIterator); }

    // The engine's contents records as the scripts' structures (NCDataManagerConvert.cpp). Each
    // does nothing when either is null; records the game data lacks leave their members as they
    // were. The lists are emptied before they are filled, so that a reused structure holds only
    // the new record's values.
    // With the NPC's names and rewards, the player's progress (0, 0, 1 without one), the reward
    // items' names, the zone's and the faction's names.
    static void ConvertMonsterBookDataToUIData(const FQvMonsterBookData* Record, FQvMonsterBookUIData* Out);
    // With the start and end as local seconds since 1970; the day values fill the first seven
    // entries of the caller's list.
    static void ConvertEventAlarmDatatoUIData(const FQvEventAlarmData* Record, FEventAlarmUIData* Out);
    // With the NPCs' names, the zones' names and levels, and per level its quests (id and level
    // pairs; an odd last value is ignored) with their names.
    static void ConvertFactionDataToUIData(const FQvFactionData* Record, FQvFactionUIData* Out);
    static void ConvertUserFactionInfoToUIInfo(const QvUserFactionInfo* Record, FQvUserFactionUIInfo* Out);

    // The quest target: followed while the flag is set; the 3D arrow's target type (0 none).
    BYTE bQuestOn = 0;
    INT Arrow3DTargetType = 0;
    // Whether the radar shows the quest target and the arrow points at it.
    INT ShowTargetInRadar = 0;
    INT ShowArrow = 0;

private:
    // The position of a walk in its table's storage order.
    struct FDataIterator
    {
        DECLARE_GMALLOC_NEW
        INT Index = 0;
    };

    static void ClearIterator(FDataIterator*& Iterator);
    // Makes the walk when it has none (asserting Name) and rewinds it.
    static FDataIterator& Rewind(FDataIterator*& Iterator, const ANSICHAR* Name);
    // Moves the walk one entry on, never past the end of a table of Count entries; false at the end.
    static UBOOL Advance(FDataIterator& Iterator, INT Count);
    // From the walk's entry on, the first default topping row; the walk stops on it or at the end.
    static const FQvToppingSkillData* FindDefaultTopping(FDataIterator& Iterator);

    NCEventMatchData* m_pEventMatchData = nullptr;
    NCGMData* m_pGMData = nullptr;
    NCCooltimeManager* m_pCooltimeManager = nullptr;
    NAlterTimeManager* m_pAlterTimeManager = nullptr;
    NCHennaData* m_pHennaData = nullptr;
    FDataIterator* m_pNPCDataIterator = nullptr;
    FDataIterator* m_pSkillDataIterator = nullptr;
    FDataIterator* m_pItemDataIterator = nullptr;
    FDataIterator* m_pToppingSkillDataIterator = nullptr;
    TMap<FString, FString> m_VirtualNames;
};
