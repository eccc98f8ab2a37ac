// The string and number utilities of UUIScript: splitting a text into an array, a keyword test,
// lower and upper case, and the float-to-number conversions of the host library. They work on
// their parameters only.
#include "App.h"
#include "Binding/ScriptNative.h"
#include "Binding/UIScript.h"

// Each native takes its parameters off the script stack in order, calls FinishParams, and only
// then computes and hands back its answer. The two case natives and the four number natives are
// thin wrappers, the latter sharing StringUtilityConvertFloat, which differs per caller in result
// type and conversion. Splitting and keyword matching both rest on FString's ParseIntoArray, and
// each deals with empty input before calling it. No state is kept between calls.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, StringIntoArray)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, StringMatching)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ToLower)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ToUpper)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, appCeil)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, appFloor)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, appRound)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, appFractional)

namespace
{
// Every keyword of the list (split at the delimiter, blank parts skipped) occurs in the text,
// letters compared without regard to case.
bool StringUtilityHasEveryKeyword(const FString& Text, const FString& KeywordList, const FString& Delimiter)
{
    // Must come before the loop: the loop only looks for a missing keyword, so a list that yields
    // none would otherwise count as a match.
    if (Text.IsEmpty() || KeywordList.IsEmpty() || Delimiter.IsEmpty())
        return false;
    TArray<FString> Keywords;
    KeywordList.ParseIntoArray(*Delimiter, &Keywords);
    for (const FString& Keyword : Keywords)
    {
        // One missing keyword settles the answer. With the delimiter ";", the list "iron;sword"
        // matches "Iron Sword", while "iron;bow" fails at "bow". Only wholly blank parts are
        // skipped; blanks beside a word are not trimmed here.
        if (!Keyword.IsWhiteSpace() && !appStristr(*Text, *Keyword))
            return false;
    }
    return true;
}

// Reads one float, finishes and answers Convert's value.
template <typename TResult, typename TConvert>
void StringUtilityConvertFloat(FFrame& Stack, void* const Result, TConvert&& Convert)
{
    // Convert runs after FinishParams, so the script stack is already past the call when the host
    // function is entered.
    const FLOAT Value = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    ReturnValue<TResult>(Result, Convert(Value));
}
}

void UUIScript::execStringIntoArray(FFrame& Stack, void* const)
{
    guard(UUIScript::execStringIntoArray);
    const FString Text = ReadParam<FString>(Stack);
    const FString Delimiter = ReadParam<FString>(Stack);
    TOutParam<TArray<FString>> Parts(Stack);
    FinishParams(Stack);
    Parts->Empty();
    // A text that can't be split still gives one element, the text itself: "a,b" with an empty
    // delimiter yields the single part "a,b", and an empty text yields one empty part, not an
    // empty array.
    if (!Text.IsEmpty() && !Delimiter.IsEmpty())
        Text.ParseIntoArray(*Delimiter, &*Parts);
    else
        Parts->AddItem(Text);
    unguard;
}

void UUIScript::execStringMatching(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execStringMatching);
    const FString Text = ReadParam<FString>(Stack);
    const FString KeywordList = ReadParam<FString>(Stack);
    const FString Delimiter = ReadParam<FString>(Stack);
    FinishParams(Stack);
    ReturnBool(Result, StringUtilityHasEveryKeyword(Text, KeywordList, Delimiter));
    unguard;
}

void UUIScript::execToLower(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execToLower);
    const FString Text = ReadParam<FString>(Stack);
    FinishParams(Stack);
    ReturnValue<FString>(Result, Text.Locs());
    unguard;
}

void UUIScript::execToUpper(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execToUpper);
    const FString Text = ReadParam<FString>(Stack);
    FinishParams(Stack);
    ReturnValue<FString>(Result, Text.Caps());
    unguard;
}

void UUIScript::execappCeil(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execappCeil);
    StringUtilityConvertFloat<INT>(Stack, Result, [](FLOAT Value) { return ::appCeil(Value); });
    unguard;
}

void UUIScript::execappFloor(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execappFloor);
    StringUtilityConvertFloat<INT>(Stack, Result, [](FLOAT Value) { return ::appFloor(Value); });
    unguard;
}

void UUIScript::execappRound(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execappRound);
    StringUtilityConvertFloat<INT>(Stack, Result, [](FLOAT Value) { return ::appRound(Value); });
    unguard;
}

void UUIScript::execappFractional(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execappFractional);
    StringUtilityConvertFloat<FLOAT>(Stack, Result, [](FLOAT Value) { return ::appFractional(Value); });
    unguard;
}
