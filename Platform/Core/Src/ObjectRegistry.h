// The process-wide table of live objects, by index and by name, and the allocations waiting
// for their constructor. Internal to the object system.
#pragma once

#include "Object.h"

#include <unordered_map>

// What an allocation gave the storage that an object's constructor is about to take over.
struct FAllocatedHeader
{
    void* Memory;
    UClass* Class;
    UObject* Outer;
    FName Name;
    DWORD Flags;
    // With a None name: the number of the pending name "Class_N".
    DWORD UniqueNumber;
};

class FObjectRegistry
{
public:
    // Made on first use (class objects register from static initialisers) and never
    // destroyed, so objects left at exit stay reachable.
    static FObjectRegistry& Get();

    // Gives the object its index; a pending name is found by FindPendingNamed alone.
    void Add(UObject* Object);
    void Remove(UObject* Object);
    void Move(UObject* Object, FName NewName, UObject* NewOuter);
    // Files the object under the name just made from its pending one.
    void AddName(UObject* Object);
    TArray<UObject*> Snapshot() const;
    // The table by index: At gives null for a free slot.
    INT Num() const { return Objects.Num(); }
    UObject* At(INT Index) const { return Objects[Index]; }
    // The object (of lowest index) of that name directly under Outer (under any outer with bAnyOuter)
    // whose class is Class (or, unless bExactClass, derives from it); a null Class matches all.
    UObject* FindNamed(const UObject* Outer, FName Name, const UClass* Class, UBOOL bExactClass, UBOOL bAnyOuter) const;
    // The same search among the objects whose name "Class_N" is still pending, by its text; a
    // rare search (only such texts can match), so it walks the table.
    UObject* FindPendingNamed(const UObject* Outer, const TCHAR* Text, const UClass* Class, UBOOL bExactClass,
                              UBOOL bAnyOuter) const;

    void PushAllocated(const FAllocatedHeader& Header);
    // Removes and returns the allocation of that storage; false when there is none.
    UBOOL TakeAllocated(const void* Memory, FAllocatedHeader& Out);

private:
    TArray<UObject*> Objects;
    TArray<INT> FreeIndices;
    // A standard multimap: objects come and go all the time, and it removes one in constant time.
    std::unordered_multimap<INT, UObject*, std::hash<INT>, std::equal_to<INT>, TStdAllocator<std::pair<const INT, UObject*>>>
        ByName;
    TArray<FAllocatedHeader> Allocated;
};

// Binds the registered natives whose classes are registered by now; cheap when nothing
// changed since the last call. New registrations and new classes mark the binding dirty.
void BindPendingNatives();
// The same for the natives of one class only, which its function lookups need: cheap once the
// class has looked since the binding was last marked dirty.
void BindPendingNatives(UClass& Class);
void MarkNativeBindingDirty();
