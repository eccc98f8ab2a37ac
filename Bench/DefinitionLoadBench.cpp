// Building the UI of a synthetic interface (10, 100 and 1,000 frame windows of ten controls)
// through XMLUIManager::LoadXML and window creation, on both roads: from the definition documents
// (parse, validate, process, export and import of the cache) and from the cache "Interface.xdat"
// alone. Aim: the cache road at least 5x faster. The FillStore pair times LoadXML alone, without
// window creation. "peak_bytes" is the most heap that one build, counted apart from the timed
// ones, held above what was held before it.
#include "HeapCounter.h"
#include "HostConsole.h"
#include "SyntheticInterface.h"

#include "GameEngine.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLUIManager.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

namespace
{
namespace fs = std::filesystem;

const FString CreationState = TEXT("GamingState");

// A game folder: "Interface" with the synthetic documents beside "System", the current folder
// (where the cache lives) while the benchmark runs.
class FGameFolder
{
public:
    explicit FGameFolder(int WindowCount)
        : Before(fs::current_path()),
          Root(fs::temp_directory_path() / ("pandrel-definition-bench-" + std::to_string(::getpid())))
    {
        fs::remove_all(Root);
        fs::create_directories(Root / "System");
        bOk = SyntheticInterface::WriteSyntheticInterface((Root / "Interface").string(), WindowCount);
        fs::current_path(Root / "System");
    }
    ~FGameFolder()
    {
        fs::current_path(Before);
        fs::remove_all(Root);
    }
    FGameFolder(const FGameFolder&) = delete;
    FGameFolder& operator=(const FGameFolder&) = delete;

    bool bOk = false;

private:
    const fs::path Before;
    const fs::path Root;
};

// The host's console with its viewport, as the client starts it.
class FRunningConsole
{
public:
    FRunningConsole()
    {
        GLog->bEchoToStderr = 0;
        GQvShowUIScriptDebugInfo = 0;
        static int GameWindow;
        Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
        Console = ConstructHostConsole(Engine);
        Console->Init(&Engine);
    }
    ~FRunningConsole()
    {
        Console->ConditionalDestroy();
        delete Console;
        appDestroyAllSingletons();
    }
    FRunningConsole(const FRunningConsole&) = delete;
    FRunningConsole& operator=(const FRunningConsole&) = delete;

private:
    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
};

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
