// Building the UI of a synthetic interface (10, 100 and 1,000 frame windows of ten controls)
// through XMLUIManager::LoadXML and window creation, on both roads: from the definition documents
// (parse, validate, process, export and import of the cache) and from the cache "Interface.xdat"
// alone. Aim: the cache road at least 5x faster. The FillStore pair times LoadXML alone, without
// window creation. "peak_bytes" is the most heap that one build, counted apart from the timed
// ones, held above what was held before it.
#include "BenchGame.h"
#include "HeapCounter.h"

#include "Loader/XMLUIManager.h"

#include <benchmark/benchmark.h>

namespace
{
const FString CreationState = TEXT("GamingState");

struct FRoad
{
    bool bFromDocuments;
    bool bCreateWindows;
};

// Fills the store through LoadXML on the road's side and, when asked, creates the windows.
bool BuildUI(FRoad Road)
{
    XMLUIManager* Manager = XMLUIManager::GetObj();
    Manager->SetForceCreateNewData(Road.bFromDocuments);
    if (!Manager->LoadXML(1))
        return false;
    if (!Road.bCreateWindows)
        return true;
    if (!Manager->CreateWindows())
        return false;
    Manager->CreateWindowsInState(CreationState);
    return true;
}

void TearDownUI()
{
    XMLUIManager* Manager = XMLUIManager::GetObj();
    Manager->DestroyWindows();
    Manager->UnloadXML();
}

// One untimed build with the heap counted: its peak and the number of windows it made.
bool CountOneBuild(FRoad Road, long long& Peak, INT& Windows)
{
    HeapCounter::Start();
    const bool bBuilt = BuildUI(Road);
    Peak = HeapCounter::Stop();
    Windows = XMLUIManager::GetObj()->GetCurrentNameMap()->Num();
    TearDownUI();
    return bBuilt;
}

void RunBuilds(benchmark::State& State, FRoad Road)
{
    FGameFolder Game(static_cast<int>(State.range(0)));
    FRunningConsole Console;
    // The cache road needs the cache that a conversion leaves.
    const bool bConverted = Game.bOk && BuildUI(FRoad{true, false});
    TearDownUI();
    long long Peak = 0;
    INT Windows = 0;
    if (!bConverted || !CountOneBuild(Road, Peak, Windows))
    {
        State.SkipWithError("the synthetic interface did not load");
        return;
    }
    for (auto _ : State)
    {
        if (!BuildUI(Road))
        {
            State.SkipWithError("building the UI failed");
            break;
        }
        State.PauseTiming();
        TearDownUI();
        State.ResumeTiming();
    }
    State.counters["windows"] = Windows;
    State.counters["peak_bytes"] = static_cast<double>(Peak);
}

void BM_BuildUIFromDocuments(benchmark::State& State)
{
    RunBuilds(State, FRoad{true, true});
}

void BM_BuildUIFromCache(benchmark::State& State)
{
    RunBuilds(State, FRoad{false, true});
}

void BM_FillStoreFromDocuments(benchmark::State& State)
{
    RunBuilds(State, FRoad{true, false});
}

void BM_FillStoreFromCache(benchmark::State& State)
{
    RunBuilds(State, FRoad{false, false});
}
}

BENCHMARK(BM_BuildUIFromDocuments)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildUIFromCache)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillStoreFromDocuments)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillStoreFromCache)->Arg(1000)->Unit(benchmark::kMillisecond);
