// PledgeInfoMap: the console's clan records by clan id, in the order they were added (records are
// only ever removed all together, so searches by crest id meet them in that order). It owns its
// records. The crest lookups are what name plates and crest drawing ask every frame.
#pragma once

#include "Handlers/PledgeInfo.h"

class PANDREL_API PledgeInfoMap
{
public:
    PledgeInfoMap() = default;
    PledgeInfoMap(const PledgeInfoMap&) = delete;
    PledgeInfoMap& operator=(const PledgeInfoMap&) = delete;
    ~PledgeInfoMap() { Empty(); }

    // The record of the clan; null for an id of 0 or less or an unknown clan.
    PledgeInfo* Find(INT ClanID) const;
    // A new record of the clan with the default values, added last; the clan must not have one.
    PledgeInfo* Add(INT ClanID);
    // Adds a copy of a whole record under its clan id; the clan must not have one.
    PledgeInfo* Add(const PledgeInfo& Record);
    // Frees every record.
    void Empty();

    // The clan's crest and alliance crest textures; null for an unknown clan or one whose
    // picture has not come yet.
    UTexture* FindPledgeCrestTexture(INT ClanID) const;
    UTexture* FindAllyCrestTexture(INT ClanID) const;
    // The first record (in the order added) whose crest id of the kind is CrestID; null for a
    // crest id of 0 or less or when none has it.
    PledgeInfo* FindFirstWithCrestID(INT Kind, INT CrestID) const;

    const TMap<INT, PledgeInfo*>& GetRecords() const { return Records; }

private:
    TMap<INT, PledgeInfo*> Records;
};
