// The engine's meshes as the viewer tools reach them: a mesh loads by its name ("Package.Name",
// letter case ignored) when the host (or a test) registered one of that name; an animated mesh
// lists the sequences of its default animation in order; a pawn's playing instance of its mesh
// (USkeletalMeshInstance) keeps the rate its animations play at and the base rate that rate is set from.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "MeshComponent.h"
#include "SkeletalMeshInstance.h"
#include "String.h"

class CORE_API USkeletalMesh : public UMesh
{
public:
    TArray<FString> DefaultAnimSequences;
};

// The mesh of that name; null, logged, when none was registered under it.
CORE_API UMesh* LoadEngineMesh(const TCHAR* Name);
// Adds a mesh under its name (a mesh of the same name is destroyed first) and takes ownership of
// it; returns it.
CORE_API UMesh* RegisterEngineMesh(UMesh* Mesh);
// Destroys every registered mesh.
CORE_API void appResetEngineMeshes();
