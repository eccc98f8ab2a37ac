// Costs that must grow linearly with the size of hostile input, each at a sample size and at ten
// times it (the "BigO" line fits the figures to N):
// - BM_ResolveExtendsChain: N top-level definitions, each extending the one before it (or, with
//   "forward" 1, the one after it), linked and read through the inheriting getters as window
//   creation does.
// - BM_CostlyOverlayXPaths: localization XPaths whose plain evaluation grows with the cube of the
//   windows, applied to a document of N windows (plus one ordinary XPath).
// - BM_TearDownWindows: destroying N top-level frame windows of the synthetic UI (ten controls
//   each) with the UI manager's DestroyWindows.
// - BM_LinkChildExtendsChain: a window of N child windows, each extending the next, linked as its
//   creation links them (PreCreate).
// - BM_AnnouncementTags: an announcement (chat kind 7) of N "[=address title=]" tags received by
//   the console.
// - BM_NamePlateWalk: the depth-sorted walk of one frame's N name plates (one in eight shares its
//   depth with another).
#include "BenchGame.h"

#include "ParamStack.h"
#include "Elements/XMLWindowData.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Overlays/HeadDisplayPool.h"
#include "Loader/XMLDocument.h"
#include "Loader/XMLManager.h"
#include "Loader/XMLUIManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
namespace fs = std::filesystem;

// A scratch folder with one definition document in it, removed at the end.
class FScratchDocument
{
public:
    FScratchDocument(const std::string& Name, const std::string& Windows)
        : Path(fs::temp_directory_path() / ("pandrel-growth-bench-" + std::to_string(::getpid())) / Name)
    {
        fs::create_directories(Path.parent_path());
        std::ofstream(Path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QvUI xmlns=\"urn:pandrel:ui\">\n"
                            << Windows << "</QvUI>\n";
    }
    ~FScratchDocument() { fs::remove_all(Path.parent_path()); }

    XMLDocument* Load() const
    {
        GLog->bEchoToStderr = 0;
        XMLDocument* Document = nullptr;
        XMLManager::GetObj()->LoadDocument(FString::FromUtf8(Path.string()), &Document);
        return Document;
    }

private:
    const fs::path Path;
};

// Window "W<Index>", extending window "W<Extended>" when Extended is not negative, with the child
// definitions Children inside it.
std::string Window(int Index, int Extended, const std::string& Children = std::string())
{
    std::ostringstream Out;
    Out << "<Window backTex=\"T" << Index << "\"><DefaultProperty name=\"W" << Index << "\"";
    if (Extended >= 0)
        Out << " extends=\"W" << Extended << "\"";
    Out << "><Size><AbsoluteSize width=\"10\" height=\"10\"/></Size><Position/></DefaultProperty>" << Children
        << "</Window>\n";
    return Out.str();
}

void BM_ResolveExtendsChain(benchmark::State& State)
{
    const int Count = static_cast<int>(State.range(0));
    const bool bForward = State.range(1) != 0;
    std::string Windows;
    for (int Index = 0; Index < Count; ++Index)
        Windows += Window(Index, bForward ? (Index + 1 < Count ? Index + 1 : -1) : Index - 1);
    const FScratchDocument Document("Chain.xml", Windows);
    XMLDataManager& Store = XMLUIManager::GetObj()->GetDataManager();
    if (!Store.ProcessDocument(Document.Load()))
    {
        State.SkipWithError("the chain did not process");
        return;
    }
    for (auto _ : State)
    {
        INT Sum = 0;
        for (XMLWindowData* Data : Store.GetWindowDataList())
        {
            Data->PreCreate();
            Sum += Data->GetAlwaysOnTop() + Data->GetAlwaysOnBack() + Data->GetVirtual() + Data->GetSuperChild() +
                   Data->GetAnchored() + Data->GetFrame() + Data->GetHidden() + Data->GetTitle() +
                   Data->GetBackTex().Len() + Data->GetScript().Len() + (Data->GetSize() != nullptr) +
                   (Data->GetPosition() != nullptr);
        }
        benchmark::DoNotOptimize(Sum);
    }
    Store.DestroyUIData();
    appDestroyAllSingletons();
}

// Each selects every window that has, for every window, all windows before it: nothing limits the
// evaluation but the count of windows.
const char* const CostlyXPaths[] = {
    "//a:Window[count(//a:Window[count(preceding::a:Window) >= 0]) > 0]/@backTex",
    "//a:*[count(//a:*[count(//a:DefaultProperty) > 0]) < 0]/@name",
};

void BM_CostlyOverlayXPaths(benchmark::State& State)
{
    const int Count = static_cast<int>(State.range(0));
    std::string Windows;
    for (int Index = 0; Index < Count; ++Index)
        Windows += Window(Index, -1);
    const FScratchDocument Scratch("Overlay.xml", Windows);
    XMLDocument* Document = Scratch.Load();
    const FString Ordinary = FString::Printf(TEXT("/a:QvUI/a:Window[a:DefaultProperty/@name='W%d']/@backTex"), Count - 1);
    for (auto _ : State)
    {
        for (const char* XPath : CostlyXPaths)
            Document->SetXPathValue(FString::FromUtf8(XPath), TEXT("v"));
        if (!Document->SetXPathValue(Ordinary, TEXT("v")))
            State.SkipWithError("an ordinary XPath failed");
    }
    State.SetComplexityN(Count);
    appDestroyAllSingletons();
}

void BM_LinkChildExtendsChain(benchmark::State& State)
{
    const int Count = static_cast<int>(State.range(0));
    std::string Children;
    for (int Index = 1; Index <= Count; ++Index)
        Children += Window(Index, Index < Count ? Index + 1 : -1);
    const FScratchDocument Document("Children.xml", Window(0, -1, Children));
    XMLDataManager& Store = XMLUIManager::GetObj()->GetDataManager();
    if (!Store.ProcessDocument(Document.Load()) || Store.GetWindowDataList().Num() != 1)
    {
        State.SkipWithError("the window did not process");
        return;
    }
    XMLWindowData* Top = Store.GetWindowDataList()[0];
    for (auto _ : State)
        Top->PreCreate();
    State.SetComplexityN(Count);
    Store.DestroyUIData();
    appDestroyAllSingletons();
}

void BM_AnnouncementTags(benchmark::State& State)
{
    const int Count = static_cast<int>(State.range(0));
    FString Message;
    for (int Index = 0; Index < Count; ++Index)
        Message += FString::Printf(TEXT("[=http://x/%d t%d=] "), Index, Index);
    FRunningConsole Running;
    for (auto _ : State)
    {
        QvParamStack Stack;
        Stack.PushBack(SQWORD(1));
        Stack.PushBack(SQWORD(7));
        Stack.PushBack(FString(TEXT("Herald")));
        Stack.PushBack(Message);
        NCReceiverRegistry::Invoke(*Running.GetConsole(), TEXT("DisplayChatMsg2"), Stack);
    }
    State.SetComplexityN(Count);
}

void BM_NamePlateWalk(benchmark::State& State)
{
    const int Count = static_cast<int>(State.range(0));
    HeadDisplay::ActorHeadDisplayPoolManager Pools;
    Pools.Create();
    unsigned Seed = 12345;
    for (int Index = 0; Index < Count; ++Index)
    {
        Seed = Seed * 1103515245u + 12345u;
        const FLOAT Depth = Index % 8 == 7 ? 100.f : static_cast<FLOAT>(Seed % 100000u) / 10.f;
        Pools.AssignActor(Index % 2)->InitializeActor(HeadDisplay::ScreenLocation{0.f, 0.f, Depth}, 0);
    }
    HeadDisplay::ActorHeadDisplayPoolManager::SortedConstIterator Sorted(Pools);
    for (auto _ : State)
    {
        INT Walked = 0;
        for (Sorted.Begin(); Sorted; ++Sorted)
            ++Walked;
        benchmark::DoNotOptimize(Walked);
    }
    State.SetComplexityN(Count);
}

bool BuildWindows()
{
    XMLUIManager* Manager = XMLUIManager::GetObj();
    if (!Manager->LoadXML(1) || !Manager->CreateWindows())
        return false;
    Manager->CreateWindowsInState(TEXT("GamingState"));
    return true;
}

void BM_TearDownWindows(benchmark::State& State)
{
    const int Count = static_cast<int>(State.range(0));
    FGameFolder Game(Count);
    FRunningConsole Console;
    XMLUIManager* Manager = XMLUIManager::GetObj();
    Manager->SetForceCreateNewData(1);
    const bool bConverted = Game.bOk && Manager->LoadXML(1);
    Manager->UnloadXML();
    Manager->SetForceCreateNewData(0);
    for (auto _ : State)
    {
        State.PauseTiming();
        if (!bConverted || !BuildWindows())
        {
            State.SkipWithError("the synthetic interface did not load");
            break;
        }
        State.counters["windows"] = Manager->GetCurrentNameMap()->Num();
        State.ResumeTiming();
        Manager->DestroyWindows();
        State.PauseTiming();
        Manager->UnloadXML();
        State.ResumeTiming();
    }
    State.SetComplexityN(Count);
}
}

BENCHMARK(BM_ResolveExtendsChain)
    ->ArgNames({"definitions", "forward"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CostlyOverlayXPaths)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TearDownWindows)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinkChildExtendsChain)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnnouncementTags)->Arg(1000)->Arg(4000)->Arg(16000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NamePlateWalk)->Arg(1000)->Arg(4000)->Arg(16000)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
