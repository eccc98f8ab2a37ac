// The friend and block lists and their UI events.
#include "Handlers/PersonLists.h"

#include "Handlers/FriendEventIDs.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace PersonalConnection
{
namespace
{
// Statuses above 1 carry the flag 2.
constexpr INT FlaggedStatus = 2;

UBOOL IsFlagged(INT Status)
{
    // The comparison gives exactly 0 or 1, which SendUIEventFriendList depends on when it compares
    // the result with its group value. Statuses 0 and 1 give 0; 2 and 3 give 1.
    return Status > 1;
}

// Status goes out raw, flag included, so a receiver may see 2 or 3 here. The detail event differs:
// it sends just 1 or 0.
void RaiseFriendEvent(INT EventID, const FriendData& Friend)
{
    NCParam Param;
    Param.AddParam(TEXT("Name"), Friend.GetName());
    Param.AddParam(TEXT("Level"), Friend.GetLevel());
    Param.AddParam(TEXT("ClassID"), Friend.GetClassID());
    Param.AddParam(TEXT("Status"), Friend.GetStatus());
    Param.AddParam(TEXT("Memo"), Friend.GetMemo());
    ExecuteUIEvent(EventID, Param.GetText());
}

void RaiseNameEvent(INT EventID, const FString& Name)
{
    NCParam Param;
    Param.AddParam(TEXT("Name"), Name);
    ExecuteUIEvent(EventID, Param.GetText());
}

void RaiseBlockEvent(INT EventID, const BlockData& Block)
{
    NCParam Param;
    Param.AddParam(TEXT("Name"), Block.GetName());
    Param.AddParam(TEXT("Memo"), Block.GetMemo());
    ExecuteUIEvent(EventID, Param.GetText());
}
}

// Friends.

FriendData* NFriendDataManager::FindFriend(const FString& Name)
{
    return dynamic_cast<FriendData*>(List.Find(Name));
}

// Returns the stored record or the manager's blank one, so callers never handle null but must
// check IsInvalid. The reference points into the list, so it must not be kept across a call that
// removes or replaces that friend.
const FriendData& NFriendDataManager::GetFriendData(const FString& Name) const
{
    const FriendData* Friend = dynamic_cast<const FriendData*>(List.Find(Name));
    return Friend ? *Friend : Blank;
}

INT NFriendDataManager::AddFriend(const FriendData* Record)
{
    if (!Record)
        return 0;
    // The list gets its own heap copy and owns it. Copying as FriendData also drops the extra
    // fields when a detail record is passed in.
    return List.Add(Record->GetName(), new FriendData(*Record));
}

INT NFriendDataManager::UpdateFriend(const FriendData* Record)
{
    if (!Record)
        return 0;
    // The list's answer is ignored, so a name that isn't listed still returns 1 and no entry is
    // created for it.
    List.Update(Record->GetName(), Record);
    return 1;
}

INT NFriendDataManager::RemoveFriend(const FString& Name)
{
    List.Remove(Name);
    return 1;
}

INT NFriendDataManager::UpdateFriendLogin(const FString& Name)
{
    FriendData* Friend = FindFriend(Name);
    if (!Friend)
        return 0;
    // The flag has to survive a login, so a flagged friend gets the flag plus the online value and
    // others get the online value alone. Storing StatusOnline in both cases would move a flagged
    // friend into the other group of the list event.
    return Friend->SetStatus(IsFlagged(Friend->GetStatus()) ? FlaggedStatus + FriendData::StatusOnline
                                                            : FriendData::StatusOnline);
}

INT NFriendDataManager::UpdateFriendLogout(const FString& Name)
{
    FriendData* Friend = FindFriend(Name);
    if (!Friend)
        return 0;
    // Logout keeps the flag in the same way: 3 becomes 2, while 1 becomes 0. The remaining 2 is
    // not StatusOffline, which matters to the chat permission test.
    return Friend->SetStatus(IsFlagged(Friend->GetStatus()) ? FlaggedStatus : FriendData::StatusOffline);
}

INT NFriendDataManager::UpdateFriendLevel(const FString& Name, INT Level)
{
    FriendData* Friend = FindFriend(Name);
    return Friend ? Friend->SetLevel(Level) : 0;
}

INT NFriendDataManager::UpdateFriendClassID(const FString& Name, INT ClassID)
{
    FriendData* Friend = FindFriend(Name);
    return Friend ? Friend->SetClassID(ClassID) : 0;
}

// The start event goes first, even for an empty list. Two passes over the list then send the
// flagged friends before the others, keeping the list's own order within each group. With statuses
// 0, 3, 1, 2 the events carry 3, 2, 0, 1.
INT NFriendDataManager::SendUIEventFriendList()
{
    ExecuteUIEvent(FriendListStartEvent, FString());
    for (const UBOOL bFlaggedGroup : {1, 0})
    {
        List.ForEach<FriendData>([&](const FriendData& Friend) {
            if (IsFlagged(Friend.GetStatus()) == bFlaggedGroup)
                RaiseFriendEvent(FriendAddedEvent, Friend);
        });
    }
    return 1;
}

INT NFriendDataManager::SendUIEventFriendAdded(const FriendData* Record)
{
    if (Record)
        RaiseFriendEvent(FriendAddedEvent, *Record);
    return 1;
}

INT NFriendDataManager::SendUIEventFriendRemoved(const FString& Name)
{
    RaiseNameEvent(FriendRemovedEvent, Name);
    return 1;
}

// Sends what the list holds now, so the record must be updated before this call. An unknown name
// raises no event and returns 0.
INT NFriendDataManager::SendUIEventFriendUpdated(const FString& Name)
{
    const FriendData& Friend = GetFriendData(Name);
    if (Friend.IsInvalid())
        return 0;
    RaiseFriendEvent(FriendUpdatedEvent, Friend);
    return 1;
}

INT NFriendDataManager::SendUIEventFriendDetailInfo(const FriendDetailData* Record)
{
    if (!Record)
        return 1;
    NCParam Param;
    Param.AddParam(TEXT("Name"), Record->GetName());
    Param.AddParam(TEXT("Level"), Record->GetLevel());
    Param.AddParam(TEXT("ClassID"), Record->GetClassID());
    Param.AddParam(TEXT("Status"), Record->IsOnline() ? 1 : 0);
    Param.AddParam(TEXT("PledgeID"), Record->GetPledgeID());
    Param.AddParam(TEXT("AllianceID"), Record->GetAllianceID());
    Param.AddParam(TEXT("BirthMonth"), Record->GetBirthMonth());
    Param.AddParam(TEXT("BirthDay"), Record->GetBirthDay());
    Param.AddParam(TEXT("LogoutDiffSeconds"), Record->GetLogDiffSeconds());
    Param.AddParam(TEXT("Memo"), Record->GetMemo());
    ExecuteUIEvent(FriendDetailInfoEvent, Param.GetText());
    return 1;
}

// Packs the whole list into a single event with numbered keys, unlike the list event, which raises
// one per friend.
INT NFriendDataManager::SendUIEventFriendListForPostBox()
{
    NCParam Param;
    Param.AddParam(TEXT("NUM"), List.GetNumberOfData());
    // The key index counts every entry walked, as the count does.
    INT Index = 0;
    for (PersonDataList::Iterator It = List.BeginIterator(); !List.IsEndIterator(It); List.NextIterator(It), ++Index)
    {
        const FriendData* Friend = dynamic_cast<const FriendData*>(It.Current());
        // Skipping still advances the index in the loop header. If the middle one of three entries
        // were not a friend, NUM would be 3 and the keys would be Name0 and Name2, so the
        // numbering may have gaps.
        if (!Friend)
            continue;
        Param.AddParam(FString::Printf(TEXT("Name%d"), Index), Friend->GetName());
        Param.AddParam(FString::Printf(TEXT("FriendClass%d"), Index), Friend->GetClassID());
        Param.AddParam(FString::Printf(TEXT("FriendLevel%d"), Index), Friend->GetLevel());
    }
    ExecuteUIEvent(PostBoxFriendListEvent, Param.GetText());
    return 1;
}

// Blocked players.

INT NBlockDataManager::AddBlock(const BlockData* Record)
{
    if (!Record)
        return 0;
    // As with friends, the list owns a fresh copy and the caller's record can be temporary. Adding
    // a name again replaces its memo.
    return List.Add(Record->GetName(), new BlockData(*Record));
}

INT NBlockDataManager::UpdateBlock(const BlockData* Record)
{
    if (!Record)
        return 0;
    List.Update(Record->GetName(), Record);
    return 1;
}

INT NBlockDataManager::RemoveBlock(const FString& Name)
{
    List.Remove(Name);
    return 1;
}

// The start event is raised even when nobody is blocked, followed by one added event per entry,
// the same event a single new block raises.
INT NBlockDataManager::SendUIEventBlockList()
{
    ExecuteUIEvent(BlockListStartEvent, FString());
    List.ForEach<BlockData>([](const BlockData& Block) { RaiseBlockEvent(BlockAddedEvent, Block); });
    return 1;
}

INT NBlockDataManager::SendUIEventBlockAdded(const BlockData* Record)
{
    if (Record)
        RaiseBlockEvent(BlockAddedEvent, *Record);
    return 1;
}

INT NBlockDataManager::SendUIEventBlockRemoved(const FString& Name)
{
    RaiseNameEvent(BlockRemovedEvent, Name);
    return 1;
}

INT NBlockDataManager::SendUIEventBlockDetailInfo(const BlockData* Record)
{
    if (Record)
        RaiseBlockEvent(BlockDetailInfoEvent, *Record);
    return 1;
}
}
