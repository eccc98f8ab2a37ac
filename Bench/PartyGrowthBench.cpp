// Party members as the server adds them, at N, 10 N and 100 N (the "BigO" line fits the figures
// to N): BM_PartyAddMembers runs the console's add-member receiver for N members with distinct
// creature ids, each checked against the members already listed, and then one more message for
// every tenth id, which the duplicate rule refuses. The party is emptied, untimed, between runs.
#include "BenchGame.h"

#include "ParamStack.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCReceiverRegistry.h"

#include <benchmark/benchmark.h>

namespace
{
// The add-member message of one member without servants.
void AddPartyMemberMessage(NConsoleWnd& Console, INT MemberID)
{
    QvParamStack Stack;
    const SQWORD Head[] = {268451, MemberID, 1};
    for (const SQWORD Value : Head)
        Stack.PushBack(Value);
    Stack.PushBack(FString(TEXT("Member")));
    const SQWORD Values[] = {300, 400, 900, 1000, 50, 60, 7, 52, 88, 0, 0, 0, 0, 0, 0};
    for (const SQWORD Value : Values)
        Stack.PushBack(Value);
    NCReceiverRegistry::Invoke(Console, TEXT("PartyAddMemberPacket"), Stack);
}

void BM_PartyAddMembers(benchmark::State& State)
{
    const INT Count = static_cast<INT>(State.range(0));
    FRunningConsole Running;
    NConsoleWnd& Console = *Running.GetConsole();
    NCDataManager* Data = Console.GetDataManager();
    for (auto _ : State)
    {
        for (INT MemberID = 1; MemberID <= Count; ++MemberID)
            AddPartyMemberMessage(Console, MemberID);
        for (INT MemberID = 1; MemberID <= Count; MemberID += 10)
            AddPartyMemberMessage(Console, MemberID);
        State.PauseTiming();
        if (Data->GetPartyMemberCount() != Count)
            State.SkipWithError("the party does not hold each member once");
        Data->DeleteAllPartyMember();
        State.ResumeTiming();
    }
    State.SetComplexityN(Count);
}
}

BENCHMARK(BM_PartyAddMembers)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
