// The person records: reading them from a server message, copying them, and the owning list.
#include "Handlers/PersonData.h"

#include "Handlers/NCReceiverValues.h"

namespace PersonalConnection
{
namespace
{
// The values a friend message begins with: an ignored int, name, status, server id, level and
// class id.
struct FFriendHead
{
    // The reads are separate statements because each one advances the message, so their order is
    // the wire order and must not change. Both friend messages share this head and differ only in
    // what follows the class id.
    explicit FFriendHead(NCReceiverValues& Values)
    {
        Values.Skip();
        Name = Values.ReadText();
        Status = Values.ReadInt();
        ServerID = Values.ReadInt();
        Level = Values.ReadInt();
        ClassID = Values.ReadInt();
    }

    FString Name;
    INT Status;
    INT ServerID;
    INT Level;
    INT ClassID;
};

// The virtual copy: only from a record of the own class or one derived from it.
template <typename TRecord>
INT CopyFromSameClass(TRecord& Record, const IPersonData* Other)
{
    // A null or unrelated record makes the cast return null, so the target stays unchanged and the
    // result is 0. Passing the cast pointer on also matters for overload choice: with Other itself
    // the call would return to the virtual Copy and recurse without end.
    const TRecord* Same = dynamic_cast<const TRecord*>(Other);
    return Same ? Record.Copy(Same) : 0;
}
}

// Friends.

INT FriendData::Copy(const IPersonData* Other)
{
    return CopyFromSameClass(*this, Other);
}

INT FriendData::Copy(const FriendData* Other)
{
    if (Other != this)
    {
        Copy(Other->Name, Other->Status, Other->ServerID, Other->Level, Other->ClassID, Other->Memo);
        // This must follow the copy above, which marks the record valid. In the other order, a
        // copy of an invalid record would come out as valid.
        bInvalid = Other->bInvalid;
    }
    return 1;
}

// Filling a record from plain values makes it valid, whatever it was before.
INT FriendData::Copy(const FString& InName, INT InStatus, INT InServerID, INT InLevel, INT InClassID,
                     const FString& InMemo)
{
    Name = InName;
    Status = InStatus;
    ServerID = InServerID;
    Level = InLevel;
    ClassID = InClassID;
    Memo = InMemo;
    bInvalid = 0;
    return 1;
}

INT FriendData::ConvertToFriendData(NCReceiverValues& Values)
{
    const FFriendHead Head(Values);
    // The memo is read into a local instead of inside the Copy call, since C++ does not fix the
    // order in which arguments are evaluated. The record is written only once the whole message
    // has proved readable, so a failure leaves it untouched.
    const FString InMemo = Values.ReadText();
    if (!Values.IsValid())
        return 0;
    return Copy(Head.Name, Head.Status, Head.ServerID, Head.Level, Head.ClassID, InMemo);
}

INT FriendData::SetStatus(INT Value)
{
    Status = Value;
    return 1;
}

INT FriendData::SetLevel(INT Value)
{
    Level = Value;
    return 1;
}

INT FriendData::SetClassID(INT Value)
{
    ClassID = Value;
    return 1;
}

// Between the shared head and the memo this message has five more ints. All of them go into locals
// first, so a truncated message cannot leave the record half old and half new.
INT FriendDetailData::ConvertToFriendDetailData(NCReceiverValues& Values)
{
    const FFriendHead Head(Values);
    const INT InPledgeID = Values.ReadInt();
    const INT InAllianceID = Values.ReadInt();
    const INT InBirthMonth = Values.ReadInt();
    const INT InBirthDay = Values.ReadInt();
    const INT InLogDiffSeconds = Values.ReadInt();
    const FString InMemo = Values.ReadText();
    if (!Values.IsValid())
        return 0;
    Copy(Head.Name, Head.Status, Head.ServerID, Head.Level, Head.ClassID, InMemo);
    PledgeID = InPledgeID;
    AllianceID = InAllianceID;
    BirthMonth = InBirthMonth;
    BirthDay = InBirthDay;
    LogDiffSeconds = InLogDiffSeconds;
    return 1;
}

// Blocked players.

INT BlockData::Copy(const IPersonData* Other)
{
    return CopyFromSameClass(*this, Other);
}

INT BlockData::Copy(const BlockData* Other)
{
    return Other == this ? 1 : Copy(Other->Name, Other->Memo);
}

INT BlockData::Copy(const FString& InName, const FString& InMemo)
{
    Name = InName;
    Memo = InMemo;
    return 1;
}

INT BlockData::ConvertToBlockData(NCReceiverValues& Values)
{
    // Name and memo are read as two statements to keep their order in the message. The validity
    // test then covers both reads at once.
    const FString InName = Values.ReadText();
    const FString InMemo = Values.ReadText();
    return Values.IsValid() ? Copy(InName, InMemo) : 0;
}

// Members of in-zone parties.

INT InzonePartyMemberData::Copy(const IPersonData* Other)
{
    return CopyFromSameClass(*this, Other);
}

INT InzonePartyMemberData::Copy(const InzonePartyMemberData* Other)
{
    return Other == this ? 1 : Copy(Other->Name, Other->Status, Other->ClassID);
}

INT InzonePartyMemberData::Copy(const FString& InName, INT InStatus, INT InClassID)
{
    Name = InName;
    Status = InStatus;
    ClassID = InClassID;
    return 1;
}

INT InzonePartyMemberDetailData::ConvertToInzonePartyMemberDetailData(NCReceiverValues& Values)
{
    const INT InInzoneID = Values.ReadInt();
    const INT InInzoneTypeID = Values.ReadInt();
    const INT InUseTime = Values.ReadInt();
    const FString InName = Values.ReadText();
    const INT InClassID = Values.ReadInt();
    const INT InStatus = Values.ReadInt();
    if (!Values.IsValid())
        return 0;
    // The message gives class id before status, while Copy takes status before class id. Both are
    // INT, so a swap here would compile without complaint.
    Copy(InName, InStatus, InClassID);
    InzoneID = InInzoneID;
    InzoneTypeID = InInzoneTypeID;
    InzoneUseTime = InUseTime;
    return 1;
}

// The list.

IPersonData* PersonDataList::Iterator::Current() const
{
    // The index is a position in the entries, not a link to a record, so adding or removing
    // entries during a walk can shift what it points at. An iterator without a list, or with an
    // index outside the entries, yields null.
    return List && Index >= 0 && Index < List->GetNumberOfData() ? (List->Entries.begin() + Index)->Value : nullptr;
}

// The list takes ownership of Record, which must come from new. A name already present keeps its
// entry, and the old record is deleted and replaced. Adding the very pointer that is already
// stored changes nothing; without that test the record would be deleted while still listed.
INT PersonDataList::Add(const FString& Name, IPersonData* Record)
{
    if (IPersonData** Stored = Entries.Find(Name))
    {
        if (*Stored != Record)
        {
            delete *Stored;
            *Stored = Record;
        }
        return 1;
    }
    Entries.Set(Name, Record);
    return 1;
}

// Copies into the stored record, so the caller keeps ownership of Record. A result of 1 means only
// that the name is listed: it is also returned for a null Record, or when Copy refuses a record of
// another class.
INT PersonDataList::Update(const FString& Name, const IPersonData* Record)
{
    IPersonData* Stored = Find(Name);
    if (!Stored)
        return 0;
    if (Record)
        Stored->Copy(Record);
    return 1;
}

INT PersonDataList::Remove(const FString& Name)
{
    IPersonData** Stored = Entries.Find(Name);
    if (!Stored)
        return 0;
    // The record is deleted while its slot can still be reached, then the entry is dropped. Name
    // is read again after the delete, so it must not be a reference into the record itself.
    delete *Stored;
    Entries.Remove(Name);
    return 1;
}

IPersonData* PersonDataList::Find(const FString& Name)
{
    IPersonData** Stored = Entries.Find(Name);
    return Stored ? *Stored : nullptr;
}

const IPersonData* PersonDataList::Find(const FString& Name) const
{
    // The non-const overload only looks the entry up, so casting const away changes nothing, and
    // the result is handed back as const.
    return const_cast<PersonDataList*>(this)->Find(Name);
}

INT PersonDataList::Empty()
{
    // The entries hold raw owning pointers, so the records are deleted before the entries go;
    // emptying the entries alone would leak them.
    for (auto& Entry : Entries)
        delete Entry.Value;
    Entries.Empty();
    return 1;
}

// The step off the last entry still returns 1, so a loop has to test IsEndIterator before it uses
// the record. With two entries, a step from index 1 moves to 2 and returns 1.
INT PersonDataList::NextIterator(Iterator& It) const
{
    if (IsEndIterator(It))
        return 0;
    ++It.Index;
    return 1;
}
}
