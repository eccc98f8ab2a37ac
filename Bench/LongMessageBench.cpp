// One server message of N entries, played through the console's receiver of that name as the
// engine calls it; the "BigO" line fits the figures to N. After each run (untimed) the run is
// checked to have delivered every entry.
// - BM_AbnormalStatusReadByScript: the player's status effects, N entries in one list, to a UI
//   script that reads back every key of the event (eight an entry) through the Parse natives,
//   called as compiled script code calls them, on its event parameter variable.
// - BM_AgitFunctionInfo: a clan hall's N decorations and N domains.
// - BM_UnusableItems: an item list of N items of N classes, all unusable (start, one message per
//   item, end): each class joins the unusable classes once.
// - BM_ItemUsability: the server's usability list of N classes, then an item grid of N items
//   marked by it.
// - BM_CrestsOutOfUse: N clans known, then the list of the N clans in use, in another order.
// - BM_CrestRequests: N clans made known one message each, every one with a crest of its own that
//   must be asked of the server: the first is asked for, the others wait in the crest queue.
#include "BenchGame.h"

#include "ItemData.h"
#include "ParamStack.h"
#include "Script.h"
#include "Binding/UIScript.h"
#include "GameData/NCInventoryManager.h"
#include "Handlers/ConsoleInfoCache.h"
#include "Handlers/NCItemRecordText.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PledgeCrestRequest.h"
#include "ItemWindows/NCItem.h"
#include "ItemWindows/NCItemWnd.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCConsole.h"

#include <vector>

#include <benchmark/benchmark.h>

namespace
{
constexpr INT AbnormalStatusEvent = 950;
constexpr INT AgitFunctionInfoEvent = 10100;

// A UI script registered for one event that, on each, reads the keys Keys gives for the event's
// text through the Parse natives and counts the reads that found their key.
class FReadingScript
{
public:
    using FReadKeys = void (*)(FReadingScript& Script, FString& Param);

    FReadingScript(INT EventID, FReadKeys InReadKeys) : ReadKeys(InReadKeys)
    {
        Current() = this;
        GetNativeRegistrations();
        Script = Cast<UUIScript>(UObject::StaticConstructObject(ScriptClass(), UObject::GetTransientPackage(), FName(),
                                                                0, nullptr, GError, nullptr));
        XMLUIManager::GetObj()->InitializeAllUIScript();
        Script->SetWindowExists(1);
        XMLUIManager::GetObj()->RegisterUIEvent(EventID, Script);
    }
    ~FReadingScript()
    {
        XMLUIManager::GetObj()->UnregisterUIEvent(Script);
        delete Script;
        Current() = nullptr;
    }
    FReadingScript(const FReadingScript&) = delete;
    FReadingScript& operator=(const FReadingScript&) = delete;

    // The native's call on the variable Param with a key built by the script.
    template <typename T>
    T Parse(const TCHAR* Native, FString& Param, const FString& Key)
    {
        T Value{};
        UBOOL bFound = 0;
        FScriptCall Call;
        Call.Variable(Param).String(*Key).Variable(Value);
        Call.Run(Script, Native, &bFound);
        Found += bFound ? 1 : 0;
        return Value;
    }

    INT Events = 0;
    INT Found = 0;

private:
    struct FParms
    {
        INT EventID;
        FString Param;
    };

    static FReadingScript*& Current()
    {
        static FReadingScript* Reader = nullptr;
        return Reader;
    }
    static UClass* ScriptClass()
    {
        static UClass* Class = [] {
            UClass* Declared =
                UClass::DeclareScriptClass(TEXT("Interface"), TEXT("BenchReadingScript"), UUIScript::StaticClass());
            Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FParms), [](UObject*, void* Parms) {
                if (FReadingScript* Reader = Current())
                {
                    ++Reader->Events;
                    Reader->ReadKeys(*Reader, static_cast<FParms*>(Parms)->Param);
                }
            });
            return Declared;
        }();
        return Class;
    }

    FReadKeys ReadKeys;
    UUIScript* Script = nullptr;
};

FString Indexed(const TCHAR* Key, INT Index) { return FString::Printf(TEXT("%s_%d"), Key, Index); }

// What a status window's script reads of event 950: the count, then every entry's eight keys.
void ReadStatusEntries(FReadingScript& Script, FString& Param)
{
    Script.Parse<INT>(TEXT("ParseInt"), Param, FString(TEXT("ServerID")));
    const INT Max = Script.Parse<INT>(TEXT("ParseInt"), Param, FString(TEXT("Max")));
    for (INT Index = 0; Index < Max; ++Index)
    {
        for (const TCHAR* Key : {TEXT("ClassID"), TEXT("SkillLevel"), TEXT("SkillSubLevel"), TEXT("SpellerID"),
                                 TEXT("RemainTime")})
            Script.Parse<INT>(TEXT("ParseInt"), Param, Indexed(Key, Index));
        for (const TCHAR* Key : {TEXT("Name"), TEXT("IconName"), TEXT("Description")})
            Script.Parse<FString>(TEXT("ParseString"), Param, Indexed(Key, Index));
    }
}

void BM_AbnormalStatusReadByScript(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FGameFolder Game(1);
    FRunningConsole Running;
    NConsoleWnd& Console = *Running.GetConsole();
    QvParamStack List;
    List.PushBack(SQWORD(Count));
    for (INT Index = 0; Index < Count; ++Index)
    {
        for (const SQWORD Value : {SQWORD(1000 + Index), SQWORD(1 + Index % 10), SQWORD(0), SQWORD(500), SQWORD(120)})
            List.PushBack(Value);
    }
    FReadingScript Script(AbnormalStatusEvent, &ReadStatusEntries);
    for (auto _ : State)
    {
        Script.Events = Script.Found = 0;
        List.Restart();
        NCReceiverRegistry::Invoke(Console, TEXT("AddAbnormalStatus"), List);
        State.PauseTiming();
        if (Script.Events != 1 || Script.Found != 2 + 8 * Count)
            State.SkipWithError("the script did not read every key of the list");
        State.ResumeTiming();
    }
    State.SetComplexityN(Count);
}
BENCHMARK(BM_AbnormalStatusReadByScript)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond)
    ->Complexity();

// The script only counts event 10100.
void CountOnly(FReadingScript&, FString&) {}

void BM_AgitFunctionInfo(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FGameFolder Game(1);
    FRunningConsole Running;
    NConsoleWnd& Console = *Running.GetConsole();
    QvParamStack Message;
    Message.PushBack(SQWORD(21));
    Message.PushBack(SQWORD(Count));
    for (INT Index = 0; Index < Count; ++Index)
    {
        for (const SQWORD Value : {SQWORD(Index % 100), SQWORD(0), SQWORD(3600)})
            Message.PushBack(Value);
    }
    Message.PushBack(SQWORD(1));
    Message.PushBack(SQWORD(Count));
    for (INT Index = 0; Index < Count; ++Index)
        Message.PushBack(SQWORD(Index % 100));
    FReadingScript Script(AgitFunctionInfoEvent, &CountOnly);
    for (auto _ : State)
    {
        Script.Events = 0;
        Message.Restart();
        NCReceiverRegistry::Invoke(Console, TEXT("OnSendAgitFucntionInfo"), Message);
        State.PauseTiming();
        if (Script.Events != 1)
            State.SkipWithError("the hall's event was not raised");
        State.ResumeTiming();
    }
    State.SetComplexityN(Count);
}
BENCHMARK(BM_AgitFunctionInfo)->Arg(10000)->Arg(40000)->Arg(160000)->Unit(benchmark::kMillisecond)->Complexity();

// N classes of items, unusable, arriving in an item list.
void BM_UnusableItems(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FGameFolder Game(1);
    FRunningConsole Running;
    NConsoleWnd& Console = *Running.GetConsole();
    std::vector<QvParamStack> Items(static_cast<size_t>(Count));
    for (INT Index = 0; Index < Count; ++Index)
    {
        FQvItemDataBase Data;
        Data.ItemKind = QVITEM_Weapon;
        Data.Name = FString::Printf(TEXT("Sword %d"), 1 + Index);
        GQvItemData->SetItemData(1 + Index, Data);
        ItemSlotRecord Record;
        Record.ServerID = 1000 + Index;
        Record.ClassID = 1 + Index;
        Record.ItemNum = 1;
        Record.Usable = 0;
        Items[static_cast<size_t>(Index)].PushBack(NCItemRecordText::Write(Record));
    }
    for (auto _ : State)
    {
        QvParamStack Start;
        Start.PushBack(SQWORD(0));
        NCReceiverRegistry::Invoke(Console, TEXT("ReceiveItemList"), Start);
        for (QvParamStack& Item : Items)
        {
            Item.Restart();
            NCReceiverRegistry::Invoke(Console, TEXT("AddInventoryItem"), Item);
        }
        QvParamStack End;
        NCReceiverRegistry::Invoke(Console, TEXT("EndItemList"), End);
        State.PauseTiming();
        if (Console.GetInventoryManager()->GetDisabledItemList().Num() != Count)
            State.SkipWithError("the unusable classes are not listed once each");
        State.ResumeTiming();
    }
    GQvItemData->Clear();
    State.SetComplexityN(Count);
}
BENCHMARK(BM_UnusableItems)->Arg(10000)->Arg(40000)->Arg(160000)->Unit(benchmark::kMillisecond)->Complexity();

// The usability list of N classes (every other class of the grid, from the last down), and a grid
// of N items marked by it.
void BM_ItemUsability(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FGameFolder Game(1);
    FRunningConsole Running;
    NConsoleWnd& Console = *Running.GetConsole();
    auto* Grid = new NCItemWnd(10, 10, Count, 32, 32, 1, 1, 0, 0, 0, 0, 1, 0);
    Console.GetConsole()->RegisterChildWindow(Grid, NCWS_Shown);
    for (INT Index = 0; Index < Count; ++Index)
    {
        NCItemInfo Info;
        Info.ClassID = 1 + Index;
        Info.ServerID = 1000 + Index;
        Grid->AddItem(Info);
    }
    QvParamStack Usability;
    Usability.PushBack(SQWORD(1));
    Usability.PushBack(SQWORD(Count));
    for (INT Index = 0; Index < Count; ++Index)
        Usability.PushBack(SQWORD(2 * (Count - Index)));
    for (auto _ : State)
    {
        Usability.Restart();
        NCReceiverRegistry::Invoke(Console, TEXT("SetItemUsability"), Usability);
        INT Mode = 0;
        TArray<INT> ClassIDs;
        Console.GetInventoryManager()->GetItemUsability(Mode, ClassIDs);
        Grid->SetItemUsability(Mode, ClassIDs);
        State.PauseTiming();
        if (Grid->GetItem(0)->bDisabled != 1 || Grid->GetItem(1)->bDisabled != 0)
            State.SkipWithError("the grid is not marked by the list");
        State.ResumeTiming();
    }
    State.SetComplexityN(Count);
}
BENCHMARK(BM_ItemUsability)->Arg(10000)->Arg(40000)->Arg(160000)->Unit(benchmark::kMillisecond)->Complexity();

// N clans known (no crests), then the list of the clans in use: all N, from the last down.
void BM_CrestsOutOfUse(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FGameFolder Game(1);
    FRunningConsole Running;
    NConsoleWnd& Console = *Running.GetConsole();
    for (INT Index = 0; Index < Count; ++Index)
    {
        QvParamStack Clan;
        for (const SQWORD Value : {SQWORD(1 + Index), SQWORD(0), SQWORD(0), SQWORD(0), SQWORD(0), SQWORD(0), SQWORD(-1)})
            Clan.PushBack(Value);
        NCReceiverRegistry::Invoke(Console, TEXT("AddPledgeInfo"), Clan);
    }
    QvParamStack InUse;
    InUse.PushBack(SQWORD(Count));
    for (INT Index = 0; Index < Count; ++Index)
        InUse.PushBack(SQWORD(Count - Index));
    for (auto _ : State)
    {
        InUse.Restart();
        NCReceiverRegistry::Invoke(Console, TEXT("RemoveUnusedPledgeCrest"), InUse);
    }
    State.counters["clans"] = Console.IsExistPledgeInfo(Count) ? Count : 0;
    State.SetComplexityN(Count);
}
BENCHMARK(BM_CrestsOutOfUse)->Arg(10000)->Arg(40000)->Arg(160000)->Unit(benchmark::kMillisecond)->Complexity();

// N clans of one world, each with a crest of its own that no package holds, made known one
// message each; the clans are forgotten (and the queue emptied) untimed between runs.
void BM_CrestRequests(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FGameFolder Game(1);
    FRunningConsole Running;
    NConsoleWnd& Console = *Running.GetConsole();
    GLog->bEchoToStderr = 0;
    std::vector<QvParamStack> Clans(static_cast<size_t>(Count));
    for (INT Index = 0; Index < Count; ++Index)
    {
        for (const SQWORD Value : {SQWORD(1 + Index), SQWORD(1 + Index), SQWORD(0), SQWORD(0), SQWORD(0), SQWORD(0), SQWORD(1)})
            Clans[static_cast<size_t>(Index)].PushBack(Value);
    }
    const PledgeCrestRequest::PledgeCrestRequestQueue& Queue = *Console.GetInfoCache()->CrestRequests.GetQueue(0);
    for (auto _ : State)
    {
        for (QvParamStack& Clan : Clans)
        {
            Clan.Restart();
            NCReceiverRegistry::Invoke(Console, TEXT("AddPledgeInfo"), Clan);
        }
        State.PauseTiming();
        // Every crest but the one asked for first waits in the queue.
        if (Queue.GetQueue().Num() < Count - 1)
            State.SkipWithError("a clan's crest was not queued");
        QvParamStack None;
        NCReceiverRegistry::Invoke(Console, TEXT("ClearPledgeInfoMap"), None);
        State.ResumeTiming();
    }
    State.SetComplexityN(Count);
}
BENCHMARK(BM_CrestRequests)->Arg(10000)->Arg(40000)->Arg(160000)->Unit(benchmark::kMillisecond)->Complexity();
}
