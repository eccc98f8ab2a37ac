// The script classes of windows: UUIScript, the script class of frame windows, with the script
// events; and UGFxUIScript, that of Flash windows. Both derive from UUIEventManager. Beside them
// UGFxMovieView, the script class of a Flash movie's view.
//
// A script event (eventOnShow ...) calls the script function named by its PANDREL_ name on the
// script object, with a parameter block that holds the event's parameters in declared order.
// Handles of every handle class travel as UWindowHandle references.
#pragma once

#include "ParamMap.h"
#include "Binding/UIEventManager.h"
#include "Binding/ScriptStructsItem.h"

class GFxFlashWnd;
class UWindowHandle;
class User;
struct FPetInfo;
struct FSummonInfo;
struct FUserInfo;
struct PetInfo;
struct SummonInfo;

class PANDREL_API UUIScript : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UUIScript, UUIEventManager)

public:
    // Bit 0 of the flag word: the script's frame window exists.
    static constexpr DWORD FLAG_WindowExists = 0x1;

    // Members start as the zero-filled allocation leaves them.
    UUIScript() {}
    // Leaves the UI event deliveries under way.
    void Destroy() override;
    // A copy takes the owner handle and bit 0 of the flag word only; its other bits stay as they were.
    UUIScript(const UUIScript& Other);
    UUIScript& operator=(const UUIScript& Other);

    UBOOL IsWindowExists() const { return (m_dwScriptFlags & FLAG_WindowExists) != 0; }
    void SetWindowExists(UBOOL bExists)
    {
        m_dwScriptFlags = bExists ? (m_dwScriptFlags | FLAG_WindowExists) : (m_dwScriptFlags & ~FLAG_WindowExists);
    }

    // Binds the script to the handle of its frame window.
    void SetOwnerWndHandle(UWindowHandle* Handle) { m_pOwnerWndHandle = Handle; }

    // (CustomTooltip Info): the answer to the tooltip request being raised (UI event 2960),
    // handed to the console's tooltip manager.
    void execReturnTooltipInfo(FFrame& Stack, void* const Result);

    // The chat natives (Natives/ChatNatives.cpp).
    // (int Id): shows the system message as its game data says.
    void execAddSystemMessage(FFrame& Stack, void* const Result);
    // (string ParamText): one typed parameter ("Type", "param1" to "param3") of the message being built.
    void execAddSystemMessageParam(FFrame& Stack, void* const Result);
    // string (int Id, bool bTextOnly): composes the message with the parameters added since the
    // last end and clears them; the text when bTextOnly (nothing is shown), else shown and "".
    void execEndSystemMessageParam(FFrame& Stack, void* const Result);
    // (string Text): a system line of the chat window without a message id.
    void execAddSystemMessageString(FFrame& Stack, void* const Result);
    // int (out string Marked, string Line, string Keyword1 ... Keyword4): the keywords marked in
    // the line, the longest first; the number of matches. Without a match Marked is the line.
    void execChatNotificationFilter(FFrame& Stack, void* const Result);
    // Color (int Channel): the channel's colour; the first channel's for one out of range.
    void execGetChatColorByType(FFrame& Stack, void* const Result);
    // bool (string Section, string Key): the chat filter switch; false when nothing holds it.
    void execGetChatFilterBool(FFrame& Stack, void* const Result);
    // string (int ChatType): the prefix typed for the chat type; "" for none or out of 0 to 25.
    void execGetChatPrefix(FFrame& Stack, void* const Result);
    // bool (int ChatType, string Prefix): the prefix is the type's, plain or full-width.
    void execIsSameChatPrefix(FFrame& Stack, void* const Result);
    void execEnableChatWndResizing(FFrame& Stack, void* const Result);
    // (string Line): runs the line as if typed in the chat; nothing for an empty line.
    void execExecuteCommand(FFrame& Stack, void* const Result);
    // (string Text) and string (): the system clipboard; an empty text is not copied.
    void execClipboardCopy(FFrame& Stack, void* const Result);
    void execClipboardPaste(FFrame& Stack, void* const Result);
    // (string Text): does nothing.
    void execDebug(FFrame& Stack, void* const Result);
    // (string Action, optional string Arguments): runs the chat command bound to the action.
    void execExecuteCommandFromAction(FFrame& Stack, void* const Result);

    // The formatting natives (Natives/FormatNatives.cpp).
    // string (string Digits): the number in words, with and without the currency word; "" for "".
    void execConvertNumToText(FFrame& Stack, void* const Result);
    void execConvertNumToTextNoZovuz(FFrame& Stack, void* const Result);
    // string (string Digits, int Count): the last Count characters replaced by "0"; "" for "".
    void execCeilingNum(FFrame& Stack, void* const Result);
    // string (float Seconds): the duration in its largest whole unit with the unit's word.
    void execConvertTimeToString(FFrame& Stack, void* const Result);
    // string (int Time): the point in time as system message 713.
    void execConvertTimetoStr(FFrame& Stack, void* const Result);
    // string (int Hours, int Minutes): "hh:mm" of the hours modulo 24 and minutes modulo 60.
    void execGetFormattedTimeStrMMHH(FFrame& Stack, void* const Result);
    // string (): the player's money as decimal digits.
    void execGetZovuzStr(FFrame& Stack, void* const Result);
    // string (int Speed): the attack speed's word.
    void execGetAttackSpeedString(FFrame& Stack, void* const Result);
    // float (float Base, int Exponent) and int (int Base, int Exponent): the power; the int form
    // truncated toward zero, held at the ends of an int when it does not fit (0 for no number).
    void execExpFloat(FFrame& Stack, void* const Result);
    void execExpInt(FFrame& Stack, void* const Result);
    // string (string Text, int Width): starts splitting the text into pieces of the width; the first.
    void execDivideStringWithWidth(FFrame& Stack, void* const Result);

    // The file natives (Natives/FileNatives.cpp). They reach only the client's own folder (the
    // folder above the one the client runs in); any other path lists or deletes nothing.
    // array<DriveInfo> (): the fixed drives.
    void execGetDrivesInfoList(FFrame& Stack, void* const Result);
    // (out array<string> Folders, string Path): the names of the path's subfolders.
    void execGetDirList(FFrame& Stack, void* const Result);
    // (out array<string> Files, string Folder, string Extension): the names of the folder's files
    // ending in the extension; an empty folder is the one the client runs in.
    void execGetFileList(FFrame& Stack, void* const Result);
    // array<FileNameInfo> (string Folder, out array<string> Extensions): the folder's subfolders,
    // then its files whose extension is listed (or "*" is).
    void execGetFilesInfoList(FFrame& Stack, void* const Result);
    // string (): the user's desktop folder; "" when there is none.
    void execGetDesktopPath(FFrame& Stack, void* const Result);
    // (string ReplayName): deletes the replay whose 8-letter stem ends the name, before its extension.
    void execEraseReplayFile(FFrame& Stack, void* const Result);

    // The lobby natives (Natives/LobbyNatives.cpp).
    void execAutoLogin(FFrame& Stack, void* const Result);
    void execCancelWaitingQueueTicket(FFrame& Stack, void* const Result);
    void execExecLobbyEvent(FFrame& Stack, void* const Result);
    void execExecLobbyNextEvent(FFrame& Stack, void* const Result);
    // bool (string Name): 1 to 16 display units (12 under language type 5).
    void execCheckNameLength(FFrame& Stack, void* const Result);
    // bool (string Name): not empty, no filtered word and no NPC's name.
    void execCheckValidName(FFrame& Stack, void* const Result);
    void execCreateNewCharacter(FFrame& Stack, void* const Result);
    void execClearDefaultCharacterInfo(FFrame& Stack, void* const Result);
    void execDefaultCharacterTurn(FFrame& Stack, void* const Result);
    void execDefaultCharacterMouseTurn(FFrame& Stack, void* const Result);
    void execDefaultCharacterStop(FFrame& Stack, void* const Result);
    // (): leaves the game: at once for a console-only client or a replay, else by logging out.
    void execExecQuit(FFrame& Stack, void* const Result);
    // (): back to the character selection, the open questions closed first.
    void execExecRestart(FFrame& Stack, void* const Result);
    // (): from character creation back to the lobby; nothing outside it.
    void execRequestPrevState(FFrame& Stack, void* const Result);
    // Actor (int): the creation screen's sample character; none while none stands.
    void execGetCharacterSelectionActor(FFrame& Stack, void* const Result);
    // Texture (): the captcha picture the console holds; none before one arrived.
    void execGetCaptchaImageTex(FFrame& Stack, void* const Result);

    // The class data natives (Natives/ClassDataNatives.cpp).
    void execCharacterCreateGetClassType(FFrame& Stack, void* const Result);
    void execGetClassRoleType(FFrame& Stack, void* const Result);
    void execGetClassIndex(FFrame& Stack, void* const Result);
    void execGetClassLevel(FFrame& Stack, void* const Result);
    void execGetClassStep(FFrame& Stack, void* const Result);
    void execGetClassType(FFrame& Stack, void* const Result);
    // (int ClassID): from the class information table; "", an empty array or 0 without a record.
    void execGetClassDescription(FFrame& Stack, void* const Result);
    void execGetClassInitialStat(FFrame& Stack, void* const Result);
    void execGetClassRoleName(FFrame& Stack, void* const Result);
    void execGetClassTransferDegree(FFrame& Stack, void* const Result);
    // array<int> (int First, int Second, int Third): the extended initial statistics.
    void execGetClassInitialStatEx(FFrame& Stack, void* const Result);
    // string (int Role): the role name of the role's class (only the role's low byte counts).
    void execGetClassRoleNameByRole(FFrame& Stack, void* const Result);

    // The player, item and skill natives (Natives/PlayerNatives.cpp).
    void execAmILeader(FFrame& Stack, void* const Result);
    void execGetZovuz(FFrame& Stack, void* const Result);
    void execGetAgathionMainSkillList(FFrame& Stack, void* const Result);
    void execGetAgathionSubSkillList(FFrame& Stack, void* const Result);
    void execGetActivityUltimateSkillLevel(FFrame& Stack, void* const Result);
    void execGetDebuffType(FFrame& Stack, void* const Result);
    void execCheckItemLimit(FFrame& Stack, void* const Result);
    void execGetArmorBonusEnchantValue(FFrame& Stack, void* const Result);
    void execGetEnchantedMagicalDamageBonus(FFrame& Stack, void* const Result);
    void execGetEnchantedPhysicalDamageBonus(FFrame& Stack, void* const Result);
    void execGetEnchantedMagicalDefenseBonus(FFrame& Stack, void* const Result);
    void execGetEnchantedPhysicalDefenseBonus(FFrame& Stack, void* const Result);
    void execGetEnchantedShieldDefenseBonus(FFrame& Stack, void* const Result);
    void execClearAllPrivateMarketInfo(FFrame& Stack, void* const Result);
    void execDoAction(FFrame& Stack, void* const Result);
    // (bool bAccept): the answer to a trade request, 1 or 0.
    void execAnswerTradeRequest(FFrame& Stack, void* const Result);
    void execAnswerCoupleAction(FFrame& Stack, void* const Result);
    // bool (out FItemID x4): the player's accessories' server ids; false, nothing written,
    // before the player is in the world.
    void execGetAccessoryItemID(FFrame& Stack, void* const Result);
    // int (FItemID Item): the player's agathion (0 to 4) or decoration (0 to 5) slot holding the
    // item; -1 for none.
    void execGetAgathionIndex(FFrame& Stack, void* const Result);
    void execGetDecoIndex(FFrame& Stack, void* const Result);
    // int (int SkillID, int Level): the alchemy skill's grade type; -1 for none.
    void execGetAlchemySkillGradeType(FFrame& Stack, void* const Result);
    // (int ShotType, out array<FItemInfo>): the first inventory item of each shot of the type.
    void execGetAutoEquipShotList(FFrame& Stack, void* const Result);

    // The world, clan, content and constant natives (Natives/WorldNatives.cpp).
    void execGetCastleName(FFrame& Stack, void* const Result);
    void execGetCastleLocationName(FFrame& Stack, void* const Result);
    void execGetCastleRegionID(FFrame& Stack, void* const Result);
    void execGetClanName(FFrame& Stack, void* const Result);
    void execGetClanNameValue(FFrame& Stack, void* const Result);
    void execGetAllianceCrestTexFromAllianceCrestID(FFrame& Stack, void* const Result);
    void execGetCurrentZoneID(FFrame& Stack, void* const Result);
    void execGetCurrentZoneName(FFrame& Stack, void* const Result);
    void execGetChinaPkString(FFrame& Stack, void* const Result);
    // bool (int ContentID, int Key, out FDynamicContentInfo): false, the structure untouched,
    // without a record.
    void execGetDynamicContentInfo(FFrame& Stack, void* const Result);
    // bool (int ContentID, int Key, int Entry, out FEventContentInfo): the name is written for
    // any record; true only with an entry of that index.
    void execGetEventContentInfo(FFrame& Stack, void* const Result);
    void execGetDominionFlagIconTex(FFrame& Stack, void* const Result);
    void execGetEventAlarmDataCount(FFrame& Stack, void* const Result);
    void execGetEventAlarmDataByIndex(FFrame& Stack, void* const Result);
    void execGetFactionData(FFrame& Stack, void* const Result);
    void execGetConstantBool(FFrame& Stack, void* const Result);
    void execGetConstantInt(FFrame& Stack, void* const Result);
    void execGetConstantFloat(FFrame& Stack, void* const Result);
    void execGetConstantString(FFrame& Stack, void* const Result);

    // The cash shop and event natives (Natives/CashShopNatives.cpp).
    void execZB_ConvertTimeToStr(FFrame& Stack, void* const Result);
    // (int Point, int Second): the restart point request, as RequestRestartPoint.
    void execZB_RequestRestartPoint(FFrame& Stack, void* const Result);
    // string (int GoodsID): the goods item's icon name; the none-name for an unknown id.
    void execGetGoodsIconName(FFrame& Stack, void* const Result);
    // int (int Time, int Part): the year (0), month (1) or day (2); 0 for any other part.
    void execZB_GetDayType(FFrame& Stack, void* const Result);
    void execConvertZBCashShopDayWeek(FFrame& Stack, void* const Result);
    void execGetZb_CashShopCoinToMoneyValue(FFrame& Stack, void* const Result);
    void execZB_GetShowEventUI(FFrame& Stack, void* const Result);
    // The card up-down game's requests: (int Number) a pick; () the reward, a retry, quitting.
    void execCardUpdownGamePickNumber(FFrame& Stack, void* const Result);
    void execCardUpdownGameRewardRequest(FFrame& Stack, void* const Result);
    void execCardUpdownGameRetry(FFrame& Stack, void* const Result);
    void execCardUpdownGameQuit(FFrame& Stack, void* const Result);

    // The settings natives (Natives/SettingsNatives.cpp).
    // bool (string Section, string Key, out Value, string FileName): a key of the ini file the
    // configuration cache finds by that name; false, the value unchanged, for a missing key.
    void execGetINIBool(FFrame& Stack, void* const Result);
    void execGetINIInt(FFrame& Stack, void* const Result);
    void execGetINIFloat(FFrame& Stack, void* const Result);
    void execGetINIString(FFrame& Stack, void* const Result);
    // (string Section, string Key): the option, or its live setting; false, 0, 0.0 or "" for none.
    void execGetOptionBool(FFrame& Stack, void* const Result);
    void execGetOptionInt(FFrame& Stack, void* const Result);
    void execGetOptionFloat(FFrame& Stack, void* const Result);
    void execGetOptionString(FFrame& Stack, void* const Result);

    // The item figure natives (Natives/ItemFigureNatives.cpp).
    void execGetPhysicalDamage(FFrame& Stack, void* const Result);
    void execGetMagicalDamage(FFrame& Stack, void* const Result);
    void execGetPhysicalDefense(FFrame& Stack, void* const Result);
    void execGetMagicalDefense(FFrame& Stack, void* const Result);
    void execGetShieldDefense(FFrame& Stack, void* const Result);
    void execGetSoulShotPower(FFrame& Stack, void* const Result);
    void execGetSpiritShotPower(FFrame& Stack, void* const Result);
    // bool (int ClassID, int CrystalType, int Level, int Kind, out ItemEnchantBonusValue): true.
    void execGetItemBonusEnchantValue(FFrame& Stack, void* const Result);
    // string (int ItemKind, INT64 SlotBits, int ArmorType): the slot's caption; "" for none.
    void execGetSlotTypeString(FFrame& Stack, void* const Result);
    void execGetItemGradeString(FFrame& Stack, void* const Result);
    // string (int CrystalType): the full name of the grade's icon; "" for none.
    void execGetItemGradeTextureName(FFrame& Stack, void* const Result);
    // INT64 (int ClassID): the count over the quest items and the inventory.
    void execGetInventoryItemCount(FFrame& Stack, void* const Result);
    // int (ItemID Item): the player's lowest jewel place (0 to 5) holding the item's server id; -1
    // for none.
    void execGetJewelIndex(FFrame& Stack, void* const Result);

    // The party, pawn and player natives (Natives/PartyNatives.cpp). The natives with an out
    // structure or location answer false, and leave it alone, when the record is missing.
    void execGetPartyMemberCount(FFrame& Stack, void* const Result);
    void execGetPartyMemberInfo(FFrame& Stack, void* const Result);
    void execGetPartyMemberPetInfo(FFrame& Stack, void* const Result);
    void execGetPartyMemberSummonedInfo(FFrame& Stack, void* const Result);
    // bool (int Index, out vector): the member at that place of the party's location records.
    void execGetPartyMemberLocation(FFrame& Stack, void* const Result);
    void execGetPartyMemberLocationWithID(FFrame& Stack, void* const Result);
    void execGetPetInfo(FFrame& Stack, void* const Result);
    void execGetSummonInfo(FFrame& Stack, void* const Result);
    // bool (out UserInfo): the player, else the character selected in the lobby.
    void execGetPlayerInfo(FFrame& Stack, void* const Result);
    void execGetSelectedCharacterInfo(FFrame& Stack, void* const Result);
    // vector (): the player's pawn location; zero without a pawn.
    void execGetPlayerPosition(FFrame& Stack, void* const Result);
    void execGetPawnNameFromServerID(FFrame& Stack, void* const Result);
    // int (int ServerID): 0 unknown, 1 NPC, 2 player, 3 pet or summon.
    void execGetPawnType(FFrame& Stack, void* const Result);
    // vector (int ServerID): where the character shows on the game's canvas, in pixels, through
    // the player's camera; zero without the record, its pawn or the camera.
    void execGetPawnLocFromServerID(FFrame& Stack, void* const Result);
    // string (string Kind): the player's "sell", "buy" or "bulksell" store message; "" otherwise.
    void execGetPrivateShopMessage(FFrame& Stack, void* const Result);
    // bool (out vector): the quest target's position; false, and left alone, at the origin.
    void execGetQuestLocation(FFrame& Stack, void* const Result);

    // The game data natives (Natives/GameDataNatives.cpp).
    // string (int ZoneID): the instance zone's name; "Invalid inzone ID" for none.
    void execGetInZoneNameWithZoneID(FFrame& Stack, void* const Result);
    void execGetNpcString(FFrame& Stack, void* const Result);
    // string (int MasteryID): the clan mastery's name; "" for 0 and below or none.
    void execGetPledgeMasteryName(FFrame& Stack, void* const Result);
    // (int BookID, out MonsterBookUIData): filled only for an entry of a nonzero id.
    void execGetMonsterBookData(FFrame& Stack, void* const Result);
    void execGetManorCount(FFrame& Stack, void* const Result);
    // int (int Index) and string (int Index): -1 and "Invalid" outside the list.
    void execGetManorIDInManorList(FFrame& Stack, void* const Result);
    void execGetManorNameInManorList(FFrame& Stack, void* const Result);
    void execGetSkillInfo(FFrame& Stack, void* const Result);
    // int (int SkillID, int Level, int SubLevel): level and sub-level cut to 16 bits.
    void execGetSkillAvailability(FFrame& Stack, void* const Result);
    // (int Slot, out ShortcutCommandItem): the key that uses the shortcut slot.
    void execGetShortcutString(FFrame& Stack, void* const Result);
    void execGetPledgeCrestTexFromPledgeCrestID(FFrame& Stack, void* const Result);
    // string (int Bits): the numbers of the set bits (1 to 32), joined by ",".
    void execGetLottoString(FFrame& Stack, void* const Result);
    // string (int Value): the low 4 bits, then "," and the 12 bits above them, each when not 0.
    void execGetRaceTicketString(FFrame& Stack, void* const Result);
    // bool (int RegionID, out MinimapRegionIconData): the region's button; false, and left alone,
    // for an unknown region. Its extra point is left as it was.
    void execGetMinimapRegionIconData(FFrame& Stack, void* const Result);
    void execGetPledgeMissionData(FFrame& Stack, void* const Result);
    // (out array<int> IDs): every monster book id in the book's order; empty before it is loaded.
    void execGetMonsterBookIDs(FFrame& Stack, void* const Result);
    // string (int Type): "<label> : <type>" for the item distribution types 0 to 4; "" otherwise.
    void execGetRoutingString(FFrame& Stack, void* const Result);

    // The client environment natives (Natives/ClientEnvironmentNatives.cpp).
    // byte (): the language of "localization.ini", overridden by the forced one of "qv.ini";
    // 0 outside 0 to 13.
    void execGetLanguage(FFrame& Stack, void* const Result);
    void execGetLanguageCustom(FFrame& Stack, void* const Result);
    void execGetInterfaceDir(FFrame& Stack, void* const Result);
    // string (): the game's folder, the current folder less its last seven characters.
    void execGetQvPath(FFrame& Stack, void* const Result);
    // string (): the user's documents folder; "" when there is none.
    void execGetMydocumentPath(FFrame& Stack, void* const Result);
    // string (): the folder of every drive as the shell reports it; "" when there is none.
    void execGetMyComputerPath(FFrame& Stack, void* const Result);
    void execGetLastLoginID(FFrame& Stack, void* const Result);
    void execGetServerType(FFrame& Stack, void* const Result);
    // byte (): 2 on a test server, else 3.
    void execGetReleaseMode(FFrame& Stack, void* const Result);
    void execGetPetitionMethod(FFrame& Stack, void* const Result);
    // int (): 84 under server type 2, else 110.
    void execGetMaxLevel(FFrame& Stack, void* const Result);
    void execGetMaxVitality(FFrame& Stack, void* const Result);
    void execGetMaxNicknameColorIndexCnt(FFrame& Stack, void* const Result);
    // Color (int Index): the nickname colour 0 to 15; opaque white outside the table.
    void execGetNicknameColorWithIndex(FFrame& Stack, void* const Result);
    // string (): the country's icon of the internet-cafe point item, with a default.
    void execGetPcCafeItemIconPackageName(FFrame& Stack, void* const Result);

    // The window handle getters (Natives/WindowHandleGetterNatives.cpp). Each writes None where
    // it has no handle. Get<Class>Handle (string FullName): the registry's handle of the name,
    // made when there is none; None, and reported, when the name's handle is of another class.
    void execGetAnimTextureHandle(FFrame& Stack, void* const Result);
    void execGetBarHandle(FFrame& Stack, void* const Result);
    void execGetButtonHandle(FFrame& Stack, void* const Result);
    void execGetCharacterViewportWindowHandle(FFrame& Stack, void* const Result);
    void execGetChatWindowHandle(FFrame& Stack, void* const Result);
    void execGetCheckBoxHandle(FFrame& Stack, void* const Result);
    void execGetComboBoxHandle(FFrame& Stack, void* const Result);
    void execGetDrawPanelHandle(FFrame& Stack, void* const Result);
    void execGetEditBoxHandle(FFrame& Stack, void* const Result);
    void execGetHtmlHandle(FFrame& Stack, void* const Result);
    void execGetItemWindowHandle(FFrame& Stack, void* const Result);
    void execGetListBoxHandle(FFrame& Stack, void* const Result);
    void execGetListCtrlHandle(FFrame& Stack, void* const Result);
    void execGetMinimapCtrlHandle(FFrame& Stack, void* const Result);
    void execGetMultiEditBoxHandle(FFrame& Stack, void* const Result);
    void execGetNameCtrlHandle(FFrame& Stack, void* const Result);
    void execGetProgressCtrlHandle(FFrame& Stack, void* const Result);
    void execGetPropertyControllerHandle(FFrame& Stack, void* const Result);
    void execGetRadarMapCtrlHandle(FFrame& Stack, void* const Result);
    void execGetRadioButtonHandle(FFrame& Stack, void* const Result);
    void execGetSceneCameraCtrlHandle(FFrame& Stack, void* const Result);
    void execGetSceneMusicCtrlHandle(FFrame& Stack, void* const Result);
    void execGetSceneNpcCtrlHandle(FFrame& Stack, void* const Result);
    void execGetScenePcCtrlHandle(FFrame& Stack, void* const Result);
    void execGetSceneScreenCtrlHandle(FFrame& Stack, void* const Result);
    void execGetSliderCtrlHandle(FFrame& Stack, void* const Result);
    void execGetStatusBarHandle(FFrame& Stack, void* const Result);
    void execGetStatusIconHandle(FFrame& Stack, void* const Result);
    void execGetTabHandle(FFrame& Stack, void* const Result);
    void execGetTextBoxHandle(FFrame& Stack, void* const Result);
    void execGetTextListBoxHandle(FFrame& Stack, void* const Result);
    void execGetTextureHandle(FFrame& Stack, void* const Result);
    void execGetTreeHandle(FFrame& Stack, void* const Result);
    void execGetWebBrowserHandle(FFrame& Stack, void* const Result);
    void execGetWindowHandle(FFrame& Stack, void* const Result);
    // WindowHandle (string Name, WindowHandle Parent, int CloneID): the script handle of the
    // window found below the parent's window, else below the script's own window.
    void execFindHandle(FFrame& Stack, void* const Result);
    // (string Name, int, int): retired; logs a warning and answers None.
    void execGetHandle(FFrame& Stack, void* const Result);
    // UIScript (string Name): the script object of the window, created on demand.
    void execGetScript(FFrame& Stack, void* const Result);

    // The display and sound device natives (Natives/DisplayDeviceNatives.cpp); neutral answers
    // without the device. (out array<ResolutionInfo>): the render device's modes, at most 100.
    void execGetResolutionList(FFrame& Stack, void* const Result);
    // int (): the index of the current screen size at GColorBits in that list; -1 for none.
    void execGetResolutionIndex(FFrame& Stack, void* const Result);
    // (out array<int> Rates, optional int Width = GSEKScreenX, optional int Height = GSEKScreenY):
    // the rates of that size at GColorBits.
    void execGetRefreshRateList(FFrame& Stack, void* const Result);
    void execGetMultiSample(FFrame& Stack, void* const Result);
    // (out int First, out int Second): the device's two shader versions, in its order.
    void execGetShaderVersion(FFrame& Stack, void* const Result);
    // float (): the volume of the music channel.
    void execGetMusicVolume(FFrame& Stack, void* const Result);

    // The local client natives (Natives/LocalClientNatives.cpp).
    void execCanUseAudio(FFrame& Stack, void* const Result);
    void execCanUseJoystick(FFrame& Stack, void* const Result);
    void execGetDisplayWidth(FFrame& Stack, void* const Result);
    void execGetDisplayHeight(FFrame& Stack, void* const Result);
    void execGetCurrentResolution(FFrame& Stack, void* const Result);
    void execGetCurrentIMELang(FFrame& Stack, void* const Result);
    void execGetGameStateName(FFrame& Stack, void* const Result);
    void execGetAppSeconds(FFrame& Stack, void* const Result);
    void execCallGFxFunction(FFrame& Stack, void* const Result);
    void execFishFinalAction(FFrame& Stack, void* const Result);
    // The engine's benchmark and replay modes; nothing without the engine.
    void execBeginBenchMark(FFrame& Stack, void* const Result);
    void execBeginPlay(FFrame& Stack, void* const Result);
    // (string File, int First, int Second).
    void execBeginReplay(FFrame& Stack, void* const Result);
    // The end of the credits and of full-screen movies, and a movie's start: the render flags
    // and the sound channels a movie silences.
    void execEndCredit(FFrame& Stack, void* const Result);
    void execFullScreenMovieStart(FFrame& Stack, void* const Result);
    void execFullScreenMovieEnd(FFrame& Stack, void* const Result);
    void execCanUseHDR(FFrame& Stack, void* const Result);
    void execApplyOptionToDamageText(FFrame& Stack, void* const Result);
    // vector (): where the player last clicked in the world.
    void execGetClickLocation(FFrame& Stack, void* const Result);
    // int (string Name): a new time-measure record's index; -1 without the manager.
    void execAddTimeData(FFrame& Stack, void* const Result);

    // The login natives (Natives/LoginNatives.cpp).
    // (string Account, string Password, int LoginOption): the account login; a refused request
    // shows system message 90; then the login wait state and its message (UI event 5660).
    void execRequestLogin(FFrame& Stack, void* const Result);
    // (): the stored account with its login token ("AutoLogin" of "qv.ini"), then the loading
    // state; nothing without a token. A stored password is never read.
    void execRequestAutoLogin(FFrame& Stack, void* const Result);
    // (int AccountNumber, string Digits): the card key login with the digits' number.
    void execRequestAuthCardKeyLogin(FFrame& Stack, void* const Result);
    // (string Digits): the card key login of the session's account, -1 unless exactly four
    // digits; nothing but system message 1236 for an empty text; then as RequestLogin.
    void execRequestCardKeyLogin(FFrame& Stack, void* const Result);
    // (string CardNumber) and (string Code): the security card and one-time-password logins of the
    // session's account, the text read as a number.
    void execRequestSecurityCardLogin(FFrame& Stack, void* const Result);
    void execRequestGoogleOtpLogin(FFrame& Stack, void* const Result);
    // (INT64 Answer, int) and (INT64 TransactionID): the captcha.
    void execRequestCaptchaAnswer(FFrame& Stack, void* const Result);
    void execRequestRefreshCaptchaImage(FFrame& Stack, void* const Result);
    // (): asks for the single-sign-on token whose answer opens the shop page.
    void execCashShopCoinChargeForSteam(FFrame& Stack, void* const Result);
    // (): back to the login screen through the lobby window (nothing without one); under a token or
    // platform login, the exit dialog instead.
    void execGotoLogin(FFrame& Stack, void* const Result);
    // (bool bAgree): the player's answer to the agreement.
    void execEulaAgree(FFrame& Stack, void* const Result);
    // bool (): whether the login asks for a one-time password.
    void execIsUseOTP(FFrame& Stack, void* const Result);
    // int (): the server number of the last version check.
    void execGetServerNo(FFrame& Stack, void* const Result);
    // (): the server list to the UI, sorted for recommendation.
    void execRequestSortedServerInfo(FFrame& Stack, void* const Result);
    // (int ServerID): the login to a server of the list; an unknown id sends nothing.
    void execRequestLoginServer(FFrame& Stack, void* const Result);
    // int (): the chosen server's age limit (0 for 15, 1 for 18, 2 otherwise).
    void execGetServerAgeLimit(FFrame& Stack, void* const Result);
    // The lobby's secondary password, only while the lobby asks for one: (string Password),
    // (string Current, string New), (string Password).
    void execRequestSecondaryAuthCreate(FFrame& Stack, void* const Result);
    void execRequestSecondaryAuthModify(FFrame& Stack, void* const Result);
    void execRequestSecondaryAuthVerify(FFrame& Stack, void* const Result);
    // (int Slot): restores a character marked for deletion; a negative slot sends nothing.
    void execRequestRestoreCharacter(FFrame& Stack, void* const Result);
    // (int CharacterID): a character's ban information; 0 names the lobby's selected character.
    void execRequestUserBanInfo(FFrame& Stack, void* const Result);

    // The request natives below return nothing; each reads its parameters and sends one request
    // (or none, when its checks drop it).
    // Trading (Natives/ShopRequestNatives.cpp). The list natives take one list text.
    void execRequestMultiSellChoose(FFrame& Stack, void* const Result);
    void execRequestPreviewItem(FFrame& Stack, void* const Result);
    void execRequestRefundItem(FFrame& Stack, void* const Result);
    void execRequestSellItem(FFrame& Stack, void* const Result);
    void execRequestProcureCropList(FFrame& Stack, void* const Result);
    void execRequestSetCrop(FFrame& Stack, void* const Result);
    void execRequestSetSeed(FFrame& Stack, void* const Result);
    void execRequestPackageSend(FFrame& Stack, void* const Result);
    void execRequestWarehouseDeposit(FFrame& Stack, void* const Result);
    void execRequestWarehouseWithdraw(FFrame& Stack, void* const Result);
    // (int Target).
    void execRequestPackageSendableItemList(FFrame& Stack, void* const Result);
    // (string StoreKind): "buy", "sell" or "bulksell"; another text sends nothing.
    void execRequestQuitPrivateShop(FFrame& Stack, void* const Result);
    // (int MerchantID), (int Target), (int Answer).
    void execRequestMoveToMerchant(FFrame& Stack, void* const Result);
    void execRequestStartTrade(FFrame& Stack, void* const Result);
    void execRequestTradeDone(FFrame& Stack, void* const Result);

    // Inventory, dyes and goods (Natives/InventoryRequestNatives.cpp).
    // (), (FItemID Item): a use needs a server id of 1 or more.
    void execRequestItemList(FFrame& Stack, void* const Result);
    void execRequestUseItem(FFrame& Stack, void* const Result);
    // (FItemID Item, INT64 SlotMask): an item worn in slot 0x2, 0x4, 0x10 or 0x20 is unequipped
    // from that slot, whatever mask the script gives.
    void execRequestUnequipItem(FFrame& Stack, void* const Result);
    // (out array<FItemID> Items, out array<int> Positions): nothing unless both are as long and
    // not empty.
    void execRequestSaveInventoryOrder(FFrame& Stack, void* const Result);
    // (INT64 First, FItemID FirstItem, INT64 Second, FItemID SecondItem).
    void execRequestSwapAgathionSlotItems(FFrame& Stack, void* const Result);
    // (int HennaID) or (): the item information needs an id of 1 or more.
    void execRequestHennaEquip(FFrame& Stack, void* const Result);
    void execRequestHennaItemInfo(FFrame& Stack, void* const Result);
    void execRequestHennaItemList(FFrame& Stack, void* const Result);
    void execRequestHennaUnEquip(FFrame& Stack, void* const Result);
    void execRequestHennaUnEquipInfo(FFrame& Stack, void* const Result);
    void execRequestHennaUnEquipList(FFrame& Stack, void* const Result);
    // (), (int Index), (int Index): the goods list (from the kept list when current), an entry's
    // description (UI event 5602 at once), the use of an entry.
    void execRequestGoodsInventoryItemList(FFrame& Stack, void* const Result);
    void execRequestGoodsInventoryItemDesc(FFrame& Stack, void* const Result);
    void execRequestUseGoodsInventoryItem(FFrame& Stack, void* const Result);
    // (int First, INT64 Count), (string Coupon).
    void execRequestWithDrawPremiumItem(FFrame& Stack, void* const Result);
    void execRequestPCCafeCouponUse(FFrame& Stack, void* const Result);

    // Party, clan and faction (Natives/SocialRequestNatives.cpp).
    // (string Name): with the party's looting setting; (string Name).
    void execRequestInviteParty(FFrame& Stack, void* const Result);
    void execRequestInviteMpcc(FFrame& Stack, void* const Result);
    // (int Rule), (int Answer).
    void execRequestPartyLootingModify(FFrame& Stack, void* const Result);
    void execRequestPartyLootingModifyAgreement(FFrame& Stack, void* const Result);
    // (int, int, int, int, string).
    void execRequestPartyMatchWaitList(FFrame& Stack, void* const Result);
    // (int): the second sends nothing.
    void execRequestRegistPartySubstitute(FFrame& Stack, void* const Result);
    void execRequestRegistWaitingSubstitute(FFrame& Stack, void* const Result);
    // (int, int, int).
    void execRequestMenteeWaitingList(FFrame& Stack, void* const Result);
    // Clan item and mission packets: (), (int ItemID), (int ItemID), (int ItemID, int), (int
    // MissionID), and the mission information ().
    void execRequestPledgeItemList(FFrame& Stack, void* const Result);
    void execRequestPledgeItemInfo(FFrame& Stack, void* const Result);
    void execRequestPledgeItemActivate(FFrame& Stack, void* const Result);
    void execRequestPledgeItemBuy(FFrame& Stack, void* const Result);
    void execRequestPledgeMissionReward(FFrame& Stack, void* const Result);
    void execRequestPledgeMissionInfo(FFrame& Stack, void* const Result);
    // (string ClanName) each.
    void execRequestPledgeWar(FFrame& Stack, void* const Result);
    void execRequestSurrenderPledgeWar(FFrame& Stack, void* const Result);
    // (int, int).
    void execRequestUserFactionInfo(FFrame& Stack, void* const Result);

    // Mail and petitions (Natives/MailRequestNatives.cpp).
    // (string Addressee, int, string, string, out array<FPostEntry> Entries, INT64).
    void execRequestSendPost(FFrame& Stack, void* const Result);
    // (int MailID) or ().
    void execRequestReceivePost(FFrame& Stack, void* const Result);
    void execRequestRejectPost(FFrame& Stack, void* const Result);
    void execRequestRequestReceivedPost(FFrame& Stack, void* const Result);
    void execRequestRequestReceivedPostList(FFrame& Stack, void* const Result);
    void execRequestRequestSentPost(FFrame& Stack, void* const Result);
    void execRequestRequestSentPostList(FFrame& Stack, void* const Result);
    void execRequestPostItemList(FFrame& Stack, void* const Result);
    // (): the petition flow the host's petition method chooses; (); (int); (int).
    void execRequestShowPetitionAsMethod(FFrame& Stack, void* const Result);
    void execRequestShowNewUserPetition(FFrame& Stack, void* const Result);
    void execRequestShowStepTwo(FFrame& Stack, void* const Result);
    void execRequestShowStepThree(FFrame& Stack, void* const Result);

    // Contents, records and daily rewards (Natives/ContentRequestNatives.cpp).
    // The curious house: (), (), (), (int), ().
    void execRequestJoinCuriousHouse(FFrame& Stack, void* const Result);
    void execRequestLeaveCuriousHouse(FFrame& Stack, void* const Result);
    void execRequestObservingListCuriousHouse(FFrame& Stack, void* const Result);
    void execRequestObservingCuriousHouse(FFrame& Stack, void* const Result);
    void execRequestLeaveObservingCuriousHouse(FFrame& Stack, void* const Result);
    // (int, int, int, int).
    void execRequestJoinDominionWar(FFrame& Stack, void* const Result);
    // (optional int Value = 1).
    void execRequestInzoneWaitingTime(FFrame& Stack, void* const Result);
    // string (int RewardID): the game data's texts of a one-day reward (empty when unknown); no
    // request.
    void execRequestOneDayRewardDesc(FFrame& Stack, void* const Result);
    void execRequestOneDayRewardPeriod(FFrame& Stack, void* const Result);
    // (int RewardID): the reward's items at once as UI events 20173 to 20175; no request.
    void execRequestOneDayRewardItemList(FFrame& Stack, void* const Result);
    void execRequestOneDayRewardReceive(FFrame& Stack, void* const Result);
    // The to-do list pages, while the to-do list is in use: (int, string), (int), (int); the one-day
    // reward page () always.
    void execRequestTodoListHTML(FFrame& Stack, void* const Result);
    void execRequestTodoListInzone(FFrame& Stack, void* const Result);
    void execRequestTodoListRecommand(FFrame& Stack, void* const Result);
    void execRequestTodoListOneDayReward(FFrame& Stack, void* const Result);
    // () each.
    void execRequestPVPMatchRecord(FFrame& Stack, void* const Result);
    void execRequestRaidRecord(FFrame& Stack, void* const Result);
    void execRequestStartShowDaredeCubeRank(FFrame& Stack, void* const Result);
    void execRequestStopShowDaredeCubeRank(FFrame& Stack, void* const Result);
    // (int, int); (int), which sends nothing.
    void execRequestTutorialMarkPressed(FFrame& Stack, void* const Result);
    void execRequestTutorialQuestionMarkPressed(FFrame& Stack, void* const Result);

    // World, siege and event-content requests (Natives/WorldContentRequestNatives.cpp). () each.
    void execRequestAllAgitInfo(FFrame& Stack, void* const Result);
    void execRequestAllCastleInfo(FFrame& Stack, void* const Result);
    void execRequestAllFortressInfo(FFrame& Stack, void* const Result);
    // (int FortressID).
    void execRequestFortressMapInfo(FFrame& Stack, void* const Result);
    void execRequestFortressSiegeInfo(FFrame& Stack, void* const Result);
    void execRequestDominionInfo(FFrame& Stack, void* const Result);
    void execRequestCuriousHouseHtml(FFrame& Stack, void* const Result);
    void execRequestCancelCuriousHouse(FFrame& Stack, void* const Result);
    // (int QuestID, int): sent only for a dynamic quest the UI knows.
    void execRequestDynamicContentHtml(FFrame& Stack, void* const Result);
    void execRequestDynamicQuestProgressInfo(FFrame& Stack, void* const Result);
    void execRequestDynamicQuestScoreInfo(FFrame& Stack, void* const Result);
    // (int, int, int): sent only for a dynamic quest group of the three values the UI knows.
    void execRequestEventCampaignHtml(FFrame& Stack, void* const Result);
    void execRequestEventCampaignProgressInfo(FFrame& Stack, void* const Result);
    void execRequestEventCampaignScoreInfo(FFrame& Stack, void* const Result);
    // (int).
    void execRequestAddExpandQuestAlarm(FFrame& Stack, void* const Result);
    void execRequestBBSBoard(FFrame& Stack, void* const Result);
    // (string Bypass): an empty text sends nothing.
    void execRequestBypassToServer(FFrame& Stack, void* const Result);
    void execRequestFlyMoveStart(FFrame& Stack, void* const Result);

    // Targets and the world (Natives/WorldRequestNatives.cpp).
    // (), (int ObjectID): nothing without the player's pawn.
    void execRequestSelfTarget(FFrame& Stack, void* const Result);
    void execRequestTargetUser(FFrame& Stack, void* const Result);
    // () each.
    void execRequestTargetCancel(FFrame& Stack, void* const Result);
    void execRequestSkillList(FFrame& Stack, void* const Result);
    void execRequestOpenMinimap(FFrame& Stack, void* const Result);
    // (int Point, int): a negative point sends nothing.
    void execRequestRestartPoint(FFrame& Stack, void* const Result);
    // () each.
    void execRequestObserverModeEnd(FFrame& Stack, void* const Result);
    void execRequestShowVisionMovie(FFrame& Stack, void* const Result);

    // Sky, post effects and weather (Natives/EnvironmentRequestNatives.cpp); nothing reaches the
    // server. The sky natives take one float (the time in hours of the day).
    void execRequestNatureRenderBlendingRate(FFrame& Stack, void* const Result);
    void execRequestNatureRenderDir(FFrame& Stack, void* const Result);
    void execRequestNatureRenderIntensity(FFrame& Stack, void* const Result);
    void execRequestNatureRenderMie(FFrame& Stack, void* const Result);
    void execRequestNatureRenderRayleigh(FFrame& Stack, void* const Result);
    void execRequestNatureRenderTurbidity(FFrame& Stack, void* const Result);
    void execRequestNatureRenderTime(FFrame& Stack, void* const Result);
    // (int, int) and (int): the post-effect switches.
    void execRequestSetPostEffect(FFrame& Stack, void* const Result);
    void execRequestSetColorGradingEffect(FFrame& Stack, void* const Result);
    void execRequestSetHSVConversionEffect(FFrame& Stack, void* const Result);
    void execRequestSetRGBConversionEffect(FFrame& Stack, void* const Result);
    void execRequestSetYCbCrConversionEffect(FFrame& Stack, void* const Result);
    // (int, string, string, float); (float, int, 7 floats) twice; (int, 7 floats).
    void execRequestSetColorGradingVal(FFrame& Stack, void* const Result);
    void execRequestSetHSVVal(FFrame& Stack, void* const Result);
    void execRequestSetYCbCrVal(FFrame& Stack, void* const Result);
    void execRequestSetRGBVal(FFrame& Stack, void* const Result);
    // Weather, without effect: (int) for the particle numbers and the weather effect, (float) for
    // the others.
    void execRequestSetRainEmitterParticleNum(FFrame& Stack, void* const Result);
    void execRequestSetRainMeshScale(FFrame& Stack, void* const Result);
    void execRequestSetRainSpeed(FFrame& Stack, void* const Result);
    void execRequestSetRainWeight(FFrame& Stack, void* const Result);
    void execRequestSetSnowEmitterParticleNum(FFrame& Stack, void* const Result);
    void execRequestSetSnowMeshScale(FFrame& Stack, void* const Result);
    void execRequestSetSnowSpeed(FFrame& Stack, void* const Result);
    void execRequestSetSnowWeight(FFrame& Stack, void* const Result);
    void execRequestSetWeatherEffect(FFrame& Stack, void* const Result);

    // The music companion natives (Natives/MusicCompanionNatives.cpp): the player commands take
    // no parameters and send one command word each; bool QvSonvaleIsInstall; (int Volume) for
    // QvSonvaleSetVolume, sent unchanged.
    void execQvSonvaleTurnOn(FFrame& Stack, void* const Result);
    void execQvSonvaleTurnOff(FFrame& Stack, void* const Result);
    void execQvSonvaleIsInstall(FFrame& Stack, void* const Result);
    void execQvSonvaleLeadInstall(FFrame& Stack, void* const Result);
    void execQvSonvaleGetInfo(FFrame& Stack, void* const Result);
    void execQvSonvalePlay(FFrame& Stack, void* const Result);
    void execQvSonvaleStop(FFrame& Stack, void* const Result);
    void execQvSonvalePlayNextList(FFrame& Stack, void* const Result);
    void execQvSonvalePlayPrevList(FFrame& Stack, void* const Result);
    void execQvSonvalePlayNextSong(FFrame& Stack, void* const Result);
    void execQvSonvalePlayPrevSong(FFrame& Stack, void* const Result);
    void execQvSonvaleToggleMode(FFrame& Stack, void* const Result);
    void execQvSonvaleSetVolume(FFrame& Stack, void* const Result);

    // The feature switch natives (Natives/FeatureSwitchNatives.cpp): no parameters; a bool each,
    // GetUIUserPremiumLevel an int. IsBuilderPC answers from the server's builder level alone.
    void execIsAttendanceSystemEnable(FFrame& Stack, void* const Result);
    void execIsUsePledgeBonus(FFrame& Stack, void* const Result);
    void execIsZb_CashShopCateory(FFrame& Stack, void* const Result);
    void execIsZb_CashShopCoinToMoney(FFrame& Stack, void* const Result);
    void execIsZb_CashShopMainDisable(FFrame& Stack, void* const Result);
    void execIsZb_CashShopPresent(FFrame& Stack, void* const Result);
    void execIsUsingPrimeShop(FFrame& Stack, void* const Result);
    void execIsUseToDoList(FFrame& Stack, void* const Result);
    void execIsUseAutoEquipSoulShot(FFrame& Stack, void* const Result);
    void execIsChinaClient(FFrame& Stack, void* const Result);
    void execIsEnableEngSelection(FFrame& Stack, void* const Result);
    void execIsDaDerIziveState(FFrame& Stack, void* const Result);
    void execIsNative(FFrame& Stack, void* const Result);
    void execIsUseEMailAccount(FFrame& Stack, void* const Result);
    void execIsUseGoodsInvnentory(FFrame& Stack, void* const Result);
    void execIsUseSecondaryAuth(FFrame& Stack, void* const Result);
    void execIsUseSteam(FFrame& Stack, void* const Result);
    void execIsUseTokenLogin(FFrame& Stack, void* const Result);
    void execIsBuilderPC(FFrame& Stack, void* const Result);
    void execGetUIUserPremiumLevel(FFrame& Stack, void* const Result);
    void execGetUseNewPetitionBool(FFrame& Stack, void* const Result);
    void execIsActivedZBCampaignExist(FFrame& Stack, void* const Result);
    void execIsActivedCampaignExist(FFrame& Stack, void* const Result);
    void execIsActivedZoneQuestExist(FFrame& Stack, void* const Result);

    // The character, item and game-state natives (Natives/CharacterQueryNatives.cpp). The
    // structure natives (bool GetTargetInfo(out UserInfo), GetUserInfo(int, out UserInfo)) leave
    // the structure alone when there is nothing to read; a target under a virtual name shows clan
    // id -1. GetUserFactionInfoList(int, out array<UserFactionUIInfo>); GetSummonPoint(out int,
    // out int); the lobby natives take a lobby index; the armour natives an ItemID, the skill
    // natives an ItemID, a level and a sub-level; the stackable-list natives a key and a value.
    void execGetTargetInfo(FFrame& Stack, void* const Result);
    void execGetUserInfo(FFrame& Stack, void* const Result);
    void execGetUserFactionInfoList(FFrame& Stack, void* const Result);
    void execGetSummonPoint(FFrame& Stack, void* const Result);
    void execHasClanCrest(FFrame& Stack, void* const Result);
    void execHasClanEmblem(FFrame& Stack, void* const Result);
    void execIsUsePrivateStore(FFrame& Stack, void* const Result);
    void execIsPlayerStand(FFrame& Stack, void* const Result);
    void execIsPKMode(FFrame& Stack, void* const Result);
    void execIsPlayerOnWorldRaidServer(FFrame& Stack, void* const Result);
    void execIsActivateCharacter(FFrame& Stack, void* const Result);
    void execIsDisciplineCharacter(FFrame& Stack, void* const Result);
    void execIsScheduledToDeleteCharacter(FFrame& Stack, void* const Result);
    void execIsMagicalArmor(FFrame& Stack, void* const Result);
    void execIsSigilArmor(FFrame& Stack, void* const Result);
    void execIsSongDance(FFrame& Stack, void* const Result);
    void execIsTriggerSkill(FFrame& Stack, void* const Result);
    void execIsStackableItem(FFrame& Stack, void* const Result);
    void execHasStackableItemInInventory(FFrame& Stack, void* const Result);
    void execHasStackableItemInWareHouse(FFrame& Stack, void* const Result);
    void execGetTeleportBookMarkCount(FFrame& Stack, void* const Result);
    void execGetTeleportFlagCount(FFrame& Stack, void* const Result);
    void execIsFullScreen(FFrame& Stack, void* const Result);
    void execIsKeyDown(FFrame& Stack, void* const Result);
    void execIsNowMovieCapturing(FFrame& Stack, void* const Result);

    // The tutorial, UI definition and resource natives (Natives/TutorialResourceNatives.cpp):
    // bool GetTutorialBody(int, int, out TutorialBody), kept as passed when there is no such page;
    // GetTutorialIndices(out array<TutorialIndex>); byte GetXMLControlIndex(string); string
    // GetXMLControlString(byte); Texture GetTexture(string), "Default.BlackTexture" for a missing
    // one; string GetSystemDir(); InitCreditState() and InitFishViewportWnd(int) do nothing.
    void execGetTutorialBody(FFrame& Stack, void* const Result);
    void execGetTutorialIndices(FFrame& Stack, void* const Result);
    void execGetXMLControlIndex(FFrame& Stack, void* const Result);
    void execGetXMLControlString(FFrame& Stack, void* const Result);
    void execGetTexture(FFrame& Stack, void* const Result);
    void execGetSystemDir(FFrame& Stack, void* const Result);
    void execInitCreditState(FFrame& Stack, void* const Result);
    void execInitFishViewportWnd(FFrame& Stack, void* const Result);

    // The UI editor's selection natives (Natives/TrackerNatives.cpp): WindowHandle
    // GetTrackerAttachedWindow(), the last selected window's handle or none;
    // GetTrackerAttachedWindowList(out array<WindowHandle>), the selected windows' handles in
    // selection order; ClearTracker(); DeleteAttachedWindow(); ExecuteAlign(int Kind).
    void execGetTrackerAttachedWindow(FFrame& Stack, void* const Result);
    void execGetTrackerAttachedWindowList(FFrame& Stack, void* const Result);
    void execClearTracker(FFrame& Stack, void* const Result);
    void execDeleteAttachedWindow(FFrame& Stack, void* const Result);
    void execExecuteAlign(FFrame& Stack, void* const Result);

    // The small action natives (Natives/ClientActionNatives.cpp): ProcessChatMessage(string Line,
    // int ChatKind, bool bStopMacros); the fixed-type chat natives (string Text);
    // ProcessPartyMatchChatMessage(int ChatType, string Text); PlayConsoleSound(int Index);
    // PlaySound and PlaySoundUntilEnd(string Name); OpenGivenURL(string), which opens only http
    // and https addresses; PledgeBonusReward(int); the others take no parameters.
    void execProcessChatMessage(FFrame& Stack, void* const Result);
    void execProcessCommandChatMessage(FFrame& Stack, void* const Result);
    void execProcessCommandInterPartyChatMessage(FFrame& Stack, void* const Result);
    void execProcessPetitionChatMessage(FFrame& Stack, void* const Result);
    void execProcessPartyMatchChatMessage(FFrame& Stack, void* const Result);
    void execPlayConsoleSound(FFrame& Stack, void* const Result);
    void execPlaySound(FFrame& Stack, void* const Result);
    void execPlaySoundUntilEnd(FFrame& Stack, void* const Result);
    void execOpenGivenURL(FFrame& Stack, void* const Result);
    void execOpenQvHome(FFrame& Stack, void* const Result);
    void execOpenMovieCaptureDir(FFrame& Stack, void* const Result);
    void execMovieCaptureToggle(FFrame& Stack, void* const Result);
    void execRefuseLogin(FFrame& Stack, void* const Result);
    void execPledgeBonusOpen(FFrame& Stack, void* const Result);
    void execPledgeBonusReward(FFrame& Stack, void* const Result);
    void execPledgeBonusRewardList(FFrame& Stack, void* const Result);
    void execRefreshPrivateMarketInfo(FFrame& Stack, void* const Result);
    void execNotifyFriendRejectState(FFrame& Stack, void* const Result);
    // (int64 Offered, bool bShop): the extra success rate the offered value gives the recipe last
    // shown in the recipe book (false) or a recipe shop (true).
    void execRefreshRecipeOfferingRate(FFrame& Stack, void* const Result);
    // (string FileName): writes the ini file back from the configuration cache and drops it from
    // the cache (Natives/SettingsNatives.cpp).
    void execRefreshINI(FFrame& Stack, void* const Result);
    // Clan and alliance requests (Natives/ClanRequestNatives.cpp). The picture uploads (string
    // path) always return false; the dialog natives () send nothing.
    void execRequestAllianceRegisterCrestByFilePath(FFrame& Stack, void* const Result);
    // (int, int).
    void execRequestClanAskJoin(FFrame& Stack, void* const Result);
    // (string PlayerName, int).
    void execRequestClanAskJoinByName(FFrame& Stack, void* const Result);
    // (string Sponsor, string Pupil) each.
    void execRequestClanAssignPupil(FFrame& Stack, void* const Result);
    void execRequestClanDeletePupil(FFrame& Stack, void* const Result);
    // (int Grade); (int Grade, out array<int> Privileges).
    void execRequestClanAuth(FFrame& Stack, void* const Result);
    void execRequestEditClanAuth(FFrame& Stack, void* const Result);
    // (string Member, int Grade); (); (int, string Member) each.
    void execRequestClanChangeGrade(FFrame& Stack, void* const Result);
    void execRequestClanGradeList(FFrame& Stack, void* const Result);
    void execRequestClanMemberAuth(FFrame& Stack, void* const Result);
    void execRequestClanMemberInfo(FFrame& Stack, void* const Result);
    // (int, string, int, string).
    void execRequestClanReorganizeMember(FFrame& Stack, void* const Result);
    // (string Member, string Nickname).
    void execRequestClanChangeNickName(FFrame& Stack, void* const Result);
    // (int, string Member): a confirmation dialog; (string ClanName, int): a confirmation dialog, or
    // a refusal for the clan master.
    void execRequestClanExpelMember(FFrame& Stack, void* const Result);
    void execRequestClanLeave(FFrame& Stack, void* const Result);
    // (string ClanName).
    void execRequestCreatePledge(FFrame& Stack, void* const Result);
    void execRequestClanDeclareWar(FFrame& Stack, void* const Result);
    // (string ClanName); (int UserID): the clan manager asks the scripts to confirm.
    void execRequestClanDeclareWarWithClanName(FFrame& Stack, void* const Result);
    void execRequestClanDeclareWarWithUserID(FFrame& Stack, void* const Result);
    // (int, int).
    void execRequestClanWarList(FFrame& Stack, void* const Result);
    void execRequestClanWithdrawWar(FFrame& Stack, void* const Result);
    // (string ClanName).
    void execRequestClanWithdrawWarWithClanName(FFrame& Stack, void* const Result);
    void execRequestClanRegisterCrest(FFrame& Stack, void* const Result);
    void execRequestClanRegisterCrestByFilePath(FFrame& Stack, void* const Result);
    void execRequestClanRegisterEmblem(FFrame& Stack, void* const Result);
    void execRequestClanRegisterEmblemByFilePath(FFrame& Stack, void* const Result);
    void execRequestClanUnregisterCrest(FFrame& Stack, void* const Result);
    void execRequestClanUnregisterEmblem(FFrame& Stack, void* const Result);
    // Party substitutes, duels, the post box, the membership query and the advertisement block
    // list (Natives/DuelPostRequestNatives.cpp).
    // (int, int, int), (int), (int, int, int).
    void execRequestAcceptWaitingSubstitute(FFrame& Stack, void* const Result);
    void execRequestDeletePartySubstitute(FFrame& Stack, void* const Result);
    void execRequestExchangeSubstitute(FFrame& Stack, void* const Result);
    // (string TargetName, int), (int, int, int), ().
    void execRequestDuelStart(FFrame& Stack, void* const Result);
    void execRequestDuelAnswerStart(FFrame& Stack, void* const Result);
    void execRequestDuelSurrender(FFrame& Stack, void* const Result);
    // (int PostID); (out array<int> PostIDs) twice: the count, then every id.
    void execRequestCancelSentPost(FFrame& Stack, void* const Result);
    void execRequestDeleteReceivedPost(FFrame& Stack, void* const Result);
    void execRequestDeleteSentPost(FFrame& Stack, void* const Result);
    // (), (string, string).
    void execRequestAskMemberShip(FFrame& Stack, void* const Result);
    void execRequestBlockListForAD(FFrame& Stack, void* const Result);

    // Skills, class changes and actions (Natives/SkillActionRequestNatives.cpp).
    // (int, int, int, int) each but the enchant information's (int, int, int); the sub-clan skill
    // is sent only for the acquire type (its third value) 3.
    void execRequestAcquireSkillInfo(FFrame& Stack, void* const Result);
    void execRequestAcquireSkill(FFrame& Stack, void* const Result);
    void execRequestAcquireSkillSubClan(FFrame& Stack, void* const Result);
    void execRequestExEnchantSkillInfo(FFrame& Stack, void* const Result);
    void execRequestExEnchantSkillInfoDetail(FFrame& Stack, void* const Result);
    void execRequestExEnchantSkill(FFrame& Stack, void* const Result);
    // (), (int), ().
    void execRequestAlchemySkillList(FFrame& Stack, void* const Result);
    void execRequestChangeToAwakenedClass(FFrame& Stack, void* const Result);
    void execRequestCallToChangeClass(FFrame& Stack, void* const Result);
    // (int ObjectID, vector Location) each.
    void execRequestAction(FFrame& Stack, void* const Result);
    void execRequestAttack(FFrame& Stack, void* const Result);
    void execRequestAssist(FFrame& Stack, void* const Result);
    // (int, FItemID Skill, int, int): the skill's class id in second place.
    void execRequestDispel(FFrame& Stack, void* const Result);

    // The cash shop, attendance and rewards (Natives/CashShopRequestNatives.cpp).
    // (int), (int ProductID, int Flag), (), (int), (int), (int ProductID, int Count),
    // (int, int, string Receiver, string Message), (int, read and not sent), (int, int, int),
    // (int Score), ().
    void execRequestZB_ProductList(FFrame& Stack, void* const Result);
    void execRequestZB_ProductInfo(FFrame& Stack, void* const Result);
    void execRequestZB_RecentProductList(FFrame& Stack, void* const Result);
    void execRequestZB_AddBasketProductInfo(FFrame& Stack, void* const Result);
    void execRequestZB_DeleteBasketProductInfo(FFrame& Stack, void* const Result);
    void execRequestZB_BuyProduct(FFrame& Stack, void* const Result);
    void execRequestZB_PresentBuyProduct(FFrame& Stack, void* const Result);
    void execRequestZB_GamePoint(FFrame& Stack, void* const Result);
    void execRequestZB_EventRankerList(FFrame& Stack, void* const Result);
    void execRequestZB_MinigameInsertScore(FFrame& Stack, void* const Result);
    void execRequestZB_MinigameLoadScores(FFrame& Stack, void* const Result);
    // (): nothing on the edition server (server type 2).
    void execRequestZB_CashShopNewICon(FFrame& Stack, void* const Result);
    // int (): the cash shop's one-time set-up of its category tabs; 1 when it set them up or the
    // shop is off, 0 when done before or the tabs are off or missing.
    void execRequestZb_CashShopCateoryIndex(FFrame& Stack, void* const Result);
    // (), (byte Button), (), (), (int), (), (int).
    void execRequestAccountAttendanceInfo(FFrame& Stack, void* const Result);
    void execRequestAccountAttendanceReward(FFrame& Stack, void* const Result);
    void execRequestAttendanceWndOpen(FFrame& Stack, void* const Result);
    void execRequestAttendanceCheck(FFrame& Stack, void* const Result);
    void execRequestCardReward(FFrame& Stack, void* const Result);
    void execRequestEntireCardRewardList(FFrame& Stack, void* const Result);
    void execRequestCastleWarSeasonReward(FFrame& Stack, void* const Result);

    // Items (Natives/ItemActionRequestNatives.cpp).
    // (FItemID Item, INT64 Count) each: the item's server id and the count.
    void execRequestAddTradeItem(FFrame& Stack, void* const Result);
    void execRequestDestroyItem(FFrame& Stack, void* const Result);
    // (FItemID Item, INT64 Count, vector Location): nothing without the player; system message 179
    // while the player's pawn cannot drop.
    void execRequestDropItem(FFrame& Stack, void* const Result);
    // (string ListText) each: "merchant", "num", then "ClassID_%d" and the 64-bit "Count_%d".
    void execRequestBuyItem(FFrame& Stack, void* const Result);
    void execRequestBuySeed(FFrame& Stack, void* const Result);
    // (), (int, int, int), ().
    void execRequestBuySellUIClose(FFrame& Stack, void* const Result);
    void execRequestChangeAttributeItem(FFrame& Stack, void* const Result);
    void execRequestChangeAttributeCancel(FFrame& Stack, void* const Result);
    // (FItemID Item, INT64 Count) each, and ().
    void execRequestCrystallizeEstimate(FFrame& Stack, void* const Result);
    void execRequestCrystallizeItem(FFrame& Stack, void* const Result);
    void execRequestCrystallizeItemCancel(FFrame& Stack, void* const Result);
    // (string Name): an unusable name raises UI event 1030 with system message 591, one of more
    // than 16 double-byte code page bytes with 80.
    void execRequestChangePetName(FFrame& Stack, void* const Result);

    // The character lobby (Natives/CharacterRequestNatives.cpp).
    // (): cancels the card key login and returns to the login state.
    void execRequestCardKeyLoginCancel(FFrame& Stack, void* const Result);
    // (string Name): the console sends names of 1 to 24 characters.
    void execRequestCharacterNameCreatable(FFrame& Stack, void* const Result);
    // (int Slot): the lobby window's selection.
    void execRequestCharacterSelect(FFrame& Stack, void* const Result);
    // (string Name, int Race, int Job, int Sex, int HairType, int HairColor, int FaceType): the
    // creation window's request; nothing without that window.
    void execRequestCreateCharacter(FFrame& Stack, void* const Result);
    // (int Slot): nothing for a negative slot; through the secondary password's check when that
    // is on.
    void execRequestDeleteCharacter(FFrame& Stack, void* const Result);
    // (): asks the host to quit, not forced.
    void execRequestExit(FFrame& Stack, void* const Result);

    // The nickname, the NPC zoom camera and the natives without work
    // (Natives/NicknameCameraRequestNatives.cpp).
    // (int ColorIndex, string Nickname, FItemID Item): nothing for a colour outside 0 to 15 or a
    // nickname the name check refuses (it shows its own message); the item's class id is sent.
    void execRequestChangeNicknameNColor(FFrame& Stack, void* const Result);
    // (): ends the engine's NPC zoom camera when it is on; nothing reaches the server.
    void execRequestFinishNPCZoomCamera(FFrame& Stack, void* const Result);
    // () each; they do nothing.
    void execRequestFishRanking(FFrame& Stack, void* const Result);
    void execRequestChangeDiamondMesh(FFrame& Stack, void* const Result);
    void execRequestChangeParticleEmitter(FFrame& Stack, void* const Result);
    void execRequestCreateRainEffect(FFrame& Stack, void* const Result);
    void execRequestCreateSnowEffect(FFrame& Stack, void* const Result);
    void execRequestDeleteRainEffect(FFrame& Stack, void* const Result);
    void execRequestDeleteSnowEffect(FFrame& Stack, void* const Result);

    // System messages and display strings (Natives/SystemMessageNatives.cpp).
    // string (int Id): the message's text; "" outside 0 to 9999.
    void execGetSystemMessage(FFrame& Stack, void* const Result);
    // (int Id, out SystemMsgData): the message's record; outside 0 to 9999 empty texts, zeros and
    // opaque black.
    void execGetSystemMsgInfo(FFrame& Stack, void* const Result);
    // string (int Id): the system string; "" outside 0 to 9999.
    void execGetSystemString(FFrame& Stack, void* const Result);
    // string (int Id, int Number): the message with the number as its parameter.
    void execGetSystemMessageWithParamNumber(FFrame& Stack, void* const Result);
    // string (string Format, optional string Param1 ... Param5): the "$" parameters replaced.
    void execMakeFullSystemMsg(FFrame& Stack, void* const Result);
    // string (int ClassID): "name-additional name", or the name alone; "" for no name.
    void execMakeFullItemName(FFrame& Stack, void* const Result);
    // string (string Digits) and string (INT64 Value): grouped by thousands with ",".
    void execMakeCostString(FFrame& Stack, void* const Result);
    void execMakeCostStringINT64(FFrame& Stack, void* const Result);
    // string (int Rank): the clan rank's name; "" without the clan manager.
    void execGetUserRankString(FFrame& Stack, void* const Result);
    // string (int WeaponType): the type's name for 1 to 18 where it has one, else "".
    void execGetWeaponTypeString(FFrame& Stack, void* const Result);

    // Text measurement and time texts (Natives/TextMeasureNatives.cpp).
    // (string Text, string FontName, out int Width, out int Height): 0 and 0 for a font that does
    // not exist; (string Text, out int Width, out int Height) in the default font.
    void execGetTextSize(FFrame& Stack, void* const Result);
    void execGetTextSizeDefault(FFrame& Stack, void* const Result);
    // string (int Width): the next piece of the text DivideStringWithWidth started; "" when none.
    void execNextStringWithWidth(FFrame& Stack, void* const Result);
    // string (): the local time as "hh:mm:ss".
    void execGetTimeString(FFrame& Stack, void* const Result);
    // (int Time, out QvUITime): the local calendar parts of the time; nothing for 0.
    void execGetTimeStruct(FFrame& Stack, void* const Result);
    // string (int Seconds): the largest unit that is not zero; days, hours and minutes; the
    // topping buff's form.
    void execMakeBuffTimeStr(FFrame& Stack, void* const Result);
    void execMakeTimeStr(FFrame& Stack, void* const Result);
    void execMakeToppingBuffTimeStr(FFrame& Stack, void* const Result);
    // (int Index): the console's time-measure timers; an index without a timer is ignored.
    void execMeasureTimeOn(FFrame& Stack, void* const Result);
    void execMeasureTimeOff(FFrame& Stack, void* const Result);
    void execMeasureTimeStart(FFrame& Stack, void* const Result);
    void execMeasureTimeEnd(FFrame& Stack, void* const Result);
    // Private stores (Natives/PrivateStoreNatives.cpp).
    // (string Mode, string ListText): "buy", "buyList", "sell" or "sellList"; an item missing a
    // required value is left out, and the count sent is that of the items that follow.
    void execSendPrivateShopList(FFrame& Stack, void* const Result);
    // (string Mode, string Message): the title of the "sell", "buy" or "bulksell" store.
    void execSetPrivateShopMessage(FFrame& Stack, void* const Result);

    // Option and ini setters (Natives/SettingsNatives.cpp).
    // (string Section, string Key, value): through the option manager into "Option.ini", or the
    // chat filter's into "ChatFilter.ini".
    void execSetOptionBool(FFrame& Stack, void* const Result);
    void execSetOptionInt(FFrame& Stack, void* const Result);
    void execSetOptionFloat(FFrame& Stack, void* const Result);
    void execSetOptionString(FFrame& Stack, void* const Result);
    void execSetChatFilterBool(FFrame& Stack, void* const Result);
    // (int Level): 0 (farthest) to 4 (nearest) as the clipping distances; other levels do nothing.
    void execSetPawnClippingRange(FFrame& Stack, void* const Result);
    void execSetTerrainClippingRange(FFrame& Stack, void* const Result);
    // (string Section, string Key, value, string File): into the configuration cache, under the
    // file as it is named.
    void execSetINIBool(FFrame& Stack, void* const Result);
    void execSetINIInt(FFrame& Stack, void* const Result);
    void execSetINIFloat(FFrame& Stack, void* const Result);
    void execSetINIString(FFrame& Stack, void* const Result);

    // Display and game settings (Natives/DisplaySettingNatives.cpp): host settings written at
    // once, some with the engine operation that shows the change. One int or bool each unless said.
    void execSetAntialiasing(FFrame& Stack, void* const Result);
    void execSetBackgroundEffect(FFrame& Stack, void* const Result);
    void execSetEnableGammaCorrection(FFrame& Stack, void* const Result);
    void execSetFixedDefaultCamera(FFrame& Stack, void* const Result);
    void execSetIgnoreFriendInviting(FFrame& Stack, void* const Result);
    void execSetIgnorePartyInviting(FFrame& Stack, void* const Result);
    void execSetModelingDetail(FFrame& Stack, void* const Result);
    void execSetMotionDetail(FFrame& Stack, void* const Result);
    void execSetReflectionEffect(FFrame& Stack, void* const Result);
    void execSetShaderWaterEffect(FFrame& Stack, void* const Result);
    void execSetShadow(FFrame& Stack, void* const Result);
    void execSetRenderCharacterCount(FFrame& Stack, void* const Result);
    void execSetWeatherEffect(FFrame& Stack, void* const Result);
    void execShowEnableTrackerBox(FFrame& Stack, void* const Result);
    void execShowExampleAnimation(FFrame& Stack, void* const Result);
    void execShowVirtualWindowBackground(FFrame& Stack, void* const Result);
    void execSetDOF(FFrame& Stack, void* const Result);
    void execSetDepthBufferShadow(FFrame& Stack, void* const Result);
    void execSetEnableWindowDefaultGamma(FFrame& Stack, void* const Result);
    void execSetTextureDetail(FFrame& Stack, void* const Result);
    void execSetHDR(FFrame& Stack, void* const Result);
    // (int Width, int Height): only a screen mode the render device offers.
    void execSetResolution(FFrame& Stack, void* const Result);
    void execSetEffectDetail(FFrame& Stack, void* const Result);
    void execSetQvShader(FFrame& Stack, void* const Result);
    void execSetUseHDRRenderEffect(FFrame& Stack, void* const Result);
    // () (), (int Width, int Height): the movie recorder.
    void execSetMovieCaptureHighQuality(FFrame& Stack, void* const Result);
    void execSetMovieCaptureLowQuality(FFrame& Stack, void* const Result);
    void execSetMovieCaptureResolution(FFrame& Stack, void* const Result);
    void execToggleReplayRec(FFrame& Stack, void* const Result);
    void execSwitchSingleMeshMode(FFrame& Stack, void* const Result);

    // Environment, post effects and sound (Natives/EnvironmentSettingNatives.cpp): the values go
    // to the engine unchanged. The switches take a bool, the test colours a Color.
    void execSetEnableActorAmbient(FFrame& Stack, void* const Result);
    void execSetEnableBspAmbient(FFrame& Stack, void* const Result);
    void execSetEnableGodRay(FFrame& Stack, void* const Result);
    void execSetEnableHsvActorLight(FFrame& Stack, void* const Result);
    void execSetEnableHsvStaticMeshLight(FFrame& Stack, void* const Result);
    void execSetEnableHsvTerrainLight(FFrame& Stack, void* const Result);
    void execSetEnableLightMapIntensity(FFrame& Stack, void* const Result);
    void execSetEnableSkyBoxColor(FFrame& Stack, void* const Result);
    void execSetEnableSkyBspAmbient(FFrame& Stack, void* const Result);
    void execSetEnableStaticMeshAmbient(FFrame& Stack, void* const Result);
    void execSetEnableTerrainAmbient(FFrame& Stack, void* const Result);
    void execSetTestActorAmbientColor(FFrame& Stack, void* const Result);
    void execSetTestBspAmbientColor(FFrame& Stack, void* const Result);
    void execSetTestHsvActorLightColor(FFrame& Stack, void* const Result);
    void execSetTestHsvStaticMeshLightColor(FFrame& Stack, void* const Result);
    void execSetTestHsvTerrainLightColor(FFrame& Stack, void* const Result);
    void execSetTestSkyBoxColor(FFrame& Stack, void* const Result);
    void execSetTestSkyBspAmbientColor(FFrame& Stack, void* const Result);
    void execSetTestStaticMeshAmbientColor(FFrame& Stack, void* const Result);
    void execSetTestTerrainAmbientColor(FFrame& Stack, void* const Result);
    // (float, float) and (float, float, float).
    void execSetTestBeastLightMapIntensity(FFrame& Stack, void* const Result);
    void execSetTestGodRayOption(FFrame& Stack, void* const Result);
    // (float Hours): the time of day, hours and minutes.
    void execSetEnvTime(FFrame& Stack, void* const Result);
    // (bool), (float, float, float): the client's test gamma.
    void execSetEnableGammaSetting(FFrame& Stack, void* const Result);
    void execSetTestGammaSetting(FFrame& Stack, void* const Result);
    // (4 floats), (byte Alpha), (bool).
    void execSetHDRRenderVal(FFrame& Stack, void* const Result);
    void execSetMotionBlurAlpha(FFrame& Stack, void* const Result);
    void execSetMotionBlurUse(FFrame& Stack, void* const Result);
    // (float Volume): channels 0 to 5.
    void execSetAmbientVolume(FFrame& Stack, void* const Result);
    void execSetEffectVolume(FFrame& Stack, void* const Result);
    void execSetMusicVolume(FFrame& Stack, void* const Result);
    void execSetSystemVoiceVolume(FFrame& Stack, void* const Result);
    void execSetNpcVoiceVolume(FFrame& Stack, void* const Result);
    void execSetSoundVolume(FFrame& Stack, void* const Result);
    void execTutorialVoiceOn(FFrame& Stack, void* const Result);
    void execTutorialVoiceOff(FFrame& Stack, void* const Result);

    // Lobby, login and credits (Natives/LobbyCreditNatives.cpp).
    void execResetCharacterPosition(FFrame& Stack, void* const Result);
    // (int Index): a lobby slot of 0 to 7 that holds a character.
    void execSetSelectedCharacter(FFrame& Stack, void* const Result);
    // (int Index): the game start, through the secondary password when it is in use.
    void execStartGame(FFrame& Stack, void* const Result);
    // (int Index, int).
    void execShowDefaultCharacter(FFrame& Stack, void* const Result);
    void execSetDefaultCharacter(FFrame& Stack, void* const Result);
    // (int ClassIndex, int HairStyle, int HairColor, int FaceStyle).
    void execSetCharacterStyle(FFrame& Stack, void* const Result);
    void execStopLogin(FFrame& Stack, void* const Result);
    // (string Account).
    void execSaveLastLoginID(FFrame& Stack, void* const Result);
    // (string Message): UI event 581 unless empty.
    void execShowMessageInLogin(FFrame& Stack, void* const Result);
    void execStartCredit(FFrame& Stack, void* const Result);

    // The script's window, chat input and small actions (Natives/WindowActionNatives.cpp).
    // (bool): style bit 0x800000 on the script's window, which then moves last among its siblings.
    void execSetAlwaysOnBack(FFrame& Stack, void* const Result);
    // (): the owner window closes on Escape.
    void execSetClosingOnESC(FFrame& Stack, void* const Result);
    void execSetDefaultPosition(FFrame& Stack, void* const Result);
    // (string Text, bool bAppend) and (ItemID Item, string Name): UI event 560 for the chat input.
    void execSetChatMessage(FFrame& Stack, void* const Result);
    void execSetItemTextLink(FFrame& Stack, void* const Result);
    // (): opens the charge page of "qv.ini" [URL] "GamePointURL" in the browser.
    void execShowCashChargeWebSite(FFrame& Stack, void* const Result);
    void execResponsePetitionAlarm(FFrame& Stack, void* const Result);
    // (int Group, int Item).
    void execSelectChangeAttributeItem(FFrame& Stack, void* const Result);
    // (int Slot, int ItemID): slots 1 to 4.
    void execSoulShotSlotClicked(FFrame& Stack, void* const Result);
    void execSoulShotSlotSelected(FFrame& Stack, void* const Result);
    void execStopMacro(FFrame& Stack, void* const Result);
    // (string Sound).
    void execStopSound(FFrame& Stack, void* const Result);
    // (ItemID Skill, int CoolTimeKind): used when its cool time is over.
    void execUseSkill(FFrame& Stack, void* const Result);

    // String and number utilities (Natives/StringUtilityNatives.cpp).
    // (string Text, string Delimiter, out array<string> Parts): the array emptied, then the parts
    // in order; the text as the one part when either is empty.
    void execStringIntoArray(FFrame& Stack, void* const Result);
    // bool (string Text, string Keywords, string Delimiter): every non-blank keyword occurs in the
    // text, letter case ignored; false when any of the three is empty.
    void execStringMatching(FFrame& Stack, void* const Result);
    // string (string).
    void execToLower(FFrame& Stack, void* const Result);
    void execToUpper(FFrame& Stack, void* const Result);
    // int (float): held to the int range, 0 for NaN; and float (float).
    void execappCeil(FFrame& Stack, void* const Result);
    void execappFloor(FFrame& Stack, void* const Result);
    void execappRound(FFrame& Stack, void* const Result);
    void execappFractional(FFrame& Stack, void* const Result);

    // Conversions of engine records into script structures. The pet and summon forms do nothing
    // when either pointer is null; User2FUserInfo leaves the structure alone for a null user.
    void Pet2FSummonInfo(const SummonInfo* Record, FSummonInfo* Info);
    void Pet2FPetInfo(const PetInfo* Record, FPetInfo* Info);
    void User2FUserInfo(const User* Record, FUserInfo* Info);

    // Script events.
    void eventOnLoad();
    void eventOnShow();
    void eventOnHide();
    void eventOnTick();
    void eventOnEvent(INT EventID, const FString& Param);
    void eventOnEventWithParamMap(INT EventID, FParamMap Params);
    void eventOnRegisterEvent();
    void eventOnEnterState(FName State);
    void eventOnExitState(FName State);
    void eventOnMinimize();
    void eventOnDefaultPosition();
    void eventOnSendPacketWhenHiding();
    void eventOnDrawerShowFinished();
    void eventOnDrawerHideFinished();
    void eventOnReceivedCloseUI();
    void eventOnTimer(INT TimerID);
    void eventOnSetFocus(UWindowHandle* Window, DWORD bFocused);
    void eventOnKeyDown(UWindowHandle* Window, BYTE Key);
    void eventOnKeyUp(UWindowHandle* Window, BYTE Key);
    void eventOnLButtonDown(UWindowHandle* Window, INT X, INT Y);
    void eventOnLButtonUp(UWindowHandle* Window, INT X, INT Y);
    void eventOnLButtonDblClick(UWindowHandle* Window, INT X, INT Y);
    void eventOnRButtonDown(UWindowHandle* Window, INT X, INT Y);
    void eventOnRButtonUp(UWindowHandle* Window, INT X, INT Y);
    void eventOnRButtonDblClick(UWindowHandle* Window, INT X, INT Y);
    void eventOnMButtonDown(UWindowHandle* Window, INT X, INT Y);
    void eventOnMButtonUp(UWindowHandle* Window, INT X, INT Y);
    void eventOnMouseMove(UWindowHandle* Window, INT X, INT Y);
    void eventOnMouseOver(UWindowHandle* Window);
    void eventOnMouseOut(UWindowHandle* Window);
    void eventOnDragItemStart(const FString& WindowName, FItemInfo Item);
    void eventOnDragItemEnd(const FString& WindowName);
    void eventOnDropItem(const FString& WindowName, FItemInfo Item, INT X, INT Y);
    void eventOnDropItemWithHandle(UWindowHandle* Window, FItemInfo Item, INT X, INT Y);
    void eventOnDropItemSource(const FString& WindowName, FItemInfo Item);
    void eventOnDropWnd(UWindowHandle* Target, UWindowHandle* Dropped, INT X, INT Y);
    void eventOnClickButton(const FString& Name);
    void eventOnClickButtonWithHandle(UWindowHandle* Button);
    void eventOnRClickButton(const FString& Name);
    void eventOnButtonTimer(DWORD bFired);
    void eventOnClickCheckBox(const FString& WindowName);
    void eventOnComboBoxItemSelected(const FString& WindowName, INT Index);
    void eventOnChangeEditBox(const FString& WindowName);
    void eventOnCompleteEditBox(const FString& WindowName);
    void eventOnChatMarkedEditBox(const FString& WindowName);
    void eventOnClickItem(const FString& WindowName, INT Index);
    void eventOnDBClickItem(const FString& WindowName, INT Index);
    void eventOnRClickItem(const FString& WindowName, INT Index);
    void eventOnRDBClickItem(const FString& WindowName, INT Index);
    void eventOnSelectItemWithHandle(UWindowHandle* Window, INT Index);
    void eventOnDBClickItemWithHandle(UWindowHandle* Window, INT Index);
    void eventOnRClickItemWithHandle(UWindowHandle* Window, INT Index);
    void eventOnLButtonClickListBoxItem(const FString& WindowName, INT Index);
    void eventOnRButtonClickListBoxItem(const FString& WindowName, INT Index);
    void eventOnDBClickListBoxItem(const FString& WindowName, INT Index);
    void eventOnClickListCtrlRecord(const FString& WindowName);
    void eventOnDBClickListCtrlRecord(const FString& WindowName);
    void eventOnTabSplit(const FString& TabName);
    void eventOnTabMerge(const FString& TabName);
    void eventOnProgressTimeUp(const FString& WindowName);
    void eventOnModifyCurrentTickSliderCtrl(const FString& WindowName, INT Tick);
    void eventOnTextureAnimEnd(UWindowHandle* Control);
    void eventOnPropertyControllerResize(UWindowHandle* Control, INT Height);
    void eventOnHtmlMsgHideWindow(UWindowHandle* Control);
    void eventOnFlashCtrlMsg(UWindowHandle* Control, const FString& Message);
    void eventOnCallUCFunction(const FString& First, const FString& Second);

    // The handle of the frame window this script belongs to; null until bound.
    UWindowHandle* m_pOwnerWndHandle;
    DWORD m_dwScriptFlags;
};

class PANDREL_API UGFxUIScript : public UUIScript
{
    DECLARE_SCRIPT_CLASS(UGFxUIScript, UUIScript)

public:
    // The kept Flash window; else the one named as this object, or by Name when it is given
    // (found in the transient package and kept, also when it is another window); null when there
    // is none.
    GFxFlashWnd* FindFlashWnd(const FString& Name = FString());
    // Forgets the window in every Flash window script that keeps it (its destruction does).
    static void ForgetFlashWnd(const GFxFlashWnd* Window);

    // The natives of Flash window scripts (Handles/GFxUIScriptNatives.cpp). Without its window a
    // window native does nothing (IsShowWindow then answers false).
    void execSetTimer(FFrame& Stack, void* const Result);
    void execKillTimer(FFrame& Stack, void* const Result);
    void execGetUserPremiumLevel(FFrame& Stack, void* const Result);
    void execSetHUD(FFrame& Stack, void* const Result);
    void execSetClosingOnESC(FFrame& Stack, void* const Result);
    void execSetStateChangeNotification(FFrame& Stack, void* const Result);
    void execSetRestartableFlash(FFrame& Stack, void* const Result);
    // (bool): adds or removes the style bit.
    void execSetAlwaysOnTop(FFrame& Stack, void* const Result);
    void execSetDefaultShow(FFrame& Stack, void* const Result);
    void execSetAlwaysFullAlpha(FFrame& Stack, void* const Result);
    void execSetMsgPassThrough(FFrame& Stack, void* const Result);
    void execIgnoreUIEvent(FFrame& Stack, void* const Result);
    // (bool): false keeps the window from taking the focus when shown.
    void execSetHavingFocus(FFrame& Stack, void* const Result);
    void execSetModal(FFrame& Stack, void* const Result);
    void execSetRenderOnTop(FFrame& Stack, void* const Result);
    void execSetHasGFxTextField(FFrame& Stack, void* const Result);
    // (bool bIMEEnabled): the movie has a text field, with or without input-method composition.
    void execHasTextField(FFrame& Stack, void* const Result);
    void execMakeRenderToTexture(FFrame& Stack, void* const Result);
    // (string WindowName): the named window the first time, else this script's window.
    void execShowWindow(FFrame& Stack, void* const Result);
    void execHideWindow(FFrame& Stack, void* const Result);
    void execIsShowWindow(FFrame& Stack, void* const Result);
    void execSetFocus(FFrame& Stack, void* const Result);
    void execBringToFront(FFrame& Stack, void* const Result);
    void execSetNextFocus(FFrame& Stack, void* const Result);
    // (string Target, int Point, int TargetPoint, int OffsetX, int OffsetY).
    void execSetAnchor(FFrame& Stack, void* const Result);
    // (out float X, out float Y, int Point): where a window of this size sits anchored at the
    // point (1 to 9) of the screen; other points write nothing.
    void execGetAnchorPointFromWindow(FFrame& Stack, void* const Result);
    // (float RateX, float RateY): the window's centre as a share of the screen, each clamped to 0..1.
    void execSetFixedPositionRate(FFrame& Stack, void* const Result);
    void execApplyFixedPositionRate(FFrame& Stack, void* const Result);
    void execForceToMoveMousePos(FFrame& Stack, void* const Result);
    // (int HandlerType): adds that callback set to the window's movie (a type without a set, or
    // outside the valid range, is logged and changes nothing).
    void execRegisterDelegateHandler(FFrame& Stack, void* const Result);
    // (string ContainerName): the window whose movie loads this one, created and shown when needed.
    void execSetContainer(FFrame& Stack, void* const Result);
    void execRegisterEvent(FFrame& Stack, void* const Result);
    void execRegisterGFxEvent(FFrame& Stack, void* const Result);
    void execRegisterGFxEventForLoaded(FFrame& Stack, void* const Result);
    void execRegisterState(FFrame& Stack, void* const Result);
    void execSetRotateCursor(FFrame& Stack, void* const Result);
    void execUnsetRotateCursor(FFrame& Stack, void* const Result);
    void execSendCommandToServer(FFrame& Stack, void* const Result);
    void execShowFlashFromFilePath(FFrame& Stack, void* const Result);
    void execFlashMoviePlayStart(FFrame& Stack, void* const Result);
    void execFlashMoviePlayEnd(FFrame& Stack, void* const Result);
    // bool (): false; nothing is saved for Flash windows.
    void execSetGFxFromSavedInfo(FFrame& Stack, void* const Result);
    void execIsSavedInfo(FFrame& Stack, void* const Result);

    // The value natives (Handles/GFxUIScriptValueNatives.cpp).
    // (out UGFxValue) and (out array<UGFxValue>, int Count): new value objects.
    void execAllocGFxValue(FFrame& Stack, void* const Result);
    void execAllocGFxValues(FFrame& Stack, void* const Result);
    void execDeallocGFxValue(FFrame& Stack, void* const Result);
    void execDeallocGFxValues(FFrame& Stack, void* const Result);
    // (out UGFxValue): a new object or array of the window's movie.
    void execCreateObject(FFrame& Stack, void* const Result);
    void execCreateArray(FFrame& Stack, void* const Result);
    // (out UGFxValue, int FunctionID): a function of the movie served by the program's handler.
    void execGetFunction(FFrame& Stack, void* const Result);
    // bool (out UGFxValue, string Path).
    void execGetVariable(FFrame& Stack, void* const Result);
    // bool (string Function, out array<UGFxValue> Args, out UGFxValue Result).
    void execInvoke(FFrame& Stack, void* const Result);
    // (out UGFxValue, string Member): the licence-agreement text.
    void execSetEulaText(FFrame& Stack, void* const Result);

    // Script events of Flash windows.
    void eventOnFocus(DWORD bFocused, DWORD Flag);
    void eventOnFlashLoaded();
    void eventOnCallUCLogic(INT Value, const FString& Text);

private:
    GFxFlashWnd* m_pFlashWnd;
};

// The script class of a Flash movie's view: a host object of the script side with neither
// members nor natives of its own.
class PANDREL_API UGFxMovieView : public UInteractions
{
    DECLARE_SCRIPT_CLASS(UGFxMovieView, UInteractions)
};
