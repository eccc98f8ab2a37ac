/*
 * Tests of the input method calls against a stub whose composition and candidates each test sets.
 * The fixture resets that stub before and after every test, so nothing set in one reaches the
 * next. A test sets the state first, then takes a context, queries it and releases it.
 */
#include "Core.h"
#include "Imm.h"

#include <gtest/gtest.h>

namespace
{
class ImmTest : public ::testing::Test
{
protected:
    void SetUp() override { ImmStub_Reset(); }
    void TearDown() override { ImmStub_Reset(); }
};
}

// Parts of a composition that hold nothing copy nothing and answer 0 bytes, with or without a
// buffer to copy into.
TEST_F(ImmTest, EmptyCompositionPartsCopyNothing)
{
    ImmStub_SetComposition(FImmComposition{});
    HIMC Context = ImmGetContext(nullptr);
    const DWORD Parts[] = {GCS_RESULTSTR, GCS_COMPSTR, GCS_COMPATTR, GCS_COMPCLAUSE};
    for (DWORD Part : Parts)
    {
        // The fill is non-zero so that a stray write, even of a lone terminator, would show in the
        // first byte.
        BYTE Buffer[8] = {0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A};
        EXPECT_EQ(ImmGetCompositionStringW(Context, Part, Buffer, sizeof(Buffer)), 0) << Part;
        EXPECT_EQ(Buffer[0], 0x5A) << Part;
        EXPECT_EQ(ImmGetCompositionStringW(Context, Part, nullptr, 0), 0) << Part;
    }
    ImmReleaseContext(nullptr, Context);
}

TEST_F(ImmTest, AnEmptyCandidateIsListedWithItsTerminatorOnly)
{
    TArray<FString> Candidates;
    Candidates.AddItem(FString());
    Candidates.AddItem(TEXT("b"));
    ImmStub_SetCandidates(Candidates, 1, 0, 9);
    HIMC Context = ImmGetContext(nullptr);
    // Called without a buffer, this gives the byte size to allocate; the second call must return
    // the same number.
    const DWORD Size = ImmGetCandidateListW(Context, 0, nullptr, 0);
    TArray<BYTE> Bytes;
    Bytes.AddZeroed(static_cast<INT>(Size));
    auto* List = reinterpret_cast<CANDIDATELIST*>(Bytes.GetData());
    ASSERT_EQ(ImmGetCandidateListW(Context, 0, List, Size), Size);
    ASSERT_EQ(List->dwCount, 2u);
    // The offsets count bytes from the start of the list structure, so they are added to a byte
    // pointer.
    const BYTE* Base = Bytes.GetData();
    const DWORD* Offsets = List->dwOffset;
    EXPECT_EQ(*reinterpret_cast<const TCHAR*>(Base + Offsets[0]), 0);
    EXPECT_EQ(*reinterpret_cast<const TCHAR*>(Base + Offsets[1]), 'b');
    ImmReleaseContext(nullptr, Context);
}
