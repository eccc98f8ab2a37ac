// The engine's simulated (cloth-like) meshes as the pawn viewer edits them: USimulationMesh, its
// LOD model and its simulation data, the offsets kept per chest mesh, and USimulationMeshInstance,
// which runs the simulation. The solver is the engine's; the stand-in keeps the data and records
// restarts.
#pragma once

#include "Array.h"
#include "MeshComponent.h"
#include "Name.h"
#include "String.h"

// The level of detail the simulation runs on: how many of its vertices are simulated.
struct FStaticLODModel
{
    INT NumVertices = 0;
};

class CORE_API USimulationData : public UObject
{
    DECLARE_CLASS(USimulationData, UObject)

    // One force vector per simulated vertex.
    TArray<FVector> Forces;
    // The first entry is the number of columns of the force grid.
    TArray<INT> Columns;
};

class CORE_API USimulationMesh : public UMesh
{
    DECLARE_CLASS(USimulationMesh, UMesh)

    // The offset the simulated mesh is shifted by while the pawn wears a chest mesh.
    struct FMeshOffset
    {
        FName ChestMesh;
        FLOAT X = 0.f;
        FLOAT Y = 0.f;
        FLOAT Z = 0.f;
    };

    FStaticLODModel LODModel;
    // The first entry is the simulation's data (not owned).
    TArray<USimulationData*> DataList;
    TArray<FMeshOffset> Offsets;

    USimulationData* GetSimulationData() const { return DataList.Num() > 0 ? DataList(0) : nullptr; }
};

class CORE_API USimulationMeshInstance : public UMeshInstance
{
    DECLARE_CLASS(USimulationMeshInstance, UMeshInstance)

    // Restarts the simulation from the mesh's current data: "InitSimulationMeshInstance".
    void InitSimulationMeshInstance() { Calls.AddItem(TEXT("InitSimulationMeshInstance")); }
    TArray<FString> Calls;
};
