// UMeshContainer: the meshes that dress a pawn, as the pawn viewer's sheath settings reach them:
// how the sheathed weapon of a weapon type hangs on each side of the body (hidden or not, attach
// offset, rotation and bone), and its mesh components by group. The stand-in records every
// change as one line of Calls:
// "SetWeaponHide <weapon type> <side> <hide>", "SetWeaponAttachOffset <weapon type> <side> (x,y,z)",
// "SetWeaponAttachRotation <weapon type> <side> (pitch,yaw,roll)",
// "SetWeaponAttachBoneName <weapon type> <side> <bone>", and its updates ("Tick <delta>").
// A pawn's container is the one the host (or a test) gave it (APawn::MeshContainer); a pawn
// without one has none. The container's mesh components are listed by
// component group (33 the chest, 36 the simulated meshes) as the host or a test added them.
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Malloc.h"
#include "Map.h"
#include "MeshComponent.h"
#include "String.h"

class UMeshComponent;

enum WeaponMeshAttachSide : INT
{
    WMAS_Right = 0,
    WMAS_Left = 1,
};

class UMeshContainer
{
public:
    DECLARE_GMALLOC_NEW

    void SetWeaponHide(INT WeaponType, WeaponMeshAttachSide Side, UBOOL bHide)
    {
        Calls.AddItem(FString::Printf(TEXT("SetWeaponHide %d %d %d"), WeaponType, Side, bHide ? 1 : 0));
    }
    void SetWeaponAttachOffset(INT WeaponType, WeaponMeshAttachSide Side, const FVector& Offset)
    {
        Calls.AddItem(FString::Printf(TEXT("SetWeaponAttachOffset %d %d (%g,%g,%g)"), WeaponType, Side, Offset.X,
                                      Offset.Y, Offset.Z));
    }
    void SetWeaponAttachRotation(INT WeaponType, WeaponMeshAttachSide Side, const FRotator& Rotation)
    {
        Calls.AddItem(FString::Printf(TEXT("SetWeaponAttachRotation %d %d (%d,%d,%d)"), WeaponType, Side,
                                      Rotation.Pitch, Rotation.Yaw, Rotation.Roll));
    }
    void SetWeaponAttachBoneName(INT WeaponType, WeaponMeshAttachSide Side, const FString& Bone)
    {
        Calls.AddItem(FString::Printf(TEXT("SetWeaponAttachBoneName %d %d %s"), WeaponType, Side, *Bone));
    }

    // Brings the meshes up to date after Delta seconds ("Tick <delta>").
    void Tick(FLOAT Delta) { Calls.AddItem(FString::Printf(TEXT("Tick %g"), Delta)); }

    // The weapon type the dressed pawn holds now.
    INT HeldWeaponType = 0;
    TArray<FString> Calls;

    // The component groups of the chest mesh and of the simulated meshes.
    static constexpr INT ChestComponentGroup = 33;
    static constexpr INT SimulationComponentGroup = 36;
    // The mesh components of a component group (the host's group numbers), in their order; none
    // for a group without components. The components are the host's (not owned).
    TArray<UMeshComponent*> GetMeshComponents(INT Group) const
    {
        const TArray<UMeshComponent*>* Components = ComponentGroups.Find(Group);
        return Components ? *Components : TArray<UMeshComponent*>();
    }
    TMap<INT, TArray<UMeshComponent*>> ComponentGroups;
};
