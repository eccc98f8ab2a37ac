// SummonPetInfoStore: what the console knows of the player's pet and summoned creatures, made at
// start-up and kept for the whole run. The pet and summon handlers fill it.
#pragma once

#include "Core.h"

struct SummonPetInfoStore
{
    DECLARE_GMALLOC_NEW

    // The pet's server id; 0 without a pet.
    INT PetServerID = 0;
    // The summoned creatures by server id.
    TMap<INT, INT> Summons;

    INT IsPet(INT ServerID) const { return ServerID != 0 && ServerID == PetServerID ? 1 : 0; }
    INT IsSummon(INT ServerID) const { return Summons.Find(ServerID) ? 1 : 0; }
};
