// UPersonalConnectionAPI: the social windows' friend list, block list, in-zone party history,
// friend chat and mentoring. UPostWndAPI: the mail window's contact list and the friend and clan
// member lists it shows. Most natives send one request; the answers come back as UI events of
// the console. The lists answered at once come from the console's personal-connection manager
// and clan manager.
#pragma once

#include "GameData/UIDataManager.h"

class PANDREL_API UPersonalConnectionAPI : public UUIDataManager
{
    DECLARE_SCRIPT_CLASS(UPersonalConnectionAPI, UUIDataManager)

    // Friends.
    void execRequestFriendInfoList(FFrame& Stack, void* const Result);
    void execRequestAddFriend(FFrame& Stack, void* const Result);
    void execRequestRemoveFriend(FFrame& Stack, void* const Result);
    void execRequestFriendDetailInfo(FFrame& Stack, void* const Result);
    void execRequestUpdateFriendMemo(FFrame& Stack, void* const Result);
    // (string Name): int, the friend's server id from the friend list; 0 for a name that is none.
    void execGetFriendServerID(FFrame& Stack, void* const Result);
    void execRequestFriendChat(FFrame& Stack, void* const Result);
    // The block list: one request with a sub-command (0 add, 1 remove, 2 list).
    void execRequestAddBlock(FFrame& Stack, void* const Result);
    void execRequestRemoveBlock(FFrame& Stack, void* const Result);
    void execRequestBlockInfoList(FFrame& Stack, void* const Result);
    void execRequestBlockDetailInfo(FFrame& Stack, void* const Result);
    void execRequestUpdateBlockMemo(FFrame& Stack, void* const Result);
    // The in-zone parties the player was in.
    void execRequestInzonePartyInfoHistory(FFrame& Stack, void* const Result);
    // Mentoring.
    void execRequestMenteeAdd(FFrame& Stack, void* const Result);
    void execConfirmMenteeAdd(FFrame& Stack, void* const Result);
    void execRequestMentorCancel(FFrame& Stack, void* const Result);
    void execRequestMentorList(FFrame& Stack, void* const Result);
    // The clan's other members as UI event 5000; nothing is sent.
    void execRequestPledgeMemberList(FFrame& Stack, void* const Result);
};

class PANDREL_API UPostWndAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UPostWndAPI, UUIEventManager)

    void execRequestPostFriendList(FFrame& Stack, void* const Result);
    void execRequestAddingPostFriend(FFrame& Stack, void* const Result);
    void execRequestDeletingPostFriend(FFrame& Stack, void* const Result);
    // The friend list as UI event 4970; nothing is sent.
    void execRequestFriendList(FFrame& Stack, void* const Result);
    // As UPersonalConnectionAPI's native of that name.
    void execRequestPledgeMemberList(FFrame& Stack, void* const Result);
};
