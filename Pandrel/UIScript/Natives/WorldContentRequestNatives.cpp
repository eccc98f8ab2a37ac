// The world and event-content request natives of UUIScript: clan halls, castles, fortresses and
// dominions, the curious house's page, the pages, progress and scores of dynamic contents and
// event campaigns (sent only for a quest or quest group the UI knows), the quest alarm's
// extension, the bulletin board, bypass commands and the start of a fly move. Also the contest
// feature APIs: castle sieges, the SSQ status and the team matches, whose "all data" natives
// replay NCTeamMatchManager to the scripts with the events of the console's receivers.
#include "Binding/ContestAPI.h"
#include "Binding/RequestNative.h"
#include "Binding/UIScript.h"
#include "GameData/NCTeamMatchManager.h"
#include "GameData/NDynamicQuestManager.h"
#include "Handlers/ContentEventIDs.h"

// Turns script calls into requests over two routes: an operation named by text on the
// UNetworkHandler, or a method of the NConsoleWnd. The exec functions stay thin: they give the
// parameter types as template arguments, and the helpers in the unnamed namespaces add the shared
// checks, such as a known quest or a castle id of at least 1. The natives here write no result, so
// the call itself does not tell a script whether its request passed those checks. The two "all
// data" natives request nothing: they read the team-match model and raise UI events from it.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAllAgitInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAllCastleInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAllFortressInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestFortressMapInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestFortressSiegeInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestDominionInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCuriousHouseHtml)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCancelCuriousHouse)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestDynamicContentHtml)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestDynamicQuestProgressInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestDynamicQuestScoreInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestEventCampaignHtml)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestEventCampaignProgressInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestEventCampaignScoreInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAddExpandQuestAlarm)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestBBSBoard)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestBypassToServer)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestFlyMoveStart)
IMPLEMENT_SCRIPT_CLASS(USiegeAPI)
IMPLEMENT_SCRIPT_CLASS(USSQAPI)
IMPLEMENT_SCRIPT_CLASS(UTeamMatchAPI)
IMPLEMENT_SCRIPT_NATIVE(USiegeAPI, RequestCastleSiegeAttackerList)
IMPLEMENT_SCRIPT_NATIVE(USiegeAPI, RequestCastleSiegeDefenderList)
IMPLEMENT_SCRIPT_NATIVE(USiegeAPI, RequestConfirmCastleSiegeWaitingList)
IMPLEMENT_SCRIPT_NATIVE(USiegeAPI, RequestJoinCastleSiege)
IMPLEMENT_SCRIPT_NATIVE(USiegeAPI, RequestSetCastleSiegeTime)
IMPLEMENT_SCRIPT_NATIVE(USSQAPI, RequestSSQStatus)
IMPLEMENT_SCRIPT_NATIVE(UTeamMatchAPI, RequestBlockGameAllData)
IMPLEMENT_SCRIPT_NATIVE(UTeamMatchAPI, RequestCleftAllData)
IMPLEMENT_SCRIPT_NATIVE(UTeamMatchAPI, RequestExBlockGameEnter)
IMPLEMENT_SCRIPT_NATIVE(UTeamMatchAPI, RequestExBlockGameVote)
IMPLEMENT_SCRIPT_NATIVE(UTeamMatchAPI, RequestExCleftEnter)

namespace
{
// For operations that carry no values. The empty template list stands for a script function
// without parameters; a native that has some must list their types instead, as the helpers below
// do.
void RunWorldOperation(FFrame& Stack, const TCHAR* Operation)
{
    // The lambda copies only the pointer, so the text must live until the request has run; the
    // callers pass string literals, which do.
    RunNetworkRequest<>(Stack, [Operation](UNetworkHandler& Network) { Network.Request(Operation); });
}

// (int QuestID, int): the operation with both values when the dynamic quest manager knows the quest.
void RunDynamicQuestRequest(FFrame& Stack, const TCHAR* Operation)
{
    // Both ints are read before the lambda runs, so an unknown quest drops the request but still
    // leaves the script's parameters consumed.
    RunNetworkRequest<INT, INT>(Stack, [Operation](UNetworkHandler& Network, INT QuestID, INT Value) {
        // Only the quest id decides; the second int is passed on unchecked, whatever its range.
        if (NDynamicQuestManager::GetObj()->GetDynamicQuest(QuestID))
            Network.RequestWithValues(Operation, QuestID, Value);
    });
}

// (int, int, int): the operation with the three values when they name a known quest group.
void RunEventCampaignRequest(FFrame& Stack, const TCHAR* Operation)
{
    // The order of the lambda's ints is the script's parameter order, and the same order is used
    // for the lookup and for the values sent.
    RunNetworkRequest<INT, INT, INT>(Stack, [Operation](UNetworkHandler& Network, INT ID, INT Step, INT GroupID) {
        // The three values form one key: a known ID with a Step or GroupID that the manager can't
        // match sends nothing.
        if (NDynamicQuestManager::GetObj()->GetDynamicQuestGroup(ID, Step, GroupID))
            Network.RequestWithInts(Operation, {ID, Step, GroupID});
    });
}
}

// The operation name is plain text, so the compiler won't notice a misspelling or a name copied
// from a neighbouring native. The same holds for the other natives that go through a named
// operation.
void UUIScript::execRequestAllAgitInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAllAgitInfo);
    RunWorldOperation(Stack, TEXT("RequestAllAgitInfo"));
    unguard;
}

void UUIScript::execRequestAllCastleInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAllCastleInfo);
    RunWorldOperation(Stack, TEXT("RequestAllCastleInfo"));
    unguard;
}

void UUIScript::execRequestAllFortressInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAllFortressInfo);
    RunWorldOperation(Stack, TEXT("RequestAllFortressInfo"));
    unguard;
}

void UUIScript::execRequestFortressMapInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestFortressMapInfo);
    // Unlike the castle siege requests further down, the id has no lower bound here: 0 or a
    // negative id is passed on as it is.
    RunNetworkRequest<INT>(Stack, [](UNetworkHandler& Network, INT FortressID) {
        Network.RequestWithValue(TEXT("RequestFortressMapInfo"), FortressID);
    });
    unguard;
}

void UUIScript::execRequestFortressSiegeInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestFortressSiegeInfo);
    RunWorldOperation(Stack, TEXT("RequestFortressSiegeInfo"));
    unguard;
}

void UUIScript::execRequestDominionInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestDominionInfo);
    // Goes through a method of the console, not through a named operation as the castle and
    // fortress natives do.
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestDominionInfo(); });
    unguard;
}

void UUIScript::execRequestCuriousHouseHtml(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCuriousHouseHtml);
    RunWorldOperation(Stack, TEXT("RequestCuriousHouseHtml"));
    unguard;
}

void UUIScript::execRequestCancelCuriousHouse(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCancelCuriousHouse);
    RunWorldOperation(Stack, TEXT("RequestCancelCuriousHouse"));
    unguard;
}

void UUIScript::execRequestDynamicContentHtml(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestDynamicContentHtml);
    // The helper expects the script to pass exactly two ints, the quest id first; the progress and
    // score natives below share that layout and differ only in the operation.
    RunDynamicQuestRequest(Stack, TEXT("RequestDynamicContentHtml"));
    unguard;
}

void UUIScript::execRequestDynamicQuestProgressInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestDynamicQuestProgressInfo);
    RunDynamicQuestRequest(Stack, TEXT("RequestDynamicQuestProgressInfo"));
    unguard;
}

void UUIScript::execRequestDynamicQuestScoreInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestDynamicQuestScoreInfo);
    RunDynamicQuestRequest(Stack, TEXT("RequestDynamicQuestScoreInfo"));
    unguard;
}

void UUIScript::execRequestEventCampaignHtml(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestEventCampaignHtml);
    // Needs three ints from the script, in the order ID, Step, GroupID; swapping two of them would
    // look up another group and most likely send nothing.
    RunEventCampaignRequest(Stack, TEXT("RequestEventCampaignHtml"));
    unguard;
}

void UUIScript::execRequestEventCampaignProgressInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestEventCampaignProgressInfo);
    RunEventCampaignRequest(Stack, TEXT("RequestEventCampaignProgressInfo"));
    unguard;
}

void UUIScript::execRequestEventCampaignScoreInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestEventCampaignScoreInfo);
    RunEventCampaignRequest(Stack, TEXT("RequestEventCampaignScoreInfo"));
    unguard;
}

void UUIScript::execRequestAddExpandQuestAlarm(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAddExpandQuestAlarm);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Value) { Console.RequestAddExpandQuestAlarm(Value); });
    unguard;
}

void UUIScript::execRequestBBSBoard(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestBBSBoard);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        // The script has no parameters to pass on, yet the console's method takes a parameter
        // stack, so it gets one without entries.
        QvParamStack Empty;
        Console.RequestBBSBoard(Empty);
    });
    unguard;
}

void UUIScript::execRequestBypassToServer(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestBypassToServer);
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& Bypass) {
        // An empty bypass ends here, before the console is involved; the return leaves only the
        // lambda, so the native still finishes normally.
        if (Bypass.IsEmpty())
            return;
        QvParamStack Values;
        // The command travels as the single entry of the stack, unchanged and not split into
        // words.
        Values.PushBack(Bypass);
        Console.RequestBypassToServer(Values);
    });
    unguard;
}

void UUIScript::execRequestFlyMoveStart(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestFlyMoveStart);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestFlyMoveStart(); });
    unguard;
}

namespace
{
// Reads the castle id and the further ints, finishes, and hands them on a stack to the console's
// request; nothing for a castle id below 1.
template <typename... TFurther>
void RunCastleSiegeRequest(FFrame& Stack, INT (NConsoleWnd::*Request)(QvParamStack&))
{
    // TFurther holds the types after the castle id, so the script's parameter count is one more
    // than the list: an empty list reads one int, a list of two INTs reads three.
    RunConsoleRequest<INT, TFurther...>(Stack, [Request](NConsoleWnd& Console, INT CastleID, TFurther... Further) {
        // Request is a pointer to the console's method, captured by value; one helper can so serve
        // every siege request with the same stack signature.
        if (CastleID < 1)
            return;
        // The method takes the stack by non-const reference, so it needs a named local and not a
        // temporary.
        QvParamStack Values;
        // The castle id goes in first and the fold then pushes the rest from left to right. A
        // script call with 5, 1, 0 gives a stack of 5, 1, 0; a call with 0, 1, 0 has already
        // returned above.
        PushInt(Values, CastleID);
        (PushInt(Values, Further), ...);
        (Console.*Request)(Values);
    });
}

// One team-match event; every event text is built afresh.
void RaiseTeamMatchEvent(INT EventID, const NCParam& Param)
{
    // The event receives the text built from the parameters, so a field has to be added before
    // this call to reach the scripts.
    ExecuteUIEvent(EventID, Param.GetText());
}

// Shared by both games because their "player added" events carry the same three fields; only the
// event id differs. Scores are left to the state event that the callers raise next.
void RaisePlayerAdded(INT EventID, INT TeamID, const TeamPlayerInfo& Player)
{
    NCParam Param;
    Param.AddParam(TEXT("TeamID"), TeamID);
    Param.AddParam(TEXT("PlayerID"), Player.playerID);
    Param.AddParam(TEXT("PlayerName"), Player.playerName);
    RaiseTeamMatchEvent(EventID, Param);
}

// Team by team in the model's order: each player's events, then the team's.
template <typename TPlayerEvents, typename TTeamEvent>
void ReplayTeams(TPlayerEvents PlayerEvents, TTeamEvent TeamEvent)
{
    // With teams 1 and 2, where team 1 has players A and B and team 2 has none, the calls are A,
    // B, team 1, team 2. A team without players still gets its team event, and with no teams
    // neither callback runs.
    NCTeamMatchManager& Model = *NCTeamMatchManager::GetObj();
    TArray<INT> TeamIDs;
    Model.GetTeamIDList(TeamIDs);
    for (const INT TeamID : TeamIDs)
    {
        // The ids come from the same model just above, so each lookup is for a team the model has
        // listed.
        const NCTeamInfo* Team = Model.GetTeamInfo(TeamID);
        for (const TeamPlayerInfo& Player : Team->GetPlayerList())
            PlayerEvents(TeamID, Player);
        TeamEvent(*Team);
    }
}
}

void USiegeAPI::execRequestCastleSiegeAttackerList(FFrame& Stack, void* const)
{
    guard(USiegeAPI::execRequestCastleSiegeAttackerList);
    RunCastleSiegeRequest<>(Stack, &NConsoleWnd::RequestCastleSiegeAttackerList);
    unguard;
}

void USiegeAPI::execRequestCastleSiegeDefenderList(FFrame& Stack, void* const)
{
    guard(USiegeAPI::execRequestCastleSiegeDefenderList);
    RunCastleSiegeRequest<>(Stack, &NConsoleWnd::RequestCastleSiegeDefenderList);
    unguard;
}

void USiegeAPI::execRequestConfirmCastleSiegeWaitingList(FFrame& Stack, void* const)
{
    guard(USiegeAPI::execRequestConfirmCastleSiegeWaitingList);
    // The two INTs are the values after the castle id; the helper adds that one itself, so the
    // script passes three ints in all.
    RunCastleSiegeRequest<INT, INT>(Stack, &NConsoleWnd::RequestConfirmCastleSiegeWaitingList);
    unguard;
}

void USiegeAPI::execRequestJoinCastleSiege(FFrame& Stack, void* const)
{
    guard(USiegeAPI::execRequestJoinCastleSiege);
    RunCastleSiegeRequest<INT, INT>(Stack, &NConsoleWnd::RequestJoinCastleSiege);
    unguard;
}

void USiegeAPI::execRequestSetCastleSiegeTime(FFrame& Stack, void* const)
{
    guard(USiegeAPI::execRequestSetCastleSiegeTime);
    // One further int after the castle id, passed on without a range check; only the castle id is
    // tested.
    RunCastleSiegeRequest<INT>(Stack, &NConsoleWnd::RequestSetCastleSiegeTime);
    unguard;
}

void USSQAPI::execRequestSSQStatus(FFrame& Stack, void* const)
{
    guard(USSQAPI::execRequestSSQStatus);
    // The value goes straight to the console, with neither the castle id check nor a parameter
    // stack.
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Value) { Console.RequestSSQStatus(Value); });
    unguard;
}

void UTeamMatchAPI::execRequestBlockGameAllData(FFrame& Stack, void* const)
{
    guard(UTeamMatchAPI::execRequestBlockGameAllData);
    // No request helper reads the parameters here, since neither the console nor the network is
    // used, so the native must finish them itself.
    FinishParams(Stack);
    const NCTeamMatchManager& Model = *NCTeamMatchManager::GetObj();
    // Read once and captured by both lambdas, so all state events of one replay carry the same
    // remaining time.
    const FLOAT RemainSec = Model.GetRemainSec();
    NCParam Room;
    // For this game the room number is what the model holds as its reserved value.
    Room.AddParam(TEXT("RoomNumber"), Model.GetReserved());
    // Raised before any team is replayed, and also when the model has no teams, so the scripts see
    // the start of the list ahead of its entries.
    RaiseTeamMatchEvent(BlockGameListStartEvent, Room);
    ReplayTeams(
        [RemainSec](INT TeamID, const TeamPlayerInfo& Player) {
            // The player is announced before the state event that refers to the same PlayerID. Two
            // players A and B thus give add A, state A, add B, state B, then the team's state.
            RaisePlayerAdded(BlockGameListAddEvent, TeamID, Player);
            NCParam Param;
            Param.AddParam(TEXT("TeamID"), TeamID);
            Param.AddParam(TEXT("PlayerID"), Player.playerID);
            // The block game's score is the player's killCount; the cleft native sends the same
            // field as KillCount.
            Param.AddParam(TEXT("PlayerScore"), Player.killCount);
            Param.AddParam(TEXT("RemainSec"), RemainSec);
            RaiseTeamMatchEvent(BlockGameStatePlayerEvent, Param);
        },
        [RemainSec](const NCTeamInfo& Team) {
            NCParam Param;
            Param.AddParam(TEXT("TeamID"), Team.teamID);
            Param.AddParam(TEXT("TeamScore"), Team.teamPoint);
            Param.AddParam(TEXT("RemainSec"), RemainSec);
            RaiseTeamMatchEvent(BlockGameStateTeamEvent, Param);
        });
    unguard;
}

void UTeamMatchAPI::execRequestCleftAllData(FFrame& Stack, void* const)
{
    guard(UTeamMatchAPI::execRequestCleftAllData);
    FinishParams(Stack);
    const NCTeamMatchManager& Model = *NCTeamMatchManager::GetObj();
    // The start event has no fields, so it gets an empty parameter set; the match settings follow
    // in an event of their own.
    RaiseTeamMatchEvent(CleftListStartEvent, NCParam());
    NCParam Info;
    Info.AddParam(TEXT("MinMemberCount"), Model.GetMinMemberCount());
    // The flag is written as the number 1 or 0, which is what a script has to compare it with.
    Info.AddParam(TEXT("bBalancedMatch"), Model.GetBalancedMatch() ? 1 : 0);
    RaiseTeamMatchEvent(CleftListInfoEvent, Info);
    const FLOAT RemainSec = Model.GetRemainSec();
    ReplayTeams(
        [RemainSec](INT TeamID, const TeamPlayerInfo& Player) {
            // Same order as in the block game, add before state, but the state event carries
            // kills, deaths and towers in place of one score.
            RaisePlayerAdded(CleftListAddEvent, TeamID, Player);
            NCParam Param;
            Param.AddParam(TEXT("TeamID"), TeamID);
            Param.AddParam(TEXT("PlayerID"), Player.playerID);
            Param.AddParam(TEXT("KillCount"), Player.killCount);
            Param.AddParam(TEXT("DeathCount"), Player.deathCount);
            Param.AddParam(TEXT("CleftTowerCount"), Player.towerCount);
            Param.AddParam(TEXT("RemainSec"), RemainSec);
            RaiseTeamMatchEvent(CleftStatePlayerEvent, Param);
        },
        [RemainSec](const NCTeamInfo& Team) {
            NCParam Param;
            Param.AddParam(TEXT("TeamID"), Team.teamID);
            Param.AddParam(TEXT("TeamPoint"), Team.teamPoint);
            // The team's catID and catName go out with each team event, so a script needs no
            // second query to show them.
            Param.AddParam(TEXT("CatID"), Team.catID);
            Param.AddParam(TEXT("CatName"), Team.catName);
            Param.AddParam(TEXT("RemainSec"), RemainSec);
            RaiseTeamMatchEvent(CleftStateTeamEvent, Param);
        });
    unguard;
}

void UTeamMatchAPI::execRequestExBlockGameEnter(FFrame& Stack, void* const)
{
    guard(UTeamMatchAPI::execRequestExBlockGameEnter);
    // Both ints reach the console in the script's order and are not checked here; the second one
    // is the team id.
    RunConsoleRequest<INT, INT>(
        Stack, [](NConsoleWnd& Console, INT First, INT TeamID) { Console.RequestExBlockGameEnter(First, TeamID); });
    unguard;
}

void UTeamMatchAPI::execRequestExBlockGameVote(FFrame& Stack, void* const)
{
    guard(UTeamMatchAPI::execRequestExBlockGameVote);
    RunConsoleRequest<INT, INT>(
        Stack, [](NConsoleWnd& Console, INT First, INT Second) { Console.RequestExBlockGameVote(First, Second); });
    unguard;
}

void UTeamMatchAPI::execRequestExCleftEnter(FFrame& Stack, void* const)
{
    guard(UTeamMatchAPI::execRequestExCleftEnter);
    // Takes a single int, where the block game's enter request takes two.
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Value) { Console.RequestExCleftEnter(Value); });
    unguard;
}
