// FQvZoneMapTable: the game data's geometry of the minimap: the zone map records in the table's
// order (the layers of one zone are consecutive entries in layer order), the zone lookups by
// position, and the exception locations, places that the world map shows at a fixed pixel
// position, possibly on the other continent. Tests and the host fill it.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"

// One zone map record, keyed by its map index.
struct FQvZoneMapData
{
    INT MapIndex = 0;
    SWORD ZoneID = 0;
    // The height range the zone map covers; the lowest is also the height of the default centre.
    FLOAT HighestZ = 0.f;
    FLOAT LowestZ = 0.f;
    // The town-map button's pixel on its continent's world map; x = -1: no button.
    SWORD TownButtonX = -1;
    SWORD TownButtonY = -1;
    // World coordinates of the zone map's pixel (0, 0), its size and its pixels per world unit.
    INT OriginX = 0;
    INT OriginY = 0;
    SWORD MapWidth = 0;
    SWORD MapHeight = 0;
    FLOAT Scale = 0.f;
    // The texture in the town-map package; empty: the zone has no own map.
    FString TownMapTexture;
    WORD Continent = 0;
    // The record's layer (from 1) and the zone's layer count (0: not layered).
    WORD CurrentLayer = 0;
    WORD TotalLayers = 0;
    // The world position shown while the player is not on this map.
    INT DefaultCenterX = 0;
    INT DefaultCenterY = 0;

    UBOOL HasTownMap() const { return TownMapTexture.Len() > 0; }
    UBOOL HasLayers() const { return TotalLayers > 0; }
    // Whether the world position lies on the zone map and in its height range.
    UBOOL Contains(INT X, INT Y, INT Z) const;
};

// A place with a fixed position on the world map of its continent.
struct FQvExceptLocData
{
    // The world box the place covers.
    INT MinX = 0, MinY = 0, MinZ = 0;
    INT MaxX = 0, MaxY = 0, MaxZ = 0;
    INT Continent = 0;
    INT MinimapX = 0;
    INT MinimapY = 0;
};

class CORE_API FQvZoneMapTable
{
public:
    // Adds a record at the end of the table, replacing one of the same map index in its place.
    void SetZone(const FQvZoneMapData& Record);
    const FQvZoneMapData* FindZone(INT MapIndex) const;
    // The records in table order.
    const TArray<FQvZoneMapData>& GetZones() const { return Zones; }
    // The table position of a map index; -1 when it has none.
    INT FindPosition(INT MapIndex) const;

    // The map index of the first zone (in table order) whose map contains the position; -1 for
    // none.
    INT GetZoneKey(INT X, INT Y, INT Z) const;
    // The zone the host places the player in; -1 while unknown.
    INT GetCurrentZoneKey() const { return CurrentZoneKey; }
    INT CurrentZoneKey = -1;

    void AddExceptLoc(const FQvExceptLocData& Record) { ExceptLocs.AddItem(Record); }
    // The index of the exception location containing the position, writing its continent;
    // -1 (the continent untouched) when there is none. The flag is the host's.
    INT GetExceptLocID(INT X, INT Y, INT Z, INT& Continent, INT Flag) const;
    const FQvExceptLocData* GetExceptLoc(INT Index) const
    {
        return ExceptLocs.IsValidIndex(Index) ? &ExceptLocs[Index] : nullptr;
    }

    void Clear();

private:
    TArray<FQvZoneMapData> Zones;
    TArray<FQvExceptLocData> ExceptLocs;
};
