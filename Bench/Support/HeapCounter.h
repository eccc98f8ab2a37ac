// Counts the bytes a program allocates on the C heap between Start and Stop, with their peak, by
// standing in for malloc and its kin in front of the C library's own (libxml2, GMalloc and
// operator new all come through them). Outside a count the stand-ins only forward, so timings
// taken then are not slowed. Include it in exactly one source file of a program. Under
// AddressSanitizer, which owns the heap itself, nothing is counted and the figures stay 0.
#pragma once

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

namespace HeapCounter
{
inline std::atomic<bool> Counting{false};
// Bytes allocated and not freed since Start: blocks that were live before it and are freed during
// the count take it below 0.
inline std::atomic<long long> LiveBytes{0};
inline std::atomic<long long> PeakBytes{0};

inline void Added(void* Block)
{
    if (!Block || !Counting.load(std::memory_order_relaxed))
        return;
    const long long Now = LiveBytes += static_cast<long long>(malloc_usable_size(Block));
    long long Peak = PeakBytes.load();
    while (Now > Peak && !PeakBytes.compare_exchange_weak(Peak, Now))
    {
    }
}

inline void Removed(void* Block)
{
    if (Block && Counting.load(std::memory_order_relaxed))
        LiveBytes -= static_cast<long long>(malloc_usable_size(Block));
}

inline void Start()
{
    LiveBytes = 0;
    PeakBytes = 0;
    Counting = true;
}

// The most that was held at once since Start, above what was held then.
inline long long Stop()
{
    Counting = false;
    return PeakBytes.load();
}
}

#if !defined(__SANITIZE_ADDRESS__)
extern "C"
{
    void* __libc_malloc(size_t Size);
    void __libc_free(void* Block);
    void* __libc_realloc(void* Block, size_t Size);
    void* __libc_calloc(size_t Count, size_t Size);
    void* __libc_memalign(size_t Alignment, size_t Size);

    void* malloc(size_t Size)
    {
        void* Block = __libc_malloc(Size);
        HeapCounter::Added(Block);
        return Block;
    }

    void free(void* Block)
    {
        HeapCounter::Removed(Block);
        __libc_free(Block);
    }

    void* calloc(size_t Count, size_t Size)
    {
        void* Block = __libc_calloc(Count, Size);
        HeapCounter::Added(Block);
        return Block;
    }

    void* realloc(void* Block, size_t Size)
    {
        HeapCounter::Removed(Block);
        void* Moved = __libc_realloc(Block, Size);
        // A failed realloc keeps the old block; realloc to 0 freed it.
        HeapCounter::Added(Moved ? Moved : (Size ? Block : nullptr));
        return Moved;
    }

    void* memalign(size_t Alignment, size_t Size)
    {
        void* Block = __libc_memalign(Alignment, Size);
        HeapCounter::Added(Block);
        return Block;
    }

    void* aligned_alloc(size_t Alignment, size_t Size)
    {
        return memalign(Alignment, Size);
    }

    int posix_memalign(void** Out, size_t Alignment, size_t Size)
    {
        void* Block = memalign(Alignment, Size);
        if (!Block)
            return ENOMEM;
        *Out = Block;
        return 0;
    }
}
#endif
