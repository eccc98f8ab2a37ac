// The meshes that hang on a pawn, as the pawn viewer's pages reach them through its mesh
// container: a component of a component group carries a mesh and the mesh instance that draws
// it, with its own placement (offset and rotation) and its names. Meshes and mesh instances are
// host objects (a mesh's name is its object name, its package its outermost outer); a
// level-of-detail mesh has a default placement of its own (origin and rotation origin).
// Components belong to the host (or a test) and are reached through
// UMeshContainer::GetMeshComponents; nothing here owns what it points to.
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Malloc.h"
#include "Name.h"
#include "Object.h"

class CORE_API UMesh : public UObject
{
    DECLARE_CLASS(UMesh, UObject)
};

class CORE_API ULodMesh : public UMesh
{
    DECLARE_CLASS(ULodMesh, UMesh)

    // Where and how the mesh sits when its component places it nowhere of its own.
    FVector Origin;
    FRotator RotOrigin;
};

class CORE_API UMeshInstance : public UObject
{
    DECLARE_CLASS(UMeshInstance, UObject)
};

class CORE_API UMeshComponent
{
public:
    DECLARE_GMALLOC_NEW

    UMesh* GetMesh() const { return Mesh; }
    // The component's instance of its mesh (the host's argument picks the instance kind; the
    // stand-in has the one it was given).
    UMeshInstance* GetMeshInstance(INT) const { return MeshInstance; }

    // Neither is owned; null for none.
    UMesh* Mesh = nullptr;
    UMeshInstance* MeshInstance = nullptr;
    // The component's own placement; all zero leaves the mesh at its origin and rotation origin.
    FVector Offset;
    FRotator Rotation;
    // The component's name and its list of further names (the hair meshes show both).
    FName ComponentName;
    TArray<FName> Names;
};
