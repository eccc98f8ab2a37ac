// The local client natives: the engine's benchmark and replay modes, full-screen movies and the
// end of the credits with the sound they silence and restore, capabilities, the last click in
// the world and time-measure records.
#include "QueryNativesTest.h"

#include "DisplayGlobals.h"
#include "Globals.h"
#include "Time.h"
#include "Viewport.h"

namespace
{
// Gives the tests short access to the engine's audio subsystem and a picture of all channel
// volumes at once, so that one comparison also catches a change to a channel that should have been
// left alone.
class LocalClientNativesTest : public QueryNativesTest
{
protected:
    UAudioSubsystem& Audio() { return *Engine.GetAudioSubsystem(); }
    // The levels come in channel order, one for each channel. The tests compare them with lists of
    // six, so a change to NumChannels means changing those lists too.
    TArray<FLOAT> Volumes()
    {
        TArray<FLOAT> Levels;
        for (INT Channel = 0; Channel < UAudioSubsystem::NumChannels; ++Channel)
            Levels.AddItem(Audio().GetVolume(Channel));
        return Levels;
    }
};
}

TEST_F(LocalClientNativesTest, BenchmarkAndReplayModesReachTheEngineOnlyWhenThereIsOne)
{
    const auto RunAll = [&] {
        CallInt(TEXT("BeginBenchMark"));
        CallInt(TEXT("BeginPlay"));
        CallInt(TEXT("BeginReplay"), [](FScriptCall& Call) { Call.String(TEXT("0000AB12.QvR")).Int(1).Int(2); });
        CallInt(TEXT("ApplyOptionToDamageText"));
    };
    // A null GConsoleWnd is how the natives see that there is no engine. The pointer is put back
    // before the checks, and the same calls then run again to show that they do arrive.
    NConsoleWnd* const Kept = GConsoleWnd;
    GConsoleWnd = nullptr;
    RunAll();
    GConsoleWnd = Kept;
    EXPECT_EQ(Engine.TravelCalls.Num(), 0);
    EXPECT_EQ(Engine.SettingsCalls.Num(), 0);

    RunAll();
    // The calls are logged in order with their arguments. BeginPlay arrives under another name,
    // and the damage text option goes to a log of its own.
    EXPECT_TEXT_EQ(Engine.TravelCalls, Lines({TEXT("BeginBenchMark"), TEXT("BeginPlayOnBenchMarkState"),
                                              TEXT("BeginReplay 0000AB12.QvR 1 2")}));
    EXPECT_TEXT_EQ(Engine.SettingsCalls, Lines({TEXT("ApplyOptionToDamageText")}));
}

TEST_F(LocalClientNativesTest, AMovieSilencesAllButTheMusicChannelStopsTheMusicAndItsEndRestores)
{
    Audio().ClearCalls();
    GQvbRenderEngine = 1;
    CallInt(TEXT("FullScreenMovieStart"));
    EXPECT_EQ(GQvIsMovieRender, 1);
    EXPECT_EQ(GQvbRenderEngine, 0);
    // Channels 2 and 5 keep their full volume, and the other four drop to 0.
    EXPECT_EQ(Volumes(), (TArray<FLOAT>{0.f, 0.f, 1.f, 0.f, 0.f, 1.f}));
    EXPECT_TEXT_EQ(Audio().GetCalls(), Lines({TEXT("StopAllMusic 1 0")}));

    CallInt(TEXT("FullScreenMovieEnd"));
    EXPECT_EQ(GQvIsMovieRender, 0);
    EXPECT_EQ(GQvbRenderEngine, 1);
    // The log was not cleared in between, so the stop from the start of the movie is still in it
    // and the end adds only the restore.
    EXPECT_TEXT_EQ(Audio().GetCalls(), Lines({TEXT("StopAllMusic 1 0"), TEXT("Restore 7")}));
}

TEST_F(LocalClientNativesTest, WithoutAnAudioDeviceAMovieOnlySwitchesTheRenderFlags)
{
    Engine.bHasAudioDevice = 0;
    EXPECT_EQ(CallInt(TEXT("CanUseAudio")), 0);
    CallInt(TEXT("FullScreenMovieStart"));
    EXPECT_EQ(GQvIsMovieRender, 1);
    EXPECT_EQ(GQvbRenderEngine, 0);
    CallInt(TEXT("FullScreenMovieEnd"));
    CallInt(TEXT("EndCredit"));
    // The device is switched on again before the sound is read. Full volumes and an empty log then
    // show that none of the three natives touched it.
    Engine.bHasAudioDevice = 1;
    EXPECT_EQ(Volumes(), (TArray<FLOAT>{1.f, 1.f, 1.f, 1.f, 1.f, 1.f}));
    EXPECT_EQ(Audio().GetCalls().Num(), 0);
}

TEST_F(LocalClientNativesTest, TheEndOfTheCreditsPlaysTheIntroAroundTheLoginStateAndRestoresTheSound)
{
    Audio().ClearCalls();
    GQvbRenderEngine = 0;
    // Earlier engine calls stay in the log, so the first one made by EndCredit is found at this
    // index.
    const INT Before = Console->GetEngineCalls().Num();
    // The UI state changes at most once a frame: the next frame's.
    ++GTicks;
    CallInt(TEXT("EndCredit"));
    EXPECT_EQ(GQvbRenderEngine, 1);
    EXPECT_TEXT_EQ(Console->GetUIState(), FString(TEXT("LoginState")).Caps());
    // The intro music plays before the state changes (which may move the camera) and after it.
    const TArray<FString>& Calls = Console->GetEngineCalls();
    // Two new entries are required so that the first and last calls compared below cannot be the
    // same one.
    ASSERT_GE(Calls.Num(), Before + 2);
    EXPECT_TEXT_EQ(Calls[Before], FString(TEXT("PlayIntroMusic")));
    EXPECT_TEXT_EQ(Calls.Last(), FString(TEXT("PlayIntroMusic")));
    EXPECT_TEXT_EQ(Audio().GetCalls(), Lines({TEXT("Restore 7")}));
}

TEST_F(LocalClientNativesTest, CapabilitiesAndTheClickLocationComeFromTheEngine)
{
    ASSERT_NE(Engine.GetClient(), nullptr);
    EXPECT_EQ(CallInt(TEXT("CanUseHDR")), 0);
    // The answer changes between two calls of the native, so it has to ask the render device each
    // time and not keep the first result.
    Engine.GetClient()->GetRenderDevice()->CapabilityAnswers.Set(16, 1);
    EXPECT_EQ(CallInt(TEXT("CanUseHDR")), 1);
    GQvCanUseJoystick = 1;
    EXPECT_EQ(CallInt(TEXT("CanUseJoystick")), 1);

    Engine.ClickLocation = FVector(1.5f, -2.f, 300.f);
    EXPECT_TRUE(Call<FVector>(TEXT("GetClickLocation"), {}, FVector()) == FVector(1.5f, -2.f, 300.f));
}

TEST_F(LocalClientNativesTest, TimeRecordsGetConsecutiveIndexes)
{
    const auto Add = [&](const TCHAR* Name) {
        return CallInt(TEXT("AddTimeData"), [=](FScriptCall& Call) { Call.String(Name); });
    };
    const INT First = Add(TEXT("Load"));
    // Other records may already exist, so only the step from one index to the next is fixed.
    EXPECT_GE(First, 0);
    EXPECT_EQ(Add(TEXT("Draw")), First + 1);
}
