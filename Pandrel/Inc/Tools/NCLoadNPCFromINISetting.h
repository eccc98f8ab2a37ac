// NCLoadNPCFromINISetting: the NPC viewer's arrangement of NPC characters placed around the world
// as plain client-side actors. It spawns NPCs of the game data at given places, remembers every
// placement, writes them to section "PawnViewerNPCArrangement" of "NpcLoc.ini" (one key per NPC:
// its id, with the value "(X=..,Y=..,Z=..,Pitch=..,Yaw=..,Roll=..)", coordinates cut to whole
// numbers) and spawns them again from there.
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "Map.h"
#include "String.h"
#include "Binding/Package.h"

class AController;
class APawn;

// Where an arranged NPC stands and how it is turned.
struct FNpcPlacement
{
    FVector Location;
    FRotator Rotation;
};

class PANDREL_API NCLoadNPCFromINISetting
{
public:
    static constexpr const TCHAR* ArrangementFile = TEXT("NpcLoc.ini");
    static constexpr const TCHAR* ArrangementSection = TEXT("PawnViewerNPCArrangement");

    // Names the file "NpcLoc.ini", destroys the NPCs spawned so far and empties the arrangement
    // (while there is a level), then spawns every NPC of the file's section, in its order; a part
    // missing from a value takes the player's location or rotation. 1 when the section was there,
    // 0 without it or without a player pawn.
    INT LoadNPCFromINI();
    // Replaces the section of the file named by the last load with the arrangement, one line per
    // placement in the order they were made (lines of the same NPC kept side by side); written
    // when the configuration cache flushes. Before any load it is "NpcLoc.ini". Always 0.
    INT SaveNPCSettingToINI();
    // Spawns the NPC at the place, dressed and dropped onto the ground, and adds the placement to
    // the arrangement. 1 when it was spawned; 0 without a level, controller or NPC record or
    // when its pawn class is unknown (nothing is arranged then) or the pawn spawn fails.
    INT SpawnActorAtMyLocation(INT NpcID, const FVector& Location, const FRotator& Rotation);
    // The value text of one placement.
    static void MakeINIStringFromNPCInfo(FString& Out, const FNpcPlacement& Placement);
    // Drops the controller's pawn onto the ground below it, tracing from Top to Bottom.
    static void CollisionCheck(AController* Controller, FVector& Top, FVector& Bottom);

    const TMultiMap<INT, FNpcPlacement>& GetArrangement() const { return m_Arrangement; }
    const TArray<APawn*>& GetSpawnedPawns() const { return m_SpawnedPawns; }

private:
    FString m_FileName;
    TMultiMap<INT, FNpcPlacement> m_Arrangement;
    TArray<APawn*> m_SpawnedPawns;
};
