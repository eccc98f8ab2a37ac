/*
 * Keeps summon and party member records in two maps keyed by ID, and owns the heap records those
 * maps point to. Summon records are allocated here, while party records are allocated by the
 * caller and handed over. Removing an entry or emptying a map deletes the records, so pointers
 * obtained from the find methods must not be used afterwards.
 */
#include "Handlers/ConsoleInfoCache.h"

void ConsoleInfoCache::SetServant(FQvServantRecord& Record, INT Kind, INT ServerID, INT A, INT B, INT C)
{
    Record.SetAt(KindPosition, Kind);
    Record.SetAt(ServerIDPosition, ServerID);
    Record.SetAt(ValuePositions[0], A);
    Record.SetAt(ValuePositions[1], B);
    Record.SetAt(ValuePositions[2], C);
}

SummonInfo* ConsoleInfoCache::FindSummon(INT ServerID) const
{
    SummonInfo* const* Found = Summons.Find(ServerID);
    return Found ? *Found : nullptr;
}

SummonInfo* ConsoleInfoCache::AddSummon(INT ServerID)
{
    // A known ID gets its existing record back, so pointers already handed out stay valid.
    if (SummonInfo* Found = FindSummon(ServerID))
        return Found;
    auto* Record = new SummonInfo;
    Summons.Set(ServerID, Record);
    return Record;
}

UBOOL ConsoleInfoCache::RemoveSummon(INT ServerID)
{
    SummonInfo* Record = FindSummon(ServerID);
    if (!Record)
        return 0;
    Summons.Remove(ServerID);
    delete Record;
    return 1;
}

void ConsoleInfoCache::RemoveAllSummons()
{
    for (auto& Pair : Summons)
        delete Pair.Value;
    Summons.Empty();
}

void ConsoleInfoCache::AddPartyInfo(PartyInfo* Record)
{
    if (!Record)
        return;
    // An earlier record of the same member is deleted first; Set alone would lose the pointer to
    // it.
    DeletePartyInfo(Record->MemberID);
    PartyInfos.Set(Record->MemberID, Record);
}

void ConsoleInfoCache::DeletePartyInfo(INT MemberID)
{
    PartyInfo* Record = FindPartyInfo(MemberID);
    if (!Record)
        return;
    PartyInfos.Remove(MemberID);
    delete Record;
}

PartyInfo* ConsoleInfoCache::FindPartyInfo(INT MemberID) const
{
    PartyInfo* const* Found = PartyInfos.Find(MemberID);
    return Found ? *Found : nullptr;
}

void ConsoleInfoCache::ClearPartyInfos()
{
    for (auto& Pair : PartyInfos)
        delete Pair.Value;
    PartyInfos.Empty();
}
