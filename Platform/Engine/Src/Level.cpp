/*
 * Spawns, moves and destroys a level's actors and notes the requests as text in Calls. A spawned
 * actor goes into the list for its kind, and the level owns it until DestroyActor or the level's
 * destructor deletes it. Movement and line checks do no collision work: moves simply set the
 * pawn's fields, and a line check answers from FloorHitTime. Emitters also enter themselves in a
 * table shared by all levels, where they can be found by index.
 */
#include "Level.h"

#include "Log.h"

#include <unordered_map>

namespace
{
// The engine's object table as far as emitters go: the live emitter of each index.
std::unordered_map<INT, AEmitter*>& EmitterObjects()
{
    // Created on first use, so the table is ready even for an emitter constructed during static
    // initialisation.
    static std::unordered_map<INT, AEmitter*> Objects;
    return Objects;
}
// Numbers start at 1 and are not handed out again, so the index of a deleted emitter finds nothing
// instead of a newer one.
INT NextEmitterIndex = 1;
}

AEmitter::AEmitter() : ObjectIndex(NextEmitterIndex++)
{
    EmitterObjects()[ObjectIndex] = this;
}

AEmitter::~AEmitter()
{
    // Done in the destructor so that, however the emitter is deleted, FindByIndex cannot return a
    // dangling pointer.
    EmitterObjects().erase(ObjectIndex);
}

AEmitter* AEmitter::FindByIndex(INT Index)
{
    const auto Found = EmitterObjects().find(Index);
    return Found == EmitterObjects().end() ? nullptr : Found->second;
}

ULevel::~ULevel()
{
    // These deletes bypass DestroyActor, so they add nothing to Calls and do not clear the links
    // between pawns and controllers.
    for (APawn* Pawn : Pawns)
        delete Pawn;
    for (AController* Controller : Controllers)
        delete Controller;
    for (AEmitter* Emitter : Emitters)
        delete Emitter;
    for (AActor* Actor : Actors)
        delete Actor;
}

UBOOL ULevel::IsKnownClass(const FString& ClassName) const
{
    // Any name that is not empty passes unless it is listed in UnknownClasses, which is how a
    // spawn can be made to fail.
    if (ClassName.IsEmpty() || UnknownClasses.ContainsItem(ClassName))
    {
        debugf(NAME_Warning, TEXT("Level: no class \"%s\" to spawn"), *ClassName);
        return 0;
    }
    return 1;
}

AController* ULevel::SpawnController(const FString& ClassName)
{
    // Recorded before the class check, so Calls also shows the spawns that failed.
    Calls.AddItem(FString::Printf(TEXT("SpawnController %s"), *ClassName));
    if (!IsKnownClass(ClassName))
        return nullptr;
    auto* Controller = new AController;
    Controller->ClassName = ClassName;
    Controllers.AddItem(Controller);
    return Controller;
}

APawn* ULevel::SpawnPawn(const FString& ClassName, const FVector& Location, const FRotator& Rotation,
                         AController* Owner)
{
    Calls.AddItem(FString::Printf(TEXT("SpawnPawn %s %g %g %g %d"), *ClassName, Location.X, Location.Y, Location.Z,
                                  Rotation.Yaw));
    if (!IsKnownClass(ClassName))
        return nullptr;
    auto* Pawn = new APawn;
    Pawn->ClassName = ClassName;
    Pawn->Location = Location;
    Pawn->Rotation = Rotation;
    // Only the pawn's side of the link is set here; Owner->Pawn stays as it was.
    Pawn->Controller = Owner;
    Pawn->bAgathion = AgathionClasses.ContainsItem(ClassName);
    // Find returns a pointer to the stored mesh pointer, or null for a class without an entry,
    // which leaves the pawn's default mesh in place.
    if (USkeletalMesh* const* Mesh = PawnClassMeshes.Find(ClassName))
        Pawn->SkeletalMesh = *Mesh;
    Pawns.AddItem(Pawn);
    return Pawn;
}

AEmitter* ULevel::SpawnEmitter(const FString& ClassName, const FVector& Location, const FRotator& Rotation,
                               APawn* Owner)
{
    Calls.AddItem(FString::Printf(TEXT("SpawnEmitter %s %g %g %g %d"), *ClassName, Location.X, Location.Y, Location.Z,
                                  Rotation.Yaw));
    if (!IsKnownClass(ClassName))
        return nullptr;
    auto* Emitter = new AEmitter;
    Emitter->ClassName = ClassName;
    Emitter->Location = Location;
    Emitter->Rotation = Rotation;
    Emitter->Owner = Owner;
    Emitters.AddItem(Emitter);
    return Emitter;
}

UBOOL ULevel::DestroyActor(APawn* Pawn)
{
    // Removal doubles as the ownership test. A pawn that is not in this level's list, or was
    // destroyed before, is turned away without being dereferenced.
    if (!Pawn || !Pawns.RemoveItem(Pawn))
        return 0;
    Calls.AddItem(FString::Printf(TEXT("DestroyPawn %s"), *Pawn->ClassName));
    // Controllers outlive the pawn, so any that still point to it must let go before the delete.
    for (AController* Controller : Controllers)
    {
        if (Controller->Pawn == Pawn)
            Controller->Pawn = nullptr;
    }
    delete Pawn;
    return 1;
}

UBOOL ULevel::DestroyActor(AController* Controller)
{
    if (!Controller || !Controllers.RemoveItem(Controller))
        return 0;
    Calls.AddItem(FString::Printf(TEXT("DestroyController %s"), *Controller->ClassName));
    // The same in the other direction: the pawns stay in the level, without a controller.
    for (APawn* Pawn : Pawns)
    {
        if (Pawn->Controller == Controller)
            Pawn->Controller = nullptr;
    }
    delete Controller;
    return 1;
}

UBOOL ULevel::SingleLineCheck(FCheckResult& Hit, const FVector& End, const FVector& Start, DWORD TraceFlags,
                              const FVector& Extent)
{
    Calls.AddItem(FString::Printf(TEXT("SingleLineCheck %g %g %g flags %u extent %g %g %g"), End.X, End.Y, End.Z,
                                  TraceFlags, Extent.X, Extent.Y, Extent.Z));
    // Time is the fraction of the way from Start to End. With FloorHitTime 0.25, Start.Z 100 and
    // End.Z 0, the hit lies at Z 75.
    Hit.Time = FloorHitTime;
    Hit.Location = FVector{Start.X + (End.X - Start.X) * FloorHitTime, Start.Y + (End.Y - Start.Y) * FloorHitTime,
                           Start.Z + (End.Z - Start.Z) * FloorHitTime};
    // Nonzero means the line is clear: a time of 1 or more reaches End without a hit.
    return FloorHitTime >= 1.f;
}

UBOOL ULevel::FarMoveActor(APawn* Pawn, const FVector& Location, UBOOL bTest, UBOOL bNoCheck, UBOOL bAttachedMove)
{
    Calls.AddItem(FString::Printf(TEXT("FarMoveActor %g %g %g %d %d %d"), Location.X, Location.Y, Location.Z, bTest,
                                  bNoCheck, bAttachedMove));
    // The three flags only reach the record; the location is set whatever their values.
    if (!Pawn)
        return 0;
    Pawn->Location = Location;
    return 1;
}

UBOOL ULevel::MoveActor(APawn* Pawn, const FVector& Delta, const FRotator& Rotation, FCheckResult& Hit)
{
    Calls.AddItem(FString::Printf(TEXT("MoveActor %g %g %g rotation %d %d %d"), Delta.X, Delta.Y, Delta.Z,
                                  Rotation.Pitch, Rotation.Yaw, Rotation.Roll));
    // Reset before the null check, so the caller never reads a result left from an earlier call.
    Hit = FCheckResult();
    if (!Pawn)
        return 0;
    // Delta is added to the location, while Rotation replaces the old rotation.
    Pawn->Location = FVector{Pawn->Location.X + Delta.X, Pawn->Location.Y + Delta.Y, Pawn->Location.Z + Delta.Z};
    Pawn->Rotation = Rotation;
    return 1;
}

namespace
{
// Sets the fields that both kinds of actor share and returns the pointer with its own type, so
// SpawnStaticMeshActor needs no cast.
template <typename TActor>
TActor* LevelPlaceActor(TActor* Actor, const FString& ClassName, const FVector& Location, const FRotator& Rotation)
{
    Actor->ClassName = ClassName;
    Actor->Location = Location;
    Actor->Rotation = Rotation;
    return Actor;
}
}

AActor* ULevel::SpawnActor(const FActorClass& Class, const FVector& Location, const FRotator& Rotation,
                           UBOOL bNoCollisionFail, UBOOL bRemoteOwned, const AQuorvanePlayerController* Owner)
{
    Calls.AddItem(FString::Printf(TEXT("SpawnActor %s (%g,%g,%g) %d %d %d %d %d %s"), *Class.Name, Location.X,
                                  Location.Y, Location.Z, Rotation.Pitch, Rotation.Yaw, Rotation.Roll, bNoCollisionFail,
                                  bRemoteOwned, Owner ? TEXT("Controller") : TEXT("None")));
    // A refused class returns before anything is allocated, so there is nothing to undo.
    if (!IsKnownClass(Class.Name))
        return nullptr;
    AActor* Actor = LevelPlaceActor(new AActor, Class.Name, Location, Rotation);
    Actor->Owner = Owner;
    Actors.AddItem(Actor);
    return Actor;
}

ASpawnableStaticMeshActor* ULevel::SpawnStaticMeshActor(const FVector& Location, const FRotator& Rotation,
                                                        UBOOL bNoCollisionFail, UBOOL bRemoteOwned)
{
    const FString ClassName = ASpawnableStaticMeshActor::StaticClassName;
    // Uses the same text layout as SpawnActor, with None for the owner, so both kinds of spawn
    // read alike in Calls.
    Calls.AddItem(FString::Printf(TEXT("SpawnActor %s (%g,%g,%g) %d %d %d %d %d None"), *ClassName, Location.X,
                                  Location.Y, Location.Z, Rotation.Pitch, Rotation.Yaw, Rotation.Roll, bNoCollisionFail,
                                  bRemoteOwned));
    if (!IsKnownClass(ClassName))
        return nullptr;
    auto* Actor = LevelPlaceActor(new ASpawnableStaticMeshActor, ClassName, Location, Rotation);
    // Joins the list of plain actors, so DestroyActor and the level's destructor cover it as well.
    Actors.AddItem(Actor);
    return Actor;
}

UBOOL ULevel::DestroyActor(AActor* Actor)
{
    if (!Actor || !Actors.RemoveItem(Actor))
        return 0;
    // The class name has to be read before the actor is deleted.
    Calls.AddItem(FString::Printf(TEXT("DestroyActor %s"), *Actor->ClassName));
    delete Actor;
    return 1;
}
