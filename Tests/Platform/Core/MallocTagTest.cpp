/*
 * Checks the live block and byte counts FMalloc keeps for each tag as blocks are allocated,
 * resized and freed, with the tag given as an EMallocTag or as text. Each test has an allocator of
 * its own, so its counts begin empty and its blocks go back to that same allocator.
 */
#include "Malloc.h"

#include <gtest/gtest.h>

namespace
{
struct FFixedTagCase
{
    EMallocTag Tag;
    const ANSICHAR* Name;
};

const FFixedTagCase FixedTags[] = {{EMallocTag::Std, "std"}, {EMallocTag::New, "new"}};

// A fixed tag and its name are one tag: blocks of either kind count together and are released
// from the same counts.
TEST(MallocTagTest, AFixedTagCountsWithTheTagOfItsName)
{
    FMalloc Malloc;
    for (const FFixedTagCase& Case : FixedTags)
    {
        SCOPED_TRACE(Case.Name);
        void* ByTag = Malloc.Malloc(40, Case.Tag);
        void* ByName = Malloc.Malloc(24, Case.Name);
        EXPECT_EQ(Malloc.LiveBlocks(Case.Name), 2);
        EXPECT_EQ(Malloc.LiveBytes(Case.Name), 64);
        Malloc.Free(ByName);
        // Of the 40 + 24 = 64 bytes, the free takes off only the block's own 24.
        EXPECT_EQ(Malloc.LiveBytes(Case.Name), 40);
        Malloc.Free(ByTag);
        EXPECT_EQ(Malloc.LiveBlocks(Case.Name), 0);
        EXPECT_EQ(Malloc.LiveBytes(Case.Name), 0);
    }
}

TEST(MallocTagTest, NamedTagsKeepCountsApartFromTheFixedOnes)
{
    FMalloc Malloc;
    void* Std = Malloc.Malloc(16, EMallocTag::Std);
    void* Other = Malloc.Malloc(8, "other");
    // A null tag is counted under the name "untagged".
    void* Untagged = Malloc.Malloc(4, nullptr);
    EXPECT_EQ(Malloc.LiveBytes("std"), 16);
    EXPECT_EQ(Malloc.LiveBytes("new"), 0);
    EXPECT_EQ(Malloc.LiveBytes("other"), 8);
    EXPECT_EQ(Malloc.LiveBytes("untagged"), 4);
    // The block is recounted at its new size: 12 bytes, not 8 + 12.
    Other = Malloc.Realloc(Other, 12, "other");
    EXPECT_EQ(Malloc.LiveBytes("other"), 12);
    EXPECT_EQ(Malloc.LiveBytes("std"), 16);
    Malloc.Free(Std);
    Malloc.Free(Other);
    Malloc.Free(Untagged);
    EXPECT_EQ(Malloc.LiveBlocks("std") + Malloc.LiveBlocks("other") + Malloc.LiveBlocks("untagged"), 0);
}
}
