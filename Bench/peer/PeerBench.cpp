// PeerBench: our module beside CEGUI 0.8.7 (null renderer, TaharezLook) on the same synthetic UI
// of N frame windows with 10 controls each, for N = 10, 100, 1,000 and 1,800. Every figure is
// timed on both sides in one run, alternating ours and the peer's, and the medians are printed as
// a table with the ratio (peer over ours: how many times faster ours is) and the target it
// answers to. Each repeat runs in a child process forked from the prepared benchmark, so that
// every repeat starts from the same heap and none pays for the teardown of the one before; the
// fresh-process rows each run the program again in a new process that loads once, as a player's
// client does (page faults, first uses and the schema compile inside the timing).
//
//     PeerBench [--runs R] [--size N]    R repeats per figure (default 5); only size N (any N > 0)
#include "CeguiLayout.h"
#include "CeguiSide.h"
#include "HeapCounter.h"
#include "PandrelSide.h"
#include "SyntheticGeometry.h"
#include "Timing.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <exception>
#include <fstream>
#include <functional>
#include <limits>
#include <malloc.h>
#include <map>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int DefaultFrameCounts[] = {10, 100, 1000, 1800};
// The size whose load time per window the largest size is compared with.
constexpr int ScalingBaseFrameCount = 100;
constexpr double MaxScalingRatio = 1.3;
constexpr int WindowsPerFrame = SyntheticInterface::ControlsPerWindow + 1;
constexpr int EventCount = 10000;
constexpr int MousePoints = 200;
// Frames and mouse moves are timed in batches of about this many windows' worth of work.
constexpr int BatchWindows = 200000;

// What a figure's ratio has to reach, and the most ours may be in the row's unit (0: no bound).
struct FTarget
{
    double MinRatio = 0.0;
    double MaxOurs = 0.0;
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
    LoadFromCacheWarm,
    FirstFrame,
    SteadyFrame,
    RepaintFrame,
    MouseMove,
    FirstEvent,
    RaiseEvents,
    PeakMemory,
    FreshLoadFromXML,
    FreshLoadFromCache,
    FreshFirstEvent,
    FreshPeakMemory,
    FigureCount
};

std::vector<FFigure> MakeFigures()
{
    return {
        {"load from XML, validated (us/window)", {2.0, 0.0}, {}, {}},
        {"  of which Init (definitions read)", {}, {}, {}},
        {"load from cache (us/window)", {10.0, 0.0}, {}, {}},
        {"  of which Init (definitions read)", {}, {}, {}},
        {"  of which windows made and shown", {}, {}, {}},
        {"  the same, warm (us/window)", {10.0, 0.0}, {}, {}},
        {"first frame (us/window)", {}, {}, {}},
        {"steady frame (us/window)", {}, {}, {}},
        {"frame painting every window (us/window)", {4.0, 0.3}, {}, {}},
        {"mouse move across the UI (us/move)", {4.0, 0.0}, {}, {}},
        {"first UI event, natives bound (ms)", {0.0, 1.0}, {}, {}},
        {"10,000 UI events, 5 pairs (ms)", {}, {}, {}},
        {"peak memory of the load (kB/window)", {4.0, 3.0}, {}, {}},
        {"fresh process: load from XML (us/window)", {2.0, 0.0}, {}, {}},
        {"fresh process: load from cache (us/window)", {10.0, 0.0}, {}, {}},
        {"fresh process: first UI event (ms)", {0.0, 1.0}, {}, {}},
        {"fresh process: peak memory (kB/window)", {4.0, 3.0}, {}, {}},
    };
}

// The ratios to reach grow with the UI: the fixed cost of a start, the console's own windows
// among it, weighs most on a small one.
void SetSizeTargets(std::vector<FFigure>& Figures, int FrameCount)
{
    const bool bSmall = FrameCount < 100;
    for (const EFigure Figure : {LoadFromXML, FreshLoadFromXML})
        Figures[Figure].Target.MinRatio = bSmall ? 1.5 : 3.0;
    for (const EFigure Figure : {LoadFromCache, LoadFromCacheWarm, FreshLoadFromCache})
        Figures[Figure].Target.MinRatio = bSmall ? 2.0 : 10.0;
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

// What one child process measured: figures, and the sizes of both trees.
struct FChildResult
{
    std::vector<FFigure> Figures = MakeFigures();
    double OursWindows = 0;
    double PeerWindows = 0;
    double EventsReceived = 0;

    std::vector<double> Encode() const
    {
        std::vector<double> Values;
        for (const FFigure& Figure : Figures)
        {
            for (const std::vector<double>* Side : {&Figure.Ours, &Figure.Peer})
            {
                Values.push_back(static_cast<double>(Side->size()));
                Values.insert(Values.end(), Side->begin(), Side->end());
            }
        }
        Values.insert(Values.end(), {OursWindows, PeerWindows, EventsReceived});
        return Values;
    }

    // Appends what a child encoded; counts it reports replace the ones held.
    void Add(const std::vector<double>& Values)
    {
        size_t At = 0;
        const auto Next = [&] {
            if (At >= Values.size())
                throw std::runtime_error("a child process reported too little");
            return Values[At++];
        };
        for (FFigure& Figure : Figures)
        {
            for (std::vector<double>* Side : {&Figure.Ours, &Figure.Peer})
            {
                for (size_t Count = static_cast<size_t>(Next()); Count > 0; --Count)
                    Side->push_back(Next());
            }
        }
        for (double* Count : {&OursWindows, &PeerWindows, &EventsReceived})
        {
            const double Value = Next();
            *Count = Value > 0 ? Value : *Count;
        }
    }
};

void WriteAll(int Fd, const void* Data, size_t Bytes)
{
    const char* Rest = static_cast<const char*>(Data);
    while (Bytes > 0)
    {
        const ssize_t Written = ::write(Fd, Rest, Bytes);
        if (Written < 0 && errno == EINTR)
            continue;
        if (Written <= 0)
            ::_exit(3);
        Rest += Written;
        Bytes -= static_cast<size_t>(Written);
    }
}

// Touches once every resident page of the mappings the child inherits, before timing: writes each
// page of the writable private mappings with the value it holds, and reads a byte of each page of
// the read-only ones (both sides' code and constants). A fork leaves the child sharing its
// parent's pages, and on this virtual machine a page's first access in a new process costs tens of
// microseconds (a write that copies it several times more); a fork does not even carry over the
// mappings of file pages. The machine keeps the kernel's access to a process's pages apart from
// the process's own, so each writable page is also written once by the kernel (a read of the
// process's own memory file puts the page's first byte back in place): the kernel's first write
// into a buffer, such as a file read, costs as much again. The kernel writes the byte the page
// holds, so that no page holds another value at any moment, not even on the stack of this function
// or in the heap blocks it uses. Without this, each side's timed load
// would pay again for every page of code and data the prepared process had already used, which a
// process that loads its UI without forking does not; with it, the timed work only pays for the
// memory it adds.
void TouchInheritedPages()
{
    const size_t Page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    const int Memory = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    if (Memory < 0)
        throw std::runtime_error("cannot open the process's memory file");
    std::ifstream Maps("/proc/self/maps");
    std::string Line;
    std::vector<unsigned char> Resident;
    while (std::getline(Maps, Line))
    {
        uintptr_t Begin = 0, End = 0;
        char Mode[5] = {};
        if (std::sscanf(Line.c_str(), "%lx-%lx %4s", &Begin, &End, Mode) != 3 || Mode[0] != 'r' ||
            Line.find("[v") != std::string::npos)
            continue;
        const bool bWritable = Mode[1] == 'w';
        if (bWritable && Mode[3] != 'p')
            continue;
        const size_t Pages = (End - Begin) / Page;
        Resident.assign(Pages, 0);
        if (::mincore(reinterpret_cast<void*>(Begin), End - Begin, Resident.data()) != 0)
            continue;
        for (size_t Index = 0; Index < Pages; ++Index)
        {
            if (Resident[Index] & 1)
            {
                volatile unsigned char* Byte = reinterpret_cast<unsigned char*>(Begin + Index * Page);
                const unsigned char Value = *Byte;
                if (bWritable)
                {
                    *Byte = Value;
                    void* const Place = const_cast<unsigned char*>(Byte);
                    [[maybe_unused]] const ssize_t Read =
                        ::pread(Memory, Place, 1, static_cast<off_t>(reinterpret_cast<uintptr_t>(Place)));
                }
            }
        }
    }
    ::close(Memory);
}

// Reads what the child process writes into the pipe until it closes it, and waits for the child;
// throws when the child failed.
std::vector<double> ReadChild(int Pipe, pid_t Child)
{
    std::vector<double> Values;
    double Value = 0;
    size_t Filled = 0;
    for (;;)
    {
        const ssize_t Read = ::read(Pipe, reinterpret_cast<char*>(&Value) + Filled, sizeof(Value) - Filled);
        if (Read < 0 && errno == EINTR)
            continue;
        if (Read <= 0)
            break;
        Filled += static_cast<size_t>(Read);
        if (Filled == sizeof(Value))
        {
            Values.push_back(Value);
            Filled = 0;
        }
    }
    ::close(Pipe);
    int Status = 0;
    while (::waitpid(Child, &Status, 0) < 0 && errno == EINTR)
    {
    }
    if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0)
        throw std::runtime_error("a child process failed");
    return Values;
}

// Runs InChild in a forked child that writes its figures to the given pipe end and never
// returns; gives what the child wrote.
std::vector<double> ForkAndRead(const std::function<void(int WriteEnd)>& InChild)
{
    int Pipe[2];
    if (::pipe(Pipe) != 0)
        throw std::runtime_error("cannot open a pipe to a child process");
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t Child = ::fork();
    if (Child < 0)
        throw std::runtime_error("cannot start a child process");
    if (Child == 0)
    {
        ::close(Pipe[0]);
        InChild(Pipe[1]);
    }
    ::close(Pipe[1]);
    return ReadChild(Pipe[0], Child);
}

// Runs Work in a child process that starts from this process's heap as it is now and leaves
// without tearing anything down; gives what the child measured.
std::vector<double> RunInChild(const std::function<void(FChildResult&)>& Work)
{
    return ForkAndRead([&Work](int WriteEnd) {
        int Status = 0;
        try
        {
            TouchInheritedPages();
            FChildResult Result;
            Work(Result);
            const std::vector<double> Values = Result.Encode();
            WriteAll(WriteEnd, Values.data(), Values.size() * sizeof(double));
        }
        catch (const std::exception& Error)
        {
            std::fprintf(stderr, "PeerBench child: %s\n", Error.what());
            Status = 1;
        }
        std::fflush(stderr);
        ::_exit(Status);
    });
}

double MicrosecondsPerWindow(double Seconds, int FrameCount)
{
    return Seconds * 1e6 / (double(FrameCount) * WindowsPerFrame);
}

// One size's sides, and the per-window scale of its times.
struct FRun
{
    FPandrelSide& Ours;
    FCeguiSide& Peer;
    const std::string& Layout;
    const std::string& WarmUpLayout;
    int FrameCount;

    double PerWindow(double Seconds) const { return MicrosecondsPerWindow(Seconds, FrameCount); }
    int FrameRuns() const { return std::max(5, BatchWindows / (FrameCount * WindowsPerFrame)); }
};

void TimeXMLLoads(const FRun& Run, FChildResult& Result)
{
    auto& Figures = Result.Figures;
    const double XMLInit = Run.PerWindow(SecondsOf([&] { Run.Ours.Start(true); }));
    Figures[LoadFromXMLInit].Ours.push_back(XMLInit);
    Figures[LoadFromXML].Ours.push_back(XMLInit + Run.PerWindow(SecondsOf([&] { Run.Ours.ShowWindows(); })));
    Run.Peer.SetValidating(true);
    Figures[LoadFromXML].Peer.push_back(Run.PerWindow(SecondsOf([&] { Run.Peer.Load(Run.Layout); })));
}

// Each side runs a small UI from its fastest road once, untimed, right before its timed load from
// that road: both sides' code is then warm, as when a running game loads its UI again, and
// neither's timed load follows the other's warm-up.
void TimeWarmCacheLoads(const FRun& Run, FChildResult& Result)
{
    FFigure& Figure = Result.Figures[LoadFromCacheWarm];
    Run.Ours.WarmUp();
    Figure.Ours.push_back(Run.PerWindow(SecondsOf([&] {
        Run.Ours.Start(false);
        Run.Ours.ShowWindows();
    })));
    Run.Peer.SetValidating(false);
    Run.Peer.Load(Run.WarmUpLayout);
    Run.Peer.Unload();
    Figure.Peer.push_back(Run.PerWindow(SecondsOf([&] { Run.Peer.Load(Run.Layout); })));
}

// Leaves both sides loaded from the cache road (CEGUI: its fast parser) and one frame run.
void TimeCacheLoads(const FRun& Run, FChildResult& Result)
{
    auto& Figures = Result.Figures;
    const double CacheInit = Run.PerWindow(SecondsOf([&] { Run.Ours.Start(false); }));
    const double Creation = Run.PerWindow(SecondsOf([&] { Run.Ours.ShowWindows(); }));
    Figures[LoadFromCacheInit].Ours.push_back(CacheInit);
    Figures[MakeWindows].Ours.push_back(Creation);
    Figures[LoadFromCache].Ours.push_back(CacheInit + Creation);
    Figures[FirstFrame].Ours.push_back(Run.PerWindow(SecondsOf([&] { Run.Ours.RunFrame(); })));
    Run.Peer.SetValidating(false);
    Figures[LoadFromCache].Peer.push_back(Run.PerWindow(SecondsOf([&] { Run.Peer.Load(Run.Layout); })));
    Figures[FirstFrame].Peer.push_back(Run.PerWindow(SecondsOf([&] { Run.Peer.RenderFrame(); })));
    Result.OursWindows = Run.Ours.CountWindows();
    Result.PeerWindows = Run.Peer.CountWindows();
}

void TimeFrames(const FRun& Run, FChildResult& Result)
{
    auto& Figures = Result.Figures;
    const int Frames = Run.FrameRuns();
    const double OursFrame = Run.PerWindow(SecondsPerRun(Frames, [&] { Run.Ours.RunFrame(); }));
    Figures[SteadyFrame].Ours.push_back(OursFrame);
    Figures[SteadyFrame].Peer.push_back(Run.PerWindow(SecondsPerRun(Frames, [&] { Run.Peer.RenderFrame(); })));
    // Our frame paints every shown window every time: the same frame answers both rows.
    Figures[RepaintFrame].Ours.push_back(OursFrame);
    Figures[RepaintFrame].Peer.push_back(Run.PerWindow(SecondsPerRun(Frames, [&] {
        Run.Peer.InvalidateAll();
        Run.Peer.RenderFrame();
    })));
}

void TimeInput(const FRun& Run, FChildResult& Result)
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
    auto& Figures = Result.Figures;
    Figures[MouseMove].Ours.push_back(MicrosecondsPerMove([&](int X, int Y) { Run.Ours.MoveMouse(X, Y); }));
    Figures[MouseMove].Peer.push_back(MicrosecondsPerMove([&](int X, int Y) { Run.Peer.MoveMouse(float(X), float(Y)); }));
    Run.Ours.PrepareListener();
    Figures[FirstEvent].Ours.push_back(SecondsOf([&] { Run.Ours.RaiseEvents(1); }) * 1e3);
    Figures[RaiseEvents].Ours.push_back(SecondsOf([&] { Run.Ours.RaiseEvents(EventCount); }) * 1e3);
    Result.EventsReceived = Run.Ours.CountEventsReceived();
}

// The most memory each side holds at once while it loads the UI from its fastest road, counted
// apart from the timed runs (counting slows the heap): the C heap on both sides, and our
// allocator's own pool.
void MeasureMemory(const FRun& Run, FChildResult& Result)
{
    const double Windows = double(Run.FrameCount) * WindowsPerFrame;
    Run.Ours.ResetPoolPeak();
    HeapCounter::Start();
    Run.Ours.Start(false);
    Run.Ours.ShowWindows();
    const double OursBytes = double(HeapCounter::Stop() + Run.Ours.PoolPeakSinceReset());
    Run.Peer.SetValidating(false);
    HeapCounter::Start();
    Run.Peer.Load(Run.Layout);
    const double PeerBytes = double(HeapCounter::Stop());
    Result.Figures[PeakMemory].Ours.push_back(OursBytes / Windows / 1024.0);
    Result.Figures[PeakMemory].Peer.push_back(PeerBytes / Windows / 1024.0);
}

// A bound as written in the table: 0.3, 1.5, 10.
std::string BoundText(double Bound)
{
    char Text[32];
    std::snprintf(Text, sizeof(Text), "%g", Bound);
    return Text;
}

std::string TargetText(const FTarget& Target)
{
    std::string Text;
    if (Target.MaxOurs > 0.0)
        Text += "ours <= " + BoundText(Target.MaxOurs) + (Target.MinRatio > 0.0 ? ", " : "");
    if (Target.MinRatio > 0.0)
        Text += "ratio >= " + BoundText(Target.MinRatio);
    return Text;
}

void PrintRow(const FFigure& Figure)
{
    const double Ours = Median(Figure.Ours);
    const double Peer = Median(Figure.Peer);
    const bool bHasPeer = !Figure.Peer.empty();
    const double Ratio = bHasPeer && Ours > 0.0 ? Peer / Ours : 0.0;
    const FTarget& Target = Figure.Target;
    const bool bHasTarget = Target.MinRatio > 0.0 || Target.MaxOurs > 0.0;
    const bool bMet = Ratio >= Target.MinRatio && (Target.MaxOurs <= 0.0 || Ours <= Target.MaxOurs);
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

// A small layout loaded once with each parser, so that the children do not pay for loading the
// parser modules and the layout schema.
void WarmUpPeer(FCeguiSide& Peer, const std::string& Small)
{
    for (const bool bValidating : {true, false})
    {
        Peer.SetValidating(bValidating);
        Peer.Load(Small);
        Peer.Unload();
    }
}

// Grows the C heap by Bytes, backed and left free, for both sides' loads in the children to
// take: the prepared process already holds our pool's chunks from its warm-up, and a fresh heap
// would make each side pay the system for new pages inside its timings. The blocks, freed in a
// row, join the top of the heap, which is never given back.
void ReserveHeap(size_t Bytes)
{
    constexpr size_t BlockBytes = size_t(1) << 20;
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ::mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    std::vector<void*> Blocks;
    for (size_t Done = 0; Done < Bytes; Done += BlockBytes)
    {
        Blocks.push_back(std::malloc(BlockBytes));
        if (Blocks.back())
            std::memset(Blocks.back(), 0, BlockBytes);
    }
    for (void* Block : Blocks)
        std::free(Block);
}

// A whole positive number, nothing else.
bool ParseCount(const char* Text, int& Value)
{
    errno = 0;
    char* End = nullptr;
    const long Parsed = std::strtol(Text, &End, 10);
    if (errno != 0 || End == Text || *End != '\0' || Parsed <= 0 || Parsed > 1000000)
        return false;
    Value = static_cast<int>(Parsed);
    return true;
}

// The work of a fresh process: one side's one load, timed or counted.
constexpr const char* FreshWorks[] = {"ours-xml", "peer-xml", "ours-cache", "peer-cache", "ours-memory", "peer-memory"};

// Runs this program again in a new process for one fresh-process figure and gives what it
// measured: nothing of this process's heap, pages or compiled schema is carried over.
std::vector<double> RunFresh(const char* Work, int FrameCount, const std::string& Root)
{
    return ForkAndRead([&](int WriteEnd) {
        const std::string Size = std::to_string(FrameCount);
        const std::string Fd = std::to_string(WriteEnd);
        ::execl("/proc/self/exe", "PeerBench", "--fresh", Work, Size.c_str(), Root.c_str(), Fd.c_str(), nullptr);
        ::_exit(4);
    });
}

// Our side in a fresh process: the engine and its viewport opened, the data folder's textures
// loaded and the stand-in textures given, untimed, as the host's start-up (CEGUI's scheme loads
// its imagesets likewise); then one load of the game folder at Root.
void RunFreshOurs(const std::string& Work, int FrameCount, const std::string& Root, FChildResult& Result)
{
    FPandrelSide Ours(Root);
    Ours.LoadDataTextures();
    Ours.SupplyRecordedTextures();
    auto& Figures = Result.Figures;
    if (Work == "ours-memory")
    {
        Ours.ResetPoolPeak();
        HeapCounter::Start();
        Ours.Start(false);
        Ours.ShowWindows();
        const double Bytes = double(HeapCounter::Stop() + Ours.PoolPeakSinceReset());
        Figures[FreshPeakMemory].Ours.push_back(Bytes / (double(FrameCount) * WindowsPerFrame) / 1024.0);
        return;
    }
    const bool bFromDocuments = Work == "ours-xml";
    const double Load = MicrosecondsPerWindow(SecondsOf([&] {
                                      Ours.Start(bFromDocuments);
                                      Ours.ShowWindows();
                                  }),
                                  FrameCount);
    Figures[bFromDocuments ? FreshLoadFromXML : FreshLoadFromCache].Ours.push_back(Load);
    if (bFromDocuments)
        return;
    Ours.PrepareListener();
    Figures[FreshFirstEvent].Ours.push_back(SecondsOf([&] { Ours.RaiseEvents(1); }) * 1e3);
}

// CEGUI in a fresh process: its bootstrap, scheme and the parser's module loaded untimed, as the
// game's start-up; then one load of the layout.
void RunFreshPeer(const std::string& Work, int FrameCount, FChildResult& Result)
{
    FCeguiSide Peer;
    const bool bValidating = Work == "peer-xml";
    Peer.SetValidating(bValidating);
    const std::string Layout = MakeCeguiLayout(FrameCount);
    auto& Figures = Result.Figures;
    if (Work == "peer-memory")
    {
        HeapCounter::Start();
        Peer.Load(Layout);
        const double Bytes = double(HeapCounter::Stop());
        Figures[FreshPeakMemory].Peer.push_back(Bytes / (double(FrameCount) * WindowsPerFrame) / 1024.0);
        return;
    }
    const double Load = MicrosecondsPerWindow(SecondsOf([&] { Peer.Load(Layout); }), FrameCount);
    Figures[bValidating ? FreshLoadFromXML : FreshLoadFromCache].Peer.push_back(Load);
}

// The fresh process's side: PeerBench --fresh WORK N ROOT FD. Writes what it measured to FD and
// leaves without tearing anything down.
int RunFreshChild(char** Argv)
{
    const std::string Work = Argv[2];
    int FrameCount = 0;
    int Fd = 0;
    if (!ParseCount(Argv[3], FrameCount) || !ParseCount(Argv[5], Fd))
        return 2;
    try
    {
        FChildResult Result;
        if (Work.starts_with("ours"))
            RunFreshOurs(Work, FrameCount, Argv[4], Result);
        else
            RunFreshPeer(Work, FrameCount, Result);
        const std::vector<double> Values = Result.Encode();
        WriteAll(Fd, Values.data(), Values.size() * sizeof(double));
    }
    catch (const std::exception& Error)
    {
        std::fprintf(stderr, "PeerBench fresh process: %s\n", Error.what());
        std::fflush(stderr);
        ::_exit(1);
    }
    ::_exit(0);
}

// Times one size; gives our median load from the cache per window.
double RunSize(FCeguiSide& Peer, int FrameCount, int Runs, int& Supplied)
{
    FPandrelSide Ours(FrameCount);
    // Before the timed UI's first conversion: a conversion reuses the schema compiled last only
    // when it is read from the same file.
    Ours.WarmUp();
    Supplied += Ours.SupplyMissingTextures();
    const std::string Layout = MakeCeguiLayout(FrameCount);
    const std::string WarmUpLayout = MakeCeguiLayout(WarmUpFrameCount);
    WarmUpPeer(Peer, WarmUpLayout);
    const FRun Run{Ours, Peer, Layout, WarmUpLayout, FrameCount};
    FChildResult Results;
    Results.Add(RunInChild([&](FChildResult& Result) { MeasureMemory(Run, Result); }));
    const double PeakKilobytes = Results.Figures[PeakMemory].Ours[0] + Results.Figures[PeakMemory].Peer[0];
    ReserveHeap(static_cast<size_t>(PeakKilobytes * 1024.0 * 1.25 * FrameCount * WindowsPerFrame));
    for (int Repeat = 0; Repeat < Runs; ++Repeat)
    {
        Results.Add(RunInChild([&](FChildResult& Result) { TimeXMLLoads(Run, Result); }));
        Results.Add(RunInChild([&](FChildResult& Result) {
            TimeCacheLoads(Run, Result);
            TimeFrames(Run, Result);
            TimeInput(Run, Result);
        }));
        Results.Add(RunInChild([&](FChildResult& Result) { TimeWarmCacheLoads(Run, Result); }));
        for (const char* Work : FreshWorks)
            Results.Add(RunFresh(Work, FrameCount, Ours.RootFolder()));
    }
    SetSizeTargets(Results.Figures, FrameCount);
    std::printf("\nN = %d frame windows of %d controls (%d UI windows; ours registers %.0f with its root, "
                "CEGUI holds %.0f with auto-created children; %.0f events received); medians of %d runs, "
                "each in a child of the prepared process, or, in the fresh-process rows, in a new process\n",
                FrameCount, WindowsPerFrame - 1, FrameCount * WindowsPerFrame, Results.OursWindows,
                Results.PeerWindows, Results.EventsReceived, Runs);
    std::printf("| %-42s | %10s | %10s | %8s | %-28s |\n", "figure", "ours", "CEGUI", "ratio", "target");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(44, '-').c_str(), std::string(12, '-').c_str(),
                std::string(12, '-').c_str(), std::string(10, '-').c_str(), std::string(30, '-').c_str());
    for (const FFigure& Figure : Results.Figures)
        PrintRow(Figure);
    return Median(Results.Figures[LoadFromCache].Ours);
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
        int Value = 0;
        if (!ParseCount(Argv[Index + 1], Value))
            return false;
        if (std::strcmp(Argv[Index], "--runs") == 0)
            Options.Runs = Value;
        else if (std::strcmp(Argv[Index], "--size") == 0)
            Options.OnlySize = Value;
        else
            return false;
    }
    return Argc % 2 == 1;
}
}

int main(int Argc, char** Argv)
{
    if (Argc == 6 && std::strcmp(Argv[1], "--fresh") == 0)
        return RunFreshChild(Argv);
    FOptions Options;
    if (!ParseOptions(Argc, Argv, Options))
    {
        std::fprintf(stderr, "usage: PeerBench [--runs R] [--size N]   (R and N whole numbers above 0)\n");
        return 2;
    }
    try
    {
        FCeguiSide Peer;
        int Supplied = 0;
        std::map<int, double> CachePerWindow;
        std::vector<int> Sizes(std::begin(DefaultFrameCounts), std::end(DefaultFrameCounts));
        if (Options.OnlySize)
            Sizes = {Options.OnlySize};
        for (const int FrameCount : Sizes)
            CachePerWindow[FrameCount] = RunSize(Peer, FrameCount, Options.Runs, Supplied);
        const int Largest = CachePerWindow.rbegin()->first;
        if (CachePerWindow.count(ScalingBaseFrameCount) && Largest != ScalingBaseFrameCount)
        {
            const double Scaling = CachePerWindow[Largest] / CachePerWindow[ScalingBaseFrameCount];
            std::printf("\nLoad from cache per window, N = %d over N = %d: %.2fx (target <= %.1fx: %s)\n", Largest,
                        ScalingBaseFrameCount, Scaling, MaxScalingRatio, Scaling <= MaxScalingRatio ? "met" : "MISSED");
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
