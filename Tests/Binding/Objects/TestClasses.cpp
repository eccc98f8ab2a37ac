/*
 * Registers the test classes and implements the natives that the call tests run. The natives share
 * one pattern: read the parameters in declared order, call FinishParams, and only then write out
 * parameters or a result. What they read mostly goes into Seen, where a test picks it up after the
 * call.
 */
#include "TestClasses.h"

IMPLEMENT_CLASS(UTestThing, 0, BINDING_TEST_PACKAGE)
IMPLEMENT_CLASS(UTestLevelOne, 0, BINDING_TEST_PACKAGE)
IMPLEMENT_CLASS(UTestLevelTwo, 0, BINDING_TEST_PACKAGE)
IMPLEMENT_CLASS(UTestThrowing, 0, BINDING_TEST_PACKAGE)
IMPLEMENT_CLASS(UProtocolProbe, 0, BINDING_TEST_PACKAGE)

// Registered as the module registers its natives, its export name kept: the test program exports
// no symbol, so the name can come from nowhere else.
IMPLEMENT_SCRIPT_NATIVE(UProtocolProbe, Nothing)

// Registered without a kept name: the host can only look for the export's name in the symbol
// tables, which do not hold it.
extern "C" constinit const Native intUProtocolProbeexecRemember = static_cast<Native>(&UProtocolProbe::execRemember);
// The variable is there only for its initializer, which registers the native while the program
// starts.
[[maybe_unused]] static BYTE ProtocolProbeRememberRegistration = GRegisterNative(INDEX_NONE, intUProtocolProbeexecRemember);

// FMember has no data. Its destructor leaves a note, which shows when the members of UTestLevelTwo
// are destroyed relative to the other steps.
UTestLevelTwo::FMember::~FMember()
{
    Note(TEXT("member"));
}

void UTestLevelTwo::Destroy()
{
    // Noted before the base class runs, so this entry comes ahead of any that the base's Destroy
    // causes.
    Note(TEXT("Destroy"));
    Super::Destroy();
}

UTestThrowing::UTestThrowing()
{
    throw QvException(TEXT("construction failed"));
}

void UProtocolProbe::execOptionals(FFrame& Stack, void* const)
{
    Seen.Int = ReadParam<INT>(Stack);
    Seen.SecondInt = ReadParam<INT>(Stack, 4000);
    Seen.Float = ReadParam<FLOAT>(Stack, 10.0f);
    Seen.Byte = ReadParam<BYTE>(Stack, 255);
    Seen.Int64 = ReadParam<SQWORD>(Stack, -1);
    Seen.String = ReadParam<FString>(Stack, TEXT("east"));
    Seen.Bool = ReadParam<UBOOL>(Stack, 1);
    // Left out without a default, the record is expected to be one fresh from its constructor,
    // with Id 7 and the text "default".
    Seen.Record = ReadParam<FTestRecord>(Stack);
    FinishParams(Stack);
}

void UProtocolProbe::execTakeAll(FFrame& Stack, void* const)
{
    Seen.Int = ReadParam<INT>(Stack);
    Seen.Bool = ReadParam<UBOOL>(Stack);
    Seen.Float = ReadParam<FLOAT>(Stack);
    Seen.Byte = ReadParam<BYTE>(Stack);
    Seen.Int64 = ReadParam<SQWORD>(Stack);
    Seen.String = ReadParam<FString>(Stack);
    Seen.Object = ReadParam<UObject*>(Stack);
    Seen.Record = ReadParam<FTestRecord>(Stack);
    FinishParams(Stack);
}

void UProtocolProbe::execOutInt(FFrame& Stack, void* const)
{
    TOutParam<INT> Value(Stack);
    FinishParams(Stack);
    // The incoming value has to be saved before the next line replaces it.
    Seen.Int = *Value;
    *Value = 42;
}

void UProtocolProbe::execTwoOuts(FFrame& Stack, void* const)
{
    TOutParam<INT> Number(Stack);
    TOutParam<FString> Text(Stack);
    FinishParams(Stack);
    *Number = 42;
    *Text = TEXT("written");
}

void UProtocolProbe::execRemember(FFrame& Stack, void* const)
{
    Seen.Int = ReadParam<INT>(Stack);
    Seen.String = ReadParam<FString>(Stack);
    FinishParams(Stack);
}

void UProtocolProbe::execNothing(FFrame& Stack, void* const)
{
    // The values are thrown away, but both parameters must still be read so that the stack moves
    // past them.
    ReadParam<INT>(Stack);
    ReadParam<FString>(Stack);
    FinishParams(Stack);
}

void UProtocolProbe::execIsPositive(FFrame& Stack, void* const Result)
{
    const INT Value = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Zero counts as not positive.
    ReturnBool(Result, Value > 0);
}

void UProtocolProbe::execHalf(FFrame& Stack, void* const Result)
{
    const INT Value = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Converting before the division keeps the fraction: 3 gives 1.5, where integer division would
    // give 1.
    ReturnValue<FLOAT>(Result, static_cast<FLOAT>(Value) / 2.0f);
}

void UProtocolProbe::execLabel(FFrame& Stack, void* const Result)
{
    const INT Value = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Both paths write the result, so the caller's old string doesn't survive either of them.
    if (Value == 1)
        ReturnValue<FString>(Result, TEXT("one"));
    else
        ReturnDefault<FString>(Result);
}
