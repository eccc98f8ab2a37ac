// The item grid's paint pass: a 20 x 20 grid of full items (icon, stack count, disabled cover on
// every third item, a selected item) under the root window, painted a frame at a time on the
// recording canvas without rasterising, tooltips included.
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

BENCHMARK(BM_PaintFullItemGrid)->Unit(benchmark::kMicrosecond);
