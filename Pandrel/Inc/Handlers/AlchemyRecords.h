// The alchemy results as the engine decodes them from the server's messages: the skill list, and
// the entries of a mix-cube try.
#pragma once

#include "Core.h"

struct FAlchemySkillEntry
{
    INT SkillID = 0;
    INT SkillLevel = 0;
    // Seconds.
    DOUBLE RemainCoolTime = 0.0;
    INT Type = 0;
};

struct FAlchemyMixResult
{
    INT ResultType = 0;
    INT ItemClassID = 0;
    SQWORD Amount = 0;
};
