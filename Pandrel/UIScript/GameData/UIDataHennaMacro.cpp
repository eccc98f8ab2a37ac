// UUIDATA_HENNA and UUIDATA_MACRO: the dye patterns of the game data, the player's macros as the
// central cache holds them, the skill a skill-use command line names, and the ready-made macros
// of the game database's table "MacroPreset".
#include "GameData/UIDataClasses.h"

#include "Binding/ScriptStructsClientData.h"
#include "Chat/NConsoleCmdParser.h"
#include "DataNatives.h"

using namespace DataNatives;

// Serves the scripts dye texts, the player's macros and the ready-made macro presets. The dye
// natives share two helpers, one returning a text directly and one writing it to an out parameter
// with a bool; a member pointer names the field. Macro natives find the macro in the central cache
// by its class id and copy it into script structs or lists, while presets are read from the game
// data's rows. Finding the skill of a command line needs both the command parser and the cache,
// since the line gives only the skill's text.
IMPLEMENT_SCRIPT_CLASS(UUIDATA_HENNA)
IMPLEMENT_SCRIPT_CLASS(UUIDATA_MACRO)

IMPLEMENT_SCRIPT_NATIVE(UUIDATA_HENNA, GetAddtionNameS)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_HENNA, GetDescription)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_HENNA, GetDescriptionS)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_HENNA, GetIconTex)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_HENNA, GetIconTexS)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_HENNA, GetItemCheck)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_HENNA, GetItemName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_HENNA, GetItemNameS)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_MACRO, GetMacroCommandList)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_MACRO, GetMacroCount)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_MACRO, GetMacroInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_MACRO, GetMacroPresetIDs)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_MACRO, GetMacroPresetInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_MACRO, GetMacroSkillIDList)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_MACRO, GetUseSkillID)

namespace
{
// The command types of the three skill-use commands.
constexpr INT FirstSkillUseCommand = 24;
// UsedSkillID tests the two bounds as one inclusive range, so types 24, 25 and 26 pass, and the
// skill-use commands have to stay consecutive.
constexpr INT LastSkillUseCommand = 26;
// The kind GetMacroItem gives a skill.
constexpr INT SkillMacroItemKind = 2;
// How many characters of a name make its acronym.
constexpr INT AcronymLength = 4;
// The macro icons, numbered from 1 after this prefix.
constexpr const TCHAR* MacroIconPrefix = TEXT("QvUI.MacroWnd.MACRO_ICON");

// The henna natives that hand on one text of the record, "" without it.
void ReturnHennaText(FFrame& Stack, void* const Result, FString FQvHennaData::*Field)
{
    const FQvHennaData* Henna = GQvGameData->GetHennaData(ReadIntOnly(Stack));
    // A dye without a record and a dye whose text is empty both give "" here. A script that must
    // tell them apart needs the form with the bool.
    ReturnString(Result, Henna ? Henna->*Field : FString());
}

// The same with the text in an out parameter and whether there was one as the result ("" and
// false without the record, or, where the text is needed, without the text).
void ReturnHennaTextOut(FFrame& Stack, void* const Result, FString FQvHennaData::*Field, bool bNeedsText)
{
    const INT HennaID = ReadParam<INT>(Stack);
    TOutParam<FString> Text(Stack);
    FinishParams(Stack);
    const FQvHennaData* Henna = GQvGameData->GetHennaData(HennaID);
    // The record is tested before its text is read. With bNeedsText, a record with an empty text
    // counts as not found; without it, the same record answers true with "". The out text is
    // written in either case, so no old value survives a failed lookup.
    const bool bFound = Henna && !(bNeedsText && (Henna->*Field).IsEmpty());
    *Text = bFound ? Henna->*Field : FString();
    ReturnBool(Result, bFound);
}

// Only the ClassID part of the id is used. The macro is handed out non-const because
// GetMacroSkillIDList keeps it in a non-const pointer; callers must test for null, which also
// stands for a missing cache.
NCMacro* FindMacro(const FItemID& MacroID)
{
    const NCDataManager* Data = DataManager();
    return Data ? Data->MacroGetByMacroID(MacroID.ClassID) : nullptr;
}

void FillMacroInfo(const NCMacro& Macro, FMacroInfo& Out)
{
    Out.ID = Macro.GetID();
    Out.Name = Macro.GetName();
    Out.ShortName = Macro.GetAcronym();
    Out.IconName = Macro.GetIconTextureName();
    Out.IconNum = Macro.GetStoredIconSkillID();
    Out.Description = Macro.GetDescription();
    // Every slot of the struct is written. A macro with three commands fills slots 0 to 2 and the
    // rest become "", so commands left from an earlier use of the struct do not remain.
    for (INT Command = 0; Command < MacroCommandCount; ++Command)
        Out.CommandList[Command] = Command < Macro.GetCommandCount() ? Macro.GetMacroCommand(Command) : FString();
}

void FillMacroPreset(const FQvMacroPresetRow& Row, FMacroPresetInfo& Out)
{
    Out.ID = Row.ID;
    Out.Name = Row.Name;
    // A preset has no acronym of its own, so the start of its name serves: "Recharge" gives
    // "Rech", and a name of four characters or fewer is taken whole.
    Out.ShortName = Row.Name.Left(AcronymLength);
    // Row.Icon counts from 0 and the textures from 1, so icon 0 names the texture ending in
    // MACRO_ICON1 and icon 6 the one ending in MACRO_ICON7.
    Out.IconName = FString::Printf(TEXT("%s%d"), MacroIconPrefix, Row.Icon + 1);
    Out.Description = Row.Desc;
    Out.PresetHtml = Row.PresetHtml;
    // Unlike a player's macro, a row has no command count to test here, so its Commands must hold
    // at least MacroCommandCount entries.
    for (INT Command = 0; Command < MacroCommandCount; ++Command)
        Out.CommandList[Command] = Row.Commands[Command];
}

// The id of the learned skill a skill-use command line names; 0 for any other line.
INT UsedSkillID(const FString& Line)
{
    const NCDataManager* Data = DataManager();
    if (!Data)
        return 0;
    NConsoleCmdParser Parser;
    // This call also gives the parser its line. It has to come before GetRemainStrPDV, which takes
    // the skill's text from the same Parser object.
    const INT Type = Parser.GetCommandType(*Line);
    if (Type < FirstSkillUseCommand || Type > LastSkillUseCommand)
        return 0;
    return Data->GetCurrentSkillID(Parser.GetRemainStrPDV(1));
}
}

// UUIDATA_HENNA.

void UUIDATA_HENNA::execGetItemCheck(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_HENNA::execGetItemCheck);
    // Only the presence of a record counts here; its texts are not looked at.
    ReturnBool(Result, GQvGameData->GetHennaData(ReadIntOnly(Stack)) != nullptr);
    unguard;
}

void UUIDATA_HENNA::execGetItemName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_HENNA::execGetItemName);
    // The name is not required: a dye whose record has an empty name still answers true.
    ReturnHennaTextOut(Stack, Result, &FQvHennaData::Name, false);
    unguard;
}

void UUIDATA_HENNA::execGetItemNameS(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_HENNA::execGetItemNameS);
    ReturnHennaText(Stack, Result, &FQvHennaData::Name);
    unguard;
}

void UUIDATA_HENNA::execGetDescription(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_HENNA::execGetDescription);
    ReturnHennaTextOut(Stack, Result, &FQvHennaData::Description, false);
    unguard;
}

void UUIDATA_HENNA::execGetDescriptionS(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_HENNA::execGetDescriptionS);
    ReturnHennaText(Stack, Result, &FQvHennaData::Description);
    unguard;
}

void UUIDATA_HENNA::execGetIconTex(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_HENNA::execGetIconTex);
    // Here the text is required, so a dye record without an icon name answers false, and the
    // script does not take "" for a texture.
    ReturnHennaTextOut(Stack, Result, &FQvHennaData::IconName, true);
    unguard;
}

void UUIDATA_HENNA::execGetIconTexS(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_HENNA::execGetIconTexS);
    ReturnHennaText(Stack, Result, &FQvHennaData::IconName);
    unguard;
}

void UUIDATA_HENNA::execGetAddtionNameS(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_HENNA::execGetAddtionNameS);
    ReturnHennaText(Stack, Result, &FQvHennaData::AddName);
    unguard;
}

// UUIDATA_MACRO.

void UUIDATA_MACRO::execGetMacroCount(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_MACRO::execGetMacroCount);
    FinishParams(Stack);
    const NCDataManager* Data = DataManager();
    // A result of 0 stands for a missing cache as well as for no macros.
    ReturnValue<INT>(Result, Data ? Data->MacroGetCount() : 0);
    unguard;
}

void UUIDATA_MACRO::execGetMacroInfo(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_MACRO::execGetMacroInfo);
    const FItemID MacroID = ReadParam<FItemID>(Stack);
    TOutParam<FMacroInfo> Info(Stack);
    FinishParams(Stack);
    const NCMacro* Macro = FindMacro(MacroID);
    // The script's struct is filled only for a macro that was found, and is otherwise left as it
    // came in.
    if (Macro)
        FillMacroInfo(*Macro, *Info);
    ReturnBool(Result, Macro != nullptr);
    unguard;
}

void UUIDATA_MACRO::execGetMacroCommandList(FFrame& Stack, void* const)
{
    guard(UUIDATA_MACRO::execGetMacroCommandList);
    const FItemID MacroID = ReadParam<FItemID>(Stack);
    TOutParam<TArray<FString>> Commands(Stack);
    FinishParams(Stack);
    if (const NCMacro* Macro = FindMacro(MacroID))
    {
        // Only the commands the macro holds are added, with no padding up to MacroCommandCount as
        // in FillMacroInfo.
        for (INT Command = 0; Command < Macro->GetCommandCount(); ++Command)
            Commands->AddItem(Macro->GetMacroCommand(Command));
    }
    unguard;
}

void UUIDATA_MACRO::execGetMacroSkillIDList(FFrame& Stack, void* const)
{
    guard(UUIDATA_MACRO::execGetMacroSkillIDList);
    const FItemID MacroID = ReadParam<FItemID>(Stack);
    TOutParam<TArray<FItemID>> Skills(Stack);
    FinishParams(Stack);
    // The list is emptied before the lookup, so an unknown macro leaves an empty list and not the
    // skills of an earlier call.
    Skills->Empty();
    NCMacro* Macro = FindMacro(MacroID);
    if (!Macro)
        return;
    for (INT Command = 0; Command < Macro->GetCommandCount(); ++Command)
    {
        // Both are reset for every command, so a command for which GetMacroItem writes nothing
        // cannot pass for the skill before it.
        INT ID = 0;
        INT Kind = 0;
        Macro->GetMacroItem(Command, ID, Kind);
        // Other kinds are skipped, so the list may be shorter than the macro and its positions are
        // not command numbers. A skill used by two commands appears twice.
        if (Kind == SkillMacroItemKind)
            Skills->AddItem(MakeItemID(ID));
    }
    unguard;
}

void UUIDATA_MACRO::execGetUseSkillID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_MACRO::execGetUseSkillID);
    const FString Line = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // For a line that is not a skill use, or without the cache, the returned item id is made from
    // 0.
    ReturnItemID(Result, UsedSkillID(Line));
    unguard;
}

void UUIDATA_MACRO::execGetMacroPresetIDs(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_MACRO::execGetMacroPresetIDs);
    TOutParam<TArray<INT>> PresetIDs(Stack);
    FinishParams(Stack);
    PresetIDs->Empty();
    // The ids come in row order and repeated ids are kept, although GetMacroPresetInfo refuses an
    // id that more than one row has.
    for (const FQvMacroPresetRow& Row : GQvGameData->GetMacroPresetRows())
        PresetIDs->AddItem(Row.ID);
    // The list was emptied above, so its length is exactly the number of rows read.
    ReturnValue<INT>(Result, PresetIDs->Num());
    unguard;
}

void UUIDATA_MACRO::execGetMacroPresetInfo(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_MACRO::execGetMacroPresetInfo);
    const INT PresetID = ReadParam<INT>(Stack);
    TOutParam<FMacroPresetInfo> Info(Stack);
    FinishParams(Stack);
    TArray<FQvMacroPresetRow> Rows;
    GQvGameData->SelectMacroPresets(PresetID, Rows);
    // Two rows of one id make the preset ambiguous: none is taken.
    if (Rows.Num() != 1)
    {
        // An id without a row ends here too, and the script's struct is left as it was.
        ReturnBool(Result, false);
        return;
    }
    FillMacroPreset(Rows[0], *Info);
    ReturnBool(Result, true);
    unguard;
}
