// Costs of ordinary inputs that must grow linearly with their size, each at N and at ten times N:
// - BM_ApplyWindowsInfo: "WindowsInfo.ini" with N window sections, each read ("x", "y", "w", "h")
//   and its position written back, as rescaling a saved layout does.
// - BM_TextBoxEllipsis: the paint pass of a text box whose one line of N characters is cut with
//   "..." to 200 pixels.
// - BM_TextBoxLines: a text box given a text of N lines joined by "\n" escapes.
// - BM_MultiEditSetString: a multi-line edit given N characters at once, as its handle's
//   SetString does (one line, and lines of 40 characters).
// - BM_MultiEditBreakLongLine: a line feed after every tenth of N characters inserted at the start
//   of a line of N characters.
// - BM_MultiEditTyping: 200 characters typed one key at a time in the middle of a line of N
//   characters.
// - BM_ReceiveWindowsInfo: the server's copy of "WindowsInfo.ini" with N window sections (every
//   other one without a saved size, taken from the window's definition) received and applied,
//   with N window definitions loaded.
// - BM_SortServerList: the engine's server list of N servers sorted for recommendation.
// - BM_ListBoxAppend: N rows appended to a shown list box with room for them.
// - BM_FullListBoxAppend: N rows appended to a shown list box with room for N / 2, which drops its
//   oldest row on each of the later half.
// - BM_ScriptedTreeNodes: N nodes inserted into a scripted tree by path, in chains of 20 levels
//   under the root, then every node found by its path.
#include "BenchGame.h"
#include "Config.h"
#include "GameEngine.h"
#include "ServerManager.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCListBox.h"
#include "TextControls/NCMultiEdit.h"
#include "TextControls/NCTextBox.h"
#include "Binding/ScriptStructsControl.h"
#include "TextControls/NCXMLTreeCtrl.h"
#include "Window/NCConsole.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
void BM_ApplyWindowsInfo(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    std::string Text = "[ScreenSize]\nw=1024\nh=768\n";
    for (INT Index = 0; Index < Count; ++Index)
        Text += "[Window" + std::to_string(Index) + "]\nx=" + std::to_string(Index % 900) + "\ny=20\nw=100\nh=80\n";
    const TCHAR* const File = TEXT("pandrel-bench-never-on-disk/WindowsInfo.ini");
    for (auto _ : State)
    {
        State.PauseTiming();
        FConfigCacheIni Cache;
        Cache.LoadFileFromBuffer(File, Text.data(), static_cast<INT>(Text.size()));
        State.ResumeTiming();
        INT Sum = 0;
        for (const FString& Section : Cache.GetSectionNames(File))
        {
            INT X = 0, Y = 0, W = 0, H = 0;
            Cache.GetInt(*Section, TEXT("x"), X, File);
            Cache.GetInt(*Section, TEXT("y"), Y, File);
            Cache.GetInt(*Section, TEXT("w"), W, File);
            Cache.GetInt(*Section, TEXT("h"), H, File);
            Cache.SetInt(*Section, TEXT("x"), X * 2, File);
            Cache.SetInt(*Section, TEXT("y"), Y * 2, File);
            Sum += X + Y + W + H;
        }
        benchmark::DoNotOptimize(Sum);
    }
    State.SetComplexityN(Count);
}

// Text measures 10 pixels a character, as a game font of fixed width would.
void UseFixedFont(FRunningConsole& Running)
{
    UFontManager* Fonts = Running.GetEngine().GetFontManager();
    Fonts->CreateFixedFont(TEXT("BenchFixed"), 10, 12);
    Fonts->SetDefault(TEXT("BenchFixed"), 0xFFFFFFFF);
}

// A shown text box on the root window.
NCTextBox* AddTextBox(NConsoleWnd* Console, const FString& Text)
{
    NCTextBox::FCreateInfo Info;
    Info.Text = Text;
    auto* Box = new NCTextBox(Info);
    Box->SetWindowName(TEXT("BenchBox"), 0);
    Box->SetPosition(10.f, 10.f, 300.f, 20.f);
    Console->GetConsole()->RegisterChildWindow(Box, NCWS_Shown);
    return Box;
}

void BM_TextBoxEllipsis(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FRunningConsole Running;
    UseFixedFont(Running);
    FString Text;
    for (INT Index = 0; Index < Count; ++Index)
        Text += static_cast<TCHAR>('a' + Index % 26);
    NCTextBox* Box = AddTextBox(Running.GetConsole(), FString());
    Box->SetText(Text);
    Box->SetTextEllipsisWidth(200);
    UCanvas* Canvas = Running.GetEngine().GetFirstViewport()->GetCanvas();
    Canvas->SetRasterize(0);
    for (auto _ : State)
    {
        Canvas->ClearCalls();
        Running.GetConsole()->ConsolePostRender(Canvas);
    }
    INT Drawn = 0;
    for (const FCanvasCall& Call : Canvas->GetCalls())
        Drawn += Call.Text.Len();
    State.counters["characters drawn"] = Drawn;
    State.SetComplexityN(Count);
}

void BM_TextBoxLines(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FRunningConsole Running;
    UseFixedFont(Running);
    FString Text;
    for (INT Index = 0; Index < Count; ++Index)
        Text += Index == 0 ? FString(TEXT("line")) : FString(TEXT("\\nline"));
    NCTextBox* Box = AddTextBox(Running.GetConsole(), FString());
    for (auto _ : State)
        Box->SetText(Text);
    State.SetComplexityN(Count);
}

// A shown multi-line edit on the root window, in the fixed font, with no size limit.
NCMultiEdit* AddMultiEdit(FRunningConsole& Running)
{
    UseFixedFont(Running);
    auto* Edit = new NCMultiEdit(1000000, 10);
    Edit->SetWindowName(TEXT("BenchMulti"), 0);
    Edit->SetPosition(10.f, 10.f, 300.f, 200.f);
    Running.GetConsole()->GetConsole()->RegisterChildWindow(Edit, NCWS_Shown);
    return Edit;
}

void BM_MultiEditSetString(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    const INT LineLength = static_cast<INT>(State.range(1));
    FRunningConsole Running;
    NCMultiEdit* Edit = AddMultiEdit(Running);
    FString Text;
    for (INT Index = 0; Index < Count; ++Index)
        Text += LineLength > 0 && Index % LineLength == LineLength - 1 ? TCHAR('\n') : static_cast<TCHAR>('a' + Index % 26);
    for (auto _ : State)
    {
        Edit->Clear();
        Edit->InsertString(*Text);
    }
    State.SetComplexityN(Count);
}

void BM_MultiEditBreakLongLine(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FRunningConsole Running;
    NCMultiEdit* Edit = AddMultiEdit(Running);
    FString Line;
    FString Broken;
    for (INT Index = 0; Index < Count; ++Index)
    {
        Line += static_cast<TCHAR>('a' + Index % 26);
        Broken += Index % 10 == 9 ? TCHAR('\n') : TCHAR('x');
    }
    for (auto _ : State)
    {
        State.PauseTiming();
        Edit->Clear();
        Edit->InsertString(*Line);
        Edit->SetCaret(0, 0, 0, 0);
        State.ResumeTiming();
        Edit->InsertString(*Broken);
    }
    State.SetComplexityN(Count);
}

void BM_MultiEditTyping(benchmark::State& State)
{
    constexpr INT Keys = 200;
    const INT Count = static_cast<INT>(State.range(0));
    FRunningConsole Running;
    NCMultiEdit* Edit = AddMultiEdit(Running);
    FString Line;
    for (INT Index = 0; Index < Count; ++Index)
        Line += static_cast<TCHAR>('a' + Index % 26);
    for (auto _ : State)
    {
        State.PauseTiming();
        Edit->Clear();
        Edit->InsertString(*Line);
        Edit->SetCaret(0, Count / 2, 0, 0);
        Edit->SetVisibleRect();
        State.ResumeTiming();
        for (INT Key = 0; Key < Keys; ++Key)
            Edit->DispatchWndMsg(WM_CHAR, static_cast<WPARAM>('a' + Key % 26), 1);
    }
    State.SetComplexityN(Count);
}

void BM_ReceiveWindowsInfo(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FGameFolder Game(Count);
    FRunningConsole Running;
    // No cache exists yet: the definitions are converted from the documents.
    XMLUIManager::GetObj()->SetForceCreateNewData(1);
    if (!Game.bOk || !XMLUIManager::GetObj()->LoadXML(1))
    {
        State.SkipWithError("the synthetic interface did not load");
        return;
    }
    std::string Text = "[ScreenSize]\r\nw=1024\r\nh=768\r\n";
    for (INT Index = 0; Index < Count; ++Index)
    {
        const std::string Name(SyntheticInterface::WindowName(Index));
        Text += "[" + Name + "]\r\nx=" + std::to_string(Index % 900) + "\r\ny=20\r\n";
        if (Index % 2 == 0)
            Text += "w=100\r\nh=80\r\n";
    }
    TArray<ANSICHAR> Content;
    Content.Append(Text.data(), static_cast<INT>(Text.size()));
    for (auto _ : State)
    {
        State.PauseTiming();
        GConfig->LoadFileFromBuffer(TEXT("WindowsInfo.ini"), "", 0);
        State.ResumeTiming();
        Running.GetConsole()->OnReceiveClientINI(0, Content);
    }
    State.SetComplexityN(Count);
}

void BM_SortServerList(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    ServerManager& Servers = *ServerManager::GetObj();
    for (auto _ : State)
    {
        State.PauseTiming();
        Servers.ClearServers();
        for (INT Index = 0; Index < Count; ++Index)
        {
            ServerInfoData Record;
            Record.ServerID = Count - Index;
            Record.CharacterCount = Index % 4;
            Servers.AddServer(Record);
        }
        State.ResumeTiming();
        Servers.SortRecommandServer();
    }
    Servers.ClearServers();
    State.SetComplexityN(Count);
}

// Appends State.range(0) rows to a shown list box with room for MaxRow of them.
void AppendListRows(benchmark::State& State, INT MaxRow)
{
    const INT Count = static_cast<INT>(State.range(0));
    FRunningConsole Running;
    auto* List = new NCListBox(MaxRow, 10);
    List->SetWindowName(TEXT("BenchListBox"), 0);
    List->SetPosition(10.f, 10.f, 300.f, 200.f);
    Running.GetConsole()->GetConsole()->RegisterChildWindow(List, NCWS_Shown);
    for (auto _ : State)
    {
        State.PauseTiming();
        List->Clear();
        State.ResumeTiming();
        for (INT Index = 0; Index < Count; ++Index)
            List->AddString(TEXT("row"), 0xFFFFFFFF, Index);
    }
    State.SetComplexityN(Count);
}

void BM_ListBoxAppend(benchmark::State& State)
{
    AppendListRows(State, static_cast<INT>(State.range(0)));
}

void BM_FullListBoxAppend(benchmark::State& State)
{
    AppendListRows(State, static_cast<INT>(State.range(0)) / 2);
}

void BM_ScriptedTreeNodes(benchmark::State& State)
{
    constexpr INT ChainLength = 20;
    const INT Count = static_cast<INT>(State.range(0));
    FRunningConsole Running;
    auto* Tree = new NCXMLTreeCtrl;
    Tree->SetWindowName(TEXT("BenchTree"), 0);
    Tree->SetPosition(10.f, 10.f, 300.f, 200.f);
    Running.GetConsole()->GetConsole()->RegisterChildWindow(Tree, NCWS_Shown);
    for (auto _ : State)
    {
        State.PauseTiming();
        Tree->DeleteNode(TEXT("root"));
        State.ResumeTiming();
        FXMLTreeNodeInfo Info;
        Info.strName = TEXT("root");
        const FString Root = Tree->InsertNode(FString(), Info);
        FString Parent = Root;
        for (INT Index = 0; Index < Count; ++Index)
        {
            Info.strName = FString::Printf(TEXT("node%d"), Index);
            Parent = Tree->InsertNode(Index % ChainLength == 0 ? Root : Parent, Info);
        }
        FString Path;
        for (INT Index = 0; Index < Count; ++Index)
        {
            if (Index % ChainLength == 0)
                Path = Root;
            Path += FString::Printf(TEXT(".node%d"), Index);
            benchmark::DoNotOptimize(Tree->IsNodeNameExist(Path));
        }
    }
    State.SetComplexityN(Count);
}
}

BENCHMARK(BM_ApplyWindowsInfo)->Arg(2000)->Arg(20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextBoxEllipsis)->Arg(1600)->Arg(16000)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextBoxLines)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiEditSetString)
    ->ArgNames({"characters", "line"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 40})
    ->Args({10000, 40})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiEditBreakLongLine)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiEditTyping)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiveWindowsInfo)->Arg(2000)->Arg(8000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortServerList)->Arg(10000)->Arg(100000)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListBoxAppend)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullListBoxAppend)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScriptedTreeNodes)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
