#include "Malloc.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace
{
// Each block is preceded by a header that records its size and tag, so Free can update the counts.
struct alignas(16) FBlockHeader
{
    SIZE_T Size;
    INT TagIndex;
};

std::mutex GTagMutex;
}

INT FMalloc::FindTag(const ANSICHAR* Tag) const
{
    const INT Count = NumTags.load(std::memory_order_acquire);
    for (INT i = 0; i < Count; ++i)
    {
        if (Stats[i].Tag == Tag || std::strcmp(Stats[i].Tag, Tag) == 0)
            return i;
    }
    return INDEX_NONE;
}

INT FMalloc::TagIndex(const ANSICHAR* Tag)
{
    if (!Tag)
        Tag = "untagged";
    INT Index = FindTag(Tag);
    if (Index != INDEX_NONE)
        return Index;
    std::lock_guard<std::mutex> Lock(GTagMutex);
    Index = FindTag(Tag);
    if (Index != INDEX_NONE)
        return Index;
    const INT Count = NumTags.load(std::memory_order_relaxed);
    if (Count == MaxTags)
        return MaxTags - 1; // The last slot collects every further tag.
    Stats[Count].Tag = Tag;
    NumTags.store(Count + 1, std::memory_order_release);
    return Count;
}

void* FMalloc::Malloc(SIZE_T Size, const ANSICHAR* Tag)
{
    return MallocAt(Size, TagIndex(Tag));
}

void* FMalloc::Malloc(SIZE_T Size, EMallocTag Tag)
{
    return MallocAt(Size, static_cast<INT>(Tag));
}

void* FMalloc::MallocAt(SIZE_T Size, INT Index)
{
    if (Size > std::numeric_limits<SIZE_T>::max() - sizeof(FBlockHeader))
        throw std::bad_alloc();
    auto* Header = static_cast<FBlockHeader*>(std::malloc(sizeof(FBlockHeader) + Size));
    if (!Header)
        throw std::bad_alloc();
    Header->Size = Size;
    Header->TagIndex = Index;
    Stats[Header->TagIndex].LiveBlocks.fetch_add(1, std::memory_order_relaxed);
    Stats[Header->TagIndex].LiveBytes.fetch_add(static_cast<SQWORD>(Size), std::memory_order_relaxed);
    return Header + 1;
}

void* FMalloc::Realloc(void* Block, SIZE_T Size, const ANSICHAR* Tag)
{
    if (!Block)
        return Malloc(Size, Tag);
    const FBlockHeader* Old = static_cast<FBlockHeader*>(Block) - 1;
    void* New = Malloc(Size, Tag);
    std::memcpy(New, Block, Old->Size < Size ? Old->Size : Size);
    Free(Block);
    return New;
}

void FMalloc::Free(void* Block)
{
    if (!Block)
        return;
    FBlockHeader* Header = static_cast<FBlockHeader*>(Block) - 1;
    Stats[Header->TagIndex].LiveBlocks.fetch_sub(1, std::memory_order_relaxed);
    Stats[Header->TagIndex].LiveBytes.fetch_sub(static_cast<SQWORD>(Header->Size), std::memory_order_relaxed);
    std::free(Header);
}

SQWORD FMalloc::LiveBlocks(const ANSICHAR* Tag) const
{
    const INT Index = FindTag(Tag);
    return Index == INDEX_NONE ? 0 : Stats[Index].LiveBlocks.load();
}

SQWORD FMalloc::LiveBytes(const ANSICHAR* Tag) const
{
    const INT Index = FindTag(Tag);
    return Index == INDEX_NONE ? 0 : Stats[Index].LiveBytes.load();
}

// Constant-initialised, so that static initialisers of any library may allocate before ours run.
static constinit FMalloc GDefaultMalloc;
constinit FMalloc* GMalloc = &GDefaultMalloc;
