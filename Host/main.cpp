// pandrel-host: the headless host program. It plays the engine: loads the module (whose classes
// and natives register at load) and the sample UI's script classes, runs in the system folder of
// its work folder (the UI definition documents lie beside it in Interface, a link to the data
// folder's; the definition cache "Interface.xdat" and the settings files are written in it), reads
// the system texts of Data/GameData, creates the UI console through its registered class, initialises it on a game window with one viewport (the
// console loads the UI definition and creates its windows), runs frames (scripted input, the
// mouse-move step, Tick, then the paint pass over the canvas) and destroys it; the last frame can
// be written as a PNG file.
//
//     pandrel-host [OPTION]...     (pandrel-host --help, HostOptions.cpp, lists them)
//
// With --login the sample UI library puts up the native login windows and plays the login
// server's replies from the file (Host/SampleLoginUI.cpp); with --game it plays the game server's
// messages as calls of the console's receivers and prints the requests the UI sent
// (Host/SampleGameUI.cpp).
#include "Core.h"
#include "Engine.h"
#include "ConsoleInterface.h"
#include "GFxMovie.h"
#include "Imm.h"
#include "Tsf.h"
#include "WinLocale.h"
#include "HostOptions.h"
#include "InputScript.h"
#include "LocalWebServer.h"
#include "Stats.h"
#include "VirtualDisplay.h"
#include "WebEngineLeakSuppressions.h"
#include "WebKitWebEngine.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace
{
constexpr const char* ModuleFileName = "libPandrel.so";
constexpr const char* SampleUIFileName = "libPandrelSampleUI.so";
constexpr const char* CacheCheckEntry = "PandrelSampleUI_CheckDefinitionCache";
// The engine's clan interface, which the host hands the started console.
constexpr const char* ClanInterfaceEntry = "PandrelSampleUI_GiveClanInterface";
// The definition cache, in the system folder.
constexpr const TCHAR* DefinitionCacheName = TEXT("Interface.xdat");
// The sample's web page: its folder in the data folder and its file, the library's entries that
// take its address and tell whether it has loaded, and how long a screenshot waits for it.
constexpr const TCHAR* WebFolderName = TEXT("Web");
constexpr const char* SampleWebPageName = "SampleWebPage.html";
constexpr const char* WebPageSetEntry = "PandrelSampleUI_SetWebPage";
constexpr const char* WebPageLoadedEntry = "PandrelSampleUI_IsWebPageLoaded";
constexpr double WebPageWaitSeconds = 20.0;
constexpr int WebPagePaintFrames = 10;
constexpr const char* LoginLoadEntry = "PandrelSampleUI_LoadLogin";
constexpr const char* LoginStartEntry = "PandrelSampleUI_StartLogin";
constexpr const char* LoginPlayEntry = "PandrelSampleUI_PlayLogin";
constexpr const char* LoginPaintWorldEntry = "PandrelSampleUI_PaintLoginWorld";
constexpr const char* GameLoadEntry = "PandrelSampleUI_LoadGame";
constexpr const char* GameStartEntry = "PandrelSampleUI_StartGame";
constexpr const char* GamePlayEntry = "PandrelSampleUI_PlayGame";
constexpr const char* GameEndEntry = "PandrelSampleUI_EndGame";
constexpr const char* GameRequestsEntry = "PandrelSampleUI_PrintGameRequests";
constexpr const char* WindowsEntry = "PandrelSampleUI_PrintWindows";
constexpr const char* GamePaintWorldEntry = "PandrelSampleUI_PaintGameWorld";
constexpr const TCHAR* SystemFolderName = TEXT("System");
constexpr const TCHAR* GameDataFolder = TEXT("GameData");
constexpr const TCHAR* ConsoleClassPath = TEXT("Pandrel.ConsoleWnd");
constexpr const TCHAR* WindowClassPath = TEXT("Pandrel.CWindowBase");
constexpr const TCHAR* DefaultFontFile = TEXT("DejaVuSans.ttf");
// A 15-pixel line, which fits the client's 17-pixel edit boxes and list rows (their text is drawn 2
// pixels below their top).
constexpr int DefaultFontSize = 12;
// The sample bitmap font (Host/SampleFontGenerator.cpp): the module's bitmap font class, its
// texture and glyph file, the name the font manager knows it by, and its line height.
constexpr const TCHAR* BitmapFontClassPath = TEXT("Pandrel.QvFont");
constexpr const TCHAR* SampleBitmapTexture = TEXT("QvFont.Sample.Pixel");
constexpr const TCHAR* SampleBitmapGlyphs = TEXT("Fonts/SamplePixel.fnt");
constexpr const TCHAR* SampleBitmapFontName = TEXT("SamplePixel");
constexpr int SampleBitmapLineHeight = 9;
// The colour of the world behind the UI in the frames written out.
const FColor WorldColor(28, 34, 40);

// The sample UI library, and its player of the scripted login while one runs.
void* GSampleUILibrary = nullptr;
void (*GPlayLogin)(int Frame) = nullptr;
// The world of the scripted login behind the UI (the lobby's characters); null without one.
void (*GPaintLoginWorld)(UCanvas* Canvas) = nullptr;
// The player of the scripted game's messages while one runs, and its world with the name plates
// (drawn every frame; figures only in a frame that is written out).
void (*GPlayGame)(int Frame) = nullptr;
void (*GPaintGameWorld)(UCanvas* Canvas, int bRasterize) = nullptr;
// Set while the sample's web page is on its way to the real web engine.
int (*GIsWebPageLoaded)() = nullptr;

using FClock = std::chrono::steady_clock;

struct FRunStats
{
    // When main began: the first frame's time is counted from it, the libraries' loading included.
    FClock::time_point MainStarted;
    // The frames run: all that were asked for, unless the UI asked the program to exit first.
    int Frames = 0;
    int Windows = 0;
    int ScriptEvents = 0;
    double TickSeconds = 0.0;
    double PaintSeconds = 0.0;
    double FirstFrameSeconds = 0.0;
};

double SecondsSince(FClock::time_point Start)
{
    return std::chrono::duration<double>(FClock::now() - Start).count();
}

// Libraries are looked for beside the host program only.
std::string BesideProgram(const char* FileName)
{
    char Buffer[4096];
    const ssize_t Length = readlink("/proc/self/exe", Buffer, sizeof(Buffer) - 1);
    if (Length <= 0)
        return FileName;
    std::string Path(Buffer, size_t(Length));
    return Path.substr(0, Path.find_last_of('/') + 1) + FileName;
}

// Loads a library for the life of the process: the module's classes stay registered with the host.
// Its symbols join the global scope, so that a library loaded later that links the module binds to
// the module's own process-wide objects (the singletons' instances), not to copies of its own.
void* LoadLibrary(const char* FileName)
{
    const std::string Path = BesideProgram(FileName);
    void* Library = dlopen(Path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!Library)
        std::fprintf(stderr, "pandrel-host: cannot load %s: %s\n", Path.c_str(), dlerror());
    return Library;
}

// The run's work folder: the option, else the environment's PANDREL_WORK_DIR, else "work" in the
// build tree above the program's folder.
std::filesystem::path WorkFolder(const FHostOptions& Options)
{
    if (!Options.WorkPath.empty())
        return Options.WorkPath;
    const char* FromEnvironment = std::getenv("PANDREL_WORK_DIR");
    if (FromEnvironment && *FromEnvironment)
        return std::filesystem::absolute(FromEnvironment);
    return std::filesystem::path(BesideProgram("")).parent_path().parent_path() / "work";
}

// The work folder plays the game folder: its own system folder, and beside it a link to every other
// folder of the data folder (the UI definition documents, textures, movies, game data), which the
// module finds relative to the system folder. The system folder becomes the current folder, so the
// definition cache and the settings files are written there, never into the data folder.
bool EnterSystemFolder(const FHostOptions& Options)
{
    const std::filesystem::path Work = WorkFolder(Options);
    const std::filesystem::path Data = appDataDir().ToUtf8();
    const std::filesystem::path System = Work / SystemFolderName;
    std::error_code Error;
    std::filesystem::create_directories(System, Error);
    for (std::filesystem::directory_iterator It(Data, Error), End; !Error && It != End; It.increment(Error))
    {
        const std::filesystem::path Link = Work / It->path().filename();
        if (It->is_directory() && It->path().filename() != System.filename() &&
            !std::filesystem::exists(std::filesystem::symlink_status(Link)))
            std::filesystem::create_directory_symlink(It->path(), Link, Error);
    }
    if (!Error)
        std::filesystem::current_path(System, Error);
    if (!Error)
        return true;
    std::fprintf(stderr, "pandrel-host: cannot work in %s: %s\n", Work.c_str(), Error.message().c_str());
    return false;
}

// The definition cache is written as a new file that takes the place of the old one: a folder, a
// pipe or a device standing at its name can never be replaced, so the UI could never start (and
// writing into a pipe would wait for a reader). Such a run stops before the console starts.
bool CheckDefinitionCachePath()
{
    const std::filesystem::path Cache = GFileManager->GetDiskPath(DefinitionCacheName).ToUtf8();
    std::error_code Error;
    const std::filesystem::file_status Status = std::filesystem::symlink_status(Cache, Error);
    if (Error || !std::filesystem::exists(Status) || std::filesystem::is_regular_file(Status) ||
        std::filesystem::is_symlink(Status))
        return true;
    std::fprintf(stderr,
                 "pandrel-host: %s %s: the definition cache cannot be written there and the UI cannot start; remove it\n",
                 std::filesystem::absolute(Cache, Error).c_str(),
                 std::filesystem::is_directory(Status) ? "is a folder" : "is not a regular file");
    return false;
}

// The sample UI's script classes register as the library loads; when the definition cache is
// missing or older than the documents or the module, the console's start-up converts them again.
bool LoadSampleUI()
{
    void* Library = LoadLibrary(SampleUIFileName);
    GSampleUILibrary = Library;
    auto* CheckCache = Library ? reinterpret_cast<int (*)()>(dlsym(Library, CacheCheckEntry)) : nullptr;
    if (!CheckCache)
    {
        std::fprintf(stderr, "pandrel-host: the sample UI library has no %s\n", CacheCheckEntry);
        return false;
    }
    // Said before the console starts, so that it comes before the conversion's own messages.
    if (CheckCache())
        std::printf("pandrel-host: the definition cache is missing or older than the documents or the module; converting them\n");
    std::fflush(stdout);
    return true;
}

// The game data's tables (the system texts with the window titles among them, items, skills,
// NPCs, quests ...), as the client reads them before its UI starts; a missing table leaves its
// data empty, after the engine's warning.
void ReadGameData()
{
    GQvGameData->LoadGameDataFolder(*(appDataDir() * GameDataFolder));
}

// The engine holds its console, so that the garbage collection keeps it (rooted).
UQvConsoleWnd* CreateConsole()
{
    UClass* Class =
        UObject::StaticLoadClass(UQvConsoleWnd::StaticClass(), nullptr, ConsoleClassPath, nullptr, 0, nullptr);
    auto* Console = Cast<UQvConsoleWnd>(UObject::StaticConstructObject(Class, UObject::GetTransientPackage(), FName(),
                                                                        0, nullptr, GError, nullptr));
    if (Console)
        Console->AddToRoot();
    return Console;
}

void DestroyObject(UObject* Object)
{
    if (!Object)
        return;
    Object->ConditionalDestroy();
    delete Object;
}

// The engine's default font, a DejaVu face when the system has one, and the sample bitmap font,
// made through the module's bitmap font class; the bitmap font is returned, null when it failed.
UQvFont* SetUpFonts(UGameEngine& Engine)
{
    UFontManager* Fonts = Engine.GetFontManager();
    if (Fonts->CreateFontFace(TEXT("Default"), DefaultFontFile, DefaultFontSize, 0, nullptr).IsValid())
        Fonts->SetDefault(TEXT("Default"), 0xFFFFFFFF);
    UClass* Class =
        UObject::StaticLoadClass(UQvFont::StaticClass(), nullptr, BitmapFontClassPath, nullptr, 0, nullptr);
    UQvFont* BitmapFont = Cast<UQvFont>(
        UObject::StaticConstructObject(Class, UObject::GetTransientPackage(), FName(), 0, nullptr, GError, nullptr));
    if (!BitmapFont || BitmapFont->LoadFont(SampleBitmapTexture, *(appDataDir() * SampleBitmapGlyphs)) != 0)
    {
        DestroyObject(BitmapFont);
        return nullptr;
    }
    Fonts->CreateBitmapFont(SampleBitmapFontName, BitmapFont, SampleBitmapLineHeight);
    return BitmapFont;
}

int CountLiveWindows()
{
    auto* WindowClass = Cast<UClass>(UObject::StaticFindObject(UClass::StaticClass(), nullptr, WindowClassPath));
    return WindowClass ? UObject::GetObjectsOfClass(WindowClass).Num() : 0;
}

int CountScriptEvents(FObjectCapture& Capture)
{
    const int Count = Capture.Count(FObjectCapture::ECall::Event);
    Capture.Clear();
    return Count;
}

// The paint pass over the rendered world; only a frame that is written out is rasterised.
void PaintFrame(UQvConsoleWnd* Console, UCanvas* Canvas, bool bRasterize)
{
    Canvas->ClearCalls();
    Canvas->SetRasterize(bRasterize);
    if (bRasterize)
        Canvas->ClearImage(WorldColor);
    Canvas->Reset();
    // The lobby is drawn every frame, as the engine picks the character under the pointer then.
    if (GPaintLoginWorld)
        GPaintLoginWorld(Canvas);
    if (GPaintGameWorld)
        GPaintGameWorld(Canvas, bRasterize ? 1 : 0);
    Canvas->Reset();
    Console->ConsolePostRender(Canvas);
}

// Before the screenshot, frames in real time until the sample's web page has loaded in the real
// engine (at most WebPageWaitSeconds), then a few more so that the page is painted.
void WaitForWebPage(UQvConsoleWnd* Console, UViewport* Viewport, const FHostOptions& Options)
{
    if (!GIsWebPageLoaded)
        return;
    const FClock::time_point Start = FClock::now();
    int PaintFrames = 0;
    while (PaintFrames < WebPagePaintFrames)
    {
        if (GIsWebPageLoaded())
            ++PaintFrames;
        else if (SecondsSince(Start) > WebPageWaitSeconds)
        {
            std::fprintf(stderr, "pandrel-host: the sample's web page did not load within %.0f s\n", WebPageWaitSeconds);
            return;
        }
        Console->PostProcessMessage();
        Console->Tick(FLOAT(Options.FrameSeconds));
        PaintFrame(Console, Viewport->GetCanvas(), false);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::printf("pandrel-host: the sample's web page loaded after %.1f s\n", SecondsSince(Start));
}

// The process's resident memory in kB, from the kernel's page counts; 0 when it cannot be read.
long ResidentKilobytes()
{
    long Pages = 0;
    long Resident = 0;
    FILE* Statm = std::fopen("/proc/self/statm", "r");
    if (!Statm)
        return 0;
    const int Read = std::fscanf(Statm, "%ld %ld", &Pages, &Resident);
    std::fclose(Statm);
    return Read == 2 ? Resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// The stand-ins record every call for tests; a run forgets each frame's records of sound, input
// methods and Flash movies, so that a long run stays the same size. The requests sent to the
// server are kept for the run's summary.
void ClearFrameRecords(UGameEngine& Engine)
{
    if (UAudioSubsystem* Audio = Engine.GetAudioSubsystem())
        Audio->ClearCalls();
    ImmStub_ClearCalls();
    TsfStub_ClearCalls();
    Scaleform::GFx::ForgetMovieCalls();
}

void RunFrames(UQvConsoleWnd* Console, UGameEngine& Engine, const FHostOptions& Options, FInputScript& Input,
               FObjectCapture& Capture, FRunStats& Stats)
{
    UViewport* Viewport = Engine.GetFirstViewport();
    FClock::time_point LastFrame = FClock::now();
    for (int Frame = 0; Frame < Options.Frames; ++Frame)
    {
        const FClock::time_point Start = FClock::now();
        const double Delta =
            Options.bRealTime ? std::chrono::duration<double>(Start - LastFrame).count() : Options.FrameSeconds;
        LastFrame = Start;
        GStats.NextFrame();
        if (GPlayLogin)
            GPlayLogin(Frame);
        if (GPlayGame)
            GPlayGame(Frame);
        Input.Apply(Frame, Console, Viewport);
        Console->PostProcessMessage();
        Console->Tick(FLOAT(Delta));
        ++GTicks;
        Stats.TickSeconds += SecondsSince(Start);
        // The UI may ask the program to exit (the login window's Quit): that frame is the last.
        const bool bLastFrame = Frame == Options.Frames - 1 || GIsRequestingExit;
        const bool bScreenshot = !Options.ScreenshotPath.empty() && bLastFrame;
        if (bScreenshot)
            WaitForWebPage(Console, Viewport, Options);
        const FClock::time_point PaintStart = FClock::now();
        PaintFrame(Console, Viewport->GetCanvas(), bScreenshot);
        Stats.PaintSeconds += SecondsSince(PaintStart);
        if (Frame == 0)
            Stats.FirstFrameSeconds = SecondsSince(Stats.MainStarted);
        Stats.ScriptEvents += CountScriptEvents(Capture);
        ClearFrameRecords(Engine);
        if (Options.MemoryReportFrames && (Frame + 1) % Options.MemoryReportFrames == 0)
            std::printf("pandrel-host: frame %d: resident %ld kB\n", Frame + 1, ResidentKilobytes());
        Stats.Frames = Frame + 1;
        if (GIsRequestingExit)
        {
            std::printf("pandrel-host: the UI asked the program to exit in frame %d; the run ends there\n", Frame);
            return;
        }
    }
}

bool WriteScreenshot(const FHostOptions& Options, UCanvas* Canvas)
{
    if (Options.ScreenshotPath.empty())
        return true;
    if (Options.Frames == 0)
    {
        std::fprintf(stderr, "pandrel-host: no frame was run, so none is written\n");
        return false;
    }
    if (!appWritePng(FString::FromUtf8(Options.ScreenshotPath.c_str()), Canvas->GetImage()))
    {
        std::fprintf(stderr, "pandrel-host: cannot write %s\n", Options.ScreenshotPath.c_str());
        return false;
    }
    std::printf("pandrel-host: wrote the last frame to %s\n", Options.ScreenshotPath.c_str());
    return true;
}

void PrintSummary(const FHostOptions& Options, const FRunStats& Stats)
{
    const double Frames = Stats.Frames ? Stats.Frames : 1;
    // The frames are painted in memory; a newcomer learns here how to see one.
    const char* Picture =
        Options.ScreenshotPath.empty()
            ? "; no picture written: --screenshot FILE.png writes the last frame (--help lists every option)"
            : "";
    std::printf("pandrel-host: %d frames (%s frame time) of %dx%d in %s (language %d); windows registered: %d; script events raised: %d; "
                "%.2f us per frame in Tick, %.2f us in the paint pass; the first frame painted %.1f ms after main%s\n",
                Stats.Frames, Options.bRealTime ? "real" : "fixed", GSEKScreenX, GSEKScreenY,
                HostLanguageName(Options.Language), Options.Language, Stats.Windows,
                Stats.ScriptEvents, Stats.TickSeconds * 1e6 / Frames, Stats.PaintSeconds * 1e6 / Frames,
                Stats.FirstFrameSeconds * 1e3, Picture);
}

// Has the sample UI library read and check a script before the console starts; false, with the
// file and line of the first bad line said, when it is not right.
bool LoadSampleScript(const std::string& Path, const char* Entry, const char* Kind)
{
    auto* Load = reinterpret_cast<int (*)(const char*, char*, int)>(dlsym(GSampleUILibrary, Entry));
    char Error[1024];
    std::snprintf(Error, sizeof(Error), "the sample UI library cannot play a %s", Kind);
    if (Load && Load(Path.c_str(), Error, sizeof(Error)))
        return true;
    std::fprintf(stderr, "pandrel-host: %s\n", Error);
    return false;
}

// Reads the script of the login server's replies.
bool LoadLogin(const FHostOptions& Options)
{
    if (Options.LoginPath.empty())
        return true;
    if (!LoadSampleScript(Options.LoginPath, LoginLoadEntry, "login"))
        return false;
    GPlayLogin = reinterpret_cast<void (*)(int)>(dlsym(GSampleUILibrary, LoginPlayEntry));
    GPaintLoginWorld = reinterpret_cast<void (*)(UCanvas*)>(dlsym(GSampleUILibrary, LoginPaintWorldEntry));
    return GPlayLogin != nullptr;
}

// Hands the started console the engine's clan interface; false when the library has none.
bool GiveClanInterface()
{
    auto* Give = reinterpret_cast<void (*)()>(dlsym(GSampleUILibrary, ClanInterfaceEntry));
    if (Give)
        Give();
    return Give != nullptr;
}

// Puts up the login windows once the console has started.
bool StartLogin(const FHostOptions& Options)
{
    if (Options.LoginPath.empty())
        return true;
    auto* Start = reinterpret_cast<int (*)()>(dlsym(GSampleUILibrary, LoginStartEntry));
    return Start && Start();
}

// Reads the game server's messages.
bool LoadGame(const FHostOptions& Options)
{
    if (Options.GamePath.empty())
        return true;
    if (!LoadSampleScript(Options.GamePath, GameLoadEntry, "game"))
        return false;
    GPlayGame = reinterpret_cast<void (*)(int)>(dlsym(GSampleUILibrary, GamePlayEntry));
    GPaintGameWorld = reinterpret_cast<void (*)(UCanvas*, int)>(dlsym(GSampleUILibrary, GamePaintWorldEntry));
    return GPlayGame != nullptr;
}

// Enters the game (unless a scripted login leads there); false when the library cannot.
bool StartGame(const FHostOptions& Options)
{
    if (Options.GamePath.empty())
        return true;
    auto* Start = reinterpret_cast<void (*)(int)>(dlsym(GSampleUILibrary, GameStartEntry));
    if (Start)
        Start(!Options.LoginPath.empty());
    return Start != nullptr;
}

// After the last frame of a game the player logs out, which saves the window layout.
void EndGame(const FHostOptions& Options)
{
    auto* End = reinterpret_cast<void (*)()>(dlsym(GSampleUILibrary, GameEndEntry));
    if (!Options.GamePath.empty() && End)
        End();
}

void PrintGameRequests(const FHostOptions& Options)
{
    auto* Print = reinterpret_cast<void (*)()>(dlsym(GSampleUILibrary, GameRequestsEntry));
    if ((!Options.GamePath.empty() || !Options.LoginPath.empty()) && Print)
        Print();
}

// The places of the shown windows after the last frame, when asked for.
void PrintWindows(const FHostOptions& Options)
{
    auto* Print = reinterpret_cast<void (*)()>(dlsym(GSampleUILibrary, WindowsEntry));
    if (Options.bPrintWindows && Print)
        Print();
}

// A drawn text as the listing shows it: in double quotes, with \" and \\ inside and a line break
// as \n.
std::string QuotedText(const FString& Text)
{
    std::string Quoted = "\"";
    for (const char Ch : Text.ToUtf8())
    {
        if (Ch == '"' || Ch == '\\')
            Quoted += '\\';
        Quoted += Ch == '\n' ? std::string("\\n") : std::string(1, Ch);
    }
    return Quoted + '"';
}

// The texts the canvas drew: "pandrel-host: text X Y WIDTH HEIGHT "TEXT"" (the box of its lines),
// in the order they were drawn, with "cut" after a text whose ink its clip does not hold whole; a
// text whose ink its clip hides entirely, or drawn wholly transparent, is not seen and not listed.
void PrintCanvasTexts(const UCanvas* Canvas)
{
    for (const FCanvasCall& Call : Canvas->GetCalls())
    {
        if (Call.Op != COP_DrawText || Call.Text.IsEmpty() || Call.Color.A == 0)
            continue;
        const int InkLeft = int(std::floor(Call.InkX));
        const int InkTop = int(std::floor(Call.InkY));
        const int InkRight = int(std::ceil(Call.InkX + Call.InkWidth));
        const int InkBottom = int(std::ceil(Call.InkY + Call.InkHeight));
        const FCanvasClip& Clip = Call.Clip;
        const int SeenLeft = std::max(InkLeft, Clip.X);
        const int SeenTop = std::max(InkTop, Clip.Y);
        const int SeenRight = std::min(InkRight, Clip.X + Clip.Width);
        const int SeenBottom = std::min(InkBottom, Clip.Y + Clip.Height);
        if (SeenLeft >= SeenRight || SeenTop >= SeenBottom)
            continue;
        const bool bCut = SeenLeft > InkLeft || SeenTop > InkTop || SeenRight < InkRight || SeenBottom < InkBottom;
        const int Left = int(std::floor(Call.X));
        const int Top = int(std::floor(Call.Y));
        std::printf("pandrel-host: text %d %d %d %d %s%s\n", Left, Top, int(std::ceil(Call.X + Call.Width)) - Left,
                    int(std::ceil(Call.Y + Call.Height)) - Top, QuotedText(Call.Text).c_str(), bCut ? " cut" : "");
    }
}

// The texts of the last frame, when asked for: those the canvas drew, then those written over the
// world (a name over a character), where they stand.
void PrintTexts(const FHostOptions& Options, const UCanvas* Canvas)
{
    if (!Options.bPrintTexts)
        return;
    PrintCanvasTexts(Canvas);
    for (const FCanvasSpecialCall& Call : Canvas->GetSpecialCalls())
    {
        if (Call.Op == CSOP_Draw3DCoordText && !Call.Text.IsEmpty() && Call.Width > 0.f)
            std::printf("pandrel-host: text %d %d %d %d %s\n", int(std::floor(Call.X)), int(std::floor(Call.Y)),
                        int(std::ceil(Call.Width)), int(std::ceil(Call.Height)), QuotedText(Call.Text).c_str());
    }
}

// With a screenshot, the sample's browser window shows its local page in the real web engine:
// a display is found (a virtual one is started when there is none), the page's folder is served
// on the loopback address, and the library is given the page's address. Without a display the
// window is left out. The server lives as long as the returned object.
std::unique_ptr<FLocalWebServer> StartWebPages(const FHostOptions& Options)
{
    if (Options.ScreenshotPath.empty())
        return nullptr;
    auto* SetPage = reinterpret_cast<void (*)(const char*)>(dlsym(GSampleUILibrary, WebPageSetEntry));
    auto* IsLoaded = reinterpret_cast<int (*)()>(dlsym(GSampleUILibrary, WebPageLoadedEntry));
    if (!SetPage || !IsLoaded)
        return nullptr;
    std::string Error;
    const char* Display = std::getenv("DISPLAY");
    const char* Wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(Display && *Display) && !(Wayland && *Wayland) && !FVirtualDisplay::Start(Error))
    {
        std::fprintf(stderr,
                     "pandrel-host: no display for the web engine (%s); the sample's browser window is left out\n",
                     Error.c_str());
        return nullptr;
    }
    auto Server = std::make_unique<FLocalWebServer>((appDataDir() * WebFolderName).ToUtf8());
    if (!Server->Start(Error))
    {
        std::fprintf(stderr, "pandrel-host: the sample's web page cannot be served: %s\n", Error.c_str());
        return nullptr;
    }
    appUseWebKitEngine();
    SetPage(Server->Url(SampleWebPageName).c_str());
    GIsWebPageLoaded = IsLoaded;
    return Server;
}

int Run(const FHostOptions& Options, FClock::time_point MainStarted)
{
    FInputScript Input;
    std::string Error;
    if (!Options.InputPath.empty() && !Input.Load(Options.InputPath, Error))
    {
        std::fprintf(stderr, "pandrel-host: %s\n", Error.c_str());
        return 2;
    }
    if (Input.LastFrame() >= Options.Frames)
        std::fprintf(stderr, "pandrel-host: input after frame %d is not applied\n", Options.Frames - 1);
    if (!LoadLibrary(ModuleFileName) || !EnterSystemFolder(Options) || !CheckDefinitionCachePath() || !LoadSampleUI())
        return 1;
    if (!LoadLogin(Options) || !LoadGame(Options))
        return 2;
    const std::unique_ptr<FLocalWebServer> WebPages = StartWebPages(Options);
    // The loader's messages say whether the definition came from the cache or the documents.
    GQvShowUIScriptDebugInfo = 1;
    GLanguageType = Options.Language;
    // Text written in the system's code page (such as the chat capture) follows the client's system.
    Win32Stub_SetAnsiCodePage(HostAnsiCodePage(Options.Language));
    // An English client breaks its lines between words, not between any two characters.
    GEnglishCountry = Options.Language == EnglishLanguage;
    GSEKScreenX = Options.Width;
    GSEKScreenY = Options.Height;
    ReadGameData();
    UGameEngine Engine;
    UQvFont* BitmapFont = SetUpFonts(Engine);
    static int GameWindow;
    UViewport* Viewport = Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    UQvConsoleWnd* Console = CreateConsole();
    if (!Console)
    {
        std::fprintf(stderr, "pandrel-host: the module has no class %s\n", FString(ConsoleClassPath).ToUtf8().c_str());
        DestroyObject(BitmapFont);
        return 1;
    }
    GQvConsole = Console;
    Engine.Console = Console;

    FRunStats Stats;
    Stats.MainStarted = MainStarted;
    FObjectCapture Capture;
    const int Started = Console->Init(&Engine) && GiveClanInterface() && StartLogin(Options) && StartGame(Options);
    // The client starts on the login screen: its UI state takes effect in the first frame. The
    // sample windows belong to no state, so they stay as their scripts show them. A scripted
    // login or game enters its state itself.
    if (Started && Options.LoginPath.empty() && Options.GamePath.empty())
        Console->SetUIState(TEXT("LoginState"), 0);
    Stats.ScriptEvents = CountScriptEvents(Capture);
    Stats.Windows = CountLiveWindows();
    if (Started)
        RunFrames(Console, Engine, Options, Input, Capture, Stats);
    const bool bWritten = !Started || WriteScreenshot(Options, Viewport->GetCanvas());
    if (Started)
    {
        PrintWindows(Options);
        PrintTexts(Options, Viewport->GetCanvas());
        EndGame(Options);
        PrintGameRequests(Options);
    }
    DestroyObject(Console);
    // The engine writes the settings files that changed (such as "Option.ini") as it exits.
    GConfig->Flush(0);
    Engine.GetFontManager()->Clean();
    DestroyObject(BitmapFont);
    appDestroyAllSingletons();
    if (!Started)
    {
        std::fprintf(stderr, "pandrel-host: the console did not start\n");
        return 1;
    }
    PrintSummary(Options, Stats);
    return bWritten ? 0 : 1;
}
}

// The real web engine's process-lifetime allocations are not reported at exit (sanitizer builds).
extern "C" const char* __lsan_default_suppressions()
{
    return GWebEngineLeakSuppressions;
}

int main(int Argc, char** Argv)
{
    const FClock::time_point Started = FClock::now();
    FHostOptions Options;
    std::string Message;
    switch (ParseHostOptions(Argc, Argv, Options, Message))
    {
    case EHostCommand::Help:
        std::fputs(HostHelpText().c_str(), stdout);
        return 0;
    case EHostCommand::Refuse:
        std::fprintf(stderr, "pandrel-host: %s\npandrel-host: --help lists every option\n", Message.c_str());
        return 2;
    case EHostCommand::Run:
        break;
    }
    try
    {
        return Run(Options, Started);
    }
    catch (...)
    {
        std::fprintf(stderr, "pandrel-host: stopped by an error: %s\n", GErrorHist.ToUtf8().c_str());
        return 1;
    }
}
