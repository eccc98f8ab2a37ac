/*
 * Gives UI scripts the means to raise events, read or change the console's UI state, and build or
 * take apart parameter text. Each native reads its parameters from the script frame in declaration
 * order, calls FinishParams, and only then does its work. The ParamAdd natives rewrite a text
 * through NCParam, and the Parse natives share ParseParam, which looks up one key in such a text.
 * The state natives go through GConsoleWnd and allow for it being null.
 */
#include "NCParam.h"
#include "NConsoleWnd.h"
#include "ScriptNative.h"
#include "UIEvent.h"
#include "UIScript.h"

IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, ExecuteEvent)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, GetUIState)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, SetUIState)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, ParamAdd)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, ParamAddINT64)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, ParseInt)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, ParseINT64)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, ParseFloat)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, ParseString)

namespace
{
// The value a parsed value gives the script: itself, and for the script's INT64 record (read in
// that form so that a miss names "INT64") the plain 64-bit integer the script variable holds.
template <typename T>
const T& ScriptValue(const T& Read)
{
    // The reference points at the caller's Read, which lives past the assignment in ParseParam.
    return Read;
}
// For an FINT64 argument this overload wins over the template, since a plain function is preferred
// when both match equally well.
SQWORD ScriptValue(const FINT64& Read) { return Read.Get(); }

// The Parse natives: (string Param, string Key, out T Value) returning whether the key was found.
// The value is read in the form TRead and written to the script variable only when found.
template <typename T, typename TRead = T>
void ParseParam(FFrame& Stack, void* const Result)
{
    // The reads consume the script frame, so their order must follow the script signature.
    const FString Param = ReadParam<FString>(Stack);
    const FString Key = ReadParam<FString>(Stack);
    TOutParam<T> Value(Stack);
    FinishParams(Stack);
    TRead Read{};
    const UBOOL bFound = NCParam(Param).GetValue(Key, Read);
    // On a miss the script variable is left alone: if it held 7 before the call, it still holds 7
    // and the result is false.
    if (bFound)
        *Value = ScriptValue(Read);
    ReturnBool(Result, bFound);
}
}

void UUIEventManager::execExecuteEvent(FFrame& Stack, void* const)
{
    guard(UUIEventManager::execExecuteEvent);
    const INT EventID = ReadParam<INT>(Stack);
    // An empty string is the fallback for Param, so a script can raise an event by its ID alone.
    const FString Param = ReadParam<FString>(Stack, FString());
    FinishParams(Stack);
    ExecuteUIEvent(EventID, Param);
    unguard;
}

void UUIEventManager::execGetUIState(FFrame& Stack, void* const Result)
{
    guard(UUIEventManager::execGetUIState);
    FinishParams(Stack);
    // Without a console window the script gets an empty string.
    ReturnValue<FString>(Result, GConsoleWnd ? GConsoleWnd->GetUIState() : FString());
    unguard;
}

void UUIEventManager::execSetUIState(FFrame& Stack, void* const)
{
    guard(UUIEventManager::execSetUIState);
    const FString State = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // Without a console window the new state is dropped and the script is not told.
    if (GConsoleWnd)
        GConsoleWnd->SetUIState(State, 0);
    unguard;
}

void UUIEventManager::execParamAdd(FFrame& Stack, void* const)
{
    guard(UUIEventManager::execParamAdd);
    // Param is both input and output: its present text is the starting point and the extended text
    // replaces it.
    TOutParam<FString> Param(Stack);
    const FString Key = ReadParam<FString>(Stack);
    const FString Value = ReadParam<FString>(Stack);
    FinishParams(Stack);
    NCParam Text(*Param);
    Text.AddParam(*Key, Value);
    *Param = Text.GetText();
    unguard;
}

void UUIEventManager::execParamAddINT64(FFrame& Stack, void* const)
{
    guard(UUIEventManager::execParamAddINT64);
    TOutParam<FString> Param(Stack);
    const FString Key = ReadParam<FString>(Stack);
    const SQWORD Value = ReadParam<SQWORD>(Stack);
    FinishParams(Stack);
    // Starting from the present text lets repeated calls build up one string, as in execParamAdd;
    // only the value's type differs.
    NCParam Text(*Param);
    Text.AddParam(*Key, Value);
    *Param = Text.GetText();
    unguard;
}

void UUIEventManager::execParseInt(FFrame& Stack, void* const Result)
{
    guard(UUIEventManager::execParseInt);
    ParseParam<INT>(Stack, Result);
    unguard;
}

void UUIEventManager::execParseINT64(FFrame& Stack, void* const Result)
{
    guard(UUIEventManager::execParseINT64);
    // Looks the value up as FINT64 and stores it as SQWORD, with ScriptValue converting between
    // the two.
    ParseParam<SQWORD, FINT64>(Stack, Result);
    unguard;
}

void UUIEventManager::execParseFloat(FFrame& Stack, void* const Result)
{
    guard(UUIEventManager::execParseFloat);
    ParseParam<FLOAT>(Stack, Result);
    unguard;
}

void UUIEventManager::execParseString(FFrame& Stack, void* const Result)
{
    guard(UUIEventManager::execParseString);
    ParseParam<FString>(Stack, Result);
    unguard;
}
