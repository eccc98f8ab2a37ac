// USkeletalMesh: an animated mesh as the viewer tools reach it, a host object like every mesh
// (MeshComponent.h): it loads by its path ("Package.Name") through UObject::StaticLoadObject with
// the UMesh class, and lists the sequences of its default animation in order. A pawn's playing
// instance of its mesh is a USkeletalMeshInstance (SkeletalMeshInstance.h).
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "MeshComponent.h"
#include "SkeletalMeshInstance.h"
#include "String.h"

class CORE_API USkeletalMesh : public UMesh
{
    DECLARE_CLASS(USkeletalMesh, UMesh)

    TArray<FString> DefaultAnimSequences;
};
