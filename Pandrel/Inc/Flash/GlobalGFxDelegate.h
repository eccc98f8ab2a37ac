// GlobalGFxDelegate: the callback set every movie has (handler id 0). Its callbacks let a movie
// drive the login screen, ask about the client and the server kind, read and write the settings
// files movies may use, load XML and HTML texts, print debug output, drive the time-measure timers, use the clipboard, show, hide
// and query windows, move the focus, set the UI state and the cursor, show tooltips, read and show
// system messages, format texts, play sounds, reach window scripts and other movies, and read
// game data. Each callback tests the
// argument count and converts each argument; at the first failure it does nothing and answers
// nothing. Queries answer one value, and only when the call has a movie.
#pragma once

#include "Flash/FxDelegate.h"

class PANDREL_API GlobalGFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;

    // Login, client and server queries.
    static void SetLogin(const FxDelegateArgs& Params);
    static void RefuseLogin(const FxDelegateArgs& Params);
    static void IsClient(const FxDelegateArgs& Params);
    static void GetLanguageType(const FxDelegateArgs& Params);
    static void GetCurrentResolution(const FxDelegateArgs& Params);
    static void IsBuilderPC(const FxDelegateArgs& Params);
    static void IsPrologueGrowType(const FxDelegateArgs& Params);
    static void GetReleaseMode(const FxDelegateArgs& Params);
    static void IsVintrelServer(const FxDelegateArgs& Params);
    static void GetServerType(const FxDelegateArgs& Params);
    static void GetCreditInfo(const FxDelegateArgs& Params);
    static void GetLoginMapType(const FxDelegateArgs& Params);
    static void GetMaxLevel(const FxDelegateArgs& Params);
    static void IsUseSteam(const FxDelegateArgs& Params);
    static void IsUseTokenLogin(const FxDelegateArgs& Params);
    static void GetSeconds(const FxDelegateArgs& Params);
    static void RequestRestartPoint(const FxDelegateArgs& Params);
    static void IsPlayerOnWorldRaidServer(const FxDelegateArgs& Params);
    static void GetEulaText(const FxDelegateArgs& Params);
    static void GetKeyState(const FxDelegateArgs& Params);
    static void GetZazavarCreateType(const FxDelegateArgs& Params);

    // Settings files, XML and HTML texts, diagnostics and the clipboard.
    static void UIDebug(const FxDelegateArgs& Params);
    static void Debug(const FxDelegateArgs& Params);
    static void SwitchSingleMeshMode(const FxDelegateArgs& Params);
    // The console's time-measure timers: AddTimeData(name) answers the new timer's index; the
    // others take the timer's index.
    static void AddTimeData(const FxDelegateArgs& Params);
    static void MeasureTimeOn(const FxDelegateArgs& Params);
    static void MeasureTimeOff(const FxDelegateArgs& Params);
    static void MeasureTimeStart(const FxDelegateArgs& Params);
    static void MeasureTimeEnd(const FxDelegateArgs& Params);
    static void GetINIBool(const FxDelegateArgs& Params);
    static void GetINIInt(const FxDelegateArgs& Params);
    static void GetINIFloat(const FxDelegateArgs& Params);
    static void GetINIString(const FxDelegateArgs& Params);
    static void SetINIBool(const FxDelegateArgs& Params);
    static void SetINIInt(const FxDelegateArgs& Params);
    static void SetINIFloat(const FxDelegateArgs& Params);
    static void SetINIString(const FxDelegateArgs& Params);
    static void LoadXMLFile(const FxDelegateArgs& Params);
    static void LoadXMLString(const FxDelegateArgs& Params);
    static void LoadHtmlString(const FxDelegateArgs& Params);
    static void ClipboardCopy(const FxDelegateArgs& Params);
    static void ClipboardPaste(const FxDelegateArgs& Params);

    // Windows, focus, tooltips and the UI state. A name finds an XML-UI window first where the
    // callback says so, else the Flash window of that name.
    static void ApplyAnchor(const FxDelegateArgs& Params);
    static void ApplyFixedPositionRate(const FxDelegateArgs& Params);
    static void SetFocus(const FxDelegateArgs& Params);
    static void SetNextFocus(const FxDelegateArgs& Params);
    static void SetWindowCanBeShownDuringScene(const FxDelegateArgs& Params);
    static void ShowWindow(const FxDelegateArgs& Params);
    static void closeUI(const FxDelegateArgs& Params);
    static void closeUIWithUnload(const FxDelegateArgs& Params);
    static void IsShowWindow(const FxDelegateArgs& Params);
    static void SetUIState(const FxDelegateArgs& Params);
    static void SetClosingOnESC(const FxDelegateArgs& Params);
    static void GetUIState(const FxDelegateArgs& Params);
    static void IsSavedInfo(const FxDelegateArgs& Params);
    static void SetGFxFromSavedInfo(const FxDelegateArgs& Params);
    static void GetAnchorPointFromWindow(const FxDelegateArgs& Params);
    static void IsAnchored(const FxDelegateArgs& Params);
    static void SetRotateCursor(const FxDelegateArgs& Params);
    static void UnsetRotateCursor(const FxDelegateArgs& Params);
    static void ShowXMLTooltip(const FxDelegateArgs& Params);
    static void HideXMLTooltip(const FxDelegateArgs& Params);
    static void RButtonEnable(const FxDelegateArgs& Params);
    static void SetDragDropState(const FxDelegateArgs& Params);
    static void ShowGFxTextToolTip(const FxDelegateArgs& Params);
    static void ShowGFxSkillToolTip(const FxDelegateArgs& Params);
    // The player's item of a server id (inventory, equipped or quest items), else the item of a
    // class id from the item table.
    static void ShowItemToolTip(const FxDelegateArgs& Params);
    // One tooltip serves text, skill and item tooltips: each hide name hides it.
    static void HideGFxToolTip(const FxDelegateArgs& Params);

    // System messages and text utilities. Message and string ids run from 0 to 9999.
    static void GetSystemMessage(const FxDelegateArgs& Params);
    static void GetSystemString(const FxDelegateArgs& Params);
    static void AddSystemMessage(const FxDelegateArgs& Params);
    static void AddSystemMessageString(const FxDelegateArgs& Params);
    static void AddSystemMessageParam(const FxDelegateArgs& Params);
    static void EndSystemMessageParam(const FxDelegateArgs& Params);
    static void ParamAdd(const FxDelegateArgs& Params);
    static void MakeFullSystemMsg(const FxDelegateArgs& Params);
    static void ParseInt(const FxDelegateArgs& Params);
    static void ParseString(const FxDelegateArgs& Params);
    static void GetSystemMsgInfo(const FxDelegateArgs& Params);
    static void ShowHelp(const FxDelegateArgs& Params);
    static void LinkHtml(const FxDelegateArgs& Params);
    static void MakeCostString(const FxDelegateArgs& Params);
    static void ConvertNumberStringToZovuz(const FxDelegateArgs& Params);

    // Sounds through the console, and bridges to UI events, window scripts and
    // other movies.
    static void PlaySoundW(const FxDelegateArgs& Params);
    static void StopSound(const FxDelegateArgs& Params);
    static void PlaySoundWithFadeMusic(const FxDelegateArgs& Params);
    static void PlayMusic(const FxDelegateArgs& Params);
    static void StopMusic(const FxDelegateArgs& Params);
    static void PlayVoice(const FxDelegateArgs& Params);
    static void CallUCEvent(const FxDelegateArgs& Params);
    // "SendArrayToSwf": copies the array's booleans, numbers and 8-bit strings into the named
    // window's movie (loading it first) and calls a function there with the copy.
    static void DirectSendArrayToAnotherSwf(const FxDelegateArgs& Params);
    static void TutorialVoiceOn(const FxDelegateArgs& Params);
    static void TutorialVoiceOff(const FxDelegateArgs& Params);
    static void PlayConsoleSound(const FxDelegateArgs& Params);
    static void ExecuteEvent(const FxDelegateArgs& Params);
    static void CallUCFunction(const FxDelegateArgs& Params);
    static void CallGFxFunction(const FxDelegateArgs& Params);
    // (window name, property name, type name "Boolean", "Int", "Number" or "String"): the
    // variable of that name and type of the named window's script. A missing window, script or
    // variable, another type name or wrong arguments are logged as warnings and answer nothing.
    static void GetUCProperty(const FxDelegateArgs& Params);

    // Game data: items by class id (in the table of a category: 0 or "weapon", 1 or "armor", 2
    // or "etc"), skills, classes, crests, the player's items and item counts, and the rows of the
    // game database.
    static void GetItemIcon(const FxDelegateArgs& Params);
    static void GetItemName(const FxDelegateArgs& Params);
    static void GetItemInfo(const FxDelegateArgs& Params);
    static void GetSkillInfo(const FxDelegateArgs& Params);
    static void GetClassType(const FxDelegateArgs& Params);
    static void GetClassIndex(const FxDelegateArgs& Params);
    static void GetInventoryItemCount(const FxDelegateArgs& Params);
    static void GetPledgeCrestTex(const FxDelegateArgs& Params);
    static void GetAllianceCrestTex(const FxDelegateArgs& Params);
    static void GetClassnameSysstringIndexByClassIndex(const FxDelegateArgs& Params);
    static void GetClassTransferDegree(const FxDelegateArgs& Params);
    static void GetInventoryItemInfo(const FxDelegateArgs& Params);
    // (table name, then optionally a field name, a value and, for a number field, a second
    // value): the rows of the game database's table, all of them or those whose field holds the
    // value (a number field from the first value to the second): an object for one row, an
    // array for more, undefined for none.
    static void GetGameData(const FxDelegateArgs& Params);

    // The player (or the character chosen in the lobby), a creature by kind (0 by server id, 1 the
    // pet, 2 a summon, 3 the target), and what a context menu on a target offers.
    static void GetPlayerInfo(const FxDelegateArgs& Params);
    static void GetCreatureInfo(const FxDelegateArgs& Params);
    static void GetContextMenuInfo(const FxDelegateArgs& Params);
};
