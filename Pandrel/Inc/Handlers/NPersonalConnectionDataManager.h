// NPersonalConnectionDataManager: the console's single object for personal connections, owned
// by the console from Initialize to Finalize: the friend list, the block list, the in-zone party
// history and the friend chat. The console's friend, block, history and chat receivers hand
// their messages to it; it updates its lists first and then raises their UI events.
#pragma once

#include "Handlers/FriendChatManager.h"
#include "Handlers/InzonePartyHistory.h"
#include "Handlers/PersonLists.h"

class PANDREL_API NPersonalConnectionDataManager
{
public:
    DECLARE_GMALLOC_NEW

    NPersonalConnectionDataManager() : FriendChat(*this) { Initialize(); }
    ~NPersonalConnectionDataManager() { Finalize(); }
    NPersonalConnectionDataManager(const NPersonalConnectionDataManager&) = delete;
    NPersonalConnectionDataManager& operator=(const NPersonalConnectionDataManager&) = delete;

    void Initialize() {}
    // Empties the lists and releases the chat windows.
    void Finalize();

    PersonalConnection::NFriendDataManager& GetFriends() { return Friends; }
    PersonalConnection::NBlockDataManager& GetBlocks() { return Blocks; }
    PersonalConnection::NInzonePartyHistoryManager& GetInzoneHistory() { return InzoneHistory; }
    PersonalConnection::FriendChatManager& GetFriendChat() { return FriendChat; }

    UBOOL IsExistFriend(const FString& Name) const { return Friends.IsExistFriend(Name); }
    // 0 for a name that is not a friend.
    INT GetFriendServerID(const FString& Name) const { return Friends.GetFriendData(Name).GetServerID(); }
    // Not to a blocked name; to any name that is not a friend; to a friend only while logged in.
    INT IsSendableMessageOnFriendChat(const FString& Name) const;
    // Opens the conversation when a message may be sent; 0 and no window otherwise.
    INT RequestFriendChat(const FString& Name);

    INT AddConvertedFriend(NCReceiverValues& Values, PersonalConnection::FriendData* Scratch);
    INT AddConvertedBlock(NCReceiverValues& Values, PersonalConnection::BlockData* Scratch);
    INT AddFriendOnFriendList(NCReceiverValues& Values);
    INT AddBlockOnBlockList(NCReceiverValues& Values);
    INT EmptyFriendList() { return Friends.EmptyFriendList(); }
    INT EmptyBlockList() { return Blocks.EmptyBlockList(); }
    INT EmptyInzonePartyDataList() { return InzoneHistory.EmptyInzonePartyDataList(); }
    INT SendUIEventFriendList() { return Friends.SendUIEventFriendList(); }
    INT SendUIEventBlockList() { return Blocks.SendUIEventBlockList(); }
    INT SendUIEventFriendListForPostBox() { return Friends.SendUIEventFriendListForPostBox(); }
    // The history's event, then the history is emptied.
    INT SendUIEventInzonePartyHistory();
    INT AddInzonePartyMemberData(NCReceiverValues& Values);
    // Asks the server for the memo of a blocked name; 0 and nothing sent for another name.
    INT SendUIEventBlockDetailInfo(const FString& Name);

    // The server's answers. Those that begin with a result read nothing more for a result of 0
    // and return 0; a short message changes nothing.
    INT HandleReceiveFriendAddRequestResult(NCReceiverValues& Values);
    INT HandleReceiveFriendRemove(NCReceiverValues& Values);
    INT HandleReceiveFriendStatusLogin(const FString& Name);
    INT HandleReceiveFriendStatusLogout(const FString& Name);
    INT HandleReceiveFriendStatusLevel(const FString& Name, INT Level);
    INT HandleReceiveFriendStatusClassID(const FString& Name, INT ClassID);
    INT HandleReceiveFriendDetailInfo(NCReceiverValues& Values);
    INT HandleReceiveBlockAddResult(NCReceiverValues& Values);
    INT HandleReceiveBlockRemoveResult(NCReceiverValues& Values);
    INT HandleReceiveBlockDetailInfo(NCReceiverValues& Values);
    // Every message goes to the friend chat, from a blocked sender too; 1.
    INT HandleReceiveFriendChat(INT Kind, const FString& Name, const FString& Text);

private:
    PersonalConnection::NBlockDataManager Blocks;
    PersonalConnection::NFriendDataManager Friends;
    PersonalConnection::NInzonePartyHistoryManager InzoneHistory;
    PersonalConnection::FriendChatManager FriendChat;
};
