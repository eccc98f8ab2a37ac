// PeerBench: our module beside CEGUI 0.8.7 (null renderer, TaharezLook) on the same synthetic UI
// of N frame windows with 10 controls each, for N = 10, 100 and 1,000. Every figure is timed on
// both sides in one run, alternating ours and the peer's, and the medians are printed as a table
// with the ratio (peer over ours: how many times faster ours is) and the target it answers to.
//
//     PeerBench [--runs R] [--size N]    R alternating runs per figure (default 5); only size N
#include "CeguiLayout.h"
#include "CeguiSide.h"
#include "PandrelSide.h"
#include "SyntheticGeometry.h"
#include "Timing.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace
{
constexpr int FrameCounts[] = {10, 100, 1000};
constexpr int WindowsPerFrame = SyntheticInterface::ControlsPerWindow + 1;
constexpr int EventCount = 10000;
constexpr int MousePoints = 200;
// Frames and mouse moves are timed in batches of about this many windows' worth of work.
constexpr int BatchWindows = 200000;

// What a figure's ratio has to reach, and the most our per-window time may be (0: no bound).
struct FTarget
{
    double MinRatio = 0.0;
    double MaxOursPerWindow = 0.0;
};

struct FFigure
{
    const char* Name;
    FTarget Target;
    std::vector<double> Ours;
    std::vector<double> Peer;
};

enum EFigure
{
    LoadFromXML,
    LoadFromXMLInit,
    LoadFromCache,
    LoadFromCacheInit,
    MakeWindows,
    FirstFrame,
    SteadyFrame,
    RepaintFrame,
    MouseMove,
    RaiseEvents
};

std::vector<FFigure> MakeFigures()
{
    return {
        {"load from XML, validated (us/window)", {1.0, 0.0}, {}, {}},
        {"  of which Init (definitions read)", {}, {}, {}},
        {"load from cache (us/window)", {10.0, 0.0}, {}, {}},
        {"  of which Init (definitions read)", {}, {}, {}},
        {"  of which windows made and shown", {}, {}, {}},
        {"first frame (us/window)", {}, {}, {}},
        {"steady frame (us/window)", {}, {}, {}},
        {"frame painting every window (us/window)", {4.0, 0.3}, {}, {}},
        {"mouse move across the UI (us/move)", {4.0, 0.0}, {}, {}},
        {"10,000 UI events, 5 pairs (ms)", {}, {}, {}},
    };
}

// A path over the frame windows and back, the same pixels for both sides.
std::vector<std::pair<int, int>> MousePath(int FrameCount)
{
    const FSyntheticRect Extent = SyntheticExtent(FrameCount);
    std::vector<std::pair<int, int>> Points;
    const int Half = MousePoints / 2;
    for (int Index = 0; Index < MousePoints; ++Index)
    {
        const int Step = Index < Half ? Index : MousePoints - Index;
        Points.emplace_back(Extent.X + Step * (Extent.Width - 1) / Half, Extent.Y + Step * (Extent.Height - 1) / Half);
    }
    return Points;
}

// One size's sides and figures, and the per-window scale of its times.
struct FRun
{
    FPandrelSide& Ours;
    FCeguiSide& Peer;
    const std::string& Layout;
    int FrameCount;
    std::vector<FFigure>& Figures;

    double PerWindow(double Seconds) const { return Seconds * 1e6 / (double(FrameCount) * WindowsPerFrame); }
    int FrameRuns() const { return std::max(5, BatchWindows / (FrameCount * WindowsPerFrame)); }
};

// Leaves both sides loaded from the cache road (CEGUI: its fast parser) and one frame run.
void TimeLoads(const FRun& Run)
{
    auto& Figures = Run.Figures;
    const double XMLInit = Run.PerWindow(SecondsOf([&] { Run.Ours.Start(true); }));
    Figures[LoadFromXMLInit].Ours.push_back(XMLInit);
    Figures[LoadFromXML].Ours.push_back(XMLInit + Run.PerWindow(SecondsOf([&] { Run.Ours.ShowWindows(); })));
    Run.Peer.Unload();
    Run.Peer.SetValidating(true);
    Figures[LoadFromXML].Peer.push_back(Run.PerWindow(SecondsOf([&] { Run.Peer.Load(Run.Layout); })));

    Run.Ours.Stop();
    const double CacheInit = Run.PerWindow(SecondsOf([&] { Run.Ours.Start(false); }));
    const double Creation = Run.PerWindow(SecondsOf([&] { Run.Ours.ShowWindows(); }));
    Figures[LoadFromCacheInit].Ours.push_back(CacheInit);
    Figures[MakeWindows].Ours.push_back(Creation);
    Figures[LoadFromCache].Ours.push_back(CacheInit + Creation);
    Figures[FirstFrame].Ours.push_back(Run.PerWindow(SecondsOf([&] { Run.Ours.RunFrame(); })));
    Run.Peer.Unload();
    Run.Peer.SetValidating(false);
    Figures[LoadFromCache].Peer.push_back(Run.PerWindow(SecondsOf([&] { Run.Peer.Load(Run.Layout); })));
    Figures[FirstFrame].Peer.push_back(Run.PerWindow(SecondsOf([&] { Run.Peer.RenderFrame(); })));
}

void TimeFrames(const FRun& Run)
{
    const int Frames = Run.FrameRuns();
    const double OursFrame = Run.PerWindow(SecondsPerRun(Frames, [&] { Run.Ours.RunFrame(); }));
    Run.Figures[SteadyFrame].Ours.push_back(OursFrame);
    Run.Figures[SteadyFrame].Peer.push_back(Run.PerWindow(SecondsPerRun(Frames, [&] { Run.Peer.RenderFrame(); })));
    // Our frame paints every shown window every time: the same frame answers both rows.
    Run.Figures[RepaintFrame].Ours.push_back(OursFrame);
    Run.Figures[RepaintFrame].Peer.push_back(Run.PerWindow(SecondsPerRun(Frames, [&] {
        Run.Peer.InvalidateAll();
        Run.Peer.RenderFrame();
    })));
}

void TimeInput(const FRun& Run)
{
    const std::vector<std::pair<int, int>> Path = MousePath(Run.FrameCount);
    const int Sweeps = std::max(2, Run.FrameRuns() / 10);
    const auto MicrosecondsPerMove = [&](auto&& Move) {
        return SecondsPerRun(Sweeps, [&] {
                   for (const auto& [X, Y] : Path)
                       Move(X, Y);
               }) *
               1e6 / double(Path.size());
    };
    Run.Figures[MouseMove].Ours.push_back(MicrosecondsPerMove([&](int X, int Y) { Run.Ours.MoveMouse(X, Y); }));
    Run.Figures[MouseMove].Peer.push_back(
        MicrosecondsPerMove([&](int X, int Y) { Run.Peer.MoveMouse(float(X), float(Y)); }));
    Run.Figures[RaiseEvents].Ours.push_back(SecondsOf([&] { Run.Ours.RaiseEvents(EventCount); }) * 1e3);
}

std::string TargetText(const FTarget& Target)
{
    std::string Text;
    if (Target.MaxOursPerWindow > 0.0)
        Text += "ours <= " + std::to_string(Target.MaxOursPerWindow).substr(0, 3) + " us, ";
    if (Target.MinRatio > 0.0)
        Text += "ratio >= " + std::to_string(int(Target.MinRatio));
    return Text;
}

void PrintRow(const FFigure& Figure)
{
    const double Ours = Median(Figure.Ours);
    const double Peer = Median(Figure.Peer);
    const bool bHasPeer = !Figure.Peer.empty();
    const double Ratio = bHasPeer && Ours > 0.0 ? Peer / Ours : 0.0;
    const FTarget& Target = Figure.Target;
    const bool bHasTarget = Target.MinRatio > 0.0 || Target.MaxOursPerWindow > 0.0;
    const bool bMet = Ratio >= Target.MinRatio && (Target.MaxOursPerWindow <= 0.0 || Ours <= Target.MaxOursPerWindow);
    char PeerText[32] = "-";
    char RatioText[32] = "-";
    if (bHasPeer)
    {
        std::snprintf(PeerText, sizeof(PeerText), "%.4g", Peer);
        std::snprintf(RatioText, sizeof(RatioText), "%.3gx", Ratio);
    }
    std::printf("| %-42s | %10.4g | %10s | %8s | %-28s |\n", Figure.Name, Ours, PeerText, RatioText,
                bHasTarget ? (TargetText(Target) + (bMet ? " (met)" : " (MISSED)")).c_str() : "");
}

// Gives the number of control skins that this size's warm-up found missing.
int RunSize(FCeguiSide& Peer, int FrameCount, int Runs)
{
    FPandrelSide Ours(FrameCount);
    const int Supplied = Ours.SupplyMissingTextures();
    const std::string Layout = MakeCeguiLayout(FrameCount);
    std::vector<FFigure> Figures = MakeFigures();
    int OursWindows = 0;
    for (int Run = 0; Run < Runs; ++Run)
    {
        const FRun Timing{Ours, Peer, Layout, FrameCount, Figures};
        TimeLoads(Timing);
        TimeFrames(Timing);
        TimeInput(Timing);
        OursWindows = Ours.CountWindows();
        Ours.Stop();
    }
    std::printf("\nN = %d frame windows of %d controls (%d UI windows; ours registers %d with its root, "
                "CEGUI holds %d with auto-created children; %d events received); medians of %d runs\n",
                FrameCount, WindowsPerFrame - 1, FrameCount * WindowsPerFrame, OursWindows, Peer.CountWindows(),
                Ours.CountEventsReceived(), Runs);
    std::printf("| %-42s | %10s | %10s | %8s | %-28s |\n", "figure", "ours", "CEGUI", "ratio", "target");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(44, '-').c_str(), std::string(12, '-').c_str(),
                std::string(12, '-').c_str(), std::string(10, '-').c_str(), std::string(30, '-').c_str());
    for (const FFigure& Figure : Figures)
        PrintRow(Figure);
    Peer.Unload();
    return Supplied;
}

struct FOptions
{
    int Runs = 5;
    int OnlySize = 0;
};

bool ParseOptions(int Argc, char** Argv, FOptions& Options)
{
    for (int Index = 1; Index + 1 < Argc; Index += 2)
    {
        const int Value = std::atoi(Argv[Index + 1]);
        if (std::strcmp(Argv[Index], "--runs") == 0 && Value > 0)
            Options.Runs = Value;
        else if (std::strcmp(Argv[Index], "--size") == 0 && Value > 0)
            Options.OnlySize = Value;
        else
            return false;
    }
    return Argc % 2 == 1;
}
}

int main(int Argc, char** Argv)
{
    FOptions Options;
    if (!ParseOptions(Argc, Argv, Options))
    {
        std::fprintf(stderr, "usage: PeerBench [--runs R] [--size N]\n");
        return 2;
    }
    try
    {
        FCeguiSide Peer;
        int Supplied = 0;
        for (const int FrameCount : FrameCounts)
        {
            if (!Options.OnlySize || Options.OnlySize == FrameCount)
                Supplied += RunSize(Peer, FrameCount, Options.Runs);
        }
        std::printf("\nOurs: %d control skins that the sample data lacks were given small stand-in textures before "
                    "timing, as the game's packages hold them.\n",
                    Supplied);
    }
    catch (const std::exception& Error)
    {
        std::fprintf(stderr, "PeerBench: %s\n", Error.what());
        return 1;
    }
    return 0;
}
