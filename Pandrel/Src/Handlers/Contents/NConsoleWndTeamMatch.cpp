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
// The reference is fetched anew for each use and not kept. The manager must already exist when a
// receiver or a request calls this.
NCTeamMatchManager& TeamMatch()
{
    return *NCTeamMatchManager::GetObj();
}

// The model decides whether the add counts: when AddPlayer returns false no event is raised, so
// the interface is not told of a player the model did not take.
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

// As with the add, the event depends on the model: a removal that RemovePlayer does not confirm
// stays silent.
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
    // For the same team the remove step would take the player out of the very team they are to
    // stay in. For different teams the add has to come first, because its name argument is looked
    // up in the old team's entry, which the remove step deletes; in the other order the name would
    // be empty.
    if (OldTeamID == NewTeamID)
        return;
    (Console.*Add)(NewTeamID, PlayerID, NameInTeam(OldTeamID, PlayerID));
    (Console.*Remove)(OldTeamID, PlayerID);
}

// Zero counts as a sent value and is written; only a negative one leaves the key out. A score of 0
// gives the key with 0, while -1 gives no key at all, so the event's reader must cope with its
// absence.
void AddWhenSent(NCParam& Param, const TCHAR* Key, INT Value)
{
    if (Value >= 0)
        Param.AddParam(Key, Value);
}
}

// Both values go into the model and the event just as they came, without the treatment of negative
// values that the state receivers have.
void NConsoleWnd::OnExCleftListInfo(INT MinMemberCount, INT BalancedMatch)
{
    guard(NConsoleWnd::OnExCleftListInfo);
    TeamMatch().SetMinMemberCount(MinMemberCount);
    TeamMatch().SetBalancedMatch(BalancedMatch);
    RaiseIntKeysEvent(CleftListInfoEvent, {{TEXT("MinMemberCount"), MinMemberCount}, {TEXT("bBalancedMatch"), BalancedMatch}});
    unguard;
}

void NConsoleWnd::OnExCleftListStart(INT Flag)
{
    guard(NConsoleWnd::OnExCleftListStart);
    // The model is emptied before the event goes out, so anything that reacts to the event by
    // asking the model finds no players of an earlier list.
    TeamMatch().Clear();
    // The flag is turned round: 0 gives ShowUI=1, and any other value gives ShowUI=0.
    RaiseIntEvent(CleftListStartEvent, TEXT("ShowUI"), Flag == 0 ? 1 : 0);
    unguard;
}

void NConsoleWnd::OnExCleftListAdd(INT TeamID, INT PlayerID, const FString& PlayerName)
{
    guard(NConsoleWnd::OnExCleftListAdd);
    RaiseListAdd(CleftListAddEvent, TeamID, PlayerID, PlayerName);
    unguard;
}

void NConsoleWnd::OnExCleftListRemove(INT TeamID, INT PlayerID)
{
    guard(NConsoleWnd::OnExCleftListRemove);
    RaiseListRemove(CleftListRemoveEvent, TeamID, PlayerID);
    unguard;
}

void NConsoleWnd::OnExCleftListChange(INT OldTeamID, INT NewTeamID, INT PlayerID)
{
    guard(NConsoleWnd::OnExCleftListChange);
    MovePlayer<&NConsoleWnd::OnExCleftListAdd, &NConsoleWnd::OnExCleftListRemove>(*this, OldTeamID, NewTeamID, PlayerID);
    unguard;
}

// Closing the list only raises the event and leaves the model as it is. Among these receivers it
// is the two list starts that empty it, so the state and result receivers can still find the
// players after a close.
void NConsoleWnd::OnExCleftListClose()
{
    guard(NConsoleWnd::OnExCleftListClose);
    RaiseEmptyEvent(CleftListCloseEvent);
    unguard;
}

void NConsoleWnd::OnExCleftStateTeam(INT TeamID, INT TeamPoint, INT CatID, const FString& CatName, INT RemainSec)
{
    guard(NConsoleWnd::OnExCleftStateTeam);
    TeamMatch().UpdateTeamInfo(TeamID, TeamPoint, CatID, CatName);
    TeamMatch().UpdateRemainSec(static_cast<FLOAT>(RemainSec));
    // The team is read back after the update, so that the event can fill in whatever this call did
    // not bring.
    const NCTeamInfo* Team = TeamMatch().GetTeamInfo(TeamID);
    // The sign of CatID decides for the id and the name together, so that they always come from
    // the same source. With TeamPoint=-1 and CatID=5 the event carries the stored points, but the
    // sent id 5 and the sent name, even if that name is empty.
    const UBOOL bCatSent = CatID >= 0;
    NCParam Param;
    Param.AddParam(TEXT("TeamID"), TeamID);
    Param.AddParam(TEXT("TeamPoint"), TeamPoint >= 0 ? TeamPoint : Team->teamPoint);
    Param.AddParam(TEXT("CatID"), bCatSent ? CatID : Team->catID);
    Param.AddParam(TEXT("CatName"), bCatSent ? CatName : Team->catName);
    Param.AddParam(TEXT("RemainSec"), RemainSec);
    ExecuteUIEvent(CleftStateTeamEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnExCleftStatePlayer(INT TeamID, INT PlayerID, INT KillCount, INT DeathCount, INT TowerCount,
                                       INT RemainSec, INT TowerType)
{
    guard(NConsoleWnd::OnExCleftStatePlayer);
    // The three counters fill the first three value places of the shared player entry. The cleft
    // has nothing for the last two and passes 0.
    TeamMatch().UpdatePlayerInfo(TeamID, PlayerID, KillCount, DeathCount, TowerCount, 0, 0);
    TeamMatch().UpdateRemainSec(static_cast<FLOAT>(RemainSec));
    TeamPlayerInfo Stored;
    // The arguments bring only the player's id, so the name has to come from the model. The same
    // copy supplies the counters that were not sent: KillCount=3 with DeathCount=-1 gives 3 kills
    // and the stored number of deaths.
    TeamMatch().GetPlayerInfo(TeamID, PlayerID, Stored);
    NCParam Param;
    Param.AddParam(TEXT("TeamID"), TeamID);
    Param.AddParam(TEXT("PlayerID"), PlayerID);
    Param.AddParam(TEXT("PlayerName"), Stored.playerName);
    Param.AddParam(TEXT("KillCount"), KillCount >= 0 ? KillCount : Stored.killCount);
    Param.AddParam(TEXT("DeathCount"), DeathCount >= 0 ? DeathCount : Stored.deathCount);
    Param.AddParam(TEXT("CleftTowerCount"), TowerCount >= 0 ? TowerCount : Stored.towerCount);
    Param.AddParam(TEXT("RemainSec"), RemainSec);
    // The tower type is not handed to the model, so there is no stored value to fall back on and
    // the key is left out instead.
    AddWhenSent(Param, TEXT("TowerType"), TowerType);
    ExecuteUIEvent(CleftStatePlayerEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnExCleftStateResult(INT WinTeamID)
{
    guard(NConsoleWnd::OnExCleftStateResult);
    TeamMatch().SetMatchResult(WinTeamID);
    const User* Me = GetPlayerInfo();
    // The player's own team is looked up in the model by id, so the list must still be filled when
    // the result arrives. Without a player object the team is -1, which differs from any winning
    // team numbered 0 or higher. A player in team 1 gets MyTeamWin=1 when WinTeamID is 1 and
    // MyTeamWin=0 when it is 0.
    const INT MyTeamID = Me ? TeamMatch().FindPlayerTeam(Me->ID) : -1;
    RaiseIntKeysEvent(CleftStateResultEvent, {{TEXT("WinTeamID"), WinTeamID}, {TEXT("MyTeamWin"), MyTeamID == WinTeamID ? 1 : 0}});
    unguard;
}

// This time goes only into the event. The time kept in the model changes through the two block
// state receivers, which call UpdateRemainSec.
void NConsoleWnd::OnExBlockRemainTime(INT RemainTime)
{
    guard(NConsoleWnd::OnExBlockRemainTime);
    RaiseIntEvent(BlockGameRemainTimeEvent, TEXT("RemainTime"), RemainTime);
    unguard;
}

void NConsoleWnd::OnExBlockListStart(INT RoomNumber)
{
    guard(NConsoleWnd::OnExBlockListStart);
    TeamMatch().Clear();
    // The room number is stored after Clear, so that the emptying cannot touch it and it belongs
    // to the new list.
    TeamMatch().SetReserved(RoomNumber);
    RaiseIntEvent(BlockGameListStartEvent, TEXT("RoomNumber"), RoomNumber);
    unguard;
}

void NConsoleWnd::OnExBlockListAdd(INT TeamID, INT PlayerID, const FString& PlayerName)
{
    guard(NConsoleWnd::OnExBlockListAdd);
    RaiseListAdd(BlockGameListAddEvent, TeamID, PlayerID, PlayerName);
    unguard;
}

void NConsoleWnd::OnExBlockListRemove(INT TeamID, INT PlayerID)
{
    guard(NConsoleWnd::OnExBlockListRemove);
    RaiseListRemove(BlockGameListRemoveEvent, TeamID, PlayerID);
    unguard;
}

void NConsoleWnd::OnExBlockListChange(INT OldTeamID, INT NewTeamID, INT PlayerID)
{
    guard(NConsoleWnd::OnExBlockListChange);
    MovePlayer<&NConsoleWnd::OnExBlockListAdd, &NConsoleWnd::OnExBlockListRemove>(*this, OldTeamID, NewTeamID, PlayerID);
    unguard;
}

// As with the cleft, the players stay in the model after the close.
void NConsoleWnd::OnExBlockListClose()
{
    guard(NConsoleWnd::OnExBlockListClose);
    RaiseEmptyEvent(BlockGameListCloseEvent);
    unguard;
}

void NConsoleWnd::OnExBlockListVote()
{
    guard(NConsoleWnd::OnExBlockListVote);
    RaiseEmptyEvent(BlockGameListVoteEvent);
    unguard;
}

void NConsoleWnd::OnExBlockListTimeUpset()
{
    guard(NConsoleWnd::OnExBlockListTimeUpset);
    RaiseEmptyEvent(BlockGameListTimeUpsetEvent);
    unguard;
}

void NConsoleWnd::OnExBlockStateTeam(INT TeamID, INT TeamScore, INT RemainSec)
{
    guard(NConsoleWnd::OnExBlockStateTeam);
    // The score takes the place that the cleft uses for its team points. The block game has no
    // cat, so 0 and an empty name fill those places.
    TeamMatch().UpdateTeamInfo(TeamID, TeamScore, 0, FString());
    TeamMatch().UpdateRemainSec(static_cast<FLOAT>(RemainSec));
    NCParam Param;
    Param.AddParam(TEXT("TeamID"), TeamID);
    // Unlike the cleft's team event, this one does not read the team back: a value that was not
    // sent is simply missing. TeamScore=12 with RemainSec=-1 gives only TeamID and TeamScore=12.
    AddWhenSent(Param, TEXT("TeamScore"), TeamScore);
    AddWhenSent(Param, TEXT("RemainSec"), RemainSec);
    ExecuteUIEvent(BlockGameStateTeamEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnExBlockStatePlayer(INT TeamID, INT PlayerID, INT PlayerScore, INT RemainSec)
{
    guard(NConsoleWnd::OnExBlockStatePlayer);
    // The score goes into the value place where the cleft receiver puts the kill count, and the
    // four others are 0.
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
    unguard;
}

// The event names only the winner; there is no MyTeamWin key as in the cleft's result, so its
// reader has to compare the teams itself.
void NConsoleWnd::OnExBlockStateResult(INT WinTeamID)
{
    guard(NConsoleWnd::OnExBlockStateResult);
    TeamMatch().SetMatchResult(WinTeamID);
    RaiseIntEvent(BlockGameStateResultEvent, TEXT("WinTeamID"), WinTeamID);
    unguard;
}

// The call is pasted in behind the handler, so its arguments are not even evaluated when there is
// no engine. The macro names m_pEngine directly and thus works only inside the console's methods.
// Commas within the call's own parentheses do not split the macro argument.
#define TEAM_MATCH_NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

INT NConsoleWnd::RequestExBlockGameEnter(INT First, INT TeamID)
{
    guard(NConsoleWnd::RequestExBlockGameEnter);
    // Asking for the team the model already has as the player's own sends nothing. The caller gets
    // the same 0 as without an engine and cannot tell the two cases apart.
    if (TeamID == TeamMatch().GetMyTeamID())
        return 0;
    return TEAM_MATCH_NETWORK_OR_ZERO(RequestWithValues(TEXT("RequestExBlockGameEnter"), First, TeamID));
    unguard;
}

INT NConsoleWnd::RequestExBlockGameVote(INT First, INT Second)
{
    guard(NConsoleWnd::RequestExBlockGameVote);
    return TEAM_MATCH_NETWORK_OR_ZERO(RequestWithValues(TEXT("RequestExBlockGameVote"), First, Second));
    unguard;
}

// No comparison with the model is made here, unlike in the block game's enter request: the value
// is sent each time there is an engine.
INT NConsoleWnd::RequestExCleftEnter(INT Value)
{
    guard(NConsoleWnd::RequestExCleftEnter);
    return TEAM_MATCH_NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestExCleftEnter"), Value));
    unguard;
}

namespace
{
// These receivers take only integers and texts, so ArgsReceiver can build every entry and no play
// function is needed. A new receiver has to be added to this list to be registered, and the
// registration runs during static initialisation.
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
