/*
 * Registers the skeletal mesh class and its instance class under Engine.
 */
#include "SkeletalMesh.h"

IMPLEMENT_CLASS(USkeletalMesh, 0, TEXT("Engine"))
IMPLEMENT_CLASS(USkeletalMeshInstance, 0, TEXT("Engine"))
