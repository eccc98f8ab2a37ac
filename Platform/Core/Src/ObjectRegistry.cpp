#include "ObjectRegistry.h"

FObjectRegistry& FObjectRegistry::Get()
{
    static FObjectRegistry* const Registry = new FObjectRegistry;
    return *Registry;
}

void FObjectRegistry::Add(UObject* Object)
{
    if (FreeIndices.Num() > 0)
    {
        Object->Index = FreeIndices.Last();
        FreeIndices.Remove(FreeIndices.Num() - 1);
        Objects[Object->Index] = Object;
    }
    else
    {
        Object->Index = Objects.AddItem(Object);
    }
    ByName.emplace(Object->Name.GetIndex(), Object);
}

void FObjectRegistry::Remove(UObject* Object)
{
    if (!Objects.IsValidIndex(Object->Index) || Objects[Object->Index] != Object)
        return;
    auto [First, Last] = ByName.equal_range(Object->Name.GetIndex());
    for (auto It = First; It != Last; ++It)
    {
        if (It->second == Object)
        {
            ByName.erase(It);
            break;
        }
    }
    Objects[Object->Index] = nullptr;
    FreeIndices.AddItem(Object->Index);
    Object->Index = INDEX_NONE;
}

void FObjectRegistry::Move(UObject* Object, FName NewName, UObject* NewOuter)
{
    Remove(Object);
    Object->Name = NewName;
    Object->Outer = NewOuter;
    Add(Object);
}

TArray<UObject*> FObjectRegistry::Snapshot() const
{
    TArray<UObject*> Live;
    for (UObject* Object : Objects)
    {
        if (Object)
            Live.AddItem(Object);
    }
    return Live;
}

UObject* FObjectRegistry::FindNamed(const UObject* Outer, FName Name, const UClass* Class, UBOOL bExactClass,
                                    UBOOL bAnyOuter) const
{
    UObject* Oldest = nullptr;
    auto [First, Last] = ByName.equal_range(Name.GetIndex());
    for (auto It = First; It != Last; ++It)
    {
        UObject* Object = It->second;
        if (!bAnyOuter && Object->Outer != Outer)
            continue;
        if (Class && (bExactClass ? Object->Class != Class : !Object->IsA(Class)))
            continue;
        if (!Oldest || Object->Index < Oldest->Index)
            Oldest = Object;
    }
    return Oldest;
}

void FObjectRegistry::PushAllocated(const FAllocatedHeader& Header)
{
    Allocated.AddItem(Header);
}

UBOOL FObjectRegistry::TakeAllocated(const void* Memory, FAllocatedHeader& Out)
{
    for (INT i = Allocated.Num() - 1; i >= 0; --i)
    {
        if (Allocated[i].Memory == Memory)
        {
            Out = Allocated[i];
            Allocated.Remove(i);
            return 1;
        }
    }
    return 0;
}
