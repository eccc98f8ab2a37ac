// Costs of the server's social lists that must grow at most as n log n with their size:
// - BM_InzonePartyHistory: the in-zone party history of N member records delivered as the server
//   sends it (start, one record each, end, which orders the parties newest first and raises the
//   list's UI event): N / 2 parties of two members each, on dates spread over ten years in no
//   order, many parties sharing a day.
// - BM_InzonePartyHistoryOrder: the same records stored and put in order (the place a new party
//   would take is asked once at the end), without the UI event, whose text is the larger part of
//   the first benchmark's cost.
#include "BenchGame.h"
#include "ParamStack.h"
#include "Console/NConsoleWnd.h"
#include "Handlers/InzonePartyHistory.h"
#include "Handlers/NCReceiverValues.h"
#include "Handlers/NPersonalConnectionDataManager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// N member records of N / 2 parties, as the server sends them.
std::vector<QvParamStack> MakeHistoryRecords(INT Count)
{
    // 1 January 2015, and a day's seconds.
    constexpr INT FirstDay = 1420070400;
    constexpr INT Day = 86400;
    std::vector<QvParamStack> Records(static_cast<size_t>(Count));
    for (INT Index = 0; Index < Count; ++Index)
    {
        const INT Party = Index / 2;
        QvParamStack& Record = Records[static_cast<size_t>(Index)];
        Record.PushBack(static_cast<SQWORD>(Party));
        Record.PushBack(static_cast<SQWORD>(Party % 50));
        Record.PushBack(static_cast<SQWORD>(FirstDay + (Party * 7919 % 3650) * Day));
        Record.PushBack(FString::Printf(TEXT("Member%d"), Index));
        Record.PushBack(static_cast<SQWORD>(Index % 120));
        Record.PushBack(static_cast<SQWORD>(Index % 2));
    }
    return Records;
}

// A running console and the records of one history answer.
struct FHistoryGame
{
    explicit FHistoryGame(INT Count) : Records(MakeHistoryRecords(Count)) {}

    // The answer's start and its records, as the server sends them.
    void AddRecords()
    {
        NConsoleWnd* Console = Running.GetConsole();
        Console->BeginInzonePartyHistory();
        for (QvParamStack& Record : Records)
        {
            Record.Restart();
            Console->AddInzonePartyHistory(Record);
        }
    }

    FGameFolder Game{1};
    FRunningConsole Running;
    std::vector<QvParamStack> Records;
};

void BM_InzonePartyHistory(benchmark::State& State)
{
    FHistoryGame History(static_cast<INT>(State.range(0)));
    for (auto _ : State)
    {
        History.AddRecords();
        History.Running.GetConsole()->EndInzonePartyHistory();
    }
    State.SetComplexityN(State.range(0));
}

void BM_InzonePartyHistoryOrder(benchmark::State& State)
{
    FHistoryGame Game(static_cast<INT>(State.range(0)));
    QvParamStack Probe = MakeHistoryRecords(1)[0];
    NCReceiverValues Values(Probe, TEXT("probe"));
    PersonalConnection::InzonePartyMemberDetailData Member;
    Member.ConvertToInzonePartyMemberDetailData(Values);
    const PersonalConnection::InzonePartyData NewParty(Member);
    NConsoleWnd* Console = Game.Running.GetConsole();
    const PersonalConnection::NInzonePartyHistoryManager& History =
        Console->GetPersonalConnectionData()->GetInzoneHistory();
    for (auto _ : State)
    {
        Game.AddRecords();
        benchmark::DoNotOptimize(History.FindSortedIndexOfInzoneParty(NewParty));
    }
    Console->BeginInzonePartyHistory();
    State.SetComplexityN(State.range(0));
}
}

BENCHMARK(BM_InzonePartyHistory)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(160000)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InzonePartyHistoryOrder)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(160000)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);
