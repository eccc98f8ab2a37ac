// The engine's records of the skill and combat messages that the console's receivers get: a
// floating damage number, and a skill the player can learn with what it requires. Tests fill them
// directly.
#pragma once

#include "Array.h"
#include "CoreTypes.h"

struct FDamageTextRecord
{
    INT UnitType = 0;
    // 1 to 5, or another value for which the flags decide.
    INT Kind = 0;
    INT X = 0;
    INT Y = 0;
    INT Flags = 0;
    // The text's clip in the damage text movie.
    INT ClipID = 0;
    SQWORD Value = 0;
};

struct FLearnableSkillRecord
{
    struct FRequiredItem
    {
        INT ClassID = 0;
        SQWORD Count = 0;
    };
    struct FRequiredSkill
    {
        INT SkillID = 0;
        INT Level = 0;
        INT SubLevel = 0;
    };

    INT SkillID = 0;
    INT Level = 0;
    INT SubLevel = 0;
    SQWORD SPCost = 0;
    INT RequiredLevel = 0;
    INT RequiredDualLevel = 0;
    TArray<FRequiredItem> RequiredItems;
    TArray<FRequiredSkill> RequiredSkills;
};
