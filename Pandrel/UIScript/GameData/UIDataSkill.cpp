// UUIDATA_SKILL: skills as the skill windows show them. A skill is passed as an item id whose class
// id is the skill id, with its level and sub-level.
#include "GameData/UIDataClasses.h"

#include "GameData.h"
#include "Binding/ScriptStructsSkill.h"
#include "GameData/NMagicSkillDataManager.h"
#include "DataNatives.h"

using namespace DataNatives;

IMPLEMENT_SCRIPT_CLASS(UUIDATA_SKILL)

IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetCastRange)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetCurrentSkillList)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetDataCount)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetDescription)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetEnchantIcon)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetEnchantName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetEnchantSkillLevel)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetFirstDefaultToppingSkillExtraInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetFirstID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetHpConsume)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetIconName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetMpConsume)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetNextDefaultToppingSkillExtraInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetNextID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetOperateType)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetToppingSkillExtraInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, GetUltimateSkillLevel)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, IsAlchemySkill)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, IsToppingSkill)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_SKILL, SkillIsNewOrUp)

namespace
{
struct FSkillKey
{
    INT SkillID = 0;
    INT Level = 0;
    INT SubLevel = 0;
};

// Reads the skill, its level and its sub-level.
FSkillKey ReadSkillKey(FFrame& Stack)
{
    FSkillKey Key;
    Key.SkillID = ReadParam<FItemID>(Stack).ClassID;
    Key.Level = ReadParam<INT>(Stack);
    Key.SubLevel = ReadParam<INT>(Stack);
    return Key;
}

FSkillKey ReadSkillKeyOnly(FFrame& Stack)
{
    const FSkillKey Key = ReadSkillKey(Stack);
    FinishParams(Stack);
    return Key;
}

// The natives that ask the console's skill accessors for a number.
void ReturnSkillNumber(FFrame& Stack, void* const Result, INT (*Accessor)(INT, INT, INT))
{
    const FSkillKey Key = ReadSkillKeyOnly(Stack);
    ReturnValue<INT>(Result, Accessor(Key.SkillID, Key.Level, Key.SubLevel));
}

// The natives that ask the console's skill accessors for a text: empty without a console or a
// text.
void ReturnSkillText(FFrame& Stack, void* const Result, const TCHAR* (*Accessor)(INT, INT, INT))
{
    const FSkillKey Key = ReadSkillKeyOnly(Stack);
    const TCHAR* Text = GConsoleWnd ? Accessor(Key.SkillID, Key.Level, Key.SubLevel) : nullptr;
    ReturnString(Result, Text ? Text : TEXT(""));
}

// The skill row of the key when it is an enchanted one (sub-level above 0); else null.
const FQvMagicSkillData* ReadEnchantedRow(FFrame& Stack)
{
    const FSkillKey Key = ReadSkillKeyOnly(Stack);
    const FQvMagicSkillData* Row = GQvGameData->GetMSData(Key.SkillID, Key.Level, Key.SubLevel);
    return Row && Row->SkillSubLevel > 0 ? Row : nullptr;
}

void FillToppingInfo(const FQvToppingSkillData& Row, FToppingSkillExtraInfo& Out)
{
    Out.Key1 = Row.SkillID;
    Out.Key2 = Row.Level;
    Out.Key3 = Row.SubLevel;
    Out.ExtraValue = Row.ExtraValue;
    Out.bExtraFlag = Row.bDefault != 0;
}

// The two steps of the walk over the default topping skills.
void ReturnDefaultTopping(FFrame& Stack, void* const Result,
                          const FQvToppingSkillData* (NCDataManager::*Step)())
{
    TOutParam<FToppingSkillExtraInfo> Info(Stack);
    FinishParams(Stack);
    NCDataManager* Data = DataManager();
    const FQvToppingSkillData* Row = Data ? (Data->*Step)() : nullptr;
    if (Row)
        FillToppingInfo(*Row, *Info);
    ReturnBool(Result, Row != nullptr);
}

const TCHAR* SkillName(INT SkillID, INT Level, INT SubLevel)
{
    return GConsoleWnd->GetMSName(SkillID, Level, SubLevel);
}
}

void UUIDATA_SKILL::execGetName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execGetName);
    ReturnSkillText(Stack, Result, &SkillName);
    unguard;
}

void UUIDATA_SKILL::execGetIconName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execGetIconName);
    ReturnSkillText(Stack, Result, &NConsoleWnd::GetMSIcon);
    unguard;
}

void UUIDATA_SKILL::execGetDescription(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execGetDescription);
    const FSkillKey Key = ReadSkillKeyOnly(Stack);
    FString Description;
    if (GConsoleWnd)
        NConsoleWnd::MakeMSItemDescription(Key.SkillID, Key.Level, Key.SubLevel, Description);
    ReturnString(Result, Description);
    unguard;
}

void UUIDATA_SKILL::execGetOperateType(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execGetOperateType);
    ReturnSkillText(Stack, Result, &NConsoleWnd::GetMSOperateType);
    unguard;
}

void UUIDATA_SKILL::execGetHpConsume(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execGetHpConsume);
    ReturnSkillNumber(Stack, Result, &NConsoleWnd::GetMSHpConsume);
    unguard;
}

void UUIDATA_SKILL::execGetMpConsume(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execGetMpConsume);
    ReturnSkillNumber(Stack, Result, &NConsoleWnd::GetMSMpConsume);
    unguard;
}

void UUIDATA_SKILL::execGetCastRange(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execGetCastRange);
    ReturnSkillNumber(Stack, Result, &NConsoleWnd::GetMSCastRange);
    unguard;
}

void UUIDATA_SKILL::execGetUltimateSkillLevel(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execGetUltimateSkillLevel);
    ReturnSkillNumber(Stack, Result, &NConsoleWnd::GetMSUltimateSkillLevel);
    unguard;
}

void UUIDATA_SKILL::execGetEnchantName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execGetEnchantName);
    FString Name;
    if (const FQvMagicSkillData* Row = ReadEnchantedRow(Stack))
        Row->MakeEnchantName(Name);
    ReturnString(Result, Name);
    unguard;
}

void UUIDATA_SKILL::execGetEnchantIcon(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execGetEnchantIcon);
    const FQvMagicSkillData* Row = ReadEnchantedRow(Stack);
    ReturnString(Result, Row ? Row->EnchantIcon : FString());
    unguard;
}

void UUIDATA_SKILL::execGetEnchantSkillLevel(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execGetEnchantSkillLevel);
    const FQvMagicSkillData* Row = ReadEnchantedRow(Stack);
    ReturnValue<INT>(Result, Row ? Row->EnchantSkillLevel : 0);
    unguard;
}

void UUIDATA_SKILL::execIsToppingSkill(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execIsToppingSkill);
    const FSkillKey Key = ReadSkillKeyOnly(Stack);
    ReturnBool(Result, NMagicSkillDataManager::GetObjPtr()->IsToppingSkill(Key.SkillID, Key.Level, Key.SubLevel));
    unguard;
}

void UUIDATA_SKILL::execIsAlchemySkill(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execIsAlchemySkill);
    const INT SkillID = ReadParam<FItemID>(Stack).ClassID;
    const INT Level = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnBool(Result, NConsoleWnd::IsAlchemySkill(SkillID, Level));
    unguard;
}

void UUIDATA_SKILL::execSkillIsNewOrUp(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execSkillIsNewOrUp);
    const INT SkillID = ReadClassIDOnly(Stack);
    const NCDataManager* Data = DataManager();
    ReturnBool(Result, Data && Data->IsContainsCurrentSkill(SkillID));
    unguard;
}

void UUIDATA_SKILL::execGetCurrentSkillList(FFrame& Stack, void* const)
{
    guard(UUIDATA_SKILL::execGetCurrentSkillList);
    TOutParam<TArray<FItemID>> Skills(Stack);
    FinishParams(Stack);
    Skills->Empty();
    TArray<INT> SkillIDs;
    if (const NCDataManager* Data = DataManager())
        Data->GetCurrtSkillIDs(SkillIDs);
    for (INT SkillID : SkillIDs)
        Skills->AddItem(MakeItemID(SkillID));
    unguard;
}

void UUIDATA_SKILL::execGetDataCount(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execGetDataCount);
    FinishParams(Stack);
    ReturnValue<INT>(Result, GQvGameData->GetMagicSkillTable().Num());
    unguard;
}

void UUIDATA_SKILL::execGetFirstID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execGetFirstID);
    ReturnWalkID(Stack, Result, &NCDataManager::SkillDataGetFirstID);
    unguard;
}

void UUIDATA_SKILL::execGetNextID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execGetNextID);
    ReturnWalkID(Stack, Result, &NCDataManager::SkillDataGetNextID);
    unguard;
}

void UUIDATA_SKILL::execGetToppingSkillExtraInfo(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execGetToppingSkillExtraInfo);
    const FSkillKey Key = ReadSkillKey(Stack);
    TOutParam<FToppingSkillExtraInfo> Info(Stack);
    FinishParams(Stack);
    FQvToppingSkillData Row;
    const UBOOL bFound = NMagicSkillDataManager::FindToppingSkillData(Key.SkillID, Key.Level, Key.SubLevel, Row);
    if (bFound)
        FillToppingInfo(Row, *Info);
    ReturnBool(Result, bFound);
    unguard;
}

void UUIDATA_SKILL::execGetFirstDefaultToppingSkillExtraInfo(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execGetFirstDefaultToppingSkillExtraInfo);
    ReturnDefaultTopping(Stack, Result, &NCDataManager::GetFirstDefaultToppingSkillData);
    unguard;
}

void UUIDATA_SKILL::execGetNextDefaultToppingSkillExtraInfo(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_SKILL::execGetNextDefaultToppingSkillExtraInfo);
    ReturnDefaultTopping(Stack, Result, &NCDataManager::GetNextDefaultToppingSkillData);
    unguard;
}
