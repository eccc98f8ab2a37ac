// One server message of N entries, played through the console's receiver of that name as the
// engine calls it; the "BigO" line fits the figures to N. After each run (untimed) the run is
// checked to have delivered every entry.
// - BM_AbnormalStatusReadByScript: the player's status effects, N entries in one list, to a UI
//   script that reads back every key of the event (eight an entry) through the Parse natives,
//   called as compiled script code calls them, on its event parameter variable.
// - BM_AgitFunctionInfo: a clan hall's N decorations and N domains.
#include "BenchGame.h"

#include "ParamStack.h"
#include "Script.h"
#include "Binding/UIScript.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Loader/XMLUIManager.h"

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
}
