// FQvGameData: the engine's game data as the module reads it: the system texts (the string table
// and the system-message records, ids 0 to 9,999), the NPC, skill, quest, hunting-zone, action,
// command and topping-skill tables, the names of the records of a few more tables (castles,
// classes among them), the contents records (monster book, event alarms, factions) and the
// filtered words. Tests fill it directly; the host loads it from the tab-separated files of a
// folder (LoadGameDataFolder; the formats in Data/GameData/README.md).
#pragma once

#include "AlchemyGameData.h"
#include "CoreTypes.h"
#include "GameDataRecords.h"
#include "ItemData.h"
#include "Malloc.h"
#include "MagicSkillData.h"
#include "MovieData.h"
#include "PledgeGameData.h"
#include "Map.h"
#include "SetItemData.h"
#include "ShopGameData.h"
#include "String.h"
#include "ZoneMapData.h"

class UTexture;

// One system message of the game data.
struct FQvSystemMsgData
{
    // The text with its placeholders ("$s1") and Korean particle markers.
    FString Format;
    // 4 popup dialog only, 8 popup dialog and chat line, anything else a chat line.
    INT Kind = 0;
    // Sound and voice played with the message; empty plays nothing.
    FString SoundName;
    FString VoiceName;
    // The Flash screen message and its parameter text; an empty text shows none.
    FString ScreenMsg;
    FString ScreenMsgParam;
    // The on-screen text, the message's group, its font colour (ARGB) and its presentation.
    FString OnScreenMsg;
    FString Group;
    DWORD FontColor = 0xFF000000;
    INT FontType = 0;
    INT LifeTime = 0;
    INT AnimationType = 0;
    INT BackgroundType = 0;
};

// One soul-crystal (ensoul) option of the game data, as the UI reads it.
struct FQvEnsoulOptionData
{
    FQvEnsoulOptionData() = default;
    explicit FQvEnsoulOptionData(const FString& InName) : Name(InName) {}

    FString Name;
    INT OptionType = 0;
    INT OptionStep = 0;
    FString Description;
    FString IconTexture;
    FString IconPanelTexture;
    INT ExtractionItemID = 0;
};

// One fee entry of the ensoul tables: an item and how many of it.
struct FQvEnsoulFeeEntry
{
    INT ItemID = 0;
    INT ItemCount = 0;
};

// The fees of an ensoul fee key: four ensoul-fee lists, chosen by two selectors (each 1 or any
// other value) in the order (other, 1), (other, other), (1, 1), (1, other), then the two
// extraction-fee lists, for selector 1 and for any other value.
struct FQvEnsoulFeeData
{
    static constexpr INT ListCount = 6;
    TArray<FQvEnsoulFeeEntry> Lists[ListCount];
};

// A soul stone (by its item class id): the slot type it fits and the options it offers.
struct FQvEnsoulStoneData
{
    INT SlotType = 0;
    TArray<INT> OptionIDs;
    // The number of options the record states; readers bound it by OptionIDs.
    INT OptionCount = 0;
};

// One record of the two-material enchant combinations: the two materials, the result block and
// whether the combination shows the no-fail result effect.
struct FQvEnchantCombinationData
{
    INT FirstClassID = 0;
    INT SecondClassID = 0;
    INT Result[4] = {};
    BYTE bNoFailResultEffect = 0;
};

struct FQvAgitDecoNpcPair
{
    INT First = 0;
    INT Second = 0;
};

// A clan hall decoration: eight values, a 64-bit value, pairs, a value, the system string index
// of its name and two lists the decoration window filters by.
struct FQvAgitDecoNpcData
{
    INT Values[8] = {};
    SQWORD Value64 = 0;
    TArray<FQvAgitDecoNpcPair> Pairs;
    INT Value = 0;
    INT NameIndex = 0;
    TArray<INT> FirstList;
    TArray<INT> SecondList;
};

// One NPC of the game data, as the UI reads it.
// One row of the shortcut-alias table: a command that key bindings may name, with the ids of
// the system string that names it and of the system message that tells about it (0 when none).
struct FQvShortcutData
{
    INT ID = 0;
    FString Command;
    INT SysString = 0;
    INT SysMsg = 0;
};

struct FQvNpcData
{
    FQvNpcData() = default;
    explicit FQvNpcData(const FString& InName, BYTE bInShowHP = 0) : Name(InName), bShowHP(bInShowHP) {}

    FString Name;
    // Whether the NPC's hit points are shown to the player.
    BYTE bShowHP = 0;
    // The title shown under the name.
    FString Nick;
    INT Level = 0;
    // The two reward values of defeating the NPC (experience, then skill points).
    DOUBLE RewardExp = 0.0;
    DOUBLE RewardSP = 0.0;
    TArray<WORD> Properties;
    // The mesh and the textures the NPC is drawn with, and its icon.
    FString MeshName;
    TArray<FString> TextureNames;
    FString IconName;
    // What summoning the NPC takes: its grade, how many may be out at once, and its sort.
    INT SummonGrade = 0;
    INT SummonMaxCount = 0;
    INT SummonSort = 0;
    // The pawn class a character viewport spawns for the NPC, and three values it copies.
    FString PawnClassName;
    INT PreviewValues[3] = {};
    // The NPC's own draw scale; 0 or less keeps the pawn's.
    FLOAT Scale = 0.f;
};

// An entry of the statistic tree: the one root, a category or a statistic, with its children's ids
// in the order the statistics window lists them.
struct FQvStatisticData
{
    INT ID = 0;
    FString Name;
    FString Unit;
    INT UnitType = 0;
    INT ZeroInvisible = 0;
    TArray<INT> ChildIDs;
    UBOOL bRoot = 0;

    UBOOL IsRoot() const { return bRoot; }
};

// The pair of an enchant stat-bonus constant.
struct FQvEnchantStatBonus
{
    FLOAT First = 0.f;
    FLOAT Second = 0.f;
};

// The game data's tables of which the UI reads only the name of a record, by id.
enum EQvNameTable : INT
{
    QVNAMES_Castle,
    // By world id: the world's name.
    QVNAMES_World,
    QVNAMES_InstantZone,
    QVNAMES_StaticObject,
    // By dye id: the name of the dye's item.
    QVNAMES_Dye,
    // By monster-book entry: the name of the entry's NPC.
    QVNAMES_MonsterBook,
    QVNAMES_Faction,
    QVNAMES_PledgeMastery,
    // By castle id: where the castle stands, and its description.
    QVNAMES_CastleLocation,
    QVNAMES_CastleDesc,
    // By NPC-string id: the texts (formats with "$s" parameters) that pages show by number.
    QVNAMES_NpcString,
    // By castle id: the name that the castle's dominion war shows its fighters under.
    QVNAMES_DominionWarName,
    // By tutorial id: the tutorial's name.
    QVNAMES_Tutorial,
    // By entry: the names of the clan member ranks.
    QVNAMES_PledgeMemberRank,
    // By zone id: the zone's name.
    QVNAMES_Zone,
    QVNAMES_Count,
};

// The units whose localized words follow the numbers of time texts.
enum EQvTimeUnit : INT
{
    QVTIME_Day,
    QVTIME_Hour,
    QVTIME_Minute,
    QVTIME_Second,
};

class CORE_API FQvGameData
{
public:
    DECLARE_GMALLOC_NEW

    FQvGameData() { ResetRoutingTexts(); }
    ~FQvGameData();
    FQvGameData(const FQvGameData&) = delete;
    FQvGameData& operator=(const FQvGameData&) = delete;

    static constexpr INT MaxSystemStrings = 10000;
    static constexpr INT MaxSystemMessages = 10000;

    // System string Index; empty when the table has none (also outside 0 to 9,999).
    FString GetSystemString(INT Index) const;
    // The stored text of system string Index, which lives until the string is set again; null
    // when the table has none.
    const FString* FindSystemString(INT Index) const { return SystemStrings.Find(Index); }
    // Sets system string Index; an index outside 0 to 9,999 is logged and ignored.
    void SetSystemString(INT Index, const FString& Text);

    // The record of system message Id, or null when it is not defined.
    const FQvSystemMsgData* GetSystemMsgData(INT Id) const;
    // The format text of system message Id; empty when it is not defined.
    FString GetSystemMsgFormat(INT Id) const;
    // Defines system message Id; an id outside 0 to 9,999 is logged and ignored.
    void SetSystemMsgData(INT Id, const FQvSystemMsgData& Record);

    // The localized word of a time unit (system strings 1109, 1110, 1111 and 2001).
    FString GetTimeUnitWord(EQvTimeUnit Unit) const;
    // The format of the less-than-a-minute message (system message 4360), with one parameter.
    FString GetLessThanMinuteFormat() const;

    // Reads a system-text table file (UTF-8 or UTF-16 text) and imports it; 0, with a warning,
    // when the file cannot be read.
    UBOOL LoadSystemTexts(const TCHAR* Filename);
    // Imports the records of a system-text table; returns how many were taken. One record per
    // line, fields separated by tabs, empty lines and lines starting with "#" ignored:
    //   String<TAB>id<TAB>text
    //   Message<TAB>id<TAB>kind<TAB>format[<TAB>sound<TAB>voice<TAB>screen message<TAB>screen parameter]
    // A record replaces the one with the same id. A malformed line is logged (with SourceName and
    // its line number) and skipped.
    INT ImportSystemTexts(const FString& Text, const TCHAR* SourceName);

    // The NPC of Id, or null; the table is empty until the host loads one.
    const FQvNpcData* GetNpcData(INT Id) const { return Npcs.Find(Id); }
    // Empty when the NPC is unknown.
    FString GetNpcName(INT Id) const;
    void SetNpcData(INT Id, const FQvNpcData& Record) { Npcs.Set(Id, Record); }
    const TMap<INT, FQvNpcData>& GetNpcTable() const { return Npcs; }

    // The soul-crystal option of Id, or null; the table is empty until the host loads one.
    const FQvEnsoulOptionData* GetEnsoulOptionData(INT Id) const { return EnsoulOptions.Find(Id); }
    void SetEnsoulOptionData(INT Id, const FQvEnsoulOptionData& Record) { EnsoulOptions.Set(Id, Record); }
    // The ensoul fees of a fee key and the soul stone of an item class id, or null.
    const FQvEnsoulFeeData* GetEnsoulFeeData(INT FeeKey) const { return EnsoulFees.Find(FeeKey); }
    void SetEnsoulFeeData(INT FeeKey, const FQvEnsoulFeeData& Record) { EnsoulFees.Set(FeeKey, Record); }
    const FQvEnsoulStoneData* GetEnsoulStoneData(INT ClassID) const { return EnsoulStones.Find(ClassID); }
    void SetEnsoulStoneData(INT ClassID, const FQvEnsoulStoneData& Record) { EnsoulStones.Set(ClassID, Record); }

    // The two-material enchant combinations in their stored order; null while the game data has
    // no such table.
    const TArray<FQvEnchantCombinationData>* GetEnchantCombinationTable() const
    {
        return bHasEnchantCombinations ? &EnchantCombinations : nullptr;
    }
    void AddEnchantCombination(const FQvEnchantCombinationData& Record)
    {
        bHasEnchantCombinations = 1;
        EnchantCombinations.AddItem(Record);
    }

    // The clan hall decorations by id, in their stored order; null while the game data has no
    // such table.
    const TMap<INT, FQvAgitDecoNpcData>* GetAgitDecoNpcTable() const { return bHasAgitDecoNpcs ? &AgitDecoNpcs : nullptr; }
    void SetAgitDecoNpcData(INT Id, const FQvAgitDecoNpcData& Record)
    {
        bHasAgitDecoNpcs = 1;
        AgitDecoNpcs.Set(Id, Record);
    }

    // The new hair ids of the extended hair list of a mesh type; null for a mesh type without one.
    const TArray<INT>* GetExtendedHairList(INT MeshType) const { return ExtendedHairs.Find(MeshType); }
    void SetExtendedHairList(INT MeshType, const TArray<INT>& HairIDs) { ExtendedHairs.Set(MeshType, HairIDs); }

    // The pawn viewer's appearance lists: per race (0 to 19) the names of its base face textures
    // ("package.name") and the ids of its extra faces and extra hair styles; per hair style the
    // ids of its extra hair colours. Null for a race or style without lists.
    struct FRaceAppearance
    {
        TArray<FString> FaceTextureNames;
        TArray<INT> ExtraFaceIDs;
        TArray<INT> ExtraHairStyleIDs;
    };
    const FRaceAppearance* GetRaceAppearance(INT Race) const { return RaceAppearances.Find(Race); }
    void SetRaceAppearance(INT Race, const FRaceAppearance& Lists) { RaceAppearances.Set(Race, Lists); }
    const TArray<INT>* GetExtraHairColorList(INT HairStyle) const { return ExtraHairColors.Find(HairStyle); }
    void SetExtraHairColorList(INT HairStyle, const TArray<INT>& ColorIDs) { ExtraHairColors.Set(HairStyle, ColorIDs); }

    // The symbol texture of an alias (an item grade's name, such as "grades"), loaded on first
    // use; null when no texture is named for the alias or it cannot be loaded.
    UTexture* GetSymbolTextureFromAlias(const FString& Alias) const;
    void SetSymbolTextureName(const FString& Alias, const FString& TextureName) { SymbolTextures.Set(Alias, TextureName); }

    // The skill row of (skill id, level, sub-level), or null; empty until the host loads one.
    // GetMSData counts as a look-up, GetMagicSkillData does not.
    const FQvMagicSkillData* GetMagicSkillData(INT SkillID, INT Level, INT SubLevel) const;
    const FQvMagicSkillData* GetMSData(INT SkillID, INT Level, INT SubLevel) const
    {
        ++MSDataLookUps;
        return GetMagicSkillData(SkillID, Level, SubLevel);
    }
    // Adds a row, replacing the one with the same skill id, level and sub-level.
    void SetMagicSkillData(const FQvMagicSkillData& Row);
    void SetMagicSkillData(FQvMagicSkillData&& Row);
    // The skill rows in the order they were added, keyed by MagicSkillKey. A row stays where it
    // is while more are added.
    const TMap<QWORD, FQvMagicSkillData*>& GetMagicSkillTable() const { return MagicSkills; }
    static QWORD MagicSkillKey(INT SkillID, INT Level, INT SubLevel)
    {
        return (static_cast<QWORD>(static_cast<DWORD>(SkillID)) << 32) | (static_cast<QWORD>(Level & 0xFFFF) << 16) |
               static_cast<QWORD>(SubLevel & 0xFFFF);
    }

    // The game database's table "MSAffectData": the rows whose "skill_id" is the skill's, in the
    // order they were added (Out emptied first); the table is missing while it has no row.
    void SelectMSAffectData(INT SkillID, TArray<FQvMSAffectData>& Out) const;
    void AddMSAffectData(const FQvMSAffectData& Row) { MSAffectRows.AddItem(Row); }

    // What the skill of (skill id, level, sub-level) needs before it can be used, or null.
    const FQvMSConditionData* GetMSConditionData(INT SkillID, INT Level, INT SubLevel) const;
    // Adds or replaces the conditions of a skill.
    void SetMSConditionData(const MagicSkillUniqueKey& Key, const FQvMSConditionData& Condition);
    // How many times the skill and condition rows were asked for since the last Clear (for
    // tests of the callers' caches).
    INT GetMSDataLookUps() const { return MSDataLookUps; }

    // The captions of a skill's way of working: the ordinary skill of operate type 2, any other
    // ordinary skill, a song or dance, another magic type, and operate type 4.
    enum EOperateTypeCaption : INT
    {
        OPCAPTION_Active,
        OPCAPTION_Ordinary,
        OPCAPTION_SongDance,
        OPCAPTION_OtherMagic,
        OPCAPTION_Passive,
        OPCAPTION_Count,
    };
    const FString& GetOperateTypeCaption(EOperateTypeCaption Caption) const { return OperateTypeCaptions[Caption]; }
    void SetOperateTypeCaption(EOperateTypeCaption Caption, const FString& Text) { OperateTypeCaptions[Caption] = Text; }

    // The agathion of an item class at an enchant level, or null.
    const FQvAgathionData* GetAgathionData(INT ClassID, INT EnchantLevel) const
    {
        return Agathions.Find((static_cast<QWORD>(static_cast<DWORD>(ClassID)) << 32) | static_cast<DWORD>(EnchantLevel));
    }
    void SetAgathionData(INT ClassID, INT EnchantLevel, const FQvAgathionData& Record)
    {
        Agathions.Set((static_cast<QWORD>(static_cast<DWORD>(ClassID)) << 32) | static_cast<DWORD>(EnchantLevel), Record);
    }

    // Dyes by dye id, alter skills by record id, and the class-role list in its order.
    const FQvHennaData* GetHennaData(INT HennaID) const { return Hennas.Find(HennaID); }
    void SetHennaData(INT HennaID, const FQvHennaData& Record) { Hennas.Set(HennaID, Record); }
    const FQvAlterSkillData* GetAlterSkillData(INT RecordID) const { return AlterSkills.Find(RecordID); }
    void SetAlterSkillData(INT RecordID, const FQvAlterSkillData& Record) { AlterSkills.Set(RecordID, Record); }
    // The ids of the alter-skill records that a trigger of the object type and id switches on,
    // in the order they were added; emptied first.
    void FindAlterSkill(INT ObjectType, INT TriggerID, TArray<INT>& Out) const;
    const TArray<FQvClassRole>& GetClassRoleList() const { return ClassRoles; }
    void AddClassRole(const FQvClassRole& Entry) { ClassRoles.AddItem(Entry); }
    // The class information table by class id; null while the game data has no such table.
    const TMap<INT, FQvClassInfoData>* GetClassInfoTable() const { return ClassInfos.Num() ? &ClassInfos : nullptr; }
    void SetClassInfoData(INT ClassID, const FQvClassInfoData& Record) { ClassInfos.Set(ClassID, Record); }
    // The extended initial statistics of three keys, or null.
    const FQvCharacterInitialStatExData* GetCharacterInitialStatExData(INT First, INT Second, INT Third) const;
    void AddCharacterInitialStatExData(const FQvCharacterInitialStatExData& Record) { InitialStatsEx.AddItem(Record); }
    // The alchemy skill table: null while it has no record; the records of a skill id in the
    // order they were added (Out emptied first).

    // The quest of an id at a level, or null.
    const FQvQuestData* GetQuestData(INT QuestID, INT Level) const;
    // The name of a quest at a level; empty when the quest table has none.
    FString GetQuestName(INT QuestID, INT Level) const;
    void SetQuestName(INT QuestID, INT Level, const FString& Name);
    // Adds a quest, replacing the one with the same id and level.
    void SetQuestData(const FQvQuestData& Record);
    const TMap<QWORD, FQvQuestData>& GetQuestTable() const { return Quests; }

    // The quest-name table, in its order (several rows per quest, one per step).
    const TArray<FQvQuestNameData>& GetQuestNameTable() const { return QuestNames; }
    void AddQuestNameData(const FQvQuestNameData& Row) { QuestNames.AddItem(Row); }
    // The mark condition of a quest over an NPC, or null.
    const FQvQuestMarkConditionData* GetQuestMarkConditionData(INT QuestID, INT NpcID) const
    {
        return QuestMarkConditions.Find(QuestNpcKey(QuestID, NpcID));
    }
    void SetQuestMarkConditionData(INT QuestID, INT NpcID, const FQvQuestMarkConditionData& Record)
    {
        QuestMarkConditions.Set(QuestNpcKey(QuestID, NpcID), Record);
    }
    // The level wording of the quest list: for a quest without a minimum level, and written
    // after the minimum level of a quest without a maximum.
    FString QuestNoMinLevelText;
    FString QuestNoMaxLevelText;

    const FQvHuntingZoneData* GetHuntingZoneData(INT ZoneID) const { return HuntingZones.Find(ZoneID); }
    void SetHuntingZoneData(const FQvHuntingZoneData& Record) { HuntingZones.Set(Record.ZoneID, Record); }
    // The name of the zone a world location lies in: the hunting zone nearest to it; empty when
    // the table has none.
    FString GetZoneName(const FVector& Location) const;

    const FQvActionData* GetActionData(INT ActionID) const { return Actions.Find(ActionID); }
    void SetActionData(const FQvActionData& Record) { Actions.Set(Record.ActionID, Record); }
    const TMap<INT, FQvActionData>& GetActionTable() const { return Actions; }
    // The chat command word of the action (without its "/"); empty when it has none.
    FString GetCmdStringByActionID(INT ActionID) const
    {
        const FQvActionData* Action = Actions.Find(ActionID);
        return Action ? Action->Command : FString();
    }

    // The recipes by their index: the recipe item and the item it makes.
    const FQvRecipeData* GetRecipeDataByIndex(INT Index) const { return Recipes.Find(Index); }
    void SetRecipeData(const FQvRecipeData& Record) { Recipes.Set(Record.Index, Record); }

    // The type of a command word (with or without its "/", a full-width solidus read as "/",
    // letter case ignored): ServerBuilderCommandType for a word beginning "//",
    // ClientBuilderCommandType for one beginning "///", -1 for an unknown word.
    static constexpr INT ServerBuilderCommandType = 0x10000000;
    static constexpr INT ClientBuilderCommandType = 0x10000001;
    INT GetCommandType(const FString& Command) const;
    // The command word of a type (without its "/"), or null.
    const TCHAR* GetCommandString(INT Type) const;
    // Adds or replaces the word of a type; RemoveCommand forgets it.
    void SetCommand(INT Type, const FString& Command);
    void RemoveCommand(INT Type);
    // The command type of a UI action's name (letter case ignored), -1 for an unknown name;
    // SetCommandAction names an action of a type.
    INT GetCommandTypeFromAction(const FString& Action) const;
    void SetCommandAction(INT Type, const FString& Action) { CommandActions.Set(Action, Type); }

    // The shortcut-alias table ("Shortcutalias.txt"): the commands that key bindings may name, by
    // command id, in the order the table lists them. The command of an id, or null; the id of
    // the first entry whose command matches (letter case ignored), or -1.
    const TCHAR* GetShortcutAliasCommand(INT ID) const;
    INT FindShortcutAliasID(const FString& Command) const;
    // Adds the entry, or replaces the command (and the text ids) of an id already listed in its
    // place.
    void SetShortcutAlias(INT ID, const FString& Command, INT SysString = 0, INT SysMsg = 0);
    // The whole row of an id, or null.
    const FQvShortcutData* GetShortcutData(INT ID) const;

    // The kind of shot an item is (1 to 4, from its item row); -1 for an item that is none.
    // The kind of shot (1 to 4) the item is for a weapon of that type (-1 without one); -1 for an
    // item that is no shot, and for a weapon's shot that does not serve the type.
    INT GetSoulShotType(INT ClassID, INT WeaponType) const;
    // Whether the item is a shot item: an etc item of type ShotEtcItemType.
    static constexpr INT ShotEtcItemType = 38;
    UBOOL IsSoulShotItem(INT ClassID) const;

    // The topping-skill rows, several per skill id, in the order they were added.
    const TMultiMap<INT, FQvToppingSkillData>& GetToppingSkillTable() const { return ToppingSkills; }
    void AddToppingSkillData(const FQvToppingSkillData& Row) { ToppingSkills.Add(Row.SkillID, Row); }

    // The contents records that the UI converts for its scripts.
    const FQvMonsterBookData* GetMonsterBookData(INT BookID) const { return MonsterBook.Find(BookID); }
    void SetMonsterBookData(const FQvMonsterBookData& Record) { MonsterBook.Set(Record.BookID, Record); }
    // The monster book in the order its records were added; empty until it is loaded.
    const TMap<INT, FQvMonsterBookData>& GetMonsterBookTable() const { return MonsterBook; }
    const FQvMinimapRegionData* GetMinimapRegionData(INT RegionID) const { return MinimapRegions.Find(RegionID); }
    void SetMinimapRegionData(INT RegionID, const FQvMinimapRegionData& Record) { MinimapRegions.Set(RegionID, Record); }
    // The fixed texts of the party's item distribution: its label and the text of each type.
    // A test may change them; Clear restores them.
    static constexpr INT RoutingTypeCount = 5;
    FString RoutingLabel;
    FString RoutingTypeTexts[RoutingTypeCount];
    void ResetRoutingTexts()
    {
        RoutingLabel = TEXT("Item Distribution");
        const TCHAR* const Defaults[RoutingTypeCount] = {TEXT("Finders Keepers"), TEXT("Random"),
                                                         TEXT("Random Including Spoil"), TEXT("By Turn"),
                                                         TEXT("By Turn Including Spoil")};
        for (INT Type = 0; Type < RoutingTypeCount; ++Type)
            RoutingTypeTexts[Type] = Defaults[Type];
    }
    const FQvEventAlarmData* GetEventAlarmDataByIndex(INT Index) const
    {
        return EventAlarms.IsValidIndex(Index) ? &EventAlarms[Index] : nullptr;
    }
    void AddEventAlarmData(const FQvEventAlarmData& Record) { EventAlarms.AddItem(Record); }
    const FQvFactionData* GetFactionData(INT FactionID) const { return Factions.Find(FactionID); }
    void SetFactionData(const FQvFactionData& Record) { Factions.Set(Record.FactionID, Record); }
    // The faction table in the order its records were added.
    const TMap<INT, FQvFactionData>& GetFactionTable() const { return Factions; }

    // The transformation of an id at a level, or null.
    const FQvTransformData* GetTransformData(INT TransformID, INT Level) const;
    void SetTransformData(const FQvTransformData& Record);
    // A character viewport's preset by id, or null. The table is absent until a preset is set.
    const FQvNpcViewportData* GetNpcViewportData(INT Id) const { return NpcViewports.Find(Id); }
    UBOOL HasNpcViewportTable() const { return NpcViewports.Num() > 0; }
    void SetNpcViewportData(INT Id, const FQvNpcViewportData& Record) { NpcViewports.Set(Id, Record); }

    // The fixed dominion table; entry Index (0 to 99) is empty until set, and an index outside it
    // is logged and ignored.
    static constexpr INT MaxDominions = 100;
    const FQvDominionData& GetDominionData(INT Index) const { return Dominions[Index]; }
    void SetDominionData(INT Index, const FQvDominionData& Record);

    // The castles by id (0 to 99) with the two mark textures their dominion war shows; null for
    // an id without a castle. An id outside the table is logged and ignored.
    static constexpr INT MaxCastles = 100;
    const FQvCastleData* GetCastleData(INT CastleID) const;
    void SetCastleData(INT CastleID, const FQvCastleData& Record);

    // The text a balloon shows over an observer.
    FString ObserverModeText;
    // The zone the player is in; the host sets it.
    INT GetCurrentZoneID() const { return CurrentZoneID; }
    INT CurrentZoneID = 0;
    // The name of that zone in the zone table; empty for a zone the table lacks.
    FString GetCurrentZoneName() const
    {
        const FString* Name = GetZoneNameFromID(CurrentZoneID);
        return Name ? *Name : FString();
    }
    // The fixed text the game data keeps for the player-killing notice of one service.
    FString ChinaPkString;

    // The dynamic contents of an id at a step, or null.
    const FQvDynamicContentData* GetDynamicContentData(INT ContentID, INT Step) const;
    void SetDynamicContentData(INT ContentID, INT Step, const FQvDynamicContentData& Record);
    const FQvEventContentData* GetEventContentData(INT ContentID, INT Step) const;
    void SetEventContentData(INT ContentID, INT Step, const FQvEventContentData& Record);
    // The statistic type ids in the order the statistics window lists them.
    const TArray<INT>& GetStatisticTypeIDList() const { return StatisticTypeIDs; }
    void SetStatisticTypeIDList(const TArray<INT>& TypeIDs) { StatisticTypeIDs = TypeIDs; }
    // The statistic tree: its root (null until a root entry is set) and an entry by id (null when
    // unknown). An entry replaces the one with its id; a root entry replaces the root.
    const FQvStatisticData* GetRootOfStatisticData() const { return GetStatisticData(RootStatisticID); }
    const FQvStatisticData* GetStatisticData(INT ID) const { return Statistics.Find(ID); }
    void SetStatisticData(const FQvStatisticData& Record);
    // The title the window shows for an entry: its category's name, Separator and its own name;
    // the name alone for a category (or an entry whose parent is the root or unknown); empty for an
    // unknown id.
    FString GetTitleNameOfStatisticData(INT ID, const FString& Separator) const;

    // The region of a castle (0 when the castle table has none).
    WORD GetCastleRegionID(INT CastleID) const
    {
        const WORD* Region = CastleRegions.Find(CastleID);
        return Region ? *Region : 0;
    }
    void SetCastleRegionID(INT CastleID, WORD Region) { CastleRegions.Set(CastleID, Region); }

    // The enchant stat-bonus constant of three values (zeros when the table has none): the first
    // float scales soulshots, the second spiritshots.
    FQvEnchantStatBonus GetEnchantStatBonusConstant(INT First, INT Second, INT Third) const;
    void SetEnchantStatBonusConstant(INT First, INT Second, INT Third, const FQvEnchantStatBonus& Constant);

    // The name of record Id of Table, or null when the table has no such record.
    const FString* FindTableName(EQvNameTable Table, INT Id) const;
    void SetTableName(EQvNameTable Table, INT Id, const FString& Name);
    // Names of characters of other worlds carry their world: the server writes the world's id after
    // an "@" ("Anna@3"), players see and type its name ("Anna@Aster"). A bare world id ("3") shows as
    // the world's name. A text whose world the world table does not know is returned unchanged.
    FString ConvertWorldIDToWorldStr(const FString& Text) const;
    FString ConvertWorldStrToWorldID(const FString& Text) const;
    // The tutorial's name; empty for an unknown tutorial.
    FString GetTutorialName(INT TutorialID) const
    {
        const FString* Name = FindTableName(QVNAMES_Tutorial, TutorialID);
        return Name ? *Name : FString();
    }
    // The tutorial pages by FQvTutorialName::MakeKey (tutorial id, page), in the order they were
    // added; the table is missing until a page is added.
    UBOOL HasTutorialTable() const { return TutorialPages.Num() > 0; }
    const TMap<QWORD, FQvTutorialName>& GetTutorialTable() const { return TutorialPages; }
    void AddTutorialPage(const FQvTutorialName& Page)
    {
        TutorialPages.Set(FQvTutorialName::MakeKey(Page.TutorialID, Page.Page), Page);
    }

    // The words players may not use (in lower case) and the text that replaces each occurrence.
    const TArray<FString>& GetFilteredWords() const { return FilteredWords; }
    void AddFilteredWord(const FString& Word) { FilteredWords.AddItem(Word.Locs()); }
    const FString& GetFilterReplacement() const { return FilterReplacement; }
    void SetFilterReplacement(const FString& Text) { FilterReplacement = Text; }

    // Refined items (SetItemData.cpp): the localized refinery prefix, and the format of a refined
    // item's name, with the placeholders of system messages ("$s1" the name, "$s2" the prefix).
    const FString& GetRefineryPrefix() const { return RefineryPrefix; }
    const FString& GetRefinedItemNameFormat() const { return RefinedItemNameFormat; }
    void SetRefinedItemNames(const FString& Prefix, const FString& Format);

    // Set items (SetItemData.cpp), by the class id of a piece. The number of slots of an effect;
    // the candidates of a slot (false, and none, when the set has no such slot); the pieces a
    // step needs (-1 for no such step); the number of steps of an effect; the enchant level an
    // enchant effect needs (-1 for none). Unknown sets and effects give 0 slots and steps.
    INT GetSetItemNum(INT ClassID, INT Effect) const;
    UBOOL GetSetItemID(INT ClassID, INT Effect, INT Slot, TArray<INT>& Candidates) const;
    INT GetRequirementSetPeaceCount(INT ClassID, INT Effect, INT Step) const;
    INT GetItemSetEffectCount(INT ClassID, INT Effect) const;
    INT GetItemSetEnchantConditionalCount(INT ClassID, INT EnchantEffect) const;
    // The number of enchant effects and what one gives (empty for none); the first candidate of a
    // slot (0 for none) and whether the slot exists; what a step of an effect gives (empty for
    // none).
    INT GetItemSetEnchantEffectNum(INT ClassID) const;
    FString GetItemSetEnchantEffectDescription(INT ClassID, INT EnchantEffect) const;
    INT GetSetItemFirstID(INT ClassID, INT Effect, INT Slot) const;
    UBOOL IsExistSetItem(INT ClassID, INT Effect, INT Slot) const;
    FString GetItemSetEffect(INT ClassID, INT Effect, INT Step) const;
    void SetSetItemData(INT ClassID, const FQvSetItemData& Data) { SetItems.Set(ClassID, Data); }

    // Item descriptions: the word of each use flag of an item row (FQvItemDataBase::AbilityFlags),
    // the first flag's second word that language types 8 and 9 use, the word that marks what an
    // item may not be used for, and the text of each kind code 1 to 15 (empty for any other code).
    static constexpr INT ItemKindCodeCount = 16;
    FString ItemAbilityWords[FQvItemDataBase::AbilityFlagCount];
    FString ItemFirstAbilitySecondWord;
    FString ItemRestrictionWord;
    FString ItemKindTexts[ItemKindCodeCount];
    const FString& GetItemKindText(INT KindCode) const;
    // The name class of an item row; 0 for a class id without a row.
    INT GetItemNameClass(INT ClassID) const;

    // The server's agreement texts (Index 0 or 1) and warning notice; empty until the host sets
    // them. Kept whole, however long.
    const FString& GetEulaText(INT Index) const { return EulaTexts[Index == 1 ? 1 : 0]; }
    void SetEulaText(INT Index, const FString& Text) { EulaTexts[Index == 1 ? 1 : 0] = Text; }
    // The credits as an XML text; empty until the host sets it.
    const FString& GetCreditXMLText() const { return CreditXMLText; }
    void SetCreditXMLText(const FString& Text) { CreditXMLText = Text; }
    // The personal-information agreement shown at login; empty until the host sets it.
    const FString& GetPIAgreementText() const { return PIAgreementText; }
    void SetPIAgreementText(const FString& Text) { PIAgreementText = Text; }
    const FString& GetWarningText() const { return WarningText; }
    void SetWarningText(const FString& Text) { WarningText = Text; }

    // The movie of Id, or null when the game data has none.
    const FQvUsmMovieData* GetUsmMovieData(INT Id) const { return Movies.Find(Id); }
    void SetUsmMovieData(const FQvUsmMovieData& Record) { Movies.Set(Record.ID, Record); }

    // The minimap's zone maps and exception locations (ZoneMapData.h).
    FQvZoneMapTable& GetZoneMapTable() { return ZoneMaps; }
    const FQvZoneMapTable& GetZoneMapTable() const { return ZoneMaps; }

    // The daily reward of an id, or null.
    const FQvOneDayRewardData* GetOneDayRewardSystem(INT RewardID) const { return OneDayRewards.Find(RewardID); }
    void SetOneDayRewardData(INT RewardID, const FQvOneDayRewardData& Record) { OneDayRewards.Set(RewardID, Record); }

    // The alchemy skills and the mix cube (AlchemyGameData.h).
    FQvAlchemyTables& GetAlchemyTables() { return AlchemyTables; }
    const FQvAlchemyTables& GetAlchemyTables() const { return AlchemyTables; }
    // The premium shops' and account rewards' tables (ShopGameData.h).
    FQvShopTables& GetShopTables() { return ShopTables; }
    const FQvShopTables& GetShopTables() const { return ShopTables; }

    // The clan masteries in the order added (one per mastery id), and the clan level
    // descriptions by level (null for a level the game data lacks).
    const TArray<FQvPledgeMasteryData>& GetPledgeMasteryTable() const { return PledgeMasteries; }
    void AddPledgeMasteryData(const FQvPledgeMasteryData& Record);
    const FQvPledgeLevelDesc* GetPledgeLevelDesc(INT Level) const { return PledgeLevelDescs.Find(Level); }
    void SetPledgeLevelDesc(const FQvPledgeLevelDesc& Record) { PledgeLevelDescs.Set(Record.PledgeLevel, Record); }
    // The clan mission of an id, or null.
    const FQvPledgeMissionData* GetPledgeMissionData(INT MissionID) const { return PledgeMissions.Find(MissionID); }
    void SetPledgeMissionData(const FQvPledgeMissionData& Record) { PledgeMissions.Set(Record.MissionID, Record); }
    // The name of an instance zone (the instance-zone name table); null for a zone the game data
    // lacks.
    const FString* GetInstantZoneData(INT ZoneID) const { return FindTableName(QVNAMES_InstantZone, ZoneID); }

    // Forgets every system text, table, named record, filtered word, refined name, set item,
    // movie, soul-crystal option and symbol texture name (the item rows live in GQvItemData).
    void Clear();

    // Reads every table file of a folder ("Items.tsv", "Skills.tsv" ... as Data/GameData/README.md
    // lists them); a missing file is logged and left out. Returns how many files were read. A
    // record replaces the one of the same id.
    INT LoadGameDataFolder(const TCHAR* Folder);
    // Reads every table again, as the engine does after a change of the native-language switch:
    // here the folders read before (Clear keeps them). Kept in ReloadCalls ("LoadAllScript 0").
    INT LoadAllScript(INT bReload);
    // One table file each (UTF-8 or UTF-16 text): 0, with a warning, when it cannot be read.
    // The Import forms take the text; each returns the number of records taken. Lines are
    // tab-separated fields; empty lines and lines starting with "#" are ignored; a malformed
    // line is logged (with SourceName and its line number) and skipped.
    UBOOL LoadTableFile(const TCHAR* Filename, INT (FQvGameData::*Import)(const FString&, const TCHAR*));
    INT ImportItemTable(const FString& Text, const TCHAR* SourceName);
    // The item table's rows of one kind only.
    INT ImportWeaponRows(const FString& Text, const TCHAR* SourceName);
    INT ImportArmorRows(const FString& Text, const TCHAR* SourceName);
    INT ImportEtcItemRows(const FString& Text, const TCHAR* SourceName);
    INT ImportSkillTable(const FString& Text, const TCHAR* SourceName);
    INT ImportNpcTable(const FString& Text, const TCHAR* SourceName);
    INT ImportQuestTable(const FString& Text, const TCHAR* SourceName);
    INT ImportCastleTable(const FString& Text, const TCHAR* SourceName);
    INT ImportHuntingZoneTable(const FString& Text, const TCHAR* SourceName);
    INT ImportTutorialTable(const FString& Text, const TCHAR* SourceName);
    INT ImportWorldTable(const FString& Text, const TCHAR* SourceName);
    INT ImportActionTable(const FString& Text, const TCHAR* SourceName);
    INT ImportCommandTable(const FString& Text, const TCHAR* SourceName);
    INT ImportToppingSkillTable(const FString& Text, const TCHAR* SourceName);
    INT ImportShortcutAliasTable(const FString& Text, const TCHAR* SourceName);
    INT ImportSkillConditionTable(const FString& Text, const TCHAR* SourceName);
    INT ImportMSAffectTable(const FString& Text, const TCHAR* SourceName);
    INT ImportEnchantStatBonusTable(const FString& Text, const TCHAR* SourceName);
    INT ImportZoneTable(const FString& Text, const TCHAR* SourceName);
    INT ImportStaticObjectTable(const FString& Text, const TCHAR* SourceName);
    INT ImportRaidTable(const FString& Text, const TCHAR* SourceName);
    INT ImportRecipeTable(const FString& Text, const TCHAR* SourceName);
    INT ImportRefineryOptionTable(const FString& Text, const TCHAR* SourceName);
    INT ImportHennaTable(const FString& Text, const TCHAR* SourceName);
    INT ImportGameTipTable(const FString& Text, const TCHAR* SourceName);
    INT ImportMacroPresetTable(const FString& Text, const TCHAR* SourceName);
    INT ImportFlyMoveTable(const FString& Text, const TCHAR* SourceName);

    // The icon of an NPC and its summon data; empty or 0 for an unknown NPC.
    FString GetNpcIconName(INT Id) const;
    INT GetNpcSummonGrade(INT Id) const;
    INT GetNpcSummonMaxCount(INT Id) const;
    INT GetNpcSummonSort(INT Id) const;
    // The name of a zone, or null.
    const FString* GetZoneNameFromID(INT ZoneID) const { return FindTableName(QVNAMES_Zone, ZoneID); }
    // The name of a static object (a door, a siege structure), or null.
    const FString* GetStaticObjectName(INT StaticObjectID) const { return FindTableName(QVNAMES_StaticObject, StaticObjectID); }

    // Raid monsters by raid id.
    const FQvRaidData* GetRaidData(INT RaidID) const { return Raids.Find(RaidID); }
    void SetRaidData(const FQvRaidData& Record) { Raids.Set(Record.RaidID, Record); }

    // The item upgrade of an item (class id and enchant value), or null.
    const FQvUpgradeSystemData* GetUpgradeSystemData(INT ClassID, INT EnchantValue) const
    {
        return Upgrades.Find(UpgradeKey(ClassID, EnchantValue));
    }
    void SetUpgradeSystemData(const FQvUpgradeSystemData& Record)
    {
        Upgrades.Set(UpgradeKey(Record.UpgradeClassID, Record.UpgradeEnchantValue), Record);
    }

    // The refinery options by option id.
    const FQvRefineryOptionData* GetRefineryOptionData(INT OptionID) const { return RefineryOptions.Find(OptionID); }
    void SetRefineryOptionData(INT OptionID, const FQvRefineryOptionData& Record) { RefineryOptions.Set(OptionID, Record); }

    // The game tips, by index from 0 in the order they were added.
    // The name of a fly move's destination; null when the table has none.
    const FString* FindFlyMoveName(INT MoveID, INT DestinationID) const;
    void SetFlyMoveName(INT MoveID, INT DestinationID, const FString& Name);
    INT GetGameTipDataCount() const { return GameTips.Num(); }
    const FQvGameTipData* GetGameTipData(INT Index) const { return GameTips.IsValidIndex(Index) ? &GameTips[Index] : nullptr; }
    void AddGameTipData(const FQvGameTipData& Record) { GameTips.AddItem(Record); }

    // The zone table by zone key. The stand-in's key of a location is the map square (32768 units
    // a side) it lies in: the square's column times 1000 plus its row.
    INT GetZoneKey(const FVector& Location) const;
    const FQvZoneData* GetZoneData(INT ZoneKey) const { return Zones.Find(ZoneKey); }
    void SetZoneData(INT ZoneKey, const FQvZoneData& Record) { Zones.Set(ZoneKey, Record); }
    // The zone id of a world location: the id of its zone key's record; -1 without one.
    INT GetZoneID(const FVector& Location) const;

    // The gatekeepers who teleport players; the one nearest to a location, or null without any.
    const FQvNPCTeleporterData* GetNearestTeleporter(const FVector& Location) const;
    void AddNPCTeleporterData(const FQvNPCTeleporterData& Record) { NPCTeleporters.AddItem(Record); }
    // The places of the world that testers' tours visit, in their order.
    TArray<FQvTeleportLocationData> TeleportLocations;

    // The full-armour enchant effects by effect id, which a type and an enchant value make.
    static INT MakeFullArmorEnchantEffectID(INT Type, INT Enchant) { return Type * 1000 + Enchant; }
    const FQvFullArmorEnchantEffectData* GetFullArmorEnchantEffectData(INT EffectID) const
    {
        return FullArmorEnchantEffects.Find(EffectID);
    }
    void SetFullArmorEnchantEffectData(const FQvFullArmorEnchantEffectData& Record)
    {
        FullArmorEnchantEffects.Set(Record.EffectID, Record);
    }

    // The tables reloaded while the client runs, each call kept in ReloadCalls
    // ("MSGrpDataLoadAdditional", "HairExDataLoad 1"). The skill, weapon, armour, etc-item and
    // NPC reloads read their rows again from the files of the folder LoadGameDataFolder read
    // last, a row replacing the one of the same id; the stand-in keeps no character, effect,
    // style, colour or look-change table, so those reloads have nothing to read. A reload fails
    // when its file cannot be read, when no folder was read, or when its operation is listed in
    // FailingLoads; the reason is left as the last load message.
    UBOOL MSGrpDataLoadAdditional()
    {
        return ReloadTableFile(TEXT("MSGrpDataLoadAdditional"), TEXT("Skills.tsv"), &FQvGameData::ImportSkillTable);
    }
    UBOOL WeaponItemDataLoadAdditional()
    {
        return ReloadTableFile(TEXT("WeaponItemDataLoadAdditional"), TEXT("Items.tsv"), &FQvGameData::ImportWeaponRows);
    }
    UBOOL ArmorItemDataLoadAdditional()
    {
        return ReloadTableFile(TEXT("ArmorItemDataLoadAdditional"), TEXT("Items.tsv"), &FQvGameData::ImportArmorRows);
    }
    UBOOL CharGrpDataLoadAdditional() { return RecordLoad(TEXT("CharGrpDataLoadAdditional")); }
    UBOOL NpcGrpDataLoadAdditional()
    {
        return ReloadTableFile(TEXT("NpcGrpDataLoadAdditional"), TEXT("Npcs.tsv"), &FQvGameData::ImportNpcTable);
    }
    UBOOL EtcItemDataLoadAdditional()
    {
        return ReloadTableFile(TEXT("EtcItemDataLoadAdditional"), TEXT("Items.tsv"), &FQvGameData::ImportEtcItemRows);
    }
    UBOOL AdditionalEffectDataLoadAdditional() { return RecordLoad(TEXT("AdditionalEffectDataLoadAdditional")); }
    void HairExDataClear() { ReloadCalls.AddItem(TEXT("HairExDataClear")); }
    void HairExDataInit() { ReloadCalls.AddItem(TEXT("HairExDataInit")); }
    void FaceExDataClear() { ReloadCalls.AddItem(TEXT("FaceExDataClear")); }
    void FaceExDataInit() { ReloadCalls.AddItem(TEXT("FaceExDataInit")); }
    UBOOL HairExDataLoad(INT bReload) { return RecordLoad(TEXT("HairExDataLoad"), bReload); }
    UBOOL HairExDataNameLoad(INT bReload) { return RecordLoad(TEXT("HairExDataNameLoad"), bReload); }
    UBOOL ColorExDataLoad(INT bReload) { return RecordLoad(TEXT("ColorExDataLoad"), bReload); }
    UBOOL ColorExDataNameLoad(INT bReload) { return RecordLoad(TEXT("ColorExDataNameLoad"), bReload); }
    UBOOL FaceExDataLoad(INT bReload) { return RecordLoad(TEXT("FaceExDataLoad"), bReload); }
    UBOOL FaceExDataNameLoad(INT bReload) { return RecordLoad(TEXT("FaceExDataNameLoad"), bReload); }
    UBOOL EventLookChangeDataLoad(INT bReload) { return RecordLoad(TEXT("EventLookChangeDataLoad"), bReload); }
    // What the last failed load reported.
    const FString& GetLastLoadMessage() const { return LastLoadMessage; }
    TArray<FString> ReloadCalls;
    TArray<FString> FailingLoads;

    // The game database's table "MacroPreset": missing while it has no row; the rows in the order
    // they were added, or those of one id.
    UBOOL HasMacroPresetTable() const { return MacroPresets.Num() > 0; }
    const TArray<FQvMacroPresetRow>& GetMacroPresetRows() const { return MacroPresets; }
    void SelectMacroPresets(INT PresetID, TArray<FQvMacroPresetRow>& Out) const;
    void AddMacroPresetRow(const FQvMacroPresetRow& Row) { MacroPresets.AddItem(Row); }

    // The localised names the pawn viewer builds its character list from: the race-name list
    // (entries 0 to 4 are read), two further race names, the two gender names and the two class
    // kind names.
    struct FCharacterKindNames
    {
        TArray<FString> RaceNames;
        FString FurtherRaceNames[2];
        FString GenderNames[2];
        FString ClassKindNames[2];
    };
    FCharacterKindNames CharacterKindNames;

    // Counts every change of the system texts, so that caches built from them can tell that
    // they are stale.
    DWORD GetTextRevision() const { return TextRevision; }

private:
    TMap<INT, FString> SystemStrings;
    FQvZoneMapTable ZoneMaps;
    TMap<INT, FQvOneDayRewardData> OneDayRewards;
    FQvShopTables ShopTables;
    FQvAlchemyTables AlchemyTables;
    FString EulaTexts[2];
    FString CreditXMLText;
    FString WarningText;
    FString PIAgreementText;
    TMap<INT, FQvSystemMsgData> SystemMessages;
    TMap<INT, FQvNpcData> Npcs;
    TMap<QWORD, FQvMagicSkillData*> MagicSkills;
    TMap<QWORD, FQvMSConditionData*> MSConditions;
    TArray<FQvMSAffectData> MSAffectRows;
    TMap<INT, WORD> CastleRegions;
    TArray<INT> StatisticTypeIDs;
    TMap<INT, FQvStatisticData> Statistics;
    INT RootStatisticID = INDEX_NONE;
    // By the three values, 16 bits each.
    TMap<QWORD, FQvEnchantStatBonus> EnchantStatBonuses;
    // By item class id in the high and enchant level in the low 32 bits.
    TMap<QWORD, FQvAgathionData> Agathions;
    mutable INT MSDataLookUps = 0;
    FString OperateTypeCaptions[OPCAPTION_Count];
    // By quest id in the high and level in the low 32 bits.
    TMap<QWORD, FQvQuestData> Quests;
    TArray<FQvQuestNameData> QuestNames;
    // By quest id in the high and NPC id in the low 32 bits.
    TMap<QWORD, FQvQuestMarkConditionData> QuestMarkConditions;
    static QWORD QuestNpcKey(INT QuestID, INT NpcID)
    {
        return (static_cast<QWORD>(static_cast<DWORD>(QuestID)) << 32) | static_cast<DWORD>(NpcID);
    }
    TMap<INT, FQvHennaData> Hennas;
    TMap<INT, FQvAlterSkillData> AlterSkills;
    TArray<FQvClassRole> ClassRoles;
    TMap<INT, FQvClassInfoData> ClassInfos;
    TArray<FQvCharacterInitialStatExData> InitialStatsEx;
    TMap<INT, FQvHuntingZoneData> HuntingZones;
    TMap<INT, FQvActionData> Actions;
    TMap<INT, FQvRecipeData> Recipes;
    // By type; the types by command word (letter case ignored).
    TMap<INT, FString> CommandStrings;
    TMap<FString, INT> CommandTypes;
    TMap<FString, INT> CommandActions;
    TMultiMap<INT, FQvToppingSkillData> ToppingSkills;
    TArray<FQvShortcutData> ShortcutAliases;
    TMap<INT, FQvMonsterBookData> MonsterBook;
    TMap<INT, FQvMinimapRegionData> MinimapRegions;
    TArray<FQvEventAlarmData> EventAlarms;
    TMap<INT, FQvFactionData> Factions;
    TMap<QWORD, FQvTutorialName> TutorialPages;
    TMap<INT, FString> TableNames[QVNAMES_Count];
    TArray<FString> FilteredWords;
    FString FilterReplacement;
    DWORD TextRevision = 0;
    FString RefineryPrefix;
    FString RefinedItemNameFormat;
    TMap<INT, FQvSetItemData> SetItems;
    TMap<INT, FQvUsmMovieData> Movies;
    TMap<INT, FQvEnsoulOptionData> EnsoulOptions;
    TMap<INT, FQvEnsoulFeeData> EnsoulFees;
    TMap<INT, FQvEnsoulStoneData> EnsoulStones;
    TArray<FQvEnchantCombinationData> EnchantCombinations;
    UBOOL bHasEnchantCombinations = 0;
    TMap<INT, FQvAgitDecoNpcData> AgitDecoNpcs;
    UBOOL bHasAgitDecoNpcs = 0;
    TMap<INT, TArray<INT>> ExtendedHairs;
    TMap<INT, FRaceAppearance> RaceAppearances;
    TMap<INT, TArray<INT>> ExtraHairColors;
    TMap<FString, FString> SymbolTextures;
    // By id in the high and level (or step) in the low 32 bits.
    TMap<QWORD, FQvTransformData> Transforms;
    TMap<INT, FQvNpcViewportData> NpcViewports;
    FQvDominionData Dominions[MaxDominions];
    FQvCastleData Castles[MaxCastles];
    TMap<QWORD, FQvDynamicContentData> DynamicContents;
    TMap<QWORD, FQvEventContentData> EventContents;
    TArray<FQvPledgeMasteryData> PledgeMasteries;
    TMap<INT, FQvPledgeLevelDesc> PledgeLevelDescs;
    TMap<INT, FQvPledgeMissionData> PledgeMissions;
    TMap<INT, FQvRaidData> Raids;
    // By class id in the high and enchant value in the low 32 bits.
    TMap<QWORD, FQvUpgradeSystemData> Upgrades;
    static QWORD UpgradeKey(INT ClassID, INT EnchantValue)
    {
        return (static_cast<QWORD>(static_cast<DWORD>(ClassID)) << 32) | static_cast<DWORD>(EnchantValue);
    }
    TMap<INT, FQvRefineryOptionData> RefineryOptions;
    TArray<FQvGameTipData> GameTips;
    TMap<INT, FQvZoneData> Zones;
    TArray<FQvNPCTeleporterData> NPCTeleporters;
    TMap<INT, FQvFullArmorEnchantEffectData> FullArmorEnchantEffects;
    FString LastLoadMessage;
    // The folders LoadGameDataFolder read, for LoadAllScript; the one read last is last.
    TArray<FString> LoadedFolders;
    TArray<FQvMacroPresetRow> MacroPresets;
    // Fly-move destination names by move id in the high and destination id in the low 32 bits.
    TMap<QWORD, FString> FlyMoveNames;

    const FQvSetItemEffect* FindSetEffect(INT ClassID, INT Effect) const;
    // Records a reload (with its argument, when it has one) and answers whether it succeeded.
    UBOOL RecordLoad(const TCHAR* Operation, INT Argument = INDEX_NONE);
    // Records the reload and reads the table file of the folder read last again.
    UBOOL ReloadTableFile(const TCHAR* Operation, const TCHAR* Filename,
                          INT (FQvGameData::*Import)(const FString&, const TCHAR*));
    // Rows of one item kind, or of every kind (INDEX_NONE).
    INT ImportItemRows(const FString& Text, const TCHAR* SourceName, INT Kind);
};

CORE_API extern FQvGameData* GQvGameData;
