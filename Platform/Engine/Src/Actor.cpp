/*
 * Records what is asked of an actor and hands out named static meshes and classes from one
 * process-wide store. The setters append a text line to the actor's Calls, and only SetStaticMesh
 * also changes a field. The loaders log the request, check the name against a list of loadable
 * names, then reuse or create the object.
 */
#include "Actor.h"

#include "Log.h"

#include <cstdlib>

namespace
{
FString ActorVectorText(const FVector& Vector)
{
    // %g drops trailing zeros, so (1, 2.50, 0) becomes "(1,2.5,0)".
    return FString::Printf(TEXT("(%g,%g,%g)"), Vector.X, Vector.Y, Vector.Z);
}

template <typename T>
T* ActorFindNamed(const TArray<T*>& Loaded, const FString& Name)
{
    for (T* Object : Loaded)
    {
        // Entries are dereferenced unchecked, so the list must hold no null pointer.
        if (Object->Name == Name)
            return Object;
    }
    return nullptr;
}
}

void AActor::SetStaticMesh(UStaticMesh* Mesh)
{
    StaticMesh = Mesh;
    Calls.AddItem(FString::Printf(TEXT("SetStaticMesh %s"), Mesh ? *Mesh->Name : TEXT("None")));
}

void AActor::SetCollision(INT bCollideActors, INT bBlockActors, INT bBlockPlayers)
{
    Calls.AddItem(FString::Printf(TEXT("SetCollision %d %d %d"), bCollideActors, bBlockActors, bBlockPlayers));
}

void AActor::SetBase(const AQuorvanePlayerController* Base, const FVector& Floor, INT bNotify)
{
    // Only the presence of a base is recorded, not which controller it is.
    Calls.AddItem(FString::Printf(TEXT("SetBase %s %s %d"), Base ? TEXT("Controller") : TEXT("None"),
                                  *ActorVectorText(Floor), bNotify));
}

void AActor::SetAttachment(INT Mode, INT Bone, const FVector& Axis)
{
    Calls.AddItem(FString::Printf(TEXT("SetAttachment %d %d %s"), Mode, Bone, *ActorVectorText(Axis)));
}

FActorResources& FActorResources::Get()
{
    // Constructed before the exit handler is registered, so the handler runs before its
    // destructor. The static initializer registers that handler once, however often Get is called.
    static FActorResources Resources;
    // What was loaded lives as long as the process; it goes before the lists that hold it.
    static const int ActorResourcesFreed = std::atexit([] {
        for (UStaticMesh* Mesh : Resources.Meshes)
            delete Mesh;
        for (FActorClass* Class : Resources.Classes)
            delete Class;
        Resources.Meshes.Empty();
        Resources.Classes.Empty();
    });
    (void)ActorResourcesFreed;
    return Resources;
}

void FActorResources::Reset()
{
    MeshNames = {TEXT("Field_movement_S.newspeaking_move_04"), TEXT("Field_movement_S.newspeaking_move_05")};
    ClassNames = {TEXT("QuorvaneEffect.gs_flymove_eff_a"), TEXT("QuorvaneEffect.gs_flymove_eff_a_land")};
    // Meshes and Classes are left alone, so pointers handed out earlier stay valid.
    Loads.Empty();
}

UStaticMesh* FActorResources::LoadStaticMesh(const FString& Name, DWORD LoadFlags)
{
    // Logged before the checks, so failed and repeated loads count too; flags 16 show as "10".
    Loads.AddItem(FString::Printf(TEXT("LoadStaticMesh %s %x"), *Name, LoadFlags));
    if (!MeshNames.ContainsItem(Name))
    {
        debugf(NAME_Warning, TEXT("No static mesh \"%s\" to load"), *Name);
        return nullptr;
    }
    // Loaded meshes stay for the process, as the engine's packages do.
    if (UStaticMesh* Mesh = ActorFindNamed(Meshes, Name))
        return Mesh;
    Meshes.AddItem(new UStaticMesh(Name));
    return Meshes[Meshes.Num() - 1];
}

const FActorClass* FActorResources::LoadClass(const FString& Name, DWORD LoadFlags)
{
    Loads.AddItem(FString::Printf(TEXT("LoadClass %s %x"), *Name, LoadFlags));
    if (!ClassNames.ContainsItem(Name))
    {
        debugf(NAME_Warning, TEXT("No actor class \"%s\" to load"), *Name);
        return nullptr;
    }
    // A second load of a name returns the same pointer.
    if (FActorClass* Class = ActorFindNamed(Classes, Name))
        return Class;
    Classes.AddItem(new FActorClass{Name});
    return Classes[Classes.Num() - 1];
}
