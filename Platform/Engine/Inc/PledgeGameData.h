// The clan records of the game data that the clan window reads: the clan masteries and the clan
// level descriptions.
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
