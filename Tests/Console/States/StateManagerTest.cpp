/*
 * Checks how the state manager names, queues, applies and logs state changes, and how it treats
 * the windows registered for a state. A change goes through at once if none has happened in the
 * current frame; otherwise it waits as the pending state until a tick in a later frame. GTicks is
 * the frame counter behind this, so tests move it through TickFrames or by hand between changes.
 * Windows write what happens to them into the shared journal, which tests empty after the
 * preparation so that only the steps under test remain.
 */
#include "StatesTest.h"

#include "Console/UIGameStateManager.h"

#include <functional>

namespace
{
constexpr INT StateChanged = 3411;
constexpr INT ShortcutStateChanged = 3410;
}

class StateManagerTest : public StatesTest
{
protected:
    UIGameStateManager& States() { return Console->GetStateManager(); }
};

namespace
{
// A state whose walk over its windows a test runs itself.
class FWalkedState : public UIGameState
{
public:
    using UIGameState::UIGameState;
    using UIGameState::ForEachWindow;
};
}

TEST_F(StateManagerTest, ProperNamesAreUpperCaseWithTheStateSuffix)
{
    struct FCase
    {
        const TCHAR* Name;
        const TCHAR* Proper;
    };
    // The suffix is added only where the name does not end in it yet, in any case: "Gaming" gains
    // it, while "state" is just put in upper case. An empty name stays empty, so it can still mean
    // no state.
    for (const FCase Case : {FCase{TEXT("ArenaGamingState"), TEXT("ARENAGAMINGSTATE")},
                             FCase{TEXT("LoginWaitState"), TEXT("LOGINWAITSTATE")},
                             FCase{TEXT("Gaming"), TEXT("GAMINGSTATE")}, FCase{TEXT("state"), TEXT("STATE")},
                             FCase{TEXT(""), TEXT("")}})
        EXPECT_TEXT_EQ(UIGameStateManager::MakeProperStateName(Case.Name), Case.Proper);
}

TEST_F(StateManagerTest, TwoChangesAskedInOneFrameTakeEffectInConsecutiveFrames)
{
    Listen({StateChanged, ShortcutStateChanged});
    // The first change is applied at once, since the fixture has already moved past the frame of
    // construction. The second has to wait, and the third replaces it in the single pending slot,
    // so SERVERLISTSTATE is never entered.
    Console->SetUIState(TEXT("LoginState"), 0);
    Console->SetUIState(TEXT("ServerListState"), 0);
    Console->SetUIState(TEXT("CharacterSelectState"), 0);
    EXPECT_EQ(EventParams(StateChanged), TArray<FString>{TEXT("LOGINSTATE")});
    EXPECT_TEXT_EQ(States().GetPendingStateName(), TEXT("CHARACTERSELECTSTATE"));

    // TickFrames ticks first and raises GTicks afterwards. This tick therefore still belongs to
    // the frame of the first change and leaves the pending state alone; the next one applies it.
    TickFrames(1);
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("LOGINSTATE"));
    TickFrames(1);
    const TArray<FString> Expected = {TEXT("LOGINSTATE"), TEXT("CHARACTERSELECTSTATE")};
    EXPECT_EQ(EventParams(StateChanged), Expected);
    EXPECT_EQ(EventParams(ShortcutStateChanged), Expected);
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("CHARACTERSELECTSTATE"));
    EXPECT_TEXT_EQ(States().GetPreviousStateName(), TEXT("LOGINSTATE"));
    EXPECT_TRUE(States().GetPendingStateName().IsEmpty());
}

TEST_F(StateManagerTest, AChangeInTheFrameOfConstructionWaitsForTheNextFrame)
{
    Listen({StateChanged});
    // Stepping back first means the later increment returns the counter to where the fixture left
    // it.
    --GTicks;
    UIGameStateManager Fresh;
    // A new manager treats its frame of construction as one that already had a change, so this
    // request is only queued.
    Fresh.SetState(TEXT("LoginState"), 0);
    EXPECT_TRUE(Fresh.GetCurrentStateName().IsEmpty());
    ++GTicks;
    Fresh.ProcessPendingState();
    EXPECT_TEXT_EQ(Fresh.GetCurrentStateName(), TEXT("LOGINSTATE"));
}

TEST_F(StateManagerTest, TheSameStateIsEnteredAgainOnlyWhenForcedOrNamedDifferently)
{
    NCStateJournalWnd* Window = AddWnd(TEXT("Lobby"), NCWS_ShownByDefault);
    NConsoleWnd::RegisterUIState(Window, TEXT("CharacterSelectState"));
    Listen({StateChanged});
    Console->SetUIState(TEXT("CharacterSelectState"), 0);
    // Moves on to a new frame, so that the next request is not held back as pending.
    TickFrames(1);
    Journal().Empty();

    // Upper-casing gives the name of the current state, so the request is dropped and the window
    // hears nothing.
    Console->SetUIState(TEXT("characterselectstate"), 0);
    TickFrames(1);
    EXPECT_EQ(Journal().Num(), 0);

    // "CHARACTERSELECT" is not "CHARACTERSELECTSTATE": the same state is left and entered.
    Console->SetUIState(TEXT("CharacterSelect"), 0);
    TickFrames(1);
    // Leaving writes hide, leave and clear at indices 0 to 2, entering writes show and enter at 3
    // and 4. Index 1 for leave and 4 for enter thus prove that the whole exit comes before the
    // entry.
    EXPECT_EQ(Journal().FindItemIndex(TEXT("leave Lobby CHARACTERSELECTSTATE")), 1);
    EXPECT_EQ(Journal().FindItemIndex(TEXT("enter Lobby CHARACTERSELECTSTATE")), 4);
    Console->SetUIState(TEXT("CharacterSelectState"), 1);
    TickFrames(1);
    // The three events are the first entry, the one under the shorter name and the forced one; the
    // request that differed only in case raised none.
    EXPECT_EQ(EventCount(StateChanged), 3);
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("CHARACTERSELECTSTATE"));
}

TEST_F(StateManagerTest, RegisteredWindowsAreShownOnEnterAndHiddenAndClearedOnExit)
{
    NCStateJournalWnd* Shown = AddWnd(TEXT("Shown"), NCWS_ShownByDefault);
    NCStateJournalWnd* Waiting = AddWnd(TEXT("Waiting"), 0);
    NConsoleWnd::RegisterUIState(Shown, TEXT("CharacterSelectState"));
    NConsoleWnd::RegisterUIState(Waiting, TEXT("CharacterSelectState"));
    // Only this window gets a script, so the script lines in the journal are its own.
    GiveScript(Shown);
    // Gives the next change a previous state, whose name the script receives on entering.
    Console->SetUIState(TEXT("LoginState"), 0);
    TickFrames(1);
    Journal().Empty();

    Console->SetUIState(TEXT("CharacterSelectState"), 0);
    TickFrames(1);
    Console->SetUIState(TEXT("Lobby"), 0);
    TickFrames(1);
    // Only the window with NCWS_ShownByDefault is shown, but both get the enter message. The exit
    // runs in three passes, first hiding every window, then telling each that it leaves, then
    // clearing each. The native messages carry the state being entered or left, while the scripts
    // get the other one: the previous state on entry, and on exit the next one as it was asked
    // for, without the suffix.
    const TArray<FString> Expected = {
        TEXT("show Shown"),
        TEXT("enter Shown CHARACTERSELECTSTATE"),
        TEXT("script-enter Shown LOGINSTATE"),
        TEXT("enter Waiting CHARACTERSELECTSTATE"),
        TEXT("hide Shown"),
        TEXT("hide Waiting"),
        TEXT("leave Shown CHARACTERSELECTSTATE"),
        TEXT("script-exit Shown Lobby"),
        TEXT("leave Waiting CHARACTERSELECTSTATE"),
        TEXT("clear Shown"),
        TEXT("clear Waiting"),
    };
    // The scripts get state names, spelt as the name table first met them: compared without case.
    EXPECT_EQ(Journal(), Expected);
    EXPECT_TEXT_EQ(States().GetNextStateName(), TEXT("None"));
}

TEST_F(StateManagerTest, RegisteringForTheCurrentStateShowsTheWindowAtOnce)
{
    Console->SetUIState(TEXT("GamingState"), 0);
    TickFrames(1);
    Journal().Empty();
    // Registering for the state that is current shows the window, while registering for another
    // state hides it. A null window is ignored and leaves no trace in the journal.
    NConsoleWnd::RegisterUIState(AddWnd(TEXT("Now"), NCWS_ShownByDefault), TEXT("GAMINGSTATE"));
    NConsoleWnd::RegisterUIState(AddWnd(TEXT("Later"), NCWS_ShownByDefault), TEXT("LoginState"));
    NConsoleWnd::RegisterUIState(nullptr, TEXT("LoginState"));
    const TArray<FString> Expected = {TEXT("show Now"), TEXT("hide Later")};
    EXPECT_TEXT_EQ(Journal(), Expected);
    EXPECT_EQ(States().IsWindowInCurrentState(States().GetStatePtr(TEXT("Gaming"))->GetWindows()[0]), 1);
}

TEST_F(StateManagerTest, ADestroyedWindowLeavesEveryState)
{
    NCStateJournalWnd* Window = AddWnd(TEXT("Gone"), NCWS_ShownByDefault);
    NConsoleWnd::RegisterUIState(Window, TEXT("LoginState"));
    NConsoleWnd::RegisterUIState(Window, TEXT("GamingState"));
    // The window is taken out of its parent before it is deleted. Both states must have dropped it
    // by then, or entering LoginState below would reach a deleted window.
    Console->GetConsole()->UnRegisterChildWindow(Window->GetHandle());
    delete Window;
    Journal().Empty();
    for (UIGameState* State : States().GetStates())
        EXPECT_FALSE(State->IsWindowInState(Window)) << State->GetStateName().ToUtf8();
    Console->SetUIState(TEXT("LoginState"), 0);
    TickFrames(1);
    EXPECT_EQ(Journal().Num(), 0);
}

// A walk over a state's windows runs on the list as it was, skipping the windows that left it
// during the walk, and only those; a window is listed once however often it is added.
TEST_F(StateManagerTest, AWalkOverAStatesWindowsSkipsThoseThatLeftTheListDuringIt)
{
    FWalkedState State(States(), FString(TEXT("Walked")));
    NCWindowBase* const First = AddWnd(TEXT("First"), 0);
    NCWindowBase* const Second = AddWnd(TEXT("Second"), 0);
    NCWindowBase* const Third = AddWnd(TEXT("Third"), 0);
    State.AddNewWindow(First);
    State.AddNewWindow(Second);
    State.AddWindow(Third);
    // Adding Second again neither lists it twice nor moves it behind Third.
    State.AddWindow(Second);
    EXPECT_EQ(State.GetWindows(), (TArray<NCWindowBase*>{First, Second, Third}));

    struct FCase
    {
        const char* What;
        std::function<void(NCWindowBase*)> OnWalked;
        TArray<NCWindowBase*> Walked;
    };
    NCWindowBase* const Late = AddWnd(TEXT("Late"), 0);
    // The cases share one State, so their order matters. The second case adds Late, which is not
    // walked until the third. There First removes itself and Third, so the walk goes on with
    // Second and Late and leaves those two in the list. In the last case the list is cleared at
    // Second, so Late is skipped.
    const FCase Cases[] = {
        {"nothing leaves", [](NCWindowBase*) {}, {First, Second, Third}},
        {"a window added is not walked", [&](NCWindowBase*) { State.AddWindow(Late); }, {First, Second, Third}},
        {"the walked one and a later one leave",
         [&](NCWindowBase* Window) {
             if (Window == First)
             {
                 State.RemoveWindow(First);
                 State.RemoveWindow(Third);
             }
         },
         {First, Second, Late}},
        {"the list is cleared", [&](NCWindowBase*) { State.ClearWindows(); }, {Second}},
    };
    for (const FCase& Case : Cases)
    {
        TArray<NCWindowBase*> Walked;
        State.ForEachWindow([&](NCWindowBase* Window) {
            Walked.AddItem(Window);
            Case.OnWalked(Window);
        });
        EXPECT_EQ(Walked, Case.Walked) << Case.What;
    }
    EXPECT_EQ(State.GetWindows().Num(), 0);
}

TEST_F(StateManagerTest, TheChangeLogKeepsAtMost101EntriesWithTheirIntervals)
{
    appUseFakeClock(100.0, 0);
    UIGameStateManager Log;
    // Leaves the frame of construction, so that the change is applied and logged at once.
    ++GTicks;
    Log.SetState(TEXT("LoginState"), 0);
    appAdvanceFakeClock(0.25);
    ++GTicks;
    Log.SetState(TEXT("NewName"), 0);
    FString Name;
    INT Milliseconds = 0;
    EXPECT_EQ(Log.GetStateChangeLog(0, Name, Milliseconds), 0);
    // Index 0 is refused and index 2 is the second change. The clock moved by 0.25 seconds between
    // the two, hence 250 milliseconds.
    ASSERT_EQ(Log.GetStateChangeLog(2, Name, Milliseconds), 1);
    EXPECT_TEXT_EQ(Name, TEXT("NEWNAMESTATE"));
    EXPECT_EQ(Milliseconds, 250);

    for (INT Change = 0; Change < 110; ++Change)
    {
        // Each change needs a frame of its own, or it would only replace the pending one. The two
        // names alternate because asking for the current state again would be ignored.
        ++GTicks;
        Log.SetState(Change % 2 ? TEXT("LoginState") : TEXT("GamingState"), 0);
    }
    // After 112 changes in all, 100 is still the highest index that can be read.
    EXPECT_EQ(Log.GetStateChangeLog(100, Name, Milliseconds), 1);
    EXPECT_EQ(Log.GetStateChangeLog(101, Name, Milliseconds), 0);
    appUseRealClock();
}

TEST_F(StateManagerTest, AskingForTheCurrentWindowsWithoutAStateIsReported)
{
    // A manager that was never given a state answers 0 and logs the reason, even for a null
    // window.
    UIGameStateManager Fresh;
    FLogCapture Log;
    EXPECT_EQ(Fresh.IsWindowInCurrentState(nullptr), 0);
    EXPECT_TRUE(Log.Contains(TEXT("IsWindowInCurrentState failed because current state is not defined!!")));
}

TEST_F(StateManagerTest, TheEditorStateSwitchesTheEditorFlag)
{
    Console->SetUIState(TEXT("EditorState"), 0);
    EXPECT_TRUE(GQvIsUIEditor);
    // Starts a new frame so that leaving the editor state happens within the next call, where the
    // flag is checked.
    TickFrames(1);
    Console->SetUIState(TEXT("DebugState"), 0);
    EXPECT_FALSE(GQvIsUIEditor);
}
