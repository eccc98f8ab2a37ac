// The console's frame: Tick of an idle console (nothing due) with 1,000 registered windows and
// 100 UI timers. Aim: under 50 us.
#include "HostConsole.h"
#include "GameEngine.h"
#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"
#include "Console/NConsoleWnd.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int WindowCount = 1000;
constexpr int TimerCount = 100;
// Long enough that no timer comes due while the benchmark runs.
constexpr UINT IdleInterval = 3600 * 1000;

NConsoleWnd* StartConsole(UGameEngine& Engine)
{
    static int GameWindow;
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    auto* Console = ConstructHostConsole(Engine);
    Console->Init(&Engine);
    return Console;
}

void AddIdleWindows(NConsoleWnd* Console)
{
    NCConsole* Root = Console->GetConsole();
    for (int Index = 0; Index < WindowCount; ++Index)
    {
        NCWnd* Window = new NCWnd;
        Window->SetWindowName(FString::Printf(TEXT("Idle%d"), Index), 0);
        Root->RegisterChildWindow(Window, NCWS_Shown);
        // Timer ids 0 to 99 go to the first 100 windows, one each; windows 100 to 999 are
        // registered without a timer.
        if (Index < TimerCount)
            NConsoleWnd::NSetTimer(Index, IdleInterval, Window);
    }
}

void BM_IdleConsoleTick(benchmark::State& State)
{
    GLog->bEchoToStderr = 0;
    UGameEngine Engine;
    NConsoleWnd* Console = StartConsole(Engine);
    AddIdleWindows(Console);
    for (auto _ : State)
        Console->Tick(1.f / 60.f);
    // Both counts are read back from the console, not from the constants, so a window or timer
    // that failed to register shows in the report.
    State.counters["windows"] = Console->GetVirtualWndMain()->GetRegisteredCount();
    State.counters["timers"] = Console->GetTimers().Num();
    // The console was initialised with a pointer to Engine, so it goes first, while that local
    // still exists.
    Console->ConditionalDestroy();
    delete Console;
    appDestroyAllSingletons();
}
}

BENCHMARK(BM_IdleConsoleTick)->Unit(benchmark::kMicrosecond);
