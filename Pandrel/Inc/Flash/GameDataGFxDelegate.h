// GameData_GFxDelegate: the callback set (handler id 32) through which movies read the game data:
// zone names and zone maps, factions, hunting zones, quests, NPCs, skills, exception locations,
// castles, world-map regions and raid monsters. Its callbacks only read: each answers one value or
// nothing, and none sends a request or raises an event. A call with too few (or, where a callback
// names an exact count, other than that many) arguments, or an argument that is not a number,
// answers nothing.
#pragma once

#include "Flash/FxDelegate.h"

struct FQvExceptLocData;

class PANDREL_API GameData_GFxDelegate : public FxDelegateHandler
{
public:
    // The raid table's slots, addressed by raid id from 0.
    static constexpr INT RaidSlotCount = 500;

    void Accept(CallbackProcessor& Processor) override;

    // The zone name of a zone id (an empty text for an unknown zone).
    static void GetZoneName(const FxDelegateArgs& Params);
    // A faction's name, and a hunting zone, while the game data has factions.
    static void GetFactionName(const FxDelegateArgs& Params);
    static void GetHuntingZoneData(const FxDelegateArgs& Params);
    static void GetQuestData(const FxDelegateArgs& Params);
    static void GetNpcData(const FxDelegateArgs& Params);
    static void GetMSData(const FxDelegateArgs& Params);
    // {"bIsExceptionLoc"} and, for a place of the exception table, its map pixel and continent.
    static void GetExceptionLocInfo(const FxDelegateArgs& Params);

    // The zone maps: their count, and one as a zone object by table index, by map index or by a
    // world position. A zone object without a zone holds only "nID" -1.
    static void GetZoneNameInfoNum(const FxDelegateArgs& Params);
    static void GetZoneNameInfoByIndex(const FxDelegateArgs& Params);
    static void GetZoneNameInfoByID(const FxDelegateArgs& Params);
    static void GetZoneNameInfoByLocation(const FxDelegateArgs& Params);

    static void GetCastleNameInfo(const FxDelegateArgs& Params);
    static void GetMinimapRegionInfo(const FxDelegateArgs& Params);
    // The raid slots in use, and one slot by its index.
    static void GetRaidInfoNum(const FxDelegateArgs& Params);
    static void GetRaidInfoByIndex(const FxDelegateArgs& Params);

    // The exception location containing a world position, with its continent; null for none.
    static const FQvExceptLocData* FindExceptionLocation(INT X, INT Y, INT Z, INT& Continent);
};
