// The UI event manager's natives, called through script frames as compiled script code calls them.
#include "ScriptEventsTest.h"

#include "GameData.h"
#include "Window/NCParam.h"
#include "ExactText.h"
#include "Controls/NCModalessDialogBox.h"
#include "Window/NCConsole.h"
#include "Console/NConsoleWnd.h"
#include "Window/UIEvent.h"
#include "Console/UIGameStateManager.h"

#include <vector>

namespace
{
constexpr TCHAR Delim = 0x7F;

// "Key=" and Value between two delimiters.
FString Wrapped(const TCHAR* Key, const TCHAR* Value)
{
    // Delim is a single character without a terminating zero, so the length 1 has to be passed
    // along with its address.
    return FString(Key) + TEXT("=") + FString(&Delim, 1) + Value + FString(&Delim, 1);
}

struct FReceived
{
    INT EventID;
    FString Param;
};

// This is a global because the script function below is a lambda without captures and has nowhere
// else to put what it receives. The fixture empties it before and after each test.
std::vector<FReceived> GReceived;

// A window script of the UI package that records the UI events it receives.
UClass* ListenerClass()
{
    // The static local runs the declaration once per process; later tests get the same class back
    // instead of declaring the name again.
    static UClass* Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("NativeTestListenerWnd"), UUIScript::StaticClass());
        // This mirrors the parameter block of OnEvent. Its size is declared with the function and
        // the handler casts the raw block to it, so the order and types of the members must match
        // what the caller of the event lays down.
        struct FParms
        {
            INT EventID;
            FString Param;
        };
        Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FParms), [](UObject*, void* Parms) {
            const auto* Block = static_cast<const FParms*>(Parms);
            // The text is copied into the record, so the tests can read it after the call and its
            // block have ended.
            GReceived.push_back({Block->EventID, Block->Param});
        });
        return Declared;
    }();
    return Class;
}

class UIEventManagerNativeTest : public FScriptEventsTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it destroys the singletons; run later, it would
        // throw away the XMLUIManager prepared below.
        FScriptEventsTest::SetUp();
        // Binds the natives registered at load, whose names the lookup by name needs.
        GetNativeRegistrations();
        ListenerClass();
        XMLUIManager::GetObj()->InitializeAllUIScript();
        Script = NewObject<UUIScript>(ListenerClass());
        Script->SetWindowExists(1);
        // The list is emptied last, so events raised during the set-up would not count in a test.
        GReceived.clear();
    }
    void TearDown() override
    {
        GReceived.clear();
        // The base tear-down deletes Script, which NewObject put on its list, so it must not be
        // deleted here as well.
        FScriptEventsTest::TearDown();
    }

    // ParamAdd(Param, Key, Value) on the script variable Param.
    void ParamAdd(FString& Param, const TCHAR* Key, const TCHAR* Value)
    {
        FScriptCall Call;
        // Arguments are added in the order of the script function's parameters. Variable hands
        // over Param itself, which lets the native append to it, while String passes only a text.
        Call.Variable(Param).String(Key).String(Value);
        // ASSERT_TRUE leaves only this helper, not the test that called it. It also needs a
        // function that returns void, which is why the Parse helpers below use EXPECT_TRUE.
        ASSERT_TRUE(Call.Run(Script, TEXT("ParamAdd")));
        // A native has to take exactly its own arguments from the script code. Stopping short or
        // running past the end would make the code after the call be read from the wrong place.
        EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall());
    }

    // A Parse native on (Param, Key, Value); returns its result word.
    template <typename T>
    UBOOL Parse(const TCHAR* Native, const FString& Param, const TCHAR* Key, T& Value)
    {
        // The fill pattern is neither 0 nor 1, so a native that writes no result is noticed. One
        // that wrote only a byte would leave 0xCDCDCD01, which also differs from 1.
        UBOOL Result = 0xCDCDCDCD;
        FScriptCall Call;
        Call.String(*Param).String(Key).Variable(Value);
        EXPECT_TRUE(Call.Run(Script, Native, &Result));
        EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall());
        return Result;
    }

    // A Parse native on the script's variable Param, as a script reads its event's text.
    template <typename T>
    UBOOL ParseVariable(const TCHAR* Native, FString& Param, const TCHAR* Key, T& Value)
    {
        UBOOL Result = 0xCDCDCDCD;
        FScriptCall Call;
        // Param goes in as a variable, not as a text constant as in Parse, so the native can work
        // on the script's own string and can even be told to write its result there.
        Call.Variable(Param).String(Key).Variable(Value);
        EXPECT_TRUE(Call.Run(Script, Native, &Result));
        EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall());
        return Result;
    }

    // A Parse native that misses its key keeps the variable and names the type in its warning.
    template <typename T>
    void ExpectMissReported(const TCHAR* Native, const T& Initial, const TCHAR* TypeWord)
    {
        // Each call has its own capture, so a warning logged for an earlier native cannot satisfy
        // this check.
        FLogCapture Log;
        T Value = Initial;
        // The text holds a pair but not the wanted key. That matters, because an empty text or an
        // empty key gives 0 without any warning.
        EXPECT_EQ(Parse(Native, Wrapped(TEXT("Name"), TEXT("abc")), TEXT("Key"), Value), 0u) << Utf8(Native);
        EXPECT_TRUE(Value == Initial) << Utf8(Native);
        const FString Warning =
            FString::Printf(TEXT("Event 0: Mismatch param %s keyword(Key) does not exist. "), TypeWord);
        EXPECT_TRUE(Log.Contains(*Warning)) << Utf8(Native);
    }

    UUIScript* Script = nullptr;
};
}

TEST_F(UIEventManagerNativeTest, ParamAddAppendsWrappedPairsToTheVariable)
{
    FString Param;
    ParamAdd(Param, TEXT("Name"), TEXT("abc"));
    EXPECT_TEXT_EQ(Param, Wrapped(TEXT("Name"), TEXT("abc")));
    ParamAdd(Param, TEXT("ID"), TEXT("7"));
    // One blank separates the pairs, and none stands in front of the first.
    EXPECT_TEXT_EQ(Param, Wrapped(TEXT("Name"), TEXT("abc")) + TEXT(" ") + Wrapped(TEXT("ID"), TEXT("7")));

    const FString Before = Param;
    // A pair without a key could not be found again, so the call must leave the text as it was.
    ParamAdd(Param, TEXT(""), TEXT("ignored"));
    EXPECT_TEXT_EQ(Param, Before);
}

TEST_F(UIEventManagerNativeTest, ADelimiterInsideAValueCannotEndIt)
{
    // Written out, the value is x, the delimiter, then " ID=9". Stored unchanged, it would end the
    // value after x and leave ID=9 standing as a pair of its own. ParamAdd drops the delimiter and
    // keeps the other characters.
    const TCHAR Forged[] = {u'x', Delim, u' ', u'I', u'D', u'=', u'9', 0};
    FString Param;
    ParamAdd(Param, TEXT("Name"), Forged);
    EXPECT_TEXT_EQ(Param, Wrapped(TEXT("Name"), TEXT("x ID=9")));
    // The start value of -5 would not come from the text, so finding it afterwards shows that the
    // failed parse did not write the variable.
    INT ID = -5;
    EXPECT_EQ(Parse(TEXT("ParseInt"), Param, TEXT("ID"), ID), 0u);
    EXPECT_EQ(ID, -5);
}

TEST_F(UIEventManagerNativeTest, INT64NativesExchangeTheHighFirstRecord)
{
    struct FCase
    {
        FINT64 Value;
        const TCHAR* Text;
    };
    FINT64 HighOnly;
    HighOnly.HighValue = 1;
    FINT64 LowOnly;
    LowOnly.LowValue = 5;
    FINT64 LowHalfAllOnes;
    LowHalfAllOnes.LowValue = -1;
    // The halves combine as high * 2^32 plus the low half taken as unsigned: high 1 and low 0 give
    // 4294967296, and high 0 with low -1 gives 4294967295, not -1. The smallest INT64 has no
    // positive counterpart, so code that negates before printing would overflow on it.
    for (const FCase& Case : {FCase{LowOnly, TEXT("5")}, FCase{HighOnly, TEXT("4294967296")},
                              FCase{LowHalfAllOnes, TEXT("4294967295")}, FCase{FINT64(-1), TEXT("-1")},
                              FCase{FINT64(INT64_MIN), TEXT("-9223372036854775808")}})
    {
        FString Param;
        FScriptCall Call;
        Call.Variable(Param).String(TEXT("Count")).Struct(Case.Value);
        ASSERT_TRUE(Call.Run(Script, TEXT("ParamAddINT64")));
        EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall());
        EXPECT_TEXT_EQ(Param, Wrapped(TEXT("Count"), Case.Text)) << Utf8(Case.Text);

        // Reading the text back and comparing both halves catches a swap of high and low, which a
        // test of the text alone would miss on the reading side.
        FINT64 Read;
        EXPECT_EQ(Parse(TEXT("ParseINT64"), Param, TEXT("Count"), Read), 1u);
        EXPECT_EQ(Read.HighValue, Case.Value.HighValue) << Utf8(Case.Text);
        EXPECT_EQ(Read.LowValue, Case.Value.LowValue) << Utf8(Case.Text);
    }
}

TEST_F(UIEventManagerNativeTest, ParseReadsWholeKeysPairByPair)
{
    struct FCase
    {
        const char* What;
        FString Param;
        const TCHAR* Key;
        UBOOL bFound;
        INT Value;
    };
    // For "ClassID=5 ID=7" the key ID must not match the tail of ClassID, so the reader goes on to
    // the next pair and gets 7. "ID=3" inside a wrapped value is part of that value and is not a
    // pair. Rows that find nothing expect 42, the start value of the variable.
    const FCase Cases[] = {
        {"bare value", FString(TEXT("A=1 ID=7 B=2")), TEXT("ID"), 1, 7},
        {"a longer key ending in the key", FString(TEXT("ClassID=5 ID=7")), TEXT("ID"), 1, 7},
        {"only the longer key", FString(TEXT("ClassID=5")), TEXT("ID"), 0, 42},
        {"key text inside a wrapped value", Wrapped(TEXT("Name"), TEXT("ID=3")), TEXT("ID"), 0, 42},
        {"letter case of the key", FString(TEXT("id=8")), TEXT("ID"), 1, 8},
        {"wrapped value", Wrapped(TEXT("ID"), TEXT("12")), TEXT("ID"), 1, 12},
        {"empty text", FString(), TEXT("ID"), 0, 42},
        {"empty key", FString(TEXT("ID=7")), TEXT(""), 0, 42},
    };
    for (const FCase& Case : Cases)
    {
        INT Value = 42;
        EXPECT_EQ(Parse(TEXT("ParseInt"), Case.Param, Case.Key, Value), Case.bFound) << Case.What;
        EXPECT_EQ(Value, Case.Value) << Case.What;
    }
}

// A script reads every key of a long event text from its variable, again and again; a change of
// the variable, also one that keeps its length, gives the new values; a value read into the text's
// own variable replaces it.
TEST_F(UIEventManagerNativeTest, AScriptReadsEveryKeyOfALongTextAndSeesItsChanges)
{
    NCParam Built;
    for (INT Index = 0; Index < 300; ++Index)
    {
        // Each number can be worked out from its key: ClassID_7 holds 1007. A read that returned a
        // neighbour's value would therefore be noticed.
        Built.AddParam(*FString::Printf(TEXT("ClassID_%d"), Index), 1000 + Index);
        Built.AddParam(*FString::Printf(TEXT("Name_%d"), Index), FString::Printf(TEXT("Effect %d"), Index));
    }
    FString Param = Built.GetText();
    // The second round must give the same values as the first, whatever the natives remember from
    // it.
    for (INT Round = 0; Round < 2; ++Round)
    {
        for (INT Index = 0; Index < 300; ++Index)
        {
            INT ClassID = 0;
            // The key is asked for in lower case although it was added as ClassID, so the
            // comparison has to ignore case in a long text too.
            ASSERT_EQ(ParseVariable(TEXT("ParseInt"), Param, *FString::Printf(TEXT("classid_%d"), Index), ClassID), 1u);
            EXPECT_EQ(ClassID, 1000 + Index);
            FString Name;
            ASSERT_EQ(ParseVariable(TEXT("ParseString"), Param, *FString::Printf(TEXT("Name_%d"), Index), Name), 1u);
            EXPECT_TEXT_EQ(Name, FString::Printf(TEXT("Effect %d"), Index));
        }
    }
    // "ClassID_7=" takes 10 characters and 1007 the next four, so offset 13 is the final 7 and the
    // value becomes 1009. A result remembered by the text's address or length alone would still be
    // 1007.
    const INT Digit = Param.InStr(TEXT("ClassID_7=1007")) + 13;
    Param[Digit] = u'9';
    INT ClassID = 0;
    EXPECT_EQ(ParseVariable(TEXT("ParseInt"), Param, TEXT("ClassID_7"), ClassID), 1u);
    EXPECT_EQ(ClassID, 1009);
    // The equals sign in the pattern keeps ClassID_80 to ClassID_89 from being renamed too. The
    // number stays 1008 and is now found under the new key.
    Param = Param.Substitute(TEXT("ClassID_8="), TEXT("ClassID_X="));
    EXPECT_EQ(ParseVariable(TEXT("ParseInt"), Param, TEXT("ClassID_X"), ClassID), 1u);
    EXPECT_EQ(ClassID, 1008);
    // Param is both source and target here, so the value has to be taken out before the variable
    // is overwritten. Afterwards the event text is gone and only the value remains.
    EXPECT_EQ(ParseVariable(TEXT("ParseString"), Param, TEXT("Name_299"), Param), 1u);
    EXPECT_TEXT_EQ(Param, TEXT("Effect 299"));
}

// The natives read the script's variable where it is; what they give is what a reading of a copy
// taken when the call starts gives: the first of a key found twice, and a value longer than a
// value is read cut at the reader's bound, on the first read of a long text and on later ones.
TEST_F(UIEventManagerNativeTest, ReadingTheVariableInPlaceGivesWhatACopyGives)
{
    FString Long;
    for (INT i = 0; i < NCParamParse::MaxValueLength + 100; ++i)
        Long += u'v';
    NCParam Built;
    Built.AddParam(TEXT("Twice"), 1);
    Built.AddParam(TEXT("Long"), Long);
    // Keys ignore case, so this is a second Twice; the value 1 added first is the one to be
    // returned.
    Built.AddParam(TEXT("twice"), 2);
    // Bare stands behind the overlong value, so finding it shows that the reader skips the whole
    // value and not just the part it returns.
    Built.AddParam(TEXT("Bare"), 3);
    FString Param = Built.GetText();
    const FString Copy = Param;
    for (INT Round = 0; Round < 2; ++Round)
    {
        for (const TCHAR* Key : {TEXT("Twice"), TEXT("TWICE"), TEXT("Long"), TEXT("Bare"), TEXT("Missing")})
        {
            FString Expected(TEXT("kept"));
            // The expected result comes from NCParam on a separate copy. Both outputs start as
            // "kept", so for Missing the test also checks that neither way writes anything.
            const UBOOL bExpected = NCParam(Copy).GetValue(FString(Key), Expected);
            FString Read(TEXT("kept"));
            EXPECT_EQ(ParseVariable(TEXT("ParseString"), Param, Key, Read), bExpected) << Utf8(Key);
            EXPECT_TEXT_EQ(Read, Expected) << Utf8(Key);
        }
    }
    FString Value;
    ASSERT_EQ(ParseVariable(TEXT("ParseString"), Param, TEXT("Long"), Value), 1u);
    EXPECT_EQ(Value.Len(), NCParamParse::MaxValueLength);
    // Parsing must only read: after all the calls the variable still equals the copy made before
    // the first.
    EXPECT_TEXT_EQ(Param, Copy);
}

TEST_F(UIEventManagerNativeTest, AMissingKeyIsReportedWithTheTypeWord)
{
    GQvShowUIScriptDebugInfo = 1;
    ExpectMissReported(TEXT("ParseInt"), INT(3), TEXT("int"));
    ExpectMissReported(TEXT("ParseINT64"), FINT64(3), TEXT("INT64"));
    ExpectMissReported(TEXT("ParseFloat"), FLOAT(3), TEXT("float"));
    ExpectMissReported(TEXT("ParseString"), FString(TEXT("kept")), TEXT("string"));

    // A fresh capture starts here, so the four warnings above do not count and the log must stay
    // empty for an empty text and for an empty key.
    FLogCapture Log;
    INT Value = 3;
    EXPECT_EQ(Parse(TEXT("ParseInt"), FString(), TEXT("Key"), Value), 0u);
    EXPECT_EQ(Parse(TEXT("ParseInt"), FString(TEXT("A=1")), TEXT(""), Value), 0u);
    EXPECT_EQ(Log.Lines().Num(), 0);
}

TEST_F(UIEventManagerNativeTest, ParsedValuesHaveTheirTypes)
{
    FString Param;
    ParamAdd(Param, TEXT("Title"), TEXT("  two  words "));
    // This pair is added by hand, without delimiters, so it needs its own leading blank. Title
    // keeps its outer and double blanks because ParamAdd wraps the value.
    Param += TEXT(" Rate=2.5");

    FString Title = TEXT("previous value");
    EXPECT_EQ(Parse(TEXT("ParseString"), Param, TEXT("Title"), Title), 1u);
    EXPECT_TEXT_EQ(Title, FString(TEXT("  two  words ")));

    FLOAT Rate = 0.f;
    EXPECT_EQ(Parse(TEXT("ParseFloat"), Param, TEXT("Rate"), Rate), 1u);
    // 2.5 is exact in binary floating point, so plain equality is enough.
    EXPECT_EQ(Rate, 2.5f);
}

TEST_F(UIEventManagerNativeTest, ExecuteEventRaisesTheEventWithItsText)
{
    GGFxEnable = 1;
    // Without this registration Script would not be among the listeners, and ExecuteEvent would
    // have nobody to deliver to.
    XMLUIManager::GetObj()->RegisterUIEvent(700, Script);
    const FString Param = Wrapped(TEXT("Name"), TEXT("abc"));
    {
        FScriptCall Call;
        Call.Int(700).String(*Param);
        ASSERT_TRUE(Call.Run(Script, TEXT("ExecuteEvent")));
    }
    {
        FScriptCall Call;
        // The text parameter is optional. A script may leave it out, and the listener then
        // receives an empty text.
        Call.Int(700).LeaveOut();
        ASSERT_TRUE(Call.Run(Script, TEXT("ExecuteEvent")));
    }
    // The size is asserted first, because the lines below index both records.
    ASSERT_EQ(GReceived.size(), 2u);
    EXPECT_EQ(GReceived[0].EventID, 700);
    EXPECT_TEXT_EQ(GReceived[0].Param, Param);
    EXPECT_TRUE(GReceived[1].Param.IsEmpty());
}

TEST_F(UIEventManagerNativeTest, TheUIStateIsAskedOfTheConsole)
{
    const auto GetUIState = [this] {
        // The start text differs from the empty result expected without a console, so a native
        // that writes nothing is noticed.
        FString State = TEXT("not written");
        FScriptCall Call;
        EXPECT_TRUE(Call.Run(Script, TEXT("GetUIState"), &State));
        return State;
    };
    const auto SetUIState = [this](const TCHAR* State) {
        FScriptCall Call;
        Call.String(State);
        EXPECT_TRUE(Call.Run(Script, TEXT("SetUIState")));
    };
    // No console exists yet: the state reads as empty, and setting one has to return normally.
    EXPECT_TRUE(GetUIState().IsEmpty());
    SetUIState(TEXT("GamingState"));

    NConsoleWnd* Console = NewObject<NConsoleWnd>(NConsoleWnd::StaticClass());
    ASSERT_EQ(Console->Initialize(nullptr), 1);
    ++GTicks; // a frame after the one that started the console
    SetUIState(TEXT("GamingState"));
    // The state was set as GamingState but comes back in capitals, so a script comparing names
    // must expect the capital form.
    EXPECT_TEXT_EQ(GetUIState(), FString(TEXT("GAMINGSTATE")));
    ++GTicks;
    SetUIState(TEXT(""));
    // An empty state name is ignored and the current state stays.
    EXPECT_TEXT_EQ(GetUIState(), FString(TEXT("GAMINGSTATE")));
    // The console is closed here while it still exists; the fixture deletes the object itself in
    // TearDown.
    Console->Finalize();
}

TEST_F(UIEventManagerNativeTest, OnlyScriptsRegisterForEventsAndOnlyOnce)
{
    GGFxEnable = 1;
    UWindowHandle* Handle = NewObject<UWindowHandle>(UWindowHandle::StaticClass());
    // Script registers twice and the handle once for event 710. Both are UUIEventManagers, so the
    // native runs to its end for each, but only a UUIScript becomes a listener.
    for (UUIEventManager* Caller : {static_cast<UUIEventManager*>(Script), static_cast<UUIEventManager*>(Script),
                                    static_cast<UUIEventManager*>(Handle)})
    {
        FScriptCall Call;
        Call.Int(710);
        ASSERT_TRUE(Call.Run(Caller, TEXT("RegisterEvent")));
        EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall());
    }
    FScriptCall Call;
    Call.Int(711);
    ASSERT_TRUE(Call.Run(Handle, TEXT("RegisterEvent")));

    EXPECT_TRUE(ExecuteUIEvent(710, FString(TEXT("A=1"))));
    // Only the handle asked for 711, so no listener exists and raising the event reports false.
    EXPECT_FALSE(ExecuteUIEvent(711, FString()));
    // One record for 710 proves both rules: the second registration of Script added nothing, and
    // neither did that of the handle.
    ASSERT_EQ(GReceived.size(), 1u);
    EXPECT_EQ(GReceived[0].EventID, 710);
}

TEST_F(UIEventManagerNativeTest, AWindowFoundByItsNameJoinsTheState)
{
    NConsoleWnd* Console = NewObject<NConsoleWnd>(NConsoleWnd::StaticClass());
    ASSERT_EQ(Console->Initialize(nullptr), 1);
    NCWnd* Window = new NCWnd;
    Window->SetWindowName(TEXT("QuestWnd"), 0);
    ASSERT_NE(Console->GetConsole()->RegisterChildWindow(Window, NCWS_Shown), nullptr);
    // RegisterState receives just a name, so the window is entered in the manager under QuestWnd
    // first. The script then asks for "questwnd", and the lookup has to ignore case.
    XMLUIManager::GetObj()->AddWindow(Window, FString(TEXT("QuestWnd")));
    const auto RegisterState = [this](const TCHAR* WindowName, const TCHAR* State) {
        FScriptCall Call;
        Call.String(WindowName).String(State);
        EXPECT_TRUE(Call.Run(Script, TEXT("RegisterState")));
    };

    RegisterState(TEXT("questwnd"), TEXT("ShopState"));
    UIGameState* Shop = Console->GetStateManager().GetStatePtr(FString(TEXT("ShopState")));
    ASSERT_NE(Shop, nullptr);
    EXPECT_TRUE(Shop->IsWindowInState(Window));

    FLogCapture Log;
    RegisterState(TEXT("MissingWnd"), TEXT("BankState"));
    EXPECT_TRUE(Log.Contains(TEXT("Maybe incorrect WindowName or ParentName!!!! Window Name : 'MissingWnd'")));
    const UIGameState* Bank = Console->GetStateManager().GetStatePtr(FString(TEXT("BankState")));
    // Either outcome is accepted: the state may be absent, or it may exist without windows. What
    // must not happen is that an unknown window joins it.
    EXPECT_TRUE(!Bank || Bank->GetWindows().Num() == 0);
    Console->Finalize();
}

TEST_F(UIEventManagerNativeTest, MessageBoxesShowTheTextOrTheSystemMessage)
{
    NConsoleWnd* Console = NewObject<NConsoleWnd>(NConsoleWnd::StaticClass());
    ASSERT_EQ(Console->Initialize(nullptr), 1);
    FQvSystemMsgData Record;
    Record.Format = TEXT("Saved.");
    // Only message 12 is given a text; the IDs -1 and 10000 below stand for numbers without one.
    GQvGameData->SetSystemMsgData(12, Record);
    NCModalessDialogBox* Box = Console->GetConsole()->GetModalessDialogBox(1);
    ASSERT_NE(Box, nullptr);
    {
        FScriptCall Call;
        Call.String(TEXT("Hello there"));
        ASSERT_TRUE(Call.Run(Script, TEXT("MessageBox")));
    }
    EXPECT_EQ(Box->GetDialogID(), 30);
    EXPECT_TEXT_EQ(Box->GetMessage(), TEXT("Hello there"));
    // The order matters: 12 comes first and puts "Saved." in the box, and the two unknown IDs must
    // then leave it there. The argument still has to be consumed for them.
    for (const INT Id : {12, -1, 10000})
    {
        FScriptCall Call;
        Call.Int(Id);
        ASSERT_TRUE(Call.Run(Script, TEXT("SMessageBox")));
        EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall());
        // An unknown message shows nothing: the box keeps the last question.
        EXPECT_TEXT_EQ(Box->GetMessage(), TEXT("Saved."));
    }
    Console->Finalize();
}
