// The history of the in-zone parties the player took part in: member records grouped into
// parties by in-zone id, the parties ordered newest first by the local date of use, sent to the
// scripts as one UI event. It lives while one server answer is delivered.
#pragma once

#include "Handlers/PersonData.h"
#include "Map.h"

class NCParam;

namespace PersonalConnection
{
class PANDREL_API InzonePartyData
{
public:
    DECLARE_GMALLOC_NEW

    // A local date: years since 1900, month 1 to 12, day 1 to 31.
    class PANDREL_API InzoneUseTime
    {
    public:
        InzoneUseTime() = default;
        explicit InzoneUseTime(const INT& Time) { ConvertDateTime(Time); }

        // A time the local-time conversion refuses (a negative one) gives year 0, month 1, day 0.
        INT ConvertDateTime(const INT& Time);
        const INT& GetYear() const { return Year; }
        const INT& GetMonth() const { return Month; }
        const INT& GetDay() const { return Day; }
        // Strictly later by date; the time of day plays no part.
        UBOOL Compare(const InzoneUseTime& Other) const;
        // Not later than the other, equal dates included.
        bool operator<(const InzoneUseTime& Other) const { return !Compare(Other); }

    private:
        INT Year = 0;
        INT Month = 0;
        INT Day = 0;
    };

    explicit InzonePartyData(const InzonePartyMemberDetailData& Member);
    // The other party's id, type and date; no members.
    InzonePartyData(const InzonePartyData& Other);
    InzonePartyData& operator=(const InzonePartyData&) = delete;

    INT Copy(const InzonePartyData* Other);
    INT Copy(const INT& InInzoneID, const INT& InTypeID, const InzoneUseTime& InUseTime);
    const INT& GetInzoneID() const { return InzoneID; }
    const INT& GetInzoneTypeID() const { return InzoneTypeID; }
    const InzoneUseTime& GetInzoneUseTime() const { return UseTime; }
    INT GetNumberOfMembers() const { return Members.GetNumberOfData(); }

    UBOOL IsExistMember(const FString& Name) const { return Members.IsExist(Name); }
    // A copy of the member's name, status and class id; 0 for a name already in the party.
    INT AddMember(const InzonePartyMemberData* Member);
    INT EmptyMember() { return Members.Empty(); }
    // The party's keys under index PartyIndex, its members under their own indices.
    INT MakeInzonePartyEventParam(INT PartyIndex, NCParam& Param) const;

private:
    PersonDataList Members;
    INT InzoneID = 0;
    INT InzoneTypeID = 0;
    InzoneUseTime UseTime;
};

class PANDREL_API NInzonePartyHistoryManager
{
public:
    DECLARE_GMALLOC_NEW

    ~NInzonePartyHistoryManager() { EmptyInzonePartyDataList(); }

    InzonePartyData* FindParty(const INT& InzoneID) const;
    UBOOL IsExistParty(const INT& InzoneID) const { return FindParty(InzoneID) != nullptr; }
    UBOOL IsExistMember(const INT& InzoneID, const FString& Name) const;
    // Where a party goes: before the first stored party not later than it, so that among
    // parties of one day the one added last comes first.
    INT FindSortedIndexOfInzoneParty(const InzonePartyData& Party) const;
    // A copy without members; 0 for an id already present.
    INT AddParty(const InzonePartyData& Party);
    // The first member of an in-zone id makes its party, dated by that member.
    INT AddMember(const InzonePartyMemberDetailData* Member);
    INT AddMember(const INT& InzoneID, const InzonePartyMemberData* Member);
    INT EmptyInzonePartyDataList();
    INT GetNumberOfParties() const { return Parties.Num() + Added.Num(); }
    INT SendUIEventInzonePartyHistory() const;

private:
    // Brings the parties added since the last ordering into the order: a whole answer costs one
    // sort instead of a search and a shift for each of its records.
    void OrderParties() const;

    // The parties in their order, newest first; those added since, in the order of adding; and
    // every party by its in-zone id. The arrays own the parties.
    mutable TArray<InzonePartyData*> Parties;
    mutable TArray<InzonePartyData*> Added;
    TMap<INT, InzonePartyData*> ByInzoneID;
};
}
