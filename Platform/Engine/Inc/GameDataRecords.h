// The records of the game data's tables that FQvGameData keeps by id: quests, hunting zones,
// actions, commands and the skills shown on the topping bar; and the contents records that the
// UI converts for its scripts (monster book, event alarms, factions).
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "CoreTypes.h"
#include "String.h"

// One quest at one level.
// A place a quest sends the player to, with the size of the area around it (1 to 3).
struct FQvQuestDestination
{
    FVector Location;
    INT AreaSize = 0;
};

// The daily reward of an id, as the minimap shows its targets: world positions, each with the
// scale of its area.
struct FQvOneDayRewardTarget
{
    INT X = 0, Y = 0, Z = 0;
    FLOAT Scale = 1.f;
};

// An item a one-day reward gives, and how many.
struct FQvOneDayRewardItem
{
    INT ClassID = 0;
    INT Count = 0;
};

struct FQvOneDayRewardData
{
    TArray<FQvOneDayRewardTarget> Targets;
    // The items received.
    TArray<FQvOneDayRewardItem> Items;
    // Above 0 when the reward shows its quest range (its first target).
    INT QuestRangeCount = 0;
    INT ResetPeriod = 0;
    INT NewEvent = 0;
    INT MinLevel = 0;
    INT MaxLevel = 0;
    TArray<INT> ConditionDays;
    // The texts of the reward window.
    FString Description;
    FString Period;
};

struct FQvQuestData
{
    // Not 0 for a record the client may use.
    INT QuestID = 0;
    INT Level = 0;
    FString Name;
    // The line under the name, and the faction the quest counts for (0 none).
    FString SubName;
    INT FactionID = 0;
    FString Description;
    // Whether the quest window shows the count of the quest's items, and its journal.
    INT bShowableItemNum = 0;
    INT bShowableJournal = 0;
    TArray<FQvQuestDestination> Destinations;
    FString JournalName;
    FString Intro;
    FString Requirement;
    // The goals: what to collect or defeat (ids and kinds) and how many of each, in the same order.
    TArray<INT> GoalIDs;
    TArray<INT> GoalTypes;
    TArray<INT> GoalCounts;
    FVector TargetLocation;
    FString TargetName;
    INT bMinimapOnly = 0;
    // The NPCs the quest starts at; with one, StartNpcLocation is where it stands.
    TArray<INT> StartNpcIDs;
    FVector StartNpcLocation;
    INT MinLevel = 0;
    INT MaxLevel = 0;
    INT QuestType = 0;
    INT MarkType = 0;
    INT ClearedQuest = 0;
    INT ZoneID = 0;
    INT bCategory = 0;
    // The rewards: item ids and counts, in the same order.
    TArray<INT> RewardItemIDs;
    TArray<SQWORD> RewardCounts;
};

// One row of the quest-name table: one per quest step, kept in the table's order.
struct FQvQuestNameData
{
    // Not 0 for a row the client may use.
    INT bUsed = 0;
    INT QuestID = 0;
    INT Level = 0;
    FString Name;
    // The character levels the quest is for; 0 or below means no bound.
    INT MinLevel = 0;
    INT MaxLevel = 0;
    INT QuestType = 0;
    TArray<INT> NpcIDs;
    FString Requirement;
    FString Description;
};

// Which characters a quest's mark over an NPC is for: the races, then the classes it lets
// through (an empty list lets every one through).
struct FQvQuestMarkConditionData
{
    INT NpcID = 0;
    // Where the NPC stands.
    FVector Location;
    TArray<INT> Races;
    TArray<INT> Classes;

    UBOOL CheckRaceThenClass(INT Race, INT ClassID) const
    {
        if (Races.Num() > 0 && Races.FindItemIndex(Race) == INDEX_NONE)
            return 0;
        return Classes.Num() == 0 || Classes.FindItemIndex(ClassID) != INDEX_NONE;
    }
};

struct FQvHuntingZoneData
{
    INT ZoneID = 0;
    FString Name;
    FString Description;
    INT Type = 0;
    INT MinLevel = 0;
    INT MaxLevel = 0;
    FVector WorldLocation;
    INT SearchZoneID = 0;
    INT RegionID = 0;
    INT NpcID = 0;
    TArray<INT> QuestIDs;
    INT InstantZoneID = 0;
};

// A basic or social action the player can place on the shortcut bar.
struct FQvActionData
{
    INT ActionID = 0;
    INT Type = 0;
    FString Name;
    FString IconName;
    FString Description;
    FString Command;
    // The group of a toggle action (one action of each group is selected); 0 or less for none.
    INT ToggleGroup = 0;
    // The social animation a social action plays.
    INT SocialIndex = 0;
    // Whom the action is for: NPC class ids of pets and summons, or negative group codes.
    TArray<INT> RequirementCodes;
    FString IconNameEx1;
    // 0: the record counts as absent.
    INT ValidMarker = 1;
};

// One material of a recipe: the item, how many of it, and the recipe that makes it (0 none).
struct FQvRecipeMaterial
{
    INT ItemID = 0;
    INT NeededCount = 0;
    INT RecipeID = 0;
};

// A recipe: its index, the recipe item (its class id, grade, description and icon) and the item
// it makes, its materials and what making costs and gives.
struct FQvRecipeData
{
    INT Index = 0;
    INT RecipeItemID = 0;
    INT ProductItemID = 0;
    BYTE RecipeItemCrystalType = 0;
    FString RecipeItemDescription;
    FString RecipeItemIconName;
    TArray<FQvRecipeMaterial> Materials;
    // The id the recipe's scripts pair with the recipe item's (the server id of its FItemID).
    INT RecipePairID = 0;
    INT Level = 0;
    INT ProductCount = 0;
    INT MpConsume = 0;
    INT SuccessRate = 0;
    INT bMultipleProduct = 0;
};

// The skills an agathion item grants: two lists of skill id and level pairs.
struct FQvAgathionSkill
{
    INT SkillID = 0;
    INT Level = 0;
};

struct FQvAgathionData
{
    TArray<FQvAgathionSkill> FirstSkills;
    TArray<FQvAgathionSkill> SecondSkills;
};

// A dye (henna) pattern: its name, its description, the text added to its name and its icon.
struct FQvHennaData
{
    FString Name;
    FString Description;
    FString AddName;
    FString IconName;
};

// An alter skill: the skill that stands in for the base skill for a while, and the trigger that
// switches it on (the object type, 1 for the target, and the trigger's id).
struct FQvAlterSkillData
{
    INT BaseSkillID = 0;
    INT AlterSkillID = 0;
    INT ObjectType = 0;
    INT TriggerID = 0;
};

// One entry of the class-role list: a role byte and a class id.
struct FQvClassRole
{
    BYTE Role = 0;
    WORD ClassID = 0;
};

// A class of the class information table: its role's name, its transfer degree, its eight
// initial statistics and its description.
struct FQvClassInfoData
{
    static constexpr INT InitialStatCount = 8;
    FString RoleName;
    BYTE TransferDegree = 0;
    INT InitialStats[InitialStatCount] = {};
    FString Description;
};

// The extended initial statistics of three keys: eight 16-bit values.
struct FQvCharacterInitialStatExData
{
    INT Keys[3] = {};
    WORD Stats[FQvClassInfoData::InitialStatCount] = {};
};

// A buff skill shown on the topping bar; the table holds several per skill id.
struct FQvToppingSkillData
{
    INT SkillID = 0;
    INT Level = 0;
    INT SubLevel = 0;
    INT ExtraValue = -1;
    // Non-zero for the skills the bar shows before the player chooses any.
    INT bDefault = 0;
};

// The button of a minimap region: its three textures, its world position and size, and the
// offset and font of its description.
struct FQvMinimapRegionData
{
    FString TexNormal;
    FString TexOver;
    FString TexPushed;
    INT WorldX = 0;
    INT WorldY = 0;
    WORD Width = 0;
    WORD Height = 0;
    SWORD DescOffsetX = 0;
    SWORD DescOffsetY = 0;
    FString DescFontName;
};

// One monster book entry.
struct FQvMonsterBookData
{
    WORD BookID = 0;
    WORD SortOrder = 0;
    INT NpcID = 0;
    WORD NpcLevel = 0;
    // Factors of the NPC's two reward values.
    DOUBLE ExpFactor = 0.0;
    DOUBLE SpFactor = 0.0;
    TArray<INT> RewardItemIDs;
    FString CardTexture;
    FString CardPanel;
    WORD HuntingZoneID = 0;
    WORD FactionID = 0;
    TArray<WORD> Values;
    // Pairs that the UI shows the other way round.
    struct FPair
    {
        INT First = 0;
        INT Second = 0;
    };
    TArray<FPair> Pairs;
    TArray<INT> Lists[5];
    SWORD ViewX = 0;
    SWORD ViewY = 0;
    FLOAT ViewScale = 1.f;
    INT ViewRot = 0;
    INT ViewDist = 0;
};

// One event alarm: dates as YYMMDD (year from 2000) and times as HHMM decimal numbers.
struct FQvEventAlarmData
{
    static constexpr INT DayCount = 7;

    WORD EventID = 0;
    WORD Value1 = 0;
    FString Name;
    FString Description;
    INT StartDate = 0;
    INT EndDate = 0;
    INT StartTime = 0;
    INT EndTime = 0;
    INT Value2 = 0;
    INT Value3 = 0;
    INT DayValues[DayCount] = {};
    FString Text;
};

// One level of a faction; its quest list holds pairs of quest id and quest level.
struct FQvFactionLevelData
{
    static constexpr INT RewardCount = 5;

    INT Level = 0;
    FString IconTexture;
    TArray<INT> QuestPairs;
    FString RewardTitles[RewardCount];
    FString RewardDescs[RewardCount];
    INT RewardGroups[RewardCount] = {};
};

struct FQvFactionData
{
    INT FactionID = 0;
    FString Name;
    FString EmblemTexture;
    FString EmblemBigTexture;
    FString Description;
    TArray<INT> NpcIDs;
    TArray<INT> HuntingZoneIDs;
    WORD RegionID = 0;
    WORD MonsterBookUse = 0;
    TArray<FQvFactionLevelData> Levels;
};

// One page of a tutorial. Pages of a negative tutorial id, or marked excluded, are not listed.
struct FQvTutorialName
{
    INT TutorialID = 0;
    FString Name;
    INT Excluded = 0;
    // Two values the tutorial list carries along.
    INT Value1 = 0;
    INT Value2 = 0;
    INT Page = 0;
    FString Body;
    // A value the page's body carries along.
    INT BodyValue = 0;

    static QWORD MakeKey(INT TutorialID, INT Page)
    {
        return (static_cast<QWORD>(static_cast<DWORD>(TutorialID)) << 32) | static_cast<DWORD>(Page);
    }
};

// The player's standing in one faction, as the server sends it.
struct QvUserFactionInfo
{
    INT FactionID = 0;
    INT Level = 0;
    FLOAT PointRate = 0.f;
    INT LevelLimited = 0;
    INT RewardIcon = 0;
};

// A transformation at one level, and the NPC whose name a cursed weapon's bearer is shown under.
struct FQvTransformData
{
    INT TransformID = 0;
    INT Level = 0;
    INT NpcID = 0;
    // How a character viewport shows the transformation: its scale (0 shows the base form) and
    // offsets, and its kind (2 is shown in the base form too; 1 gives balloons their
    // own skin).
    FLOAT Scale = 0.f;
    FLOAT OffsetX = 0.f;
    FLOAT OffsetY = 0.f;
    INT Kind = 0;
};

// A character viewport's preset: kind 0 sets the NPC, kind 2 the view, kind 1 both.
struct FQvNpcViewportData
{
    INT NpcID = 0;
    INT Kind = 0;
    FLOAT SpawnDuration = 0.f;
    FLOAT OffsetX = 0.f, OffsetY = 0.f, OffsetZ = 0.f;
    FLOAT Scale = 1.f;
    INT CameraYaw = 0;
    INT CameraDistance = 0;
    INT bAutoAttacking = 0;
    // What an NPC dialog page shown with the viewport does with it.
    INT bShow = 0;
    INT AttackAnim = 0;
    INT SocialAnim = 0;
};

// A castle with the mark textures of its dominion war; an entry without bPresent is absent.
struct FQvCastleData
{
    UBOOL bPresent = 0;
    FString MarkTexture1;
    FString MarkTexture2;
};

// One entry of the fixed dominion table; an entry whose first word is 0 is absent.
struct FQvDominionData
{
    INT bPresent = 0;
    INT DominionID = 0;
    FString FlagIconTexture;
};

// What a dynamic quest (a campaign, a zone quest or a goal group of an event campaign) counts
// and when it alarms the player: its goals, its time alarms (thresholds in minutes) and its
// progress alarms (thresholds in per cent, keyed by goal id).
struct FQvDynamicQuestGoalData
{
    INT GoalID = 0;
    FString Name;
};

struct FQvDynamicQuestAlarmData
{
    INT Key = 0;
    INT Threshold = 0;
    FString Message;
};

struct FQvDynamicQuestGoalGroup
{
    TArray<FQvDynamicQuestGoalData> Goals;
    TArray<FQvDynamicQuestAlarmData> TimeAlarms;
    TArray<FQvDynamicQuestAlarmData> ProgressAlarms;
};

// What the UI shows of a content (a campaign's, or one entry of an event campaign's): two
// texts, a value, a list of values and a list of texts.
struct FQvContentInfoEntry
{
    FString Text1;
    FString Text2;
    INT Value = 0;
    TArray<INT> Values;
    TArray<FString> Texts;
};

// A place of a content that the minimap marks: world x and y, and the mark's kind (0 a pin, 1 to
// 3 a small, middle or large area).
struct FQvDynamicContentPosition
{
    INT X = 0;
    INT Y = 0;
    INT AreaKind = 0;
};

// A campaign or zone quest at one step, with what the UI shows of it: its texts, its places on
// the minimap and how the minimap's pin shows its name (kinds 0 and 1 show no tooltip).
struct FQvDynamicContentData : FQvDynamicQuestGoalGroup
{
    FString Name;
    FQvContentInfoEntry Info;
    INT TooltipKind = 0;
    TArray<FQvDynamicContentPosition> Positions;
};

// An event campaign at one step, with its goal groups and the entries the UI shows.
struct FQvEventContentData
{
    FString Name;
    TArray<FQvDynamicQuestGoalGroup> GoalGroups;
    TArray<FQvContentInfoEntry> Entries;
};

// A raid monster: which NPC, its level, zone and spot, the character levels it suits and its
// description. A record whose RaidID is 0 or less is not valid.
struct FQvRaidData
{
    INT RaidID = 0;
    INT MonsterID = 0;
    INT MonsterLevel = 0;
    INT MonsterZone = 0;
    FVector Location;
    BYTE RecommendMinLevel = 0;
    BYTE RecommendMaxLevel = 0;
    FString Description;
};

// A refinery option: its quality and the three lines that describe it.
struct FQvRefineryOptionData
{
    INT Quality = 0;
    FString Descriptions[3];
};

// An item upgrade: the item (class id and enchant value) it takes, the materials and fee it costs
// and the item it makes.
struct FQvUpgradeMaterial
{
    INT ClassID = 0;
    INT Count = 0;
};

struct FQvUpgradeSystemData
{
    INT UpgradeID = 0;
    INT UpgradeClassID = 0;
    INT UpgradeEnchantValue = 0;
    TArray<FQvUpgradeMaterial> Materials;
    SQWORD Commission = 0;
    INT ResultClassID = 0;
    INT ResultEnchantValue = 0;
};

// A game tip shown while the world loads.
struct FQvGameTipData
{
    INT TipID = 0;
    INT Value1 = 0;
    INT Value2 = 0;
    UBOOL bFlag = 0;
    FString Text;
    FString Name;
};

// A zone of the zone table: its id, name and, in a building of several floors, its floor and
// the number of floors (0 outside buildings).
struct FQvZoneData
{
    SWORD ZoneID = 0;
    FString Name;
    WORD Floor = 0;
    WORD FloorCount = 0;
};

// A gatekeeper who teleports players: the zone it stands in, where it stands, and the zones it
// sends players to.
struct FQvNPCTeleporterData
{
    INT ZoneID = 0;
    FVector Location;
    TArray<INT> TeleportZoneIDs;
};

// A place of the world that testers' tours visit (FQvGameData::TeleportLocations).
struct FQvTeleportLocationData
{
    FVector Location;
};

// The look of a full set of enchanted armour: the effect shown around the character.
struct FQvFullArmorEnchantEffectData
{
    INT EffectID = 0;
    FString EffectName;
};

// One row of the game database's table "MacroPreset": a ready-made macro.
struct FQvMacroPresetRow
{
    static constexpr INT CommandCount = 12;

    INT ID = 0;
    INT Icon = 0;
    FString Name;
    FString Desc;
    FString PresetHtml;
    FString Commands[CommandCount];
};
