// The engine's meshes as the viewer tools reach them: a mesh loads by its name ("Package.Name",
// letter case ignored) when the host (or a test) registered one of that name; an animated mesh
// lists the sequences of its default animation in order; a pawn's playing instance of its mesh
// keeps the rate its animations play at and the base rate that rate is set from.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Malloc.h"
#include "String.h"

class CORE_API UMesh
{
public:
    DECLARE_GMALLOC_NEW

    virtual ~UMesh() = default;
    FString Name;
};

class CORE_API USkeletalMesh : public UMesh
{
public:
    TArray<FString> DefaultAnimSequences;
};

class CORE_API USkeletalMeshInstance
{
public:
    DECLARE_GMALLOC_NEW

    FLOAT BaseRate = 1.f;
    FLOAT PlayRate = 1.f;
};

// The mesh of that name; null, logged, when none was registered under it.
CORE_API UMesh* LoadEngineMesh(const TCHAR* Name);
// Adds a mesh under its name (a mesh of the same name is destroyed first) and takes ownership of
// it; returns it.
CORE_API UMesh* RegisterEngineMesh(UMesh* Mesh);
// Destroys every registered mesh.
CORE_API void appResetEngineMeshes();
