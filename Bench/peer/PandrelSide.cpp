/*
 * Drives the console through whole lifetimes so that loading, frames, input and events can be
 * timed one by one. A constructor settles the game folder and Open makes the engine, which lives
 * as long as the object; a console lives only from Start to Stop. ShowWindows, RunFrame and
 * MoveMouse use the console unchecked, so Start must come first. The current folder, the tick
 * counter, the singletons and the event counter belong to the process, so two sides cannot work
 * independently at the same time.
 */
#include "PandrelSide.h"

#include "DataDir.h"
#include "GameEngine.h"
#include "HostConsole.h"
#include "Window/NCParam.h"
#include "Window/NCVirtualWndMain.h"
#include "Console/NConsoleWnd.h"
#include "StandInTextures.h"
#include "SyntheticGeometry.h"
#include "Window/UIEvent.h"
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"
#include "Elements/XMLWindowData.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
constexpr INT BenchEventID = 1000;
constexpr FLOAT FrameSeconds = 1.f / 60.f;
constexpr const TCHAR* GamingState = TEXT("GamingState");
// Beside "system" and "Interface": the stand-in textures' names, one a line.
constexpr const char* StandInNamesFile = "standins.txt";

// The interface folder is found by replacing "system" in the lower-cased current folder, so
// the game folder's path is lower case throughout.
fs::path MakeGameFolder(const fs::path& Root, int FrameCount)
{
    // Clears what an earlier process with the same id may have left, so that no old cache or
    // definition is picked up.
    fs::remove_all(Root);
    fs::create_directories(Root / "system");
    fs::create_directories(Root / "Interface");
    if (!SyntheticInterface::WriteSyntheticInterface((Root / "Interface").string(), FrameCount))
        throw std::runtime_error("cannot write the synthetic definition documents");
    return Root;
}

// Counts for the whole process; each side subtracts the value it found when it opened.
INT EventsReceived = 0;

// The script class that listens to the benchmark's event, declared once and before any console
// starts, so that the console makes the script event names with its function among them.
UClass* ListenerClass()
{
    static UClass* Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("PeerListenerWnd"), UUIScript::StaticClass());
        // The parameter block has room for one INT and one FString. The body reads neither and
        // only counts, so an event's time is nearly all delivery.
        Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(INT) + sizeof(FString),
                                        [](UObject*, void*) { ++EventsReceived; });
        return Declared;
    }();
    return Class;
}

FString MakeFivePairText()
{
    NCParam Param;
    Param.AddParam(TEXT("ItemID"), 57);
    Param.AddParam(TEXT("Name"), FString(TEXT("Long Sword of the North")));
    Param.AddParam(TEXT("Count"), 3);
    Param.AddParam(TEXT("Slot"), 12);
    Param.AddParam(TEXT("Owner"), FString(TEXT("Guardian")));
    return Param.GetText();
}
}

// Keeps the engine's types out of the header. A null Console means not started, and a null
// Listener means none is registered.
struct FPandrelSide::FState
{
    fs::path Before;
    std::string Root;
    bool bOwnsFolders = true;
    fs::path WarmUpRoot;
    bool bWarmUpConverted = false;
    UGameEngine* Engine = nullptr;
    NConsoleWnd* Console = nullptr;
    UUIScript* Listener = nullptr;
    INT ReceivedBefore = 0;
    long long PoolAtReset = 0;
};

FPandrelSide::FPandrelSide(int FrameCount) : State(std::make_unique<FState>())
{
    // The process id keeps benchmarks that run at once apart: id 4321 gives "/tmp/pandrelpeer4321"
    // and, for the warm-up, "/tmp/pandrelpeer4321warmup".
    const fs::path Temporary = fs::path("/tmp") / ("pandrelpeer" + std::to_string(::getpid()));
    State->Root = MakeGameFolder(Temporary, FrameCount).string();
    State->WarmUpRoot = MakeGameFolder(Temporary.string() + "warmup", WarmUpFrameCount);
    Open();
}

FPandrelSide::FPandrelSide(const std::string& ExistingRoot) : State(std::make_unique<FState>())
{
    State->Root = ExistingRoot;
    // The destructor then leaves the folder to the side that wrote it. WarmUpRoot stays empty, so
    // WarmUp needs a side made with the other constructor.
    State->bOwnsFolders = false;
    Open();
}

void FPandrelSide::Open()
{
    GLog->bEchoToStderr = 0;
    State->Before = fs::current_path();
    State->ReceivedBefore = EventsReceived;
    ListenerClass();
    // Has to follow the saving of Before, which the destructor returns to, and precede any Start,
    // which finds the interface folder from here.
    fs::current_path(fs::path(State->Root) / "system");
    // The engine and its viewport outlive the consoles: opening them is the host's start-up,
    // not part of loading the UI.
    static int GameWindow;
    State->Engine = new UGameEngine;
    // No real window exists; the address of a static int serves as a handle that is not null and
    // stays valid for the whole process.
    State->Engine->OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    State->Engine->GetFirstViewport()->GetCanvas()->SetRasterize(0);
}

FPandrelSide::~FPandrelSide()
{
    // The console was initialised with the engine, so it goes first.
    Stop();
    delete State->Engine;
    // Leaves the game folder before it is deleted, so that the process is not left in a folder
    // that no longer exists.
    fs::current_path(State->Before);
    if (!State->bOwnsFolders)
        return;
    fs::remove_all(State->Root);
    fs::remove_all(State->WarmUpRoot);
}

int FPandrelSide::SupplyMissingTextures()
{
    // Must exist before Start, because the missing names are gathered from what is logged during
    // the load and the first frame.
    FLogCapture Log;
    Start(true);
    ShowWindows();
    RunFrame();
    Stop();
    const TArray<FString> Names = StandInTextures::MissingNames(Log);
    std::ofstream File(fs::path(State->Root) / StandInNamesFile);
    for (const FString& Name : Names)
        File << Name.ToUtf8() << '\n';
    if (!File)
        throw std::runtime_error("cannot write the stand-in textures' names");
    return StandInTextures::Supply(Names);
}

void FPandrelSide::SupplyRecordedTextures()
{
    std::ifstream File(fs::path(State->Root) / StandInNamesFile);
    if (!File)
        throw std::runtime_error("no stand-in textures' names in the game folder");
    TArray<FString> Names;
    for (std::string Line; std::getline(File, Line);)
        Names.AddItem(FString::FromUtf8(Line));
    StandInTextures::Supply(Names);
}

void FPandrelSide::LoadDataTextures()
{
    const fs::path Folder = fs::path((appDataDir() * TEXT("Textures")).ToUtf8());
    for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(Folder))
    {
        // The comparison is case-sensitive, so a file ending in ".PNG" is passed over.
        if (!Entry.is_regular_file() || Entry.path().extension() != ".png")
            continue;
        // "Package/Group/Name.png" is the texture "Package.Group.Name".
        const fs::path Relative = fs::relative(Entry.path(), Folder).replace_extension();
        std::string Name;
        for (const fs::path& Part : Relative)
        {
            if (!Name.empty())
                Name += '.';
            Name += Part.string();
        }
        LoadEngineTexture(*FString::FromUtf8(Name));
    }
}

const std::string& FPandrelSide::RootFolder() const
{
    return State->Root;
}

void FPandrelSide::WarmUp()
{
    // Start reads the UI of the current folder, so the switch comes before it and the way back
    // only after Stop.
    fs::current_path(State->WarmUpRoot / "system");
    Start(!State->bWarmUpConverted);
    // Set only once Start has returned: if the conversion throws, the next call converts again.
    State->bWarmUpConverted = true;
    ShowWindows();
    RunFrame();
    Stop();
    fs::current_path(fs::path(State->Root) / "system");
}

void FPandrelSide::Start(bool bFromDocuments)
{
    // Makes a restart possible without an explicit Stop. The flag below is set after the
    // singletons are destroyed and before Init loads the UI.
    Stop();
    XMLUIManager::GetObj()->SetForceCreateNewData(bFromDocuments ? 1 : 0);
    State->Console = ConstructHostConsole(*State->Engine);
    State->Console->Init(State->Engine);
}

// The synthetic windows belong to the gaming state, which the game enters after the login state
// of Init, on a later frame.
void FPandrelSide::ShowWindows()
{
    ++GTicks;
    State->Console->SetUIState(GamingState, 0);
    // Without this check an empty UI would be timed as a very fast one.
    if (CountDefinedWindows() == 0)
        throw std::runtime_error("the console made no window of the synthetic UI");
    // A count equal to the limit is refused too, since a full registry cannot show whether further
    // windows were left out.
    if (CountWindows() >= NCVirtualWndMain::MaxRegisteredWindows)
        throw std::runtime_error("the synthetic UI needs more windows than the registry holds (" +
                                 std::to_string(NCVirtualWndMain::MaxRegisteredWindows) + ")");
}

void FPandrelSide::Stop()
{
    // Lets Start and the destructor call Stop at any time, also twice in a row.
    if (!State->Console)
        return;
    if (State->Listener)
    {
        // Unregistered before it is deleted, so that the manager keeps no pointer to a dead
        // listener, and before the singletons go at the end.
        XMLUIManager::GetObj()->UnregisterUIEvent(State->Listener);
        delete State->Listener;
        State->Listener = nullptr;
    }
    State->Console->ConditionalDestroy();
    delete State->Console;
    State->Console = nullptr;
    appDestroyAllSingletons();
}

void FPandrelSide::RunFrame()
{
    UCanvas* Canvas = State->Engine->GetFirstViewport()->GetCanvas();
    State->Console->PostProcessMessage();
    // A fixed step, so that the UI sees the same time pass per frame however fast the machine is.
    State->Console->Tick(FrameSeconds);
    ++GTicks;
    // Drops the calls recorded for the last frame; otherwise the record would grow with every
    // frame of a timed batch.
    Canvas->ClearCalls();
    Canvas->Reset();
    State->Console->ConsolePostRender(Canvas);
}

void FPandrelSide::MoveMouse(int X, int Y)
{
    State->Console->DispatchWndMsg(State->Engine->GetFirstViewport()->GetWindow(), WM_MOUSEMOVE, 0,
                                   MakePointLParam(X, Y));
    // Handles what the move left queued, so that its cost counts towards this move and not the
    // next frame.
    State->Console->PostProcessMessage();
}

void FPandrelSide::PrepareListener()
{
    if (State->Listener)
        return;
    UObject* Listener = UObject::StaticConstructObject(ListenerClass(), UObject::GetTransientPackage(), FName(), 0,
                                                       nullptr, GError, nullptr);
    State->Listener = Cast<UUIScript>(Listener);
    // Marks the script as having a window, although none is made for it here.
    State->Listener->SetWindowExists(1);
    XMLUIManager::GetObj()->RegisterUIEvent(BenchEventID, State->Listener);
}

void FPandrelSide::RaiseEvents(int Count)
{
    // Does nothing when a listener exists. A caller that times the first event calls
    // PrepareListener beforehand to keep the set-up out of the figure.
    PrepareListener();
    // Built once per call and shared by all Count events, so 10,000 events pay for one text.
    const FString Text = MakeFivePairText();
    for (int Event = 0; Event < Count; ++Event)
        ExecuteUIEvent(BenchEventID, Text);
}

int FPandrelSide::CountWindows() const
{
    return State->Console ? State->Console->GetVirtualWndMain()->GetRegisteredCount() : 0;
}

int FPandrelSide::CountDefinedWindows() const
{
    int Count = 0;
    // Definitions that were read but have no window yet are not counted, so the result can be 0
    // after Start.
    for (XMLWindowData* Data : XMLUIManager::GetObj()->GetDataManager().GetWindowDataList())
        Count += Data->IsCreated() ? 1 : 0;
    return Count;
}

int FPandrelSide::CountEventsReceived() const
{
    // If the process had counted 500 events when this side opened and now has 10,501, the answer
    // is 10,001.
    return EventsReceived - State->ReceivedBefore;
}

void FPandrelSide::ResetPoolPeak()
{
    GMalloc->ResetPeakPoolBytes();
    State->PoolAtReset = GMalloc->PoolBytes();
}

long long FPandrelSide::PoolPeakSinceReset() const
{
    // With 40 MB held at the reset and a peak of 100 MB since, this gives 60 MB. Without a reset
    // the baseline is 0 and the whole peak is returned.
    return GMalloc->PeakPoolBytes() - State->PoolAtReset;
}
