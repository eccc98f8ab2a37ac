// An NPC dialog page of 5 KB (Support/NpcPage.h) through the HTML renderer on the recording
// canvas with the fixed-advance font (7 pixels a character, lines 12 high): BM_NpcPageRead reads
// it into elements, BM_NpcPageLayout reads, checks, loads the layout tree and lays it out at the
// NPC dialog's width, as a page load does; BM_NpcPagePaint draws the laid-out tree once.
// BM_LongTextPageLoad and BM_ManyBreaksPageLoad load pages of one long text and of many BR tags
// the same way; their time must grow linearly (or N log N) with the page.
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

// Reads, checks and lays out the page, as a page load does.
void LoadPageRepeatedly(benchmark::State& State, const std::u16string& Page)
{
    FConsole Console;
    FHtmlNullControlHost Host;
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
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * static_cast<int64_t>(Page.size() * 2));
}

void BM_NpcPageLayout(benchmark::State& State)
{
    LoadPageRepeatedly(State, NpcPage::Utf16());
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

// A page of one text of N characters.
void BM_LongTextPageLoad(benchmark::State& State)
{
    LoadPageRepeatedly(State, u"<html>" + std::u16string(static_cast<SIZE_T>(State.range(0)), u'x') + u"</html>");
}
BENCHMARK(BM_LongTextPageLoad)->Arg(300000)->Arg(1500000)->Unit(benchmark::kMillisecond);

// A page of N BR tags.
void BM_ManyBreaksPageLoad(benchmark::State& State)
{
    std::u16string Page = u"<html>";
    for (int64_t Index = 0; Index < State.range(0); ++Index)
        Page += u"<BR>";
    LoadPageRepeatedly(State, Page + u"</html>");
}
BENCHMARK(BM_ManyBreaksPageLoad)->Arg(33000)->Arg(330000)->Unit(benchmark::kMillisecond);
} // namespace
