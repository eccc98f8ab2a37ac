// A console's start as the client makes it, on a game folder of 10 synthetic frame windows of ten
// controls: Init reading the cache "Interface.xdat" that a first start converted (or converting the
// definition documents again), then entering "GamingState", which makes and shows the windows.
// Each start is torn down untimed. Every start after the first runs with its code warm; PeerBench
// times the first start in a fresh process. `scripts/order-start-functions` lists the functions
// that StartFromCache and StartFromDocuments run.
#include "BenchGame.h"
#include "StandInTextures.h"

#include "Loader/XMLUIManager.h"
#include "Window/NCVirtualWndMain.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int FrameWindowCount = 10;

NConsoleWnd* StartAndShow(UGameEngine& Engine, bool bFromDocuments)
{
    XMLUIManager::GetObj()->SetForceCreateNewData(bFromDocuments ? 1 : 0);
    NConsoleWnd* Console = ConstructHostConsole(Engine);
    Console->Init(&Engine);
    ++GTicks;
    Console->SetUIState(TEXT("GamingState"), 0);
    return Console;
}

// Both kept out of line: the order script profiles them by name.
[[gnu::noinline]] NConsoleWnd* StartFromCache(UGameEngine& Engine)
{
    return StartAndShow(Engine, false);
}

[[gnu::noinline]] NConsoleWnd* StartFromDocuments(UGameEngine& Engine)
{
    return StartAndShow(Engine, true);
}

void Stop(NConsoleWnd* Console)
{
    Console->ConditionalDestroy();
    delete Console;
    appDestroyAllSingletons();
}

void RunStarts(benchmark::State& State, NConsoleWnd* (*Start)(UGameEngine&))
{
    FGameFolder Game(FrameWindowCount);
    GLog->bEchoToStderr = 0;
    UGameEngine Engine;
    static int GameWindow;
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    // The first start converts the documents; the skins it asks for in vain get stand-ins.
    FLogCapture Log;
    NConsoleWnd* Console = StartAndShow(Engine, true);
    const INT Windows = Console->GetVirtualWndMain()->GetRegisteredCount();
    Stop(Console);
    StandInTextures::SupplyMissing(Log);
    if (!Game.bOk || Windows < FrameWindowCount * 11)
    {
        State.SkipWithError("the synthetic interface did not load");
        return;
    }
    for (auto _ : State)
    {
        Console = Start(Engine);
        State.PauseTiming();
        Stop(Console);
        State.ResumeTiming();
    }
    State.counters["windows"] = Windows;
}

void BM_StartFromCache(benchmark::State& State)
{
    RunStarts(State, StartFromCache);
}

void BM_StartFromDocuments(benchmark::State& State)
{
    RunStarts(State, StartFromDocuments);
}
}

BENCHMARK(BM_StartFromCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartFromDocuments)->Unit(benchmark::kMicrosecond);
