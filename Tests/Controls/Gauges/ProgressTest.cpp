// The progress control: the bar's length as time passes for each type, the end raised once, and
// the natives of its handle.
#include "GaugesTest.h"

#include "Controls/NCProgressCtrl.h"
#include "Handles/UProgressCtrlHandle.h"

namespace
{
const TCHAR* const ProgressBarLeft = TEXT("SampleUI.Progress.BarLeft");
const TCHAR* const ProgressBar = TEXT("SampleUI.Progress.Bar");
const TCHAR* const ProgressBarRight = TEXT("SampleUI.Progress.BarRight");
const TCHAR* const ProgressBack = TEXT("SampleUI.Progress.Back");
// The control whose script answers the end with Reset and Start, when set.
NCProgressCtrl* GProgressRestartedOnTimeUp = nullptr;

class ProgressTest : public GaugesTest
{
protected:
    void SetUp() override
    {
        ControlsScriptClass()->DeclareScriptFunction(TEXT("OnProgressTimeUp"), sizeof(FString), [](UObject*, void* Parms) {
            Note(TEXT("OnProgressTimeUp ") + ParmsAs<FString>(Parms));
            if (GProgressRestartedOnTimeUp)
            {
                GProgressRestartedOnTimeUp->Reset();
                GProgressRestartedOnTimeUp->Start();
            }
        });
        GaugesTest::SetUp();
        RegisterTextures({ProgressBarLeft, ProgressBar, ProgressBarRight, ProgressBack});
    }

    void TearDown() override
    {
        GProgressRestartedOnTimeUp = nullptr;
        GaugesTest::TearDown();
    }

    // A control of the type at (20, 60) in the frame (canvas (120, 160)), its textures set.
    NCProgressCtrl* AddProgress(INT Type, FLOAT Width, FLOAT Height)
    {
        auto* Progress = new NCProgressCtrl;
        Progress->SetType(Type);
        Progress->SetBackTexture(FString(), ProgressBack, FString());
        Progress->SetBarTexture(ProgressBarLeft, ProgressBar, ProgressBarRight);
        return Place(Progress, TEXT("Progress"), 9, 20.f, 60.f, Width, Height);
    }

    // Frames of Seconds each, each painted.
    void Run(INT Frames, FLOAT Seconds)
    {
        for (INT Frame = 0; Frame < Frames; ++Frame)
        {
            Tick(1, Seconds);
            Paint();
        }
    }

    // The bar pieces drawn at the last paint.
    TArray<FTextureDraw> BarDraws() const { return TextureDraws(ProgressBar); }
};
}

TEST_F(ProgressTest, TheBarEmptiesOrFillsWithTheTimeAndEndsOnce)
{
    struct FCase
    {
        INT Type;
        // The bar pieces half way (2,500 of 5,000 ms) and at the end.
        TArray<FTextureDraw> Half;
        TArray<FTextureDraw> End;
    };
    // 100 x 16 with the gap of 2: a run of 96 from x 122, 12 high.
    const FTextureDraw Left{ProgressBarLeft, 122, 162, 4, 12, 0, 4, 255};
    const FCase Cases[] = {
        {NCProgressCtrl::PBT_HorizontalEmptying, {Left, {ProgressBar, 126, 162, 44, 12, 0, 4, 255}}, {}},
        {NCProgressCtrl::PBT_HorizontalFilling,
         {Left, {ProgressBar, 126, 162, 44, 12, 0, 4, 255}},
         {Left, {ProgressBar, 126, 162, 88, 12, 0, 4, 255}, {ProgressBarRight, 214, 162, 4, 12, 0, 4, 255}}},
    };
    for (const FCase& Case : Cases)
    {
        NCProgressCtrl* Progress = AddProgress(Case.Type, 100.f, 16.f);
        Progress->Start();
        Journal().Empty();
        Run(5, 0.5f);
        EXPECT_EQ(BarDraws(), Case.Half) << Case.Type;
        EXPECT_EQ(Progress->GetElapsed(), 2500u);
        Run(6, 0.5f);
        EXPECT_EQ(BarDraws(), Case.End) << Case.Type;
        EXPECT_TRUE(Progress->IsStopped());
        EXPECT_EQ(Progress->GetElapsed(), 5000u);
        EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnProgressTimeUp Progress"), TEXT("0x501 9 0")})) << Case.Type;
        RemoveWnd(Progress);
    }
}

// The end is announced before the control stops full: a script that starts the count again from
// its handler of the end finds it stopped and full afterwards.
TEST_F(ProgressTest, TheEndIsAnnouncedBeforeTheControlStopsFull)
{
    NCProgressCtrl* Progress = AddProgress(NCProgressCtrl::PBT_HorizontalFilling, 100.f, 16.f);
    Progress->SetProgressTime(1000);
    Progress->Start();
    GProgressRestartedOnTimeUp = Progress;
    Journal().Empty();
    Run(3, 0.5f);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnProgressTimeUp Progress"), TEXT("0x501 9 0")}));
    EXPECT_TRUE(Progress->IsStopped());
    EXPECT_EQ(Progress->GetElapsed(), 1000u);
}

TEST_F(ProgressTest, AVerticalBarStandsOnTheBottomInsetAndIsDrawnFromTheMiddleTextureAlone)
{
    struct FCase
    {
        INT Type;
        FTextureDraw Bar;
    };
    // 20 x 100 with the gap of 2: 16 wide, a run of 96; after 1,250 of 5,000 ms F is 24.
    const FCase Cases[] = {
        {NCProgressCtrl::PBT_VerticalFilling, {ProgressBar, 122, 160 + 98 - 24, 16, 24, 0, 20, 255}},
        {NCProgressCtrl::PBT_VerticalEmptying, {ProgressBar, 122, 160 + 98 - 72, 16, 72, 0, 20, 255}},
    };
    for (const FCase& Case : Cases)
    {
        NCProgressCtrl* Progress = AddProgress(Case.Type, 20.f, 100.f);
        Progress->Start();
        Run(5, 0.25f);
        EXPECT_EQ(BarDraws(), TArray<FTextureDraw>({Case.Bar})) << Case.Type;
        RemoveWnd(Progress);
    }
}

TEST_F(ProgressTest, TimeCountsOnlyWhileRunningAndTheTotalAndPositionAreGuarded)
{
    NCProgressCtrl* Progress = AddProgress(NCProgressCtrl::PBT_HorizontalFilling, 100.f, 16.f);
    Run(4, 0.5f);
    EXPECT_EQ(Progress->GetElapsed(), 0u);

    // One second left of five.
    Progress->SetPos(1000);
    EXPECT_EQ(Progress->GetElapsed(), 4000u);
    // More left than the total starts from the beginning.
    Progress->SetPos(7000);
    EXPECT_EQ(Progress->GetElapsed(), 0u);

    // A total below the time gone ends the count at the next paint.
    Progress->SetPos(2000);
    Progress->Start();
    Progress->SetProgressTime(1000);
    Journal().Empty();
    Run(1, 0.01f);
    EXPECT_TRUE(Progress->IsStopped());
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnProgressTimeUp Progress"), TEXT("0x501 9 0")}));

    // A total of 0 counts as done: a full bar and no division by zero.
    Progress->Reset();
    Progress->SetProgressTime(0);
    EXPECT_EQ(Progress->GetElapsedLength(96), 96);
    // Long totals keep their share exact.
    Progress->SetProgressTime(40000000);
    Progress->SetPos(10000000);
    EXPECT_EQ(Progress->GetElapsedLength(200), 150);

    Progress->SetType(0);
    EXPECT_EQ(Progress->GetType(), NCProgressCtrl::PBT_HorizontalFilling);
}

TEST_F(ProgressTest, HandleNativesRunTheControl)
{
    NCProgressCtrl* Progress = AddProgress(NCProgressCtrl::PBT_HorizontalEmptying, 100.f, 16.f);
    UWindowHandle* Handle = Progress->GetScriptHandle();
    ASSERT_NE(Handle, nullptr);
    ASSERT_TRUE(Handle->IsA(UProgressCtrlHandle::StaticClass()));
    auto NoArguments = [](FScriptCall&) {};

    RunNative(Handle, TEXT("SetProgressTime"), [](FScriptCall& Call) { Call.Int(2000); });
    RunNative(Handle, TEXT("SetPos"), [](FScriptCall& Call) { Call.Int(500); });
    EXPECT_EQ(Progress->GetElapsed(), 1500u);
    RunNative(Handle, TEXT("Start"), NoArguments);
    EXPECT_FALSE(Progress->IsStopped());
    RunNative(Handle, TEXT("Stop"), NoArguments);
    EXPECT_TRUE(Progress->IsStopped());
    RunNative(Handle, TEXT("Resume"), NoArguments);
    EXPECT_FALSE(Progress->IsStopped());
    RunNative(Handle, TEXT("Reset"), NoArguments);
    EXPECT_TRUE(Progress->IsStopped());
    EXPECT_EQ(Progress->GetElapsed(), 0u);

    RunNative(Handle, TEXT("SetBackTex"), [](FScriptCall& Call) { Call.String(ProgressBack).String(TEXT("")).String(ProgressBack); });
    RunNative(Handle, TEXT("SetBarTex"), [](FScriptCall& Call) { Call.String(TEXT("")).String(ProgressBar).String(TEXT("")); });
    FString Left, Middle, Right;
    Progress->GetBackTexture(Left, Middle, Right);
    EXPECT_TEXT_EQ(TArray<FString>({Left, Middle, Right}), Lines({ProgressBack, TEXT(""), ProgressBack}));
    Progress->GetBarTexture(Left, Middle, Right);
    EXPECT_TEXT_EQ(TArray<FString>({Left, Middle, Right}), Lines({TEXT(""), ProgressBar, TEXT("")}));
}

// Edited in the UI editor with the example animation on, a stopped control runs and starts again
// from 0 at every end, raising the end each time; without the setting it stays still.
TEST_F(ProgressTest, AnEditedControlShowsTheExampleAnimationInALoop)
{
    NCProgressCtrl* Progress = AddProgress(NCProgressCtrl::PBT_HorizontalFilling, 100.f, 16.f);
    Progress->SetProgressTime(1000);
    Progress->AddWindowStyle(NCWS_Editable);
    Run(3, 0.25f);
    EXPECT_EQ(Progress->GetElapsed(), 0u) << "the setting is off";

    GQvShowExampleAnimation = 1;
    Journal().Empty();
    Run(3, 0.25f);
    EXPECT_EQ(Progress->GetElapsed(), 750u);
    Run(1, 0.25f);
    EXPECT_EQ(Progress->GetElapsed(), 0u);
    EXPECT_TRUE(Progress->IsStopped());
    Run(4, 0.25f);
    EXPECT_EQ(Progress->GetElapsed(), 0u);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnProgressTimeUp Progress"), TEXT("0x501 9 0"), TEXT("OnProgressTimeUp Progress"),
                                     TEXT("0x501 9 0")}));

    // Not edited, the control keeps to its own state.
    Progress->RemoveWindowStyle(NCWS_Editable);
    Run(2, 0.25f);
    EXPECT_EQ(Progress->GetElapsed(), 0u);
}
