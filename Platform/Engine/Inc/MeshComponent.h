// The meshes that hang on a pawn, as the pawn viewer's pages reach them through its mesh
// container: a component of a component group carries a mesh and the mesh instance that draws
// it, with its own placement (offset and rotation) and its names. A level-of-detail mesh has a
// default placement of its own (origin and rotation origin); a skeletal mesh instance knows the
// animation sequence it plays. Meshes and instances are the host's: the stand-ins hold only the
// fields the UI reads and writes, and nothing here owns what it points to.
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Malloc.h"
#include "Name.h"
#include "String.h"

class UMesh
{
public:
    DECLARE_GMALLOC_NEW

    virtual ~UMesh() = default;
    // The mesh's object name.
    FString Name;
};

class ULodMesh : public UMesh
{
public:
    // Where and how the mesh sits when its component places it nowhere of its own.
    FVector Origin;
    FRotator RotOrigin;
};

class UMeshInstance
{
public:
    DECLARE_GMALLOC_NEW

    virtual ~UMeshInstance() = default;
};

class UMeshComponent
{
public:
    DECLARE_GMALLOC_NEW

    UMesh* GetMesh() const { return Mesh; }
    // The component's instance of its mesh (the host's argument picks the instance kind; the
    // stand-in has one).
    UMeshInstance* GetMeshInstance(INT) const { return MeshInstance; }

    UMesh* Mesh = nullptr;
    UMeshInstance* MeshInstance = nullptr;
    // The component's own placement; all zero leaves the mesh at its origin and rotation origin.
    FVector Offset;
    FRotator Rotation;
    // The component's name and its list of further names (the hair meshes show both).
    FName ComponentName;
    TArray<FName> Names;
};
