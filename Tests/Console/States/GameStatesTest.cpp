#include "StatesTest.h"

namespace
{
constexpr INT EnterGame = 150;
constexpr INT LeaveGame = 160;
constexpr INT LeavingGame = 161;
constexpr INT OlympiadObserver = 5030;
constexpr INT EffectViewer = 4881;
}

class GameStatesTest : public StatesTest
{
protected:
    void Enter(const TCHAR* State)
    {
        Console->SetUIState(State, 0);
        TickFrames(1);
    }
};

TEST_F(GameStatesTest, EnteringTheGameSwitchesTheInputMethodAndEndsTheAutomaticLogin)
{
    Listen({EnterGame, InputMethod});
    GQvAutoLogin = 3;
    Enter(TEXT("GamingState"));
    EXPECT_EQ(EventCount(EnterGame), 1);
    // The input method is switched on, then the UI is told once more.
    EXPECT_EQ(EventCount(InputMethod), 2);
    EXPECT_EQ(GQvAutoLogin, 0);

    Events.Empty();
    GLanguageType = 1;
    Enter(TEXT("ArenaGamingState"));
    EXPECT_EQ(EventCount(EnterGame), 1);
    EXPECT_EQ(EventCount(InputMethod), 1); // leaving GamingState switches it off
}

TEST_F(GameStatesTest, LeavingTheGameForAnOverlayOnlyHidesTheWindows)
{
    NCStateJournalWnd* Window = AddWnd(TEXT("Hud"), NCWS_ShownByDefault);
    NConsoleWnd::RegisterUIState(Window, TEXT("GamingState"));
    Enter(TEXT("GamingState"));
    Listen({LeaveGame, LeavingGame, InputMethod});
    Journal().Empty();
    Enter(TEXT("TrainingRoomState"));
    const TArray<FString> Expected = {TEXT("packet Hud"), TEXT("hide Hud")};
    EXPECT_TEXT_EQ(Journal(), Expected);
    EXPECT_EQ(EventCount(LeavingGame), 1);
    EXPECT_EQ(EventCount(LeaveGame), 0);
    EXPECT_EQ(EventCount(InputMethod), 0);
}

TEST_F(GameStatesTest, LeavingTheGameForAnyOtherStateClearsIt)
{
    NCStateJournalWnd* Window = AddWnd(TEXT("Hud"), NCWS_ShownByDefault);
    NConsoleWnd::RegisterUIState(Window, TEXT("GamingState"));
    Enter(TEXT("GamingState"));
    Listen({LeaveGame, LeavingGame, InputMethod});
    Journal().Empty();
    Enter(TEXT("CharacterSelectState"));
    const TArray<FString> Expected = {TEXT("packet Hud"), TEXT("hide Hud"), TEXT("leave Hud GAMINGSTATE"),
                                      TEXT("clear Hud")};
    EXPECT_TEXT_EQ(Journal(), Expected);
    EXPECT_EQ(EventCount(LeavingGame), 1);
    EXPECT_EQ(EventCount(LeaveGame), 1);
    EXPECT_EQ(EventCount(InputMethod), 1);
}

TEST_F(GameStatesTest, TheArenaHasItsOwnOverlaysAndPlainHiding)
{
    NCStateJournalWnd* Window = AddWnd(TEXT("Arena"), NCWS_ShownByDefault);
    NConsoleWnd::RegisterUIState(Window, TEXT("ArenaGamingState"));
    Enter(TEXT("ArenaGamingState"));
    Listen({LeaveGame});
    Journal().Empty();
    Enter(TEXT("ArenaPickState"));
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("hide Arena")}));
    EXPECT_EQ(EventCount(LeaveGame), 0);

    Enter(TEXT("ArenaGamingState"));
    Journal().Empty();
    Enter(TEXT("TrainingRoomState"));
    EXPECT_EQ(EventCount(LeaveGame), 1);
    EXPECT_TRUE(Journal().ContainsItem(TEXT("clear Arena")));
}

TEST_F(GameStatesTest, ObserversHideTheChatAndRestoreTheChatEntryMode)
{
    NCStateJournalWnd* Chat = AddWnd(TEXT("ChatWnd"), NCWS_Shown);
    SetIniText(TEXT("Option.ini"), "[Communication]\nEnterChatting=1\n");
    Listen({OlympiadObserver});
    Enter(TEXT("OlympiadObserverState"));
    EXPECT_TRUE(GIsEnterChatting);
    EXPECT_TRUE(Journal().ContainsItem(TEXT("hide ChatWnd")));
    EXPECT_EQ(EventCount(OlympiadObserver), 1);
    EXPECT_FALSE(Chat->IsShowWindow(0));

    GIsEnterChatting = 0;
    Enter(TEXT("LoginState"));
    EXPECT_TRUE(GIsEnterChatting);
    SetIniText(TEXT("Option.ini"), "[Communication]\n");
    Enter(TEXT("CuriousHouseObserverState"));
    Enter(TEXT("LoginState"));
    EXPECT_FALSE(GIsEnterChatting);
}

TEST_F(GameStatesTest, BroadcastObserversPutTheMarkFlagAside)
{
    for (const TCHAR* State : {TEXT("BroadcastUserObserverState"), TEXT("EventMatchObserverState")})
    {
        GIsQvMark = 1;
        Enter(State);
        EXPECT_FALSE(GIsQvMark);
        Enter(TEXT("LoginState"));
        EXPECT_TRUE(GIsQvMark);
    }
}

TEST_F(GameStatesTest, TheEffectViewerTellsTheUI)
{
    Listen({EffectViewer});
    Enter(TEXT("EffectViewerState"));
    EXPECT_EQ(EventCount(EffectViewer), 1);
}
