// A fixture that plays the host: an engine with one viewport and a console built through its
// registered class, and windows that journal what reaches them.
#pragma once

#include "GameEngine.h"
#include "Printers.h"
#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"
#include "Console/NConsoleWnd.h"
#include "Binding/UIScript.h"

#include <gtest/gtest.h>

inline constexpr const TCHAR* TEST_PACKAGE = TEXT("ConsoleTests");

// The journal of every recording window and script, in order: "destroy Name", "timer Name Id"
// (message 275), "script Name Id" (the script event OnTimer), "tick Name".
TArray<FString>& ConsoleJournal();

// A window that journals messages 2 and 275 and its ticks. Its script object, when it has one,
// journals OnTimer; OnTimerAction runs after a timer message is journaled.
class NCJournalWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCJournalWnd, NCWnd)

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    UUIScript* GetUIScript() override { return Script ? Script : Super::GetUIScript(); }
    void Tick(FLOAT DeltaSeconds) override;

    UUIScript* Script = nullptr;
    void (*OnTimerAction)(NCJournalWnd* Self, INT TimerID) = nullptr;
};

void PrintTo(const TArray<INT>& Values, std::ostream* Out);

class ConsoleTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A console as the host makes it: constructed through "Pandrel.ConsoleWnd".
    static NConsoleWnd* ConstructConsole();
    // Destroys and frees the console, as the host does at the end.
    void DestroyConsole();
    // Constructs and initialises the console on the engine.
    void StartConsole();

    // A journaling window registered (shown) under Parent, the root window when null.
    NCJournalWnd* AddWnd(const TCHAR* Name, NCWindowBase* Parent = nullptr);
    // Gives the window a script object whose OnTimer journals.
    void GiveScript(NCJournalWnd* Window);
    // Unregisters and deletes a window and its children.
    static void RemoveWnd(NCJournalWnd* Window);
    void TickFrames(INT Count, FLOAT Seconds);
    // How often the journal holds Entry.
    static INT JournalCount(const FString& Entry);

    static inline int GameWindow = 0;
    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
    TArray<UUIScript*> Scripts;
};
