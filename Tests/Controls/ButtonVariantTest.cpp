// The push button's repeats while held and the thumb button's drag reports, driven through the
// console's input entry and frame tick.
#include "ControlsTest.h"

#include "Controls/NCPushButton.h"
#include "Controls/NCThumbButton.h"

namespace
{
// The frame at (100, 100); the push button at (20, 20) and the thumb at (20, 60) inside it.
constexpr INT PushId = 31;
// The second number of a journal line such as "0x501 41 150" is the control's ID, which tells the
// thumb's reports from those of the push button.
constexpr INT ThumbId = 41;
// Pointer positions are in screen coordinates: 100 for the frame, 20 for the control and 5 to get
// inside it. The thumb is just 8 wide, so its X goes in by 3.
constexpr INT PushX = 125;
constexpr INT PushY = 125;
constexpr INT ThumbX = 123;
constexpr INT ThumbY = 165;
// The script hears of the timer itself first, so this line comes right before each repeated
// notification.
const TCHAR* const RepeatTimerFired = TEXT("OnTimer -16777216");

class ButtonVariantTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        Frame = AddFrame(TEXT("Frame"), NewScript(), 100.f, 100.f, 300.f, 200.f);
        Push = Place(new NCPushButton(TEXT("SampleUI.Button.Normal"), TEXT("SampleUI.Button.Pushed")), PushId, 20.f,
                     20.f, 15.f, 15.f);
        Thumb = Place(new NCThumbButton(TEXT("SampleUI.Button.Normal"), TEXT("SampleUI.Button.Pushed"), 0), ThumbId,
                      20.f, 60.f, 8.f, 16.f);
        Journal().Empty();
    }

    // Sets the ID and the rectangle before registering, so the control already has both when the
    // frame takes it in, and returns it with its own type.
    template <typename T>
    T* Place(T* Button, INT Id, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height)
    {
        Button->SetControlID(Id);
        Button->SetPosition(X, Y, Width, Height);
        EXPECT_NE(Frame->RegisterChildWindow(Button, NCWS_Shown), nullptr);
        return Button;
    }

    void PressPush()
    {
        MoveTo(PushX, PushY);
        Press(PushX, PushY);
    }

    // Counts the push button's repeat timers that still run. Killed timers can stay in the
    // console's list, so an entry with the right owner and ID is not enough.
    INT LiveRepeatTimers() const
    {
        INT Count = 0;
        for (const NCTimerInfo& Timer : Console->GetTimers())
            Count += Timer.Owner == Push && Timer.ID == NCPushButton::RepeatTimerID && !Timer.bKilled;
        return Count;
    }

    NCControlsTestFrame* Frame = nullptr;
    NCPushButton* Push = nullptr;
    NCThumbButton* Thumb = nullptr;
};
}

TEST_F(ButtonVariantTest, APushNotifiesAtOnceThenOncePerIntervalAndAtMostOncePerFrame)
{
    // The first notification comes with the press itself and carries -1; those sent by the timer
    // carry 0, so a receiver can tell them apart.
    PressPush();
    EXPECT_EQ(Journal(), Lines({TEXT("0x501 31 -1")}));
    EXPECT_EQ(Push->GetButtonState(), NCButton::BS_Pushed);

    // 200 ms at 60 frames a second: the thirteenth frame passes the interval.
    Journal().Empty();
    Tick(12, SixtiethSecond);
    EXPECT_EQ(Journal(), TArray<FString>());
    Tick(1, SixtiethSecond);
    EXPECT_EQ(Journal(), Lines({RepeatTimerFired, TEXT("0x501 31 0")}));

    // A long frame fires once however many intervals it spans.
    Journal().Empty();
    // One second spans five intervals of 200 ms, yet one notification is expected: missed
    // intervals are dropped and not caught up.
    Tick(1, 1.f);
    EXPECT_EQ(Journal(), Lines({RepeatTimerFired, TEXT("0x501 31 0")}));
}

// Each way the press can end kills the repeat timer; the release clicks nothing and hands the
// focus to the parent.
TEST_F(ButtonVariantTest, TheRepeatsEndWhenThePointerLeavesTheButtonIsReleasedOrDestroyed)
{
    enum EEnd
    {
        PointerOut,
        Released,
        Destroyed,
    };
    // Destroying must come last, because the push button is gone afterwards and the other two ways
    // need it.
    for (const EEnd End : {PointerOut, Released, Destroyed})
    {
        SCOPED_TRACE(End);
        PressPush();
        EXPECT_EQ(LiveRepeatTimers(), 1);
        // Taken before the button can be destroyed, and used only to compare owners.
        const NCWindowBase* Pressed = Push;
        // The move keeps the mouse button down, so leaving the rectangle is what ends the repeats
        // here and not a release.
        if (End == PointerOut)
            MoveTo(OutsideX, OutsideY, 1);
        else if (End == Released)
            Release(PushX, PushY);
        else
            RemoveWnd(Push);
        for (const NCTimerInfo& Timer : Console->GetTimers())
            EXPECT_TRUE(Timer.Owner != Pressed || Timer.bKilled);
        // Ends the press in the cases where the mouse button is still down, so the next round
        // starts from a fresh press.
        Release(OutsideX, OutsideY);
        Journal().Empty();
        // Thirty frames are half a second, enough for two repeats of 200 ms had the timer
        // survived.
        Tick(30, SixtiethSecond);
        EXPECT_EQ(Journal(), TArray<FString>());
    }
}

TEST_F(ButtonVariantTest, AReleaseOverThePushButtonClicksNothingAndFocusesTheParent)
{
    PressPush();
    Journal().Empty();
    Release(PushX, PushY);
    EXPECT_EQ(Journal(), TArray<FString>());
    EXPECT_TRUE(Frame->IsFocused());
}

TEST_F(ButtonVariantTest, ADisabledPushButtonStillNotifiesAndRepeatsButKeepsItsLook)
{
    Push->SetEnable(0);
    PressPush();
    Tick(13, SixtiethSecond);
    // Unlike the plain button, being disabled stops neither the first notification nor the
    // repeats; it only keeps the button from looking pushed.
    EXPECT_EQ(Journal(), Lines({TEXT("0x501 31 -1"), RepeatTimerFired, TEXT("0x501 31 0")}));
    EXPECT_EQ(Push->GetButtonState(), NCButton::BS_Normal);
}

TEST_F(ButtonVariantTest, TheOwnerSetsTheIntervalOrTurnsTheRepeatsOff)
{
    Push->SetRepeatInterval(500);
    PressPush();
    Journal().Empty();
    // 29 frames are about 483 ms and 31 are about 517 ms. The frame at exactly 500 ms is not
    // checked by itself, so rounding in the frame time cannot change the result.
    Tick(29, SixtiethSecond);
    EXPECT_EQ(Journal(), TArray<FString>());
    Tick(2, SixtiethSecond);
    EXPECT_EQ(Journal(), Lines({RepeatTimerFired, TEXT("0x501 31 0")}));
    Release(PushX, PushY);

    Push->SetRepeatOn(0);
    Journal().Empty();
    // Switching the repeats off leaves the notification of the press itself in place.
    PressPush();
    EXPECT_EQ(LiveRepeatTimers(), 0);
    EXPECT_EQ(Journal(), Lines({TEXT("0x501 31 -1")}));
}

// Held, the thumb reports the pointer's coordinate on every move, also past its own edges, and
// keeps its pushed look; its draggable frame stays put.
TEST_F(ButtonVariantTest, AHeldThumbReportsEveryMoveAndNeverDragsItsFrame)
{
    // With a draggable frame, a held move that reached it would shift the frame, and the position
    // checks below would notice.
    Frame->AddWindowStyle(NCWS_Draggable);
    const struct
    {
        UBOOL bVertical;
        INT ExpectedFirst;
        INT ExpectedSecond;
    } Cases[] = {{0, 150, 300}, {1, 170, 260}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.bVertical);
        Thumb->SetVerticalType(Case.bVertical);
        MoveTo(ThumbX, ThumbY);
        Press(ThumbX, ThumbY);
        Journal().Empty();
        MoveTo(150, 170, 1);
        EXPECT_EQ(Thumb->GetButtonState(), NCButton::BS_Pushed);
        MoveTo(300, 260, 1);
        EXPECT_EQ(Thumb->GetButtonState(), NCButton::BS_Pushed);
        EXPECT_EQ(Journal(), Lines({*FString::Printf(TEXT("0x501 41 %d"), Case.ExpectedFirst),
                                            *FString::Printf(TEXT("0x501 41 %d"), Case.ExpectedSecond)}));
        // Lets go outside the thumb, so the next case begins with a new press.
        Release(300, 260);
        EXPECT_EQ(Frame->GetWindowRect().X, 100.f);
        EXPECT_EQ(Frame->GetWindowRect().Y, 100.f);
    }
}

TEST_F(ButtonVariantTest, AThumbMovedWithoutTheButtonOnlyChangesItsLookAndNeverClicks)
{
    MoveTo(ThumbX, ThumbY);
    EXPECT_EQ(Thumb->GetButtonState(), NCButton::BS_Highlight);
    MoveTo(OutsideX, OutsideY);
    EXPECT_EQ(Thumb->GetButtonState(), NCButton::BS_Normal);
    MoveTo(ThumbX, ThumbY);
    // A press and release without a move in between reports nothing, since the thumb's reports
    // come from held moves.
    Press(ThumbX, ThumbY);
    Release(ThumbX, ThumbY);
    EXPECT_EQ(Journal(), TArray<FString>());
}
