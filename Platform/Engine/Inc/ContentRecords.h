// The engine's decoded records of the contents messages that the console receives whole: the
// arena's match group, battle result and ranks, the raid server and raid boss spawns, the agit
// sieges, the item auction's status, the Zazavar event's state, the statistics and the in-zone waiting times. Byte-wide and 16-bit fields hold their sign-extended
// values.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Map.h"
#include "String.h"

struct FArenaMatchGroupMember
{
    INT MemberID = 0;
    FString Name;
};

struct FArenaMatchGroup
{
    INT GroupID = 0;
    INT MasterID = 0;
    TArray<FArenaMatchGroupMember> Members;
};

struct FArenaReward
{
    INT ItemClassID = 0;
    SQWORD Amount = 0;
};

// One fighter's record of a battle, in the engine's field order.
struct FArenaBattleUser
{
    FString Name;
    INT Kills = 0;
    INT Deaths = 0;
    INT MultiKills = 0;
    INT NpcKills = 0;
    INT ZovuzEarned = 0;
    INT DamageToUsers = 0;
    INT PvpDamageTaken = 0;
    INT DamageToNpcs = 0;
    INT PveDamageTaken = 0;
    INT Healing = 0;
};

struct FArenaBattleResult
{
    INT Result = 0;
    INT OldRating = 0;
    INT NewRating = 0;
    TArray<FArenaReward> Rewards;
    TArray<FArenaBattleUser> Users;
};

struct FArenaRankEntry
{
    FString Name;
    INT Rating = 0;
};

struct FArenaMyRank
{
    INT Rank = 0;
    INT Rating = 0;
};

struct FRaidServerInfo
{
    INT WorldRaidState = 0;
    INT WorldCastleSiegeState = 0;
};

// The count is the server's and is passed on as it came, beside the ids the list holds.
struct FRaidBossSpawnInfo
{
    INT Count = 0;
    TArray<INT> NpcIDs;
};

struct FItemAuctionStatus
{
    INT WorldX = 0;
    INT WorldY = 0;
    INT WorldZ = 0;
    INT Unused = 0;
    INT State = 0;
};

struct FAgitSiegeEntry
{
    INT AgitID = 0;
    // Seconds since 1970.
    INT NextSiegeTime = 0;
    FString OwnerClanName;
    FString OwnerClanMasterName;
    INT Type = 0;
    INT SiegeState = 0;
};

// The count is the server's, passed on beside the agits the list holds.
struct FAgitSiegeInfo
{
    INT Count = 0;
    TArray<FAgitSiegeEntry> Agits;
};

// The Zazavar token event's state, in the engine's field order.
struct FZazavarEventState
{
    INT Unused = 0;
    INT CurrentState = 0;
    INT Progress = 0;
    INT CurrentRewardItem = 0;
    INT RewardTokenCount = 0;
    INT Participated = 0;
    BYTE bRunning = 0;
};

// The player's statistics: per statistic type id the month's and the total value.
struct FStatisticValue
{
    INT Unused = 0;
    SQWORD MonthValue = 0;
    SQWORD TotalValue = 0;
};

struct FUserStatisticRecord
{
    TMap<INT, FStatisticValue> Values;
};

// One row of a statistic's ranking.
struct FStatisticRankingRow
{
    FString Name;
    SQWORD Value = 0;
    INT Diff = 0;
    INT PledgeID = 0;
    INT PledgeCrestID = 0;
};

// A statistic's ranking (the world's or the hot link's): the month's rows and the total rows.
struct FStatisticRankingRecord
{
    INT StatisticID = 0;
    TArray<FStatisticRankingRow> MonthRecords;
    TArray<FStatisticRankingRow> TotalRecords;
};

// An instance zone the player may not enter yet, and the seconds left until it may.
struct FBlockedInzone
{
    INT InzoneID = 0;
    INT LeftSeconds = 0;
};

struct FInzoneWaitingInfo
{
    BYTE bShowWindow = 0;
    INT CurrentInzoneID = 0;
    TArray<FBlockedInzone> BlockedInzones;
};
