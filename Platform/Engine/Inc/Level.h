// ULevel: the level the player's controller is in, as the UI asks it: which actors lie along an
// aim (the joypad's target choice). The stand-in answers with the hits a test or the host set and
// records each query.
#pragma once

#include "Array.h"
#include "Malloc.h"
#include "UserRecord.h"

struct FLevelHitQuery
{
    INT Aim[4];
    INT Range;
};

class CORE_API ULevel
{
public:
    DECLARE_GMALLOC_NEW

    // The actors hit, nearest first.
    TArray<APawn*> MultiHitTest(INT Aim1, INT Aim2, INT Aim3, INT Aim4, INT Range)
    {
        Queries.AddItem(FLevelHitQuery{{Aim1, Aim2, Aim3, Aim4}, Range});
        return Hits;
    }

    TArray<APawn*> Hits;
    TArray<FLevelHitQuery> Queries;
};
