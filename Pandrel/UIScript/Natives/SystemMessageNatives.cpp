// The system message and display string natives of UUIScript: system messages and their display
// settings, system strings, messages composed with parameters, full item names, prices grouped
// by thousands, rank names and weapon-type names. They read only.
#include "GameData.h"
#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructsClientData.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Window/NWndUtil.h"

// Numbered texts are looked up in the game data, while composed messages, item names, ranks and
// weapon types are formatted by the console window's class and prices by NWndUtil. Each native
// reads its parameters, finishes them and returns a text, except GetSystemMsgInfo, which fills a
// script structure. Message lookups go through SystemMessageNativesRecord, which turns an id out
// of range into a null record; the callers then answer with an empty text or default values. The
// natives that need the console object test for it and answer an empty text without it.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetSystemMessage)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetSystemMsgInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetSystemString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetSystemMessageWithParamNumber)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, MakeFullSystemMsg)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, MakeFullItemName)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, MakeCostString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, MakeCostStringINT64)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetUserRankString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetWeaponTypeString)

namespace
{
// System messages and strings are numbered 0 to 9,999.
constexpr DWORD SystemMessageNativesTextCount = 10000;
// The colour of a message that does not exist: opaque black.
constexpr DWORD SystemMessageNativesNoMessageColor = 0xFF000000;

// The cast to DWORD checks both ends of the range at once: -1 becomes 4,294,967,295 and fails the
// comparison just as 10,000 does, while 9,999 passes. The result is null for a bad id or before
// the game data exists, so callers must test it.
const FQvSystemMsgData* SystemMessageNativesRecord(INT Id)
{
    return static_cast<DWORD>(Id) < SystemMessageNativesTextCount && GQvGameData ? GQvGameData->GetSystemMsgData(Id) : nullptr;
}

// The script's structure of a message record; without a record, empty texts, zeros and black.
FSystemMsgData SystemMessageNativesScriptData(const FQvSystemMsgData* Record)
{
    FSystemMsgData Data;
    // A default-constructed record stands in for a missing one, so the assignments below need no
    // test of their own.
    const FQvSystemMsgData Source = Record ? *Record : FQvSystemMsgData();
    Data.Group = Source.Group;
    // The colour is the one field chosen by whether a record exists, because the fallback is the
    // constant above and not the default record's value.
    Data.FontColor = FColor::FromDWORD(Record ? Source.FontColor : SystemMessageNativesNoMessageColor);
    Data.Sound = Source.SoundName;
    Data.Voice = Source.VoiceName;
    Data.WindowType = Source.Kind;
    Data.FontType = Source.FontType;
    Data.LifeTime = Source.LifeTime;
    Data.AnimationType = Source.AnimationType;
    Data.BackgroundType = Source.BackgroundType;
    // The script receives the format as stored; filling in parameters is left to MakeFullSystemMsg
    // or GetSystemMessageWithParamNumber.
    Data.SysMsg = Source.Format;
    Data.OnScrMsg = Source.OnScreenMsg;
    Data.GFxScrMsg = Source.ScreenMsg;
    Data.GFxScrParam = Source.ScreenMsgParam;
    return Data;
}
}

void UUIScript::execGetSystemMessage(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetSystemMessage);
    const INT Id = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // An unknown id and a message whose format is empty look the same to the script: both come
    // back as an empty text.
    const FQvSystemMsgData* Record = SystemMessageNativesRecord(Id);
    ReturnValue<FString>(Result, Record ? Record->Format : FString());
    unguard;
}

void UUIScript::execGetSystemMsgInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetSystemMsgInfo);
    const INT Id = ReadParam<INT>(Stack);
    TOutParam<FSystemMsgData> Data(Stack);
    FinishParams(Stack);
    *Data = SystemMessageNativesScriptData(SystemMessageNativesRecord(Id));
    unguard;
}

void UUIScript::execGetSystemString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetSystemString);
    const INT Id = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Strings share the id range of the messages but have their own lookup, so the range and game
    // data tests are repeated here. The conditional below relies on them to keep GQvGameData from
    // being used while null.
    const UBOOL bKnown = static_cast<DWORD>(Id) < SystemMessageNativesTextCount && GQvGameData;
    ReturnValue<FString>(Result, bKnown ? GQvGameData->GetSystemString(Id) : FString());
    unguard;
}

void UUIScript::execGetSystemMessageWithParamNumber(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetSystemMessageWithParamNumber);
    const INT Id = ReadParam<INT>(Stack);
    const INT Number = ReadParam<INT>(Stack);
    FinishParams(Stack);
    FString Text;
    // Text is declared empty above, so without a console that is what the script gets.
    if (GConsoleWnd)
        GConsoleWnd->GetSystemMsgWithParamNumber(Id, Number, Text);
    ReturnValue<FString>(Result, Text);
    unguard;
}

void UUIScript::execMakeFullSystemMsg(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execMakeFullSystemMsg);
    const FString Format = ReadParam<FString>(Stack);
    // The script call carries exactly five parameters after the format. The loop reads them in
    // order, so Params[0] is the first one, and all five must be taken before FinishParams.
    FString Params[5];
    for (FString& Param : Params)
        Param = ReadParam<FString>(Stack);
    FinishParams(Stack);
    FString Text;
    NConsoleWnd::MakeFullSystemMsg(Text, Format, Params[0], Params[1], Params[2], Params[3], Params[4]);
    ReturnValue<FString>(Result, Text);
    unguard;
}

void UUIScript::execMakeFullItemName(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execMakeFullItemName);
    const INT ClassID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    FString Name;
    NConsoleWnd::MakeFullItemName(Name, ClassID);
    ReturnValue<FString>(Result, Name);
    unguard;
}

void UUIScript::execMakeCostString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execMakeCostString);
    const FString Digits = ReadParam<FString>(Stack);
    FinishParams(Stack);
    FString Cost;
    // The price arrives as text and is passed on as characters, with no conversion to a number
    // here; the INT64 variant below starts from a numeric value instead.
    NWndUtil::MakeCostString(Cost, *Digits);
    ReturnValue<FString>(Result, Cost);
    unguard;
}

void UUIScript::execMakeCostStringINT64(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execMakeCostStringINT64);
    const FINT64 Value = ReadParam<FINT64>(Stack);
    FinishParams(Stack);
    ReturnValue<FString>(Result, NWndUtil::MakeStackableNumStr(Value.Get()));
    unguard;
}

void UUIScript::execGetUserRankString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetUserRankString);
    const INT Rank = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<FString>(Result, GConsoleWnd ? GConsoleWnd->GetUserRankString(Rank) : FString());
    unguard;
}

void UUIScript::execGetWeaponTypeString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetWeaponTypeString);
    const INT WeaponType = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // A static call, so unlike the rank name above it needs no console object.
    ReturnValue<FString>(Result, NConsoleWnd::GetWeaponTypeString(WeaponType));
    unguard;
}
