// The lucky game's last betting result as the console keeps it for the lucky-game window, which
// reads it once: a result not fresh any more reads as all zeros without rewards.
#pragma once

#include "Core.h"

struct FLuckyGameResultReward
{
    INT RewardType = 0;
    INT ItemID = 0;
    INT ItemAmount = 0;
};

struct FLuckyGameResult
{
    INT bFresh = 0;
    INT Result = 0;
    INT BettingType = 0;
    INT TicketResult = 0;
    TArray<FLuckyGameResultReward> Rewards;
};
