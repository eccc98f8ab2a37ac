// The host's cloth and hair simulation objects, as the pawn viewer's simulation pages edit them.
// A simulation mesh is a mesh that carries simulation data (anchor vertices and collision
// shapes bound to bones) and the simulation notifies of the animation sequences it plays with; a
// simulation mesh instance runs the simulation. The solver is the host's: the stand-ins keep the
// fields and record the operations (Calls).
//
// The host's object system keeps every object it constructs until it collects garbage; here the
// objects made with ConstructSimulationObject live until appDestroySimulationObjects. An object's
// outer is kept as the address of whatever holds it (a pawn or a simulation data object).
//
// Packages: a simulation mesh lives in the package PackageName (its outermost outer);
// appLoadSimulationPackage and appSaveSimulationPackage stand for the host's package load and
// save and are kept in SimulationPackageCalls ("LoadPackage <package> <path> <flags>",
// "SavePackage <package> <path> <top-level flags>"); a save fails while
// SimulationPackageSavesFail is set.
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Map.h"
#include "MeshComponent.h"
#include "Name.h"
#include "String.h"

class USimulationObject
{
public:
    DECLARE_GMALLOC_NEW

    virtual ~USimulationObject() = default;
    const void* Outer = nullptr;
};

inline TArray<USimulationObject*>& SimulationObjects()
{
    static TArray<USimulationObject*> Objects;
    return Objects;
}

template <typename T>
T* ConstructSimulationObject(const void* Outer)
{
    T* Object = new T;
    Object->Outer = Outer;
    SimulationObjects().AddItem(Object);
    return Object;
}

inline void appDestroySimulationObjects()
{
    for (USimulationObject* Object : SimulationObjects())
        delete Object;
    SimulationObjects().Empty();
}

// A collision shape bound to bone A.
class USimulationCollision : public USimulationObject
{
public:
    INT BoneA = 0;
    FLOAT Radius = 0.f;
};

class USimulationSphereCollision : public USimulationCollision
{
};

// A cylinder from bone A to bone B, closed by a sphere at either end when its flag is set.
class USimulationCylinderCollision : public USimulationCollision
{
public:
    static constexpr DWORD SphereAFlag = 0x1;
    static constexpr DWORD SphereBFlag = 0x2;
    INT BoneB = 0;
    DWORD Flags = 0;
};

// How the simulation behaves from a frame of an animation sequence on.
class USimulationNotify : public USimulationObject
{
public:
    static constexpr DWORD UseForceFlag = 0x1;
    static constexpr DWORD TerrainCollisionFlag = 0x1;
    FLOAT Frame = 0.f;
    // UseForceFlag.
    DWORD Flags = 0;
    FVector Force;
    // TerrainCollisionFlag.
    DWORD Flags2 = 0;
    FLOAT Coefficient = 0.f;
    FLOAT Stiffness = 0.f;
};

class USimulationData : public USimulationObject
{
public:
    // The vertex numbers that hold the cloth in place.
    TArray<INT> Anchors;
    TArray<USimulationCollision*> Collisions;
};

// The mesh's level-of-detail model, which the simulation works on.
struct FStaticLODModel
{
    INT NumVertices = 0;
};

class USimulationMesh : public ULodMesh
{
public:
    // The simulation's response recomputed after the anchors changed:
    // "SetResponsiveness <anchor count>".
    void SetResponsiveness(FStaticLODModel&, USimulationData* Data)
    {
        Calls.AddItem(FString::Printf(TEXT("SetResponsiveness %d"), Data ? Data->Anchors.Num() : 0));
    }

    FString PackageName;
    FStaticLODModel LODModel;
    // The first entry is the simulation data in use.
    TArray<USimulationData*> DataList;
    // The notifies by animation sequence name.
    TMultiMap<FName, USimulationNotify*> NotifyMap;
    TArray<FString> Calls;
};

class USimulationMeshInstance : public UMeshInstance
{
public:
    // The simulation started again from the current data: "InitSimulationMeshInstance".
    void InitSimulationMeshInstance() { Calls.AddItem(TEXT("InitSimulationMeshInstance")); }
    TArray<FString> Calls;
};

inline TArray<FString>& SimulationPackageCalls()
{
    static TArray<FString> Calls;
    return Calls;
}

inline UBOOL& SimulationPackageSavesFail()
{
    static UBOOL bFailSaves = 0;
    return bFailSaves;
}

inline void appLoadSimulationPackage(const FString& Package, const TCHAR* Path, DWORD LoadFlags)
{
    SimulationPackageCalls().AddItem(FString::Printf(TEXT("LoadPackage %s %s %u"), *Package, Path, LoadFlags));
}

// 1 when saved.
inline UBOOL appSaveSimulationPackage(const FString& Package, DWORD TopLevelFlags, const TCHAR* Path)
{
    SimulationPackageCalls().AddItem(
        FString::Printf(TEXT("SavePackage %s %s 0x%X"), *Package, Path, TopLevelFlags));
    return !SimulationPackageSavesFail();
}
