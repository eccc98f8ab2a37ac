// The slider control: its track layout, the thumb's place at each tick, snapping by click and
// drag, the step buttons' sizes, the script event of every placement and what it paints.
#include "ControlsTest.h"

#include "Controls/NCPushButton.h"
#include "Controls/NCSliderCtrl.h"
#include "Controls/NCThumbButton.h"

namespace
{
// The frame at (100, 100); the slider at (20, 20) inside it, 100 x 16.
constexpr INT SliderX = 120;
constexpr INT SliderY = 120;
const TCHAR* const TickMark = TEXT("SampleUI.Slider.Tick");

// Places one slider in a frame and reads back its layout, paint order and script events.
// Rectangles are in screen coordinates, so the slider's left end is x = 120 and its right end x =
// 220.
class SliderCtrlTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        Frame = AddFrame(TEXT("Frame"), NewScript(), 100.f, 100.f, 300.f, 300.f);
        Slider = new NCSliderCtrl;
        Slider->SetWindowName(TEXT("Slider"), 0);
        Slider->SetPosition(20.f, 20.f, 100.f, 16.f);
        ASSERT_NE(Frame->RegisterChildWindow(Slider, NCWS_Shown), nullptr);
        // Registering the slider already places the thumb and raises a tick event. Without this,
        // that event would show up in each test that compares the journal.
        Journal().Empty();
    }

    NCRect ThumbRect() const { return Slider->GetThumb()->GetWindowRect(); }

    NCControlsTestFrame* Frame = nullptr;
    NCSliderCtrl* Slider = nullptr;
};
}

// 100 pixels, no step buttons, an 8-pixel thumb kept inside: 92 pixels between the two stops.
TEST_F(SliderCtrlTest, TheDefaultSliderHasTwoStopsAcrossTheTrackLessTheThumb)
{
    // Without a call to set them there are two ticks, so one spacing spans the whole track: 100 -
    // 8 = 92, and tick 1 puts the thumb's left edge at 120 + 92 = 212.
    EXPECT_EQ(Slider->GetTotalTickCount(), 2);
    EXPECT_EQ(Slider->GetTrackLength(), 92);
    EXPECT_EQ(Slider->GetTickSpacing(), 92.f);
    EXPECT_EQ(ThumbRect(), (NCRect{120.f, 120.f, 8.f, 16.f}));
    Slider->SetCurrentTick(1);
    EXPECT_EQ(ThumbRect().X, 212.f);
    // Paint order matters here: the back comes first, so the thumb is drawn over it.
    EXPECT_EQ(PaintedTiles(), Lines({TEXT("QvUI_CH3.Button.slider_back 120 120 100 16 255"),
                                     TEXT("QvUI_CH3.button.slider_cursor 212 120 8 16 255")}));
}

// Ticks run from 0 to count - 1, so 99 of 5 becomes 4 and -3 becomes 0. Counts of 0 and 1 leave
// tick 0 as the one possible result, never a negative tick.
TEST_F(SliderCtrlTest, TheTickIsClampedToTheStops)
{
    Slider->SetTotalTickCount(5);
    const struct
    {
        INT Count;
        INT Requested;
        INT Tick;
    } Cases[] = {{5, -3, 0}, {5, 99, 4}, {5, 3, 3}, {0, 2, 0}, {1, 1, 0}};
    for (const auto& Case : Cases)
    {
        Slider->SetTotalTickCount(Case.Count);
        Slider->SetCurrentTick(Case.Requested);
        EXPECT_EQ(Slider->GetCurrentTick(), Case.Tick) << Case.Count << " " << Case.Requested;
    }
}

// Five ticks on 100 pixels with the thumb centred on its stop: 25 pixels apart. A click 60 pixels
// in is 2.4 stops; the thumb dragged 240 pixels in is 9.6 stops, past the last.
TEST_F(SliderCtrlTest, AClickOrADragSnapsTheThumbToTheNearestTick)
{
    Slider->SetTotalTickCount(5);
    // Centred on its stop, the thumb no longer shortens the track, so the spacing is 100 / 4 = 25
    // instead of 92 / 4 = 23.
    Slider->SetThumbBtnInclusive(0);
    Slider->SetCurrentTick(0);
    EXPECT_EQ(Slider->GetTickSpacing(), 25.f);
    // At tick 0 the thumb covers x 116 to 124, so 4 of its pixels lie left of the slider. Both
    // windows carry the style for content that reaches outside the parent.
    EXPECT_TRUE(Slider->GetThumb()->HasWindowStyle(NCWS_ChildrenOutside));
    EXPECT_TRUE(Slider->HasWindowStyle(NCWS_ChildrenOutside));

    Journal().Empty();
    MoveTo(SliderX + 60, SliderY + 8);
    // The press at x = 180 is on the bare track, as the thumb ends at 124. 60 / 25 = 2.4 rounds to
    // tick 2, whose centre is 170 and whose thumb starts at 166.
    Press(SliderX + 60, SliderY + 8);
    Release(SliderX + 60, SliderY + 8);
    EXPECT_EQ(Slider->GetCurrentTick(), 2);
    EXPECT_EQ(ThumbRect().X, static_cast<FLOAT>(SliderX + 50 - 4));
    // Press and release together place the thumb once, so one click gives one event.
    EXPECT_EQ(Journal(), Lines({TEXT("OnModifyCurrentTickSliderCtrl Slider 2")}));

    // x = 170 is the middle of the thumb just placed. The press must hit the thumb itself for the
    // slider to enter its scrolling state.
    MoveTo(SliderX + 50, SliderY + 8);
    Press(SliderX + 50, SliderY + 8);
    EXPECT_TRUE(Slider->IsMouseScrolling());
    // The pointer is now at x = 360, well outside the slider, and the drag still follows it. 9.6
    // stops is held at the last tick, 4.
    MoveTo(SliderX + 240, SliderY + 8, 1);
    EXPECT_EQ(Slider->GetCurrentTick(), 4);
    Release(SliderX + 240, SliderY + 8);
    EXPECT_FALSE(Slider->IsMouseScrolling());
}

// Along y the thumb's height counts against the track: 100 - 16 = 84, or 42 per tick for three
// ticks. Tick 1 is at y = 120 + 42 = 162, and across the bar the 8-pixel thumb is centred in 16,
// at x = 124.
TEST_F(SliderCtrlTest, AVerticalSliderRunsAlongY)
{
    Slider->SetWindowSize(16.f, 100.f);
    Slider->SetIsVerticalType(1);
    Slider->SetTotalTickCount(3);
    Slider->SetCurrentTick(1);
    EXPECT_TRUE(Slider->GetThumb()->IsVerticalType());
    EXPECT_EQ(Slider->GetTrackLength(), 84);
    EXPECT_EQ(ThumbRect(), (NCRect{124.f, 162.f, 8.f, 16.f}));
    // The argument is a screen coordinate on the slider's axis, here y = 210 and not the distance
    // of 90.
    Slider->OnScrollMove(SliderY + 90);
    EXPECT_EQ(Slider->GetCurrentTick(), 2);
}

// Both step buttons take the size; the track loses their lengths and the stops start after the
// first one.
TEST_F(SliderCtrlTest, StepButtonsShortenTheTrackAndRepeatAtTheAutoHitTime)
{
    EXPECT_EQ(Slider->GetPushButtonWidth(), 0);
    // One setter sizes both buttons: the left one starts at 120 and the right one ends at 220, so
    // it starts at 208.
    Slider->SetPushButtonWidth(12);
    Slider->SetPushButtonHeight(16);
    Slider->SetPushButtonAutoHitTime(150);
    EXPECT_EQ(Slider->GetLeftButton()->GetWindowRect(), (NCRect{120.f, 120.f, 12.f, 16.f}));
    EXPECT_EQ(Slider->GetRightButton()->GetWindowRect(), (NCRect{208.f, 120.f, 12.f, 16.f}));
    EXPECT_EQ(Slider->GetRightButton()->GetRepeatInterval(), 150);
    // 100 - 2 x 12 for the buttons - 8 for the thumb = 68. The 10-pixel thumb set below brings it
    // to 66.
    EXPECT_EQ(Slider->GetTrackLength(), 68);
    EXPECT_EQ(ThumbRect().X, 132.f);
    Slider->SetThumbButtonWidth(10);
    EXPECT_EQ(Slider->GetThumbButtonWidth(), 10);
    EXPECT_EQ(Slider->GetThumbButtonHeight(), 16);
    EXPECT_EQ(Slider->GetTrackLength(), 66);
}

// Every placement raises the event, also when the tick stays; the creation placed it too.
TEST_F(SliderCtrlTest, EveryPlacementRaisesTheTickEvent)
{
    // Four calls give four events, all with tick 1: the repeated tick counts, and the two size
    // setters place the thumb again although they name no tick.
    Slider->SetCurrentTick(1);
    Slider->SetCurrentTick(1);
    Slider->SetThumbButtonHeight(12);
    Slider->SetPushButtonWidth(4);
    EXPECT_EQ(Journal(), Lines({TEXT("OnModifyCurrentTickSliderCtrl Slider 1"),
                                        TEXT("OnModifyCurrentTickSliderCtrl Slider 1"),
                                        TEXT("OnModifyCurrentTickSliderCtrl Slider 1"),
                                        TEXT("OnModifyCurrentTickSliderCtrl Slider 1")}));

    Journal().Empty();
    auto* Another = new NCSliderCtrl;
    // The name has to be set before registration, because the event raised during creation carries
    // it.
    Another->SetWindowName(TEXT("Another"), 0);
    ASSERT_NE(Frame->RegisterChildWindow(Another, NCWS_Shown), nullptr);
    EXPECT_EQ(Journal(), Lines({TEXT("OnModifyCurrentTickSliderCtrl Another 0")}));
}

// Tick marks at the interior stops only; a disabled slider draws its disabled back texture.
TEST_F(SliderCtrlTest, PaintDrawsTheBackOfTheStateAndTheInteriorTickMarks)
{
    Slider->SetTotalTickCount(5);
    Slider->SetThumbBtnInclusive(0);
    Slider->SetTickTexture(TickMark);
    Slider->SetDisableBackTexture(TEXT("SampleUI.Button.Disabled"));
    Slider->SetCurrentTick(0);
    TArray<FString> Tiles = PaintedTiles();
    // One back, three marks for ticks 1 to 3 and the thumb make five tiles. The 3-pixel marks are
    // centred on their stops: 120 + 25 - 1 = 144, then 25 further each time.
    ASSERT_EQ(Tiles.Num(), 5);
    EXPECT_EQ(Tiles[0], FString(TEXT("QvUI_CH3.Button.slider_back 120 120 100 16 255")));
    EXPECT_EQ(Tiles[1], FString(TEXT("SampleUI.Slider.Tick 144 120 3 16 255")));
    EXPECT_EQ(Tiles[2], FString(TEXT("SampleUI.Slider.Tick 169 120 3 16 255")));
    EXPECT_EQ(Tiles[3], FString(TEXT("SampleUI.Slider.Tick 194 120 3 16 255")));

    Slider->SetEnable(0);
    EXPECT_EQ(PaintedTiles()[0], FString(TEXT("SampleUI.Button.Disabled 120 120 100 16 255")));
    // Emptying the back texture leaves the disabled and tick textures as they were.
    Slider->SetBackTexture(FString());
    EXPECT_TRUE(Slider->GetBackTexture().IsEmpty());
    EXPECT_TRUE(Slider->GetDisableTexture().Equals(TEXT("SampleUI.Button.Disabled")));
    EXPECT_TRUE(Slider->GetTickTexture().Equals(TickMark));
}

// The six names all differ, so a setter or getter that reached the wrong child or the wrong state
// would show as a mismatch.
TEST_F(SliderCtrlTest, TheChildrenLooksAreSetAndReadThroughTheSlider)
{
    Slider->SetThumbButtonForeTexture(TEXT("SampleUI.Button.Normal"));
    Slider->SetThumbButtonBackTexture(TEXT("SampleUI.Button.Pushed"));
    Slider->SetLeftButtonForeTexture(TEXT("SampleUI.Slider.Left"));
    Slider->SetLeftButtonBackTexture(TEXT("SampleUI.Slider.LeftDown"));
    Slider->SetRightButtonForeTexture(TEXT("SampleUI.Slider.Right"));
    Slider->SetRightButtonBackTexture(TEXT("SampleUI.Slider.RightDown"));
    const struct
    {
        FString Texture;
        const TCHAR* Expected;
    } Cases[] = {
        {Slider->GetThumbButtonForeTexture(), TEXT("SampleUI.Button.Normal")},
        {Slider->GetThumbButtonBackTexture(), TEXT("SampleUI.Button.Pushed")},
        {Slider->GetLeftButtonForeTexture(), TEXT("SampleUI.Slider.Left")},
        {Slider->GetLeftButtonBackTexture(), TEXT("SampleUI.Slider.LeftDown")},
        {Slider->GetRightButtonForeTexture(), TEXT("SampleUI.Slider.Right")},
        {Slider->GetRightButtonBackTexture(), TEXT("SampleUI.Slider.RightDown")},
    };
    for (const auto& Case : Cases)
        EXPECT_TRUE(Case.Texture.Equals(Case.Expected)) << FString(Case.Expected).ToUtf8();
}

// Clear resets the settings but keeps the children, so the thumb can still be placed.
TEST_F(SliderCtrlTest, ClearKeepsTheChildrenOfACreatedSlider)
{
    Slider->SetTotalTickCount(5);
    Slider->SetCurrentTick(3);
    Slider->Clear();
    EXPECT_EQ(Slider->GetTotalTickCount(), 2);
    EXPECT_EQ(Slider->GetCurrentTick(), 0);
    ASSERT_NE(Slider->GetThumb(), nullptr);
    Slider->SetCurrentTick(1);
    // 212 is again 120 + 92, so the slider's width and the 8-pixel thumb outlast Clear along with
    // the children.
    EXPECT_EQ(ThumbRect().X, 212.f);
}
