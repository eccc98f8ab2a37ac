/*
 * Checks the two icon timers on their own, without a cell or a canvas, by moving a fake clock that
 * starts at 1000 seconds. A test starts a timer, moves the clock, updates it and then reads its
 * frame, digits, flash or state. The loaded sweep frames belong to the class and not to one timer,
 * so the fixture registers the textures before each test and resets them afterwards.
 */
#include "IconTimerTextures.h"
#include "ItemWindows/NAlterTimeIcon.h"
#include "ItemWindows/NCCoolTimeIcon.h"
#include "DataDir.h"
#include "Printers.h"
#include "TempFolder.h"
#include "Time.h"

#include <gtest/gtest.h>

namespace
{
class IconTimersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        appUseFakeClock(1000.0, 0);
        StartTexture = RegisterIconTimerTextures();
    }
    void TearDown() override
    {
        ResetIconTimerTextures();
        appUseRealClock();
    }

    // The sweep frame a paint now shows.
    static INT FrameNow(NCCoolTimeIcon& Icon)
    {
        Icon.UpdateCoolTime();
        return Icon.GetCurrentMaterial() ? Icon.GetCurrentFrameIndex() : -1;
    }

    UTexture* StartTexture = nullptr;
};
}

// 36 seconds over 360 frames is 0.1 seconds each. With 18 left the sweep starts at frame 180, and
// 9.05 seconds later 27.05 have gone, frame 270. A remaining time of 0 or below counts as the full
// total.
TEST_F(IconTimersTest, SweepStartsPartWayThroughAndHoldsItsLastFrame)
{
    NCCoolTimeIcon Icon;
    ASSERT_EQ(NCCoolTimeIcon::GetLoadedSweepFrameCount(), 360);
    ASSERT_NE(NCCoolTimeIcon::GetCooltimeDigitMaterial(), nullptr);
    const struct
    {
        DOUBLE Total, Remaining, After;
        INT Frame;
    } Cases[] = {
        {36.0, 18.0, 0.0, 180}, {36.0, 18.0, 9.05, 270}, {36.0, 18.0, 17.99, 359},
        {36.0, 0.0, 0.0, 0},    {36.0, 0.0, 0.15, 1},   {36.0, -4.0, 35.95, 359},
    };
    for (const auto& Case : Cases)
    {
        Icon.StartCoolTime(Case.Total, Case.Remaining);
        appAdvanceFakeClock(Case.After);
        EXPECT_EQ(FrameNow(Icon), Case.Frame) << Case.Total << " " << Case.Remaining << " " << Case.After;
    }
}

// Fractions are cut towards zero: 38.5 seconds in, 61.5 left gives 61 and no digits. 0.4 seconds
// past the end still gives 0 with digits, while 1.2 past gives -1 and hides them.
TEST_F(IconTimersTest, DigitsShowFromSixtySecondsUntilOneSecondPastTheEnd)
{
    NCCoolTimeIcon Icon;
    Icon.StartCoolTime(100.0, 0.0);
    const struct
    {
        DOUBLE At;
        INT Remaining;
        INT bDigits;
    } Cases[] = {{38.5, 61, 0}, {40.0, 60, 1}, {99.5, 0, 1}, {100.4, 0, 1}, {101.2, -1, 0}};
    for (const auto& Case : Cases)
    {
        appUseFakeClock(1000.0 + Case.At, 0);
        EXPECT_EQ(Icon.GetRemainingTime(), Case.Remaining) << Case.At;
        EXPECT_EQ(Icon.IsEnableDrawCoolTimeText(), Case.bDigits) << Case.At;
    }
}

TEST_F(IconTimersTest, EndFlashShowsOnlyWhenLookedAtWithinHalfASecond)
{
    NCCoolTimeIcon Soon;
    Soon.StartCoolTime(5.0, 0.0);
    NCCoolTimeIcon Late;
    Late.StartCoolTime(5.0, 0.0);

    appAdvanceFakeClock(5.3);
    Soon.UpdateCoolTime();
    EXPECT_TRUE(Soon.IsEnded());
    EXPECT_TRUE(Soon.IsEndEffect());
    EXPECT_TRUE(Soon.IsEndSoundPending());
    EXPECT_NE(Soon.GetEndTimeMaterial(), nullptr);
    EXPECT_EQ(Soon.GetCurrentMaterial(), nullptr);

    appAdvanceFakeClock(0.3);
    Late.UpdateCoolTime();
    EXPECT_TRUE(Late.IsEnded());
    EXPECT_FALSE(Late.IsEndEffect());
    EXPECT_FALSE(Late.IsEndSoundPending());

    // The flash lasts half a second from its start; the first look after that ends it.
    appAdvanceFakeClock(0.25);
    // This call for the material is what ends the flash, so IsEndEffect is read after it.
    EXPECT_EQ(Soon.GetEndTimeMaterial(), nullptr);
    EXPECT_FALSE(Soon.IsEndEffect());
}

// With only end frames 1 to 4 to be found, each shows for an eighth of the half-second flash.
TEST_F(IconTimersTest, EndFlashSharesItsHalfSecondAmongTheEndFramesThatLoaded)
{
    // An empty data folder leaves only the textures registered below to be found.
    FTempFolder NoData;
    appSetDataDir(NoData.Get());
    ResetIconTimerTextures();
    for (INT Index = 0; Index < NCCoolTimeIcon::SweepFrameCount; ++Index)
        RegisterTestTexture(FString::Printf(TEXT("Qv_SkillTime.Rotation_Type.cooltime%d"), Index));
    for (INT Index = 1; Index <= 4; ++Index)
        RegisterTestTexture(FString::Printf(TEXT("Qv_SkillTime.CooltimeEnd.CooltimeEnd00%d"), Index));
    RegisterTestTexture(TEXT("BranchSys2.UI.ShortCutNumber"), 154, 16);

    NCCoolTimeIcon Icon;
    Icon.StartCoolTime(5.0, 0.0);
    appAdvanceFakeClock(5.1);
    Icon.UpdateCoolTime();
    EXPECT_TRUE(Icon.IsEndEffect());
    const struct
    {
        DOUBLE After;
        INT Frame;
    } Cases[] = {{0.05, 1}, {0.15, 2}, {0.30, 3}, {0.45, 4}};
    DOUBLE At = 0.0;
    for (const auto& Case : Cases)
    {
        // After counts from the update that started the flash, so the clock moves by the
        // difference. At 0.30 seconds, 0.30 / 0.125 = 2.4, which falls in the third frame.
        appAdvanceFakeClock(Case.After - At);
        At = Case.After;
        const UTexture* Frame = Icon.GetEndTimeMaterial();
        EXPECT_TEXT_EQ(Frame ? Frame->GetName() : FString(),
                       FString::Printf(TEXT("Qv_SkillTime.CooltimeEnd.CooltimeEnd00%d"), Case.Frame))
            << Case.After;
    }
    appSetDataDir(FString());
}

TEST_F(IconTimersTest, RestartDuringTheFlashShowsTheSweepAtOnce)
{
    NCCoolTimeIcon Icon;
    Icon.StartCoolTime(2.0, 0.0);
    appAdvanceFakeClock(2.1);
    Icon.UpdateCoolTime();
    ASSERT_TRUE(Icon.IsEndEffect());

    Icon.StartCoolTime(2.0, 0.0);
    EXPECT_FALSE(Icon.IsEndEffect());
    EXPECT_EQ(FrameNow(Icon), 0);
    // Starting from another timer takes over its timing: 1 of 2 seconds gone is frame 180.
    NCCoolTimeIcon Copy;
    Copy.StartCoolTime(&Icon);
    appAdvanceFakeClock(1.0);
    EXPECT_EQ(FrameNow(Copy), 180);
}

// With no time to run, the flash comes at the first update after the start, but no sound is left
// pending.
TEST_F(IconTimersTest, ZeroTotalGoesToTheFlashWithoutSound)
{
    NCCoolTimeIcon Icon;
    Icon.StartCoolTime(0.0, 0.0);
    appAdvanceFakeClock(0.01);
    Icon.UpdateCoolTime();
    EXPECT_TRUE(Icon.IsEndEffect());
    EXPECT_FALSE(Icon.IsEndSoundPending());
}

TEST_F(IconTimersTest, MissingFrameStopsLoadingAndLaterIconsRetry)
{
    ResetIconTimerTextures();
    for (INT Index = 0; Index < 10; ++Index)
        RegisterTestTexture(FString::Printf(TEXT("Qv_SkillTime.Rotation_Type.cooltime%d"), Index));
    // Creating a timer loads the frames, and loading stops at the first one missing, here number
    // 10.
    NCCoolTimeIcon Partial;
    EXPECT_EQ(NCCoolTimeIcon::GetLoadedSweepFrameCount(), 10);
    Partial.StartCoolTime(36.0, 0.0);
    // The frames that loaded share the sweep: 3.6 seconds each.
    appAdvanceFakeClock(30.0);
    // 30 / 3.6 = 8.3 gives frame 8, and 35 / 3.6 = 9.7 gives frame 9, the last.
    EXPECT_EQ(FrameNow(Partial), 8);
    appAdvanceFakeClock(5.0);
    EXPECT_EQ(FrameNow(Partial), 9);

    // The loaded frames are dropped before the engine's textures go, so the next timer tries again
    // from nothing.
    NCCoolTimeIcon::StaticExit();
    appResetEngineTextures();
    NCCoolTimeIcon None;
    EXPECT_EQ(NCCoolTimeIcon::GetLoadedSweepFrameCount(), 0);
    None.StartCoolTime(5.0, 0.0);
    EXPECT_EQ(None.GetCurrentMaterial(), nullptr);
    RegisterIconTimerTextures();
    NCCoolTimeIcon Retried;
    EXPECT_EQ(NCCoolTimeIcon::GetLoadedSweepFrameCount(), 360);
}

// The 12.7 seconds are cut to 12, so the timer stops at 12.0. Only whole elapsed seconds are taken
// off: at 3.5 it shows 12 - 3 = 9, at 11.9 still 1.
TEST_F(IconTimersTest, AlterTimeKeepsWholeSecondsAndWalksItsStates)
{
    NAlterTimeIcon Icon;
    EXPECT_TRUE(Icon.IsInvalid());
    Icon.Create();
    EXPECT_FALSE(Icon.IsInvalid());
    EXPECT_EQ(Icon.Update(), 0);

    Icon.Start(12.7);
    EXPECT_EQ(Icon.GetRemaining(), 12);
    const struct
    {
        DOUBLE At;
        INT State, Remaining, bDigits;
    } Steps[] = {
        {0.4, NAlterTimeIcon::STATE_StartAnimation, 12, 0},
        {0.6, NAlterTimeIcon::STATE_On, 12, 0},
        {3.5, NAlterTimeIcon::STATE_On, 9, 1},
        {11.9, NAlterTimeIcon::STATE_On, 1, 1},
        {12.0, NAlterTimeIcon::STATE_Stopped, 0, 0},
    };
    for (const auto& Step : Steps)
    {
        appUseFakeClock(1000.0 + Step.At, 0);
        Icon.Update();
        EXPECT_EQ(Icon.GetState(), Step.State) << Step.At;
        EXPECT_EQ(Icon.GetRemaining(), Step.Remaining) << Step.At;
        EXPECT_EQ(Icon.IsEnableDrawAlterTimeText(), Step.bDigits) << Step.At;
    }
    EXPECT_TRUE(Icon.IsInvalid());
    EXPECT_EQ(Icon.GetCurrentTexture(), nullptr);
}

// The rate is held between 0.1 and 100 frames a second. One frame at 0 or -3 lasts 1 / 0.1 = 10
// seconds; 5 frames at 1000 last 5 / 100 = 0.05.
TEST_F(IconTimersTest, StartAnimationRateIsClamped)
{
    const struct
    {
        FLOAT Rate;
        INT Frames;
        DOUBLE Before, After;
    } Cases[] = {{0.f, 1, 9.9, 10.1}, {1000.f, 5, 0.04, 0.06}, {-3.f, 1, 9.9, 10.1}};
    for (const auto& Case : Cases)
    {
        StartTexture->FrameRate = Case.Rate;
        StartTexture->FrameCount = Case.Frames;
        // A position other than 0 beforehand lets the final check show that the animation was
        // rewound.
        StartTexture->AnimPosition = 3.f;
        NAlterTimeIcon Icon;
        Icon.Create();
        appUseFakeClock(1000.0, 0);
        Icon.Start(60.0);
        appUseFakeClock(1000.0 + Case.Before, 0);
        Icon.Update();
        EXPECT_EQ(Icon.GetState(), NAlterTimeIcon::STATE_StartAnimation) << Case.Rate;
        appUseFakeClock(1000.0 + Case.After, 0);
        Icon.Update();
        EXPECT_EQ(Icon.GetState(), NAlterTimeIcon::STATE_On) << Case.Rate;
        EXPECT_EQ(StartTexture->AnimPosition, 0.f);
    }
}
