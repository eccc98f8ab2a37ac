// A fixture that plays the host: an engine with one viewport and a console built through its
// registered class, and windows that journal what reaches them.
#pragma once

#include "ExactText.h"
#include "GameEngine.h"
#include "Journal.h"
#include "TestScripts.h"
#include "TestWindows.h"
#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"
#include "Console/NConsoleWnd.h"
#include "Binding/UIScript.h"

#include <gtest/gtest.h>

inline constexpr const TCHAR* CONSOLE_TEST_PACKAGE = TEXT("ConsoleTests");

// A window that notes "destroy Name", "timer Name Id" and "tick Name" in the journal for
// messages 2 and 275 and its ticks. Its script object, when it has one, notes "script Name Id"
// for the script event OnTimer; OnTimerAction runs after a timer message is noted.
class NCJournalWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCJournalWnd, NCWnd)

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    UUIScript* GetUIScript() override { return Script ? Script : Super::GetUIScript(); }
    void Tick(FLOAT DeltaSeconds) override;

    UUIScript* Script = nullptr;
    void (*OnTimerAction)(NCJournalWnd* Self, INT TimerID) = nullptr;
};

// The script class of journaling windows: OnTimer notes under the owner window's name.
UClass* TimerScriptClass();

class ConsoleTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Destroys and frees the console, as the host does at the end.
    void DestroyConsole();
    // Constructs and initialises the console on the engine.
    void StartConsole();

    // A journaling window registered (shown) under Parent, the root window when null.
    NCJournalWnd* AddWnd(const TCHAR* Name, NCWindowBase* Parent = nullptr);
    // Gives the window a script object whose OnTimer notes in the journal.
    void GiveScript(NCJournalWnd* Window) { Scripts.Give(Window, TimerScriptClass()); }
    void TickFrames(INT Count, FLOAT Seconds);

    static inline int GameWindow = 0;
    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
    FTestScripts Scripts;
};
