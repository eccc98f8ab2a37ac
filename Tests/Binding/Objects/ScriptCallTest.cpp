/*
 * Checks how a native reads its parameters and hands back results when a script calls it. A test
 * builds the argument list on an FScriptCall, runs it against an exec method of UProtocolProbe,
 * and then compares what the native stored in Probe->Seen, what it wrote through out parameters or
 * the result buffer, or where its reading stopped. Arguments have to be added before Run, in the
 * order in which the native reads them.
 */
#include "ExactText.h"
#include "TestClasses.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using ECall = FObjectCapture::ECall;

// Builds a new probe and a new object for each test, so values left in Seen by one test can't
// satisfy the checks of the next. Within a test, Seen keeps its values from call to call until a
// native overwrites them.
class ScriptCallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Probe = new UProtocolProbe;
        Owner = new UTestThing;
    }
    void TearDown() override
    {
        delete Probe;
        delete Owner;
    }

    UProtocolProbe* Probe = nullptr;
    UTestThing* Owner = nullptr;
};
}

TEST_F(ScriptCallTest, OptionalArgumentsLeftOutKeepTheirDefaults)
{
    FTestRecord Given;
    Given.Id = 3;
    Given.Text = TEXT("given");
    struct FCase
    {
        const char* What;
        void (*Build)(FScriptCall& Call, const FTestRecord& Record);
        // Filled in the field order of FSeen, where Bool comes third, although the native takes
        // its bool seventh. In the second case the third value, 0, is therefore the Bool(0) near
        // the end of the call and not the Float(0.5f).
        UProtocolProbe::FSeen Expected;
    };
    // The last case mixes both kinds to show that a left-out argument doesn't shift the ones after
    // it. Its Int64(0) and Bool(0) must arrive as 0 and not turn into the defaults -1 and 1: a
    // given zero is not a left-out argument.
    const FCase Cases[] = {
        {"all left out",
         [](FScriptCall& Call, const FTestRecord&)
         { Call.Int(1).LeaveOut().LeaveOut().LeaveOut().LeaveOut().LeaveOut().LeaveOut().LeaveOut(); },
         {1, 4000, 1, 10.0f, 255, -1, TEXT("east"), nullptr, FTestRecord()}},
        {"all given",
         [](FScriptCall& Call, const FTestRecord& Record)
         { Call.Int(1).Int(2).Float(0.5f).Byte(9).Int64(1LL << 40).String(TEXT("west")).Bool(0).Struct(Record); },
         {1, 2, 0, 0.5f, 9, 1LL << 40, TEXT("west"), nullptr, {3, TEXT("given")}}},
        {"some given",
         [](FScriptCall& Call, const FTestRecord&)
         { Call.Int(1).LeaveOut().Float(2.5f).LeaveOut().Int64(0).LeaveOut().Bool(0).LeaveOut(); },
         {1, 4000, 0, 2.5f, 255, 0, TEXT("east"), nullptr, FTestRecord()}},
    };
    for (const FCase& Case : Cases)
    {
        FScriptCall Call;
        Case.Build(Call, Given);
        // The native overwrites eight fields of the shared probe, so nothing from the previous
        // case remains in them. It doesn't touch the ninth, Object, which the checks below leave
        // out.
        Call.Run(Probe, &UProtocolProbe::execOptionals);
        const UProtocolProbe::FSeen& Seen = Probe->Seen;
        EXPECT_EQ(Seen.Int, Case.Expected.Int) << Case.What;
        EXPECT_EQ(Seen.SecondInt, Case.Expected.SecondInt) << Case.What;
        EXPECT_EQ(Seen.Float, Case.Expected.Float) << Case.What;
        EXPECT_EQ(Seen.Byte, Case.Expected.Byte) << Case.What;
        EXPECT_EQ(Seen.Int64, Case.Expected.Int64) << Case.What;
        EXPECT_TEXT_EQ(Seen.String, Case.Expected.String) << Case.What;
        EXPECT_EQ(Seen.Bool, Case.Expected.Bool) << Case.What;
        EXPECT_EQ(Seen.Record.Id, Case.Expected.Record.Id) << Case.What;
        EXPECT_TEXT_EQ(Seen.Record.Text, Case.Expected.Record.Text) << Case.What;
        // Reading must end exactly at the end of the call, even when arguments were left out, or
        // the script would continue from the wrong place.
        EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall()) << Case.What;
    }
}

TEST_F(ScriptCallTest, LiteralsOfEveryKindReachTheirStorage)
{
    FTestRecord Record;
    Record.Id = -5;
    Record.Text = TEXT("record");
    FScriptCall Call;
    // The values show up a wrong width or sign: 1LL << 50 doesn't fit in 32 bits, and 200 would
    // turn negative in a signed byte. The float is a power of two, so it can be compared exactly.
    Call.Int(-7).Bool(1).Float(-0.25f).Byte(200).Int64(-(1LL << 50)).String(TEXT("text")).Object(Owner).Struct(Record);
    Call.Run(Probe, &UProtocolProbe::execTakeAll);
    const UProtocolProbe::FSeen& Seen = Probe->Seen;
    EXPECT_EQ(Seen.Int, -7);
    EXPECT_EQ(Seen.Bool, 1u);
    EXPECT_EQ(Seen.Float, -0.25f);
    EXPECT_EQ(Seen.Byte, 200);
    EXPECT_EQ(Seen.Int64, -(1LL << 50));
    EXPECT_TEXT_EQ(Seen.String, TEXT("text"));
    EXPECT_EQ(Seen.Object, Owner);
    EXPECT_EQ(Seen.Record.Id, -5);
    EXPECT_TEXT_EQ(Seen.Record.Text, TEXT("record"));
}

TEST_F(ScriptCallTest, AnOutParameterWritesThroughAVariableButNotThroughAnExpression)
{
    INT Variable = 5;
    FScriptCall ThroughVariable;
    // The native copies the old value to Seen before it writes, which is why 5 is seen and 42 is
    // left in the variable.
    ThroughVariable.Variable(Variable).Run(Probe, &UProtocolProbe::execOutInt);
    EXPECT_EQ(Probe->Seen.Int, 5);
    EXPECT_EQ(Variable, 42);

    // The variable of the previous call must not receive the write of this one.
    Variable = 6;
    FScriptCall ThroughExpression;
    ThroughExpression.Int(7).Run(Probe, &UProtocolProbe::execOutInt);
    EXPECT_EQ(Probe->Seen.Int, 7);
    EXPECT_EQ(Variable, 6);

    // A left-out out parameter writes to local storage too.
    FScriptCall LeftOut;
    // With neither an argument nor a default, the parameter starts at 0, so Seen.Int changes from
    // 7 to 0.
    LeftOut.LeaveOut().Run(Probe, &UProtocolProbe::execOutInt);
    EXPECT_EQ(Probe->Seen.Int, 0);
    EXPECT_EQ(Variable, 6);
}

TEST_F(ScriptCallTest, NetDirtyOncePerOutParameterWhoseVariableBelongsToAnObject)
{
    auto* Other = new UTestThing;
    struct FCase
    {
        const char* What;
        UObject* NumberOwner;
        UObject* TextOwner;
        // When this is 0 the text argument is an expression, so there is no variable to mark dirty
        // and TextOwner isn't looked at.
        UBOOL bTextIsVariable;
    };
    const FCase Cases[] = {
        {"object and local variables", Owner, nullptr, 1},
        {"two object variables", Owner, Other, 1},
        {"object variable then expression", Owner, nullptr, 0},
        {"local variables", nullptr, nullptr, 1},
        {"local variable then object variable", nullptr, Other, 1},
    };
    for (const FCase& Case : Cases)
    {
        INT Number = 0;
        FString Text;
        FScriptCall Call;
        if (Case.NumberOwner)
            Call.ObjectVariable(Case.NumberOwner, TEXT("Count"), Number);
        else
            Call.Variable(Number);
        if (!Case.bTextIsVariable)
            Call.String(TEXT("expression"));
        else if (Case.TextOwner)
            Call.ObjectVariable(Case.TextOwner, TEXT("Label"), Text);
        else
            Call.Variable(Text);

        // Starts after the arguments are built, directly before the call under test.
        FObjectCapture Capture;
        Call.Run(Probe, &UProtocolProbe::execTwoOuts);
        TArray<FObjectCapture::FCall> Dirty;
        for (const FObjectCapture::FCall& Each : Capture.Calls())
        {
            if (Each.Kind == ECall::NetDirty)
                Dirty.AddItem(Each);
        }
        // One call is expected for each out parameter that is bound to an object's variable. Two
        // object variables give 2; an object variable followed by an expression gives 1; two local
        // variables give 0.
        const INT Expected = (Case.NumberOwner ? 1 : 0) + (Case.bTextIsVariable && Case.TextOwner ? 1 : 0);
        ASSERT_EQ(Dirty.Num(), Expected) << Case.What;
        // The calls must come in parameter order. Next moves on only if the number had an owner,
        // so for a local number and an object text, the text's call is looked for at index 0.
        INT Next = 0;
        if (Case.NumberOwner)
        {
            EXPECT_EQ(Dirty[Next].Object, Case.NumberOwner) << Case.What;
            EXPECT_STREQ(FString(*Dirty[Next++].Name).ToUtf8().c_str(), "Count") << Case.What;
        }
        if (Case.bTextIsVariable && Case.TextOwner)
        {
            EXPECT_EQ(Dirty[Next].Object, Case.TextOwner) << Case.What;
            EXPECT_STREQ(FString(*Dirty[Next].Name).ToUtf8().c_str(), "Label") << Case.What;
        }
        EXPECT_EQ(Number, 42) << Case.What;
        // The write to an expression goes elsewhere, so Text, which took no part in that call, is
        // still empty.
        EXPECT_TEXT_EQ(Text, Case.bTextIsVariable ? TEXT("written") : TEXT("")) << Case.What;
    }
    delete Other;
}

TEST_F(ScriptCallTest, TheAfterCallTokenIsSteppedOverAndItsEntryCalledOnce)
{
    struct FCase
    {
        const char* What;
        void (UProtocolProbe::*Exec)(FFrame&, void* const);
        UBOOL bToken;
    };
    const FCase Cases[] = {
        {"working native", &UProtocolProbe::execRemember, 0},
        {"working native, token", &UProtocolProbe::execRemember, 1},
        {"empty native", &UProtocolProbe::execNothing, 0},
        {"empty native, token", &UProtocolProbe::execNothing, 1},
    };
    // A different object from Probe, so the checks can tell the object of the frame from the
    // object the native runs on.
    auto* FrameObject = new UTestThing;
    for (const FCase& Case : Cases)
    {
        FScriptCall Call;
        Call.Int(3).String(TEXT("three"));
        if (Case.bToken)
            Call.AfterCallToken();
        FObjectCapture Capture;
        Call.Run(Probe, Case.Exec, nullptr, FrameObject);
        EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall()) << Case.What;
        EXPECT_EQ(Capture.Count(ECall::AfterCallToken), Case.bToken ? 1 : 0) << Case.What;
        // Together with the total above, this shows that the single call was made for the frame's
        // object and for no other.
        EXPECT_EQ(Capture.Count(ECall::AfterCallToken, FrameObject), Case.bToken ? 1 : 0) << Case.What;
    }
    delete FrameObject;
}

TEST_F(ScriptCallTest, ResultsAreWrittenInTheWidthOfTheirType)
{
    BYTE Result[8];
    const auto Run = [&](void (UProtocolProbe::*Exec)(FFrame&, void* const), INT Argument)
    {
        // The fill makes untouched bytes visible. If a bool wrote one byte instead of four, the
        // result for 5 would be 1, AA, AA, AA and the first comparison would fail; a write wider
        // than four bytes would damage the upper half.
        std::memset(Result, 0xAA, sizeof(Result));
        FScriptCall Call;
        Call.Int(Argument).Run(Probe, Exec, Result);
    };
    const BYTE Untouched[4] = {0xAA, 0xAA, 0xAA, 0xAA};

    Run(&UProtocolProbe::execIsPositive, 5);
    const BYTE True[4] = {1, 0, 0, 0};
    EXPECT_EQ(std::memcmp(Result, True, 4), 0);
    EXPECT_EQ(std::memcmp(Result + 4, Untouched, 4), 0);

    Run(&UProtocolProbe::execIsPositive, -5);
    // False has to be written out as four zero bytes. Leaving the buffer alone is not enough,
    // since it would still hold the fill.
    const BYTE False[4] = {0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(Result, False, 4), 0);
    EXPECT_EQ(std::memcmp(Result + 4, Untouched, 4), 0);

    Run(&UProtocolProbe::execHalf, 3);
    const FLOAT Half = 1.5f;
    EXPECT_EQ(std::memcmp(Result, &Half, 4), 0);
    EXPECT_EQ(std::memcmp(Result + 4, Untouched, 4), 0);
}

TEST_F(ScriptCallTest, APathWithNothingToReturnWritesTheDefault)
{
    FString Result(TEXT("left by the host"));
    FScriptCall Found;
    Found.Int(1).Run(Probe, &UProtocolProbe::execLabel, &Result);
    EXPECT_TEXT_EQ(Result, TEXT("one"));
    // Puts text back into the result, so that an empty string afterwards can only come from the
    // native's write.
    Result = TEXT("left by the host");
    FScriptCall Missing;
    Missing.Int(2).Run(Probe, &UProtocolProbe::execLabel, &Result);
    EXPECT_TRUE(Result.IsEmpty());
}

TEST_F(ScriptCallTest, NativesBoundByNameRunOnObjectsOfSubclasses)
{
    // Binds the method directly under a name on the base class; the lookup below then starts from
    // the subclass, which has no native of its own.
    UProtocolProbe::StaticClass()->BindNative(FName(TEXT("IsPositive")), static_cast<Native>(&UProtocolProbe::execIsPositive));
    UClass* Subclass = UClass::DeclareScriptClass(BINDING_TEST_PACKAGE, TEXT("ProbeScript"), UProtocolProbe::StaticClass());
    UObject* Object = UObject::StaticConstructObject(Subclass, UObject::GetTransientPackage(), FName(), 0, nullptr, GError, nullptr);
    UBOOL Result = 0;
    FScriptCall Call;
    EXPECT_TRUE(Call.Int(1).Run(Object, TEXT("IsPositive"), &Result));
    EXPECT_EQ(Result, 1u);

    // Created after the successful call, so the one warning counted belongs to the failed lookup.
    FLogCapture Log;
    FScriptCall Missing;
    EXPECT_FALSE(Missing.Run(Object, TEXT("NoSuchNative")));
    EXPECT_EQ(Log.Count(NAME_Warning), 1);
    delete Object;
}
