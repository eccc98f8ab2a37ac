// A full UI reload as the console runs it: asked during a frame, run by the next Tick (the
// windows destroyed, the definition reloaded, the windows of the current UI state made anew,
// the Flash UI rebuilt without compiling), and the state entered again in the frame after.
// BM_ReloadSyntheticUI: the synthetic UI of 1,000 frame windows in "GamingState".
// BM_ReloadSampleUI: the sample UI of Data/Interface with its scripts (libPandrelSampleUI.so).
#include "BenchGame.h"

#include "Loader/XMLUIManager.h"
#include "Window/NCVirtualWndMain.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <filesystem>

namespace
{
// One reload cycle: the reload frame and the frame that enters the state again.
void ReloadOnce(NConsoleWnd* Console)
{
    Console->RequestReloadUI();
    Console->Tick(1.f / 60.f);
    ++GTicks;
    Console->Tick(1.f / 60.f);
    ++GTicks;
}

void EnterState(NConsoleWnd* Console, const TCHAR* State)
{
    ++GTicks;
    Console->SetUIState(State, 0);
    Console->Tick(1.f / 60.f);
    ++GTicks;
}

void BM_ReloadSyntheticUI(benchmark::State& State)
{
    FGameFolder Game(static_cast<int>(State.range(0)));
    if (!Game.bOk)
    {
        State.SkipWithError("cannot write the synthetic UI");
        return;
    }
    XMLUIManager::GetObjPtr()->SetForceCreateNewData(1);
    FRunningConsole Running;
    NConsoleWnd* Console = Running.GetConsole();
    EnterState(Console, TEXT("GamingState"));
    for (auto _ : State)
        ReloadOnce(Console);
    State.counters["windows"] = static_cast<double>(Console->GetVirtualWndMain()->GetRegisteredCount());
}

// A game folder with a copy of the sample UI's documents, the current folder's "System" beside it.
class FSampleGame
{
public:
    FSampleGame()
        : Before(std::filesystem::current_path()),
          Root(std::filesystem::temp_directory_path() / ("pandrel-reload-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(Root);
        std::filesystem::create_directories(Root / "System");
        std::filesystem::copy(PANDREL_SAMPLE_INTERFACE, Root / "Interface");
        std::filesystem::current_path(Root / "System");
    }
    ~FSampleGame()
    {
        std::filesystem::current_path(Before);
        std::filesystem::remove_all(Root);
    }
    FSampleGame(const FSampleGame&) = delete;
    FSampleGame& operator=(const FSampleGame&) = delete;

private:
    const std::filesystem::path Before;
    const std::filesystem::path Root;
};

void BM_ReloadSampleUI(benchmark::State& State)
{
    if (!dlopen(PANDREL_SAMPLE_UI_LIBRARY, RTLD_NOW | RTLD_GLOBAL))
    {
        State.SkipWithError("cannot load the sample UI's scripts");
        return;
    }
    FSampleGame Game;
    XMLUIManager::GetObjPtr()->SetForceCreateNewData(1);
    FRunningConsole Running;
    NConsoleWnd* Console = Running.GetConsole();
    EnterState(Console, TEXT("LoginState"));
    for (auto _ : State)
        ReloadOnce(Console);
    State.counters["windows"] = static_cast<double>(Console->GetVirtualWndMain()->GetRegisteredCount());
}
}

BENCHMARK(BM_ReloadSyntheticUI)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReloadSampleUI)->Unit(benchmark::kMillisecond);
