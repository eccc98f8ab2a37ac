// The credit music: the five configured tracks in turn while the credits show, each started when
// the one before has ended, stopped when the credits hide.
#include "StatesTest.h"
#include "HostConsole.h"

#include "GameEngine.h"
#include "Tools/NCCreditSoundMgrWnd.h"
#include "Window/NCConsole.h"

class CreditSoundTest : public StatesTest
{
protected:
    NCCreditSoundMgrWnd* Credits()
    {
        return static_cast<NCCreditSoundMgrWnd*>(Console->GetConsole()->GetNativeWindows().CreditSoundMgrWnd);
    }
    UAudioSubsystem* Audio() { return Engine.GetAudioSubsystem(); }
    UIGameState* State(const TCHAR* Name) { return Console->GetStateManager().GetStatePtr(Name); }
    // Makes the console again so that the window reads the configuration written now.
    void RestartWithAudioIni(const char* Text)
    {
        SetIniText(TEXT("ALAudio.int"), Text);
        Console->ConditionalDestroy();
        delete Console;
        Console = ConstructHostConsole(Engine);
        ASSERT_EQ(Console->Init(&Engine), 1);
        ++GTicks;
    }
    // The track names started, in order.
    TArray<FString> Played()
    {
        TArray<FString> Names;
        for (const FString& Call : Audio()->GetCalls())
        {
            if (Call.InStr(TEXT("PlayMusic ")) == 0)
                Names.AddItem(Call.Mid(10, Call.InStr(TEXT(" 1.5 0 0 1 0 0")) - 10));
        }
        return Names;
    }
    // Lets the playing track end, then runs a frame.
    void EndTrack()
    {
        Audio()->bMusicPlaying = 0;
        TickFrames(1);
    }
};

TEST_F(CreditSoundTest, WithoutConfigurationEverySlotPlaysTheIntro)
{
    ASSERT_NE(Credits(), nullptr);
    for (INT Slot = 0; Slot < NCCreditSoundMgrWnd::TrackCount; ++Slot)
        EXPECT_TEXT_EQ(Credits()->GetTrackName(Slot), TEXT("intro"));
    EXPECT_TRUE(State(TEXT("CreditState"))->IsWindowInState(Credits()));
    Console->SetUIState(TEXT("CreditState"), 0);
    TickFrames(1);
    EndTrack();
    EXPECT_TEXT_EQ(Played(), Lines({TEXT("intro"), TEXT("intro")}));
}

TEST_F(CreditSoundTest, TracksPlayInTurnEndlesslyAndHidingStopsTheOnePlaying)
{
    RestartWithAudioIni("[Credit]\nCreditSound1=t1\nCreditSound2=t2\nCreditSound3=t3\nCreditSound4=t4\n"
                        "CreditSound5=t5\n");
    Console->SetUIState(TEXT("CreditState"), 0);
    TickFrames(1);
    for (INT Track = 0; Track < 5; ++Track)
        EndTrack();
    // The order runs on from wherever an earlier showing left it.
    const TArray<FString> Names = Played();
    ASSERT_EQ(Names.Num(), 6);
    const INT First = Names[0][1] - TEXT('1');
    for (INT Start = 0; Start < 6; ++Start)
        EXPECT_TEXT_EQ(Names[Start], FString::Printf(TEXT("t%d"), (First + Start) % 5 + 1)) << Start;

    const INT Playing = Credits()->GetMusicHandle();
    Audio()->ClearCalls();
    Console->SetUIState(TEXT("GamingState"), 0);
    TickFrames(1);
    EXPECT_TEXT_EQ(Audio()->GetCalls(), Lines({*FString::Printf(TEXT("StopMusicHandle %d 0 0"), Playing)}));
    Console->SetUIState(TEXT("CreditState"), 0);
    TickFrames(1);
    EXPECT_TEXT_EQ(Played(), Lines({*FString::Printf(TEXT("t%d"), (First + 6) % 5 + 1)}));
}

TEST_F(CreditSoundTest, ATrackNameKeepsAtMostTheSlotsCapacity)
{
    const std::string Whole(254, 'a');
    const std::string TooLong(300, 'b');
    RestartWithAudioIni(("[Credit]\nCreditSound1=" + Whole + "\nCreditSound2=" + TooLong + "\n").c_str());
    EXPECT_EQ(Credits()->GetTrackName(0).Len(), 254);
    EXPECT_EQ(Credits()->GetTrackName(1).Len(), 254);
    EXPECT_TEXT_EQ(Credits()->GetTrackName(2), TEXT("intro"));
}
