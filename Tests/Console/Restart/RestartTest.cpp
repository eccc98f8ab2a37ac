/*
 * Drives the console through leaving the game and the screens around it: restart, logout, the
 * return to the login, replay screens, movies, closing windows and chat balloons. The tests call
 * console methods directly and read the effects in what the fixture and its engine double record:
 * events, requests, travel calls and the UI state. UI state changes are read after a
 * TickFrames(1), which lets the console carry them out. The records pile up, so tests that repeat
 * a call empty them in between.
 */
#include "../Login/LoginTest.h"
#include "PreviewScene.h"
#include "WorldPlayer.h"

#include "Config.h"
#include "Guard.h"
#include "Log.h"
#include "Console/RestartEventIDs.h"
#include "GameData/NCDataManager.h"
#include "ItemWindows/NCCharacterViewportWnd.h"
#include "PlayerController.h"
#include "Viewport.h"

#include <string_view>

// Builds on the login fixture, which supplies the console, its engine and the recorders.
class RestartTest : public LoginTest
{
protected:
    void SetUp() override
    {
        // The base must come first, since it sets up the network object. Clearing afterwards lets
        // a test compare the whole list of operations, as the logout test does.
        LoginTest::SetUp();
        Network().ClearRequests();
    }

    // The restart-point answer of the eight places, the penalty time and the rebirth item.
    static QvParamStack RestartPoints(std::initializer_list<INT> Values)
    {
        // The receiver reads by position: values 0 to 7 are the places, 8 is the penalty time, 9
        // the item's delay and 10 the number of items left.
        QvParamStack Stack;
        for (const INT Value : Values)
            Stack.PushBack(SQWORD{Value});
        return Stack;
    }
};

// The event is raised for each answer, but its parameters are filled only if there is something to
// choose: a place or an available rebirth item.
TEST_F(RestartTest, RestartPointAnswersRaiseEvent50WithTheirKeys)
{
    struct FCase
    {
        const char* Name;
        // This list does not own its values. They live as long as the table that is
        // brace-initialized with them, so a case must not be copied out to outlive it.
        std::initializer_list<INT> Values;
        const TCHAR* Expected;
    };
    // Places are reduced to 0 or 1, so an arena value of 5 gives Arena=1. In the first case the
    // penalty 90 and delay 5 are not enough, and the parameters stay empty. In the last, three
    // items available are enough for the full list even though every place is 0.
    const FCase Cases[] = {
        {"penalty time only", {0, 0, 0, 0, 0, 0, 0, 0, 90, 5, 0}, TEXT("")},
        {"arena 5", {0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0},
         TEXT("Village=0 Agit=0 Castle=0 BattleCamp=0 Original=0 Fortress=0 Agathion=0 Arena=1 PenaltyTime=0 "
              "DelayToUseRebirthItem=0 AvailableCountRebirthItem=0")},
        {"every place", {1, 2, 3, 4, 5, 6, 7, 8, 30, 12, 2},
         TEXT("Village=1 Agit=1 Castle=1 BattleCamp=1 Original=1 Fortress=1 Agathion=1 Arena=1 PenaltyTime=30 "
              "DelayToUseRebirthItem=12 AvailableCountRebirthItem=2")},
        {"rebirth item only", {0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 3},
         TEXT("Village=0 Agit=0 Castle=0 BattleCamp=0 Original=0 Fortress=0 Agathion=0 Arena=0 PenaltyTime=0 "
              "DelayToUseRebirthItem=7 AvailableCountRebirthItem=3")},
    };
    Listen({RestartPointEvent});
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Events.Empty();
        Network().ClearRequests();
        QvParamStack Stack = RestartPoints(Case.Values);
        Console->ReceiveRestartPoint(Stack);
        // Must stop the test on failure, because the next line reads element 0.
        ASSERT_EQ(EventCount(RestartPointEvent), 1);
        EXPECT_TEXT_EQ(EventParams(RestartPointEvent)[0], Case.Expected);
        // The answer also drops the player's target, even when the event's parameters are empty.
        EXPECT_EQ(Requests(TEXT("RequestTargetCancel")), TArray<FString>{TEXT("0")});
    }
}

TEST_F(RestartTest, RestartBeginClearsTheGameAndShowsLoadingAwayFromTheLogin)
{
    Listen({RestartBeginEvent});
    // A macro and a compass zone are stored first, so that finding them gone afterwards proves the
    // restart cleared them.
    MacroRecord Macro;
    Macro.MacroID = 3;
    Console->GetDataManager()->MacroAdd(Macro);
    Console->SetCompassZoneCode(12);

    // The console's state decides the screen: in the login state a restart clears the data but
    // leaves the login screen up. The UI state reads back in capitals.
    Console->SetState(QCS_Login);
    Console->SetUIState(TEXT("LoginState"), 1);
    TickFrames(1);
    Console->RestartBegin();
    TickFrames(1);
    EXPECT_EQ(EventCount(RestartBeginEvent), 1);
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("LOGINSTATE"));
    EXPECT_EQ(Console->GetDataManager()->MacroGetCount(), 0);
    EXPECT_FALSE(Console->IsCompassZone12());

    // From the game the same call leads to the loading screen. The event count is now 2 because
    // the list was not emptied after the first restart.
    Console->SetState(QCS_Game);
    Console->RestartBegin();
    TickFrames(1);
    EXPECT_EQ(EventCount(RestartBeginEvent), 2);
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("LOADINGSTATE"));
}

TEST_F(RestartTest, RestartEndLoadsTheLobbyMapOrReturnsToTheLogin)
{
    // The argument picks the way out: 7, and 2 further down, browse to the lobby map, while 30
    // goes back to the login.
    Console->RestartEnd(7);
    EXPECT_EQ(Engine.TravelCalls, TArray<FString>{TEXT("Browse Lobby01?QvRestart 1")});
    EXPECT_FALSE(Console->IsGotoLoginPending());

    // A failed browse is only logged, with the error device's kind: the localized text of the
    // engine's error "FailedBrowse" (the key while the engine's localization has none), then the
    // browse error. The program goes on.
    Engine.TravelCalls.Empty();
    // A result of 0 makes the engine's browse fail with the text set below, and it stays 0 to the
    // end of the test.
    Engine.BrowseResult = 0;
    Engine.BrowseError = TEXT("no such map");
    {
        FLogCapture Log;
        Console->RestartEnd(2);
        // Written between two identical calls, so the first logs the bare key and the second the
        // localized text.
        SetIniText(TEXT("Engine.int"), "[Errors]\nFailedBrowse=The map could not be entered\n");
        Console->RestartEnd(2);
        TArray<FString> Errors;
        // Other log lines are skipped; only the critical kind belongs to the failed browse.
        for (const FLogCapture::FLine& Line : Log.Lines())
            if (Line.Kind == NAME_Critical)
                Errors.AddItem(Line.Text);
        EXPECT_TEXT_EQ(Errors, (TArray<FString>{TEXT("FailedBrowse: no such map"),
                                                TEXT("The map could not be entered: no such map")}));
    }

    // The return to the login is only marked as pending here and carried out in the next frame,
    // which is why the states are checked after a tick. The engine still refuses to browse, and
    // the return works all the same.
    Console->RestartEnd(30);
    EXPECT_TEXT_EQ(Engine.LevelInfoMapName, TEXT("Lobby01"));
    EXPECT_TRUE(Console->IsGotoLoginPending());
    TickFrames(1);
    EXPECT_EQ(Console->GetState(), QCS_Login);
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("LOGINSTATE"));
}

TEST_F(RestartTest, GotoLoginUnderAPlatformLoginSendsNoCancelAndKeepsTheScreen)
{
    struct FCase
    {
        const char* Name;
        UBOOL bSteam;
        UBOOL bToken;
        TArray<FString> Operations;
        const TCHAR* UIState;
    };
    // Either platform flag alone is enough: only the logout is sent and the character selection
    // stays. With neither, the login cancel follows the logout and the login screen comes up.
    const FCase Cases[] = {
        {"account login", 0, 0, {TEXT("RequestLogout"), TEXT("RequestLoginCancel")}, TEXT("LOGINSTATE")},
        {"platform login", 1, 0, {TEXT("RequestLogout")}, TEXT("CHARACTERSELECTSTATE")},
        {"token login", 0, 1, {TEXT("RequestLogout")}, TEXT("CHARACTERSELECTSTATE")},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        GQvUseSteamUI = Case.bSteam;
        GQvUseTokenAutoLogin = Case.bToken;
        // Every case starts from the character selection, because the first case leaves the
        // console in the login state.
        Console->SetState(QCS_CharacterSelect);
        Console->SetUIState(TEXT("CharacterSelectState"), 1);
        TickFrames(1);
        Network().ClearRequests();

        Console->GotoLogin();
        TickFrames(1);
        TArray<FString> Sent;
        // Other operations may be sent on the way, so only the two of interest are kept, in the
        // order they were sent.
        for (const FString& Name : Operations())
        {
            if (Name.Equals(TEXT("RequestLogout")) || Name.Equals(TEXT("RequestLoginCancel")))
                Sent.AddItem(Name);
        }
        EXPECT_EQ(Sent, Case.Operations);
        EXPECT_TEXT_EQ(Console->GetUIState(), Case.UIState);
        EXPECT_EQ(Console->GetState(), Case.bSteam || Case.bToken ? QCS_CharacterSelect : QCS_Login);
    }
}

// A restart, the logout and the return to the login screen take the player's preview pawn out
// of the level first.
TEST_F(RestartTest, LeavingTheGameRemovesTheCharacterViewportPawn)
{
    FPreviewScene Scene{Engine};
    // The window has to be registered with the console window and also named as its character
    // viewport; the update call below works on the latter.
    auto* View = new NCCharacterViewportWnd(1.f, 0, 0, 100, 300, -1000, 0, 10, 512, FString(), FString(), 0);
    View->SetPosition(0.f, 0.f, 200.f, 150.f);
    ASSERT_NE(Console->GetConsole()->RegisterChildWindow(View, NCWS_Shown), nullptr);
    Console->SetCharacterViewportWnd(View);
    const struct
    {
        const char* Name;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*Leave)(NConsoleWnd&);
    } Cases[] = {
        {"restart", [](NConsoleWnd& C) { C.ClearDataForRestart(); }},
        {"logout", [](NConsoleWnd& C) { C.AcceptLogOut(); }},
        {"return to the login", [](NConsoleWnd& C) { C.GotoLogin(); }},
    };
    for (const auto& Case : Cases)
    {
        // Each way out destroys the pawn, so every case builds it anew from a fresh player.
        User Player = FPreviewScene::Player(TEXT("Pawn.Race0Sex1"));
        Console->UpdateCharacterViewportUser(&Player, 0, 0, TArray<INT>());
        // These checks come before leaving, so that the zeros afterwards mean a removal and not a
        // pawn that was never made.
        ASSERT_NE(View->GetUserPawn()->Pawn, nullptr) << Case.Name;
        ASSERT_EQ(Scene.Level.GetPawns().Num(), 1) << Case.Name;
        Case.Leave(*Console);
        EXPECT_EQ(View->GetUserPawn()->Pawn, nullptr) << Case.Name;
        EXPECT_EQ(Scene.Level.GetPawns().Num(), 0) << Case.Name;
        EXPECT_EQ(Scene.Level.GetControllers().Num(), 0) << Case.Name;
    }
}

TEST_F(RestartTest, RequestRestartStopsTheReplayAndRestoresDamageTextsInTheTrainingRoom)
{
    Listen({ShortcutResetEvent});
    // Bit 4 is the one the training room takes back, and bit 1 is there to show that other flags
    // survive: 5 becomes 1.
    Engine.EngineFlags = 4 | 1;
    Console->SetState(QCS_TrainingRoom);
    QvParamStack Empty;
    Console->RequestRestart(&Empty);
    // One request without values, as the stack passed in is empty.
    EXPECT_EQ(Requests(TEXT("RequestRestart")), TArray<FString>{TEXT("")});
    EXPECT_EQ(Engine.TravelCalls, TArray<FString>{TEXT("SaveStopOnReplay")});
    EXPECT_EQ(EventCount(ShortcutResetEvent), 1);
    EXPECT_EQ(Engine.EngineFlags, 1u);
    EXPECT_EQ(GQvShowDamageText, 1);

    // The same request from the game changes neither value: the flag stays 4 and damage texts stay
    // off. Both are set again here because the first part altered them.
    Engine.EngineFlags = 4;
    GQvShowDamageText = 0;
    Console->SetState(QCS_Game);
    Console->RequestRestart(&Empty);
    EXPECT_EQ(Engine.EngineFlags, 4u);
    EXPECT_EQ(GQvShowDamageText, 0);
}

TEST_F(RestartTest, LogoutAndLobbyMapReload)
{
    // A logout sends its request and also stops a replay that may be recording, as a restart does.
    Console->RequestLogOut();
    EXPECT_EQ(Operations(), TArray<FString>{TEXT("RequestLogout")});
    EXPECT_EQ(Engine.TravelCalls, TArray<FString>{TEXT("SaveStopOnReplay")});

    // Emptied so that the map change is compared alone.
    Engine.TravelCalls.Empty();
    Console->MapChange();
    TickFrames(1);
    EXPECT_EQ(Engine.TravelCalls, TArray<FString>{TEXT("MapChange Lobby01.unr")});
    EXPECT_EQ(Console->GetState(), QCS_MapChange);
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("LOADINGSTATE"));

    // Done last, as accepting the logout asks the whole program to exit.
    Console->AcceptLogOut();
    EXPECT_TRUE(GIsRequestingExit);
}

TEST_F(RestartTest, ReplayScreensFollowTheEngine)
{
    struct FCase
    {
        UBOOL bReplay;
        UBOOL bMenu;
        UBOOL bResult;
        const TCHAR* Expected;
    };
    // The flags are tried in order: without replay mode nothing changes even if the menu flag is
    // set, then the menu wins over the result, and with neither the play screen shows.
    const FCase Cases[] = {
        {0, 1, 0, TEXT("LOGINSTATE")},
        {1, 1, 1, TEXT("BENCHMARKMENUSTATE")},
        {1, 0, 1, TEXT("BENCHMARKRESULTSTATE")},
        {1, 0, 0, TEXT("BENCHMARKPLAYSTATE")},
    };
    for (const FCase& Case : Cases)
    {
        // Goes back to the login each time, so that a call which changes nothing is told apart
        // from one that keeps the previous case's screen.
        Console->SetUIState(TEXT("LoginState"), 1);
        TickFrames(1);
        GQvReplayMode = Case.bReplay;
        Engine.bReplayMenuState = Case.bMenu;
        Engine.bReplayResultState = Case.bResult;
        Console->ShowReplayWnd();
        TickFrames(1);
        EXPECT_TEXT_EQ(Console->GetUIState(), Case.Expected);
    }
}

TEST_F(RestartTest, GameDataMoviesPlayFullScreenOnlyWithoutASize)
{
    struct FCase
    {
        const char* Name;
        INT Width;
        INT Height;
        INT Event;
        const TCHAR* Placement;
    };
    // Full screen needs both sizes to be 0, and it then ignores the movie's own position: 40 and
    // 50 become 0 and 0 with 1024 by 768. A width of 300 alone already makes it an ordinary movie,
    // sent with Height=0.
    const FCase Cases[] = {
        {"no size", 0, 0, FullScreenMoviePlayEvent, TEXT("PosX=0 PosY=0 Width=1024 Height=768")},
        {"width only", 300, 0, MoviePlayEvent, TEXT("PosX=40 PosY=50 Width=300 Height=0")},
        {"both", 300, 200, MoviePlayEvent, TEXT("PosX=40 PosY=50 Width=300 Height=200")},
    };
    Listen({MoviePlayEvent, FullScreenMoviePlayEvent});
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Events.Empty();
        FQvUsmMovieData Movie;
        Movie.ID = 12;
        Movie.FileName = TEXT("Intro.usm");
        Movie.TargetAnchorPointType = TEXT("CENTER");
        Movie.ClipAnchorPointType = TEXT("TOP");
        Movie.PosX = 40;
        Movie.PosY = 50;
        Movie.Width = Case.Width;
        Movie.Height = Case.Height;
        Movie.SkinType = 2;
        Movie.SkipButtonType = 1;
        GQvGameData->SetUsmMovieData(Movie);
        Console->FlashMoviePlayStart(12);
        // No data is stored under 13, so this call raises nothing and the single event counted
        // below belongs to movie 12.
        Console->FlashMoviePlayStart(13);
        ASSERT_EQ(Events.Num(), 1);
        EXPECT_EQ(Events[0].EventID, Case.Event);
        // Texts are wrapped in the delimiter character and numbers are not. It is appended to a
        // string first so that it can be joined with the literals.
        FString Delimiter;
        Delimiter += NCParamParse::EventDelimiter;
        EXPECT_TEXT_EQ(Events[0].Param, FString(TEXT("MovieID=12 FileName=")) + Delimiter + TEXT("Intro.usm") + Delimiter +
                                            TEXT(" targetAnchorPointType=") + Delimiter + TEXT("CENTER") + Delimiter +
                                            TEXT(" clipAnchorPointType=") + Delimiter + TEXT("TOP") + Delimiter +
                                            TEXT(" SkipButtonType=1 SkinType=2 ") + Case.Placement);
    }
}

TEST_F(RestartTest, CloseFirstHeadWndClosesTheFocusedOrTheFrontClosableWindow)
{
    NCStateJournalWnd* Back = AddWnd(TEXT("Back"), 0);
    NCStateJournalWnd* Front = AddWnd(TEXT("Front"), 0);
    NCStateJournalWnd* Fixed = AddWnd(TEXT("Fixed"), 0);
    Back->SetClosingOnESC(1);
    Front->SetClosingOnESC(1);
    // Each window is moved to the head in turn, so the last one, Fixed, ends up in front, with
    // Front behind it and Back at the rear.
    for (NCStateJournalWnd* Window : {Back, Front, Fixed})
    {
        Window->ShowWindow();
        Console->GetConsole()->ForceSetHeadWindow(Window->GetHandle());
    }
    // The focused window does not close on ESC, so the console must pass over it and take the
    // frontmost one that does, which is Front.
    Fixed->SetFocus();
    Journal().Empty();

    Console->CloseFirstHeadWnd();
    EXPECT_EQ(JournalOf(TEXT("close")), Lines({TEXT("close Front")}));
    EXPECT_FALSE(Front->IsFocused());

    // Now the focused window is itself closable, so it is the one closed.
    Back->SetFocus();
    Journal().Empty();
    Console->CloseFirstHeadWnd();
    EXPECT_EQ(JournalOf(TEXT("close")), Lines({TEXT("close Back")}));
}

TEST_F(RestartTest, MoviePacketsTurnThePlayerOnlyForTheSceneMovies)
{
    struct FCase
    {
        INT MovieID;
        INT Yaw;
    };
    // From the origin: the scene point of 148 lies at about 113.7 degrees, that of 147 at 107.7.
    const FCase Cases[] = {{148, 20700}, {147, 19617}, {146, 5}};
    FWorldPlayerPawn PlayerBody;
    APawn& Pawn = PlayerBody.Pawn;
    User Player;
    Player.Pawn = &Pawn;
    Engine.GetWorldView()->Users.Set(9, &Player);
    AQuorvanePlayerController Controller;
    Engine.GetFirstViewport()->Actor = &Controller;
    PlayerBody.Place(Engine, 9);
    Listen({MoviePacketEvent});
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.MovieID);
        // The rotations are set back for each movie, or the turn made by the previous one would
        // pass for this one's. The starting yaw 5 differs from the zeros elsewhere, so an unwanted
        // copy would show.
        Pawn.Rotation = FRotator{0, 5, 0};
        Pawn.DesiredRotation = FRotator{};
        Controller.Rotation = FRotator{};
        Console->OnShowUsmPacket(Case.MovieID);
        // The allowed difference of 2 units is about 0.01 degrees and covers rounding of the
        // computed angle.
        EXPECT_NEAR(Pawn.Rotation.Yaw, Case.Yaw, 2);
        // A turn has to reach the pawn, its desired rotation and the controller together. For 146
        // the last two keep their zeros.
        EXPECT_EQ(Pawn.DesiredRotation, Case.MovieID == 146 ? FRotator{} : Pawn.Rotation);
        EXPECT_EQ(Controller.Rotation.Yaw, Case.MovieID == 146 ? 0 : Pawn.Rotation.Yaw);
    }
    // The event is raised for every movie, including the one that turns nobody.
    EXPECT_EQ(EventParams(MoviePacketEvent),
              (TArray<FString>{TEXT("MovieID=148"), TEXT("MovieID=147"), TEXT("MovieID=146")}));
    // The engine holds pointers to the controller and the player, which are locals of this test,
    // so they are taken out before those go out of scope.
    Engine.GetFirstViewport()->Actor = nullptr;
    Engine.GetWorldView()->Users.Empty();
}

TEST_F(RestartTest, ClearingAChatBalloonEmptiesItAndCountsTheChange)
{
    APawn Pawn;
    Pawn.ChatBalloonText = TEXT("Hello");
    User Speaker;
    Speaker.Pawn = &Pawn;
    // This user is given no pawn, and id 6 below has no user at all.
    User Bodiless;
    Engine.GetWorldView()->Users.Set(4, &Speaker);
    Engine.GetWorldView()->Users.Set(5, &Bodiless);
    // Only user 4 has a balloon to clear. The calls for 5 and 6 have to pass without effect, which
    // leaves the change count at 1.
    for (const INT ObjectID : {4, 5, 6})
        Console->DeletePawnChatMsg(ObjectID);
    EXPECT_TEXT_EQ(Pawn.ChatBalloonText, TEXT(""));
    EXPECT_EQ(Pawn.ChatBalloonChangeCount, 1);
    // The users are locals too, so the world view must let go of them here.
    Engine.GetWorldView()->Users.Empty();
}
