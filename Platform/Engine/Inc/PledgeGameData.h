// The clan records of the game data: the clan masteries and the clan level descriptions that the
// clan window reads, and the clan missions.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"

// One clan mastery. Skill lists hold skill id and level alternately.
struct FQvPledgeMasteryData
{
    WORD MasteryID = 0;
    WORD MasteryType = 0;
    FString Name;
    TArray<WORD> ReqMastery;
    INT ReqPoint = 0;
    INT ReqNameValue = 0;
    // How the required masteries combine.
    INT AndOr = 0;
    TArray<INT> PledgeSkills;
    TArray<INT> MasterySkills;
    INT Duration = 0;
    FString Merit;
    FString Desc;
};

// What a clan level brings: the member limits and the description's values.
struct FQvPledgeLevelDesc
{
    WORD PledgeLevel = 0;
    WORD NumGeneral = 0;
    WORD NumElite = 0;
    TArray<INT> LevelDesc;
};

// One reward of a clan mission: two values the mission window shows as a pair.
struct FQvPledgeMissionReward
{
    INT Value1 = 0;
    INT Value2 = 0;
};

// One clan mission: its condition, the days of the week it runs (flags for day 0 to 6) and its
// rewards. MasteryID names the clan mastery the mission asks for (0 for none).
struct FQvPledgeMissionData
{
    WORD MissionID = 0;
    BYTE MissionValue = 0;
    BYTE MissionFlag = 0;
    FString Name;
    BYTE ConditionValue1 = 0;
    WORD MasteryID = 0;
    BYTE ConditionValue2 = 0;
    BYTE ConditionValue3 = 0;
    BYTE ConditionFlags[3] = {};
    WORD ConditionShort = 0;
    INT ConditionInts[2] = {};
    WORD ConditionShorts[4] = {};
    BYTE DayFlags[7] = {};
    FString Text;
    INT MissionValues[3] = {};
    TArray<FQvPledgeMissionReward> Rewards;
};
