// The scroll window: its bar, content height and range, the offset that buttons, slider, keys and
// wheel give it, the children it moves and clips in container mode, and the wheel that reaches it
// through its frame window.
#include "ControlsTest.h"

#include "Controls/NCPushButton.h"
#include "Controls/NCScrollWnd.h"
#include "Controls/NCSliderBar.h"

namespace
{
// The frame at (100, 100); the scroll window at (20, 20) inside it, 200 x 150.
constexpr INT ScrollY = 120;

WPARAM Wheel(INT Delta)
{
    return static_cast<WPARAM>(static_cast<UINT>(Delta & 0xFFFF) << 16);
}

class ScrollWndTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        Frame = AddFrame(TEXT("Frame"), NewScript(), 100.f, 100.f, 300.f, 300.f);
        Scroll = AddScroll(Frame);
        Journal().Empty();
    }

    static NCScrollWnd* AddScroll(NCWindowBase* Parent)
    {
        auto* Made = new NCScrollWnd;
        Made->SetWindowName(TEXT("Scroll"), 0);
        Made->SetPosition(20.f, 20.f, 200.f, 150.f);
        EXPECT_NE(Parent->RegisterChildWindow(Made, NCWS_Shown), nullptr);
        return Made;
    }

    // A container scroll window with a child window at (10, Y) inside it.
    NCWnd* AddContent(FLOAT Y)
    {
        Scroll->SetBaseClip(0);
        auto* Child = new NCWnd;
        Child->SetPosition(10.f, Y, 90.f, 26.f);
        EXPECT_NE(Scroll->RegisterChildWindow(Child, NCWS_Shown), nullptr);
        return Child;
    }

    INT SliderPos() const { return Scroll->GetSliderBar()->GetCurrentPos(); }
    static NCRect RectOf(NCWnd* Window) { return Window->GetWindowRect(); }

    NCControlsTestFrame* Frame = nullptr;
    NCScrollWnd* Scroll = nullptr;
};
}

TEST_F(ScrollWndTest, ThePartsTakeConsecutiveIdentitiesAndLineTheRightEdge)
{
    const INT First = Scroll->GetUpButton()->GetControlID();
    EXPECT_EQ(Scroll->GetDownButton()->GetControlID(), First + 1);
    EXPECT_EQ(Scroll->GetSliderBar()->GetControlID(), First + 2);
    NCScrollWnd* Next = AddScroll(Frame);
    EXPECT_EQ(Next->GetUpButton()->GetControlID(), First + 3);

    EXPECT_EQ(RectOf(Scroll->GetUpButton()), (NCRect{305.f, 120.f, 15.f, 15.f}));
    EXPECT_EQ(RectOf(Scroll->GetDownButton()), (NCRect{305.f, 255.f, 15.f, 15.f}));
    EXPECT_EQ(RectOf(Scroll->GetSliderBar()), (NCRect{305.f, 135.f, 15.f, 120.f}));

    // The bar's offsets; a negative bottom moves the down button up.
    Scroll->SetScrollBarPosition(-5, 10, -10);
    EXPECT_EQ(RectOf(Scroll->GetUpButton()), (NCRect{300.f, 130.f, 15.f, 15.f}));
    EXPECT_EQ(RectOf(Scroll->GetSliderBar()), (NCRect{300.f, 145.f, 15.f, 100.f}));
    EXPECT_EQ(RectOf(Scroll->GetDownButton()), (NCRect{300.f, 245.f, 15.f, 15.f}));
    INT X = 0, Top = 0, Bottom = 0;
    Scroll->GetScrollBarPosition(X, Top, Bottom);
    EXPECT_EQ((NCRect{FLOAT(X), FLOAT(Top), FLOAT(Bottom), 0.f}), (NCRect{-5.f, 10.f, -10.f, 0.f}));
}

// Content as tall as the window fits: nothing to scroll, the buttons hide.
TEST_F(ScrollWndTest, TheContentHeightGivesTheRangeOrTakesTheViewBackToTheTop)
{
    const struct
    {
        INT Content;
        INT Stored;
        INT MinOffset;
        INT ThumbLength;
        UBOOL bButtons;
    } Cases[] = {{400, 400, -250, 45, 1}, {150, 0, 0, 120, 0}, {100, 0, 0, 120, 0}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Content);
        Scroll->SetScrollPosition(300);
        Scroll->SetMaxHeight(Case.Content);
        EXPECT_EQ(Scroll->GetMaxHeight(), Case.Stored);
        EXPECT_EQ(Scroll->GetMinOffset(), Case.MinOffset);
        EXPECT_EQ(Scroll->GetSliderBar()->GetThumbLength(), Case.ThumbLength);
        EXPECT_EQ(Scroll->GetUpButton()->IsShowWindow(0) != 0, Case.bButtons != 0);
        EXPECT_EQ(Scroll->GetDownButton()->IsShowWindow(0) != 0, Case.bButtons != 0);
    }
    EXPECT_EQ(Scroll->GetScrollOffsetY(), 0.f);

    // Showing the window shows the whole bar again until the next content height.
    Scroll->ShowWindow();
    EXPECT_TRUE(Scroll->GetUpButton()->IsShowWindow(0));
    EXPECT_TRUE(Scroll->GetDownButton()->IsShowWindow(0));
    Scroll->SetMaxHeight(100);
    EXPECT_FALSE(Scroll->GetUpButton()->IsShowWindow(0));
}

// The offset lands on whole scroll units at or above the slider's position, while the children
// follow the slider to the pixel.
TEST_F(ScrollWndTest, ASliderMoveScrollsByWholeUnitsAndMovesTheChildrenByItsPixels)
{
    NCWnd* Child = AddContent(10.f);
    Scroll->SetMaxHeight(400);
    const struct
    {
        INT Position;
        FLOAT Offset;
        FLOAT ChildY;
    } Cases[] = {{37, -45.f, 93.f}, {0, 0.f, 130.f}, {250, -250.f, -120.f}, {400, -250.f, -270.f}};
    for (const auto& Case : Cases)
    {
        Scroll->SetScrollPosition(Case.Position);
        EXPECT_EQ(Scroll->GetScrollOffsetY(), Case.Offset) << Case.Position;
        EXPECT_EQ(RectOf(Child).Y, Case.ChildY) << Case.Position;
        EXPECT_TRUE(Scroll->IsSkipNextWheel());
    }
    EXPECT_EQ(RectOf(Scroll->GetUpButton()).Y, 120.f);
}

TEST_F(ScrollWndTest, TheArrowsStepByTheUnitWithinTheRangeAndMoveTheSlider)
{
    Scroll->SetMaxHeight(200);
    // Pressing the down arrow steps at once; the repeats step on while it is held.
    MoveTo(310, 260);
    Press(310, 260);
    EXPECT_EQ(Scroll->GetScrollOffsetY(), -15.f);
    EXPECT_EQ(SliderPos(), 15);
    Tick(13, SixtiethSecond);
    EXPECT_EQ(Scroll->GetScrollOffsetY(), -30.f);
    Tick(40, SixtiethSecond);
    EXPECT_EQ(Scroll->GetScrollOffsetY(), -50.f);
    EXPECT_EQ(SliderPos(), 50);
    Release(310, 260);

    Scroll->OnUpBtnClick();
    EXPECT_EQ(Scroll->GetScrollOffsetY(), -35.f);
    EXPECT_EQ(Scroll->GetLastScrollDeltaY(), -15.f);

    // At the top the up arrow changes nothing, not even the slider.
    Scroll->SetScrollPosition(0);
    Scroll->GetSliderBar()->SetCurrentPos(7);
    Scroll->OnUpBtnClick();
    EXPECT_EQ(Scroll->GetScrollOffsetY(), 0.f);
    EXPECT_EQ(Scroll->GetLastScrollDeltaY(), 0.f);
    EXPECT_EQ(SliderPos(), 7);
}

// Minimum offset -150, unit 10, page step 100; each key counts as handled even when it cannot
// move, others are left to the window.
TEST_F(ScrollWndTest, PageAndArrowKeysScrollWithinTheRange)
{
    Scroll->SetMaxHeight(300);
    Scroll->SetScrollUnit(10);
    const struct
    {
        WPARAM Key;
        INT StartPosition;
        FLOAT Offset;
        INT SliderPosition;
    } Cases[] = {
        {0x22, 80, -150.f, 150}, {0x22, 150, -150.f, 150}, {0x21, 80, 0.f, 0},   {0x21, 0, 0.f, 0},
        {0x28, 80, -90.f, 90},   {0x26, 80, -70.f, 70},    {0x26, 0, 0.f, 0},    {0x24, 80, -80.f, 80},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Key << " from " << Case.StartPosition);
        Scroll->SetScrollPosition(Case.StartPosition);
        const INT Handled = Scroll->DispatchWndMsg(WM_KEYDOWN, Case.Key, 0);
        EXPECT_EQ(Scroll->GetScrollOffsetY(), Case.Offset);
        EXPECT_EQ(SliderPos(), Case.SliderPosition);
        if (Case.Key != 0x24)
        {
            EXPECT_EQ(Handled, 1);
        }
    }
}

// A notch moves three units (one when a script set the unit); deltas below a notch move nothing.
TEST_F(ScrollWndTest, TheWheelMovesByNotchesWithinTheRange)
{
    Scroll->SetMaxHeight(400);
    const struct
    {
        INT StartPosition;
        INT Delta;
        FLOAT Offset;
    } Cases[] = {
        {0, -120, -45.f}, {0, -119, 0.f}, {90, 119, -90.f}, {90, 240, 0.f}, {240, -240, -250.f}, {0, 120, 0.f},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Delta << " from " << Case.StartPosition);
        Scroll->SetScrollPosition(Case.StartPosition);
        EXPECT_EQ(Scroll->DispatchWndMsg(WM_MOUSEWHEEL, Wheel(Case.Delta), 0), 1);
        EXPECT_EQ(Scroll->GetScrollOffsetY(), Case.Offset);
        EXPECT_EQ(SliderPos(), static_cast<INT>(-Case.Offset));
    }
}

// After a slider move the first wheel event that could move is swallowed; one that cannot move
// leaves the skip pending.
TEST_F(ScrollWndTest, AScriptSetUnitMovesOneUnitPerNotchAfterSkippingTheWheelEventAfterASliderMove)
{
    Scroll->SetMaxHeight(400);
    Scroll->SetFixedUnitWheel(1);
    Scroll->SetScrollPosition(0);
    Scroll->DispatchWndMsg(WM_MOUSEWHEEL, Wheel(120), 0);
    EXPECT_TRUE(Scroll->IsSkipNextWheel());
    Scroll->DispatchWndMsg(WM_MOUSEWHEEL, Wheel(-120), 0);
    EXPECT_EQ(Scroll->GetScrollOffsetY(), 0.f);
    EXPECT_FALSE(Scroll->IsSkipNextWheel());
    Scroll->DispatchWndMsg(WM_MOUSEWHEEL, Wheel(-240), 0);
    EXPECT_EQ(Scroll->GetScrollOffsetY(), -30.f);

    // Zero notches take the downward branch: no move, but the skip is cleared.
    Scroll->SetScrollPosition(30);
    Scroll->DispatchWndMsg(WM_MOUSEWHEEL, Wheel(60), 0);
    EXPECT_EQ(Scroll->GetScrollOffsetY(), -30.f);
    EXPECT_FALSE(Scroll->IsSkipNextWheel());
}

// Registering the scroll window marked it and its frame windows; an unhandled wheel on the
// focused frame is offered to its children.
TEST_F(ScrollWndTest, TheWheelReachesTheScrollWindowThroughItsFocusedFrame)
{
    NCControlsTestFrame* Outer = AddFrame(TEXT("Outer"), NewScript(), 500.f, 100.f, 300.f, 300.f);
    NCControlsTestFrame* Inner = AddFrame(TEXT("Inner"), nullptr, 10.f, 10.f, 280.f, 280.f, Outer);
    NCScrollWnd* Nested = AddScroll(Inner);
    for (NCWindowBase* Window : {static_cast<NCWindowBase*>(Nested), static_cast<NCWindowBase*>(Inner),
                                 static_cast<NCWindowBase*>(Outer), static_cast<NCWindowBase*>(Frame)})
        EXPECT_TRUE(Window->HasWindowStyle(NCWS_HoldsScrollWnd));
    EXPECT_FALSE(Root()->HasWindowStyle(NCWS_HoldsScrollWnd));

    Scroll->SetMaxHeight(400);
    Frame->SetFocus();
    Send(WM_MOUSEWHEEL, Wheel(-120), 0);
    EXPECT_EQ(Scroll->GetScrollOffsetY(), -45.f);
}

// The tree variant neither stores the height nor clamps the offset, but puts the view back at the
// top once the thumb runs past the track.
TEST_F(ScrollWndTest, TheTreeVariantResetsTheViewWhenTheThumbRanPastTheTrack)
{
    Scroll->SetMaxHeight2(600);
    EXPECT_EQ(Scroll->GetMinOffset(), -450);
    EXPECT_EQ(Scroll->GetSliderBar()->GetRange(), 600);
    EXPECT_EQ(Scroll->GetMaxHeight(), 0);
    EXPECT_TRUE(Scroll->GetDownButton()->IsShowWindow(0));

    Scroll->SetMaxHeight(400);
    Scroll->SetScrollPosition(250);
    Scroll->SetMaxHeight2(100);
    EXPECT_EQ(Scroll->GetMinOffset(), 0);
    EXPECT_EQ(Scroll->GetScrollOffsetY(), -250.f);
    EXPECT_EQ(Scroll->GetMaxHeight(), 400);

    Scroll->SetMaxHeight2(600);
    EXPECT_EQ(Scroll->GetScrollOffsetY(), 0.f);
    EXPECT_EQ(Scroll->GetMinOffset(), 0);
    EXPECT_EQ(SliderPos(), 0);
}

TEST_F(ScrollWndTest, ClearScrollUnitPutsTheSliderBackButKeepsTheOffset)
{
    Scroll->SetMaxHeight(400);
    Scroll->SetScrollPosition(100);
    Scroll->ClearScrollUnit();
    EXPECT_EQ(SliderPos(), 0);
    EXPECT_EQ(Scroll->GetSliderBar()->GetThumbPos(), 0);
    EXPECT_EQ(Scroll->GetScrollOffsetY(), -105.f);
}

// In container mode the window draws nothing of its own and what its children draw is cut to it.
TEST_F(ScrollWndTest, AContainerClipsWhatItsChildrenDraw)
{
    auto* Item = new NCButton(TEXT("SampleUI.Button.Normal"), TEXT("SampleUI.Button.Pushed"), 0);
    Item->SetPosition(10.f, 140.f, 90.f, 26.f);
    Scroll->SetBaseClip(0);
    ASSERT_NE(Scroll->RegisterChildWindow(Item, NCWS_Shown), nullptr);
    Paint();
    const FCanvasCall* Tile = nullptr;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        if (Call.Op == COP_DrawTile && Call.X == 130.f)
            Tile = &Call;
    }
    ASSERT_NE(Tile, nullptr);
    EXPECT_EQ(Tile->Y, 260.f);
    EXPECT_EQ(Tile->Clip.Y, 260);
    EXPECT_EQ(Tile->Clip.Height, ScrollY + 150 - 260);
}

TEST_F(ScrollWndTest, ADestroyedScrollWindowLeavesNoLiveTimer)
{
    Scroll->SetMaxHeight(400);
    MoveTo(310, 260);
    Press(310, 260);
    const NCWindowBase* Arrow = Scroll->GetDownButton();
    RemoveWnd(Scroll);
    for (const NCTimerInfo& Timer : Console->GetTimers())
        EXPECT_TRUE(Timer.Owner != Arrow || Timer.bKilled);
    Tick(30, SixtiethSecond);
}
