// NCDataManager: the UI-side central cache of game data, a host object owned by the console and
// kept in the root set. It holds the player's macros (NCMacroList), buffs, actions and learned
// skills (NCSkillStateCache), the quest-arrow state, the virtual names of characters, the party,
// the pet's inventory, the private market, the class tables, the manor list, the dominion flags,
// the tutorial marks and the quest debug switches, owns its companions (event match, GM, dye,
// cool-time and alter-time data) and forwards the alter and cool times to them, and
// offers four resumable walks over the engine's NPC, skill, item and topping-skill tables for the
// natives that list game data. The walks are shared: a first call rewinds a walk for every caller.
#pragma once

#include "GameData.h"
#include "ItemData.h"
#include "GameData/NCMacroList.h"
#include "GameData/NCPartyMemberInfo.h"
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
class NCItem;
class NCItemInfo;
class NCPartyMemberInfo;
class UTexture;
class User;
struct ItemSlotRecord;

class PANDREL_API NCDataManager : public UObject, public NCMacroList, public NCSkillStateCache
{
    DECLARE_SCRIPT_CLASS(NCDataManager, UObject)

    // Creates the companions.
    NCDataManager();

    // The host's Destroy, then Clear, the walks, the companions.
    void Destroy() override;
    // Empties the in-game data of the character that leaves the game (at a restart): its learned
    // skills, buffs, party, macros (stopped and freed), cool times, pet inventory, tutorial marks
    // and private-market items. The quest-arrow state, the virtual names, the actions, the alter
    // times and the companions stay.
    void Clear();

    // The learned skills replaced: the macros find the skills their lines name again.
    void SetCurrentSkill(const TArray<FCurrentSkill*>& Skills)
    {
        NCSkillStateCache::SetCurrentSkill(Skills);
        MacroRefindCommandSkillID();
    }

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
    // The virtual name of a real name, or else that of a party member with that real name; empty
    // when neither has one.
    FString VirtualNameGet(const FString& RealName) const;
    // Gives a user the name its cursed weapon's transformation or its dominion war shows it under,
    // when it has one (NCDataManagerTables.cpp).
    void VirtualNameAdd(const FString& RealName, User* Record);
    // The name a castle's dominion war gives its fighters; empty when it has none.
    static FString GetVirtualNameForDominionWar(INT CastleID);
    // The NPC name of a transformation at a level; empty when it has none.
    static FString GetVirtualNameForCursed(INT TransformID, INT Level);

    // The party, in the party window's order (NCDataManagerParty.cpp). Creature ids are unique.
    // Takes the member; 0, and nothing taken, for null or a creature id already listed.
    INT AddPartyMember(NCPartyMemberInfo* Member);
    void UpdatePartyData(INT CreatureID, const NCUserName& Name, INT CurHP, INT MaxHP, INT CurMP, INT MaxMP,
                         INT CurCP, INT MaxCP, INT ClassID, INT Level, INT Vitality, INT Substitute);
    // 1 whether or not the member was listed.
    INT DeletePartyMember(INT CreatureID);
    INT DeleteAllPartyMember();
    // Copies the record into the master's pet, or into its summon of the record's servant id; 0
    // when the master is not listed or the record is null.
    INT AddPartyPet(INT MasterID, const PartyMemberPetInfo* Pet);
    INT AddPartySummon(INT MasterID, const PartyMemberSummonInfo* Summon);
    void UpdatePartyPetData(INT MasterID, INT ServantID, INT ClassID, INT Type, INT HP, INT MaxHP, INT MP, INT MaxMP);
    void UpdatePartySummonData(INT MasterID, INT ServantID, INT ClassID, INT Type, INT HP, INT MaxHP, INT MP,
                               INT MaxMP);
    void DeletePartyPetData(INT MasterID);
    void DeletePartySummmonData(INT MasterID, INT ServantID);
    // The sign of whichever member, pet or summon has the creature id; 0 when none has it.
    INT SetPartyMemberTacticalSign(INT CreatureID, INT Sign);
    INT GetPartyMemberTacticalSign(INT CreatureID, INT& OutSign) const;
    INT GetPartyMemberCount() const { return m_PartyMembers.Num(); }
    // -1 when the creature is not a member.
    INT GetPartyMemberIndexWithCreatureID(INT CreatureID) const;
    UBOOL IsPartyMember(INT CreatureID) const { return m_PartyMembersByID.Find(CreatureID) != nullptr; }
    NCPartyMemberInfo* GetPartyMemberInfoWithCreatureID(INT CreatureID) const;
    // -1 outside the list.
    INT GetPartyMemberCreatureID(INT Index) const;
    // The member's virtual name when asked for and used, else its server or real name; empty
    // outside the list and for a member without a creature id.
    FString GetPartyMemberName(INT Index, UBOOL bServerName, UBOOL bVirtualName) const;
    FString GetPartyMemberVirtualNameByRealName(const FString& RealName) const;
    // Moves the member at From to To, the others keeping their order; nothing unless both lie in
    // the list and differ.
    void MovePartyMember(INT From, INT To);
    // Whether the player leads the party, and the leader's user record (null when none is known).
    UBOOL AmIMaster() const;
    User* GetMyPartyMaster() const;
    void SetMyUserID(INT ID) { m_MyUserID = ID; }
    INT GetMyUserID() const { return m_MyUserID; }

    // The pet's inventory, in arrival order (NCDataManagerItems.cpp).
    static constexpr INT MaxPetInventoryItems = 160;
    void PetInventoryClear();
    // Nothing when the inventory is full.
    void PetInventoryAddItem(const ItemSlotRecord& Record);
    // Kind 1 adds (also when full), 2 updates and 3 removes the record's item; 0 for an item not
    // held and for other kinds.
    INT PetInventoryUpdateItem(INT Kind, const ItemSlotRecord& Record);
    // Null when not held, and for a server id not above 0.
    NCItem* PetInventoryFindItem(INT ServerID) const;
    INT PetInventoryGetCount() const { return m_PetInventory.Num(); }
    NCItem* PetInventoryGetNth(INT Index) const
    {
        return m_PetInventory.IsValidIndex(Index) ? m_PetInventory[Index] : nullptr;
    }
    // The item description of a server's record: Out starts as a default description, then takes
    // the game data's values of its class and the record's; a class without game data (or a
    // negative one) leaves it default.
    static void PetInventoryInfo2ItemInfo(const ItemSlotRecord& Record, NCItemInfo& Out);

    // The private market's merchants and items, each replaced by a new one of the same id.
    void AddPrivateMarketMerchantInfo(INT MerchantID, const FString& Name, FLOAT X, FLOAT Y, FLOAT Z);
    // An empty name and a zero location for a merchant not stored.
    FString FindPrivateMarketMerchantName(INT MerchantID) const;
    FVector FindPrivateMarketMerchantLocation(INT MerchantID) const;
    UBOOL HasPrivateMarketMerchant(INT MerchantID) const { return m_MarketMerchants.Find(MerchantID) != nullptr; }
    void DeleteAllPrivateMarketMerchantInfo() { m_MarketMerchants.Empty(); }
    void AddPrivateMarketItemInfo(const ItemSlotRecord& Record);
    NCItem* FindPriavteMarketItem(INT ServerID) const { return m_MarketItems.FindRef(ServerID); }
    // The refined name, after "+N " for an enchanted item; empty for an item not stored.
    FString FindPriavteMarketItemName(INT ServerID) const;
    void DeleteAllPrivateMarketItemInfo();

    // Class lines and class names (NCDataManagerTables.cpp).
    // The first class of the class's line; 0 for a class not in the table.
    INT GetClassGroup(INT ClassID) const { return m_ClassGroups.FindRef(ClassID); }
    // Appends the classes of the line, then the classes every member of the line may take.
    void GetEnableClassList(INT GroupID, TArray<INT>& Out) const;
    // The system string of the class's name; 0 for none.
    static constexpr INT ClassNameCount = 192;
    INT GetClassNameSysStringIndexByClassIndex(INT ClassID) const;

    // The manor list.
    void ClearManorInfo() { m_Manors.Empty(); }
    void AddManorInfo(INT ManorID, const FString& Name);
    INT GetManorCount() const { return m_Manors.Num(); }
    // "Invalid" outside the list.
    FString GetManorName(INT Index) const;
    // -1 outside the list.
    INT GetManorID(INT Index) const;

    // The dominions' flag icons, loaded once; null for a dominion without one.
    UTexture* GetDominionFlagIconTex(INT DominionID) const { return m_DominionFlags.FindRef(DominionID); }

    // The tutorials the player has seen: 1,024 marks, the first in the top bit of the first byte.
    static constexpr INT TutorialListBytes = 128;
    void TutorialListInit(const BYTE* Block);
    // Non-zero when set; 0 outside 0 to 1,023.
    INT TutorialListCheck(INT Index) const;
    void TutorialListMark(INT Index);
    void TutorialListClear();

    // Quest debug output switches: bit 0 the quest target, bit 1 the 3D arrow. Kind -1 is all.
    void SetQuestDebugInfo(INT Kind, INT bOn);
    UBOOL IsShowQuestDebugInfo(INT Kind) const { return (m_QuestDebugInfo >> (Kind & 31)) & 1; }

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
    // Where the 3D arrow points.
    FVector Arrow3DTargetPos;
    // Whether the radar shows the quest target and the arrow points at it.
    INT ShowTargetInRadar = 0;
    INT ShowArrow = 0;
    // The quest the target belongs to, its level, where the target is and its name.
    INT QuestID = 0;
    INT QuestLevel = 0;
    FVector TargetPos;
    FString TargetName;
    // Whether the party's buffs were last shown; the "ShowPartyBuff" key shows them by this flag
    // and inverts it.
    INT bShowPartyBuff = 0;

private:
    // The position of a walk in its table's storage order.
    struct FDataIterator
    {
        DECLARE_GMALLOC_NEW
        INT Index = 0;
    };

    struct FMarketMerchant
    {
        FString Name;
        FVector Location;
    };
    struct FManorInfo
    {
        INT ManorID = 0;
        FString Name;
    };

    static void ClearIterator(FDataIterator*& Iterator);
    static NCItem* NewItem(const ItemSlotRecord& Record);
    void InitClassGroup();
    void InitClassNameSysString();
    void LoadDominionFlagIconTex();
    void UnloadDominionFlagIconTex();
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
    TArray<NCPartyMemberInfo*> m_PartyMembers;
    // The same members by creature id, so that adding one need not walk the list for its id.
    TMap<INT, NCPartyMemberInfo*> m_PartyMembersByID;
    INT m_MyUserID = 0;
    TArray<NCItem*> m_PetInventory;
    TMap<INT, FMarketMerchant> m_MarketMerchants;
    TMap<INT, NCItem*> m_MarketItems;
    TMap<INT, INT> m_ClassGroups;
    INT m_ClassNameSysStrings[ClassNameCount] = {};
    TArray<FManorInfo> m_Manors;
    TMap<INT, UTexture*> m_DominionFlags;
    TArray<UTexture*> m_DominionFlagTextures;
    BYTE m_TutorialList[TutorialListBytes] = {};
    DWORD m_QuestDebugInfo = 0;
};
