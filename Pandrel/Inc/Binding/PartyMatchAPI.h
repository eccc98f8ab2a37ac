// UPartyMatchAPI: the party-matching windows' requests: the room list and the waiting list,
// making and managing a party room, joining, leaving, inviting and ousting, and the same for the
// rooms of command channels ("Mpcc"). The answers come back as UI events of the console.
// UUnionActionAPI: the union actions, which the client does not carry out: its natives read their
// parameters and do nothing.
#pragma once

#include "Binding/UIEventManager.h"

class PANDREL_API UPartyMatchAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(UPartyMatchAPI, UObject)

    // Party rooms.
    void execRequestPartyRoomList(FFrame& Stack, void* const Result);
    // (int RoomNumber, int MaxMembers, int MinLevel, int MaxLevel, string Title): the title is cut
    // to 1,023 characters and filtered.
    void execRequestManagePartyRoom(FFrame& Stack, void* const Result);
    void execRequestJoinPartyRoom(FFrame& Stack, void* const Result);
    void execRequestJoinPartyRoomAuto(FFrame& Stack, void* const Result);
    void execRequestAskJoinPartyRoom(FFrame& Stack, void* const Result);
    void execRequestBanFromPartyRoom(FFrame& Stack, void* const Result);
    void execRequestDismissPartyRoom(FFrame& Stack, void* const Result);
    void execRequestWithdrawPartyRoom(FFrame& Stack, void* const Result);
    void execRequestPartyMatchWaitList(FFrame& Stack, void* const Result);
    void execRequestExitPartyMatchingWaitingRoom(FFrame& Stack, void* const Result);
    void execRequestPartyMatchingHistory(FFrame& Stack, void* const Result);
    // Opens the party-matching window (UI event 4870); nothing is sent.
    void execRequestOpenPartyMatch(FFrame& Stack, void* const Result);
    // Command-channel rooms.
    void execRequestListMpccWaiting(FFrame& Stack, void* const Result);
    void execRequestManageMpccRoom(FFrame& Stack, void* const Result);
    void execRequestJoinMpccRoom(FFrame& Stack, void* const Result);
    void execRequestOustFromMpccRoom(FFrame& Stack, void* const Result);
    void execRequestDismissMpccRoom(FFrame& Stack, void* const Result);
    void execRequestWithdrawMpccRoom(FFrame& Stack, void* const Result);
    void execRequestMpccPartymasterList(FFrame& Stack, void* const Result);
};

class PANDREL_API UUnionActionAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UUnionActionAPI, UUIEventManager)

    void execRequestUnionAdjust(FFrame& Stack, void* const Result);
    void execRequestUnionChange(FFrame& Stack, void* const Result);
    void execRequestUnionJoin(FFrame& Stack, void* const Result);
    void execRequestUnionRequest(FFrame& Stack, void* const Result);
    void execRequestUnionStart(FFrame& Stack, void* const Result);
    void execRequestUnionSummon(FFrame& Stack, void* const Result);
    void execRequestUnionWithdraw(FFrame& Stack, void* const Result);
};
