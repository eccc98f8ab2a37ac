// The host allocator GMalloc. Every block carries the tag it was allocated with, and the
// allocator keeps per-tag counts of live blocks and bytes that tests can read. The module's
// objects allocate with the tag "new" (class-level operators on the object bases), the
// host and standard containers with the tag "std" (TStdAllocator).
#pragma once

#include "CoreTypes.h"

#include <atomic>
#include <limits>
#include <new>

// The tags every allocator holds from the start, at fixed slots: the containers and the object
// operators allocate with these, so their allocations skip the search of the tags by name.
enum class EMallocTag : INT
{
    Std = 0, // "std"
    New = 1, // "new"
};

class CORE_API FMalloc
{
public:
    static constexpr INT MaxTags = 32;

    constexpr FMalloc()
    {
        Stats[static_cast<INT>(EMallocTag::Std)].Tag = "std";
        Stats[static_cast<INT>(EMallocTag::New)].Tag = "new";
    }

    struct FTagStats
    {
        const ANSICHAR* Tag = nullptr;
        std::atomic<SQWORD> LiveBlocks{0};
        std::atomic<SQWORD> LiveBytes{0};
    };

    // Returns a block of at least Size bytes aligned to 16; throws std::bad_alloc when out of memory.
    void* Malloc(SIZE_T Size, const ANSICHAR* Tag);
    void* Malloc(SIZE_T Size, EMallocTag Tag);
    void* Realloc(void* Block, SIZE_T Size, const ANSICHAR* Tag);
    void Free(void* Block);

    SQWORD LiveBlocks(const ANSICHAR* Tag) const;
    SQWORD LiveBytes(const ANSICHAR* Tag) const;

private:
    INT TagIndex(const ANSICHAR* Tag);
    INT FindTag(const ANSICHAR* Tag) const;
    void* MallocAt(SIZE_T Size, INT Index);

    FTagStats Stats[MaxTags];
    std::atomic<INT> NumTags{2};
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
