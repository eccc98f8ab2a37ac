#include "Malloc.h"

#include "LockWhenThreaded.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <sys/single_threaded.h>

namespace
{
// A block of the C heap is preceded by a header that records its size and tag.
struct alignas(16) FBlockHeader
{
    SIZE_T Size;
    INT TagIndex;
};

// The address range the pool reserves; the pages are backed when first touched. Past it, blocks
// come from the C heap.
constexpr SIZE_T ReservedBytes = SIZE_T(4) << 30;
// The range is backed this many bytes at a time, in one call, as the pool reaches them: backing a
// page on its first touch costs several times more per page, and a process that builds a UI
// touches its pool's pages anyway. A step is one huge page: where the system gives huge pages to
// ranges that ask for them, a step is one page to back and to map, not 512.
constexpr SIZE_T BackedStepBytes = SIZE_T(2) << 20;
constexpr SIZE_T Granule = 16;
constexpr SIZE_T CacheLine = 64;

// Block sizes: 16-byte steps up to 256, 64-byte steps up to 1024, then 128-byte steps up to 2048
// (windows and controls are objects of 0.9 to 1.2 KB).
constexpr INT NumClasses = 36;
constexpr WORD ClassBytes(INT Class)
{
    return static_cast<WORD>(Class < 16 ? (Class + 1) * 16 : Class < 28 ? 256 + (Class - 15) * 64 : 1024 + (Class - 27) * 128);
}
static_assert(ClassBytes(NumClasses - 1) == FMalloc::MaxPooledBytes);

constexpr std::array<BYTE, FMalloc::MaxPooledBytes / Granule + 1> MakeClassOfGranules()
{
    std::array<BYTE, FMalloc::MaxPooledBytes / Granule + 1> Table{};
    INT Class = 0;
    for (SIZE_T Granules = 0; Granules < Table.size(); ++Granules)
    {
        while (ClassBytes(Class) < Granules * Granule)
            ++Class;
        Table[Granules] = static_cast<BYTE>(Class);
    }
    return Table;
}
constexpr auto ClassOfGranules = MakeClassOfGranules();

INT ClassOf(SIZE_T Size)
{
    return ClassOfGranules[(Size + Granule - 1) / Granule];
}

// Each slot's requested size and tag, packed in 16 bits: a pooled size needs 12, a tag 4.
constexpr INT TagBits = 4;
static_assert(FMalloc::MaxTags <= 1 << TagBits && FMalloc::MaxPooledBytes < 1 << (16 - TagBits));

SIZE_T RoundUp(SIZE_T Value, SIZE_T Step)
{
    return (Value + Step - 1) / Step * Step;
}

// A block of the C heap this large is backed in one call when it is taken, as the pool's range
// is: the pages of a new block would otherwise cost a fault each on their first touch, several
// times more than the call takes per page; for pages already backed the call only looks.
constexpr SIZE_T BackedBlockBytes = 4096;
constexpr SIZE_T PageBytes = 4096;

void BackPages(const void* Start, SIZE_T Bytes)
{
    const uintptr_t First = reinterpret_cast<uintptr_t>(Start) / PageBytes * PageBytes;
    const uintptr_t End = RoundUp(reinterpret_cast<uintptr_t>(Start) + Bytes, PageBytes);
    ::madvise(reinterpret_cast<void*>(First), End - First, MADV_POPULATE_WRITE);
}
}

// A chunk: its header, the packed size and tag of each slot, then the blocks.
struct FChunk
{
    // In its class's list of chunks with a free slot, or in the pool's list of unused chunks.
    FChunk* Next;
    FChunk* Prev;
    // Freed blocks, each holding the address of the next.
    BYTE* FreeList;
    // The next block never handed out, and the end of the last whole block.
    BYTE* Fresh;
    BYTE* End;
    BYTE* Blocks;
    // Slot of an offset from Blocks: offset * Reciprocal >> 32, exact for every offset in a chunk.
    QWORD Reciprocal;
    INT Live;
    WORD BlockBytes;
    BYTE Class;
    BYTE bListed;

    WORD* Slots() { return reinterpret_cast<WORD*>(this + 1); }
    WORD& SlotOf(const void* Block)
    {
        const QWORD Offset = static_cast<QWORD>(static_cast<const BYTE*>(Block) - Blocks);
        return Slots()[(Offset * Reciprocal) >> 32];
    }
    UBOOL IsFull() const { return !FreeList && Fresh == End; }
};

struct FMalloc::FPool
{
    void* Range = nullptr;
    BYTE* Base = nullptr;
    BYTE* Limit = nullptr;
    // The next chunk never used.
    BYTE* Untouched = nullptr;
    FChunk* Unused = nullptr;
    FChunk* Available[NumClasses] = {};
    SQWORD ChunksInUse = 0;
    SQWORD PeakChunksInUse = 0;

    static FPool* Create();
    // The first chunk with room of the class of Size; null when the class has none.
    FChunk* ChunkWithRoom(SIZE_T Size) const { return Available[ClassOf(Size)]; }
    // A block of the chunk, which has room, without a call.
    void* Allocate(FChunk* Chunk, SIZE_T Size, INT Tag);
    // A block from a chunk newly taken for its class; null when the range is used up.
    void* AllocateInNewChunk(SIZE_T Size, INT Tag);
    void Release(void* Block);
    FChunk* ChunkOf(const void* Block) const
    {
        return reinterpret_cast<FChunk*>(reinterpret_cast<uintptr_t>(Block) & ~(uintptr_t(ChunkBytes) - 1));
    }
    UBOOL Contains(const void* Block) const { return Block >= Base && Block < Untouched; }

private:
    FChunk* TakeChunk(INT Class);
    void Link(FChunk* Chunk);
    void Unlink(FChunk* Chunk);
    void SettleAfterRelease(FChunk* Chunk);
};

// The pool's own record takes the range's first chunk.
FMalloc::FPool* FMalloc::FPool::Create()
{
    static_assert(BackedStepBytes % ChunkBytes == 0);
    void* Range = ::mmap(nullptr, ReservedBytes + BackedStepBytes, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (Range == MAP_FAILED)
        return nullptr;
    BYTE* Base = reinterpret_cast<BYTE*>(RoundUp(reinterpret_cast<uintptr_t>(Range), BackedStepBytes));
    ::madvise(Base, ReservedBytes, MADV_HUGEPAGE);
    static_assert(sizeof(FPool) <= ChunkBytes);
    FPool* Pool = new (Base) FPool;
    Pool->Range = Range;
    Pool->Base = Base;
    Pool->Limit = Base + ReservedBytes;
    Pool->Untouched = Base + ChunkBytes;
    // The first step holds the pool's own record, so that no chunk taken from it starts a step.
    ::madvise(Base, BackedStepBytes, MADV_POPULATE_WRITE);
    return Pool;
}

void FMalloc::FPool::Link(FChunk* Chunk)
{
    FChunk*& Head = Available[Chunk->Class];
    Chunk->Prev = nullptr;
    Chunk->Next = Head;
    if (Head)
        Head->Prev = Chunk;
    Head = Chunk;
    Chunk->bListed = 1;
}

void FMalloc::FPool::Unlink(FChunk* Chunk)
{
    (Chunk->Prev ? Chunk->Prev->Next : Available[Chunk->Class]) = Chunk->Next;
    if (Chunk->Next)
        Chunk->Next->Prev = Chunk->Prev;
    Chunk->bListed = 0;
}

// A chunk for the class: an unused one, else a new one from the range; null when the range is used up.
FChunk* FMalloc::FPool::TakeChunk(INT Class)
{
    FChunk* Chunk = Unused;
    if (Chunk)
        Unused = Chunk->Next;
    else if (Untouched < Limit)
    {
        if ((Untouched - Base) % BackedStepBytes == 0)
            ::madvise(Untouched, std::min<SIZE_T>(BackedStepBytes, Limit - Untouched), MADV_POPULATE_WRITE);
        Chunk = reinterpret_cast<FChunk*>(Untouched);
        Untouched += ChunkBytes;
    }
    else
        return nullptr;
    const WORD Bytes = ClassBytes(Class);
    // As many slots as fit with their packed entries, the blocks starting on a 16-byte boundary,
    // or on a cache line when their size is a whole number of lines.
    SIZE_T Count = (ChunkBytes - sizeof(FChunk)) / (Bytes + sizeof(WORD));
    BYTE* const ChunkEnd = reinterpret_cast<BYTE*>(Chunk) + ChunkBytes;
    const SIZE_T Alignment = Bytes % CacheLine == 0 ? CacheLine : Granule;
    BYTE* Blocks = reinterpret_cast<BYTE*>(RoundUp(reinterpret_cast<uintptr_t>(Chunk + 1) + Count * sizeof(WORD), Alignment));
    while (Blocks + Count * Bytes > ChunkEnd)
        --Count;
    Chunk->FreeList = nullptr;
    Chunk->Blocks = Chunk->Fresh = Blocks;
    Chunk->End = Blocks + Count * Bytes;
    Chunk->Reciprocal = ((QWORD(1) << 32) / Bytes) + 1;
    Chunk->Live = 0;
    Chunk->BlockBytes = Bytes;
    Chunk->Class = static_cast<BYTE>(Class);
    Link(Chunk);
    return Chunk;
}

inline void* FMalloc::FPool::Allocate(FChunk* Chunk, SIZE_T Size, INT Tag)
{
    BYTE* Block = Chunk->FreeList;
    if (Block)
        std::memcpy(&Chunk->FreeList, Block, sizeof(BYTE*));
    else
    {
        Block = Chunk->Fresh;
        Chunk->Fresh += Chunk->BlockBytes;
    }
    if (Chunk->Live++ == 0 && ++ChunksInUse > PeakChunksInUse)
        PeakChunksInUse = ChunksInUse;
    if (Chunk->IsFull())
        Unlink(Chunk);
    Chunk->SlotOf(Block) = static_cast<WORD>(Size << TagBits | static_cast<SIZE_T>(Tag));
    return Block;
}

void* FMalloc::FPool::AllocateInNewChunk(SIZE_T Size, INT Tag)
{
    FChunk* Chunk = TakeChunk(ClassOf(Size));
    return Chunk ? Allocate(Chunk, Size, Tag) : nullptr;
}

// Most frees leave their chunk listed and holding blocks: those end here, without a call.
inline void FMalloc::FPool::Release(void* Block)
{
    FChunk* Chunk = ChunkOf(Block);
    std::memcpy(Block, &Chunk->FreeList, sizeof(BYTE*));
    Chunk->FreeList = static_cast<BYTE*>(Block);
    if (--Chunk->Live == 0 || !Chunk->bListed)
        SettleAfterRelease(Chunk);
}

// A full chunk that got room goes back to its class's list. A chunk left empty goes back to the
// pool, unless it is the only one its class has with room; such a chunk hands out its blocks in
// address order again, not in the order they were freed.
void FMalloc::FPool::SettleAfterRelease(FChunk* Chunk)
{
    if (Chunk->Live == 0)
        --ChunksInUse;
    if (!Chunk->bListed)
    {
        Link(Chunk);
        return;
    }
    if (Available[Chunk->Class] == Chunk && !Chunk->Next)
    {
        Chunk->FreeList = nullptr;
        Chunk->Fresh = Chunk->Blocks;
        return;
    }
    Unlink(Chunk);
    Chunk->Next = Unused;
    Unused = Chunk;
}

FMalloc::~FMalloc()
{
    if (Pool)
        ::munmap(Pool->Range, ReservedBytes + ChunkBytes);
}

INT FMalloc::FindTag(const ANSICHAR* Tag) const
{
    for (INT i = 0; i < NumTags; ++i)
    {
        if (Tags[i] == Tag || std::strcmp(Tags[i], Tag) == 0)
            return i;
    }
    return INDEX_NONE;
}

INT FMalloc::TagIndex(const ANSICHAR* Tag)
{
    if (!Tag)
        Tag = "untagged";
    const INT Index = FindTag(Tag);
    if (Index != INDEX_NONE)
        return Index;
    if (NumTags == MaxTags)
        return MaxTags - 1; // The last slot collects every further tag.
    Tags[NumTags] = Tag;
    return NumTags++;
}

UBOOL FMalloc::IsPooled(const void* Block) const
{
    return Pool && Pool->Contains(Block);
}

SIZE_T FMalloc::BlockSize(const void* Block) const
{
    if (IsPooled(Block))
        return Pool->ChunkOf(Block)->SlotOf(Block) >> TagBits;
    return (static_cast<const FBlockHeader*>(Block) - 1)->Size;
}

inline void FMalloc::CountIn(INT Index, SIZE_T Size)
{
    ++LiveBlockCounts[Index];
    LiveByteCounts[Index] += static_cast<SQWORD>(Size);
}

inline void FMalloc::CountOut(INT Index, SIZE_T Size)
{
    --LiveBlockCounts[Index];
    LiveByteCounts[Index] -= static_cast<SQWORD>(Size);
}

void* FMalloc::Malloc(SIZE_T Size, const ANSICHAR* Tag)
{
    FLockWhenThreaded Lock(Mutex);
    return MallocLocked(Size, TagIndex(Tag));
}

// The lock is taken only once the process runs more than one thread (as FLockWhenThreaded
// does); alone, a block from a chunk with room costs no call beyond this one.
void* FMalloc::Malloc(SIZE_T Size, EMallocTag Tag)
{
    if (__libc_single_threaded)
        return MallocLocked(Size, static_cast<INT>(Tag));
    return MallocThreaded(Size, static_cast<INT>(Tag));
}

void* FMalloc::MallocZeroed(SIZE_T Size, EMallocTag Tag)
{
    if (Size <= MaxPooledBytes)
        return std::memset(Malloc(Size, Tag), 0, Size);
    if (Size > std::numeric_limits<SIZE_T>::max() - sizeof(FBlockHeader))
        throw std::bad_alloc();
    auto* Header = static_cast<FBlockHeader*>(std::calloc(1, sizeof(FBlockHeader) + Size));
    if (!Header)
        throw std::bad_alloc();
    FLockWhenThreaded Lock(Mutex);
    Header->Size = Size;
    Header->TagIndex = static_cast<INT>(Tag);
    CountIn(Header->TagIndex, Size);
    return Header + 1;
}

// Kept out of line, so that the path of a process alone saves no registers for the lock.
[[gnu::noinline]] void* FMalloc::MallocThreaded(SIZE_T Size, INT Index)
{
    std::lock_guard<std::mutex> Lock(Mutex);
    return MallocLocked(Size, Index);
}

inline void* FMalloc::MallocLocked(SIZE_T Size, INT Index)
{
    FChunk* Chunk = Pool && Size <= MaxPooledBytes ? Pool->ChunkWithRoom(Size) : nullptr;
    if (!Chunk)
        return MallocSlow(Size, Index);
    CountIn(Index, Size);
    return Pool->Allocate(Chunk, Size, Index);
}

// The first pooled block makes the pool, a class without a chunk with room takes one; a block
// the pool does not hold comes from the C heap. Out of line, as the Threaded functions.
[[gnu::noinline]] void* FMalloc::MallocSlow(SIZE_T Size, INT Index)
{
    void* Block = nullptr;
    if (bPooled && Size <= MaxPooledBytes)
    {
        if (!Pool)
            Pool = FPool::Create();
        if (Pool)
            Block = Pool->AllocateInNewChunk(Size, Index);
    }
    if (!Block)
    {
        if (Size > std::numeric_limits<SIZE_T>::max() - sizeof(FBlockHeader))
            throw std::bad_alloc();
        auto* Header = static_cast<FBlockHeader*>(std::malloc(sizeof(FBlockHeader) + Size));
        if (!Header)
            throw std::bad_alloc();
        if (Size >= BackedBlockBytes)
            BackPages(Header, sizeof(FBlockHeader) + Size);
        Header->Size = Size;
        Header->TagIndex = Index;
        Block = Header + 1;
    }
    CountIn(Index, Size);
    return Block;
}

void* FMalloc::Realloc(void* Block, SIZE_T Size, const ANSICHAR* Tag)
{
    FLockWhenThreaded Lock(Mutex);
    const INT Index = TagIndex(Tag);
    if (!Block)
        return MallocLocked(Size, Index);
    const SIZE_T OldSize = BlockSize(Block);
    // A pooled block that keeps its class stays where it is.
    if (IsPooled(Block) && Size <= MaxPooledBytes && ClassOf(Size) == Pool->ChunkOf(Block)->Class)
    {
        WORD& Slot = Pool->ChunkOf(Block)->SlotOf(Block);
        CountOut(Slot & ((1 << TagBits) - 1), OldSize);
        CountIn(Index, Size);
        Slot = static_cast<WORD>(Size << TagBits | static_cast<SIZE_T>(Index));
        return Block;
    }
    void* New = MallocLocked(Size, Index);
    std::memcpy(New, Block, OldSize < Size ? OldSize : Size);
    FreeLocked(Block);
    return New;
}

// Locks as Malloc does; a null block is not pooled and ends in FreeHeap.
void FMalloc::Free(void* Block)
{
    if (__libc_single_threaded)
        return FreeLocked(Block);
    FreeThreaded(Block);
}

[[gnu::noinline]] void FMalloc::FreeThreaded(void* Block)
{
    std::lock_guard<std::mutex> Lock(Mutex);
    FreeLocked(Block);
}

inline void FMalloc::FreeLocked(void* Block)
{
    if (!IsPooled(Block))
        return FreeHeap(Block);
    const WORD Slot = Pool->ChunkOf(Block)->SlotOf(Block);
    CountOut(Slot & ((1 << TagBits) - 1), Slot >> TagBits);
    Pool->Release(Block);
}

void FMalloc::FreeHeap(void* Block)
{
    if (!Block)
        return;
    FBlockHeader* Header = static_cast<FBlockHeader*>(Block) - 1;
    CountOut(Header->TagIndex, Header->Size);
    std::free(Header);
}

SQWORD FMalloc::LiveBlocks(const ANSICHAR* Tag) const
{
    FLockWhenThreaded Lock(Mutex);
    const INT Index = FindTag(Tag);
    return Index == INDEX_NONE ? 0 : LiveBlockCounts[Index];
}

SQWORD FMalloc::LiveBytes(const ANSICHAR* Tag) const
{
    FLockWhenThreaded Lock(Mutex);
    const INT Index = FindTag(Tag);
    return Index == INDEX_NONE ? 0 : LiveByteCounts[Index];
}

SQWORD FMalloc::PoolBytes() const
{
    FLockWhenThreaded Lock(Mutex);
    return Pool ? Pool->ChunksInUse * static_cast<SQWORD>(ChunkBytes) : 0;
}

SQWORD FMalloc::PeakPoolBytes() const
{
    FLockWhenThreaded Lock(Mutex);
    return Pool ? Pool->PeakChunksInUse * static_cast<SQWORD>(ChunkBytes) : 0;
}

void FMalloc::ResetPeakPoolBytes()
{
    FLockWhenThreaded Lock(Mutex);
    if (Pool)
        Pool->PeakChunksInUse = Pool->ChunksInUse;
}

namespace
{
// The process's allocator is constant-initialised, so that static initialisers of any library
// may allocate before ours run, and never destroyed, so that blocks freed during exit still have
// their allocator.
union FProcessMalloc
{
    constexpr FProcessMalloc() : Value() {}
    ~FProcessMalloc() {}
    FMalloc Value;
};
constinit FProcessMalloc GProcessMalloc;

}

constinit FMalloc* GMalloc = &GProcessMalloc.Value;

void* appCMalloc(SIZE_T Size)
{
    try
    {
        return GMalloc->Malloc(Size, EMallocTag::C);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

void* appCRealloc(void* Block, SIZE_T Size)
{
    try
    {
        return GMalloc->Realloc(Block, Size, "C");
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

void appCFree(void* Block)
{
    GMalloc->Free(Block);
}

char* appCStrdup(const char* Text)
{
    const SIZE_T Bytes = std::strlen(Text) + 1;
    char* Copy = static_cast<char*>(appCMalloc(Bytes));
    if (Copy)
        std::memcpy(Copy, Text, Bytes);
    return Copy;
}
