// The report list with 10,000 records: inserting them, sorting them by a text and by a number
// column (one header click each), and the paint pass of the root window holding the list scrolled
// to its middle page, on the recording canvas without rasterising. Sorting with differing sort
// priorities (every seventh row outranks the others) is measured on 10,000 and 100,000 records, and
// sorting a number column with a sort key on a later row (its rows are exchanged pass by pass) on
// 100 to 10,000 records, with the fitted complexity.
#include "BenchGame.h"
#include "GameEngine.h"
#include "Console/NConsoleWnd.h"
#include "TextControls/NCListCtrl.h"
#include "Window/NCConsole.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr INT ListBenchRows = 10000;
constexpr INT ListBenchShownRows = 20;

// A shown list of a text column, a number column and the filler, for up to Rows records.
NCListCtrl* ListBenchAddList(NConsoleWnd* Console, INT Rows)
{
    auto* List = new NCListCtrl(Rows, ListBenchShownRows, 0, nullptr, 0, 17, 0);
    List->SetWindowName(TEXT("BenchList"), 0);
    List->SetFullPathName(TEXT("BenchList"));
    List->SetPosition(10.f, 10.f, 400.f, 19.f + 17.f * ListBenchShownRows);
    Console->GetConsole()->RegisterChildWindow(List, NCWS_Shown);
    for (const INT Number : {0, 1, -1})
    {
        NCLVColumn Column;
        Column.Width = Number < 0 ? 0 : 150;
        Column.Height = 19;
        Column.Caption = Number < 0 ? -1 : Number;
        Column.bNumber = Number > 0;
        List->AddColumn(Column);
    }
    return List;
}

// Row i holds a scrambled name and number; with priorities, every seventh row outranks the rest.
FLVDataRecord ListBenchRecord(INT Index, UBOOL bPriorities)
{
    const UINT Scrambled = static_cast<UINT>(Index) * 2654435761u;
    FLVDataRecord Record;
    Record.LVDataList.Add(2);
    Record.LVDataList[0].szData = FString::Printf(TEXT("Name%08x"), Scrambled);
    Record.LVDataList[1].szData = FString::Printf(TEXT("%d"), static_cast<INT>(Scrambled % 100000u));
    if (bPriorities)
        Record.LVDataList[0].SortValue = Index % 7 == 0 ? 1 : 0;
    return Record;
}

void ListBenchFill(NCListCtrl* List, INT Rows, UBOOL bPriorities)
{
    for (INT Index = 0; Index < Rows; ++Index)
    {
        FLVDataRecord Record = ListBenchRecord(Index, bPriorities);
        List->InsertData(Record);
    }
}

void BM_ListInsert(benchmark::State& State)
{
    FRunningConsole Running;
    NConsoleWnd* Console = Running.GetConsole();
    NCListCtrl* List = ListBenchAddList(Console, ListBenchRows);
    for (auto _ : State)
    {
        State.PauseTiming();
        List->DeleteAllItems();
        State.ResumeTiming();
        ListBenchFill(List, ListBenchRows, 0);
    }
    State.counters["records"] = List->GetRecordCount();
}

// Each iteration is one header click: the column sorts the other way each time.
void BM_ListSort(benchmark::State& State)
{
    const INT Column = static_cast<INT>(State.range(0));
    const INT Rows = static_cast<INT>(State.range(1));
    const UBOOL bPriorities = static_cast<UBOOL>(State.range(2));
    FRunningConsole Running;
    NConsoleWnd* Console = Running.GetConsole();
    NCListCtrl* List = ListBenchAddList(Console, Rows);
    ListBenchFill(List, Rows, bPriorities);
    for (auto _ : State)
        List->OnHeaderClick(Column);
    State.counters["records"] = List->GetRecordCount();
}

// A header click on the number column when a later row carries a sort key, over a growing list:
// the sort's cost against the row count.
void BM_ListSortKeyed(benchmark::State& State)
{
    const INT Rows = static_cast<INT>(State.range(0));
    FRunningConsole Running;
    NConsoleWnd* Console = Running.GetConsole();
    NCListCtrl* List = ListBenchAddList(Console, Rows);
    for (INT Index = 0; Index < Rows; ++Index)
    {
        FLVDataRecord Record = ListBenchRecord(Index, 0);
        if (Index == Rows / 2)
            Record.LVDataList[1].szSubData = TEXT("50000");
        List->InsertData(Record);
    }
    for (auto _ : State)
        List->OnHeaderClick(1);
    State.SetComplexityN(Rows);
}

void BM_ListPaint(benchmark::State& State)
{
    FRunningConsole Running;
    NConsoleWnd* Console = Running.GetConsole();
    NCListCtrl* List = ListBenchAddList(Console, ListBenchRows);
    ListBenchFill(List, ListBenchRows, 0);
    List->SetSelectedNum(ListBenchRows / 2, 1);
    UCanvas* Canvas = Running.GetEngine().GetFirstViewport()->GetCanvas();
    Canvas->SetRasterize(0);
    for (auto _ : State)
    {
        Canvas->ClearCalls();
        Console->ConsolePostRender(Canvas);
    }
    State.counters["records"] = List->GetRecordCount();
    State.counters["canvas calls"] = Canvas->GetCalls().Num();
}
}

BENCHMARK(BM_ListInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListSort)
    ->ArgNames({"column", "records", "priorities"})
    ->Args({0, ListBenchRows, 0})
    ->Args({1, ListBenchRows, 0})
    ->Args({0, 10000, 1})
    ->Args({0, 100000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListSortKeyed)
    ->ArgName("records")
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListPaint)->Unit(benchmark::kMicrosecond);
