// The engine's records of the newer clan messages (clan raid, contribution, level, mastery,
// clan skills and items, announcements), as the engine decodes them and hands them to the clan
// manager. Results the server sends as one byte are kept signed.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Malloc.h"
#include "String.h"

struct FPledgeRaidRankEntry
{
    FString Name;
    INT Rank = 0;
    SQWORD Points = 0;
};

// The clan raid ranking; Count is the server's own count, which need not match the list.
struct FPledgeRaidRankRecord
{
    UBOOL bCurrent = 0;
    INT Count = 0;
    TArray<FPledgeRaidRankEntry> Entries;
};

struct FPledgeRaidInfoRecord
{
    UBOOL bCurrent = 0;
    FString Name;
    INT Rank = 0;
    SQWORD Points = 0;
    INT RewardReason = 0;
};

struct FPledgeContributionRankEntry
{
    INT Rank = 0;
    FString Name;
    INT PledgeType = 0;
    INT Period = 0;
    INT Total = 0;
};

struct FPledgeContributionRankRecord
{
    UBOOL bCurrent = 0;
    INT Count = 0;
    TArray<FPledgeContributionRankEntry> Entries;
};

struct FPledgeContributionInfoRecord
{
    INT Period = 0;
    INT Total = 0;
    INT TotalForNextReward = 0;
    INT ItemClassID = 0;
    INT Amount = 0;
    INT NameValue = 0;
};

// A result of one int.
struct FPledgeResultRecord
{
    INT Result = 0;
};

// A result of one signed byte.
struct FPledgeByteResultRecord
{
    signed char Result = 0;
};

struct FPledgeShowInfoUpdateRecord
{
    INT PledgeSId = 0;
    INT NextLevelNameValue = 0;
    INT General = 0;
    INT Elite = 0;
};

struct FPledgeMasteryEntry
{
    INT ID = 0;
    INT Point = 0;
    signed char Status = 0;
};

struct FPledgeMasteryInfoRecord
{
    INT TotalPoint = 0;
    INT MaxPoint = 0;
    TArray<FPledgeMasteryEntry> Entries;
};

struct FPledgeSkillInfoRecord
{
    INT SkillID = 0;
    INT SkillLevel = 0;
    INT RemainSecond = 0;
    signed char Status = 0;
};

struct FPledgeAnnounceRecord
{
    FString Content;
    UBOOL bShow = 0;
};

struct FPledgeAnnounceSetRecord
{
    UBOOL bSuccess = 0;
};

struct FPledgeMissionEntry
{
    INT MissionID = 0;
    INT ProgressCount = 0;
    signed char CurState = 0;
};

struct FPledgeMissionInfoRecord
{
    TArray<FPledgeMissionEntry> Entries;
};

struct FPledgeMissionRewardCountRecord
{
    INT CurRewardCount = 0;
    INT MaxRewardCount = 0;
};
