/*
 * Builds a console on a one-viewport engine for each test, and takes it down again. SetUp resets
 * the globals, the Steam stub and the journal before the console is constructed; StartConsole must
 * follow before AddWnd or TickFrames. Windows, scripts and tests share the journal, so its line
 * order is the order of events.
 */
#include "ConsoleTest.h"
#include "HostConsole.h"

#include "SteamAPI.h"

#include <cstring>

IMPLEMENT_CLASS(NCJournalWnd, 0, CONSOLE_TEST_PACKAGE)

namespace
{
FString IdText(INT Id)
{
    return FString::Printf(TEXT("%d"), Id);
}
}

UClass* TimerScriptClass()
{
    // The static local declares the class on the first call; later calls return the same pointer.
    static UClass* Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("ConsoleJournalWnd"), UUIScript::StaticClass());
        Declared->DeclareScriptFunction(TEXT("OnTimer"), sizeof(INT), [](UObject* Self, void* Parms) {
            INT TimerID = 0;
            std::memcpy(&TimerID, Parms, sizeof(INT));
            Note(FString(TEXT("script ")) + Self->GetName() + TEXT(" ") + IdText(TimerID));
        });
        return Declared;
    }();
    return Class;
}

INT NCJournalWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (Msg == WM_DESTROY)
        Note(TEXT("destroy ") + GetWindowName());
    const INT Result = Super::DispatchWndMsg(Msg, wParam, lParam);
    if (Msg == WM_TIMER)
    {
        // Noted after Super returns but before the action, so what the action causes, such as
        // "destroy Victim", is journaled after the timer line.
        Note(TEXT("timer ") + GetWindowName() + TEXT(" ") + IdText(static_cast<INT>(wParam)));
        if (OnTimerAction)
            OnTimerAction(this, static_cast<INT>(wParam));
    }
    return Result;
}

void NCJournalWnd::Tick(FLOAT DeltaSeconds)
{
    Note(TEXT("tick ") + GetWindowName());
    Super::Tick(DeltaSeconds);
}

void ConsoleTest::SetUp()
{
    appResetHostGlobals();
    SteamStub_Reset();
    Journal().Empty();
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    Console = ConstructHostConsole(Engine);
    ASSERT_NE(Console, nullptr);
}

void ConsoleTest::TearDown()
{
    // The console goes first, while the script objects its windows point at still exist.
    DestroyConsole();
    Scripts.DeleteAll();
    appDestroyAllSingletons();
    appResetHostGlobals();
    SteamStub_Reset();
}

void ConsoleTest::DestroyConsole()
{
    // Lets TearDown run after a test that destroyed the console itself.
    if (!Console)
        return;
    Console->ConditionalDestroy();
    delete Console;
    Console = nullptr;
}

void ConsoleTest::StartConsole()
{
    ASSERT_EQ(Console->Init(&Engine), 1);
    ASSERT_NE(Console->GetConsole(), nullptr);
}

NCJournalWnd* ConsoleTest::AddWnd(const TCHAR* Name, NCWindowBase* Parent)
{
    NCJournalWnd* Window = new NCJournalWnd;
    Window->SetWindowName(Name, 0);
    Window->SetPosition(0.f, 0.f, 10.f, 10.f);
    NCWindowBase* Owner = Parent ? Parent : Console->GetConsole();
    EXPECT_NE(Owner->RegisterChildWindow(Window, NCWS_Shown), nullptr);
    return Window;
}

void ConsoleTest::TickFrames(INT Count, FLOAT Seconds)
{
    for (INT Frame = 0; Frame < Count; ++Frame)
    {
        Console->Tick(Seconds);
        // Advanced after the tick, so consecutive frames see different GTicks values.
        ++GTicks;
    }
}
