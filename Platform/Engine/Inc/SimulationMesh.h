// The host's cloth and hair simulation objects, as the pawn viewer's simulation pages edit them.
// A simulation mesh is a level-of-detail mesh that carries simulation data (anchor vertices,
// collision shapes bound to bones, a force per simulated vertex over a grid of columns), the
// simulation notifies of the animation sequences it plays with and the offsets it is shifted by
// per chest mesh; a simulation mesh instance runs the simulation. All are host objects: a mesh
// lives in its package (its outermost outer), loaded and saved with UObject::LoadPackage and
// UObject::SavePackage. The solver is the host's: the stand-ins keep the fields and record the
// operations (Calls).
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Map.h"
#include "MeshComponent.h"
#include "Name.h"
#include "Object.h"
#include "String.h"

// A collision shape bound to bone A.
class CORE_API USimulationCollision : public UObject
{
    DECLARE_CLASS(USimulationCollision, UObject)

    INT BoneA = 0;
    FLOAT Radius = 0.f;
};

class CORE_API USimulationSphereCollision : public USimulationCollision
{
    DECLARE_CLASS(USimulationSphereCollision, USimulationCollision)
};

// A cylinder from bone A to bone B, closed by a sphere at either end when its flag is set.
class CORE_API USimulationCylinderCollision : public USimulationCollision
{
    DECLARE_CLASS(USimulationCylinderCollision, USimulationCollision)

    static constexpr DWORD SphereAFlag = 0x1;
    static constexpr DWORD SphereBFlag = 0x2;
    INT BoneB = 0;
    DWORD Flags = 0;
};

// How the simulation behaves from a frame of an animation sequence on.
class CORE_API USimulationNotify : public UObject
{
    DECLARE_CLASS(USimulationNotify, UObject)

    static constexpr DWORD UseForceFlag = 0x1;
    static constexpr DWORD TerrainCollisionFlag = 0x1;
    FLOAT Frame = 0.f;
    // UseForceFlag.
    DWORD Flags = 0;
    FVector Force;
    // TerrainCollisionFlag.
    DWORD Flags2 = 0;
    FLOAT Coefficient = 0.f;
    FLOAT Stiffness = 0.f;
};

class CORE_API USimulationData : public UObject
{
    DECLARE_CLASS(USimulationData, UObject)

    // The vertex numbers that hold the cloth in place.
    TArray<INT> Anchors;
    // Not owned.
    TArray<USimulationCollision*> Collisions;
    // One force vector per simulated vertex.
    TArray<FVector> Forces;
    // The first entry is the number of columns of the force grid.
    TArray<INT> Columns;
};

// The level of detail the simulation runs on: how many of its vertices are simulated.
struct FStaticLODModel
{
    INT NumVertices = 0;
};

class CORE_API USimulationMesh : public ULodMesh
{
    DECLARE_CLASS(USimulationMesh, ULodMesh)

    // The offset the simulated mesh is shifted by while the pawn wears a chest mesh.
    struct FMeshOffset
    {
        FName ChestMesh;
        FLOAT X = 0.f;
        FLOAT Y = 0.f;
        FLOAT Z = 0.f;
    };

    // The simulation's response recomputed after the anchors changed:
    // "SetResponsiveness <anchor count>".
    void SetResponsiveness(FStaticLODModel&, USimulationData* Data)
    {
        Calls.AddItem(FString::Printf(TEXT("SetResponsiveness %d"), Data ? Data->Anchors.Num() : 0));
    }

    FStaticLODModel LODModel;
    // The first entry is the simulation data in use (not owned).
    TArray<USimulationData*> DataList;
    // The notifies by animation sequence name (not owned).
    TMultiMap<FName, USimulationNotify*> NotifyMap;
    TArray<FMeshOffset> Offsets;
    TArray<FString> Calls;

    USimulationData* GetSimulationData() const { return DataList.Num() > 0 ? DataList(0) : nullptr; }
};

class CORE_API USimulationMeshInstance : public UMeshInstance
{
    DECLARE_CLASS(USimulationMeshInstance, UMeshInstance)

    // Restarts the simulation from the mesh's current data: "InitSimulationMeshInstance".
    void InitSimulationMeshInstance() { Calls.AddItem(TEXT("InitSimulationMeshInstance")); }
    TArray<FString> Calls;
};
