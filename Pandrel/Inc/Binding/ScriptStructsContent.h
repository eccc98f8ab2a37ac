// Script structures of game contents: factions and the player's standing in them, the monster
// book, minimap regions, hunting zones, event alarms, event and dynamic contents, event matches,
// clan missions, clan hall decoration and alchemy. The rules of script structures are those of
// ScriptStructsItem.h. The unnamed values are the game data's or the server's, in their order.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

// One level of a faction.
struct PANDREL_API FQvFactionLevelUIData
{
    FQvFactionLevelUIData();
    FQvFactionLevelUIData(const FQvFactionLevelUIData&);
    FQvFactionLevelUIData& operator=(const FQvFactionLevelUIData&);
    ~FQvFactionLevelUIData();

    INT FactionLevel = 0;
    FString IconTexture;
    // The quests of the level, their levels and names.
    TArray<INT> QuestID;
    TArray<INT> QuestLevel;
    TArray<FString> QuestName;
    TArray<FString> FactionRewardTitle;
    TArray<FString> FactionRewardDesc;
    TArray<INT> FactionRewardGroup;
};

// One faction.
struct PANDREL_API FQvFactionUIData
{
    FQvFactionUIData();
    FQvFactionUIData(const FQvFactionUIData&);
    FQvFactionUIData& operator=(const FQvFactionUIData&);
    ~FQvFactionUIData();

    INT FactionID = 0;
    FString FactionName;
    FString EmblemTexture;
    FString EmblemBigTexture;
    FString FactionDesc;
    TArray<FString> FactionNPCName;
    // The faction's areas: zone ids, names and levels.
    TArray<INT> FactionAreaZoneID;
    TArray<FString> FactionAreaName;
    TArray<INT> FactionAreaLevel;
    INT nRegionID = 0;
    // Not 0 when the faction has monster book entries.
    INT MonsterbookUse = 0;
    TArray<FQvFactionLevelUIData> LevelDataArray;
};

// The player's standing in one faction.
struct PANDREL_API FQvUserFactionUIInfo
{
    FQvUserFactionUIInfo();
    FQvUserFactionUIInfo(const FQvUserFactionUIInfo&) = default;
    FQvUserFactionUIInfo& operator=(const FQvUserFactionUIInfo&);

    INT FactionID = 0;
    INT FactionLevel = 0;
    // Progress within the level.
    FLOAT FactionPointRate = 0.f;
    DWORD IsFactionLevelLimited : 1 = 0;
    DWORD IsFactionRewardIcon : 1 = 0;
    DWORD FlagWordRest : 30 = 0;
};

// One monster book entry.
struct PANDREL_API FQvMonsterBookUIData
{
    FQvMonsterBookUIData();
    FQvMonsterBookUIData(const FQvMonsterBookUIData&);
    FQvMonsterBookUIData& operator=(const FQvMonsterBookUIData&);
    ~FQvMonsterBookUIData();

    INT nMonsterBookID = 0;
    INT nSortOrder = 0;
    INT nNpcID = 0;
    INT nNpcLevel = 0;
    FString strNpcName;
    FString strNpcNick;
    // The NPC data's hit points and mana times the entry's factors, truncated.
    FINT64 nNpcHP;
    FINT64 nNpcMP;
    TArray<INT> arrNpcProperty;
    // The player's trophy level, count and the count needed: 0, 0 and 1 without a record.
    INT nTrophyLevel = 0;
    INT nTrophyCount = 0;
    INT nTrophyMax = 0;
    TArray<INT> arrDropItemID;
    TArray<FString> arrDropItemName;
    FString strCardTexture;
    FString strCardPanel;
    INT nZoneID = 0;
    FString strZoneName;
    INT nFactionID = 0;
    FString strFactionName;
    FString strFactionEmblem;
    TArray<INT> arrRewardFP;
    TArray<FINT64> arrRewardExp;
    TArray<INT> arrRewardSP;
    TArray<INT> arrRewardItem1;
    TArray<INT> arrRewardItem2;
    TArray<INT> arrRewardItem3;
    TArray<INT> arrRewardItem4;
    // Where the model is viewed from.
    INT nViewX = 0;
    INT nViewY = 0;
    FLOAT fViewScale = 1.f;
    INT nViewRot = 0;
    INT nViewDist = 250;
};

// The button of a minimap region; the fields are also the keys of a region's parameter text.
struct PANDREL_API FMinimapRegionIconData
{
    FMinimapRegionIconData();
    FMinimapRegionIconData(const FMinimapRegionIconData&);
    FMinimapRegionIconData& operator=(const FMinimapRegionIconData&);
    ~FMinimapRegionIconData();

    FString BtnTexNormal;
    FString BtnTexOver;
    FString BtnTexPushed;
    // The region's world position.
    INT WorldX = 0;
    INT WorldY = 0;
    INT WorldZ = 0;
    INT BtnWidth = 0;
    INT BtnHeight = 0;
    // A point handed to the region control when it is made.
    INT ExtraX = 0;
    INT ExtraY = 0;
    INT DescOffsetX = 0;
    INT DescOffsetY = 0;
    FString DescFontName;
    // The region control and its first child ignore left clicks.
    DWORD bNoClick : 1 = 0;
    DWORD NoClickWordRest : 31 = 0;
};

// One minimap region.
struct PANDREL_API FMinimapRegionInfo
{
    // Region kinds are 0 to RegionTypeCount - 1.
    static constexpr INT RegionTypeCount = 9;

    FMinimapRegionInfo();
    FMinimapRegionInfo(const FMinimapRegionInfo&);
    FMinimapRegionInfo& operator=(const FMinimapRegionInfo&);
    ~FMinimapRegionInfo();

    BYTE RegionType = 0;
    INT Index = 0;
    FString Description;
    FColor DescFontColor{0, 0, 0, 255};
    FString Tooltip;
    FMinimapRegionIconData IconData;
};

// One hunting zone.
struct PANDREL_API FHuntingZoneUIData
{
    FHuntingZoneUIData();
    FHuntingZoneUIData(const FHuntingZoneUIData&);
    FHuntingZoneUIData& operator=(const FHuntingZoneUIData&);
    ~FHuntingZoneUIData();

    FString strName;
    INT nType = 0;
    INT nMinLevel = 0;
    INT nMaxLevel = 0;
    FLOAT nWorldLocX = 0.f;
    FLOAT nWorldLocY = 0.f;
    FLOAT nWorldLocZ = 0.f;
    INT nSearchZoneID = 0;
    INT nRegionID = 0;
    INT nNpcID = 0;
    TArray<INT> arrQuestIDs;
    INT nInstantZoneID = 0;
};

// One event alarm.
struct PANDREL_API FEventAlarmUIData
{
    static constexpr INT DayCount = 7;

    FEventAlarmUIData();
    FEventAlarmUIData(const FEventAlarmUIData&);
    FEventAlarmUIData& operator=(const FEventAlarmUIData&);
    ~FEventAlarmUIData();

    INT EventID = 0;
    INT EventValue1 = 0;
    FString EventName;
    FString EventDesc;
    // YYMMDD, the year counted from 2000.
    INT StartDate = 0;
    INT EndDate = 0;
    // HHMM.
    INT StartTime = 0;
    INT EndTime = 0;
    INT EventValue2 = 0;
    INT EventValue3 = 0;
    // One value per day of the week.
    TArray<INT> DayValues;
    FString EventText;
    // Seconds since 1 January 1970, local time.
    INT StartTimeStamp = 0;
    INT EndTimeStamp = 0;
};

// The fields of FEventContentInfo and FDynamicContentInfo, which share their layout.
struct FContentInfoFields
{
    FString ContentName;
    FString ContentText1;
    FString ContentText2;
    INT ContentValue = 0;
    TArray<INT> ContentValues;
    TArray<FString> ContentTexts;
};

struct PANDREL_API FEventContentInfo : FContentInfoFields
{
    FEventContentInfo();
    FEventContentInfo(const FEventContentInfo&);
    FEventContentInfo& operator=(const FEventContentInfo&);
    ~FEventContentInfo();
};

struct PANDREL_API FDynamicContentInfo : FContentInfoFields
{
    FDynamicContentInfo();
    FDynamicContentInfo(const FDynamicContentInfo&);
    FDynamicContentInfo& operator=(const FDynamicContentInfo&);
    ~FDynamicContentInfo();
};

// One fighter of an event match.
struct PANDREL_API FEventMatchUserData
{
    FEventMatchUserData();
    FEventMatchUserData(const FEventMatchUserData&);
    FEventMatchUserData& operator=(const FEventMatchUserData&);
    ~FEventMatchUserData();

    INT UserID = -1;
    FString UserName;
    INT UserValues[10] = {};
    TArray<INT> UserList1;
    TArray<INT> UserList2;
};

struct PANDREL_API FEventMatchTeamData
{
    static constexpr INT UserCount = 9;

    FEventMatchTeamData();
    FEventMatchTeamData(const FEventMatchTeamData&);
    FEventMatchTeamData& operator=(const FEventMatchTeamData&);
    ~FEventMatchTeamData();

    INT TeamID = 0;
    FString TeamName;
    INT TeamValue = 0;
    FEventMatchUserData Users[UserCount];
};

struct PANDREL_API FEventMatchData
{
    static constexpr INT TeamCount = 2;

    FEventMatchData();
    FEventMatchData(const FEventMatchData&);
    FEventMatchData& operator=(const FEventMatchData&);
    ~FEventMatchData();

    FEventMatchTeamData Teams[TeamCount];
};

// The condition of a clan mission.
struct PANDREL_API FPledgeMissionCondition
{
    FPledgeMissionCondition();
    FPledgeMissionCondition(const FPledgeMissionCondition&);
    FPledgeMissionCondition& operator=(const FPledgeMissionCondition&);
    ~FPledgeMissionCondition();

    INT ConditionValue1 = 0;
    // The clan mastery the mission names; empty when none.
    FString MasteryName;
    INT ConditionValue2 = 0;
    INT ConditionValue3 = 0;
    DWORD bCondFlag1 : 1 = 0;
    DWORD bCondFlag2 : 1 = 0;
    DWORD bCondFlag3 : 1 = 0;
    DWORD FlagWordRest : 29 = 0;
    INT ConditionValues[7] = {};
    // The days 0 to 6 whose flags the row sets, ascending.
    TArray<INT> DayIndexList;
};

// One reward pair of a clan mission.
struct PANDREL_API FPledgeMissionRewardItem
{
    FPledgeMissionRewardItem();
    FPledgeMissionRewardItem(const FPledgeMissionRewardItem&) = default;
    FPledgeMissionRewardItem& operator=(const FPledgeMissionRewardItem&);

    INT RewardValue1 = 0;
    INT RewardValue2 = 0;
};

// One clan mission.
struct PANDREL_API FPledgeMissionUIData
{
    FPledgeMissionUIData();
    FPledgeMissionUIData(const FPledgeMissionUIData&);
    FPledgeMissionUIData& operator=(const FPledgeMissionUIData&);
    ~FPledgeMissionUIData();

    INT MissionID = 0;
    INT MissionValue = 0;
    DWORD bMissionFlag : 1 = 0;
    DWORD MissionFlagWordRest : 31 = 0;
    FString MissionName;
    FPledgeMissionCondition Condition;
    FString MissionText;
    INT MissionValues[3] = {};
    TArray<FPledgeMissionRewardItem> RewardItems;
};

// One price pair of a clan hall decoration.
struct PANDREL_API FAgitDecoPriceToken
{
    FAgitDecoPriceToken();
    FAgitDecoPriceToken(const FAgitDecoPriceToken&) = default;
    FAgitDecoPriceToken& operator=(const FAgitDecoPriceToken&);

    INT TokenValue1 = 0;
    INT TokenValue2 = 0;
};

// Carried for the scripts; no native of the module fills it.
struct PANDREL_API FAgitDecoNPCTypeList
{
    FAgitDecoNPCTypeList();
    FAgitDecoNPCTypeList(const FAgitDecoNPCTypeList&) = default;
    FAgitDecoNPCTypeList& operator=(const FAgitDecoNPCTypeList&);

    INT TypeValue1 = 0;
    INT TypeValue2 = 0;
};

// One decoration NPC of a clan hall.
struct PANDREL_API FAgitDecoNPCData
{
    FAgitDecoNPCData();
    FAgitDecoNPCData(const FAgitDecoNPCData&);
    FAgitDecoNPCData& operator=(const FAgitDecoNPCData&);
    ~FAgitDecoNPCData();

    INT DecoValues[8] = {};
    // The row's tenth and ninth values, in that order.
    INT DecoValueA = 0;
    INT DecoValueB = 0;
    TArray<FAgitDecoPriceToken> PriceTokens;
    INT DecoValueC = 0;
    // The system string the row names; empty outside 0 to 9999.
    FString DecoName;
};

// Carried for the scripts; no native of the module fills it.
struct PANDREL_API FAlchemyDataInfo
{
    FAlchemyDataInfo();
    FAlchemyDataInfo(const FAlchemyDataInfo&);
    FAlchemyDataInfo& operator=(const FAlchemyDataInfo&);
    ~FAlchemyDataInfo();

    INT AlchemyValue1 = 0;
    INT AlchemyValue2 = 0;
    INT AlchemyValue3 = 0;
    DWORD bAlchemyFlag : 1 = 0;
    DWORD AlchemyFlagWordRest : 31 = 0;
    INT AlchemyValue4 = -1;
    INT AlchemyValue5 = 0;
    TArray<INT> AlchemyList1;
    TArray<INT> AlchemyList2;
    INT AlchemyValue6 = 0;
    INT AlchemyValue7 = 0;
};
