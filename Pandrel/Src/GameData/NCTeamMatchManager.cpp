/*
 * Keeps match teams by id, each with its players, scores and winner flag. The manager owns the
 * teams and reaches one by id through GetTeamInfo, which creates a missing team, so even a lookup
 * or removal with an unknown team id adds an empty one. Within a team, players sit in an array and
 * playerIndex maps each player id to its array position; the two must change together.
 */
#include "GameData/NCTeamMatchManager.h"

#include "UserRecord.h"
#include "Console/NConsoleWnd.h"

// A known id is refused with 0, and the stored player stays as it was.
INT NCTeamInfo::AddPlayer(const TeamPlayerInfo& Player)
{
    if (playerIndex.Find(Player.playerID))
        return 0;
    playerIndex.Set(Player.playerID, players.AddItem(Player));
    return 1;
}

INT NCTeamInfo::DeletePlayer(const TeamPlayerInfo& Player)
{
    const INT* Found = playerIndex.Find(Player.playerID);
    if (!Found)
        return 0;
    const INT Removed = *Found;
    players.Remove(Removed);
    playerIndex.Remove(Player.playerID);
    // Removal shifts later players down by one, so their stored positions follow: with position 1
    // removed, 2 becomes 1 and 0 stays.
    for (auto& Pair : playerIndex)
        Pair.Value -= Pair.Value > Removed ? 1 : 0;
    return 1;
}

void NCTeamInfo::UpdatePlayer(const TeamPlayerInfo& Player)
{
    if (const INT* Found = playerIndex.Find(Player.playerID))
        players[*Found] = Player;
}

// The pointer leads into the players array, so adding or deleting a player may invalidate it.
const TeamPlayerInfo* NCTeamInfo::FindPlayer(INT PlayerID) const
{
    const INT* Found = playerIndex.Find(PlayerID);
    return Found ? &players[*Found] : nullptr;
}

NCTeamInfo* NCTeamMatchManager::GetTeamInfo(INT TeamID)
{
    if (NCTeamInfo* Found = teams.FindRef(TeamID))
        return Found;
    auto* Team = new NCTeamInfo;
    Team->teamID = TeamID;
    teams.Set(TeamID, Team);
    return Team;
}

void NCTeamMatchManager::GetTeamIDList(TArray<INT>& Out) const
{
    Out.Empty();
    for (const auto& Pair : teams)
        Out.AddItem(Pair.Key);
}

INT NCTeamMatchManager::AddPlayer(INT TeamID, INT PlayerID, const FString& PlayerName)
{
    TeamPlayerInfo Player;
    Player.playerID = PlayerID;
    Player.playerName = PlayerName;
    return GetTeamInfo(TeamID)->AddPlayer(Player);
}

INT NCTeamMatchManager::RemovePlayer(INT TeamID, INT PlayerID)
{
    TeamPlayerInfo Player;
    Player.playerID = PlayerID;
    return GetTeamInfo(TeamID)->DeletePlayer(Player);
}

INT NCTeamMatchManager::GetPlayerInfo(INT TeamID, INT PlayerID, TeamPlayerInfo& Out)
{
    const TeamPlayerInfo* Found = GetTeamInfo(TeamID)->FindPlayer(PlayerID);
    if (!Found)
        return 0;
    Out = *Found;
    return 1;
}

// A negative TeamPoint or CatID means no change; CatName is taken only together with a CatID of 0
// or more.
void NCTeamMatchManager::UpdateTeamInfo(INT TeamID, INT TeamPoint, INT CatID, const FString& CatName)
{
    NCTeamInfo* Team = GetTeamInfo(TeamID);
    if (TeamPoint >= 0)
        Team->teamPoint = TeamPoint;
    if (CatID >= 0)
    {
        Team->catID = CatID;
        Team->catName = CatName;
    }
}

// A count of -1 leaves that counter as it was. The changes are made on a copy, which UpdatePlayer
// drops when the player isn't on the team, so this never adds a player.
void NCTeamMatchManager::UpdatePlayerInfo(INT TeamID, INT PlayerID, INT KillCount, INT DeathCount, INT TowerCount,
                                          INT, INT)
{
    NCTeamInfo* Team = GetTeamInfo(TeamID);
    TeamPlayerInfo Player;
    if (const TeamPlayerInfo* Found = Team->FindPlayer(PlayerID))
        Player = *Found;
    Player.playerID = PlayerID;
    if (KillCount != -1)
        Player.killCount = KillCount;
    if (DeathCount != -1)
        Player.deathCount = DeathCount;
    if (TowerCount != -1)
        Player.towerCount = TowerCount;
    Team->UpdatePlayer(Player);
}

// An id that matches no team clears every winner flag.
void NCTeamMatchManager::SetMatchResult(INT WinTeamID)
{
    for (auto& Pair : teams)
        Pair.Value->isWinner = Pair.Key == WinTeamID ? 1 : 0;
}

INT NCTeamMatchManager::FindPlayerTeam(INT PlayerID) const
{
    for (const auto& Pair : teams)
    {
        if (Pair.Value->FindPlayer(PlayerID))
            return Pair.Key;
    }
    return -1;
}

INT NCTeamMatchManager::GetMyTeamID() const
{
    const User* Me = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    return Me ? FindPlayerTeam(Me->ID) : -1;
}

void NCTeamMatchManager::Clear()
{
    minMemberCount = 0;
    balancedMatch = 0;
    remainSec = 0.f;
    for (auto& Pair : teams)
        delete Pair.Value;
    teams.Empty();
}
