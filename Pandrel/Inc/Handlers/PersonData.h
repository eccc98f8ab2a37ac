// The person records of the personal connections (friends, blocked players, members of past
// in-zone parties) and PersonDataList, the name-keyed list that owns them. Names compare without
// letter case; the list keeps its entries in the order they were added, also when an entry is
// replaced or another removed.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NCReceiverValues;

namespace PersonalConnection
{
class PANDREL_API IPersonData
{
public:
    DECLARE_GMALLOC_NEW

    virtual ~IPersonData() = default;
    // Copies the fields of a record of the own class (or one derived from it); 0 and nothing
    // changed for a record of another class.
    virtual INT Copy(const IPersonData* Other) = 0;
};

class PANDREL_API FriendData : public IPersonData
{
public:
    // Offline and online; the server may add the flag 2, which login and logout keep.
    static constexpr INT StatusOffline = 0;
    static constexpr INT StatusOnline = 1;

    FriendData() = default;
    FriendData(const FriendData& Other) : IPersonData() { Copy(&Other); }
    FriendData& operator=(const FriendData& Other)
    {
        Copy(&Other);
        return *this;
    }

    INT Copy(const IPersonData* Other) override;
    INT Copy(const FriendData* Other);
    INT Copy(const FString& InName, INT InStatus, INT InServerID, INT InLevel, INT InClassID, const FString& InMemo);

    // Conversions read a server message's values in their order and fill the record; 0 and the
    // record unchanged for a short or wrongly typed message.
    // Ignored int, name, status, server id, level, class id, memo.
    INT ConvertToFriendData(NCReceiverValues& Values);

    INT SetStatus(INT Value);
    INT SetLevel(INT Value);
    INT SetClassID(INT Value);
    UBOOL IsOnline() const { return Status == StatusOnline; }
    UBOOL IsInvalid() const { return bInvalid; }

    const FString& GetName() const { return Name; }
    const INT& GetStatus() const { return Status; }
    const INT& GetServerID() const { return ServerID; }
    const INT& GetLevel() const { return Level; }
    const INT& GetClassID() const { return ClassID; }
    const FString& GetMemo() const { return Memo; }

protected:
    FString Name;
    INT Status = 0;
    INT ServerID = 0;
    INT Level = 0;
    INT ClassID = 0;
    FString Memo;
    // Set on a blank record that stands for an unknown name.
    UBOOL bInvalid = 1;
};

// A friend's details; copying into or out of it moves the friend fields only.
class PANDREL_API FriendDetailData : public FriendData
{
public:
    // Ignored int, name, status, server id, level, class id, pledge id, alliance id, birth
    // month, birth day, seconds since the last logout, memo.
    INT ConvertToFriendDetailData(NCReceiverValues& Values);

    const INT& GetPledgeID() const { return PledgeID; }
    const INT& GetAllianceID() const { return AllianceID; }
    const INT& GetBirthMonth() const { return BirthMonth; }
    const INT& GetBirthDay() const { return BirthDay; }
    const INT& GetLogDiffSeconds() const { return LogDiffSeconds; }

private:
    INT PledgeID = 0;
    INT AllianceID = 0;
    INT BirthMonth = 0;
    INT BirthDay = 0;
    INT LogDiffSeconds = 0;
};

class PANDREL_API BlockData : public IPersonData
{
public:
    BlockData() = default;
    BlockData(const FString& InName, const FString& InMemo) : Name(InName), Memo(InMemo) {}
    BlockData(const BlockData& Other) : IPersonData() { Copy(&Other); }
    BlockData& operator=(const BlockData& Other)
    {
        Copy(&Other);
        return *this;
    }

    INT Copy(const IPersonData* Other) override;
    INT Copy(const BlockData* Other);
    INT Copy(const FString& InName, const FString& InMemo);

    // Name, memo.
    INT ConvertToBlockData(NCReceiverValues& Values);

    const FString& GetName() const { return Name; }
    const FString& GetMemo() const { return Memo; }

private:
    FString Name;
    FString Memo;
};

class PANDREL_API InzonePartyMemberData : public IPersonData
{
public:
    InzonePartyMemberData() = default;
    InzonePartyMemberData(const InzonePartyMemberData& Other) : IPersonData() { Copy(&Other); }
    InzonePartyMemberData& operator=(const InzonePartyMemberData& Other)
    {
        Copy(&Other);
        return *this;
    }

    INT Copy(const IPersonData* Other) override;
    INT Copy(const InzonePartyMemberData* Other);
    INT Copy(const FString& InName, INT InStatus, INT InClassID);

    const FString& GetName() const { return Name; }
    const INT& GetStatus() const { return Status; }
    const INT& GetClassID() const { return ClassID; }

protected:
    FString Name;
    INT Status = 0;
    INT ClassID = 0;
};

class PANDREL_API InzonePartyMemberDetailData : public InzonePartyMemberData
{
public:
    // In-zone id, in-zone type id, use time (seconds since 1970), name, class id, status.
    INT ConvertToInzonePartyMemberDetailData(NCReceiverValues& Values);

    const INT& GetInzoneID() const { return InzoneID; }
    const INT& GetInzoneTypeID() const { return InzoneTypeID; }
    const INT& GetInzoneUseTime() const { return InzoneUseTime; }

private:
    INT InzoneID = 0;
    INT InzoneTypeID = 0;
    INT InzoneUseTime = 0;
};

// Records by name, owned: a record the list drops (replaced, removed, emptied) is destroyed.
class PANDREL_API PersonDataList
{
public:
    struct Iterator
    {
        const PersonDataList* List = nullptr;
        INT Index = 0;

        IPersonData* Current() const;
    };

    PersonDataList() = default;
    ~PersonDataList() { Empty(); }
    PersonDataList(const PersonDataList&) = delete;
    PersonDataList& operator=(const PersonDataList&) = delete;

    // Takes the record; a present name keeps its place with the new record.
    INT Add(const FString& Name, IPersonData* Record);
    // Copies Record into the stored one; 0 for an absent name.
    INT Update(const FString& Name, const IPersonData* Record);
    INT Remove(const FString& Name);
    UBOOL IsExist(const FString& Name) const { return Find(Name) != nullptr; }
    IPersonData* Find(const FString& Name);
    const IPersonData* Find(const FString& Name) const;
    INT GetNumberOfData() const { return Entries.Num(); }
    INT Empty();

    Iterator BeginIterator() const { return Iterator{this, 0}; }
    UBOOL IsEndIterator(const Iterator& It) const { return It.Index >= Entries.Num(); }
    INT NextIterator(Iterator& It) const;

    // Walks the records of class T in list order.
    template <typename T, typename TVisit>
    void ForEach(TVisit&& Visit) const
    {
        for (Iterator It = BeginIterator(); !IsEndIterator(It); NextIterator(It))
        {
            if (T* Record = dynamic_cast<T*>(It.Current()))
                Visit(*Record);
        }
    }

private:
    TMap<FString, IPersonData*> Entries;
};
}
