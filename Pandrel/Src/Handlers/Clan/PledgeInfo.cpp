/*
 * Switches on the crest kind to pick the matching crest ID or texture field of a clan record,
 * giving 0 or null for a kind it does not know.
 */
#include "Handlers/PledgeInfo.h"

INT PledgeInfo::GetCrestID(INT Kind) const
{
    switch (Kind)
    {
    case CREST_Pledge:
        return CrestID;
    case CREST_Alliance:
        return AllianceCrestID;
    case CREST_Emblem:
        return EmblemID;
    default:
        return 0;
    }
}

UTexture** PledgeInfo::GetCrestTextureSlot(INT Kind)
{
    switch (Kind)
    {
    case CREST_Pledge:
        return &CrestTexture;
    case CREST_Alliance:
        return &AllianceCrestTexture;
    case CREST_Emblem:
        return &EmblemTexture;
    default:
        return nullptr;
    }
}
