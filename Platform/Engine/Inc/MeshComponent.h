// UMesh, UMeshInstance and UMeshComponent: a mesh object, the engine's running instance of a mesh,
// and one mesh component of a pawn's mesh container (the mesh it shows, the instance that plays it
// and its translation offset). Meshes and instances are host objects; components belong to the
// host (or a test) and are reached through UMeshContainer::GetMeshComponents.
#pragma once

#include "CoreRecords.h"
#include "Malloc.h"
#include "Object.h"

class CORE_API UMesh : public UObject
{
    DECLARE_CLASS(UMesh, UObject)
};

class CORE_API UMeshInstance : public UObject
{
    DECLARE_CLASS(UMeshInstance, UObject)
};

class CORE_API UMeshComponent
{
public:
    DECLARE_GMALLOC_NEW

    // Neither is owned; null for none.
    UMesh* Mesh = nullptr;
    UMeshInstance* MeshInstance = nullptr;
    // The component's translation offset from the pawn.
    FVector Offset;

    UMesh* GetMesh() const { return Mesh; }
    // The instance that plays the mesh (the engine makes one on request; the stand-in has the one
    // it was given).
    UMeshInstance* GetMeshInstance(INT) const { return MeshInstance; }
};
