// An NPC dialog page of 5 KB (Support/NpcPage.h) through the HTML renderer on the recording
// canvas with the fixed-advance font (7 pixels a character, lines 12 high): BM_NpcPageRead reads
// it into elements, BM_NpcPageLayout reads, checks, loads the layout tree and lays it out at the
// NPC dialog's width, as a page load does; BM_NpcPagePaint draws the laid-out tree once.
#include "NpcPage.h"
#include "NpcPageLoad.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace NpcPageLoad;

void BM_NpcPageRead(benchmark::State& State)
{
    const std::u16string Page = NpcPage::Utf16();
    for (auto _ : State)
    {
        ListParser Reader;
        HtmlElementList* List = Reader.CreateElementList(reinterpret_cast<const TCHAR*>(Page.c_str()));
        benchmark::DoNotOptimize(List);
        DeleteHtmlElementList(List);
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * static_cast<int64_t>(Page.size()));
}
BENCHMARK(BM_NpcPageRead);

void BM_NpcPageLayout(benchmark::State& State)
{
    FConsole Console;
    FHtmlNullControlHost Host;
    const std::u16string Page = NpcPage::Utf16();
    for (auto _ : State)
    {
        std::unique_ptr<NCHtmlFrame> Root = Load(reinterpret_cast<const TCHAR*>(Page.c_str()), Host);
        if (!Root)
        {
            State.SkipWithError("the page did not load");
            break;
        }
        benchmark::DoNotOptimize(Root->Height);
    }
    ClearHtmlPageState();
}
BENCHMARK(BM_NpcPageLayout);

void BM_NpcPagePaint(benchmark::State& State)
{
    FConsole Console;
    FHtmlNullControlHost Host;
    const std::u16string Page = NpcPage::Utf16();
    std::unique_ptr<NCHtmlFrame> Root = Load(reinterpret_cast<const TCHAR*>(Page.c_str()), Host);
    if (!Root)
    {
        State.SkipWithError("the page did not load");
        return;
    }
    for (auto _ : State)
    {
        Root->Draw(Console.Device());
        Console.Canvas()->ClearCalls();
    }
    Root.reset();
    ClearHtmlPageState();
}
BENCHMARK(BM_NpcPagePaint);
} // namespace
