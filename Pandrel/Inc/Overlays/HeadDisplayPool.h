// The pools that keep the name plates' per-actor records alive between frames, one per actor
// kind, and the depth-sorted walk over the records of a frame (farthest first, so that nearer
// plates cover farther ones; a depth that is not a number counts as the farthest). A pool grows
// to the most plates of one frame and gives back its spare records only after more than 50 of
// them stayed idle through 100 passes in a row.
#pragma once

#include "Overlays/HeadDisplayActor.h"

namespace HeadDisplay
{
class PANDREL_API ActorHeadDisplayPool
{
public:
    static constexpr INT SpareLimit = 50;
    static constexpr INT EmptyHitLimit = 100;

    explicit ActorHeadDisplayPool(INT InKind) : Kind(InKind) {}
    ~ActorHeadDisplayPool() { Release(); }
    ActorHeadDisplayPool(const ActorHeadDisplayPool&) = delete;
    ActorHeadDisplayPool& operator=(const ActorHeadDisplayPool&) = delete;

    // A record for this frame: the next spare one, or a new one.
    ActorHeadDisplayInfo* AssignActor();
    ActorHeadDisplayInfo* GetActor(INT Index) const { return Actors[Index]; }
    UBOOL IsValidActor(INT Index) const { return Index >= 0 && Index < UsedCount; }
    // The end of a pass: every record is spare again; long-idle spares are freed.
    void Empty();
    void Release();

    INT GetKind() const { return Kind; }
    INT GetUsedCount() const { return UsedCount; }
    INT GetActorCount() const { return Actors.Num(); }
    INT GetEmptyHitCount() const { return EmptyHitCount; }

private:
    void CheckEmptyHitCount();
    UBOOL IsNeedToReleaseEmptyActor();
    void ReleaseEmptyActors(INT First, INT End);

    INT Kind;
    TArray<ActorHeadDisplayInfo*> Actors;
    INT UsedCount = 0;
    INT EmptyHitCount = 0;
};

class PANDREL_API ActorHeadDisplayPoolManager
{
public:
    // One entry of the sorted walk: a record's index in its pool, its kind and its depth.
    struct ID
    {
        INT Index = 0;
        INT Kind = 0;
        FLOAT Depth = 0.f;

        // 1 when this depth is smaller, -1 when larger, 0 when equal.
        INT operator-(const ID& Other) const { return Depth < Other.Depth ? 1 : Depth > Other.Depth ? -1 : 0; }
    };

    class PANDREL_API SortedConstIterator
    {
    public:
        explicit SortedConstIterator(const ActorHeadDisplayPoolManager& InPools) : Pools(InPools) {}

        // Sorts the records of the frame and starts at the farthest.
        void Begin();
        explicit operator bool() const { return IsValidIndex(); }
        const ActorHeadDisplayInfo* operator*() const;
        SortedConstIterator& operator++();
        // The current position: the draw-order index of the current record.
        INT GetIndex() const { return Current; }
        void ClearList() { List.Reset(); }
        const TArray<ID>& GetList() const { return List; }
        static INT IDCompare(const ID& A, const ID& B) { return A - B; }

    private:
        UBOOL IsValidIndex() const;
        void MakeList();
        static INT InsertPosition(INT Count, INT Farther, INT LastEqual);

        const ActorHeadDisplayPoolManager& Pools;
        TArray<ID> List;
        INT Current = 0;
    };

    ActorHeadDisplayPoolManager() = default;
    ~ActorHeadDisplayPoolManager() { Release(); }
    ActorHeadDisplayPoolManager(const ActorHeadDisplayPoolManager&) = delete;
    ActorHeadDisplayPoolManager& operator=(const ActorHeadDisplayPoolManager&) = delete;

    // The pools of both kinds, empty.
    void Create();
    void Release();
    // The end of a pass over every pool.
    void Empty();
    // A record of the kind for this frame; null for a kind without a pool.
    ActorHeadDisplayInfo* AssignActor(INT Kind);
    ActorHeadDisplayPool* FindActorPool(INT Kind) const;

private:
    static constexpr INT KindCount = 2;
    ActorHeadDisplayPool* Pools[KindCount] = {};
};
}
