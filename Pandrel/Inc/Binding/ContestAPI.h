// The feature API classes of the contest contents: the castle siege windows' requests
// (USiegeAPI), the SSQ status (USSQAPI) and the two team matches, the block game and the cleft
// (UTeamMatchAPI), whose "all data" natives replay the team-match model to the scripts as the UI
// events the console's receivers raise. None keeps state of its own.
#pragma once

#include "Binding/ScriptClass.h"
#include "Binding/UIEventManager.h"

class PANDREL_API USiegeAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(USiegeAPI, UObject)

    // (int CastleID) and (int CastleID, int, int), (int CastleID, int TimeID): the castle's
    // siege requests; nothing for a castle id below 1.
    void execRequestCastleSiegeAttackerList(FFrame& Stack, void* const Result);
    void execRequestCastleSiegeDefenderList(FFrame& Stack, void* const Result);
    void execRequestConfirmCastleSiegeWaitingList(FFrame& Stack, void* const Result);
    void execRequestJoinCastleSiege(FFrame& Stack, void* const Result);
    void execRequestSetCastleSiegeTime(FFrame& Stack, void* const Result);
};

class PANDREL_API USSQAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(USSQAPI, UObject)

    // (int).
    void execRequestSSQStatus(FFrame& Stack, void* const Result);
};

class PANDREL_API UTeamMatchAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UTeamMatchAPI, UUIEventManager)

    // (): the current block game or cleft, team by team, as the receivers' UI events.
    void execRequestBlockGameAllData(FFrame& Stack, void* const Result);
    void execRequestCleftAllData(FFrame& Stack, void* const Result);
    // (int, int TeamID): nothing for the player's own team; (int, int); (int).
    void execRequestExBlockGameEnter(FFrame& Stack, void* const Result);
    void execRequestExBlockGameVote(FFrame& Stack, void* const Result);
    void execRequestExCleftEnter(FFrame& Stack, void* const Result);
};
