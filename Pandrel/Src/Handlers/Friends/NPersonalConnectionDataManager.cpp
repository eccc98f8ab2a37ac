// The personal connection manager: the friend, block, history and chat messages of the server
// applied to the lists, and the lists' events.
#include "Handlers/NPersonalConnectionDataManager.h"

#include "Console/NConsoleWnd.h"
#include "Handlers/NCReceiverValues.h"

using namespace PersonalConnection;

// The three record lists are emptied before the chat side is released, and nothing here reads a
// list again after that.
void NPersonalConnectionDataManager::Finalize()
{
    EmptyFriendList();
    EmptyBlockList();
    EmptyInzonePartyDataList();
    FriendChat.Release();
}

// The block test comes first, so a blocked player is refused even when also listed as an online
// friend. A name found in neither list is allowed. RequestFriendChat relies on this answer before
// it opens a window.
INT NPersonalConnectionDataManager::IsSendableMessageOnFriendChat(const FString& Name) const
{
    if (Blocks.IsExistBlock(Name))
        return 0;
    // The lookup returns a reference, not a pointer: an unknown name yields the manager's shared
    // blank record, which is why the next test asks IsInvalid instead of comparing with null.
    const FriendData& Friend = Friends.GetFriendData(Name);
    if (Friend.IsInvalid())
        return 1;
    // Only a friend whose status is plainly offline (0) is refused; a status with the flag is not.
    return Friend.GetStatus() != FriendData::StatusOffline;
}

INT NPersonalConnectionDataManager::RequestFriendChat(const FString& Name)
{
    if (!IsSendableMessageOnFriendChat(Name))
        return 0;
    FriendChat.CreateSendChatWindow(Name);
    return 1;
}

// Converts the message into the caller's scratch record, then lets the list store its own heap
// copy. The scratch can therefore live on the stack, and the caller can still read the converted
// values from it afterwards. A message that fails to convert returns 0 and leaves the list as it
// was.
INT NPersonalConnectionDataManager::AddConvertedFriend(NCReceiverValues& Values, FriendData* Scratch)
{
    if (!Scratch || !Scratch->ConvertToFriendData(Values))
        return 0;
    return Friends.AddFriend(Scratch);
}

INT NPersonalConnectionDataManager::AddConvertedBlock(NCReceiverValues& Values, BlockData* Scratch)
{
    if (!Scratch || !Scratch->ConvertToBlockData(Values))
        return 0;
    return Blocks.AddBlock(Scratch);
}

INT NPersonalConnectionDataManager::AddFriendOnFriendList(NCReceiverValues& Values)
{
    FriendData Scratch;
    return AddConvertedFriend(Values, &Scratch);
}

INT NPersonalConnectionDataManager::AddBlockOnBlockList(NCReceiverValues& Values)
{
    BlockData Scratch;
    return AddConvertedBlock(Values, &Scratch);
}

// The event is raised while the party entries are still held, and they are emptied only
// afterwards. Swapping the two calls would leave nothing to report.
INT NPersonalConnectionDataManager::SendUIEventInzonePartyHistory()
{
    InzoneHistory.SendUIEventInzonePartyHistory();
    return EmptyInzonePartyDataList();
}

INT NPersonalConnectionDataManager::AddInzonePartyMemberData(NCReceiverValues& Values)
{
    InzonePartyMemberDetailData Scratch;
    if (!Scratch.ConvertToInzonePartyMemberDetailData(Values))
        return 0;
    return InzoneHistory.AddMember(&Scratch);
}

INT NPersonalConnectionDataManager::SendUIEventBlockDetailInfo(const FString& Name)
{
    if (!Blocks.IsExistBlock(Name) || !GConsoleWnd)
        return 0;
    QvParamStack Stack;
    Stack.PushBack(Name);
    GConsoleWnd->RequestBlockMemoInfo(Stack);
    return 1;
}

// The leading int is the result; zero ends the handling with the rest unread. Reading it here also
// moves the reader on, so the conversion starts at the following int, which the friend head skips,
// before it reaches the name.
INT NPersonalConnectionDataManager::HandleReceiveFriendAddRequestResult(NCReceiverValues& Values)
{
    if (Values.ReadInt() == 0)
        return 0;
    FriendData Scratch;
    if (!AddConvertedFriend(Values, &Scratch))
        return 0;
    // The scratch now holds the same values as the stored copy, so the event needs no second
    // lookup. A name already listed has its record replaced and still raises the added event.
    Friends.SendUIEventFriendAdded(&Scratch);
    return 1;
}

INT NPersonalConnectionDataManager::HandleReceiveFriendRemove(NCReceiverValues& Values)
{
    if (Values.ReadInt() == 0)
        return 0;
    const FString Name = Values.ReadText();
    // A failed read shows up only through IsValid, so the name must not be used before this test.
    if (!Values.IsValid())
        return 0;
    // Removing a name that isn't listed is not an error, so the removed event goes out in that
    // case too.
    Friends.RemoveFriend(Name);
    Friends.SendUIEventFriendRemoved(Name);
    return 1;
}

// The update must come before the event, because the event looks the friend up again and sends the
// stored values. For an unknown name the update does nothing, the event finds the blank record and
// is not raised, and the message still counts as handled. The logout, level and class handlers
// below follow the same pattern.
INT NPersonalConnectionDataManager::HandleReceiveFriendStatusLogin(const FString& Name)
{
    Friends.UpdateFriendLogin(Name);
    Friends.SendUIEventFriendUpdated(Name);
    return 1;
}

INT NPersonalConnectionDataManager::HandleReceiveFriendStatusLogout(const FString& Name)
{
    Friends.UpdateFriendLogout(Name);
    Friends.SendUIEventFriendUpdated(Name);
    return 1;
}

INT NPersonalConnectionDataManager::HandleReceiveFriendStatusLevel(const FString& Name, INT Level)
{
    Friends.UpdateFriendLevel(Name, Level);
    Friends.SendUIEventFriendUpdated(Name);
    return 1;
}

INT NPersonalConnectionDataManager::HandleReceiveFriendStatusClassID(const FString& Name, INT ClassID)
{
    Friends.UpdateFriendClassID(Name, ClassID);
    Friends.SendUIEventFriendUpdated(Name);
    return 1;
}

INT NPersonalConnectionDataManager::HandleReceiveFriendDetailInfo(NCReceiverValues& Values)
{
    FriendDetailData Scratch;
    if (!Scratch.ConvertToFriendDetailData(Values))
        return 0;
    // The stored record is a plain FriendData, so it takes over only the common fields. Pledge,
    // alliance, birthday and logout time reach the UI solely through the event built from the
    // scratch, which is raised even if the name is not in the list.
    Friends.UpdateFriend(&Scratch);
    Friends.SendUIEventFriendDetailInfo(&Scratch);
    return 1;
}

INT NPersonalConnectionDataManager::HandleReceiveBlockAddResult(NCReceiverValues& Values)
{
    if (Values.ReadInt() == 0)
        return 0;
    const FString Name = Values.ReadText();
    if (!Values.IsValid())
        return 0;
    // This message carries only a name, so the new block starts with an empty memo.
    const BlockData Scratch(Name, FString());
    if (Blocks.AddBlock(&Scratch))
        Blocks.SendUIEventBlockAdded(&Scratch);
    return 1;
}

INT NPersonalConnectionDataManager::HandleReceiveBlockRemoveResult(NCReceiverValues& Values)
{
    if (Values.ReadInt() == 0)
        return 0;
    const FString Name = Values.ReadText();
    if (!Values.IsValid())
        return 0;
    Blocks.RemoveBlock(Name);
    Blocks.SendUIEventBlockRemoved(Name);
    return 1;
}

INT NPersonalConnectionDataManager::HandleReceiveBlockDetailInfo(NCReceiverValues& Values)
{
    BlockData Scratch;
    if (!Scratch.ConvertToBlockData(Values))
        return 0;
    Blocks.UpdateBlock(&Scratch);
    Blocks.SendUIEventBlockDetailInfo(&Scratch);
    return 1;
}

INT NPersonalConnectionDataManager::HandleReceiveFriendChat(INT Kind, const FString& Name, const FString& Text)
{
    FriendChat.ReceiveChatMessage(Kind, Name, Text);
    return 1;
}
