/*
 * Keeps clan records by clan ID, each a heap copy made on adding, so pointers it hands out stop
 * being valid once Empty has deleted the records.
 */
#include "Handlers/PledgeInfoMap.h"

PledgeInfo* PledgeInfoMap::Find(INT ClanID) const
{
    // An ID of zero or below counts as no clan, and both texture lookups inherit this through
    // Find.
    if (ClanID <= 0)
        return nullptr;
    PledgeInfo* const* Found = Records.Find(ClanID);
    return Found ? *Found : nullptr;
}

PledgeInfo* PledgeInfoMap::Add(INT ClanID)
{
    PledgeInfo Record;
    Record.ClanID = ClanID;
    return Add(Record);
}

PledgeInfo* PledgeInfoMap::Add(const PledgeInfo& Record)
{
    auto* Added = new PledgeInfo(Record);
    Records.Set(Record.ClanID, Added);
    return Added;
}

void PledgeInfoMap::Empty()
{
    for (auto& Pair : Records)
        delete Pair.Value;
    Records.Empty();
}

UTexture* PledgeInfoMap::FindPledgeCrestTexture(INT ClanID) const
{
    const PledgeInfo* Record = Find(ClanID);
    return Record ? Record->CrestTexture : nullptr;
}

UTexture* PledgeInfoMap::FindAllyCrestTexture(INT ClanID) const
{
    const PledgeInfo* Record = Find(ClanID);
    return Record ? Record->AllianceCrestTexture : nullptr;
}

PledgeInfo* PledgeInfoMap::FindFirstWithCrestID(INT Kind, INT CrestID) const
{
    // GetCrestID gives 0 for an unknown kind, so a search for 0 would otherwise match unrelated
    // records.
    if (CrestID <= 0)
        return nullptr;
    for (const auto& Pair : Records)
    {
        if (Pair.Value->GetCrestID(Kind) == CrestID)
            return Pair.Value;
    }
    return nullptr;
}
