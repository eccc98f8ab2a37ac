// The console's receivers of the two team matches, the cleft and the block game. Both share the
// one model of NCTeamMatchManager: each receiver updates it first and then raises one event, so
// that the team-match natives can replay the same events from the model later. A list start of
// either game empties the model. Negative values are values the server did not send: the events
// then carry the stored value or leave the key out.
#include "Console/NConsoleWnd.h"
#include "GameData/NCTeamMatchManager.h"
#include "GameEngine.h"
#include "Handlers/ContentEventIDs.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"
#include "UserRecord.h"

namespace
{
NCTeamMatchManager& TeamMatch()
{
    return *NCTeamMatchManager::GetObj();
}

void RaiseListAdd(INT EventID, INT TeamID, INT PlayerID, const FString& PlayerName)
{
    if (!TeamMatch().AddPlayer(TeamID, PlayerID, PlayerName))
        return;
    NCParam Param;
    Param.AddParam(TEXT("TeamID"), TeamID);
    Param.AddParam(TEXT("PlayerID"), PlayerID);
    Param.AddParam(TEXT("PlayerName"), PlayerName);
    ExecuteUIEvent(EventID, Param.GetText());
}

void RaiseListRemove(INT EventID, INT TeamID, INT PlayerID)
{
    if (TeamMatch().RemovePlayer(TeamID, PlayerID))
        RaiseIntKeysEvent(EventID, {{TEXT("TeamID"), TeamID}, {TEXT("PlayerID"), PlayerID}});
}

// The player's name as the old team holds it (empty when it does not).
FString NameInTeam(INT TeamID, INT PlayerID)
{
    TeamPlayerInfo Player;
    return TeamMatch().GetPlayerInfo(TeamID, PlayerID, Player) ? Player.playerName : FString();
}

// A player's move between two teams of one game: its add receiver (with the name the old team
// holds), then its remove receiver, each raising its own event. Nothing for the same team.
template <void (NConsoleWnd::*Add)(INT, INT, const FString&), void (NConsoleWnd::*Remove)(INT, INT)>
void MovePlayer(NConsoleWnd& Console, INT OldTeamID, INT NewTeamID, INT PlayerID)
{
    if (OldTeamID == NewTeamID)
        return;
    (Console.*Add)(NewTeamID, PlayerID, NameInTeam(OldTeamID, PlayerID));
    (Console.*Remove)(OldTeamID, PlayerID);
}

void AddWhenSent(NCParam& Param, const TCHAR* Key, INT Value)
{
    if (Value >= 0)
        Param.AddParam(Key, Value);
}
}

void NConsoleWnd::OnExCleftListInfo(INT MinMemberCount, INT BalancedMatch)
{
    TeamMatch().SetMinMemberCount(MinMemberCount);
    TeamMatch().SetBalancedMatch(BalancedMatch);
    RaiseIntKeysEvent(CleftListInfoEvent, {{TEXT("MinMemberCount"), MinMemberCount}, {TEXT("bBalancedMatch"), BalancedMatch}});
}

void NConsoleWnd::OnExCleftListStart(INT Flag)
{
    TeamMatch().Clear();
    RaiseIntEvent(CleftListStartEvent, TEXT("ShowUI"), Flag == 0 ? 1 : 0);
}

void NConsoleWnd::OnExCleftListAdd(INT TeamID, INT PlayerID, const FString& PlayerName)
{
    RaiseListAdd(CleftListAddEvent, TeamID, PlayerID, PlayerName);
}

void NConsoleWnd::OnExCleftListRemove(INT TeamID, INT PlayerID)
{
    RaiseListRemove(CleftListRemoveEvent, TeamID, PlayerID);
}

void NConsoleWnd::OnExCleftListChange(INT OldTeamID, INT NewTeamID, INT PlayerID)
{
    MovePlayer<&NConsoleWnd::OnExCleftListAdd, &NConsoleWnd::OnExCleftListRemove>(*this, OldTeamID, NewTeamID, PlayerID);
}

void NConsoleWnd::OnExCleftListClose()
{
    RaiseEmptyEvent(CleftListCloseEvent);
}

void NConsoleWnd::OnExCleftStateTeam(INT TeamID, INT TeamPoint, INT CatID, const FString& CatName, INT RemainSec)
{
    TeamMatch().UpdateTeamInfo(TeamID, TeamPoint, CatID, CatName);
    TeamMatch().UpdateRemainSec(static_cast<FLOAT>(RemainSec));
    const NCTeamInfo* Team = TeamMatch().GetTeamInfo(TeamID);
    const UBOOL bCatSent = CatID >= 0;
    NCParam Param;
    Param.AddParam(TEXT("TeamID"), TeamID);
    Param.AddParam(TEXT("TeamPoint"), TeamPoint >= 0 ? TeamPoint : Team->teamPoint);
    Param.AddParam(TEXT("CatID"), bCatSent ? CatID : Team->catID);
    Param.AddParam(TEXT("CatName"), bCatSent ? CatName : Team->catName);
    Param.AddParam(TEXT("RemainSec"), RemainSec);
    ExecuteUIEvent(CleftStateTeamEvent, Param.GetText());
}

void NConsoleWnd::OnExCleftStatePlayer(INT TeamID, INT PlayerID, INT KillCount, INT DeathCount, INT TowerCount,
                                       INT RemainSec, INT TowerType)
{
    TeamMatch().UpdatePlayerInfo(TeamID, PlayerID, KillCount, DeathCount, TowerCount, 0, 0);
    TeamMatch().UpdateRemainSec(static_cast<FLOAT>(RemainSec));
    TeamPlayerInfo Stored;
    TeamMatch().GetPlayerInfo(TeamID, PlayerID, Stored);
    NCParam Param;
    Param.AddParam(TEXT("TeamID"), TeamID);
    Param.AddParam(TEXT("PlayerID"), PlayerID);
    Param.AddParam(TEXT("PlayerName"), Stored.playerName);
    Param.AddParam(TEXT("KillCount"), KillCount >= 0 ? KillCount : Stored.killCount);
    Param.AddParam(TEXT("DeathCount"), DeathCount >= 0 ? DeathCount : Stored.deathCount);
    Param.AddParam(TEXT("CleftTowerCount"), TowerCount >= 0 ? TowerCount : Stored.towerCount);
    Param.AddParam(TEXT("RemainSec"), RemainSec);
    AddWhenSent(Param, TEXT("TowerType"), TowerType);
    ExecuteUIEvent(CleftStatePlayerEvent, Param.GetText());
}

void NConsoleWnd::OnExCleftStateResult(INT WinTeamID)
{
    TeamMatch().SetMatchResult(WinTeamID);
    const User* Me = GetPlayerInfo();
    const INT MyTeamID = Me ? TeamMatch().FindPlayerTeam(Me->ID) : -1;
    RaiseIntKeysEvent(CleftStateResultEvent, {{TEXT("WinTeamID"), WinTeamID}, {TEXT("MyTeamWin"), MyTeamID == WinTeamID ? 1 : 0}});
}

void NConsoleWnd::OnExBlockRemainTime(INT RemainTime)
{
    RaiseIntEvent(BlockGameRemainTimeEvent, TEXT("RemainTime"), RemainTime);
}

void NConsoleWnd::OnExBlockListStart(INT RoomNumber)
{
    TeamMatch().Clear();
    TeamMatch().SetReserved(RoomNumber);
    RaiseIntEvent(BlockGameListStartEvent, TEXT("RoomNumber"), RoomNumber);
}

void NConsoleWnd::OnExBlockListAdd(INT TeamID, INT PlayerID, const FString& PlayerName)
{
    RaiseListAdd(BlockGameListAddEvent, TeamID, PlayerID, PlayerName);
}

void NConsoleWnd::OnExBlockListRemove(INT TeamID, INT PlayerID)
{
    RaiseListRemove(BlockGameListRemoveEvent, TeamID, PlayerID);
}

void NConsoleWnd::OnExBlockListChange(INT OldTeamID, INT NewTeamID, INT PlayerID)
{
    MovePlayer<&NConsoleWnd::OnExBlockListAdd, &NConsoleWnd::OnExBlockListRemove>(*this, OldTeamID, NewTeamID, PlayerID);
}

void NConsoleWnd::OnExBlockListClose()
{
    RaiseEmptyEvent(BlockGameListCloseEvent);
}

void NConsoleWnd::OnExBlockListVote()
{
    RaiseEmptyEvent(BlockGameListVoteEvent);
}

void NConsoleWnd::OnExBlockListTimeUpset()
{
    RaiseEmptyEvent(BlockGameListTimeUpsetEvent);
}

void NConsoleWnd::OnExBlockStateTeam(INT TeamID, INT TeamScore, INT RemainSec)
{
    TeamMatch().UpdateTeamInfo(TeamID, TeamScore, 0, FString());
    TeamMatch().UpdateRemainSec(static_cast<FLOAT>(RemainSec));
    NCParam Param;
    Param.AddParam(TEXT("TeamID"), TeamID);
    AddWhenSent(Param, TEXT("TeamScore"), TeamScore);
    AddWhenSent(Param, TEXT("RemainSec"), RemainSec);
    ExecuteUIEvent(BlockGameStateTeamEvent, Param.GetText());
}

void NConsoleWnd::OnExBlockStatePlayer(INT TeamID, INT PlayerID, INT PlayerScore, INT RemainSec)
{
    TeamMatch().UpdatePlayerInfo(TeamID, PlayerID, PlayerScore, 0, 0, 0, 0);
    TeamMatch().UpdateRemainSec(static_cast<FLOAT>(RemainSec));
    TeamPlayerInfo Stored;
    TeamMatch().GetPlayerInfo(TeamID, PlayerID, Stored);
    NCParam Param;
    Param.AddParam(TEXT("TeamID"), TeamID);
    Param.AddParam(TEXT("PlayerID"), PlayerID);
    Param.AddParam(TEXT("PlayerName"), Stored.playerName);
    AddWhenSent(Param, TEXT("PlayerScore"), PlayerScore);
    AddWhenSent(Param, TEXT("RemainSec"), RemainSec);
    ExecuteUIEvent(BlockGameStatePlayerEvent, Param.GetText());
}

void NConsoleWnd::OnExBlockStateResult(INT WinTeamID)
{
    TeamMatch().SetMatchResult(WinTeamID);
    RaiseIntEvent(BlockGameStateResultEvent, TEXT("WinTeamID"), WinTeamID);
}

#define TEAM_MATCH_NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

INT NConsoleWnd::RequestExBlockGameEnter(INT First, INT TeamID)
{
    if (TeamID == TeamMatch().GetMyTeamID())
        return 0;
    return TEAM_MATCH_NETWORK_OR_ZERO(RequestWithValues(TEXT("RequestExBlockGameEnter"), First, TeamID));
}

INT NConsoleWnd::RequestExBlockGameVote(INT First, INT Second)
{
    return TEAM_MATCH_NETWORK_OR_ZERO(RequestWithValues(TEXT("RequestExBlockGameVote"), First, Second));
}

INT NConsoleWnd::RequestExCleftEnter(INT Value)
{
    return TEAM_MATCH_NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestExCleftEnter"), Value));
}

namespace
{
const UBOOL TeamMatchReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::OnExCleftListInfo>(TEXT("OnExCleftListInfo")),
             ArgsReceiver<&NConsoleWnd::OnExCleftListStart>(TEXT("OnExCleftListStart")),
             ArgsReceiver<&NConsoleWnd::OnExCleftListAdd>(TEXT("OnExCleftListAdd")),
             ArgsReceiver<&NConsoleWnd::OnExCleftListRemove>(TEXT("OnExCleftListRemove")),
             ArgsReceiver<&NConsoleWnd::OnExCleftListChange>(TEXT("OnExCleftListChange")),
             ArgsReceiver<&NConsoleWnd::OnExCleftListClose>(TEXT("OnExCleftListClose")),
             ArgsReceiver<&NConsoleWnd::OnExCleftStateTeam>(TEXT("OnExCleftStateTeam")),
             ArgsReceiver<&NConsoleWnd::OnExCleftStatePlayer>(TEXT("OnExCleftStatePlayer")),
             ArgsReceiver<&NConsoleWnd::OnExCleftStateResult>(TEXT("OnExCleftStateResult")),
             ArgsReceiver<&NConsoleWnd::OnExBlockRemainTime>(TEXT("OnExBlockRemainTime")),
             ArgsReceiver<&NConsoleWnd::OnExBlockListStart>(TEXT("OnExBlockListStart")),
             ArgsReceiver<&NConsoleWnd::OnExBlockListAdd>(TEXT("OnExBlockListAdd")),
             ArgsReceiver<&NConsoleWnd::OnExBlockListRemove>(TEXT("OnExBlockListRemove")),
             ArgsReceiver<&NConsoleWnd::OnExBlockListChange>(TEXT("OnExBlockListChange")),
             ArgsReceiver<&NConsoleWnd::OnExBlockListClose>(TEXT("OnExBlockListClose")),
             ArgsReceiver<&NConsoleWnd::OnExBlockListVote>(TEXT("OnExBlockListVote")),
             ArgsReceiver<&NConsoleWnd::OnExBlockListTimeUpset>(TEXT("OnExBlockListTimeUpset")),
             ArgsReceiver<&NConsoleWnd::OnExBlockStateTeam>(TEXT("OnExBlockStateTeam")),
             ArgsReceiver<&NConsoleWnd::OnExBlockStatePlayer>(TEXT("OnExBlockStatePlayer")),
             ArgsReceiver<&NConsoleWnd::OnExBlockStateResult>(TEXT("OnExBlockStateResult")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
