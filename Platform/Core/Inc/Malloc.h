// The host allocator GMalloc. Every block carries the tag it was allocated with, and the
// allocator keeps per-tag counts of live blocks and bytes that tests can read. The module's
// objects allocate with the tag "new" (class-level operators on the object bases), the
// host and standard containers with the tag "std" (TStdAllocator).
//
// Blocks of up to MaxPooledBytes come from the allocator's own pool: chunks of one block size
// each, carved from one address range reserved at first use, so that building and tearing down
// a UI costs a few instructions per block and does not depend on the state of the C heap. A
// chunk whose blocks are all freed goes back to the pool for any size. Larger blocks, and every
// block under AddressSanitizer (which must see each one), come from the C heap.
#pragma once

#include "CoreTypes.h"

#include <limits>
#include <mutex>
#include <new>

// The tags every allocator holds from the start, at fixed slots: the containers and the object
// operators allocate with these, so their allocations skip the search of the tags by name.
enum class EMallocTag : INT
{
    Std = 0, // "std"
    New = 1, // "new"
    C = 2,   // "C": blocks of C libraries (appCMalloc)
};

// Under AddressSanitizer every block comes from the C heap, where the sanitizer watches it and the
// leak check sees the pointers it holds. g++ says so with __SANITIZE_ADDRESS__, clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define PANDREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PANDREL_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(PANDREL_ADDRESS_SANITIZER)
inline constexpr UBOOL GMallocPoolsByDefault = 0;
#else
inline constexpr UBOOL GMallocPoolsByDefault = 1;
#endif

class CORE_API FMalloc
{
public:
    static constexpr INT MaxTags = 16;
    static constexpr SIZE_T MaxPooledBytes = 2048;
    static constexpr SIZE_T ChunkBytes = 16 * 1024;

    // bInPooled: whether blocks up to MaxPooledBytes come from the pool (tests of the pool ask
    // for it under AddressSanitizer too).
    explicit constexpr FMalloc(UBOOL bInPooled = GMallocPoolsByDefault) : bPooled(bInPooled)
    {
        Tags[static_cast<INT>(EMallocTag::Std)] = "std";
        Tags[static_cast<INT>(EMallocTag::New)] = "new";
        Tags[static_cast<INT>(EMallocTag::C)] = "C";
    }
    // Returns the pool's address range; every block must have been freed.
    ~FMalloc();
    FMalloc(const FMalloc&) = delete;
    FMalloc& operator=(const FMalloc&) = delete;

    // Returns a block of at least Size bytes aligned to 16; throws std::bad_alloc when out of memory.
    void* Malloc(SIZE_T Size, const ANSICHAR* Tag);
    void* Malloc(SIZE_T Size, EMallocTag Tag);
    // A block as Malloc's, every byte zero. A large one comes zeroed from the C heap (calloc), so
    // that its pages cost nothing until they are first written.
    void* MallocZeroed(SIZE_T Size, EMallocTag Tag);
    void* Realloc(void* Block, SIZE_T Size, const ANSICHAR* Tag);
    void Free(void* Block);

    SQWORD LiveBlocks(const ANSICHAR* Tag) const;
    SQWORD LiveBytes(const ANSICHAR* Tag) const;

    // Bytes of the pool's chunks that hold blocks, now and at most since the last
    // ResetPeakPoolBytes (empty chunks kept for reuse do not count).
    SQWORD PoolBytes() const;
    SQWORD PeakPoolBytes() const;
    void ResetPeakPoolBytes();

    struct FPool;

private:
    INT TagIndex(const ANSICHAR* Tag);
    INT FindTag(const ANSICHAR* Tag) const;
    // The Locked functions run with the lock held, or with the process alone.
    void* MallocLocked(SIZE_T Size, INT Index);
    void* MallocSlow(SIZE_T Size, INT Index);
    void FreeLocked(void* Block);
    void FreeHeap(void* Block);
    // Malloc and Free once the process runs more than one thread: with the lock.
    void* MallocThreaded(SIZE_T Size, INT Index);
    void FreeThreaded(void* Block);
    void CountIn(INT Index, SIZE_T Size);
    void CountOut(INT Index, SIZE_T Size);
    UBOOL IsPooled(const void* Block) const;
    SIZE_T BlockSize(const void* Block) const;

    // Each tag slot's name and live counts, in arrays of their own: the counts of a block are
    // two plain additions.
    const ANSICHAR* Tags[MaxTags] = {};
    SQWORD LiveBlockCounts[MaxTags] = {};
    SQWORD LiveByteCounts[MaxTags] = {};
    INT NumTags = 3;
    UBOOL bPooled;
    // Made at the first pooled allocation, inside the range it reserves.
    FPool* Pool = nullptr;
    // Taken only once the process runs more than one thread.
    mutable std::mutex Mutex;
};

CORE_API extern FMalloc* GMalloc;

inline void* appMalloc(SIZE_T Size, const ANSICHAR* Tag) { return GMalloc->Malloc(Size, Tag); }
inline void* appRealloc(void* Block, SIZE_T Size, const ANSICHAR* Tag) { return GMalloc->Realloc(Block, Size, Tag); }
inline void appFree(void* Block) { GMalloc->Free(Block); }

// Standard-library allocator over GMalloc with the tag "std".
template <typename T>
struct TStdAllocator
{
    using value_type = T;

    TStdAllocator() noexcept = default;
    template <typename U>
    TStdAllocator(const TStdAllocator<U>&) noexcept {}

    T* allocate(SIZE_T Count)
    {
        if (Count > std::numeric_limits<SIZE_T>::max() / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T*>(GMalloc->Malloc(Count * sizeof(T), EMallocTag::Std));
    }
    void deallocate(T* Block, SIZE_T) noexcept { GMalloc->Free(Block); }

    template <typename U>
    bool operator==(const TStdAllocator<U>&) const noexcept { return true; }
};

// Class-level operators that route an object family's allocations through GMalloc with "new".
#define DECLARE_GMALLOC_NEW                                                                       \
    static void* operator new(SIZE_T Size) { return GMalloc->Malloc(Size, EMallocTag::New); }  \
    static void* operator new(SIZE_T, void* Place) noexcept { return Place; }                   \
    static void operator delete(void* Block) noexcept { GMalloc->Free(Block); }                 \
    static void operator delete(void*, void*) noexcept {}

// GMalloc for C libraries that take allocation functions (libxml2's xmlMemSetup): null instead
// of an exception when out of memory. Blocks carry the tag "C".
extern "C"
{
    CORE_API void* appCMalloc(SIZE_T Size);
    CORE_API void* appCRealloc(void* Block, SIZE_T Size);
    CORE_API void appCFree(void* Block);
    CORE_API char* appCStrdup(const char* Text);
}
