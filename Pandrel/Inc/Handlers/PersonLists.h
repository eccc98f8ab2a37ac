// The friend list and the block list as the server reports them, and the UI events that show
// them to the friend window, the block list window and the post window's friend picker.
#pragma once

#include "Handlers/PersonData.h"

namespace PersonalConnection
{
class PANDREL_API NFriendDataManager
{
public:
    DECLARE_GMALLOC_NEW

    FriendData* FindFriend(const FString& Name);
    // The stored friend, or a blank record (IsInvalid) for a name not on the list.
    const FriendData& GetFriendData(const FString& Name) const;
    UBOOL IsExistFriend(const FString& Name) const { return List.IsExist(Name); }
    // Stores a copy under the record's name, replacing a friend of that name in its place.
    INT AddFriend(const FriendData* Record);
    // The stored friend of the record's name takes its friend fields; 1 for any record.
    INT UpdateFriend(const FriendData* Record);
    INT RemoveFriend(const FString& Name);
    // Login and logout keep the flag 2 of the status: 0 <-> 1 and 2 <-> 3. 0 for a name that is
    // not a friend.
    INT UpdateFriendLogin(const FString& Name);
    INT UpdateFriendLogout(const FString& Name);
    INT UpdateFriendLevel(const FString& Name, INT Level);
    INT UpdateFriendClassID(const FString& Name, INT ClassID);
    INT EmptyFriendList() { return List.Empty(); }
    INT GetNumberOfFriends() const { return List.GetNumberOfData(); }

    // The list start, then each friend: those with the flag 2 first, each group in list order.
    INT SendUIEventFriendList();
    INT SendUIEventFriendAdded(const FriendData* Record);
    INT SendUIEventFriendRemoved(const FString& Name);
    // 0 and no event for a name that is not a friend.
    INT SendUIEventFriendUpdated(const FString& Name);
    // Its "Status" is 1 only for a friend exactly online.
    INT SendUIEventFriendDetailInfo(const FriendDetailData* Record);
    INT SendUIEventFriendListForPostBox();

private:
    PersonDataList List;
    FriendData Blank;
};

class PANDREL_API NBlockDataManager
{
public:
    DECLARE_GMALLOC_NEW

    UBOOL IsExistBlock(const FString& Name) const { return List.IsExist(Name); }
    INT AddBlock(const BlockData* Record);
    INT UpdateBlock(const BlockData* Record);
    INT RemoveBlock(const FString& Name);
    INT EmptyBlockList() { return List.Empty(); }

    INT SendUIEventBlockList();
    INT SendUIEventBlockAdded(const BlockData* Record);
    INT SendUIEventBlockRemoved(const FString& Name);
    INT SendUIEventBlockDetailInfo(const BlockData* Record);

private:
    PersonDataList List;
};
}
