#include "SkeletalMesh.h"

#include "Log.h"

namespace
{
TArray<UMesh*>& EngineMeshes()
{
    static TArray<UMesh*> Meshes;
    return Meshes;
}

INT FindEngineMesh(const TCHAR* Name)
{
    const TArray<UMesh*>& Meshes = EngineMeshes();
    for (INT Index = 0; Index < Meshes.Num(); ++Index)
    {
        if (Meshes[Index]->Name == FString(Name))
            return Index;
    }
    return -1;
}
}

UMesh* LoadEngineMesh(const TCHAR* Name)
{
    const INT Index = Name && *Name ? FindEngineMesh(Name) : -1;
    if (Index < 0)
    {
        debugf(TEXT("Failed to load mesh '%s'"), Name ? Name : TEXT(""));
        return nullptr;
    }
    return EngineMeshes()[Index];
}

UMesh* RegisterEngineMesh(UMesh* Mesh)
{
    if (!Mesh)
        return nullptr;
    const INT Index = FindEngineMesh(*Mesh->Name);
    if (Index >= 0)
    {
        delete EngineMeshes()[Index];
        EngineMeshes().Remove(Index);
    }
    EngineMeshes().AddItem(Mesh);
    return Mesh;
}

void appResetEngineMeshes()
{
    for (UMesh* Mesh : EngineMeshes())
        delete Mesh;
    EngineMeshes().Empty();
}
