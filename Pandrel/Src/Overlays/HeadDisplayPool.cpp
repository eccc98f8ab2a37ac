#include "Overlays/HeadDisplayPool.h"

namespace HeadDisplay
{
ActorHeadDisplayInfo* ActorHeadDisplayPool::AssignActor()
{
    if (UsedCount < Actors.Num())
        return Actors[UsedCount++];
    ActorHeadDisplayInfo* Created = ActorHeadDisplayInfo::Build(Kind);
    if (!Created)
        return nullptr;
    Actors.AddItem(Created);
    UsedCount = Actors.Num();
    return Created;
}

void ActorHeadDisplayPool::Empty()
{
    CheckEmptyHitCount();
    if (IsNeedToReleaseEmptyActor())
        ReleaseEmptyActors(UsedCount, Actors.Num());
    UsedCount = 0;
}

void ActorHeadDisplayPool::Release()
{
    ReleaseEmptyActors(0, Actors.Num());
    UsedCount = 0;
    EmptyHitCount = 0;
}

void ActorHeadDisplayPool::CheckEmptyHitCount()
{
    if (Actors.Num() - UsedCount <= SpareLimit)
        EmptyHitCount = 0;
    else
        ++EmptyHitCount;
}

UBOOL ActorHeadDisplayPool::IsNeedToReleaseEmptyActor()
{
    if (EmptyHitCount < EmptyHitLimit)
        return 0;
    EmptyHitCount = 0;
    return 1;
}

void ActorHeadDisplayPool::ReleaseEmptyActors(INT First, INT End)
{
    for (INT Index = First; Index < End; ++Index)
        delete Actors[Index];
    Actors.Remove(First, End - First);
}

void ActorHeadDisplayPoolManager::Create()
{
    Release();
    for (INT Kind = 0; Kind < KindCount; ++Kind)
        Pools[Kind] = new ActorHeadDisplayPool(Kind);
}

void ActorHeadDisplayPoolManager::Release()
{
    for (ActorHeadDisplayPool*& Pool : Pools)
    {
        delete Pool;
        Pool = nullptr;
    }
}

void ActorHeadDisplayPoolManager::Empty()
{
    for (ActorHeadDisplayPool* Pool : Pools)
    {
        if (Pool)
            Pool->Empty();
    }
}

ActorHeadDisplayInfo* ActorHeadDisplayPoolManager::AssignActor(INT Kind)
{
    ActorHeadDisplayPool* Pool = FindActorPool(Kind);
    return Pool ? Pool->AssignActor() : nullptr;
}

ActorHeadDisplayPool* ActorHeadDisplayPoolManager::FindActorPool(INT Kind) const
{
    return Kind >= 0 && Kind < KindCount ? Pools[Kind] : nullptr;
}

void ActorHeadDisplayPoolManager::SortedConstIterator::Begin()
{
    Current = 0;
    MakeList();
}

void ActorHeadDisplayPoolManager::SortedConstIterator::MakeList()
{
    List.Reset();
    for (INT Kind = 0; Kind < KindCount; ++Kind)
    {
        const ActorHeadDisplayPool* Pool = Pools.FindActorPool(Kind);
        if (!Pool)
            continue;
        for (INT Index = 0; Index < Pool->GetUsedCount(); ++Index)
            Insert(ID{Index, Kind, Pool->GetActor(Index)->GetDepth()});
    }
}

// Binary insertion: a new entry whose depth equals the entry the search meets goes in front of it.
void ActorHeadDisplayPoolManager::SortedConstIterator::Insert(const ID& Added)
{
    INT Low = 0;
    INT High = List.Num() - 1;
    INT Position = -1;
    while (High >= Low)
    {
        const INT Middle = (Low + High) / 2;
        const INT Compared = IDCompare(List[Middle], Added);
        if (Compared > 0)
            High = Middle - 1;
        else if (Compared < 0)
            Low = Middle + 1;
        else
        {
            Position = Middle;
            break;
        }
    }
    List.InsertItem(Added, Position >= 0 ? Position : Low);
}

UBOOL ActorHeadDisplayPoolManager::SortedConstIterator::IsValidIndex() const
{
    if (Current < 0 || Current >= List.Num())
        return 0;
    const ActorHeadDisplayPool* Pool = Pools.FindActorPool(List[Current].Kind);
    return Pool && Pool->IsValidActor(List[Current].Index);
}

const ActorHeadDisplayInfo* ActorHeadDisplayPoolManager::SortedConstIterator::operator*() const
{
    return Pools.FindActorPool(List[Current].Kind)->GetActor(List[Current].Index);
}

ActorHeadDisplayPoolManager::SortedConstIterator& ActorHeadDisplayPoolManager::SortedConstIterator::operator++()
{
    if (IsValidIndex())
        ++Current;
    return *this;
}
}
