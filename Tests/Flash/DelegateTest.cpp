/*
 * Checks how an external call from a movie finds its C++ callback and how the answer comes back.
 * FDelegateTest joins a bare Movie to an FxDelegate; a test registers handler sets first, then
 * Call sends a name with arguments through CallExternal and turns the answer into text. The test
 * callbacks answer through SetRetVal or leave a line in the journal, so a test can tell which one
 * ran. Other tests watch debug events 9991 and 9992 and the log, and the last one throws from a
 * window's script function to see what the unwind log keeps.
 */
#include "FlashWindowTest.h"

#include "Guard.h"
#include "ThrowingLog.h"
#include "UIEventRecorder.h"
#include "Flash/FxDelegate.h"

#include <stdexcept>
#include <vector>

using Scaleform::GFx::Movie;
using Scaleform::GFx::Value;

namespace
{
// Two callback sets that share the name "Copy": each answers with its own mark and notes the
// call, "Echo" answers its first argument, "Login" carries a secret.
template <INT Mark>
class FMarkHandler : public FxDelegateHandler
{
public:
    // Names each callback to the processor. Set 1 alone knows "Echo", "Silent" and "Login", so
    // those names stay with it even when set 2 is registered later.
    void Accept(CallbackProcessor& Processor) override
    {
        Processor.Process("Copy", &Copy);
        if (Mark == 1)
        {
            Processor.Process("Echo", &Echo);
            Processor.Process("Silent", &Silent);
            // The flag keeps the arguments, and the answer made from them, out of debug events and
            // the log.
            Processor.Process("Login", &Login, CF_SecretArgs);
        }
    }

private:
    static void Copy(const FxDelegateArgs& Params)
    {
        // Notes the mark and the argument count: "Copy 1 1" is set 1 called with one argument.
        Note(FString::Printf(TEXT("Copy %d %u"), Mark, Params.GetArgCount()));
        Params.SetRetVal(Value(Mark), TEXT("FMarkHandler::Copy"));
    }
    static void Echo(const FxDelegateArgs& Params)
    {
        // With no argument there is nothing to echo, so no answer is set and Call reports "none".
        if (Params.GetArgCount() >= 1)
            Params.SetRetVal(Params[0], TEXT("FMarkHandler::Echo"));
    }
    // Gives no answer, which Call cannot tell from an unknown name; the journal line shows that it
    // ran.
    static void Silent(const FxDelegateArgs&) { Note(TEXT("Silent")); }
    // Answers the second argument, so callers have to pass two. This sends the secret through the
    // answer as well as through the arguments.
    static void Login(const FxDelegateArgs& Params) { Params.SetRetVal(Params[1], TEXT("FMarkHandler::Login")); }
};

class FEmptyHandler : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor&) override {}
};

class FDelegateTest : public FFlashWindowTest
{
protected:
    void SetUp() override
    {
        FFlashWindowTest::SetUp();
        // Adopt takes over the reference that new creates, so the fixture releases neither object
        // by hand.
        Kit = Scaleform::Ptr<Movie>::Adopt(new Movie());
        Delegate = Scaleform::Ptr<FxDelegate>::Adopt(new FxDelegate());
        Kit->SetExternalInterface(Delegate.Get());
    }
    // Takes over the caller's reference: after registration the handler is kept alive by the
    // delegate, and the pointer passed in must not be used again.
    void Register(FxDelegateHandler* Handler)
    {
        Delegate->RegisterHandler(Handler);
        Handler->Release();
    }
    // The external call's answer, or "none" when the callback gave none.
    FString Call(const char* Name, std::initializer_list<Value> Args = {})
    {
        const std::vector<Value> List(Args);
        Value Result;
        if (!Kit->CallExternal(Name, List.data(), static_cast<UINT>(List.size()), &Result))
            return TEXT("none");
        return GFxValueToString(Result, false, false);
    }

    Scaleform::Ptr<Movie> Kit;
    Scaleform::Ptr<FxDelegate> Delegate;
};

// Turns a failed assertion into an exception that EXPECT_THROW can catch.
void ThrowOnFailAssert(const ANSICHAR* Expr, const ANSICHAR*, INT)
{
    throw std::runtime_error(Expr);
}
}

TEST_F(FDelegateTest, CallsRunTheCallbackOfTheirExactName)
{
    Register(new FMarkHandler<1>());
    Register(new FEmptyHandler());
    // Names match in full and by case, so "echo" and "Ech" find nothing.
    const struct
    {
        const char* Name;
        const TCHAR* Answer;
    } Cases[] = {
        {"Echo", TEXT("7")},
        {"echo", TEXT("none")},
        {"Ech", TEXT("none")},
        {"Silent", TEXT("none")},
        {"Copy", TEXT("1")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Call(Case.Name, {Value(7)}), FString(Case.Answer)) << Case.Name;
    // Echo writes no line, so the journal holds just the two callbacks that note their calls, in
    // call order.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("Silent"), TEXT("Copy 1 1")}));
}

TEST_F(FDelegateTest, TheSetRegisteredLastAnswersASharedName)
{
    Register(new FMarkHandler<1>());
    Register(new FMarkHandler<2>());
    EXPECT_TEXT_EQ(Call("Copy"), FString(TEXT("2")));
    // Set 2 has no "Echo", so the call still reaches set 1: a later set takes over only the names
    // it shares.
    EXPECT_TEXT_EQ(Call("Echo", {Value("a")}), FString(TEXT("a")));
}

TEST_F(FDelegateTest, DebugEventsShowTheAnswerBeforeTheCall)
{
    Register(new FMarkHandler<1>());
    FUIEventRecorder Recorder;
    Recorder.Listen({9991, 9992});

    Call("Echo", {Value(3), Value("x")});
    EXPECT_EQ(0, Recorder.Events.Num()) << "no debug events while debugging is off";

    GGFxDebugEnable = 1;
    Call("Echo", {Value(3), Value("x")});
    Call("Silent");
    // Two calls make three events: Echo sends one for its answer and one for the call, while
    // Silent sets no answer and sends only the call's.
    ASSERT_EQ(3, Recorder.Events.Num());
    EXPECT_EQ(9992, Recorder.Events[0].EventID);
    // The answer's event carries the label given to SetRetVal, the call's event the name the movie
    // used.
    EXPECT_TEXT_EQ(ChatParam(Recorder.Events[0].Param, TEXT("Method")), FString(TEXT("FMarkHandler::Echo")));
    EXPECT_EQ(9991, Recorder.Events[1].EventID);
    EXPECT_TEXT_EQ(ChatParam(Recorder.Events[1].Param, TEXT("Method")), FString(TEXT("Echo")));
    // Arguments are joined with a comma and a space, so 3 and "x" become "3, x".
    EXPECT_TEXT_EQ(ChatParam(Recorder.Events[1].Param, TEXT("Msg")), FString(TEXT("3, x")));
    EXPECT_EQ(9991, Recorder.Events[2].EventID);
    EXPECT_TEXT_EQ(ChatParam(Recorder.Events[2].Param, TEXT("Msg")), FString());
}

TEST_F(FDelegateTest, SecretArgumentsNeverReachDebugEventsOrLog)
{
    Register(new FMarkHandler<1>());
    FUIEventRecorder Recorder;
    Recorder.Listen({9991, 9992});
    FLogCapture Log;
    GGFxDebugEnable = 1;

    // The movie itself still gets the real answer; only the reports leave it out.
    EXPECT_TEXT_EQ(Call("Login", {Value(TEXT("account")), Value(TEXT("hunter2"))}), FString(TEXT("hunter2")));
    // Both events must still be sent, or the loop below would pass on an empty list.
    ASSERT_EQ(2, Recorder.Events.Num());
    for (const FRecordedUIEvent& Event : Recorder.Events)
        EXPECT_EQ(INDEX_NONE, Event.Param.InStr(TEXT("hunter2"))) << Utf8(Event.Param);
    EXPECT_FALSE(Log.Contains(TEXT("hunter2")));
}

TEST_F(FDelegateTest, HandlerTableHasNoSetForUnusedIdsAndChecksTheRange)
{
    // 33 and 36 lie within the table but have no set and answer null, while 37 and -1 fall outside
    // it and assert.
    EXPECT_EQ(nullptr, Manager()->GetDelegateHandler(33));
    EXPECT_EQ(nullptr, Manager()->GetDelegateHandler(36));
    const FFailAssertHook Previous = appSetFailAssertHook(&ThrowOnFailAssert);
    FLogCapture Log;
    EXPECT_THROW(Manager()->GetDelegateHandler(37), std::runtime_error);
    EXPECT_THROW(Manager()->GetDelegateHandler(-1), std::runtime_error);
    // EXPECT_THROW carries on after a failure, so the former hook is put back either way and later
    // asserts behave as before.
    appSetFailAssertHook(Previous);
}

// An exception out of a callback's work reaches the movie's caller, and the unwind log names the
// callback's class and method just before the dispatcher's line, whatever set it belongs to.
TEST_F(FDelegateTest, AnExceptionInACallbackLeavesItsQualifiedNameInTheUnwindLog)
{
    WriteMovie(TEXT("Caller"));
    GFxFlashWnd* Caller = NewWindow(TEXT("Caller"));
    WriteMovie(TEXT("Thrower"));
    GFxFlashWnd* Thrower = NewWindow(TEXT("Thrower"));
    Caller->ShowWindow();
    Thrower->ShowWindow();
    // Both movies are dereferenced below, so a missing one has to end the test here.
    ASSERT_NE(Caller->GetMovie(), nullptr);
    ASSERT_NE(Thrower->GetMovie(), nullptr);
    Caller->GetDelegate()->RegisterHandler(Manager()->GetDelegateHandler(GFxUIManager::EDHandler_Alchemy));
    // Each function throws, so whichever one a callback ends up calling, the exception starts
    // inside Thrower's movie.
    for (const char* Function : {"onCallGFxFunction", "fn", "onEvent"})
        Thrower->GetMovie()->DefineFunction(Function, [](Movie&, const Value*, UINT, Value*) -> bool {
            throw QvException(TEXT("the movie failed"));
        });
    // The mix-cube row names no window; this registration gives its event a way to Thrower's
    // movie.
    Manager()->RegisterGFxEvent(9920, Thrower->GetScript(), 0);
    Value Flags = Value::CreateArray();
    Flags.PushBack(Value(true));
    // The called name and the C++ method can differ: "SendArrayToSwf" runs
    // DirectSendArrayToAnotherSwf, and the unwind log must show the method.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        const TCHAR* Qualified;
    } Cases[] = {
        {"CallGFxFunction", {Value("Thrower"), Value("fn"), Value("p")}, TEXT("GlobalGFxDelegate::CallGFxFunction")},
        {"SendArrayToSwf", {Value("Thrower"), Value("fn"), Flags}, TEXT("GlobalGFxDelegate::DirectSendArrayToAnotherSwf")},
        {"RequestAdditionPushItemOnMixCube", {Value(0), Value(0), Value(5000000), Value(3)},
         TEXT("Alchemy_GFxDelegate::RequestAdditionPushItemOnMixCube")},
    };
    for (const auto& Case : Cases)
    {
        FLogCapture Log;
        // Emptied before each row and after the last, so that one unwind's history does not run
        // into the next.
        GErrorHist.Empty();
        Value Result;
        EXPECT_THROW(Caller->GetMovie()->CallExternal(Case.Name, Case.Args.data(), static_cast<UINT>(Case.Args.size()),
                                                      &Result),
                     QvException)
            << Case.Name;
        const TArray<FString> Unwind = FThrowingLog::UnwindLines(Log);
        const INT Dispatch =
            Unwind.FindItemIndex(FString::Printf(TEXT("FxDelegate::Callback %s"), *FString::FromUtf8(Case.Name)));
        // Must be above 0, not just found, because the line before it is read next. Unwinding runs
        // from the inside out, so the callback's line comes before the dispatcher's.
        ASSERT_GT(Dispatch, 0) << Case.Name;
        EXPECT_TEXT_EQ(Unwind[Dispatch - 1], FString(Case.Qualified)) << Case.Name;
    }
    GErrorHist.Empty();
}
