// AActor: a plain engine actor as the module spawns it into the level (the fly-move marks, their
// effects and the builder's screen effects), with the static meshes and actor classes the engine
// loads by name. The stand-in knows a few of each (FActorResources) and records what is done to
// an actor as lines in its Calls.
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "Malloc.h"
#include "String.h"

class AQuorvanePlayerController;

// A bone's place in the world: its origin and axes.
struct FCoords
{
    FVector Origin;
    FVector XAxis{1.f, 0.f, 0.f};
    FVector YAxis{0.f, 1.f, 0.f};
    FVector ZAxis{0.f, 0.f, 1.f};
};

class CORE_API UStaticMesh
{
public:
    DECLARE_GMALLOC_NEW
    explicit UStaticMesh(const FString& InName) : Name(InName) {}
    FString Name;
};

// An actor class the engine loads by name ("Package.Class").
struct CORE_API FActorClass
{
    FString Name;
};

class CORE_API AActor
{
public:
    DECLARE_GMALLOC_NEW
    virtual ~AActor() = default;

    // The actor flag that keeps an actor out of the mouse's picking.
    static constexpr DWORD NotPickableFlag = 0x8;

    FString ClassName;
    FVector Location;
    FRotator Rotation;
    // Set by the level for a spawn with an owning controller.
    const AQuorvanePlayerController* Owner = nullptr;
    DWORD ActorFlags = 0;
    UStaticMesh* StaticMesh = nullptr;

    // Each operation as a line: "SetStaticMesh <name>", "SetCollision 1 1 0",
    // "SetBase Controller (0,0,1) 1", "SetAttachment 10 0 (0,0,1)".
    TArray<FString> Calls;
    void SetStaticMesh(UStaticMesh* Mesh);
    void SetCollision(INT bCollideActors, INT bBlockActors, INT bBlockPlayers);
    void SetBase(const AQuorvanePlayerController* Base, const FVector& Floor, INT bNotify);
    void SetAttachment(INT Mode, INT Bone, const FVector& Axis);
};

// The actor that shows a static mesh, spawned by the UI.
class CORE_API ASpawnableStaticMeshActor : public AActor
{
public:
    static constexpr const TCHAR* StaticClassName = TEXT("Engine.SpawnableStaticMeshActor");
};

// The static meshes and actor classes the engine can load: the fly-move marks' meshes and effect
// classes from the start; a test removes or adds names. A miss is logged and gives null.
class CORE_API FActorResources
{
public:
    static FActorResources& Get();
    // Back to the names known from the start.
    void Reset();

    UStaticMesh* LoadStaticMesh(const FString& Name, DWORD LoadFlags);
    const FActorClass* LoadClass(const FString& Name, DWORD LoadFlags);

    TArray<FString> MeshNames;
    TArray<FString> ClassNames;
    // Each load as "LoadStaticMesh <name> <flags hex>" or "LoadClass <name> <flags hex>".
    TArray<FString> Loads;

private:
    FActorResources() { Reset(); }
    TArray<UStaticMesh*> Meshes;
    TArray<FActorClass*> Classes;
};
