// The player's lists as the server fills them, at N = 1,000, 10,000 and 100,000 records (the
// "BigO" line fits the figures to N). Every message is played through the console's receiver of
// that name, as the engine calls it, and after each run (untimed) the list is checked to hold
// every record delivered:
// - BM_InventoryList: an item list of N items (start, one message per item, end).
// - BM_FriendList, BM_BlockList: a friend list and a block list of N names, sent whole.
// - BM_ClanMembers: N clan members, one message each, to a fresh clan manager.
// - BM_AbnormalStatusLists: N status effects of the player in full lists of 512 (the most one
//   list carries); each list replaces the one before.
// - BM_MacroMessages: N macros, one add message each; a full list of 48 (the most the player
//   keeps) first has its oldest macro deleted by the server.
// - BM_ShortcutList: a shortcut list of N action shortcuts under distinct numbers.
// - BM_QuestList: a quest list of N quests, each with its row in the quest-name table, replayed to
//   the quest windows (one event per quest step).
// - BM_QuestMarks: N quest marks, one message each.
// - BM_BlockGameList, BM_CleftList: a block game's and a cleft's team list of N players in two
//   teams (list start, one add message per player).
#include "BenchGame.h"

#include "Config.h"
#include "GameData.h"
#include "ItemData.h"
#include "ParamStack.h"
#include "Binding/UIScript.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "GameData/NCTeamMatchManager.h"
#include "Handlers/NCItemRecordText.h"
#include "Handlers/NCMacro.h"
#include "Handlers/NCPledgeManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/NPersonalConnectionDataManager.h"
#include "Handlers/WorldEventIDs.h"
#include "Loader/XMLUIManager.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace
{
// Messages made before the timing starts, each played from its start on every run.
using FMessages = std::vector<QvParamStack>;

void PlayAll(NConsoleWnd& Console, const TCHAR* Receiver, FMessages& Messages)
{
    for (QvParamStack& Message : Messages)
    {
        Message.Restart();
        NCReceiverRegistry::Invoke(Console, Receiver, Message);
    }
}

void PlayEmpty(NConsoleWnd& Console, const TCHAR* Receiver)
{
    QvParamStack Empty;
    NCReceiverRegistry::Invoke(Console, Receiver, Empty);
}

// Times Begin (if any), the messages through Add and End (if any) on each run, then checks
// (untimed) that the list holds what was sent: Holds answers and readies the next run.
template <typename THolds>
void TimeList(benchmark::State& State, NConsoleWnd& Console, const TCHAR* Begin, const TCHAR* Add, const TCHAR* End,
              FMessages& Messages, THolds&& Holds, const char* Error)
{
    for (auto _ : State)
    {
        if (Begin)
            PlayEmpty(Console, Begin);
        PlayAll(Console, Add, Messages);
        if (End)
            PlayEmpty(Console, End);
        State.PauseTiming();
        if (!Holds())
            State.SkipWithError(Error);
        State.ResumeTiming();
    }
    State.SetComplexityN(State.range(0));
}

QvParamStack Numbers(std::initializer_list<SQWORD> Values)
{
    QvParamStack Stack;
    for (const SQWORD Value : Values)
        Stack.PushBack(Value);
    return Stack;
}

FString PersonName(INT Index) { return FString::Printf(TEXT("Player%06d"), Index); }

// A script listening to one UI event, counting it.
class FEventCounter
{
public:
    explicit FEventCounter(INT EventID)
    {
        Current() = this;
        Script = Cast<UUIScript>(UObject::StaticConstructObject(CounterClass(), UObject::GetTransientPackage(),
                                                                FName(), 0, nullptr, GError, nullptr));
        XMLUIManager::GetObj()->InitializeAllUIScript();
        Script->SetWindowExists(1);
        XMLUIManager::GetObj()->RegisterUIEvent(EventID, Script);
    }
    ~FEventCounter()
    {
        XMLUIManager::GetObj()->UnregisterUIEvent(Script);
        delete Script;
        Current() = nullptr;
    }
    FEventCounter(const FEventCounter&) = delete;
    FEventCounter& operator=(const FEventCounter&) = delete;

    INT Count = 0;

private:
    // The parameter block of the listener's event function.
    struct FParms
    {
        INT EventID;
        FString Param;
    };

    static FEventCounter*& Current()
    {
        static FEventCounter* Counter = nullptr;
        return Counter;
    }
    static UClass* CounterClass()
    {
        static UClass* Class = [] {
            UClass* Declared =
                UClass::DeclareScriptClass(TEXT("Interface"), TEXT("BenchEventCounter"), UUIScript::StaticClass());
            Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FParms), [](UObject*, void*) {
                if (Current())
                    ++Current()->Count;
            });
            return Declared;
        }();
        return Class;
    }

    UUIScript* Script = nullptr;
};

void BM_InventoryList(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    constexpr INT ClassCount = 100;
    FGameFolder Game(1);
    FRunningConsole Running;
    NConsoleWnd& Console = *Running.GetConsole();
    for (INT ClassID = 1; ClassID <= ClassCount; ++ClassID)
    {
        FQvItemDataBase Data;
        Data.ItemKind = QVITEM_Weapon;
        Data.Name = FString::Printf(TEXT("Sword %d"), ClassID);
        GQvItemData->SetItemData(ClassID, Data);
    }
    FMessages Items(static_cast<size_t>(Count));
    for (INT Index = 0; Index < Count; ++Index)
    {
        ItemSlotRecord Record;
        Record.ServerID = 1000 + Index;
        Record.ClassID = 1 + Index % ClassCount;
        Record.ItemNum = 1;
        Items[static_cast<size_t>(Index)].PushBack(NCItemRecordText::Write(Record));
    }
    for (auto _ : State)
    {
        QvParamStack Start = Numbers({0});
        NCReceiverRegistry::Invoke(Console, TEXT("ReceiveItemList"), Start);
        PlayAll(Console, TEXT("AddInventoryItem"), Items);
        PlayEmpty(Console, TEXT("EndItemList"));
        State.PauseTiming();
        if (Console.GetInventoryManager()->GetInvenItemCount() != Count)
            State.SkipWithError("the inventory does not hold every item");
        State.ResumeTiming();
    }
    GQvItemData->Clear();
    State.SetComplexityN(Count);
}

// N records of a person list, as the server sends them.
FMessages PersonRecords(INT Count, bool bFriends)
{
    FMessages Records(static_cast<size_t>(Count));
    for (INT Index = 0; Index < Count; ++Index)
    {
        QvParamStack& Record = Records[static_cast<size_t>(Index)];
        if (bFriends)
        {
            Record.PushBack(SQWORD(0));
            Record.PushBack(PersonName(Index));
            for (const SQWORD Value : {SQWORD(Index % 2), SQWORD(Index + 1), SQWORD(20 + Index % 60), SQWORD(5)})
                Record.PushBack(Value);
            Record.PushBack(FString());
        }
        else
        {
            Record.PushBack(PersonName(Index));
            Record.PushBack(FString(TEXT("memo")));
        }
    }
    return Records;
}

void BM_FriendList(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FGameFolder Game(1);
    FRunningConsole Running;
    NConsoleWnd& Console = *Running.GetConsole();
    FMessages Records = PersonRecords(Count, true);
    TimeList(State, Console, TEXT("BeginFriendList"), TEXT("AddFriendList"), TEXT("EndFriendList"), Records,
             [&] { return Console.GetPersonalConnectionData()->GetFriends().GetNumberOfFriends() == Count; },
             "the friend list does not hold every friend");
}

void BM_BlockList(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FGameFolder Game(1);
    FRunningConsole Running;
    NConsoleWnd& Console = *Running.GetConsole();
    FMessages Records = PersonRecords(Count, false);
    const PersonalConnection::NBlockDataManager& Blocks = Console.GetPersonalConnectionData()->GetBlocks();
    TimeList(State, Console, TEXT("BeginBlockList"), TEXT("AddBlockList"), TEXT("EndBlockList"), Records,
             [&] {
                 for (INT Index = 0; Index < Count; ++Index)
                 {
                     if (!Blocks.IsExistBlock(PersonName(Index)))
                         return false;
                 }
                 return true;
             },
             "the block list does not hold every name");
}

void BM_ClanMembers(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FGameFolder Game(1);
    FRunningConsole Running;
    NConsoleWnd& Console = *Running.GetConsole();
    GQvServerType = 1;
    GConfig->SetBool(TEXT("Localize"), TEXT("UsePledgeV2Live"), 1, TEXT("Qv.ini"));
    FMessages Members(static_cast<size_t>(Count));
    for (INT Index = 0; Index < Count; ++Index)
    {
        QvParamStack& Member = Members[static_cast<size_t>(Index)];
        Member.PushBack(SQWORD(0));
        Member.PushBack(PersonName(Index));
        for (const SQWORD Value : {SQWORD(20 + Index % 60), SQWORD(88), SQWORD(0), SQWORD(1), SQWORD(5001), SQWORD(Index % 2),
                                   SQWORD(0)})
            Member.PushBack(Value);
    }
    for (auto _ : State)
    {
        State.PauseTiming();
        Console.SetPledgeManager();
        State.ResumeTiming();
        PlayAll(Console, TEXT("AddPledgeMemberMultiple"), Members);
        State.PauseTiming();
        if (static_cast<NCPledgeManagerV2*>(Console.GetPledgeManager())->GetGroups()[0].MemberList.Num() != Count)
            State.SkipWithError("the clan does not list every member");
        State.ResumeTiming();
    }
    GConfig->RemoveKey(TEXT("Localize"), TEXT("UsePledgeV2Live"), TEXT("Qv.ini"));
    GQvServerType = 0;
    State.SetComplexityN(Count);
}

void BM_AbnormalStatusLists(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    constexpr INT ListSize = 512;
    FGameFolder Game(1);
    FRunningConsole Running;
    NConsoleWnd& Console = *Running.GetConsole();
    FMessages Lists;
    for (INT First = 0; First < Count; First += ListSize)
    {
        const INT Size = First + ListSize <= Count ? ListSize : Count - First;
        QvParamStack& List = Lists.emplace_back();
        List.PushBack(SQWORD(Size));
        for (INT Index = First; Index < First + Size; ++Index)
        {
            for (const SQWORD Value : {SQWORD(1000 + Index), SQWORD(1 + Index % 10), SQWORD(0), SQWORD(500), SQWORD(120)})
                List.PushBack(Value);
        }
    }
    const INT LastSize = Count - (static_cast<INT>(Lists.size()) - 1) * ListSize;
    NCDataManager* Data = Console.GetDataManager();
    TimeList(State, Console, nullptr, TEXT("AddAbnormalStatus"), nullptr, Lists,
             [&] { return Data->BuffGetCount() == LastSize && Data->BuffGetClassID(LastSize - 1) == 1000 + Count - 1; },
             "the last list is not the player's buffs");
}

// The deletion of a macro (0: of every macro).
QvParamStack MacroDeletion(INT MacroID)
{
    QvParamStack Stack = Numbers({0, MacroID, 0});
    Stack.PushBack(FString());
    Stack.PushBack(FString());
    Stack.PushBack(SQWORD(0));
    Stack.PushBack(SQWORD(0));
    return Stack;
}

void BM_MacroMessages(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    constexpr INT Kept = 48;
    FGameFolder Game(1);
    FRunningConsole Running;
    NConsoleWnd& Console = *Running.GetConsole();
    // Per macro: the deletion of the one 48 before it (once the list is full), then its addition
    // with one chat line.
    FMessages Messages;
    for (INT MacroID = 1; MacroID <= Count; ++MacroID)
    {
        if (MacroID > Kept)
            Messages.push_back(MacroDeletion(MacroID - Kept));
        QvParamStack& Added = Messages.emplace_back();
        for (const SQWORD Value : {SQWORD(1), SQWORD(0), SQWORD(MacroID)})
            Added.PushBack(Value);
        Added.PushBack(FString::Printf(TEXT("Macro%d"), MacroID));
        Added.PushBack(FString());
        for (const SQWORD Value : {SQWORD(6), SQWORD(1), SQWORD(1), SQWORD(3), SQWORD(0), SQWORD(0)})
            Added.PushBack(Value);
        Added.PushBack(FString(TEXT("Hello there!")));
    }
    NCDataManager* Data = Console.GetDataManager();
    const INT Expected = Count < Kept ? Count : Kept;
    TimeList(State, Console, nullptr, TEXT("ReceiveMacroListInfo"), TEXT("ReceiveMacroListInfoEnd"), Messages,
             [&] {
                 const bool bHolds = Data->MacroGetCount() == Expected && Data->MacroGetNth(Expected - 1)->GetID() == Count;
                 QvParamStack DeleteAll = MacroDeletion(0);
                 NCReceiverRegistry::Invoke(Console, TEXT("ReceiveMacroListInfo"), DeleteAll);
                 return bHolds;
             },
             "the macro list does not end with the last macros");
}

void BM_ShortcutList(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FGameFolder Game(1);
    FRunningConsole Running;
    NConsoleWnd& Console = *Running.GetConsole();
    FMessages Shortcuts(static_cast<size_t>(Count));
    for (INT Index = 0; Index < Count; ++Index)
        Shortcuts[static_cast<size_t>(Index)] = Numbers({3, Index, 1 + Index % 60, 1});
    TimeList(State, Console, TEXT("ReceiveShortCutList"), TEXT("AddShortCutItem"), TEXT("UpdateShortCutList"), Shortcuts,
             [&] { return Console.GetShortcutRecords().Num() == Count; }, "the shortcut list does not hold every shortcut");
}

void BM_QuestList(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FGameFolder Game(1);
    FRunningConsole Running;
    NConsoleWnd& Console = *Running.GetConsole();
    for (INT QuestID = 1; QuestID <= Count; ++QuestID)
    {
        FQvQuestNameData Row;
        Row.bUsed = 1;
        Row.QuestID = QuestID;
        Row.Level = 1;
        Row.Name = FString::Printf(TEXT("Quest%d"), QuestID);
        GQvGameData->AddQuestNameData(Row);
    }
    FMessages Quests(static_cast<size_t>(Count));
    for (INT Index = 0; Index < Count; ++Index)
        Quests[static_cast<size_t>(Index)] = Numbers({Index + 1, 1});
    FEventCounter Steps(QuestListStepEvent);
    TimeList(State, Console, TEXT("QuestInfoClear"), TEXT("AddQuestIDToMyQuestInfo"), TEXT("EndQuestList"), Quests,
             [&] { return std::exchange(Steps.Count, 0) == Count; }, "the quest windows did not hear every quest");
    GQvGameData->Clear();
}

void BM_QuestMarks(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FGameFolder Game(1);
    FRunningConsole Running;
    NConsoleWnd& Console = *Running.GetConsole();
    FMessages Marks(static_cast<size_t>(Count));
    for (INT Index = 0; Index < Count; ++Index)
        Marks[static_cast<size_t>(Index)] = Numbers({Index + 1, 1 + Index % 5});
    FEventCounter Shown(QuestMarkEvent);
    TimeList(State, Console, nullptr, TEXT("ShowQuestMark"), nullptr, Marks,
             [&] { return std::exchange(Shown.Count, 0) == Count; }, "not every quest mark was shown");
}

// A team list of N players in two teams (list start, one add message each), as the block game
// and the cleft send it.
void TimeTeamList(benchmark::State& State, const TCHAR* Start, const TCHAR* Add)
{
    const INT Count = static_cast<INT>(State.range(0));
    FGameFolder Game(1);
    FRunningConsole Running;
    NConsoleWnd& Console = *Running.GetConsole();
    FMessages Players(static_cast<size_t>(Count));
    for (INT Index = 0; Index < Count; ++Index)
    {
        QvParamStack& Player = Players[static_cast<size_t>(Index)];
        Player.PushBack(SQWORD(1 + Index % 2));
        Player.PushBack(SQWORD(1000 + Index));
        Player.PushBack(PersonName(Index));
    }
    NCTeamMatchManager& Teams = *NCTeamMatchManager::GetObj();
    for (auto _ : State)
    {
        QvParamStack Begin = Numbers({0});
        NCReceiverRegistry::Invoke(Console, Start, Begin);
        PlayAll(Console, Add, Players);
        State.PauseTiming();
        if (Teams.GetTeamInfo(1)->GetPlayerList().Num() + Teams.GetTeamInfo(2)->GetPlayerList().Num() != Count)
            State.SkipWithError("the teams do not hold every player");
        State.ResumeTiming();
    }
    Teams.Clear();
    State.SetComplexityN(Count);
}

void BM_BlockGameList(benchmark::State& State)
{
    TimeTeamList(State, TEXT("OnExBlockListStart"), TEXT("OnExBlockListAdd"));
}

void BM_CleftList(benchmark::State& State)
{
    TimeTeamList(State, TEXT("OnExCleftListStart"), TEXT("OnExCleftListAdd"));
}

void ListSizes(benchmark::internal::Benchmark* Bench)
{
    Bench->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}
}

BENCHMARK(BM_InventoryList)->Apply(ListSizes)->Complexity(benchmark::oN);
BENCHMARK(BM_FriendList)->Apply(ListSizes)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_BlockList)->Apply(ListSizes)->Complexity(benchmark::oN);
BENCHMARK(BM_ClanMembers)->Apply(ListSizes)->Complexity(benchmark::oN);
BENCHMARK(BM_AbnormalStatusLists)->Apply(ListSizes)->Complexity(benchmark::oN);
BENCHMARK(BM_MacroMessages)->Apply(ListSizes)->Complexity(benchmark::oN);
BENCHMARK(BM_ShortcutList)->Apply(ListSizes)->Complexity(benchmark::oN);
BENCHMARK(BM_QuestList)->Apply(ListSizes)->Complexity(benchmark::oN);
BENCHMARK(BM_QuestMarks)->Apply(ListSizes)->Complexity(benchmark::oN);
BENCHMARK(BM_BlockGameList)->Apply(ListSizes)->Complexity(benchmark::oN);
BENCHMARK(BM_CleftList)->Apply(ListSizes)->Complexity(benchmark::oN);
