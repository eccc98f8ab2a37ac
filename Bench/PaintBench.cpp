// The paint pass and mouse routing over trees of shown windows, on the recording canvas without
// rasterising. The tree is frames of 10 windows (a frame and its 9 children) in a grid under the
// root window; every window clips to its rectangle and draws one textured tile.
// Aims: the paint pass of 1,000 windows under 1 ms a frame; a mouse move through 1,000 windows
// (stored, then routed by the frame's mouse-move step) under 20 us.
#include "HostConsole.h"
#include "GameEngine.h"
#include "Window/NCConsole.h"
#include "Window/NCGDevice.h"
#include "Window/NCVirtualWndMain.h"
#include "Console/NConsoleWnd.h"
#include "TextureRegistry.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int WindowsPerFrame = 10;
constexpr int FramesPerRow = 10;
constexpr FLOAT FrameWidth = 100.f;
constexpr FLOAT FrameHeight = 70.f;
}

// Outside the file's unnamed namespace: the host's class registration names it.
class NCBenchWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCBenchWnd, NCWnd)

    INT OnPaint(NCGDevice* Device) override
    {
        const NCRect Rect = GetWindowRect();
        Device->SetClip(Rect);
        Device->DrawTexture(static_cast<INT>(Rect.X), static_cast<INT>(Rect.Y), static_cast<INT>(Rect.Width),
                            static_cast<INT>(Rect.Height), 0, 0, 4, 4, Texture, static_cast<BYTE>(255), 0);
        return 1;
    }

    UTexture* Texture = nullptr;
};

IMPLEMENT_CLASS(NCBenchWnd, 0, TEXT("PaintBench"))

namespace
{
NConsoleWnd* StartConsole(UGameEngine& Engine)
{
    static int GameWindow;
    GLog->bEchoToStderr = 0;
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    Engine.GetFirstViewport()->GetCanvas()->SetRasterize(0);
    auto* Console = ConstructHostConsole(Engine);
    Console->Init(&Engine);
    return Console;
}

void StopConsole(NConsoleWnd* Console)
{
    Console->ConditionalDestroy();
    delete Console;
    appDestroyAllSingletons();
}

NCBenchWnd* AddWindow(NCWindowBase* Parent, NCRect Rect)
{
    NCBenchWnd* Window = new NCBenchWnd;
    Window->Texture = LoadEngineTexture(TEXT("Default.GrayTexture"));
    Window->SetPosition(Rect.X, Rect.Y, Rect.Width, Rect.Height);
    Parent->RegisterChildWindow(Window, NCWS_Shown);
    return Window;
}

// Count windows in frames of 10, the frames in rows of 10 that wrap over the screen.
void AddWindows(NConsoleWnd* Console, int Count)
{
    NCConsole* Root = Console->GetConsole();
    for (int Frame = 0; Frame * WindowsPerFrame < Count; ++Frame)
    {
        const FLOAT X = (Frame % FramesPerRow) * FrameWidth;
        const FLOAT Y = static_cast<FLOAT>((Frame / FramesPerRow) % 10) * FrameHeight;
        NCBenchWnd* Container = AddWindow(Root, NCRect{X, Y, FrameWidth - 4.f, FrameHeight - 4.f});
        for (int Child = 1; Child < WindowsPerFrame; ++Child)
            AddWindow(Container, NCRect{4.f + (Child % 3) * 30.f, 4.f + (Child / 3) * 20.f, 28.f, 18.f});
    }
}

void BM_PaintPass(benchmark::State& State)
{
    UGameEngine Engine;
    NConsoleWnd* Console = StartConsole(Engine);
    AddWindows(Console, static_cast<int>(State.range(0)));
    UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
    for (auto _ : State)
    {
        Canvas->ClearCalls();
        Console->ConsolePostRender(Canvas);
    }
    State.counters["windows"] = Console->GetVirtualWndMain()->GetRegisteredCount();
    State.counters["canvas calls"] = Canvas->GetCalls().Num();
    StopConsole(Console);
}

// Moves between two child windows of the last frame, so that every routing walks every frame
// before it and sends mouse out and mouse over.
void BM_RouteMouseMove(benchmark::State& State)
{
    UGameEngine Engine;
    NConsoleWnd* Console = StartConsole(Engine);
    const int Count = static_cast<int>(State.range(0));
    AddWindows(Console, Count);
    const int LastFrame = (Count - 1) / WindowsPerFrame;
    const INT X = static_cast<INT>((LastFrame % FramesPerRow) * FrameWidth);
    const INT Y = static_cast<INT>(((LastFrame / FramesPerRow) % 10) * FrameHeight);
    const LPARAM Points[2] = {MakePointLParam(X + 40, Y + 10), MakePointLParam(X + 70, Y + 10)};
    HWND Window = Engine.GetFirstViewport()->GetWindow();
    int Next = 0;
    for (auto _ : State)
    {
        Console->DispatchWndMsg(Window, WM_MOUSEMOVE, 0, Points[Next]);
        Console->PostProcessMessage();
        Next ^= 1;
    }
    State.counters["windows"] = Console->GetVirtualWndMain()->GetRegisteredCount();
    StopConsole(Console);
}
}

BENCHMARK(BM_PaintPass)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteMouseMove)->Arg(1000)->Unit(benchmark::kMicrosecond);
