// ConsoleInfoCache: the server information the console keeps for its whole life: the clan records
// and their crest requests, the player's pet record, its summoned creatures' records by server id,
// the two summon point values, where each party member stands (PartyInfo by member id) and the
// player's quests. The engine fills the servant records; the console writes the five values it
// owns into each.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "PetRecord.h"
#include "Handlers/PledgeCrestRequest.h"
#include "Handlers/MyQuestInfo.h"
#include "Handlers/PledgeInfoMap.h"

// Where a party member stands, as the engine hands it over; x and y both -1: no known location.
struct PartyInfo
{
    DECLARE_GMALLOC_NEW

    UBOOL HasLocation() const { return X != -1 || Y != -1; }

    INT MemberID = 0;
    INT X = -1;
    INT Y = -1;
    INT Z = 0;
};

struct PANDREL_API ConsoleInfoCache
{
    DECLARE_GMALLOC_NEW

    // Where the console's five values lie in a pet or summon record: the servant kind (1 summon,
    // 2 pet), the server id, and three values the engine passes through.
    static constexpr INT KindPosition = 0;
    static constexpr INT ServerIDPosition = 2;
    static constexpr INT ValuePositions[3] = {3, 4, 5};
    // The engine's values the shot logic reads: the servant's shots used per shot, and the pet's
    // count value (a pet with a positive one needs shots of its own).
    static constexpr INT ShotConsumptionPosition = 34;
    static constexpr INT PetCountPosition = 35;
    // The servant's NPC class id (the first of the three passed-through values), and the marker
    // the engine sets while the pet is out.
    static constexpr INT NpcClassIDPosition = 3;
    static constexpr INT PetPresencePosition = 36;

    ConsoleInfoCache() = default;
    ConsoleInfoCache(const ConsoleInfoCache&) = delete;
    ConsoleInfoCache& operator=(const ConsoleInfoCache&) = delete;
    ~ConsoleInfoCache()
    {
        RemoveAllSummons();
        ClearPartyInfos();
    }

    static void SetServant(FQvServantRecord& Record, INT Kind, INT ServerID, INT A, INT B, INT C);
    static INT GetServerID(const FQvServantRecord& Record) { return Record.GetAt(ServerIDPosition); }

    SummonInfo* FindSummon(INT ServerID) const;
    // The record of the id, made (empty) when there is none.
    SummonInfo* AddSummon(INT ServerID);
    // Frees the record of the id; 0 when there is none.
    UBOOL RemoveSummon(INT ServerID);
    void RemoveAllSummons();

    // Takes the record, replacing (and freeing) the one of the same member; null is ignored.
    void AddPartyInfo(PartyInfo* Record);
    // Frees the member's record; nothing when there is none.
    void DeletePartyInfo(INT MemberID);
    PartyInfo* FindPartyInfo(INT MemberID) const;
    void ClearPartyInfos();

    PledgeInfoMap Pledges;
    PledgeCrestRequest::PledgeCrestRequestManager CrestRequests;
    PetInfo Pet;
    // Owns its records.
    TMap<INT, SummonInfo*> Summons;
    INT SummonPoints[2] = {};
    // Owns its records.
    TMap<INT, PartyInfo*> PartyInfos;
    MyQuestInfo Quests;
};
