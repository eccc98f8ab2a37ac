// A console's start as the client makes it, on a game folder of 10 synthetic frame windows of ten
// controls: Init reading the cache "Interface.xdat" that a first start converted, then entering
// "GamingState", which makes and shows the windows. Each start is torn down untimed. Every start
// after the first runs with its code warm; PeerBench times the first start in a fresh process.
// `scripts/order-start-functions` lists the functions that StartFromCache runs.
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

// Kept out of line: the order script profiles it by name.
[[gnu::noinline]] NConsoleWnd* StartFromCache(UGameEngine& Engine)
{
    return StartAndShow(Engine, false);
}

void Stop(NConsoleWnd* Console)
{
    Console->ConditionalDestroy();
    delete Console;
    appDestroyAllSingletons();
}

void BM_StartFromCache(benchmark::State& State)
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
        Console = StartFromCache(Engine);
        State.PauseTiming();
        Stop(Console);
        State.ResumeTiming();
    }
    State.counters["windows"] = Windows;
}
}

BENCHMARK(BM_StartFromCache)->Unit(benchmark::kMicrosecond);
