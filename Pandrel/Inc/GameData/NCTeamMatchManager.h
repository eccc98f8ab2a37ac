// NCTeamMatchManager: the teams of the current team match (block game, cleft) as the server
// reports them: per team its players with their counters, its points and its cat; plus the
// match's settings. A process-wide singleton. Every look-up by team id makes a missing team, so
// a team exists from its first mention until the next Clear.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

struct TeamPlayerInfo
{
    INT playerID = 0;
    FString playerName;
    // The block game reports its score here.
    INT killCount = 0;
    INT deathCount = 0;
    INT towerCount = 0;
};

class PANDREL_API NCTeamInfo
{
public:
    DECLARE_GMALLOC_NEW

    const TArray<TeamPlayerInfo>& GetPlayerList() const { return players; }
    FString GetName() const { return catName; }
    // 0 when the player id is already listed.
    INT AddPlayer(const TeamPlayerInfo& Player);
    // Removes the first player of the record's id; 0 when there is none.
    INT DeletePlayer(const TeamPlayerInfo& Player);
    // The first player of the record's id gets its name and counters.
    void UpdatePlayer(const TeamPlayerInfo& Player);
    const TeamPlayerInfo* FindPlayer(INT PlayerID) const;

    // 1 for a team named winner by the last match result.
    INT isWinner = 0;
    INT teamID = 0;
    INT teamPoint = 0;
    INT catID = 0;
    FString catName;

private:
    TArray<TeamPlayerInfo> players;
    // Where each player id is in players: a team of many players is added to without a scan.
    TMap<INT, INT> playerIndex;
};

class PANDREL_API NCTeamMatchManager : public TSingleton<NCTeamMatchManager>
{
public:
    ~NCTeamMatchManager() override { Clear(); }

    // Never null: a missing team is made and added first.
    NCTeamInfo* GetTeamInfo(INT TeamID);
    // Empties Out, then the ids in the order the teams were first looked up.
    void GetTeamIDList(TArray<INT>& Out) const;
    INT AddPlayer(INT TeamID, INT PlayerID, const FString& PlayerName);
    INT RemovePlayer(INT TeamID, INT PlayerID);
    // 1 and a copy of the player; 0 and Out untouched when the team has none of that id.
    INT GetPlayerInfo(INT TeamID, INT PlayerID, TeamPlayerInfo& Out);
    // Points are kept when not 0 or more; the cat (id and name together) likewise.
    void UpdateTeamInfo(INT TeamID, INT TeamPoint, INT CatID, const FString& CatName);
    // Counters of -1 stay as they were; a player not in the team is not added.
    void UpdatePlayerInfo(INT TeamID, INT PlayerID, INT KillCount, INT DeathCount, INT TowerCount, INT, INT);
    void UpdateRemainSec(FLOAT Seconds) { remainSec = Seconds; }
    FLOAT GetRemainSec() const { return remainSec; }
    void SetMatchResult(INT WinTeamID);
    // The first team (in look-up order) holding the player; -1 for none.
    INT FindPlayerTeam(INT PlayerID) const;
    // The same for the player's own character; -1 while its record is not known.
    INT GetMyTeamID() const;
    void SetMinMemberCount(INT Count) { minMemberCount = Count; }
    INT GetMinMemberCount() const { return minMemberCount; }
    void SetBalancedMatch(INT bBalanced) { balancedMatch = bBalanced; }
    INT GetBalancedMatch() const { return balancedMatch; }
    // The room number of the current list.
    void SetReserved(INT Value) { reserved = Value; }
    INT GetReserved() const { return reserved; }
    // Forgets the teams and the settings; the room number stays.
    void Clear();

private:
    INT minMemberCount = 0;
    INT balancedMatch = 0;
    FLOAT remainSec = 0.f;
    TMap<INT, NCTeamInfo*> teams;
    INT reserved = 0;
};
