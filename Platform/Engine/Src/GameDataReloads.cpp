// The game data's zone keys, zone ids and gatekeepers, and the reloads of its tables while the
// client runs.
#include "GameData.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr FLOAT ZoneMapSquareSize = 32768.f;
// GetZoneKey multiplies the X square by this. Squares run from -499 to 499, so two different pairs
// can't share a key.
constexpr INT ZoneKeyColumnFactor = 1000;

// The map square of a coordinate; far-off coordinates stay on the outermost squares.
INT ZoneMapSquare(FLOAT Coordinate)
{
    constexpr FLOAT LastSquare = ZoneKeyColumnFactor / 2 - 1;
    // Rounds down, not towards zero, so -1 lies in square -1 and not in square 0 with 1. Clamping
    // before the cast keeps huge coordinates within what an INT can hold.
    return static_cast<INT>(std::clamp(std::floor(Coordinate / ZoneMapSquareSize), -LastSquare, LastSquare));
}
}

INT FQvGameData::GetZoneKey(const FVector& Location) const
{
    // X 70000 lies in square 2 and Y -40000 in square -2, which gives 2 * 1000 - 2 = 1998.
    return ZoneMapSquare(Location.X) * ZoneKeyColumnFactor + ZoneMapSquare(Location.Y);
}

INT FQvGameData::GetZoneID(const FVector& Location) const
{
    const FQvZoneData* Zone = GetZoneData(GetZoneKey(Location));
    return Zone ? Zone->ZoneID : INDEX_NONE;
}

// Returns null when there are no teleporters; otherwise the pointer is into the array and may go
// stale when that changes.
const FQvNPCTeleporterData* FQvGameData::GetNearestTeleporter(const FVector& Location) const
{
    const FQvNPCTeleporterData* Nearest = nullptr;
    FLOAT NearestDistance = 0.f;
    for (const FQvNPCTeleporterData& Teleporter : NPCTeleporters)
    {
        const FLOAT DX = Teleporter.Location.X - Location.X;
        const FLOAT DY = Teleporter.Location.Y - Location.Y;
        const FLOAT DZ = Teleporter.Location.Z - Location.Z;
        const FLOAT Distance = DX * DX + DY * DY + DZ * DZ;
        if (!Nearest || Distance < NearestDistance)
        {
            Nearest = &Teleporter;
            NearestDistance = Distance;
        }
    }
    return Nearest;
}

// Notes the call in ReloadCalls and returns 0, with a message, if the operation is listed in
// FailingLoads. An argument of INDEX_NONE is left out of the note.
UBOOL FQvGameData::RecordLoad(const TCHAR* Operation, INT Argument)
{
    ReloadCalls.AddItem(Argument == INDEX_NONE ? FString(Operation) : FString::Printf(TEXT("%s %d"), Operation, Argument));
    if (!FailingLoads.ContainsItem(Operation))
        return 1;
    LastLoadMessage = FString::Printf(TEXT("%s failed"), Operation);
    return 0;
}

UBOOL FQvGameData::ReloadTableFile(const TCHAR* Operation, const TCHAR* Filename,
                                   INT (FQvGameData::*Import)(const FString&, const TCHAR*))
{
    if (!RecordLoad(Operation))
        return 0;
    // Tested before Last is used, which needs at least one folder.
    if (LoadedFolders.Num() == 0)
    {
        LastLoadMessage = FString::Printf(TEXT("%s: no game-data folder was read"), Operation);
        return 0;
    }
    // The folder loaded most recently is at the end of the list, and the file is read from that
    // one only.
    const FString Path = LoadedFolders.Last() * Filename;
    if (LoadTableFile(*Path, Import))
        return 1;
    LastLoadMessage = FString::Printf(TEXT("%s: cannot read %s"), Operation, *Path);
    return 0;
}
