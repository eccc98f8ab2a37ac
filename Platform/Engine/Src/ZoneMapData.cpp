/*
 * Maps world positions to zones and to exception areas. Both are searched in stored order, so the
 * first match wins where areas overlap.
 */
#include "ZoneMapData.h"

UBOOL FQvZoneMapData::Contains(INT X, INT Y, INT Z) const
{
    if (Scale <= 0.f)
        return 0;
    // With OriginX 100 and Scale 0.5, X 300 lands at map position 100, which needs a MapWidth
    // above 100. The far map edges are excluded, while both height limits are included.
    const FLOAT MapX = static_cast<FLOAT>(X - OriginX) * Scale;
    const FLOAT MapY = static_cast<FLOAT>(Y - OriginY) * Scale;
    const FLOAT Height = static_cast<FLOAT>(Z);
    return MapX >= 0.f && MapY >= 0.f && MapX < MapWidth && MapY < MapHeight && Height <= HighestZ &&
           Height >= LowestZ;
}

void FQvZoneMapTable::SetZone(const FQvZoneMapData& Record)
{
    const INT At = FindPosition(Record.MapIndex);
    if (At == INDEX_NONE)
        Zones.AddItem(Record);
    else
        Zones[At] = Record;
}

INT FQvZoneMapTable::FindPosition(INT MapIndex) const
{
    for (INT Index = 0; Index < Zones.Num(); ++Index)
    {
        if (Zones[Index].MapIndex == MapIndex)
            return Index;
    }
    return INDEX_NONE;
}

const FQvZoneMapData* FQvZoneMapTable::FindZone(INT MapIndex) const
{
    const INT At = FindPosition(MapIndex);
    // Points into the Zones array, so adding a zone or calling Clear can invalidate it.
    return At == INDEX_NONE ? nullptr : &Zones[At];
}

INT FQvZoneMapTable::GetZoneKey(INT X, INT Y, INT Z) const
{
    for (const FQvZoneMapData& Zone : Zones)
    {
        // A record with MapIndex 0 can be stored and found by index, but is never reported for a
        // position.
        if (Zone.MapIndex != 0 && Zone.Contains(X, Y, Z))
            return Zone.MapIndex;
    }
    return INDEX_NONE;
}

INT FQvZoneMapTable::GetExceptLocID(INT X, INT Y, INT Z, INT& Continent, INT) const
{
    for (INT Index = 0; Index < ExceptLocs.Num(); ++Index)
    {
        const FQvExceptLocData& Loc = ExceptLocs[Index];
        if (X >= Loc.MinX && X <= Loc.MaxX && Y >= Loc.MinY && Y <= Loc.MaxY && Z >= Loc.MinZ && Z <= Loc.MaxZ)
        {
            Continent = Loc.Continent;
            return Index;
        }
    }
    // Continent keeps the caller's value when no area matches.
    return INDEX_NONE;
}

void FQvZoneMapTable::Clear()
{
    Zones.Empty();
    ExceptLocs.Empty();
    CurrentZoneKey = INDEX_NONE;
}
