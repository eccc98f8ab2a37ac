// HtmlPeerBench: the 5 KB NPC page (Bench/Support/NpcPage.h) parsed and laid out by our renderer
// and by litehtml, side by side, both measuring text with a fixed advance of 7 pixels in lines 12
// high at the NPC dialog's width. Ours reads, checks, loads and lays out the page as the viewer
// does; litehtml parses it (gumbo), applies its master style sheet and renders the layout.
// Prints one table row: medians of 9 batches of 200 loads, in microseconds per load.
#include "../Timing.h"
#include "LitehtmlSide.h"
#include "NpcPage.h"
#include "NpcPageLoad.h"

#include <cstdio>

namespace
{
constexpr int Batches = 9;
constexpr int LoadsPerBatch = 200;

template <typename FWork>
double MicrosecondsPerLoad(FWork&& Work)
{
    for (int Run = 0; Run < LoadsPerBatch; ++Run)
        Work();
    std::vector<double> Samples;
    for (int Batch = 0; Batch < Batches; ++Batch)
        Samples.push_back(SecondsPerRun(LoadsPerBatch, Work) * 1e6);
    return Median(Samples);
}
} // namespace

int main()
{
    NpcPageLoad::FConsole Console;
    FHtmlNullControlHost Host;
    LitehtmlSide::Start();
    const std::string Utf8 = NpcPage::Utf8();
    const std::u16string Utf16 = NpcPage::Utf16();
    const TCHAR* Page = reinterpret_cast<const TCHAR*>(Utf16.c_str());
    const std::unique_ptr<NCHtmlFrame> Laid = NpcPageLoad::Load(Page, Host);
    if (!Laid)
    {
        std::fprintf(stderr, "HtmlPeerBench: our side refused the page\n");
        return 1;
    }
    const int OurHeight = Laid->Height;
    const int PeerHeight = LitehtmlSide::LayOut(Utf8.c_str(), NpcPageLoad::DialogWidth - 16);
    const double Ours = MicrosecondsPerLoad([&] { NpcPageLoad::Load(Page, Host); });
    const double Peer =
        MicrosecondsPerLoad([&] { LitehtmlSide::LayOut(Utf8.c_str(), NpcPageLoad::DialogWidth - 16); });
    ClearHtmlPageState();
    std::printf("\nNPC page of %zu bytes, parse and layout, us per load (medians of %d batches of %d)\n", Utf8.size(),
                Batches, LoadsPerBatch);
    std::printf("| %-36s | %8s | %8s | %7s | %-8s |\n", "figure", "ours", "litehtml", "ratio", "target");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(38, '-').c_str(), std::string(10, '-').c_str(),
                std::string(10, '-').c_str(), std::string(9, '-').c_str(), std::string(10, '-').c_str());
    std::printf("| %-36s | %8.1f | %8.1f | %6.2fx | %-8s |\n", "NPC page 5 KB, parse and layout", Ours, Peer,
                Peer / Ours, Peer / Ours >= 3.0 ? ">= 3x met" : ">= 3x");
    std::printf("Laid-out page height: ours %d px, litehtml %d px\n", OurHeight, PeerHeight);
    return 0;
}
