// The slider bar: its thumb for a range and page, positions both ways, the drag and its limits,
// and the three thumb pieces it paints.
#include "ControlsTest.h"

#include "Controls/NCSliderBar.h"

namespace
{
// The frame at (100, 100); the vertical bar at (20, 20) inside it, 15 x 200.
constexpr INT BarId = 51;
constexpr INT BarX = 127;
constexpr INT SliderTop = 120;

class SliderBarTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        Frame = AddFrame(TEXT("Frame"), NewScript(), 100.f, 100.f, 300.f, 300.f);
        Bar = AddBar(0, 20.f, 20.f, 15.f, 200.f);
        Journal().Empty();
    }

    NCSliderBar* AddBar(UBOOL bHorizontal, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height)
    {
        auto* Made = new NCSliderBar(TEXT("QvUI_CH3.ScrollBar.SliderBarTop"), TEXT("QvUI_CH3.ScrollBar.SliderBarCenter"),
                                     TEXT("QvUI_CH3.ScrollBar.SliderBarBottom"), bHorizontal);
        Made->SetControlID(BarId);
        Made->SetPosition(X, Y, Width, Height);
        EXPECT_NE(Frame->RegisterChildWindow(Made, NCWS_Shown), nullptr);
        return Made;
    }

    // Grabs the thumb Offset pixels below its top.
    void Grab(INT Offset)
    {
        const INT Y = SliderTop + Bar->GetThumbPos() + Offset;
        MoveTo(BarX, Y);
        Press(BarX, Y);
    }

    NCControlsTestFrame* Frame = nullptr;
    NCSliderBar* Bar = nullptr;
};
}

// The thumb is the page's share of the track, at least 15 long; with nothing to scroll it fills
// the track and the bar hides. No range ever divides: an empty range or track leaves no room.
TEST_F(SliderBarTest, TheThumbIsThePageShareOfTheTrackAndTheBarHidesWhenAllFits)
{
    const struct
    {
        INT Range;
        INT Page;
        FLOAT Track;
        INT ThumbLength;
        INT FreeTrack;
        UBOOL bShown;
    } Cases[] = {
        {100, 20, 200.f, 40, 160, 1}, {1000, 10, 100.f, 15, 85, 1}, {50, 50, 200.f, 200, 0, 0},
        {100, 20, 0.f, 15, 0, 1},     {0, -5, 200.f, 200, 0, 0},    {100, 20, 10.f, 15, 0, 1},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Range << "/" << Case.Page << " on " << Case.Track);
        Bar->HideWindow();
        Bar->SetWindowSize(15.f, Case.Track);
        Bar->SetMaxRange(Case.Range, Case.Page);
        EXPECT_EQ(Bar->GetThumbLength(), Case.ThumbLength);
        EXPECT_EQ(Bar->GetFreeTrack(), Case.FreeTrack);
        EXPECT_EQ(Bar->IsShowWindow(0) != 0, Case.bShown != 0);
    }
}

// A position is taken as given, also right after the range shrank below the one stored before:
// an owner whose content got shorter moves the thumb with its first call.
TEST_F(SliderBarTest, APositionPlacesTheThumbAlsoAfterTheRangeShrankBelowTheStoredOne)
{
    Bar->SetMaxRange(100, 20);
    const struct
    {
        INT Range;
        INT Position;
        INT ThumbAfter;
    } Steps[] = {{100, 40, 80}, {100, 150, 300}, {100, 10, 20}, {100, 90, 180}, {40, 10, 50}};
    for (const auto& Step : Steps)
    {
        Bar->SetMaxRange(Step.Range, 20);
        Bar->SetCurrentPos(Step.Position);
        EXPECT_EQ(Bar->GetCurrentPos(), Step.Position) << Step.Range << " " << Step.Position;
        EXPECT_EQ(Bar->GetThumbPos(), Step.ThumbAfter) << Step.Range << " " << Step.Position;
    }
}

// Range 100, page 20, track 200: each pixel of the 160 free ones is half a content unit. A pointer
// past the end holds the thumb there until it comes back over the grab point.
TEST_F(SliderBarTest, DraggingTheThumbReportsPositionsAndStopsAtTheEnds)
{
    Bar->SetMaxRange(100, 20);
    Grab(10);
    const struct
    {
        INT PointerY;
        INT ThumbPos;
        const TCHAR* Report;
    } Moves[] = {
        {SliderTop + 60, 50, TEXT("0x501 51 25")},  {SliderTop + 280, 160, TEXT("0x501 51 80")},
        {SliderTop + 290, 160, nullptr},            {SliderTop + 170, 160, nullptr},
        {SliderTop + 130, 120, TEXT("0x501 51 60")}, {SliderTop - 50, 0, TEXT("0x501 51 0")},
        {SliderTop + 5, 0, nullptr},
    };
    for (const auto& Move : Moves)
    {
        Journal().Empty();
        MoveTo(BarX, Move.PointerY, 1);
        EXPECT_EQ(Bar->GetThumbPos(), Move.ThumbPos) << Move.PointerY;
        EXPECT_EQ(Journal(), Move.Report ? Lines({Move.Report}) : TArray<FString>()) << Move.PointerY;
    }
    Release(BarX, SliderTop + 5);
    EXPECT_FALSE(Bar->IsDragging());
    EXPECT_TRUE(Frame->IsFocused());
}

TEST_F(SliderBarTest, ThePressMustLandOnTheThumbOfABarWithSomethingToScroll)
{
    Bar->SetMaxRange(100, 20);
    Bar->SetCurrentPos(40);
    Grab(-20);
    EXPECT_FALSE(Bar->IsDragging());
    Release(BarX, SliderTop);

    Bar->SetMaxRange(20, 20);
    Bar->ShowWindow();
    Grab(5);
    EXPECT_FALSE(Bar->IsDragging());
    MoveTo(BarX, SliderTop + 100, 1);
    EXPECT_EQ(Journal(), TArray<FString>());
}

TEST_F(SliderBarTest, ClearPutsThumbAndPositionsBackAndKeepsTheRange)
{
    Bar->SetMaxRange(100, 20);
    Bar->SetCurrentPos(40);
    Bar->Clear();
    EXPECT_EQ(Bar->GetThumbPos(), 0);
    EXPECT_EQ(Bar->GetThumbLength(), 0);
    EXPECT_EQ(Bar->GetCurrentPos(), 0);
    EXPECT_EQ(Bar->GetPageSize(), 0);
    EXPECT_EQ(Bar->GetRange(), 100);
    EXPECT_EQ(Bar->GetFreeTrack(), 160);
}

// The end pieces are 8 long; the middle piece stretches between them.
TEST_F(SliderBarTest, TheThumbIsPaintedFromItsThreePiecesAlongEitherAxis)
{
    Bar->SetMaxRange(100, 20);
    Bar->SetCurrentPos(40);
    EXPECT_EQ(PaintedTiles(), Lines({TEXT("QvUI_CH3.ScrollBar.SliderBarTop 120 200 15 8 255"),
                                     TEXT("QvUI_CH3.ScrollBar.SliderBarBottom 120 232 15 8 255"),
                                     TEXT("QvUI_CH3.ScrollBar.SliderBarCenter 120 208 15 24 255")}));

    RemoveWnd(Bar);
    Bar = AddBar(1, 20.f, 20.f, 200.f, 15.f);
    Bar->SetMaxRange(100, 20);
    Bar->SetCurrentPos(40);
    EXPECT_EQ(PaintedTiles(), Lines({TEXT("QvUI_CH3.ScrollBar.SliderBarTop 200 120 8 15 255"),
                                     TEXT("QvUI_CH3.ScrollBar.SliderBarBottom 232 120 8 15 255"),
                                     TEXT("QvUI_CH3.ScrollBar.SliderBarCenter 208 120 24 15 255")}));
}
