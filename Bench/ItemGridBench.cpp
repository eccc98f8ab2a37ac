// The item grid's paint pass: a 20 x 20 grid of full items (icon, stack count, disabled cover on
// every third item, a selected item) under the root window, painted a frame at a time on the
// recording canvas without rasterising, tooltips included. And the costs that must grow linearly
// with the items, at N and 10 N:
// - BM_ItemGridFinds: N / 5 finds by server id, by class id and by both among N items.
// - BM_ItemGridDeleteFront: N items deleted one at a time from the first cell.
#include "BenchGame.h"
#include "HostConsole.h"
#include "GameEngine.h"
#include "Console/NConsoleWnd.h"
#include "ItemWindows/NCItem.h"
#include "ItemWindows/NCItemInfo.h"
#include "ItemWindows/NCItemWnd.h"
#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr INT Side = 20;
constexpr INT Cell = 32;

void BM_PaintFullItemGrid(benchmark::State& State)
{
    static int GameWindow;
    GLog->bEchoToStderr = 0;
    UGameEngine Engine;
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
    Canvas->SetRasterize(0);
    NConsoleWnd* Console = ConstructHostConsole(Engine);
    Console->Init(&Engine);

    auto* Grid = new NCItemWnd(Side, Side, Side * Side, Cell, Cell, 1, 1, 0, 0, 0, 0, 1, 0);
    Grid->SetWindowName(TEXT("BenchGrid"), 0);
    Grid->SetPosition(10.f, 10.f, static_cast<FLOAT>(Side * (Cell + 1) + 20), static_cast<FLOAT>(Side * (Cell + 1)));
    Console->GetConsole()->RegisterChildWindow(Grid, NCWS_Shown);
    for (INT Index = 0; Index < Side * Side; ++Index)
    {
        NCItemInfo Info;
        Info.ClassID = 100 + Index;
        Info.ServerID = 1000 + Index;
        Info.ItemNum = 1 + Index % 300;
        Info.bShowCount = 1;
        Info.ConsumeType = 2;
        Info.bDisabled = Index % 3 == 0;
        Info.IconName = TEXT("Default.GrayTexture");
        Grid->AddItem(Info);
    }
    Grid->SetSelectedNum(Side + 1);

    for (auto _ : State)
    {
        Canvas->ClearCalls();
        Console->ConsolePostRender(Canvas);
    }
    State.counters["items"] = Grid->GetItemNum();
    State.counters["canvas calls"] = Canvas->GetCalls().Num();
    Console->ConditionalDestroy();
    delete Console;
    appDestroyAllSingletons();
}
}

namespace
{
// A grid of N items under the root window; item k has class id 1 + k % 1000 and server id k + 1.
NCItemWnd* FillGrid(NConsoleWnd* Console, INT Count)
{
    auto* Grid = new NCItemWnd(10, 10, Count, Cell, Cell, 1, 1, 0, 0, 0, 0, 1, 0);
    Console->GetConsole()->RegisterChildWindow(Grid, NCWS_Shown);
    for (INT Index = 0; Index < Count; ++Index)
    {
        NCItemInfo Info;
        Info.ClassID = 1 + Index % 1000;
        Info.ServerID = Index + 1;
        Grid->AddItem(Info);
    }
    return Grid;
}

// Count / 5 finds of each kind; kept out of line so that an instruction count can take it alone.
[[gnu::noinline]] INT FindAcrossTheGrid(const NCItemList& Items, INT Count)
{
    INT Sum = 0;
    for (INT Find = 0; Find < Count / 5; ++Find)
    {
        const INT ServerID = 1 + static_cast<INT>((static_cast<SQWORD>(Find) * 7919) % Count);
        Sum += Items.FindItem(0, ServerID);
        Sum += Items.FindItem(1 + ServerID % 1000, 0);
        Sum += Items.FindItem(1 + (ServerID - 1) % 1000, ServerID);
    }
    return Sum;
}

void BM_ItemGridFinds(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FRunningConsole Running;
    NCItemWnd* Grid = FillGrid(Running.GetConsole(), Count);
    for (auto _ : State)
        benchmark::DoNotOptimize(FindAcrossTheGrid(Grid->GetItems(), Count));
    State.SetComplexityN(Count);
}

void BM_ItemGridDeleteFront(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FRunningConsole Running;
    for (auto _ : State)
    {
        State.PauseTiming();
        NCItemWnd* Grid = FillGrid(Running.GetConsole(), Count);
        // The finds keep their lookup while the front goes.
        Grid->GetItems().FindItem(0, 1);
        State.ResumeTiming();
        while (Grid->GetItemNum() > 0)
            Grid->DeleteItem(0);
        State.PauseTiming();
        Running.GetConsole()->GetConsole()->UnRegisterChildWindow(Grid->GetHandle());
        State.ResumeTiming();
    }
    State.SetComplexityN(Count);
}
}

BENCHMARK(BM_PaintFullItemGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemGridFinds)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemGridDeleteFront)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
