// The pool behind GMalloc, on allocators of their own that pool in every build (GMalloc itself
// leaves every block to AddressSanitizer in the test build).
#include "Malloc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace
{
struct FBlock
{
    BYTE* Data;
    SIZE_T Size;
    BYTE Fill;
};

FBlock AllocateFilled(FMalloc& Malloc, SIZE_T Size, BYTE Fill, const ANSICHAR* Tag = "pool-test")
{
    auto* Data = static_cast<BYTE*>(Malloc.Malloc(Size, Tag));
    std::memset(Data, Fill, Size);
    return {Data, Size, Fill};
}

UBOOL KeepsItsFill(const FBlock& Block)
{
    for (SIZE_T i = 0; i < Block.Size; ++i)
    {
        if (Block.Data[i] != Block.Fill)
            return 0;
    }
    return 1;
}

// Every size up to past the largest pooled one, three blocks each: each block is aligned, no
// block overlaps another (each keeps its own fill), and the tag counts every byte asked for.
TEST(MallocPoolTest, BlocksOfEverySizeAreAlignedApartAndCounted)
{
    FMalloc Malloc(1);
    std::vector<FBlock> Blocks;
    SQWORD Bytes = 0;
    for (SIZE_T Size = 0; Size <= FMalloc::MaxPooledBytes + 64; Size += 7)
    {
        for (INT Copy = 0; Copy < 3; ++Copy)
        {
            Blocks.push_back(AllocateFilled(Malloc, Size, static_cast<BYTE>(Blocks.size())));
            Bytes += static_cast<SQWORD>(Size);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(Blocks.back().Data) % 16, 0u) << Size;
        }
    }
    EXPECT_EQ(Malloc.LiveBlocks("pool-test"), static_cast<SQWORD>(Blocks.size()));
    EXPECT_EQ(Malloc.LiveBytes("pool-test"), Bytes);
    for (const FBlock& Block : Blocks)
        EXPECT_TRUE(KeepsItsFill(Block)) << Block.Size;
    // Every other block first, so that chunks are freed partly before wholly.
    for (SIZE_T Start : {SIZE_T(0), SIZE_T(1)})
    {
        for (SIZE_T i = Start; i < Blocks.size(); i += 2)
            Malloc.Free(Blocks[i].Data);
    }
    EXPECT_EQ(Malloc.LiveBlocks("pool-test"), 0);
    EXPECT_EQ(Malloc.LiveBytes("pool-test"), 0);
}

// A UI built and torn down leaves its chunks to the next build: the pool does not grow with
// the number of builds, and no chunk holds a block between them.
TEST(MallocPoolTest, ATornDownBuildLeavesItsChunksToTheNext)
{
    constexpr SIZE_T Sizes[] = {24, 48, 100, 300, 1000};
    FMalloc Malloc(1);
    SQWORD FirstPeak = 0;
    for (INT Build = 0; Build < 3; ++Build)
    {
        SCOPED_TRACE(Build);
        Malloc.ResetPeakPoolBytes();
        std::vector<void*> Blocks;
        for (INT i = 0; i < 20000; ++i)
            Blocks.push_back(Malloc.Malloc(Sizes[i % 5], EMallocTag::New));
        EXPECT_GT(Malloc.PoolBytes(), static_cast<SQWORD>(20 * FMalloc::ChunkBytes));
        for (void* Block : Blocks)
            Malloc.Free(Block);
        EXPECT_EQ(Malloc.PoolBytes(), 0);
        if (Build == 0)
            FirstPeak = Malloc.PeakPoolBytes();
        EXPECT_EQ(Malloc.PeakPoolBytes(), FirstPeak);
    }
}

// A chunk emptied in any order hands out its blocks in address order again, from its first one,
// so that a new build fills its memory front to back instead of in the order the last one freed.
TEST(MallocPoolTest, AnEmptiedChunkHandsOutItsBlocksInAddressOrder)
{
    FMalloc Malloc(1);
    std::vector<void*> Blocks;
    for (INT i = 0; i < 8; ++i)
        Blocks.push_back(Malloc.Malloc(200, EMallocTag::New));
    for (INT i : {3, 0, 7, 5, 1, 6, 2, 4})
        Malloc.Free(Blocks[i]);
    for (INT i = 0; i < 8; ++i)
        EXPECT_EQ(Malloc.Malloc(200, EMallocTag::New), Blocks[i]) << i;
    for (void* Block : Blocks)
        Malloc.Free(Block);
}

TEST(MallocPoolTest, ReallocKeepsABlockInItsSizeAndMovesOneThatOutgrowsIt)
{
    FMalloc Malloc(1);
    FBlock Block = AllocateFilled(Malloc, 20, 0x5A);
    struct FStep
    {
        SIZE_T Size;
        UBOOL bStays;
    };
    // 20 and 30 share a block size; 500 is pooled in a larger one; 5000 comes from the heap.
    const FStep Steps[] = {{30, 1}, {500, 0}, {5000, 0}, {12, 0}};
    SIZE_T Kept = Block.Size;
    for (const FStep& Step : Steps)
    {
        SCOPED_TRACE(Step.Size);
        auto* Moved = static_cast<BYTE*>(Malloc.Realloc(Block.Data, Step.Size, "pool-test"));
        EXPECT_EQ(Moved == Block.Data, Step.bStays != 0);
        Kept = Kept < Step.Size ? Kept : Step.Size;
        EXPECT_TRUE(KeepsItsFill({Moved, Kept, 0x5A}));
        EXPECT_EQ(Malloc.LiveBlocks("pool-test"), 1);
        EXPECT_EQ(Malloc.LiveBytes("pool-test"), static_cast<SQWORD>(Step.Size));
        Block.Data = Moved;
    }
    Malloc.Free(Block.Data);
    EXPECT_EQ(Malloc.LiveBytes("pool-test"), 0);
}

TEST(MallocPoolTest, ThreadsShareOnePool)
{
    FMalloc Malloc(1);
    std::vector<std::thread> Threads;
    std::vector<INT> Damaged(4, 0);
    for (INT Thread = 0; Thread < 4; ++Thread)
    {
        Threads.emplace_back([&Malloc, &Damaged, Thread] {
            std::vector<FBlock> Held;
            for (INT i = 0; i < 5000; ++i)
            {
                Held.push_back(AllocateFilled(Malloc, static_cast<SIZE_T>(8 + (i * 37) % 1200),
                                              static_cast<BYTE>(Thread * 50 + i % 50)));
                if (i % 3 == 2)
                {
                    for (const FBlock& Block : Held)
                    {
                        Damaged[Thread] += !KeepsItsFill(Block);
                        Malloc.Free(Block.Data);
                    }
                    Held.clear();
                }
            }
            for (const FBlock& Block : Held)
                Malloc.Free(Block.Data);
        });
    }
    for (std::thread& Thread : Threads)
        Thread.join();
    EXPECT_EQ(Damaged, std::vector<INT>(4, 0));
    EXPECT_EQ(Malloc.LiveBlocks("pool-test"), 0);
    EXPECT_EQ(Malloc.LiveBytes("pool-test"), 0);
}
}
