/*
 * Feeds input to the console by two roads, window messages through Send and engine key events
 * through the console's own entry points, and checks who ends up with it. A window under the
 * pointer or with the focus is offered the input first; what it leaves can go on to the shortcuts,
 * the current console state or the beauty shop's preview. The outcome is read from the return
 * value, the windows' journal, the event recorder or the calls noted by Engine. Focus, state and
 * held keys must be set before the input is sent, since they decide where it goes.
 */
#include "PaintTest.h"
#include "UIEventRecorder.h"

#include "Controls/NCFrameCtrl.h"
#include "Handlers/MacroEventIDs.h"
#include "Handlers/NCShortcutManager.h"

namespace
{
constexpr WPARAM KeyF2 = 113;
constexpr WPARAM KeyEscape = 27;
constexpr WPARAM KeyInsert = 45;
}

using ConsoleInputTest = PaintTest;

TEST_F(ConsoleInputTest, EngineButtonEventsClickAtThePointersScreenPosition)
{
    NCPaintTestWnd* Window = AddWnd(TEXT("Window"), 10, 10, 100, 100);
    // The engine event carries no position, so the click can find the window only through the
    // system pointer. (20, 20) lies inside the window, which spans 10 to 110 both ways.
    Win32Stub_SetCursorPos(20, 20);

    // Action 1 arrives at the window as a button press and action 3 as its release.
    EXPECT_EQ(Console->MasterConsoleEventProcess(1, 1, 0.f), 1);
    Console->MasterConsoleEventProcess(1, 3, 0.f);

    EXPECT_TEXT_EQ(JournalOf(TEXT("ldown ")), Lines({TEXT("ldown Window")}));
    EXPECT_TEXT_EQ(JournalOf(TEXT("lup ")), Lines({TEXT("lup Window")}));
    EXPECT_EQ(NCWindowBase::GetFocusedHandle(), Window->GetHandle());
}

TEST_F(ConsoleInputTest, AHandledWheelPressMakesItsReleaseHandledToo)
{
    NCPaintTestWnd* Window = AddWnd(TEXT("Window"), 10, 10, 100, 100);
    Window->SetFocus();

    // While the window leaves WM_MOUSEWHEEL unanswered, the press and its release both report 0,
    // so the engine may still use them.
    EXPECT_EQ(Console->MasterConsoleEventProcess(231, 0, 240.f), 0);
    EXPECT_EQ(Console->MasterConsoleEventProcess(236, 1, 0.f), 0);
    EXPECT_EQ(Console->MasterConsoleEventProcess(236, 3, 0.f), 0);
    Window->Answers[WM_MOUSEWHEEL] = 1;
    // Once the window answers the wheel with 1, the press is remembered for one release: the first
    // release returns 1, and the second, with no press before it, returns 0.
    EXPECT_EQ(Console->MasterConsoleEventProcess(236, 1, 0.f), 1);
    EXPECT_EQ(Console->MasterConsoleEventProcess(236, 3, 0.f), 1);
    EXPECT_EQ(Console->MasterConsoleEventProcess(236, 3, 0.f), 0);
}

TEST_F(ConsoleInputTest, AKeyKeepsItsFirstPressTimeUntilTheDownMessageIsOver)
{
    appUseFakeClock(10.0, 0);
    Send(WM_KEYDOWN, KeyF2, 0);
    EXPECT_EQ(Console->GetKeyPressTime(static_cast<INT>(KeyF2)), 10.0);
    appAdvanceFakeClock(0.5);
    // A second key-down without a key-up between them gets a new time, 10.0 + 0.5 = 10.5, so the
    // first time does not outlast its own message. The key-up sets the time back to 0.0.
    Send(WM_KEYDOWN, KeyF2, 0);
    EXPECT_EQ(Console->GetKeyPressTime(static_cast<INT>(KeyF2)), 10.5);
    Send(WM_KEYUP, KeyF2, 0);
    EXPECT_EQ(Console->GetKeyPressTime(static_cast<INT>(KeyF2)), 0.0);
}

TEST_F(ConsoleInputTest, ShiftAloneNeverReachesAFocusedPlainWindow)
{
    NCPaintTestWnd* Plain = AddWnd(TEXT("Plain"), 10, 10, 50, 50);
    NCPaintTestWnd* Field = AddWnd(TEXT("Field"), 100, 10, 50, 50);
    Field->bEditsText = 1;

    // Both windows get the same Shift press while focused and differ in bEditsText, so the single
    // journal line shows that the text flag lets the key through.
    Plain->SetFocus();
    Send(WM_KEYDOWN, VK_SHIFT, 0);
    Field->SetFocus();
    Send(WM_KEYDOWN, VK_SHIFT, 0);

    EXPECT_TEXT_EQ(JournalOf(TEXT("keydown ")), Lines({TEXT("keydown Field")}));
}

TEST_F(ConsoleInputTest, AFocusedWindowKeepsOnlyTypingKeysFromTheShortcuts)
{
    constexpr WPARAM KeyEnter = 13;
    constexpr WPARAM KeyM = 77;
    FUIEventRecorder Recorder;
    Recorder.Listen({ShowInventoryWindowEvent});
    NCShortcutManager* Keys = Console->GetShortcutManager();
    // The three keys share one command, so a single event count tells for each of them whether the
    // shortcut ran.
    for (const WPARAM Key : {KeyEscape, KeyEnter, KeyM})
        ASSERT_TRUE(Keys->SetCommand(1, TEXT("ShowInventoryWindow"), static_cast<INT>(Key), 0, 0, TEXT("Windows"),
                                     TEXT("GamingState"), 0));
    Keys->ActivateGroup(TEXT("Windows"));

    struct FCase
    {
        const TCHAR* Name;
        DWORD Style;
        UBOOL bEditsText;
        WPARAM Key;
        UBOOL bReachesShortcut;
    };
    // A window with the hook style keeps Enter but lets Escape and letters pass; a text editor
    // keeps letters but lets Escape pass; a plain window lets even Enter pass.
    const FCase Cases[] = {
        {TEXT("HookEscape"), NCWS_HookKeyInput, 0, KeyEscape, 1},
        {TEXT("HookEnter"), NCWS_HookKeyInput, 0, KeyEnter, 0},
        {TEXT("HookLetter"), NCWS_HookKeyInput, 0, KeyM, 1},
        {TEXT("EditorLetter"), 0, 1, KeyM, 0},
        {TEXT("EditorEscape"), 0, 1, KeyEscape, 1},
        {TEXT("PlainEnter"), 0, 0, KeyEnter, 1},
    };
    for (const FCase& Case : Cases)
    {
        // Windows of earlier cases stay in place, so each new one takes the focus explicitly and
        // the assertion confirms it before a key is sent.
        NCPaintTestWnd* Window = AddWnd(Case.Name, 10, 10, 50, 50, nullptr, NCWS_Shown | Case.Style);
        Window->bEditsText = Case.bEditsText;
        Window->SetFocus();
        ASSERT_EQ(NCWindowBase::GetFocusedHandle(), Window->GetHandle()) << Utf8(Case.Name);
        Recorder.Clear();
        // The return value is 1 whether the window or the shortcut took the key, so only the
        // recorder's count tells the two apart. Clearing it first keeps earlier cases out of the
        // count.
        EXPECT_EQ(Console->HandleKeyboardInput(static_cast<INT>(Case.Key), 1), 1) << Utf8(Case.Name);
        EXPECT_EQ(Recorder.Count(ShowInventoryWindowEvent), Case.bReachesShortcut ? 1 : 0) << Utf8(Case.Name);
    }
}

// One message sent in one console state. Result is 1 when the state claims the message and 0 when
// it is left unhandled.
struct FUnclaimedCase
{
    QvConsoleState State;
    UINT Msg;
    INT Result;
};

class ConsoleUnclaimedInputTest : public PaintTest, public ::testing::WithParamInterface<FUnclaimedCase>
{
};

TEST_P(ConsoleUnclaimedInputTest, TheHostConsoleStateClaimsWhatNoWindowTook)
{
    const FUnclaimedCase& Case = GetParam();
    Console->SetState(Case.State);
    // No window has been added at (900, 700), so the answer comes from the console state. The key
    // code goes along with WM_KEYDOWN only; the other messages get a zero WPARAM.
    EXPECT_EQ(Send(Case.Msg, Case.Msg == WM_KEYDOWN ? KeyF2 : 0, MakePointLParam(900, 700)), Case.Result);
}

INSTANTIATE_TEST_SUITE_P(
    States, ConsoleUnclaimedInputTest,
    ::testing::Values(FUnclaimedCase{QCS_Login, WM_RBUTTONDOWN, 1}, FUnclaimedCase{QCS_Login, WM_LBUTTONDOWN, 0},
                      FUnclaimedCase{QCS_CharacterSelect, WM_LBUTTONDOWN, 1},
                      FUnclaimedCase{QCS_CharacterSelect, WM_KEYDOWN, 1},
                      FUnclaimedCase{QCS_CharacterSelect, WM_MOUSEWHEEL, 0},
                      FUnclaimedCase{QCS_BeautyShop, WM_MOUSEMOVE, 1},
                      FUnclaimedCase{QCS_TrainingRoom, WM_MBUTTONDOWN, 1},
                      FUnclaimedCase{QCS_TrainingRoom, WM_MOUSEMOVE, 0}, FUnclaimedCase{QCS_Game, WM_LBUTTONDOWN, 0}));

TEST_F(ConsoleInputTest, TheBeautyShopsPreviewTakesTheMouseNoWindowTook)
{
    Console->SetState(QCS_BeautyShop);
    Engine.bHasBeautyShop = 1;
    // The negative y checks that the packed 16-bit coordinate is read back as signed: -3 must not
    // turn into 65533.
    EXPECT_EQ(Send(WM_RBUTTONDOWN, 0, MakePointLParam(900, -3)), 1);
    EXPECT_EQ(Send(WM_MOUSEMOVE, 0, MakePointLParam(901, 700)), 1);
    // The wheel step travels in the high word of WPARAM. Casting to WORD first turns -120 into
    // 0xFF88, giving 0xFF880000 after the shift, and reading that word as signed gives -120 again.
    EXPECT_EQ(Send(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<WORD>(-120)) << 16, MakePointLParam(901, 700)), 1);
    // The preview has no use for the middle button: the message returns 0 and leaves no entry in
    // Calls.
    EXPECT_EQ(Send(WM_MBUTTONDOWN, 0, MakePointLParam(901, 700)), 0);
    EXPECT_TEXT_EQ(Engine.BeautyShop.Calls,
                   Lines({TEXT("RButtonDown 900 -3"), TEXT("MouseMove 901 700"), TEXT("MouseWheel -120")}));
}

TEST_F(ConsoleInputTest, EscapeEndsARunningCutSceneThroughTheServerOrTheEngine)
{
    ++GTicks;
    Console->SetUIState(TEXT("SpecialCameraState"), 0);
    // The state name comes back in capitals. Stopping here if the change failed keeps the Escape
    // cases from running in the wrong state.
    ASSERT_TEXT_EQ(Console->GetUIState(), TEXT("SPECIALCAMERASTATE"));
    struct FCase
    {
        UBOOL bManager;
        UBOOL bRunning;
        UBOOL bServer;
        INT Requests;
        INT Stops;
    };
    // A running server scene sends one request and is not stopped locally; a running local scene
    // is stopped directly with no request. Without a scene manager, or with no scene running,
    // Escape does neither.
    const FCase Cases[] = {{1, 1, 1, 1, 0}, {1, 1, 0, 0, 1}, {0, 1, 1, 0, 0}, {1, 0, 0, 0, 0}};
    for (const FCase& Case : Cases)
    {
        // Requests and stops add up across key presses, so both are reset for each case.
        Engine.GetNetworkHandler()->ClearRequests();
        Engine.SceneStops = 0;
        Engine.bHasSceneManager = Case.bManager;
        Engine.bSceneRunning = Case.bRunning;
        Engine.bServerScene = Case.bServer;
        Send(WM_KEYUP, KeyEscape, 0);
        EXPECT_EQ(Engine.GetNetworkHandler()->GetRequests().Num(), Case.Requests);
        EXPECT_EQ(Engine.SceneStops, Case.Stops);
    }
    // The last case must have left no request, so that entry 0 below belongs to the next Escape.
    ASSERT_EQ(Engine.GetNetworkHandler()->GetRequests().Num(), 0);
    Engine.bHasSceneManager = Engine.bSceneRunning = Engine.bServerScene = 1;
    Send(WM_KEYUP, KeyEscape, 0);
    EXPECT_TEXT_EQ(Engine.GetNetworkHandler()->GetRequests()[0].Operation, TEXT("RequestExEscapeScene"));
}

TEST_F(ConsoleInputTest, InsertRecordsAWatchedOlympiadMatchUnlessCtrlOrAltIsHeld)
{
    ++GTicks;
    Console->SetUIState(TEXT("OlympiadObserverState"), 0);
    ASSERT_TEXT_EQ(Console->GetUIState(), TEXT("OLYMPIADOBSERVERSTATE"));
    Send(WM_KEYDOWN, KeyInsert, 0);
    // The second Insert comes with Ctrl held and must add nothing, which is why a single travel
    // call is expected for two presses.
    Win32Stub_SetKeyDown(VK_CONTROL, 1);
    Send(WM_KEYDOWN, KeyInsert, 0);
    Win32Stub_SetKeyDown(VK_CONTROL, 0);
    EXPECT_TEXT_EQ(Engine.TravelCalls, Lines({TEXT("SaveStartStopOnReplay")}));
}

TEST_F(ConsoleInputTest, DestroyAndCloseFinalizeTheConsoleOnce)
{
    // WM_CLOSE finalizes the console, so the WM_QUIT below reaches one that is no longer
    // initialized and must still return 0.
    EXPECT_EQ(Send(WM_CLOSE), 0);
    EXPECT_FALSE(Console->IsInitialized());
    EXPECT_EQ(Send(WM_QUIT), 0);
}

class ConsoleEditorPointerTest : public PaintTest, public ::testing::WithParamInterface<UBOOL>
{
};

TEST_P(ConsoleEditorPointerTest, AFrameDecorationTakesNoPointerWhileItsWindowIsEdited)
{
    const UBOOL bEdited = GetParam();
    const DWORD Style = bEdited ? NCWS_Shown | NCWS_Editable : NCWS_Shown;
    NCPaintTestWnd* Owner = AddWnd(TEXT("Owner"), 10, 10, 100, 100, nullptr, Style);
    NCFrameCtrl* Frame = new NCFrameCtrl;
    Frame->SetPosition(0.f, 0.f, 100.f, 20.f);
    ASSERT_NE(Owner->RegisterChildWindow(Frame, NCWS_Shown), nullptr);

    // The point (20, 15) lies within both the owner and its frame. Normally the frame, as the
    // child, is found; with NCWS_Editable on the owner the search passes over the frame and gives
    // the owner.
    NCWndHandle* Found = Main()->FindPointingWindow(Root()->GetHandle(), 20, 15, 1);

    EXPECT_EQ(Found, bEdited ? Owner->GetHandle() : Frame->GetHandle());
}

INSTANTIATE_TEST_SUITE_P(Editing, ConsoleEditorPointerTest, ::testing::Values(0, 1));
