/*
 * Gives objects a slot in an index table and files them by name, with Add and Remove keeping the
 * two in step. An object whose "Class_N" name is pending sits in the table but not in ByName, so
 * FindNamed misses it and FindPendingNamed walks the table instead. Headers of fresh allocations
 * wait in a separate list until TakeAllocated hands them out, once each.
 */
#include "ObjectRegistry.h"

#include <algorithm>

FObjectRegistry& FObjectRegistry::Get()
{
    static FObjectRegistry* const Registry = new FObjectRegistry;
    return *Registry;
}

void FObjectRegistry::Add(UObject* Object)
{
    if (FreeIndices.Num() > 0)
    {
        // The slot freed last is reused first, and the table grows only when no slot is free.
        Object->Index = FreeIndices.Last();
        FreeIndices.Remove(FreeIndices.Num() - 1);
        Objects[Object->Index] = Object;
    }
    else
    {
        Object->Index = Objects.AddItem(Object);
    }
    if (!(Object->InternalFlags & UObject::INTERNAL_NamePending))
        AddName(Object);
}

void FObjectRegistry::AddName(UObject* Object)
{
    // The pending flag must be cleared along with a late call to this, because Remove skips ByName
    // while the flag is set and would leave the entry behind.
    ByName.emplace(Object->Name.GetIndex(), Object);
}

void FObjectRegistry::Remove(UObject* Object)
{
    // Makes a second Remove harmless: the first one sets Index to INDEX_NONE. An object that does
    // not hold the slot it claims is ignored too.
    if (!Objects.IsValidIndex(Object->Index) || Objects[Object->Index] != Object)
        return;
    if (!(Object->InternalFlags & UObject::INTERNAL_NamePending))
    {
        // Objects under different outers can share a name, so the entry is picked by pointer and
        // the others stay.
        auto [First, Last] = ByName.equal_range(Object->Name.GetIndex());
        const auto Entry = std::find_if(First, Last, [Object](const auto& Pair) { return Pair.second == Object; });
        if (Entry != Last)
            ByName.erase(Entry);
    }
    // The slot is emptied, not closed up, because the other objects keep their indices.
    Objects[Object->Index] = nullptr;
    FreeIndices.AddItem(Object->Index);
    Object->Index = INDEX_NONE;
}

void FObjectRegistry::Move(UObject* Object, FName NewName, UObject* NewOuter)
{
    // Remove finds the ByName entry through the old name, so it must run before the name changes.
    // A registered object keeps its index, since Remove frees its slot last and Add takes that one
    // first.
    Remove(Object);
    Object->Name = NewName;
    Object->Outer = NewOuter;
    Add(Object);
}

namespace
{
// Whether the object lies where a search of it by name looks.
UBOOL Matches(const UObject* Object, const UObject* Outer, const UClass* Class, UBOOL bExactClass, UBOOL bAnyOuter)
{
    if (!bAnyOuter && Object->GetOuter() != Outer)
        return 0;
    return !Class || (bExactClass ? Object->GetClass() == Class : Object->IsA(Class));
}

// Splits "Class_N" into the class name and N; false for any other text.
UBOOL SplitUniqueName(std::u16string_view Text, std::u16string_view& ClassName, DWORD& Number)
{
    // Splitting at the last underscore turns "My_Class_12" into "My_Class" and 12.
    const SIZE_T Underscore = Text.rfind(u'_');
    // The 11 counts the underscore, so at most ten digits pass. That is enough for the largest
    // DWORD, 4294967295, and cannot overflow the QWORD sum.
    if (Underscore == std::u16string_view::npos || Underscore == 0 || Underscore + 1 == Text.size() ||
        Text.size() - Underscore > 11)
        return 0;
    QWORD Value = 0;
    for (SIZE_T i = Underscore + 1; i < Text.size(); ++i)
    {
        if (Text[i] < u'0' || Text[i] > u'9')
            return 0;
        Value = Value * 10 + (Text[i] - u'0');
    }
    // Numbers are written without leading zeros.
    if (Value > 0xFFFFFFFFull || (Text[Underscore + 1] == u'0' && Text.size() - Underscore > 2))
        return 0;
    ClassName = Text.substr(0, Underscore);
    Number = static_cast<DWORD>(Value);
    return 1;
}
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
        // A multimap promises no useful order among equal keys, so the lowest index decides which
        // object is returned.
        if (Matches(Object, Outer, Class, bExactClass, bAnyOuter) && (!Oldest || Object->Index < Oldest->Index))
            Oldest = Object;
    }
    return Oldest;
}

UObject* FObjectRegistry::FindPendingNamed(const UObject* Outer, const TCHAR* Text, const UClass* Class,
                                           UBOOL bExactClass, UBOOL bAnyOuter) const
{
    std::u16string_view ClassName;
    DWORD Number = 0;
    if (!SplitUniqueName(Text, ClassName, Number))
        return nullptr;
    const FString WantedClass(ClassName);
    for (UObject* Object : Objects)
    {
        if (Object && (Object->InternalFlags & UObject::INTERNAL_NamePending) && Object->UniqueNumber == Number &&
            WantedClass == Object->Class->GetName() && Matches(Object, Outer, Class, bExactClass, bAnyOuter))
            return Object;
    }
    return nullptr;
}

void FObjectRegistry::PushAllocated(const FAllocatedHeader& Header)
{
    Allocated.AddItem(Header);
}

UBOOL FObjectRegistry::TakeAllocated(const void* Memory, FAllocatedHeader& Out)
{
    // Searches from the newest entry, so if the same storage were listed twice, the later header
    // would be taken.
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
