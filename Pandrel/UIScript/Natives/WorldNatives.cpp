// The world, clan, content and constant natives of UUIScript: castles, clans and alliance
// crests, the current zone, dominion flags, dynamic and event contents, event alarms, factions,
// one fixed game-data text and the UI constants.
#include "GameData.h"
#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructsContent.h"
#include "Binding/UIScript.h"
#include "Console/NCConstantManager.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "Handlers/PledgeInfo.h"

// Answers script queries from three sources: static lookups of NConsoleWnd, the live GConsoleWnd
// with its managers, and the records of GQvGameData. Each native reads its parameters in the
// script's order, finishes them, and only then looks anything up, so a failed lookup can't disturb
// the script's stack. A missing console gives a default answer such as an empty text, -1, null or
// false, while GQvGameData must be set before the natives that read it are called. Struct answers
// go through TOutParam, and what a miss leaves in them differs by native.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetCastleName)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetCastleLocationName)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetCastleRegionID)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClanName)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClanNameValue)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetAllianceCrestTexFromAllianceCrestID)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetCurrentZoneID)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetCurrentZoneName)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetChinaPkString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetDynamicContentInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetEventContentInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetDominionFlagIconTex)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetEventAlarmDataCount)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetEventAlarmDataByIndex)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetFactionData)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetConstantBool)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetConstantInt)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetConstantFloat)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetConstantString)

namespace
{
// Turns a null text into an empty one, so the castle natives can return the lookup's answer
// without a test of their own.
FString WorldNativesText(const TCHAR* Text)
{
    return Text ? FString(Text) : FString();
}

// Reads the clan id and also finishes the parameters, so a caller must neither read nor finish
// again. Both happen before the console is tested; null means no console or no pledge for the id.
const PledgeInfo* WorldNativesPledge(FFrame& Stack)
{
    const INT ClanID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    return GConsoleWnd ? GConsoleWnd->GetPledgeInfo(ClanID) : nullptr;
}

// Copies what the UI shows of a content after its name: the two texts, the value, the values
// and the texts, in that order.
void WorldNativesCopyContentEntry(const FQvContentInfoEntry& Entry, FContentInfoFields& Out)
{
    // The name is not part of the entry: both callers write ContentName themselves. The dynamic
    // and the event struct share these fields through FContentInfoFields, so one function fills
    // either.
    Out.ContentText1 = Entry.Text1;
    Out.ContentText2 = Entry.Text2;
    Out.ContentValue = Entry.Value;
    Out.ContentValues = Entry.Values;
    Out.ContentTexts = Entry.Texts;
}

// The event campaign's entry: the name is written for any record; true only when the entry
// exists.
bool WorldNativesEventContent(INT ContentID, INT Key, INT EntryIndex, FEventContentInfo& Out)
{
    const FQvEventContentData* Content = GQvGameData->GetEventContentData(ContentID, Key);
    if (!Content)
        return false;
    Out.ContentName = Content->Name;
    // Covers negative indexes as well as those past the end. With two entries, index 1 is copied,
    // while index 2 returns false with the name already written and the other fields as the caller
    // had them.
    if (!Content->Entries.IsValidIndex(EntryIndex))
        return false;
    WorldNativesCopyContentEntry(Content->Entries[EntryIndex], Out);
    return true;
}

// The constant natives: whether the console's constant manager holds the id; its value, when it
// does, goes to the out parameter, which keeps what the script passed otherwise.
template <typename T>
void WorldNativesConstant(FFrame& Stack, void* const Result, UBOOL (NCConstantManager::*Get)(INT, T&) const)
{
    const INT ConstantID = ReadParam<INT>(Stack);
    // Built between the last read and the finish because it takes its place from the stack too;
    // moving it would break the parameter order.
    TOutParam<T> Value(Stack);
    FinishParams(Stack);
    const NCConstantManager* Constants = GConsoleWnd ? GConsoleWnd->GetConstantManager() : nullptr;
    // The test for a manager comes first, so without a console the getter is not called and the
    // script's variable stays untouched. The getter's own answer becomes the native's result.
    ReturnBool(Result, Constants && (Constants->*Get)(ConstantID, *Value));
}
}

void UUIScript::execGetCastleName(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetCastleName);
    const INT CastleID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The lookup is a static function of NConsoleWnd, so it works without a live console; that is
    // why GConsoleWnd is not tested here.
    ReturnValue<FString>(Result, WorldNativesText(NConsoleWnd::GetCastleName(CastleID)));
    unguard;
}

void UUIScript::execGetCastleLocationName(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetCastleLocationName);
    const INT CastleID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<FString>(Result, WorldNativesText(NConsoleWnd::GetCastleLocationName(CastleID)));
    unguard;
}

void UUIScript::execGetCastleRegionID(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetCastleRegionID);
    const INT CastleID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<INT>(Result, NConsoleWnd::GetCastleRegionID(CastleID));
    unguard;
}

void UUIScript::execGetClanName(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetClanName);
    const PledgeInfo* Pledge = WorldNativesPledge(Stack);
    // A clan without pledge info and one with an empty name look the same to the script;
    // GetClanNameValue tells them apart only when the real value isn't -1.
    ReturnValue<FString>(Result, Pledge ? Pledge->Name : FString());
    unguard;
}

void UUIScript::execGetClanNameValue(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetClanNameValue);
    const PledgeInfo* Pledge = WorldNativesPledge(Stack);
    // Here a miss is -1, not 0, so a script has to compare with -1 to notice an unknown clan.
    ReturnValue<INT>(Result, Pledge ? Pledge->ClanNameValue : -1);
    unguard;
}

void UUIScript::execGetAllianceCrestTexFromAllianceCrestID(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetAllianceCrestTexFromAllianceCrestID);
    const INT CrestID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Null when there is no console, so the script must be ready for None.
    ReturnValue<UTexture*>(Result, GConsoleWnd ? GConsoleWnd->GetAllianceCrestTexFromAllianceCrestID(CrestID) : nullptr);
    unguard;
}

void UUIScript::execGetCurrentZoneID(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetCurrentZoneID);
    FinishParams(Stack);
    ReturnValue<INT>(Result, GQvGameData->GetCurrentZoneID());
    unguard;
}

void UUIScript::execGetDominionFlagIconTex(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetDominionFlagIconTex);
    const INT DominionID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Two steps can fail, the console and its data manager; both end in a null texture.
    const NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    ReturnValue<UTexture*>(Result, Data ? Data->GetDominionFlagIconTex(DominionID) : nullptr);
    unguard;
}

void UUIScript::execGetEventAlarmDataCount(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetEventAlarmDataCount);
    FinishParams(Stack);
    INT Count = 0;
    // There is no stored count: indexes are probed from 0 until one has no record. With records at
    // 0, 1 and 2 the probe of 3 fails and 3 is returned. Each call walks the whole list, so a
    // script should keep the count instead of asking on every loop step.
    while (GQvGameData->GetEventAlarmDataByIndex(Count))
        ++Count;
    ReturnValue<INT>(Result, Count);
    unguard;
}

void UUIScript::execGetEventAlarmDataByIndex(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetEventAlarmDataByIndex);
    const INT Index = ReadParam<INT>(Stack);
    TOutParam<FEventAlarmUIData> Alarm(Stack);
    FinishParams(Stack);
    // Clears what the script passed and makes DayCount zeroed slots before the lookup. An index
    // without a record thus leaves zeros for every day, while the other fields are not reset here.
    Alarm->DayValues.Empty();
    Alarm->DayValues.AddZeroed(FEventAlarmUIData::DayCount);
    // The native returns nothing, so a script should stay within 0 to GetEventAlarmDataCount minus
    // 1.
    if (const FQvEventAlarmData* Record = GQvGameData->GetEventAlarmDataByIndex(Index))
        NCDataManager::ConvertEventAlarmDatatoUIData(Record, &*Alarm);
    unguard;
}

void UUIScript::execGetFactionData(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetFactionData);
    const INT FactionID = ReadParam<INT>(Stack);
    TOutParam<FQvFactionUIData> Faction(Stack);
    FinishParams(Stack);
    // Emptied before the lookup so that levels of an earlier faction don't remain in a reused
    // struct; an empty array is the sign of a miss, as the native has no result.
    Faction->LevelDataArray.Empty();
    const FQvFactionData* Record = GQvGameData->GetFactionData(FactionID);
    // A record whose own id is 0 or below counts as no faction and is not converted.
    if (Record && Record->FactionID > 0)
        NCDataManager::ConvertFactionDataToUIData(Record, &*Faction);
    unguard;
}

void UUIScript::execGetConstantBool(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetConstantBool);
    // The value is an INT, since that is what the getter writes; the native's own result only says
    // whether the constant was found, not whether it is true.
    WorldNativesConstant<INT>(Stack, Result, &NCConstantManager::GetConstantBool);
    unguard;
}

void UUIScript::execGetConstantInt(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetConstantInt);
    WorldNativesConstant<INT>(Stack, Result, &NCConstantManager::GetConstantInt);
    unguard;
}

void UUIScript::execGetConstantFloat(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetConstantFloat);
    WorldNativesConstant<FLOAT>(Stack, Result, &NCConstantManager::GetConstantFloat);
    unguard;
}

void UUIScript::execGetConstantString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetConstantString);
    // T must match the getter's out parameter exactly, or the member pointer won't convert; here
    // it is FString.
    WorldNativesConstant<FString>(Stack, Result, &NCConstantManager::GetConstantString);
    unguard;
}

void UUIScript::execGetCurrentZoneName(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetCurrentZoneName);
    FinishParams(Stack);
    ReturnValue<FString>(Result, GQvGameData->GetCurrentZoneName());
    unguard;
}

void UUIScript::execGetChinaPkString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetChinaPkString);
    FinishParams(Stack);
    // Reads a field of the game data directly, so there is no id to look up and no miss to handle.
    ReturnValue<FString>(Result, GQvGameData->ChinaPkString);
    unguard;
}

void UUIScript::execGetDynamicContentInfo(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetDynamicContentInfo);
    const INT ContentID = ReadParam<INT>(Stack);
    const INT Key = ReadParam<INT>(Stack);
    TOutParam<FDynamicContentInfo> Info(Stack);
    FinishParams(Stack);
    const FQvDynamicContentData* Content = GQvGameData->GetDynamicContentData(ContentID, Key);
    if (Content)
    {
        Info->ContentName = Content->Name;
        // This content has a single Info, so no entry index is needed, unlike the event content
        // below.
        WorldNativesCopyContentEntry(Content->Info, *Info);
    }
    // On false nothing was written, so the script's struct still holds what it held before the
    // call.
    ReturnBool(Result, Content != nullptr);
    unguard;
}

void UUIScript::execGetEventContentInfo(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetEventContentInfo);
    const INT ContentID = ReadParam<INT>(Stack);
    const INT Key = ReadParam<INT>(Stack);
    const INT EntryIndex = ReadParam<INT>(Stack);
    TOutParam<FEventContentInfo> Info(Stack);
    FinishParams(Stack);
    // False can mean an unknown content or a bad entry index; in the second case ContentName has
    // still been replaced, so the struct should be used only on true.
    ReturnBool(Result, WorldNativesEventContent(ContentID, Key, EntryIndex, *Info));
    unguard;
}
