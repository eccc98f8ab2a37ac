#include "Overlays/HeadDisplayPool.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Counts at positions 0 to Size - 1 (a Fenwick tree): a count changed, the counts before a
// position summed and the position of the n-th counted item found, each in log n steps.
class FPositionCounts
{
public:
    explicit FPositionCounts(INT Size) : Tree(static_cast<SIZE_T>(Size) + 1, 0) {}

    void Add(INT Position, INT Amount)
    {
        for (SIZE_T At = static_cast<SIZE_T>(Position) + 1; At < Tree.size(); At += At & (~At + 1))
            Tree[At] += Amount;
    }
    INT CountBefore(INT Position) const
    {
        INT Sum = 0;
        for (SIZE_T At = static_cast<SIZE_T>(Position); At > 0; At -= At & (~At + 1))
            Sum += Tree[At];
        return Sum;
    }
    // The position of the counted item with Before counted items ahead of it.
    INT FindAfter(INT Before) const
    {
        SIZE_T At = 0;
        SIZE_T Step = 1;
        while (Step * 2 < Tree.size())
            Step *= 2;
        for (; Step > 0; Step /= 2)
        {
            if (At + Step < Tree.size() && Tree[At + Step] <= Before)
            {
                At += Step;
                Before -= Tree[At];
            }
        }
        return static_cast<INT>(At);
    }

private:
    std::vector<INT> Tree;
};

// Depth order, farthest first; a depth that is not a number counts as the farthest of all. A plain
// binary insertion would find such a depth equal to every other and could place a near plate
// before (under) a far one, a plainly wrong drawing order; here it is drawn first, under the rest.
bool IsFarther(FLOAT A, FLOAT B)
{
    return std::isnan(A) ? !std::isnan(B) : A > B;
}
}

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

// The list that inserting the records one at a time by binary search gives, found without moving
// the list for each record. The search for a new entry meets entries only through their depths,
// and the list keeps its depths in order, so the counts of farther and of equal depths among the
// entries already in give where the search stops; the final order then follows from those
// positions, taken from the last entry back.
void ActorHeadDisplayPoolManager::SortedConstIterator::MakeList()
{
    TArray<ID> Entries;
    for (INT Kind = 0; Kind < KindCount; ++Kind)
    {
        const ActorHeadDisplayPool* Pool = Pools.FindActorPool(Kind);
        for (INT Index = 0; Pool && Index < Pool->GetUsedCount(); ++Index)
            Entries.AddItem(ID{Index, Kind, Pool->GetActor(Index)->GetDepth()});
    }
    const INT Count = Entries.Num();
    std::vector<FLOAT> Depths;
    Depths.reserve(static_cast<SIZE_T>(Count));
    for (const ID& Entry : Entries)
        Depths.push_back(Entry.Depth);
    std::sort(Depths.begin(), Depths.end(), IsFarther);
    Depths.erase(std::unique(Depths.begin(), Depths.end(),
                             [](FLOAT A, FLOAT B) { return !IsFarther(A, B) && !IsFarther(B, A); }),
                 Depths.end());
    FPositionCounts ByDepth(static_cast<INT>(Depths.size()));
    std::vector<INT> Positions(static_cast<SIZE_T>(Count));
    for (INT Added = 0; Added < Count; ++Added)
    {
        const INT Rank = static_cast<INT>(std::lower_bound(Depths.begin(), Depths.end(), Entries[Added].Depth, IsFarther) -
                                          Depths.begin());
        const INT Farther = ByDepth.CountBefore(Rank);
        const INT LastEqual = ByDepth.CountBefore(Rank + 1) - 1;
        Positions[static_cast<SIZE_T>(Added)] = InsertPosition(Added, Farther, LastEqual);
        ByDepth.Add(Rank, 1);
    }
    FPositionCounts Free(Count);
    for (INT Slot = 0; Slot < Count; ++Slot)
        Free.Add(Slot, 1);
    List.Reset();
    List.Add(Count);
    for (INT Added = Count - 1; Added >= 0; --Added)
    {
        const INT Slot = Free.FindAfter(Positions[static_cast<SIZE_T>(Added)]);
        List[Slot] = Entries[Added];
        Free.Add(Slot, -1);
    }
}

// The binary search over a list of Count entries whose entries 0 to Farther - 1 lie farther than
// the new one and Farther to LastEqual as far: it stops at the first equal entry it meets, and
// otherwise ends where the nearer entries begin.
INT ActorHeadDisplayPoolManager::SortedConstIterator::InsertPosition(INT Count, INT Farther, INT LastEqual)
{
    INT Low = 0;
    INT High = Count - 1;
    while (High >= Low)
    {
        const INT Middle = (Low + High) / 2;
        if (Middle < Farther)
            Low = Middle + 1;
        else if (Middle > LastEqual)
            High = Middle - 1;
        else
            return Middle;
    }
    return Low;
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
