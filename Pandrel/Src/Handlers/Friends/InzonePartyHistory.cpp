// The in-zone party history: dates, parties and their members, and the history's UI event.
#include "Handlers/InzonePartyHistory.h"

#include "Handlers/FriendEventIDs.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace PersonalConnection
{
// Dates.

INT InzonePartyData::InzoneUseTime::ConvertDateTime(const INT& Time)
{
    // The time of day is required by ProcessTime but not kept: parties are dated to the day.
    INT Hour = 0;
    INT Minute = 0;
    INT Second = 0;
    NWndUtil::ProcessTime(Time, Year, Month, Day, Hour, Minute, Second);
    // The stored month is one above what ProcessTime gives, so 0 becomes 1.
    ++Month;
    return 1;
}

// True when this date is strictly later, the first differing part deciding: month 3, day 1 beats
// month 2, day 28 of the same year without a look at the days. Equal dates give false both ways,
// as the sort and merge in OrderParties require.
UBOOL InzonePartyData::InzoneUseTime::Compare(const InzoneUseTime& Other) const
{
    if (Year != Other.Year)
        return Year > Other.Year;
    if (Month != Other.Month)
        return Month > Other.Month;
    return Day > Other.Day;
}

// Parties.

InzonePartyData::InzonePartyData(const InzonePartyMemberDetailData& Member)
    : InzoneID(Member.GetInzoneID()), InzoneTypeID(Member.GetInzoneTypeID()), UseTime(Member.GetInzoneUseTime())
{
}

InzonePartyData::InzonePartyData(const InzonePartyData& Other)
{
    // Takes over the ids and the date but not the members: a copied party starts with none.
    Copy(&Other);
}

INT InzonePartyData::Copy(const InzonePartyData* Other)
{
    return Other ? Copy(Other->InzoneID, Other->InzoneTypeID, Other->UseTime) : 0;
}

INT InzonePartyData::Copy(const INT& InInzoneID, const INT& InTypeID, const InzoneUseTime& InUseTime)
{
    InzoneID = InInzoneID;
    InzoneTypeID = InTypeID;
    UseTime = InUseTime;
    return 1;
}

INT InzonePartyData::AddMember(const InzonePartyMemberData* Member)
{
    // Names are unique within a party; the first entry of a name stays and later ones are refused.
    if (!Member || Members.IsExist(Member->GetName()))
        return 0;
    InzonePartyMemberData* Copied = new InzonePartyMemberData;
    Copied->Copy(Member->GetName(), Member->GetStatus(), Member->GetClassID());
    return Members.Add(Member->GetName(), Copied);
}

INT InzonePartyData::MakeInzonePartyEventParam(INT PartyIndex, NCParam& Param) const
{
    // Each parameter name carries the party's index, and the member index where needed, both from
    // 0: the first member of the third party is Inzone2_Name0. The UI script looks values up by
    // these names, so they must match on both sides.
    Param.AddParam(FString::Printf(TEXT("InzoneTypeID%d"), PartyIndex), InzoneTypeID);
    Param.AddParam(FString::Printf(TEXT("InzoneUseTimeYear%d"), PartyIndex), UseTime.GetYear());
    Param.AddParam(FString::Printf(TEXT("InzoneUseTimeMonth%d"), PartyIndex), UseTime.GetMonth());
    Param.AddParam(FString::Printf(TEXT("InzoneUseTimeDay%d"), PartyIndex), UseTime.GetDay());
    Param.AddParam(FString::Printf(TEXT("NumberOfPartyMember%d"), PartyIndex), Members.GetNumberOfData());
    INT MemberIndex = 0;
    Members.ForEach<InzonePartyMemberData>([&](const InzonePartyMemberData& Member) {
        Param.AddParam(FString::Printf(TEXT("Inzone%d_Name%d"), PartyIndex, MemberIndex), Member.GetName());
        Param.AddParam(FString::Printf(TEXT("Inzone%d_ClassID%d"), PartyIndex, MemberIndex), Member.GetClassID());
        Param.AddParam(FString::Printf(TEXT("Inzone%d_Status%d"), PartyIndex, MemberIndex), Member.GetStatus());
        ++MemberIndex;
    });
    return 1;
}

// The history.

InzonePartyData* NInzonePartyHistoryManager::FindParty(const INT& InzoneID) const
{
    // Find gives a pointer to the stored pointer, or null for an unknown id. Parties still waiting
    // in Added are found too, since AddParty enters them here at once.
    InzonePartyData* const* Found = ByInzoneID.Find(InzoneID);
    return Found ? *Found : nullptr;
}

UBOOL NInzonePartyHistoryManager::IsExistMember(const INT& InzoneID, const FString& Name) const
{
    const InzonePartyData* Party = FindParty(InzoneID);
    return Party && Party->IsExistMember(Name);
}

namespace
{
bool IsLater(const InzonePartyData* Party, const InzonePartyData* Other)
{
    return Party->GetInzoneUseTime().Compare(Other->GetInzoneUseTime());
}
}

// Sorting is put off until the order matters: new parties gather in Added and are merged into
// Parties in one go. It runs from const methods, so both lists have to be mutable.
void NInzonePartyHistoryManager::OrderParties() const
{
    if (Added.Num() == 0)
        return;
    // Among parties of one date the one added last comes first: the new ones, last added first,
    // are sorted keeping that order, and go before the stored ones of their date.
    std::vector<InzonePartyData*> New(Added.GetData(), Added.GetData() + Added.Num());
    // Parties added as day 5, day 7 and again day 5 turn into second 5, 7, first 5, and the stable
    // sort makes that 7, second 5, first 5.
    std::reverse(New.begin(), New.end());
    std::stable_sort(New.begin(), New.end(), IsLater);
    std::vector<InzonePartyData*> Merged;
    Merged.reserve(New.size() + static_cast<size_t>(Parties.Num()));
    // On equal dates std::merge takes from its first range, so New has to be named first. Parties
    // is already in order, since it is filled only from an earlier merge.
    std::merge(New.begin(), New.end(), Parties.GetData(), Parties.GetData() + Parties.Num(), std::back_inserter(Merged),
               IsLater);
    // Merged holds all the pointers by now, so emptying the list loses no party.
    Parties.Empty(static_cast<INT>(Merged.size()));
    for (InzonePartyData* Party : Merged)
        Parties.AddItem(Party);
    Added.Empty();
}

INT NInzonePartyHistoryManager::FindSortedIndexOfInzoneParty(const InzonePartyData& Party) const
{
    // The search below is right only on a fully ordered list.
    OrderParties();
    const InzonePartyData* const* First = Parties.GetData();
    // Finds the first party that is not later than the given one: among days 9, 7, 7, 4 a party of
    // day 7 gets index 1, ahead of its equals. One older than all gets the number of parties.
    const InzonePartyData* const* Found = std::partition_point(
        First, First + Parties.Num(), [&Party](const InzonePartyData* Stored) { return IsLater(Stored, &Party); });
    return static_cast<INT>(Found - First);
}

INT NInzonePartyHistoryManager::AddParty(const InzonePartyData& Party)
{
    if (IsExistParty(Party.GetInzoneID()))
        return 0;
    // The history owns this copy until EmptyInzonePartyDataList deletes it.
    InzonePartyData* Copied = new InzonePartyData(Party);
    Added.AddItem(Copied);
    ByInzoneID.Set(Copied->GetInzoneID(), Copied);
    return 1;
}

INT NInzonePartyHistoryManager::AddMember(const InzonePartyMemberDetailData* Member)
{
    if (!Member)
        return 0;
    // The first member seen of an unknown id brings its party into being and gives it type and
    // date; later members of that id do not change them.
    if (!IsExistParty(Member->GetInzoneID()))
        AddParty(InzonePartyData(*Member));
    // The result is not passed on: a member already in the party leaves it as it was, and the call
    // still returns 1.
    AddMember(Member->GetInzoneID(), Member);
    return 1;
}

INT NInzonePartyHistoryManager::AddMember(const INT& InzoneID, const InzonePartyMemberData* Member)
{
    InzonePartyData* Party = FindParty(InzoneID);
    if (!Party || !Member || Party->IsExistMember(Member->GetName()))
        return 0;
    Party->AddMember(Member);
    return 1;
}

INT NInzonePartyHistoryManager::EmptyInzonePartyDataList()
{
    // A party is in exactly one of the two lists, as merging moves it from Added to Parties, so
    // each is deleted once.
    for (TArray<InzonePartyData*>* Owned : {&Parties, &Added})
    {
        for (InzonePartyData* Party : *Owned)
        {
            Party->EmptyMember();
            delete Party;
        }
        Owned->Empty();
    }
    // The map only refers to the parties; it is emptied with them so that FindParty cannot return
    // a deleted one.
    ByInzoneID.Empty();
    return 1;
}

INT NInzonePartyHistoryManager::SendUIEventInzonePartyHistory() const
{
    // Without this, parties still in Added would be missing from the count and the event.
    OrderParties();
    NCParam Param;
    Param.AddParam(TEXT("NumberOfInzoneParty"), Parties.Num());
    for (INT Index = 0; Index < Parties.Num(); ++Index)
        Parties[Index]->MakeInzonePartyEventParam(Index, Param);
    ExecuteUIEvent(InzonePartyHistoryEvent, Param.GetText());
    return 1;
}
}
