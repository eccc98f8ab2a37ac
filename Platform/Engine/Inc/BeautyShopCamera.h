// ABeautyShopCamera: the camera actor of the beauty shop's level. It holds the places the shop
// reads (where a preview of each size type stands, the camera's normal and close-up locations
// per body mesh type, its yaw) and records what the shop asks of it, one line per call:
// "SetMeshType <n>", "SetCameraLocation <x> <y> <z>", "AttachPawn", "ReleasePawn",
// "Turn <flag> <rate>".
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "Malloc.h"
#include "String.h"

class APawn;

class CORE_API ABeautyShopCamera
{
public:
    DECLARE_GMALLOC_NEW

    static constexpr INT SizeTypeCount = 3;
    static constexpr INT MeshTypeCount = 32;

    // The zero vector for a size or mesh type outside the tables.
    FVector GetSpawnLocation(INT SizeType) const { return Pick(SpawnLocations, SizeTypeCount, SizeType); }
    FVector GetNormalLocation(INT MeshType) const { return Pick(NormalLocations, MeshTypeCount, MeshType); }
    FVector GetCloseUpLocation(INT MeshType) const { return Pick(CloseUpLocations, MeshTypeCount, MeshType); }

    void SetMeshType(INT InMeshType)
    {
        MeshType = InMeshType;
        Calls.AddItem(FString::Printf(TEXT("SetMeshType %d"), InMeshType));
    }
    void SetCameraLocation(const FVector& Location)
    {
        CameraLocation = Location;
        Calls.AddItem(FString::Printf(TEXT("SetCameraLocation %g %g %g"), static_cast<DOUBLE>(Location.X),
                                      static_cast<DOUBLE>(Location.Y), static_cast<DOUBLE>(Location.Z)));
    }
    void AttachPawn(APawn* Pawn)
    {
        AttachedPawn = Pawn;
        Calls.AddItem(TEXT("AttachPawn"));
    }
    void ReleasePawn()
    {
        AttachedPawn = nullptr;
        Calls.AddItem(TEXT("ReleasePawn"));
    }
    // Starts (flag 1, degrees per second) or stops (flag 0) turning the preview.
    void Turn(INT bTurning, FLOAT Rate) { Calls.AddItem(FString::Printf(TEXT("Turn %d %g"), bTurning, static_cast<DOUBLE>(Rate))); }

    FVector SpawnLocations[SizeTypeCount];
    FVector NormalLocations[MeshTypeCount];
    FVector CloseUpLocations[MeshTypeCount];
    INT Yaw = 0;
    INT MeshType = 0;
    FVector CameraLocation;
    APawn* AttachedPawn = nullptr;
    TArray<FString> Calls;

private:
    static FVector Pick(const FVector* Table, INT Count, INT Index)
    {
        return Index >= 0 && Index < Count ? Table[Index] : FVector();
    }
};
