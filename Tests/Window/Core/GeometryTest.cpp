/*
 * Pins down how the rectangle and point records compare, archive and contain points, then how a
 * window answers hit tests and scroll bar queries. The record tests need no windows. The later
 * ones run on the shared fixture, which supplies the root that their windows are registered under.
 */
#include "WindowCoreTest.h"

#include <cmath>

TEST(GeometryRecordTest, ComparesExactly)
{
    const NCRect Rect{1.f, 2.f, 3.f, 4.f};
    EXPECT_TRUE(Rect == (NCRect{1.f, 2.f, 3.f, 4.f}));
    EXPECT_FALSE(Rect != (NCRect{1.f, 2.f, 3.f, 4.f}));
    EXPECT_TRUE(Rect != (NCRect{1.f, 2.f, 3.f, 4.5f}));
    EXPECT_TRUE((NCPoint{5.f, 6.f}) == (NCPoint{5.f, 6.f}));
    EXPECT_FALSE((NCPoint{5.f, 6.f}) != (NCPoint{5.f, 6.f}));
    EXPECT_TRUE((NCPoint{5.f, 6.f}) != (NCPoint{5.f, 6.5f}));
    // NaN differs from itself, which holds for a comparison of floats but not for one of raw
    // bytes.
    const NCPoint NaN{std::nanf(""), 0.f};
    EXPECT_FALSE(NaN == NaN);
}

TEST(GeometryRecordTest, ArchivesXYWidthHeightInFourBytesEach)
{
    NCRect Rect{1.f, 2.f, 3.f, 4.f};
    NCPoint Point{5.f, 6.f};
    TArray<BYTE> Bytes;
    FBufferWriter Writer(Bytes);
    Writer << Rect << Point;
    // Six floats of four bytes make 24, so neither record writes padding, a length or a version.
    ASSERT_EQ(Bytes.Num(), 24);
    const FLOAT Expected[] = {1.f, 2.f, 3.f, 4.f, 5.f, 6.f};
    for (INT Index = 0; Index < 6; ++Index)
    {
        FLOAT Value;
        // The bytes are copied out because a byte array may not be read through a float pointer.
        std::memcpy(&Value, Bytes.GetData() + 4 * Index, 4);
        EXPECT_EQ(Value, Expected[Index]) << Index;
    }
    FBufferReader Reader(Bytes);
    NCRect ReadRect;
    NCPoint ReadPoint;
    Reader << ReadRect << ReadPoint;
    EXPECT_EQ(ReadRect, Rect);
    EXPECT_EQ(ReadPoint, Point);
}

TEST(GeometryRecordTest, ContainsIncludesTheEdges)
{
    const NCRect Rect{10.f, 10.f, 20.f, 5.f};
    EXPECT_TRUE(Rect.Contains(NCPoint{10.f, 10.f}));
    // The far corner is 10 + 20 = 30 across and 10 + 5 = 15 down, and it still counts as inside.
    EXPECT_TRUE(Rect.Contains(NCPoint{30.f, 15.f}));
    EXPECT_FALSE(Rect.Contains(NCPoint{30.5f, 15.f}));
    EXPECT_FALSE(Rect.Contains(NCPoint{9.9f, 12.f}));
}

using WindowHitTest = WindowCoreTest;

TEST_F(WindowHitTest, IsFocusHitsShownWindowsEdgesIncludedOnWholePixels)
{
    NCTestWnd* Window = AddWnd(Root, TEXT("Window"), NCWS_Shown, 10.f, 10.f, 20.7f, 20.7f);
    // The far edges lie at 10 + 20.7 = 30.7, so pixel 30 hits and pixel 31 misses on both axes.
    const struct
    {
        INT X, Y;
        UBOOL bExpected;
    } Cases[] = {{10, 10, 1}, {30, 30, 1}, {31, 20, 0}, {20, 31, 0}, {9, 20, 0}, {20, 9, 0}};
    for (const auto& Case : Cases)
        EXPECT_EQ(Window->IsFocus(Case.X, Case.Y), Case.bExpected) << Case.X << "," << Case.Y;
    Window->HideWindow();
    EXPECT_FALSE(Window->IsFocus(20, 20));
}

// A window without a scroll bar ignores a placement and reads its offsets as 0, whatever its
// caller held before.
TEST_F(WindowHitTest, APlainWindowReadsItsScrollBarOffsetsAsZero)
{
    NCTestWnd* Window = AddWnd(Root, TEXT("Window"));
    Window->SetScrollBarPosition(3, 4, 5);
    // The values start nonzero so that a getter which leaves its arguments alone would fail.
    INT X = 7, Y = 8, HeightOffset = 9;
    Window->GetScrollBarPosition(X, Y, HeightOffset);
    EXPECT_EQ(X, 0);
    EXPECT_EQ(Y, 0);
    EXPECT_EQ(HeightOffset, 0);
}
