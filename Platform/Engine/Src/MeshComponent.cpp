/*
 * Registers UMesh, ULodMesh and UMeshInstance as native classes of the Engine package.
 */
#include "MeshComponent.h"

IMPLEMENT_CLASS(UMesh, 0, TEXT("Engine"))
IMPLEMENT_CLASS(ULodMesh, 0, TEXT("Engine"))
IMPLEMENT_CLASS(UMeshInstance, 0, TEXT("Engine"))
