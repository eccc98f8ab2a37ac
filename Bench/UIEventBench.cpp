// UI events: raising an event with a ten-pair text to one registered script (aim: under 2 us),
// and reading one key from a twenty-pair text (aim: under 200 ns).
#include "Window/NCParam.h"
#include "Window/UIEvent.h"
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"

#include <benchmark/benchmark.h>

namespace
{
// Even indexes add an integer pair and odd ones a string pair, so a text mixes both kinds. With
// Pairs = 20 the last integer pair is Key18 = 18000, the one the key-reading benchmark looks up.
FString MakeText(INT Pairs)
{
    NCParam Param;
    for (INT Index = 0; Index < Pairs; ++Index)
    {
        if (Index % 2 == 0)
            Param.AddParam(*FString::Printf(TEXT("Key%d"), Index), Index * 1000);
        else
            Param.AddParam(*FString::Printf(TEXT("Name%d"), Index), FString(TEXT("Long Sword of the North")));
    }
    return Param.GetText();
}

void BM_RaiseEventToOneScript(benchmark::State& State)
{
    GLog->bEchoToStderr = 0;
    UClass* Class = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("BenchListenerWnd"), UUIScript::StaticClass());
    INT Received = 0;
    // The handler holds Received by reference, so no event may reach the script once this function
    // has returned.
    Class->DeclareScriptFunction(TEXT("OnEvent"), sizeof(INT) + sizeof(FString),
                                 [&Received](UObject*, void*) { ++Received; });
    XMLUIManager::GetObj()->InitializeAllUIScript();
    auto* Script = Cast<UUIScript>(
        UObject::StaticConstructObject(Class, UObject::GetTransientPackage(), FName(), 0, nullptr, GError, nullptr));
    Script->SetWindowExists(1);
    XMLUIManager::GetObj()->RegisterUIEvent(1000, Script);
    GGFxEnable = 1;
    // Built before the timed loop, so the cost of formatting the pairs stays out of the figure.
    const FString Text = MakeText(10);
    for (auto _ : State)
        benchmark::DoNotOptimize(ExecuteUIEvent(1000, Text));
    // Shows in the report how many calls reached the handler, so a run that delivered nothing is
    // visible.
    State.counters["received"] = Received;
    // Unregistered before the delete, so that the manager is not left with a pointer to a
    // destroyed script.
    XMLUIManager::GetObj()->UnregisterUIEvent(Script);
    delete Script;
    appDestroyAllSingletons();
    appResetHostGlobals();
}
BENCHMARK(BM_RaiseEventToOneScript);

void BM_ReadOneKeyOfTwentyPairs(benchmark::State& State)
{
    // Parsed once outside the loop: only the lookup is timed.
    const NCParam Param(MakeText(20));
    const FString Key(TEXT("Key18"));
    INT Value = 0;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Param.GetValue(Key, Value));
        benchmark::DoNotOptimize(Value);
    }
}
BENCHMARK(BM_ReadOneKeyOfTwentyPairs);
}
