// The game data natives of UUIScript: names and texts by id, minimap region buttons, monster book
// entries and ids, clan missions, the manor list, skill records and their availability, the key of a shortcut
// slot, clan crests, and the texts of the party's item distribution and of lottery and race
// ticket numbers. They look things up and change nothing.
#include "GameData.h"
#include "Globals.h"
#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructsClientData.h"
#include "Binding/ScriptStructsContent.h"
#include "Binding/ScriptStructsSkill.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Handlers/NCShortcutManager.h"
#include "Window/NWndUtil.h"

// Most of these natives take an id, find its record in GQvGameData or through one of the console
// window's managers, and hand it back as a plain value or copied into a struct the script passed.
// The helpers in the unnamed namespace do the lookups, the copying and the text building, so the
// natives themselves only read parameters and choose what to answer when something is missing.
// That answer differs: an empty text, a fixed text, 0, -1, null, or a false result with the struct
// left unfilled. The lottery and race ticket texts need no data at all, being decoded from the
// bits of the number.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetInZoneNameWithZoneID)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetNpcString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPledgeMasteryName)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetMonsterBookData)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetManorCount)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetManorIDInManorList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetManorNameInManorList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetSkillInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetSkillAvailability)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetShortcutString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPledgeCrestTexFromPledgeCrestID)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetLottoString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetRaceTicketString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetMinimapRegionIconData)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPledgeMissionData)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetMonsterBookIDs)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetRoutingString)

namespace
{
// Finds a name in one of the game data's id tables. The result is null when there is no game data,
// and callers take null as "no such name" too, so each must test it before use and pick its own
// fallback.
const FString* GameDataNativesName(EQvNameTable Table, INT ID)
{
    return GQvGameData ? GQvGameData->FindTableName(Table, ID) : nullptr;
}

// The way to the data manager for the three manor natives. It is null without a console window,
// and each of them then answers with a default of its own.
const NCDataManager* GameDataNativesDataManager()
{
    return GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
}

// The name of a clan mastery; empty for id 0 or an id without a name.
FString GameDataNativesMasteryName(INT MasteryID)
{
    // Ids of 0 and below are turned away before the lookup, so a mission without a mastery gets an
    // empty name whatever the table holds.
    const FString* Name = MasteryID > 0 ? GameDataNativesName(QVNAMES_PledgeMastery, MasteryID) : nullptr;
    return Name ? *Name : FString();
}

// The mission's condition: its values, flags (the other bits of their word are kept), the mastery's
// name and the days it runs, ascending.
void GameDataNativesCopyMissionCondition(const FQvPledgeMissionData& Record, FPledgeMissionCondition& Condition)
{
    Condition.ConditionValue1 = Record.ConditionValue1;
    Condition.MasteryName = GameDataNativesMasteryName(Record.MasteryID);
    Condition.ConditionValue2 = Record.ConditionValue2;
    Condition.ConditionValue3 = Record.ConditionValue3;
    // The flags share one word, so the comparison matters: it makes any nonzero value a 1, where a
    // raw 2 stored into a single bit would read back as 0.
    Condition.bCondFlag1 = Record.ConditionFlags[0] != 0;
    Condition.bCondFlag2 = Record.ConditionFlags[1] != 0;
    Condition.bCondFlag3 = Record.ConditionFlags[2] != 0;
    // Differently sized fields are packed into one array in a fixed order: place 0 takes the
    // short, 1 and 2 the two ints, 3 to 6 the four shorts. Moving one changes what the script
    // finds at that index.
    Condition.ConditionValues[0] = Record.ConditionShort;
    Condition.ConditionValues[1] = Record.ConditionInts[0];
    Condition.ConditionValues[2] = Record.ConditionInts[1];
    for (INT Index = 0; Index < 4; ++Index)
        Condition.ConditionValues[3 + Index] = Record.ConditionShorts[Index];
    // The script may pass a struct it has used before, so the list is emptied first; otherwise the
    // days of two missions would mix. Flags set for places 0 and 2 alone give the list 0, 2.
    Condition.DayIndexList.Empty();
    for (INT Day = 0; Day < 7; ++Day)
    {
        if (Record.DayFlags[Day] > 0)
            Condition.DayIndexList.AddItem(Day);
    }
}

// Fills the script's mission struct from the record, condition included. Both lists, the days and
// the rewards, are replaced rather than extended, so the same struct can be filled again for
// another mission.
void GameDataNativesCopyMission(const FQvPledgeMissionData& Record, FPledgeMissionUIData& Mission)
{
    Mission.MissionID = Record.MissionID;
    Mission.MissionValue = Record.MissionValue;
    Mission.bMissionFlag = Record.MissionFlag != 0;
    Mission.MissionName = Record.Name;
    GameDataNativesCopyMissionCondition(Record, Mission.Condition);
    Mission.MissionText = Record.Text;
    for (INT Index = 0; Index < 3; ++Index)
        Mission.MissionValues[Index] = Record.MissionValues[Index];
    Mission.RewardItems.Empty();
    // The number of rewards is known, so room for all of them is made once before the loop adds
    // them.
    Mission.RewardItems.Reserve(Record.Rewards.Num());
    for (const FQvPledgeMissionReward& Reward : Record.Rewards)
    {
        FPledgeMissionRewardItem Item;
        Item.RewardValue1 = Reward.Value1;
        Item.RewardValue2 = Reward.Value2;
        Mission.RewardItems.AddItem(Item);
    }
}

// "<label> : <type's text>" for the distribution types 0 to 4; "" for any other.
FString GameDataNativesRouting(INT Type)
{
    // The tests run before anything is read: the texts live in the game data, and Type comes
    // straight from the script, so a negative or too large one must not index RoutingTypeTexts.
    if (!GQvGameData || Type < 0 || Type >= FQvGameData::RoutingTypeCount)
        return FString();
    return FString::Printf(TEXT("%s : %s"), *GQvGameData->RoutingLabel, *GQvGameData->RoutingTypeTexts[Type]);
}

// The region's button from its record; the extra point is the caller's.
void GameDataNativesCopyRegionIcon(const FQvMinimapRegionData& Record, FMinimapRegionIconData& Icon)
{
    Icon.BtnTexNormal = Record.TexNormal;
    Icon.BtnTexOver = Record.TexOver;
    Icon.BtnTexPushed = Record.TexPushed;
    Icon.WorldX = Record.WorldX;
    Icon.WorldY = Record.WorldY;
    // Only X and Y are taken from the record. The height is written as 0 so that a reused struct
    // does not keep an old one.
    Icon.WorldZ = 0;
    Icon.BtnWidth = Record.Width;
    Icon.BtnHeight = Record.Height;
    Icon.DescOffsetX = Record.DescOffsetX;
    Icon.DescOffsetY = Record.DescOffsetY;
    Icon.DescFontName = Record.DescFontName;
}

// The numbers 1 to 32 of the set bits, ascending, joined by ",".
FString GameDataNativesLottoNumbers(INT Bits)
{
    FString Text;
    for (INT Bit = 0; Bit < 32; ++Bit)
    {
        // The test is made on unsigned values because number 32 is bit 31, the sign bit of an INT.
        // With bits 0, 2 and 31 set the text is "1,3,32"; with none set it stays empty.
        if ((static_cast<DWORD>(Bits) & (1u << Bit)) == 0)
            continue;
        // The comma goes in front of every number but the first, so none is left at the end.
        if (!Text.IsEmpty())
            Text += TEXT(",");
        Text += FString::Printf(TEXT("%d"), Bit + 1);
    }
    return Text;
}

// The first runner in the low 4 bits, the second in the 12 bits above them; a 0 shows nothing.
FString GameDataNativesRaceTicket(INT Value)
{
    // 82 is 0x52: the low four bits give 2, the bits above give 5, and the text is "2,5". A value
    // of 3 gives just "3".
    const INT First = Value & 0xF;
    // Masking after the shift drops everything from bit 16 up, including the sign bits that a
    // negative value brings down.
    const INT Second = (Value >> 4) & 0xFFF;
    FString Text;
    if (First > 0)
        Text += FString::Printf(TEXT("%d"), First);
    if (Second > 0)
        Text += FString::Printf(TEXT(",%d"), Second);
    return Text;
}
}

void UUIScript::execGetInZoneNameWithZoneID(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetInZoneNameWithZoneID);
    const INT ZoneID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const FString* Name = GameDataNativesName(QVNAMES_InstantZone, ZoneID);
    // An unknown id, or missing game data, gives this fixed text rather than an empty one, so a
    // script cannot detect the failure by testing for an empty name.
    ReturnValue<FString>(Result, Name ? *Name : FString(TEXT("Invalid inzone ID")));
    unguard;
}

void UUIScript::execGetNpcString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetNpcString);
    const INT TextID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const FString* Text = GameDataNativesName(QVNAMES_NpcString, TextID);
    // Here a missing text comes back empty, which the script cannot tell from a text that is
    // itself empty.
    ReturnValue<FString>(Result, Text ? *Text : FString());
    unguard;
}

void UUIScript::execGetPledgeMasteryName(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPledgeMasteryName);
    const INT MasteryID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Uses the same helper as the mission's condition, so both show the same name for an id.
    ReturnValue<FString>(Result, GameDataNativesMasteryName(MasteryID));
    unguard;
}

void UUIScript::execGetMonsterBookData(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetMonsterBookData);
    const INT BookID = ReadParam<INT>(Stack);
    // An out parameter is bound at its own place in the parameter order, and like the plain ones
    // before FinishParams.
    TOutParam<FQvMonsterBookUIData> Data(Stack);
    FinishParams(Stack);
    const FQvMonsterBookData* Record = GQvGameData ? GQvGameData->GetMonsterBookData(BookID) : nullptr;
    // A record whose own BookID is 0 counts as missing. The native returns nothing, so the script
    // can notice a miss only by the struct not having been filled.
    if (Record && Record->BookID != 0)
        NCDataManager::ConvertMonsterBookDataToUIData(Record, &*Data);
    unguard;
}

void UUIScript::execGetManorCount(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetManorCount);
    FinishParams(Stack);
    const NCDataManager* Data = GameDataNativesDataManager();
    // Without a data manager the list counts as empty, so a script looping up to this count asks
    // for no manor.
    ReturnValue<INT>(Result, Data ? Data->GetManorCount() : 0);
    unguard;
}

void UUIScript::execGetManorIDInManorList(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetManorIDInManorList);
    const INT Index = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const NCDataManager* Data = GameDataNativesDataManager();
    // The index is passed on unchecked; -1 is the answer when there is no data manager to ask.
    ReturnValue<INT>(Result, Data ? Data->GetManorID(Index) : -1);
    unguard;
}

void UUIScript::execGetManorNameInManorList(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetManorNameInManorList);
    const INT Index = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const NCDataManager* Data = GameDataNativesDataManager();
    ReturnValue<FString>(Result, Data ? Data->GetManorName(Index) : FString(TEXT("Invalid")));
    unguard;
}

void UUIScript::execGetSkillInfo(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetSkillInfo);
    const INT SkillID = ReadParam<INT>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    const INT SubLevel = ReadParam<INT>(Stack);
    TOutParam<FSkillInfo> Info(Stack);
    FinishParams(Stack);
    // The record is chosen by id, level and sublevel together, so each level of a skill is looked
    // up separately.
    const FQvMagicSkillData* Data = GQvGameData ? GQvGameData->GetMSData(SkillID, Level, SubLevel) : nullptr;
    if (Data)
        NWndUtil::MagicSkillData2FSkillInfo(Data, &*Info);
    // The result tells the script whether Info was filled; on false this native has put nothing
    // into it.
    ReturnBool(Result, Data != nullptr);
    unguard;
}

void UUIScript::execGetSkillAvailability(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetSkillAvailability);
    const INT SkillID = ReadParam<INT>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    const INT SubLevel = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Level and sublevel are 16 bits wide in the key. The casts are needed because braces refuse a
    // narrowing conversion, and they keep only the low 16 bits: 65537 would become 1.
    const MagicSkillUniqueKey Key{SkillID, static_cast<WORD>(Level), static_cast<WORD>(SubLevel)};
    ReturnValue<INT>(Result, NMagicSkillDataManager::GetObj()->GetSkillAvailability(Key));
    unguard;
}

void UUIScript::execGetShortcutString(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetShortcutString);
    const INT Slot = ReadParam<INT>(Stack);
    TOutParam<FShortcutCommandItem> Item(Stack);
    FinishParams(Stack);
    const NCShortcutManager* Shortcuts = GConsoleWnd ? GConsoleWnd->GetShortcutManager() : nullptr;
    // The native has no result, so without a shortcut manager it ends quietly with Item not
    // written here.
    if (Shortcuts)
        Shortcuts->GetKeyFromReserved(Slot, *Item);
    unguard;
}

void UUIScript::execGetPledgeCrestTexFromPledgeCrestID(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPledgeCrestTexFromPledgeCrestID);
    const INT CrestID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Without a console window the script gets a null texture and has to be ready for it.
    ReturnValue<UTexture*>(Result, GConsoleWnd ? GConsoleWnd->GetPledgeCrestTexFromPledgeCrestID(CrestID) : nullptr);
    unguard;
}

void UUIScript::execGetLottoString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetLottoString);
    const INT Bits = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<FString>(Result, GameDataNativesLottoNumbers(Bits));
    unguard;
}

void UUIScript::execGetRaceTicketString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetRaceTicketString);
    const INT Value = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<FString>(Result, GameDataNativesRaceTicket(Value));
    unguard;
}

void UUIScript::execGetMinimapRegionIconData(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetMinimapRegionIconData);
    const INT RegionID = ReadParam<INT>(Stack);
    TOutParam<FMinimapRegionIconData> Icon(Stack);
    FinishParams(Stack);
    const FQvMinimapRegionData* Record = GQvGameData ? GQvGameData->GetMinimapRegionData(RegionID) : nullptr;
    if (Record)
        GameDataNativesCopyRegionIcon(*Record, *Icon);
    // The icon is filled only when the region has a record, and the result says which case it was.
    ReturnBool(Result, Record != nullptr);
    unguard;
}

void UUIScript::execGetPledgeMissionData(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPledgeMissionData);
    const INT MissionID = ReadParam<INT>(Stack);
    TOutParam<FPledgeMissionUIData> Mission(Stack);
    FinishParams(Stack);
    const FQvPledgeMissionData* Record = GQvGameData ? GQvGameData->GetPledgeMissionData(MissionID) : nullptr;
    if (Record)
        GameDataNativesCopyMission(*Record, *Mission);
    // False means that no mission has this id or there is no game data; the struct has then not
    // been filled here.
    ReturnBool(Result, Record != nullptr);
    unguard;
}

void UUIScript::execGetMonsterBookIDs(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetMonsterBookIDs);
    TOutParam<TArray<INT>> IDs(Stack);
    FinishParams(Stack);
    // Emptied before the game data is tested, so that without it the script gets an empty list and
    // not the ids of an earlier call.
    IDs->Empty();
    if (!GQvGameData)
        return;
    const TMap<INT, FQvMonsterBookData>& Book = GQvGameData->GetMonsterBookTable();
    IDs->Reserve(Book.Num());
    // The keys are added in the order the map is walked and nothing sorts them here, so a script
    // that wants them ascending has to sort them itself.
    for (const auto& Entry : Book)
        IDs->AddItem(Entry.Key);
    unguard;
}

void UUIScript::execGetRoutingString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetRoutingString);
    const INT Type = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<FString>(Result, GameDataNativesRouting(Type));
    unguard;
}
