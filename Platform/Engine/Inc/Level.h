// ULevel: the level the player's controller is in, as the UI asks it: which actors lie along an
// aim (the joypad's target choice), and the actors the lobby spawns, settles on the floor, moves
// and destroys. The stand-in answers with the hits a test or the host set, owns what it spawned
// and records each query and operation.
#pragma once

#include "Array.h"
#include "Controller.h"
#include "Malloc.h"
#include "Map.h"
#include "SubLevel.h"
#include "UserRecord.h"

class ABeautyShopCamera;
class USkeletalMesh;

struct FLevelHitQuery
{
    INT Aim[4];
    INT Range;
};

// The result of a line check: the share of the line travelled before the hit (1 for no hit) and
// where the check stopped.
struct FCheckResult
{
    FLOAT Time = 1.f;
    FVector Location;
};

// An effect actor spawned on a pawn (a character viewport's effects, a skill's emitters). Each
// has its index in the engine's object table while it lives; FindByIndex finds the live one.
class CORE_API AEmitter
{
public:
    DECLARE_GMALLOC_NEW

    AEmitter();
    ~AEmitter();
    AEmitter(const AEmitter&) = delete;
    AEmitter& operator=(const AEmitter&) = delete;

    // The live emitter of an object index; null once it is gone.
    static AEmitter* FindByIndex(INT Index);
    INT GetIndex() const { return ObjectIndex; }
    // The object flag of an emitter on its way out of the world.
    static constexpr DWORD PendingKillFlag = 0x800000;
    DWORD ObjectFlags = 0;
    // The particles the emitter holds, and its two cycle counts of the last frame (update and
    // render), which tell what it costs.
    INT ParticleCount = 0;
    DWORD CycleCounters[2] = {};

    FString ClassName;
    FVector Location;
    FRotator Rotation;
    APawn* Owner = nullptr;
    // The effect plays its sounds as UI sounds.
    UBOOL bUISound = 0;

private:
    INT ObjectIndex;
};

// The beauty shop's camera as the level's game information keeps it: the tilt angle (set only
// while bTiltAngle), the camera's height and depth, how far it moves at each zoom step, and
// its damping factor, VDR value and wheel ratio.
struct FQvBeautyShopCamera
{
    FLOAT DampingFactor = 0.f;
    FLOAT VDR = 0.f;
    FLOAT WheelRatio = 0.f;
    static constexpr INT StepCount = 4;
    UBOOL bTiltAngle = 0;
    INT TiltAngle = 0;
    FLOAT PosY = 0.f;
    FLOAT PosZ = 0.f;
    INT CurrentStep = 0;
    INT MoveMax[StepCount] = {};
    INT MoveMin[StepCount] = {};
};

// The level's game information: the player's pawn in the level (null for none; owned by the
// level) and the beauty shop's camera (none while bHasBeautyShopCamera is off); resets counted.
struct FQvGameInfo
{
    APawn* PlayerPawn = nullptr;
    UBOOL bHasBeautyShopCamera = 0;
    FQvBeautyShopCamera BeautyShopCamera;
    INT Resets = 0;
    void Reset()
    {
        PlayerPawn = nullptr;
        ++Resets;
    }
};

class CORE_API ULevel
{
public:
    DECLARE_GMALLOC_NEW

    ULevel() = default;
    ~ULevel();
    ULevel(const ULevel&) = delete;
    ULevel& operator=(const ULevel&) = delete;

    // The actors hit, nearest first.
    TArray<APawn*> MultiHitTest(INT Aim1, INT Aim2, INT Aim3, INT Aim4, INT Range)
    {
        Queries.AddItem(FLevelHitQuery{{Aim1, Aim2, Aim3, Aim4}, Range});
        return Hits;
    }

    TArray<APawn*> Hits;
    TArray<FLevelHitQuery> Queries;

    // Spawning by class name ("Package.Class"): null, with the reason in the log, for a class the
    // level does not know (an empty name or one listed in UnknownClasses).
    AController* SpawnController(const FString& ClassName);
    APawn* SpawnPawn(const FString& ClassName, const FVector& Location, const FRotator& Rotation, AController* Owner);
    // Removes the actor from the level and deletes it; 1 when the level had it.
    UBOOL DestroyActor(APawn* Pawn);
    UBOOL DestroyActor(AController* Controller);
    // An effect actor of the class at the place, owned by the level; null for an unknown class.
    AEmitter* SpawnEmitter(const FString& ClassName, const FVector& Location, const FRotator& Rotation, APawn* Owner);
    // A plain actor of a loaded class, or the UI's static mesh actor, owned by the level; null
    // for a class listed in UnknownClasses. Recorded as
    // "SpawnActor <class> (x,y,z) <pitch> <yaw> <roll> <no collision fail> <remote owned> <owner>".
    AActor* SpawnActor(const FActorClass& Class, const FVector& Location, const FRotator& Rotation,
                       UBOOL bNoCollisionFail, UBOOL bRemoteOwned, const AQuorvanePlayerController* Owner);
    ASpawnableStaticMeshActor* SpawnStaticMeshActor(const FVector& Location, const FRotator& Rotation,
                                                    UBOOL bNoCollisionFail, UBOOL bRemoteOwned);
    UBOOL DestroyActor(AActor* Actor);
    const TArray<AActor*>& GetActors() const { return Actors; }
    // Whether the level can spawn the class (an unknown one is logged).
    UBOOL IsKnownClass(const FString& ClassName) const;
    // The line from Start to End swept with a box of Extent: FloorHitTime of the way, at the
    // point that far along the line. Recorded.
    UBOOL SingleLineCheck(FCheckResult& Hit, const FVector& End, const FVector& Start, DWORD TraceFlags,
                          const FVector& Extent);
    // Puts the actor at the location without sweeping. Recorded.
    UBOOL FarMoveActor(APawn* Pawn, const FVector& Location, UBOOL bTest, UBOOL bNoCheck, UBOOL bAttachedMove);

    // Moves the actor by Delta and turns it to Rotation. Recorded.
    UBOOL MoveActor(APawn* Pawn, const FVector& Delta, const FRotator& Rotation, FCheckResult& Hit);

    FQvGameInfo GameInfo;
    // The level information's speed of time, the levels streamed into this one (not owned) and
    // the level's flag word (DetachedFlag once the engine detached it).
    FLOAT SpeedFactor = 1.f;
    TArray<ULevel*> StreamedLevels;
    static constexpr DWORD DetachedFlag = 0x400;
    DWORD LevelFlags = 0;
    // The streamed sub-level the master level finds for any location; null for none. Not owned.
    USWLevel* CurrentSubLevel = nullptr;

    const TArray<APawn*>& GetPawns() const { return Pawns; }
    const TArray<AController*>& GetControllers() const { return Controllers; }
    // Where a line check down to the floor stops (1: at its end, no hit).
    FLOAT FloorHitTime = 1.f;
    TArray<FString> UnknownClasses;
    // The animated mesh a pawn of a class is spawned with (not owned); none for a class not listed.
    TMap<FString, USkeletalMesh*> PawnClassMeshes;
    // Pawn classes spawned as agathions.
    TArray<FString> AgathionClasses;
    // The beauty shop's camera actor of the level; null when it has none (not owned).
    ABeautyShopCamera* GetBeautyShopCamera() const { return BeautyShopCamera; }
    ABeautyShopCamera* BeautyShopCamera = nullptr;
    // The engine's object flags of the level (bit value 0x400: marked for removal).
    DWORD ObjectFlags = 0;
    // Every spawn, destruction, check and move, one line each ("SpawnPawn Class x y z yaw").
    TArray<FString> Calls;

private:
    TArray<APawn*> Pawns;
    TArray<AController*> Controllers;
    TArray<AEmitter*> Emitters;
    TArray<AActor*> Actors;
};
