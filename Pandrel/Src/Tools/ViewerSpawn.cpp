/*
 * Spawns controllers and pawns for the viewer tools, pairs them and can set a pawn down on the
 * ground. The controller comes first, because SpawnViewerPawn passes it to the level and then lets
 * SettleViewerPawn link the two both ways. A null answer means nothing was spawned; a controller
 * left without a pawn is the caller's to remove.
 */
#include "Tools/ViewerSpawn.h"

namespace
{
constexpr BYTE ViewerSpawnActorState = 4;
constexpr INT ViewerSpawnWalkingMode = 1;
constexpr DWORD ViewerSpawnTraceFlags = 0x86;
constexpr INT ViewerSpawnDropTries = 30;
constexpr FLOAT ViewerSpawnDropStep = 30.f;
}

AController* SpawnViewerController(ULevel& Level)
{
    return Level.SpawnController(ViewerControllerClass);
}

APawn* SpawnViewerPawn(ULevel& Level, AController& Controller, const FString& PawnClass, const FVector& Location,
                       const FRotator& Rotation)
{
    if (!Level.IsKnownClass(PawnClass))
        return nullptr;
    Controller.PawnClassName = PawnClass;
    APawn* Pawn = Level.SpawnPawn(PawnClass, Location, Rotation, &Controller);
    if (Pawn)
        SettleViewerPawn(*Pawn, Controller);
    return Pawn;
}

void SettleViewerPawn(APawn& Pawn, AController& Controller)
{
    Controller.Pawn = &Pawn;
    Pawn.Controller = &Controller;
    Controller.Role = ViewerSpawnActorState;
    Pawn.Role = ViewerSpawnActorState;
    Pawn.SetPhysicsState(ViewerSpawnWalkingMode, 0, FVector{0.f, 0.f, 1.f});
}

void DropViewerPawnOnGround(ULevel& Level, APawn& Pawn, FVector Top, FVector Bottom)
{
    const FVector Extent{Pawn.CollisionRadius, Pawn.CollisionRadius, Pawn.CollisionHeight};
    // Each try lengthens the trace by 30 at both ends, up to 900 on the last. If none hits, the
    // pawn stays where it is.
    for (INT Try = 0; Try < ViewerSpawnDropTries; ++Try)
    {
        Top.Z += ViewerSpawnDropStep;
        Bottom.Z -= ViewerSpawnDropStep;
        FCheckResult Hit;
        // The check answers 0 on a hit; a hit at height 0 is the engine's empty result.
        if (Level.SingleLineCheck(Hit, Bottom, Top, ViewerSpawnTraceFlags, Extent) || Hit.Location.Z == 0.f)
            continue;
        // A hit early in the trace is raised a little: a Time of 0.1 becomes 1.2 and lifts Z by
        // 0.95. From 1.9 on nothing is added.
        const FLOAT Time = Hit.Time * 12.f;
        if (Time < 1.9f)
            Hit.Location.Z += 2.15f - Time;
        Level.FarMoveActor(&Pawn, Hit.Location, 0, 0, 0);
        return;
    }
}
