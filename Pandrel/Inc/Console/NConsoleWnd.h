// NConsoleWnd: the UI console object, the module's implementation of the host's UI-console
// interface. The host constructs it through its class, calls Init with the engine, Tick once per
// frame and Destroy at the end; the console owns the root window manager, the root window
// "Console" and the managers the rest of the module shares, and runs the UI timers.
#pragma once

#include "Chat/NCBuilderCommandManager.h"
#include "GameData/NCGoodsInventoryManager.h"
#include "Handlers/OlympiadUserMap.h"
#include "ContentRecords.h"
#include "Handlers/CastleInfoMap.h"
#include "Handlers/FlyMoveDestInfo.h"
#include "Handlers/LuckyGameResult.h"
#include "Handlers/NCAutoSoulShots.h"
#include "Binding/ScriptClass.h"
#include "SteamAPI.h"
#include "Console/UIGameStateManager.h"
#include "ItemWindows/NCItemInfo.h"
#include "Window/NCGeometry.h"
#include "Win32Types.h"
#include "UserRecord.h"
#include "SkillRecords.h"
#include "GameDataRecords.h"
#include "ItemRecords.h"

#include <memory>

class AController;
class APawn;
class ULevel;
class NCAnnounceWnd;
class NCCharacterViewportWnd;
class NCLobbyWnd;
class NCNpcViewerWnd;
class NCCardKeyLoginWnd;
class NCWarningWnd;
class AQuorvanePlayerController;
class UViewport;
class FSceneNode;
class NCConsole;
class NCConstantManager;
class NCDataManager;
class NCEventMatchData;
class NCSceneEditorItem;
struct FSceneSaveRequest;
struct FCharacterCreateRecord;
struct DynamicQuestAlarm;
struct NCDialogBoxInfo;
struct FOfferingItemList;
class NCChatChannelManager;
class NCInventoryManager;
class NCItem;
class NCPledgeDataManager;
class NCShortCutItem;
class NCShortcutItemManager;
class NCShortcutManager;
class NCMacroGameServices;
struct MacroRecord;
class NCShortcutUseServices;
class NConsoleGameServices;
class NCTimeMeasureManager;
class NCTooltipManager;
class NCTrackerManager;
class NCVirtualWndMain;
class NCWindowBase;
class NCWnd;
class NCXMLChatManager;
class NCHtmlFrame;
class FHtmlActionViewer;
struct FHtmlPageString;
class QvWordWrapperWnd;
class QvPledgeManagerBase;
struct FPledgeMissionInfoRecord;
struct FPledgeMissionRewardCountRecord;
struct ConsoleInfoCache;
struct PledgeInfo;
struct BitmapInfoHeader;
struct PetInfo;
struct SummonInfo;
struct PartyInfo;
struct FPostListEntry;
struct FReceivedPostRecord;
struct FCashShopProduct;
struct FVipProductRecord;
struct FLuckyGameReward;
struct QvSonvaleData;
struct FBeautySaleEntry;
struct FBeautyPurchaseEntry;
struct FBeautyPurchaseItem;
struct FAgitFunctionInfo;
struct FAgitAvailability;
struct FQvQuestNameData;
struct FQvSheathingEntry;
class NPersonalConnectionDataManager;
class UCanvas;
class UGameEngine;
class FQvClanInterface;
class UInput;
class UTexture;
class FAuxRenderTarget;
class FQvNameable;
class FRenderInterface;
class FSceneNode;
class UUIDataManager;
class NCParam;
class User;
struct FAlchemyMixResult;
struct FAlchemySkillEntry;
struct FArmorEnchantBonusValue;
struct FQvActionData;
struct FQvServerObjectInfo;
struct FQvVehicleData;
struct FItemEnchantBonusValue;
namespace qv
{
class C_AlchemyConversion;
class C_AlchemyTryMixCube;
class C_EX_ENCHANT_RETRY_TO_PUT_ITEMS_INFO;
class C_EX_DECO_NPC_SET;
}

// The account's characters as the engine delivers them after the server login: how many, the
// account's kind and premium level, the dormant-account notice, and the records by name.
struct FCharacterSelectionInfo
{
    INT Count = 0;
    BYTE AccountKind = 0;
    INT PremiumLevel = 0;
    BYTE bDormantNotice = 0;
    BYTE DormantValue = 0;
    const TMap<FString, User>* Users = nullptr;
};

// Walks the lobby characters from the first.
struct FLobbyCharacterIterator
{
    TArray<User>* Characters = nullptr;
    INT Index = 0;
};

// The single-sign-on token the login server sends for the shop page.
struct FSSOAuthnToken
{
    INT bValid = 0;
    FString Token;
};

// One UI timer: counted in frame time by the console, never by the operating system.
struct NCTimerInfo
{
    INT ID;
    // Milliseconds.
    UINT Interval;
    UBOOL bKilled;
    // Seconds since the last firing.
    FLOAT Elapsed;
    // The window notified when the timer fires; may be null.
    NCWindowBase* Owner;
};

class PANDREL_API NConsoleWnd : public UQvConsoleWnd
{
    DECLARE_SCRIPT_CLASS(NConsoleWnd, UQvConsoleWnd)

    NConsoleWnd();

    // Host entry points.
    // Finalize, then frees the scene editor's data and what a console not initialised was
    // given, then the host's Destroy.
    void Destroy() override;
    // 0 for a null engine; else keeps the engine and initialises on the game window of its
    // first viewport; 1.
    INT Init(UGameEngine* Engine) override;
    // The frame: UI timers, manager ticks (the UI state's update among them), window ticks, the
    // Flash UI, chat, a pending UI state change, builder commands and the Steam callbacks, in
    // that order.
    void Tick(FLOAT DeltaSeconds) override;

    // Creates the root window manager, the root window and the managers, then the XML UI and the
    // Flash UI. Once only; always 1.
    INT Initialize(HWND Window);
    // Loads the UI definition and creates its windows; 0, with the reason on the UI debug
    // output, when either fails.
    INT InitializeXMLUI();
    // Starts the Flash UI (unless bAlreadySetUp) and creates its windows; 0 on the first failure.
    INT InitializeGFxUI(INT bAlreadySetUp);
    // Tears down everything Initialize made: the window tree first, then the managers; the scene
    // editor's steps go and no item tooltip stays shown. Runs once per Initialize, and does
    // nothing on a console that is not initialised.
    void Finalize();

    // Called for every window being destroyed: its timers are killed and it stops ticking.
    void OnDestroyWnd(NCWindowBase* Window);

    // UI and Flash reloads (NConsoleWndReload.cpp).
    // Asks the next Tick for a UI reload without recompiling ("SkipCompile"), or a full one.
    void RequestReloadUI();
    void RequestReloadUIFull();
    // Asks the next Tick to go back to the login screen.
    void GotoLoginNextTick() { m_bGotoLoginPending = 1; }
    // Asks the next Tick to rebuild the Flash UI with the options.
    void RequestReloadFlash(const FString& Options);
    UBOOL IsReloadUIPending() const { return m_bReloadUIPending; }
    UBOOL IsReloadFlashPending() const { return m_bReloadFlashPending; }
    UBOOL IsGotoLoginPending() const { return m_bGotoLoginPending; }
    const FString& GetReloadOptions() const { return m_ReloadOptions; }
    // Saves the layout, drops every window of the old UI from the state lists, the Flash UI and
    // the console's own lists, reloads the UI definition and its windows, then the Flash UI, and
    // puts the saved windows back. Without bKeepOptions the reload skips compiling. 0 when the
    // definition could not be reloaded.
    INT ReloadUI(INT bKeepOptions);
    // Destroys the Flash UI and builds it again; 0 when it could not be built.
    INT ReloadFlash(const FString& Options);
    void DestroyGFxSystem();
    // Builds the Flash package and starts the Flash UI on it, then enters the current UI state
    // again so that its windows show; 0 on the first failure.
    INT EnableGFxSystem(const FString& Options);
    // The Flash package converter over the movies: 0 only when it failed ("skipcompile" in the
    // options skips it).
    INT BuildGFxPackage(const FString& Options);
    // Compiles the UI scripts and converts the definition documents into the cache; 1 on success
    // (never without the host's script compiler).
    INT XMLConvert();

    // Host queries and values (NConsoleWndEntries.cpp).
    INT IsFullScreen();
    INT EndFullScreen();
    // The control of that dotted name, searched from the top windows; null when there is none.
    NCWnd* FindXMLControl(const FString& Name);
    void SetHostValue1(INT Value) { m_nHostValue1 = Value; }
    INT GetHostValue1() const { return m_nHostValue1; }
    void SetHostValue2(INT Value) { m_nHostValue2 = Value; }
    INT GetHostValue2() const { return m_nHostValue2; }
    void SetCompassZoneCode(INT Code) { m_nCompassZoneCode = Code; }
    INT IsCompassZone12() const { return m_nCompassZoneCode == 12; }
    INT IsCompassZone11() const { return m_nCompassZoneCode == 11; }
    // The player's zone type: the compass zone code last received.
    INT GetZoneType() const { return m_nCompassZoneCode; }
    // The login was accepted: UI event 5650.
    void OnLoginOK();
    // 1 unless the reason is 15.
    INT IsGotoLobby(INT Reason) const { return Reason != 15; }
    // When the Flash UI runs: the Flash windows drawn without the XML UI, and the frame's unloads.
    void RenderPureFlashes();
    void ConsolePostUpdate();
    // An NPC speaks: sender object id, chat kind, NPC id + 1,000,000 and the text from the stack;
    // the line goes to the chat. 0 for a missing or empty text.
    INT OnNPCSay(QvParamStack& Stack);
    // A received chat line: sender id, chat kind, sender name, text and, for kinds 2, 4 and 9, the
    // relation and level values. The name may give way to a virtual name, announcements turn
    // "[=address title=]" into web links, the plain pieces are filtered, and the line goes to the
    // chat manager (whispers also to the recent whisper names). 0 when there is no line to show.
    INT DisplayChatMsg2(QvParamStack& Stack);
    // Whether a sender's name of the kind may be replaced by a virtual name.
    static INT NeedToHideName(INT Kind);
    // Each "[=address title=]" as a web link between link markers.
    static FString ApplyURLTag(const FString& Text);
    // The name a say text refers to: 1 item, 2 NPC, 3 skill (at level 1), 4 quest (ID2 its
    // level); empty for an unknown one and for the other kinds.
    FString GetNameBySayFStrIDType(INT Kind, INT ID, INT ID2);
    // Friends, blocked players, the in-zone party history, friend chat and post friends
    // (Handlers/Friends/NConsoleWndFriends.cpp): the server's lists and answers go to the personal
    // connection manager, which raises their UI events.
    NPersonalConnectionDataManager* GetPersonalConnectionData() const { return m_pPersonalConnectionData; }
    void ReceiveFriendAddRequestResult(QvParamStack& Stack);
    void ReceiveFriendAddRequest(const FString& Name, INT Kind);
    // The server's friend added and friend list notices change nothing: the answers and the
    // detail records carry the lists.
    void ReceiveFriendAdd(QvParamStack& Stack);
    void ReceiveFriendRemove(QvParamStack& Stack);
    void ReceiveFriendList(QvParamStack& Stack);
    void ReceiveFriendStatusLogin(const FString& Name);
    void ReceiveFriendStatusLogout(const FString& Name, INT Ignored);
    void ReceiveFriendStatusLevel(const FString& Name, INT Level);
    void ReceiveFriendStatusClassID(const FString& Name, INT ClassID);
    void ReceiveFriendDetailInfo(QvParamStack& Stack);
    void ReceiveBlockAddResult(QvParamStack& Stack);
    void ReceiveBlockRemoveResult(QvParamStack& Stack);
    void ReceiveBlockDetailInfo(QvParamStack& Stack);
    void BeginBlockList();
    void AddBlockList(QvParamStack& Stack);
    void EndBlockList();
    void BeginInzonePartyHistory();
    void AddInzonePartyHistory(QvParamStack& Stack);
    void EndInzonePartyHistory();
    void BeginFriendList();
    void AddFriendList(QvParamStack& Stack);
    void EndFriendList();
    // A null name or text is dropped; the text is filtered before it is shown.
    void ReceiveFriendChat(INT Kind, const TCHAR* Name, const TCHAR* Text);
    void OnExConfirmAddingPostFriend(const FString& Name, INT Result);
    // A count, then that many names.
    void OnExReceiveShowPostFriend(QvParamStack& Stack);
    INT RequestFriendDetailInfo(const FString& Name);
    INT RequestUpdateFriendMemo(const FString& Name, const FString& Memo);
    // Asks for the memo only of a blocked name.
    INT RequestBlockDetailInfo(const FString& Name);
    INT RequestUpdateBlockMemo(const FString& Name, const FString& Memo);
    INT RequestInzonePartyInfoHistory();
    INT NotifyRejectState(QvParamStack& Stack);
    INT SendFriendChatMessage(const TCHAR* Name, const TCHAR* Text);
    INT RequestAddingPostFriend(const TCHAR* Name);
    INT RequestDeletingPostFriend(const TCHAR* Name);
    INT RequestPostFriendList();
    INT RequestBlockMemoInfo(QvParamStack& Stack);
    INT RequestBlockListForAD(FString First, FString Second);
    // Pages of the HTML dialect from the server, and the links clicked in them
    // (Handlers/Html/NConsoleWndHtmlPages.cpp).
    // An NPC's page (item id 0), a readable item's (above 0) or a page of no window (below 0):
    // a dialog for mode 0, 2 or 3 and outside the NPC zoom zone, else the zoom camera's screen
    // lines for mode 1.
    void ReceiveHtmlMessage(INT Mode, const FString& Html, INT ItemID);
    void ReceiveQuestHtmlMessage(INT Mode, const FString& Html, INT QuestID);
    // The screen lines of a page's body; nothing changes for a page without an HTML element.
    void LoadStringsFromHTML(const FString& Html);
    void ResetNpcHtmlParser();
    INT IsNpcZoomModeEnded() const;
    // Shows the next screen line; 0 when none is left.
    INT DisplayNextNpcHtmlScreenMsg();
    const TArray<FHtmlPageString>* GetNpcScreenLines() const;
    // The screen message (UI event 140, or 141 with the flag) from its values on the stack.
    void OnExShowScreenMessage(QvParamStack& Stack, INT bNpcString);
    // The server's screen message of an NPC string: the same values, always UI event 140.
    void OnExShowScreenMessageNPCString(QvParamStack& Stack);
    // Tutorial pages: kind 1 a page text (UI event 2430), kind 2 a page file (2431).
    void ReceiveTutorialShowHtml(INT Kind, const FString& Text);
    void SendEventTutorialShowHtmlString(INT ViewerType, const FString& Html);
    void ShowHtmlViewer(INT ViewerType, const FString& File);
    void ReceiveTutorialCloseHtml();
    // The player reached a tutorial: UI event 1511 with its id, type and name.
    void SendUIEvent_ArriveTutorial(INT Type, INT TutorialID);
    // The tutorial events the server wants to hear of; an event sharing a bit with the mask is
    // sent once (its bits then leave the mask).
    void SetTutorialEventMask(INT Mask) { m_nTutorialEventMask = Mask; }
    INT GetTutorialEventMask() const { return m_nTutorialEventMask; }
    void ReportTutorialEvent(INT EventBits);
    // The board window: UI event 1200 with "OK" and, when ok, the eight commands and the address.
    void ShowBoardPacket(INT bOK, QvParamStack& Stack);
    // A link text of a page: "BYPASS" texts go to the game server with the page's form values in
    // place of their "$" names (2 when "-h" asks to hide the page, 1 sent, 0 nothing to send);
    // any other text goes to the root window.
    INT ControllerExecution(const FString& Text, FHtmlActionViewer* Viewer, INT ViewType);
    INT ControllerExecution(const FString& Text, FHtmlActionViewer* Viewer);
    INT RequestBypassToServer(QvParamStack& Stack);
    INT RequestTutorialBypassToServer(QvParamStack& Stack);

    // The board and link requests of the engine's network object.
    INT RequestBBSWrite(QvParamStack& Stack);
    INT RequestLinkHtml(QvParamStack& Stack);
    INT RequestTutorialLinkHtml(QvParamStack& Stack);

    // Auto soulshots: kinds 0 to 3, the server's numbers of the shot types.
    void SetAutoSoulShotValue(INT Value) { m_nAutoSoulShotValue = Value; }
    INT GetAutoSoulShotValue() const { return m_nAutoSoulShotValue; }
    void SetAutoSoulShotExtra(INT Value) { m_nAutoSoulShotExtra = Value; }
    INT GetAutoSoulShotExtra() const { return m_nAutoSoulShotExtra; }
    INT IsAutoSoulShotCooling(INT Kind) const;
    void SetAutoSoulShotCoolTime(INT Kind, FLOAT Seconds);
    INT GetAutoSoulShotState(INT Kind) const;
    FLOAT GetAutoSoulShotCoolTime(INT Kind) const;
    // Whether the client uses automatic shots: the host's flag of the server type (1 and 2 only).
    static UBOOL IsUseAutoSoulShot();
    // The automatic shot state, for the shortcut bar's queries.
    const NCAutoSoulShots& GetAutoSoulShots() const { return m_AutoSoulShots; }

    // UI timers of GConsoleWnd. NSetTimer appends a timer and returns its id; NKillTimer marks the
    // first live timer of that id and owner killed (1), or finds none (0).
    static INT NSetTimer(INT TimerID, UINT Interval, NCWindowBase* Owner);
    static INT NKillTimer(INT TimerID, NCWindowBase* Owner);
    // The timer pass of a frame: removes killed timers, advances the others and notifies the
    // owners of those due (script event OnTimer, then message 275), in creation order.
    void ProcessTimerTick(FLOAT DeltaSeconds);

    // Windows of GConsoleWnd that get Tick every frame: added once, removed wherever listed.
    static void EnableTick(NCWnd* Window);
    static void DisableTick(NCWnd* Window);
    const TArray<NCWnd*>& GetTickingWindows() const { return m_TickingWindows; }

    // Shows a line in the UI debug window of the root window (kind 1 error, 2 warning, else a
    // script line when ScriptFlag is set, or a plain one); dropped while there is no such window.
    void PrintMsgUIDebugWnd(const TCHAR* Text, INT Kind, INT ScriptFlag);
    // The same for the Flash debug window (kind 1 error, 2 warning, else plain).
    void PrintMsgGFxDebugWnd(const TCHAR* Text, INT Kind);
    // The developers' text console (NConsoleManager): a line in the colour of its log kind, with a
    // line break when bNewLine is set; showing and hiding the console. ClearConsole only makes sure
    // the text console exists.
    void PrintConsole(const TCHAR* Text, INT Kind, INT bNewLine);
    void PrintConsole(const FString& Text, INT Kind, INT bNewLine) { PrintConsole(*Text, Kind, bNewLine); }
    void ShowConsole();
    void HideConsole();
    void ClearConsole();

    // The Steam overlay was opened or closed.
    void OnGameOverlayActivated(GameOverlayActivated_t* Record);

    // The keyboard movement commands: one per direction of movement and turning. A command
    // holds the key that pressed it until the key goes up.
    struct KeyboardInputCommand
    {
        INT Key = 0;
        const TCHAR* Command = nullptr;
        const TCHAR* Press = nullptr;
        const TCHAR* Stop = nullptr;
        const TCHAR* Release = nullptr;
        // When the held key is up: the release command on the input object, once.
        void Tick(UInput* Input);
    };
    static constexpr INT KeyboardCommandCount = 8;
    // A movement alias pressed by Key runs its press command and holds the key (running macros
    // stop first); a stop alias runs the release command. The input object runs the command with
    // the action state (1 press, 3 release) and Amount as its delta, both 0 again afterwards. 0
    // when the alias is neither or there is no input object.
    INT ExecuteKeyboardShortcutCommand(const FString& Alias, INT Key, DOUBLE Amount);
    const KeyboardInputCommand& GetKeyboardCommand(INT Index) const { return m_KeyboardCommands[Index]; }

    // Input and render entry (NConsoleWndInput.cpp).
    // A window message of the game window (the first argument is not read): key press times,
    // the console's own keys, then the root window manager; a key nobody takes goes to the
    // shortcut keys, and what is left the host console state may claim. 1 when handled; 0 before
    // Initialize and after Finalize.
    INT DispatchWndMsg(HWND Window, UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // The engine's own input events (host key, action 1 press / 3 release, axis value): the
    // mouse buttons and the wheel become window messages at the pointer's screen position.
    INT MasterConsoleEventProcess(INT Key, INT Action, FLOAT Value) override;
    // Paints every shown window over Canvas, bound to the drawing device for this pass only.
    INT ConsolePostRender(UCanvas* Canvas) override;
    // Routes the frame's mouse move, once.
    void PostProcessMessage() override;
    // The name plates and chat balloons, forwarded to the name-plate manager
    // (Overlays/NConsoleWndNamePlates.cpp).
    void ReadyForReservedTargetName() override;
    INT DrawTargetName(FSceneNode* Scene, FRenderInterface* RenderInterface, const FVector& Location, DWORD& NameColor,
                       User* Target, INT TargetingKind, INT Ignored, DWORD& NickNameColor) override;
    INT DrawTargetName(FSceneNode* Scene, INT Ignored, const FVector& Location, DWORD& NameColor, FQvNameable* Object,
                       INT TargetingKind, INT IgnoredToo, DWORD& NickNameColor) override;
    void DrawReservedTargetName(FSceneNode* Scene, FRenderInterface* RenderInterface) override;
    void NotifyChangedChatText(INT ActorID) override;
    void NotifyClearedChatBox() override;
    UBOOL IsUseGFxChatBox() override;
    // A Flash window that draws into a texture: renders its movie into it (1 when it did; 0
    // without such a window), and the texture (null without one).
    INT UpdateGFxWindowTexture(const FString& MovieName, FRenderInterface* RenderInterface);
    FAuxRenderTarget* GetGFxWindowTexture(const FString& MovieName);
    // The shortcut keys of a message no window took; 1 when a shortcut command handled it. None
    // while a cut-scene runs or the player's controller keeps them.
    INT HookShortCutKey(UINT Msg, WPARAM wParam, LPARAM lParam);
    // Asks the server to end the cut-scene it plays.
    INT RequestExEscapeScene();

    // The cut-scene editor (NConsoleWndSceneEditor.cpp). The scene edited is one scene editor
    // item, made on first use and kept as long as the console (Finalize empties it); every change
    // of its step list raises UI event 4500 with the whole list. Bad step indexes and a missing
    // scene change nothing.
    // Toggles the window "SceneEditorWnd" (registered once for the pawn viewer state).
    void ShowSceneEditorWnd();
    // Makes the scene when there is none, then clears it (settings back to their defaults).
    void InitSceneEditorData();
    NCSceneEditorItem* GetSceneEditorData() const { return m_pSceneEditorData; }
    void SetSceneInfoAttribute(INT ForceToPlay, INT IsEscapable, INT IsShowMyPC, INT IsShowOtherPCs, FLOAT PlayRate,
                               FLOAT NearClippingPlane, FLOAT FarClippingPlane);
    // Stores the step's time, description and play rate and raises UI event 4530.
    void SaveCurSceneTimeAndDesc(INT Index, INT Time, const FString& Desc, FLOAT PlayRate);
    // The outputs stay untouched for a bad index.
    void GetCurScenePlayRate(INT Index, FLOAT& PlayRate);
    void GetCurSceneTimeAndDesc(INT Index, INT& Time, FString& Desc);
    // The scene's source written (NCSceneEditorItem::SaveUCFile); 0 without a scene.
    INT SaveSceneData(FSceneSaveRequest Request);
    // The scene cleared and the compiled scene class of that name read into it.
    void LoadSceneData(const FString& ClassName);
    // The engine command "ReloadSceneInfo" on the first viewport.
    INT ReloadSceneData();
    // The host's script compiler run over the scene package; its result.
    INT IsReloadSceneData();
    // A copy of step From inserted at To (at the end for To beyond it).
    void CopyScene(INT From, INT To);
    // The last step is never deleted.
    void DeleteScene(INT Index);
    // Index -1 appends a step, another inserts one there.
    void AddScene(INT Index);
    void PlaySceneByPlayer(INT PassOn1, INT LastStep, INT PassOn2, INT bStats, INT PassOn3);
    // The scene player's notices: UI events 4560 ("SceneID"), 4570 ("SceneIndex") and 4550 (a
    // slide: type, time, direction, texture name, U and V size, move and window ratio).
    void SendUIEventScenePlayStart(INT SceneID);
    void SendUIEventScenePlay(INT SceneIndex);
    void ShowSlide(QvParamStack& Stack);
    // Runs the shortcut command bound to the key (action 1 press, 3 release) with the modifiers
    // held, in the current UI state; 1 when it handled it.
    INT HandleKeyboardInput(INT Key, INT Action);
    // The bound-command executor (Handlers/Macros/NConsoleWndShortcutCommands.cpp): runs one
    // command text with its key and the seconds the key has been held: movement, camera,
    // shortcut slots, windows and switches; a word it does not know goes to the scripts as UI
    // event 90. Nothing runs while the key bindings' command lock is set. Always 1.
    INT ExecuteShortcutCommand(const FString& Command, INT Key, DOUBLE Seconds);
    // The executor's groups of words; each takes the word at Stream and returns 1, or returns 0.
    UBOOL RunShortcutSlotCommand(const TCHAR*& Stream);
    UBOOL RunInputShortcutCommand(const TCHAR*& Stream, DOUBLE Seconds);
    UBOOL RunWindowShortcutCommand(const TCHAR*& Stream);
    UBOOL RunSwitchShortcutCommand(const TCHAR*& Stream);
    UBOOL RunCameraShortcutCommand(const TCHAR*& Stream, DOUBLE Seconds);
    UBOOL RunGameShortcutCommand(const TCHAR*& Stream);
    void CancelActionByShortcut();
    void HideAllWindowByShortcut();
    void SelectArenaTargetByShortcut();
    void FocusChatByShortcut(DOUBLE Seconds);
    // UI event 90 with the text as "Command" and its "nParam1=" and "nParam2=" (-1 when absent).
    void RaiseUnknownShortcutCommand(const TCHAR* Rest);
    // The text as a command of the engine's input object with the action (1 press, 2 hold,
    // 3 release) and the key's hold time in effect.
    void RunInputCommand(const FString& Text, INT Action, DOUBLE Seconds);
    // A full-screen movie was stopped: raises UI event 5624.
    void OffFullScreenMovie();
    // The host clock time (appSeconds) at which the key went down, 0.0 while it is up.
    DOUBLE GetKeyPressTime(INT Key) const;

    // Window layout in "WindowsInfo.ini" (NConsoleWndLayout.cpp).
    // The windows whose position, and those whose size, are saved: each once, in joining order.
    void AddSavePositionWnd(NCWnd* Window);
    void RemoveSavePositionWnd(NCWnd* Window);
    void AddSaveSizeWnd(NCWnd* Window);
    void RemoveSaveSizeWnd(NCWnd* Window);
    const TArray<NCWnd*>& GetSavePositionWnds() const { return m_SavePositionWnds; }
    const TArray<NCWnd*>& GetSaveSizeWnds() const { return m_SaveSizeWnds; }
    // Writes "x" and "y" of every listed window whose position is saved and "w" and "h" of every
    // one whose size is saved (truncated), reports them and the joystick switch to the host's
    // hardware information, and flushes the file. Nothing without the root window.
    void SaveWndInfo();
    // Puts every listed window back at its saved position, then to its saved size.
    void ReArrangeSavedWnd();
    // Rescales every saved position from the screen size of section "ScreenSize" (the current
    // size where it is missing) to the current screen size.
    void AdjustWindowsInfoPosition();
    // One window's section: the rectangle at (X, Y) of the saved size (taken from the live window,
    // its definition or its Flash window, else 500 x 500, when either is negative) rescaled from
    // the saved screen size; the new "x" and "y" are written.
    static void AdjustWindowsInfoCallback(const FString& Section, INT X, INT Y, INT Width, INT Height,
                                          INT SavedScreenWidth, INT SavedScreenHeight);
    // Moves Rect so that it keeps its share of the free room on each axis when the screen goes
    // from the old size to the new: a rectangle touching an edge keeps touching it, one sticking
    // out past an edge is pulled back to it. The size never changes.
    static void CalculateWindowPosition(INT OldWidth, INT OldHeight, INT NewWidth, INT NewHeight, NCRect& Rect);
    // The root window takes the screen size; every top-level window goes to its default position.
    void DefaultPosition() override;
    // After a change of the screen size: minimised top-level windows are restored, then the root
    // window takes the new size, which rearranges the windows. Nothing for a 0 x 0 screen.
    void RearrangePosition() override;

    // Item drag and drop (NConsoleWndDragDrop.cpp).
    enum EDragDropState : INT
    {
        DDS_None = 0,
    };
    // The state (DDS_None when nothing is dragged, else the kind of drag, 1 or 2); fills each
    // output that is not null with the dragged object (an item, or a Flash value object from a
    // Flash window) and the window the drag started from.
    INT GetDragDropState(UObject** OutDragged, NCWindowBase** OutSource) const;
    // Stores the state, item and source. DDS_None ends a drag: item, source and drop target are
    // cleared and so is the drag-cursor lock; states 1 and 2 show the drag cursor (index 4) with
    // the cursor texture and set the lock.
    void SetDragDropState(INT State, UObject* Dragged, UTexture* CursorTexture, NCWindowBase* Source);
    // The window that accepted the drop; only while a drag is in progress.
    void SetDropTargetWnd(NCWindowBase* Window);
    NCWindowBase* GetDropTargetWnd() const { return m_pDropTargetWnd; }

    // UI game states (UIGameStateManager): a change asked while one already happened in this
    // frame waits for the next frame.
    void SetUIState(const FString& Name, INT bForce) override;
    const FString& GetUIState() const { return m_StateManager.GetCurrentStateName(); }
    UIGameStateManager& GetStateManager() { return m_StateManager; }
    // The state manager of GConsoleWnd; nothing for a null window or an empty name.
    static void RegisterUIState(NCWindowBase* Window, const FString& Name);
    static void ClearStateWindowLists();
    static INT GetStateChangeLog(INT Index, FString& Name, INT& Milliseconds);

    // System messages, chat lines and popups.
    // The composing services of the system message manager, as the engine and the scripts call
    // them through the console.
    INT AddSystemMessageParam(QvParamStack& Stack);
    void AddSystemMessageParam(const FString& ParamText);
    void EndSystemMessageParam(QvParamStack& Stack, UBOOL bIntoText, FString* OutText, UBOOL bConfirm);
    void GetSystemMsgWithParamNumber(INT Id, INT Number, FString& OutText);
    void SetSystemMessageParam(QvParamStack& Stack, FString& OutText);
    // The server asks the player to confirm: message id, gauge value and reserved value on the
    // stack, the message's parameters added before. Id 0 withdraws an open confirmation.
    void ConfirmDlg(QvParamStack& Stack);
    // A point in time as message 713 with year, month, day, hour and minute.
    void ConvertTimeToStr(INT Time, FString& OutText);
    // A point in time as digits: format 1 "Y/MM/DD", 2 and above "MM/DD", else "Y/MM/DD hh:mm";
    // a time of 0 or below gives zeros.
    static void ZB_ConvertTimeToStr(INT Time, FString& OutText, INT Format);
    void AddSystemMessage(INT Id);
    // A line of the chat's system-message list.
    void AddSystemMessage(const FString& Text, INT Id, INT Kind);
    static void MakeFullSystemMsg(FString& Out, const FString& Format, const TArray<FString>& Params,
                                  UBOOL bKoreanParticle);
    static void MakeFullSystemMsg(FString& Out, const FString& Format, const FString& Param1, const FString& Param2,
                                  const FString& Param3, const FString& Param4, const FString& Param5);
    // UI event 581 with the text; nothing for an empty text.
    void SendMessageToUIMessageWnd(const FString& Text);
    // The system messages' popup (dialog 30): with a composed text, or with message Id's own texts.
    void ShowSystemMsgPopupDialog(const FString& Text, INT Id);
    void ShowSystemMsgPopupDialog(INT Id);
    // The common single-button message box with the text.
    static void ShowMessageBox(const FString& Text);
    // Subscribes a script object to a UI event (the script native RegisterEvent comes here).
    static void RegisterUIEvent(INT EventID, UObject* Script);

    // Dialog boxes of the root window (NConsoleWndDialogs.cpp).
    // Fills in the message's targets (a message composed already is kept as it is) and shows the
    // question in the root window's first or second modeless box; 0 when nothing was shown (no
    // text, or no box).
    INT ShowDialogBox(NCDialogBoxInfo* Info);
    // The warning box: bExit arms "OK ends the application" (even with a null text, which shows
    // nothing); a text is shown modally at size SizeIndex, always on top.
    void ShowWarningMessage(const TCHAR* Text, INT bExit, INT SizeIndex);
    // A dialog's answer to the server: the named request with its parameters, through the
    // engine's network object.
    INT SendDialogRequest(const TCHAR* Request, const QvParamStack& Stack);
    // The answer to a server confirmation: message id, 1 yes or 0 no, the server's value; the
    // network request's result.
    INT SendConfirmDlg(INT SystemMsgID, INT Answer, INT Reserved);
    // Hides every modeless box but a server-close question.
    void HideModalessDlgExceptServerClose();

    // Names typed by the player: 0 for an empty name, one holding a filtered word or the name of
    // an NPC (the given text is not changed); else 1.
    INT CheckUsableName(const FString& Name);
    // 0 when the text holds "&", else 1.
    static INT CheckHTMLDelimiterChar(const FString& Text);
    // Replaces every filtered word of the game data found in Text (after lower-casing it); 1 when
    // one was found.
    INT FilterObsceneString(FString& Text);

    // Small services.
    INT IsStandingAttack();
    INT IsPKMode();
    void EnablePKMode() { m_bPKMode = 1; }
    void DisablePKMode() { m_bPKMode = 0; }
    // UI event 660: whether the joystick can be used and is in use.
    void UpdateJoypadStatus();
    // The first viewport's size; 1.
    INT GetViewportSize(INT& Width, INT& Height);
    // The local player's controller: the first viewport's; null without one.
    AQuorvanePlayerController* GetPlayerController() const;
    // The player's builder (GM) authority level; 0 without a player record.
    INT GetBuilderAuthority();
    // Ignored while a drag holds the cursor.
    void SetQvCursor(INT Index, UTexture* Texture, UTexture* DragTexture);
    // After the client language changed and the game data's texts were reloaded.
    void ResetConsoleLanguage();

    // Screen modes: 0 full screen, 1 fake full screen, 2 floating window.
    INT GetScreenMode();
    void ChangeFullScreenMode(INT Mode);
    void ToggleFullScreenMode();
    // Flash event 5871 when the full-screen flag changed.
    void NotifyFullScreenChanged();

    // Sounds: by the console's sound table (an index outside it is logged and ignored) or by name.
    void PlayConsoleSound(INT Index);
    void PlayConsoleSound(const TCHAR* Name, INT Flag);
    void PlayConsoleVoice(const TCHAR* Name);
    void PlayConsoleSoundWithFadeMusic(const TCHAR* Name, FLOAT FadeOutSeconds, FLOAT FadeInSeconds);
    void StopConsoleMusic();

    // Joypad extensions: UI events 590/600 and 610/620.
    void SetJoyPadEx1On(UBOOL bOn);
    void SetJoyPadEx2On(UBOOL bOn);

    // The window being dragged; a new one ends the drag of the previous one (0x504).
    NCWindowBase* GetCurrentDraggingWnd() const { return m_pDraggingWnd; }
    void SetCurrentDraggingWnd(NCWindowBase* Window);

    // The host's mark flag put aside (and cleared) and restored.
    void SetPrevQvMark(INT Value);
    void RestorePrevQvMark();

    // Key bindings stored on the server.
    INT RequestKeyMapping();
    INT RequestSaveKeyMapping(const BYTE* Data, INT Size);

    // Video capture notices: UI events 5420, 5430 and 5440.
    void SendVideoCaptureStartEvent();
    void SendVideoCaptureEndEvent();
    void SendVideoCaptureFailDiskSpaceEvent();

    INT IsEnableCopynPaste() { return 0; }
    // An edit box hands a paste to the scripts: UI event 20 with "WindowName" and "Clipboard".
    void PasteEvent(const FString& WindowName, const FString& Text);
    // 1 on a server for ages 15 and up (age-limit code 0).
    INT IsLimitContentForYoungUsers();
    FString GetAdditionalItemName(INT ClassID);
    INT HasAdditionalName(INT ClassID);
    // A clan grade's privileges: action 1 asks for them (no flags), action 2 sets them from the
    // network object's PledgePrivilegeCount one-byte flags.
    INT RequestPledgePower(INT Grade, INT Action, const BYTE* Privileges);
    INT RequestMultiSellChoose(QvParamStack& Stack);
    // The stack holds the linked item's server id as a 64-bit value.
    INT RequestLinkedItemInfo(QvParamStack& Stack);
    // The NPC's show-HP flag; 0 for an NPC the game data lacks.
    INT IsHPShowableNPC(INT NpcID);
    void RaiseUIEvent3340();
    // Whether a text of 6, 8 or 10 characters is, without its first and last character, the name
    // of an item grade ("grades", "grader95", "event" ...): such texts show as grade icons.
    static INT IsGradeString(const FString& Text);
    // The grade icon of a crystal type (1 to 11): the game data's symbol texture of the grade's
    // name; null for any other type or a grade without a texture.
    static UTexture* GetItemGradeTexPtrFromCrystalType(INT CrystalType);

    // More services (NConsoleWndServices2.cpp).
    // Styled chat pieces (style 1 plain, 3 coloured; colour ARGB; flag the underline), printed as
    // one system line; -1 when there is no chat manager.
    INT AddStyledMessage(const FString& Text, INT Style, DWORD Color, INT Flag);
    void ClearStyledMessage();
    void PrintStyledMessage();
    // Shows the option window (sound 5, focus) or hides it (sound 6); nothing when there is none.
    void ShowOptionWnd();
    // Runs a console command through the first viewport's own command execution; the viewport's
    // answer, 0 without a viewport.
    INT PassCommandToUnreal(const FString& Command);
    // The rendering device was lost or reset; the Flash UI follows it.
    void NotifyLostDevice();
    INT NotifyResetDevice(void* DeviceParameters);
    // The canvas follows the new resolution; then UI event 2900 with the new size.
    void NotifyResolutionChanged(INT Width, INT Height);
    // The first viewport's canvas; null without a viewport.
    UCanvas* GetCanvasPointer();
    // The joypad radar's rectangle, kept by the root window.
    void SetJoypadRadar(INT Left, INT Top, INT Right, INT Bottom);
    // The user the joypad aims at: the first actor along the aim, or the one after (Direction 1)
    // or before (0, wrapping to the last) the current target; null when nothing is hit. Range
    // (truncated) and the four aim values go to the level's multi-hit test unchanged.
    User* GetJoypadTargetUser(FLOAT Range, INT CurrentTargetID, INT Direction, INT Aim1, INT Aim2, INT Aim3, INT Aim4);
    // The server's copy of the key bindings.
    void ReceiveKeyMapping(const BYTE* Data, INT Size);
    // The quest target on or off (UI event 1820 / 1830); off also drops the 3D arrow's target.
    void SetQuestOn(UBOOL bOn);
    // The quest target's flags: shown in the radar, pointed at by the arrow.
    void SetShowTargetInRadar(INT bShow);
    void SetShowArrow(INT bShow);
    INT IsShowTargetInRadar() const;
    INT IsShowArrow() const;
    // The quest target's name, position and quest (kept by the data manager; empty or zero
    // without one). Setting the position re-aims the 3D arrow at once.
    void SetTargetName(const FString& Name);
    FVector GetTargetPos() const;
    void SetTargetPos(const FVector& Position);
    INT GetQuestID() const;
    void SetQuestID(INT QuestID);
    // The 3D arrow (Handlers/World/NConsoleWndRadar.cpp): while the quest target is on, points at
    // the target, at the nearest gatekeeper who can teleport the player there, or at the target
    // as a far teleport destination. Its type: 0 none, 1 the target, 2 the gatekeeper, 3 the
    // target reached by teleport, 4 a position the server's radar message gave.
    void Set3DArrowTargetPos(const FVector& Target, INT Unused);
    FVector Get3DArrowTargetPos() const;
    INT Get3DArrowTargetType() const;
    // The server's radar and map messages: radar marks (kind 0 takes the arrow over), the
    // minimap with the Seal Contest status, a map change (target HP gauges hidden outside zones
    // 49 and 267), the town map, and the observer mode, which keeps the host's mark flag aside.
    void ReceiveShowRadar(INT Kind, INT Where, INT X, INT Y, INT Z);
    void ReceiveDeleteRadar(INT X, INT Y, INT Z);
    void ShowMinimap(INT SSQStatus);
    void ChangeMap();
    void ReceiveShowTownMapPacket(QvParamStack& Stack);
    void ReceiveObserverModeOnPacket();
    void ReceiveObserverModeOffPacket();
    // Leaving the game: the quest target is switched off, the timed items and the goods list are
    // forgotten.
    void ClearGamingData();
    // Starts one run of the macro.
    void UseMacro(INT MacroID);

    // Macros (Handlers/Macros/NConsoleWndMacros.cpp).
    // The server's macro list, one macro at a time: Change 1 adds the record, 2 replaces the
    // macro of the record's id, 0 deletes the macro MacroID; the shortcut slots follow.
    void ReceiveMacroListInfo(INT, INT, const MacroRecord& Record, BYTE Change, INT MacroID);
    // The end of the list: the macros in id order, UI event 1240.
    void ReceiveMacroListInfoEnd();
    // The game's reports to the running macro: a skill's hit time, an item picked up, a target
    // selected.
    void SetUpMacroHitTime(INT SkillID, INT, INT Milliseconds);
    void NotifyToPickUpMacro();
    void SetUpMacroTarget();
    void StopAllMacro();
    // The plain message dialog with the system message.
    void ShowMessageDialogBox(INT SystemMsgID);
    // The shortcut bar, skill use and item use as macros and bound commands reach them; null
    // until their handlers provide them. Not owned.
    NCMacroGameServices* GetMacroGameServices() const { return m_pMacroGameServices; }
    void SetMacroGameServices(NCMacroGameServices* Services) { m_pMacroGameServices = Services; }
    // Operations of the console interface that have no effect.
    void DiscardParamStack(const QvParamStack&) {}
    void IgnoreValue(INT) {}
    void IgnoreValuePair(INT, INT) {}

    // Restart, logout and return (NConsoleWndRestart.cpp).
    // The engine starts a restart: the game's data is cleared, UI event 40, and "LoadingState"
    // unless the login screen is up.
    void RestartBegin();
    // The engine ended a restart: reason 30 returns to the login screen on the next tick, any other
    // reason browses to the lobby map (a failed browse is logged and the UI keeps waiting).
    void RestartEnd(INT Reason);
    // Empties the data of the character that is leaving the game.
    void ClearDataForRestart();
    // The death screen's menu: UI events 1430 and 1440.
    void ShowRestartMenu();
    void HideRestartMenu();
    // The restart points of the death screen (eleven ints: the eight places, the penalty time and
    // the rebirth item's delay and count): UI event 50, then the target is dropped and the
    // second modeless dialog box is told.
    void ReceiveRestartPoint(QvParamStack& Stack);
    // The network object's restart-point and restart requests; a restart also stops a recording
    // replay and resets the shortcuts.
    INT RequestRestartPoint(QvParamStack* Stack);
    void RequestRestart(QvParamStack* Stack);
    INT RequestTargetCancel(QvParamStack* Stack);
    // The shortcut command "shortcutreset", then UI event 691.
    void ResetShortcutData();
    void RequestLogOut();
    // The server accepted the logout: the program ends.
    void AcceptLogOut();
    // Reloads the lobby map ("LoadingState" meanwhile).
    void MapChange();
    // In replay mode: the replay's menu, result or play screen.
    void ShowReplayWnd();
    // A game-data movie in the Flash movie window: UI event 5623 full screen, else 5620 at its
    // place; nothing for an unknown movie.
    void FlashMoviePlayStart(INT MovieID);
    // Opens a movie file ("<folder>\\<name>.gfx" or ".swf") as a Flash window named as the movie,
    // registered under the root window and focused. Without a new instance, a movie of that name
    // already loaded has its window shown instead. A path that names no movie gives a window
    // without a name's movie, empty. Answers 1.
    UBOOL ShowFlashFromFilePath(const FString& FilePath, UBOOL bNewInstance);
    // The server shows a movie: UI event 5622; for movies 147 and 148 the player turns to the
    // scene.
    void OnShowUsmPacket(INT MovieID);
    // Empties the chat balloon over the character of that object id.
    void DeletePawnChatMsg(INT ObjectID);
    // Closes the front window that closes on Esc: the focused one, else the front-most child of
    // the root window.
    void CloseFirstHeadWnd();
    // The party's member count; 0 without a data manager.
    INT GetPartyMemberCount();
    // The modeless dialog box's answer to dialog 31 needs nothing from the console.
    void OnModalessDialogAnswer(INT, INT, INT) {}

    // Character creation and deletion and the secondary password (NConsoleWndCharacterCreate.cpp).
    // Requests answer the network object's result (0 without an engine).
    static constexpr INT MaxCharacterNameLength = 24;
    static constexpr INT MaxSecondaryPasswordLength = 8;
    // The server's answer: -1 opens the creation screen, other kinds stay in the lobby with their
    // message and event.
    void AcceptNewCharacter(INT Kind);
    // 1 when the record was sent (the lobby map reloads meanwhile).
    INT RequestCharacterCreate(FCharacterCreateRecord Character);
    // The new character was made: the lobby's names are cleared and the lobby reloads.
    void SuccessNewCharacter();
    // The creation ended (success or not): the creation screen closes, the lobby map reloads and
    // the character list is asked for; the request's result.
    INT AcceptCharacterCreate(INT bSuccess);
    // The server refused the creation: its message and event by reason; the creation screen stays.
    void RefuseCharacterCreate(UINT Reason);
    // 1 when sent; a name outside 1 to 24 characters is not sent and raises nothing.
    INT RequestCharacterNameCreatable(const FString& Name);
    void OnCharacterNameCreatable(UINT FailType);
    INT RequestCharacterRestore(INT LobbyIndex);
    // UI event 9740; type 4 returns to the lobby.
    void AcceptCharacterDelete(INT Type);
    // The secondary password: 1 when sent; a password over 8 characters is not sent and nothing
    // is reported.
    INT RequestSecondaryAuthCreate(const FString& Password);
    INT RequestSecondaryAuthModify(const FString& OldPassword, const FString& NewPassword);
    INT RequestSecondaryAuthVerify(const FString& Password);
    // The server's answers, raised to the script windows only.
    void OnExSecondaryAuthAck(INT Type, INT Kind, UINT Count);
    void OnExSecondaryAuthVerify(INT Kind, UINT Count);
    void OnExSecondaryAuthCheck(INT Kind, INT Value);

    // The creation screen's sample character (NConsoleWndDefaultCharacter.cpp): one pawn of the
    // shown race, sex and class, which the player turns. Without a level nothing is spawned (logged).
    User* GetDefaultCharacter() { return &m_DefaultCharacter; }
    INT GetShownDefaultCharacterIndex() const { return m_nShownDefaultIndex; }
    // Empties the record (its pawn, when one is left, is destroyed first).
    void InitializeDefaultCharacters();
    // Places the sample of Index (0 to 81) when none stands, and remembers Index as shown.
    void ShowDefaultCharacter(INT Index);
    // Spawns the sample of Index in the level (null: the current one) unless one stands.
    void PlaceDefaultCharacter(INT Index, ULevel* Level);
    void DestroyDefaultCharacterPawn();
    void ChangeShowingDefaultCharacter(INT Index, INT Unused);
    void ClearAllDefaultCharacters();
    // Turning the sample: continuously at a rate, by a mouse drag's yaw, or stopping.
    void DefaultCharacterTurn(FLOAT TurnRate);
    void DefaultCharacterMouseTurn(FLOAT YawDelta);
    void DefaultCharacterStop();

    // Client settings kept on the server (NConsoleWndSettingsSync.cpp).
    // What SendClientINI did with the file of a kind.
    enum EClientINISend : INT
    {
        CIS_Sent = 0,
        // An unknown kind, or a file the configuration cache has no content for.
        CIS_NothingToSend = 1,
        // Larger than a packet's text can carry: reported in the log, not sent.
        CIS_TooLarge = 2,
    };
    // Stores the screen size in "WindowsInfo.ini", then sends the whole file of the kind (0
    // "WindowsInfo.ini", 1 "ChatFilter.ini", 2 "Option.ini") to the server.
    EClientINISend SendClientINI(INT Kind);
    // The server's copy of a file: kind 0 replaces the window layout and applies it to the open
    // windows (UI event 6200), kind 1 the chat filter (6210); other kinds are not applied.
    void OnReceiveClientINI(INT Kind, const TArray<ANSICHAR>& Content);
    // At logout: saves the window layout, sends it and the chat filter, and the UI event counts
    // when they changed. 0 when a file could not be sent because it is too large (logged).
    UBOOL SendDataWhileLogout();
    // The counts of the listed UI events, when an event was counted since the last report.
    void SendExecutedUIEventsCount();
    // The game data is reloaded: UI event 8000, then the data manager's walks over the engine's
    // tables start again.
    void RequestResetUIData();
    // The Flash UI kit's memory report at the detail level, into Out; Out.
    FString GFxMemReport(FString& Out, INT Level);
    // UI event 6110 with "ExtraWorldChattingCnt", the int of the stack.
    void ReceiveExtraWorldChattingCnt(QvParamStack& Stack);
    // 2 on a test server, else 3.
    static INT GetReleaseMode();
    // The fog follows the terrain clipping range: the engine's fog range for it, 1.5 to 5.5
    // without an engine, goes to the fog globals.
    void UpdateFog();

    // Once per frame from the paint entry: the cursor over the 3D world.
    void UpdateContextCursor();
    // A context click over the world: the character picked under the pointer, or else the
    // current target, is offered to the Flash UI (event 9860) when its record allows it.
    void OnContextMenu(UViewport* Viewport) override;

    // Operations of other parts of the console, in the form the services above need.
    // The account login and the server-list request of the network object.
    INT RequestAuthLogin(const FString& Account, const FString& Password, INT OneTimePassword);
    INT RequestServerList();
    // The age-limit code of the server (0 ages 15 and up, 1 ages 18 and up, 2 any other);
    // setting it raises UI event 170.
    INT GetServerAgeLimit() const { return m_nServerAgeLimit; }
    void SetServerAgeLimit(INT AgeLimit);
    // The age-limit code of a server's age: 0 ages 15 and up, 1 ages 18 and up, 2 any other.
    static INT ServerAgeLimitCode(INT Age) { return Age == 15 ? 0 : Age == 18 ? 1 : 2; }
    // Null for an item the game data lacks.
    const TCHAR* GetItemName(INT ClassID);
    // The name of the class's type; null when the class has none.
    const TCHAR* GetClassType(INT ClassID);
    // The world as the engine shows it.
    APawn* GetPlayerSelfPawn();
    APawn* GetTargetedActor(INT Flag);
    APawn* GetTargetItem();
    User* GetUserDataInfo(INT ObjectID);
    User* GetPlayerInfo();
    User* GetSelectedUser();
    // Entering a gaming state: the chat entry select mode is offered once, when the localization
    // asks for it (ShowChatSelectionPrompt).
    void ApplyChatEntryMode() { ShowChatSelectionPrompt(); }

    // The contents receivers and requests (Handlers/Contents).
    // Arena and match groups: Flash object events; the arena state (0 closed, 5 in battle, 7
    // watching, or what the host set) and the lazy-load flag are kept for the host.
    void OnReceiveExMatchGroup(const FArenaMatchGroup& Group);
    // While invitations are ignored, refused at once (answer 2) and nothing raised.
    void OnReceiveExMatchGroupAsk(const FString& InviterName);
    void OnReceiveExMatchGroupWithdraw();
    void OnReceiveExMatchGroupOust();
    void OnReceiveExRequestMatchArena(INT Result, INT Time);
    void OnReceiveExCompleteMatchArena();
    void OnReceiveExConfirmMatchArena(INT Result);
    void OnReceiveExCancelMatchArena(INT Result);
    void OnReceiveExStartChooseClassArena(QvParamStack& Stack);
    void OnReceiveExChangeClassArena(INT Result, INT UserID, INT ClassID);
    void OnReceiveExConfirmClassArena(INT Result, INT UserID);
    void OnReceiveExStartBattleReadyArena();
    void OnReceiveExBattleReadyArena(INT Result);
    void OnReceiveExBattleResultArena(const FArenaBattleResult& Result);
    void OnReceiveClosingArena();
    void OnReceiveClosedArena();
    void OnReceiveExArenaDashboard(QvParamStack& Stack);
    void OnReceiveExArenaUpdateEquipSlot(INT UserID, INT Weapon, INT Chest, INT Neck);
    void OnReceiveExArenaKillInfo(INT DeadID, INT KilledBy, INT KillerID, INT KillerTotalKills);
    void OnReceiveExExitArena();
    void OnReceiveExArenaCustomNotification(INT Type, INT X, INT Y, INT Z, INT SenderID, INT ObjectID);
    void OnReceiveExArenaShowEnemyPartyLocation(INT Duration);
    void OnReceiveExArenaRankAll(const TArray<FArenaRankEntry>& Ranks);
    void OnReceiveExArenaMyRank(const FArenaMyRank& Rank);
    void OnReceiveExArenaObserve(INT) {}
    // An NPC page with an NPC viewport (UI event 8700, or 8701 for id -1); nothing without the
    // game data's viewport table or for an id it lacks.
    void OnHtmlWithNPCViewport(INT ViewportID, const FString& Page);
    INT GetArenaLazyLoadEnable() const { return m_nArenaLazyLoad; }
    void SetArenaLazyLoadEnable(INT Value) { m_nArenaLazyLoad = Value; }
    void SetArenaState(INT State) { m_nArenaState = State; }
    INT GetArenaState() const { return m_nArenaState; }
    // Olympiad and heroes. Receivers other than the user information raise nothing before the
    // root window exists; the user information keeps its map up to date all the same.
    void OnHeroList(QvParamStack& Stack);
    void OnOlympiadUserInfo(QvParamStack& Stack);
    void OnOlympiadSpelledInfo(QvParamStack& Stack);
    void OnOlympiadMode(INT Mode);
    void OnOlympiadMatchEnd();
    void InitializeOlyimpiadUserInfo();
    const OlympiadUserMap& GetOlympiadUsers() const { return m_OlympiadUsers; }
    void AckRecStateToUI(INT bState);
    void OnExReceiveOlympiadResult(QvParamStack& Stack);
    void OnExReceiveOlympiadGameList(QvParamStack& Stack);
    INT RequestOlympiadMatchList();
    INT RequestOlympiadObserverEnd();
    INT RequestWriteHeroWords(const FString& Words);
    // The watch bypass of the arena field, sent as a bypass to the server.
    INT RequestExOlympiadWatchGame(INT ArenaField);
    // Manor: the manor list (kept by the data manager) and the manor windows, which raise nothing
    // before the root window exists; the requests pass their callers' stacks on.
    void OnSendManorList(QvParamStack& Stack);
    void OnShowSeedInfo(QvParamStack& Stack);
    void OnShowCropInfo(QvParamStack& Stack);
    void OnShowManorDefaultInfo(QvParamStack& Stack);
    void OnShowSeedSetting(QvParamStack& Stack);
    void OnShowCropSetting(QvParamStack& Stack);
    void OnShowSellCropList(QvParamStack& Stack);
    void OnShowProcureCropDetail(QvParamStack& Stack);
    INT RequestProcureCropList(QvParamStack& Stack);
    INT RequestSetSeed(QvParamStack& Stack);
    INT RequestSetCrop(QvParamStack& Stack);
    // Event match: the data manager's event-match data (null without it) filled by the receivers.
    NCEventMatchData* GetEventMatchData() const;
    void OnEventMatchObserver(INT MatchID, INT Kind, INT Unused, const FString& FirstTeamName,
                              const FString& SecondTeamName);
    void OnEventMatchMessage(INT Type, const FString& Message);
    void OnEventMatchScore(INT Unused, INT FirstScore, INT SecondScore);
    void OnEventMatchTeamInfoStart(INT MatchID, INT TeamKind, INT Count);
    void OnEventMatchTeamInfo(INT Member, INT UserID, const FString& Name, INT V0, INT V1, INT V2, INT V3, INT V4,
                              INT V5, INT V6, INT V7, INT V8, INT V9);
    void OnEventMatchTeamInfoEnd();
    void OnEventMatchCreate(INT MatchID);
    void OnEventMatchUserInfo(INT UserID, const FString& Name, INT V0, INT V1, INT V2, INT V3, INT V4, INT V5, INT V6,
                              INT V7);
    void OnEventMatchSpellInfoStart(INT MatchID, INT UserID, INT Count);
    void OnEventMatchSpellInfo(INT Unused1, INT SkillID, INT Unused3, INT Unused4, INT FifthValue);
    void OnEventMatchSpellInfoEnd();
    void OnEventMatchTeamUnlocked(INT, INT) {}
    void OnEventMatchGMTest();
    void OnExEventMatchManage(QvParamStack& Stack);
    void OnExEventMatchManageAddMember(QvParamStack& Stack);
    void OnEventMatchManageEnd();
    INT RequestEventMatchObserverEnd(INT Value);
    // Castles, fortresses, agits and sieges. The castle siege requests pass their callers' stacks.
    INT RequestCastleSiegeAttackerList(QvParamStack& Stack);
    INT RequestCastleSiegeDefenderList(QvParamStack& Stack);
    INT RequestJoinCastleSiege(QvParamStack& Stack);
    INT RequestConfirmCastleSiegeWaitingList(QvParamStack& Stack);
    INT RequestSetCastleSiegeTime(QvParamStack& Stack);
    void OnCastleSiegeInfo(QvParamStack& Stack);
    void OnCastleSiegeAttackerListItem(QvParamStack& Stack);
    void OnCastleSiegeDefenderListItem(QvParamStack& Stack);
    void OnCastleSiegeTime(INT TimeID);
    void OnCastleSiegeAttackerListEnd();
    void OnCastleSiegeDefenderListEnd();
    void OnCastleSiegeAttackerListStart();
    void OnCastleSiegeDefenderListStart();
    void OnShowCastleInfo(INT CastleCount);
    void OnCastleInfo(INT CastleID, const FString& OwnerClanName, INT TaxRate, INT NextSiegeTime, INT SiegeState,
                      INT CastleType);
    void OnShowFortressInfo(INT FortressCount);
    void OnFortressInfo(INT FortressID, const FString& OwnerClanName, INT SiegeState, INT LastOwnedTime);
    void OnShowAgitInfo(INT AgitCount);
    void OnAgitInfo(INT AgitID, const FString& OwnerClanName, const FString& OwnerClanMasterName, INT Type);
    void OnShowFortressSiegeInfo(INT FortressID, INT TotalBarracks, INT CapturedBarracks);
    void OnShowFortressMapInfo(INT FortressID, INT SiegeStatus, INT TotalBarracks);
    void FortressMapBarrackInfo(INT BarrackID, INT BarrackStatus);
    void OnPVPMatchRecord(INT CurrentState, INT WinnerIndex, INT LoserIndex, INT BlueTeamKills, INT RedTeamKills);
    void OnPVPMatchRecordEachUserInfo(INT Team, const FString& PlayerName, INT Kills, INT Deaths);
    void OnPVPMatchUserDie(INT BlueTeamKills, INT RedTeamKills);
    void ReceiveCastleWarSeasonResult(QvParamStack& Stack);
    void ReceiveCastleWarSeasonReward(QvParamStack& Stack);
    INT RequestCastleWarSeasonReward(INT Value);
    void OnReceiveExShowAgitSiegeInfo(const FAgitSiegeInfo& Info);
    // Raids, factions, the monster book and small event notices.
    void ShowXMasSeal(INT ClassID);
    void OnExAIContentUIEvent(QvParamStack& Stack);
    void OnExDuzaroEventStepUIEvent(QvParamStack& Stack);
    void OnExDuzaroEventPointUIEvent(QvParamStack& Stack);
    void OnReceiveExFactionInfo(INT RequestType, INT UserServerID);
    void OnReceiveMonsterBookUpdate(QvParamStack& Stack);
    void OnReceiveMonsterBookRewardIcon();
    void OnReceiveFactionDataRewardIcon(QvParamStack& Stack);
    void OnReceiveMonsterBookOpenResult(INT Result);
    void OnReceiveMonsterBookCloseForce();
    void OnReceiveFactionLevelUpNotify();
    void SendGotoWorldRaidServerUIEvnet();
    void OnReceiveExRaidBossSpawnInfo(const FRaidBossSpawnInfo& Info);
    void OnReceiveExRaidServerInfo(const FRaidServerInfo& Info);
    // Cursed weapons, the Seal Contest and the item auction.
    void ReceiveCursedWeaponList(const TArray<INT>& ItemIDs);
    // Weapons without a held flag or a position are left out.
    void ReceiveCursedWeaponLocation(const TArray<INT>& ItemIDs, const TArray<INT>& HeldFlags,
                                     const TArray<FVector>& Positions);
    void SetSSQStatus(QvParamStack& Stack);
    void SetSSQPreStatus(QvParamStack& Stack);
    void SetSSQMainEvent(QvParamStack& Stack);
    void SetSSQSealStatus(QvParamStack& Stack);
    void OnItemAuctionInfo(INT bShowUI, INT AuctionID, SQWORD CurrentPrice, INT RemainSeconds,
                           const ItemSlotRecord& Item);
    void OnItemAuctionNextInfo(SQWORD StartPrice, INT StartTime, const ItemSlotRecord& Item);
    void OnItemAuctionUpdatedBiddingInfo(SQWORD CurrentPrice);
    void OnReceiveExItemAuctionStatus(const FItemAuctionStatus& Status);
    INT RequestCursedWeaponList();
    INT RequestCursedWeaponLocation();
    INT RequestSSQStatus(INT Value);
    INT RequestInfoItemAuction(INT AuctionID);
    INT RequestBidItemAuction(INT AuctionID, SQWORD Bid);
    // The team matches (block game and cleft): the receivers keep NCTeamMatchManager up to date,
    // then raise one event each. A negative value is one the server did not send.
    void OnExCleftListInfo(INT MinMemberCount, INT BalancedMatch);
    void OnExCleftListStart(INT Flag);
    void OnExCleftListAdd(INT TeamID, INT PlayerID, const FString& PlayerName);
    void OnExCleftListRemove(INT TeamID, INT PlayerID);
    void OnExCleftListChange(INT OldTeamID, INT NewTeamID, INT PlayerID);
    void OnExCleftListClose();
    void OnExCleftStateTeam(INT TeamID, INT TeamPoint, INT CatID, const FString& CatName, INT RemainSec);
    void OnExCleftStatePlayer(INT TeamID, INT PlayerID, INT KillCount, INT DeathCount, INT TowerCount, INT RemainSec,
                              INT TowerType);
    void OnExCleftStateResult(INT WinTeamID);
    void OnExBlockRemainTime(INT RemainTime);
    void OnExBlockListStart(INT RoomNumber);
    void OnExBlockListAdd(INT TeamID, INT PlayerID, const FString& PlayerName);
    void OnExBlockListRemove(INT TeamID, INT PlayerID);
    void OnExBlockListChange(INT OldTeamID, INT NewTeamID, INT PlayerID);
    void OnExBlockListClose();
    void OnExBlockListVote();
    void OnExBlockListTimeUpset();
    void OnExBlockStateTeam(INT TeamID, INT TeamScore, INT RemainSec);
    void OnExBlockStatePlayer(INT TeamID, INT PlayerID, INT PlayerScore, INT RemainSec);
    void OnExBlockStateResult(INT WinTeamID);
    // Nothing is sent for the team the player is already in.
    INT RequestExBlockGameEnter(INT First, INT TeamID);
    INT RequestExBlockGameVote(INT First, INT Second);
    INT RequestExCleftEnter(INT Value);
    // The Darede cube record board, the AI timer event and the dominion war: relayed as events.
    void OnDaredeCubeRecordBegin(INT Status, INT Count);
    void OnDaredeCubeRecordItem(const FString& Name, INT KillPoint);
    void OnDaredeCubeRecordEnd();
    void OnDaredeCubeRecordMyItem(INT KillPoint);
    void OnDaredeCubeRecordRetire();
    void OnAITimerEvent(INT UserID, INT EventID, INT Ask, INT Reply, const FString& Param1, const FString& Param2,
                        const FString& Param3, const FString& Param4, const FString& Param5, const FString& Param6);
    void OnShowDominionWarJoinListStart(INT DominionID, const FString& ClanName, const FString& ClanMasterName,
                                        const FString& AllianceName, INT JoinedClanCnt, INT JoinedUserCnt,
                                        INT NextDominionWarDate, INT CurrentDate, INT MyClanJoinDominionID,
                                        INT UserJoinDominionID, INT ImMaster, INT EnemyDominionCnt);
    void OnShowDominionWarJoinListEnemyDominionInfo(INT EnemyDominionID, const TArray<INT>& OwnedDominionIDs);
    void OnShowDominionWarJoinListEnd();
    void OnDominionInfoCnt(INT Count);
    void OnDominionInfo(INT DominionID, const FString& DominionName, const FString& ClanName,
                        const TArray<INT>& OwnedDominionIDs, INT NextDate);
    void OnDominionsOwnPos(INT DominionID, INT X, INT Y, INT Z);
    void OnDominionWarChannelSet(INT Channel);
    void OnDominionWarStart();
    void OnDominionWarEnd();
    INT RequestDominionInfo();
    // The curious house: relayed as events; the observer mode also switches the UI state.
    void OnCuriousHouseState(INT State);
    void OnCuriousHouseEnter();
    void OnCuriousHouseLeave();
    void OnCuriousHouseMemberListStart();
    void OnCuriousHouseMemberListEnd();
    void OnCuriousHouseMemberList(INT ServerID, const FString& UserName, INT MaxHP, INT MaxCP, INT InitialHP,
                                  INT InitialCP);
    void OnCuriousHouseMemberUpdate(INT ServerID, INT MaxHP, INT MaxCP, INT CurrentHP, INT CurrentCP);
    void OnCuriousHouseRemainTime(INT Seconds);
    void OnCuriousHouseResultIsVictory(INT Victory);
    void OnCuriousHouseResultStart();
    void OnCuriousHouseResultEnd();
    void OnCuriousHouseResult(const FString& UserName, INT ClassID, INT LifeTimeInSec, INT KillCnt);
    void OnCuriousHouseObserveListStart();
    void OnCuriousHouseObserveList(INT ID, const FString& HouseName, INT State, INT Count);
    void OnCuriousHouseObserveListEnd();
    void OnCuriousHouseObserveMode(INT Mode);
    // Castle morality, kept in the castle information map (null before the console initialises;
    // emptied when it finalises).
    void OnUpdateCastleMorality(INT CastleID, INT Morality);
    void DeleteCastleMoralityInfo();
    FCastleInfoMap* GetCastleInfoMap() { return m_pCastleInfoMap.get(); }
    // The token events: 1 when the state event was raised, 0 when it was suppressed (nothing to
    // show and the player holds the event's buff).
    INT UpdateEventRozevState(INT CurrentState, INT Progress, INT CurrentRewardItem, INT ItemCount, INT Enabled);
    void NotifyEventRozevJackpotUser();
    INT RequestEventRozevToken();
    INT UpdateEventZazavarState(const FZazavarEventState& State);
    void NotifyEventZazavarJackpotUser();
    INT RequestEventZazavarToken();
    // Statistics: the window, the rankings and the player's values as numbered keys.
    void SendUIEventStatisticWndShow();
    void SendUIEventStatisticWorldRecord(const FStatisticRankingRecord& Record);
    void SendUIEventStatisticHotLinkWndShow(const FStatisticRankingRecord& Record);
    void SendUIEventStatisticUserRecord(const FUserStatisticRecord& Record);
    INT RequestUserStatistics();
    INT RequestHotLinkStatistics(INT StatisticID);
    INT RequestWorldStatistics(INT StatisticID);
    // Dynamic contents (campaigns and zone quests) in NDynamicQuestManager, and their alarms.
    void OnReceiveCampaignStart(INT ID, INT Step);
    void OnReceiveZoneQuestStart(INT ID, INT Step);
    void OnUpdateDynamicContentProgressInfo(INT ID, INT Unused, INT StateCode, INT GoalID, INT CurrentValue,
                                            INT GoalValue);
    void OnReceiveDynamicContentProgressInfo(INT ID, INT Step, INT Participants, INT RemainSeconds);
    void OnReceiveDynamicContentRewardStart(INT ID, INT Step);
    void OnReceiveDynamicContentFinish(INT ID, INT Step);
    void OnReceiveCampaignResult(INT ID, INT Step, const TArray<FString>& Names);
    // The four lists run in parallel; rows past the shortest are left out.
    void OnReceiveZoneQuestResult(INT ID, INT Step, const TArray<FString>& Names, const TArray<INT>& StandardPoints,
                                  const TArray<INT>& ExtraPoints, const TArray<INT>& TotalPoints);
    // Shows the alarm's text as a screen message once; nothing for null or an alarm shown.
    void PrintDynamicQuestAlarmScreenMsg(DynamicQuestAlarm* Alarm);
    // Event campaigns: one EventContent per (id, step, goal group), with events of their own.
    void ReceiveAccountPremiumLevel(INT PremiumLevel);
    void OnReceiveEventCampaignStart(INT ID, INT Step, INT GoalGroupID);
    void OnReceiveEventCampaignFinish(INT ID, INT Step, INT GoalGroupID);
    void OnUpdateEventCampaignProgressInfo(INT ID, INT Step, INT GoalGroupID, INT StateCode, INT GoalID,
                                           INT CurrentValue, INT GoalValue);
    void OnReceiveEventCampaignProgressInfo(INT ID, INT Step, INT GoalGroupID, INT Participants, INT RemainSeconds);
    void OnReceiveEvnetCampaignResult(INT ID, INT Step, INT GoalGroupID, const TArray<FString>& Names);
    // Elemental spirits: relayed to the Flash windows as object events.
    void OnReceiveExElementalSpiritInfo(QvParamStack& Stack);
    void OnReceiveExElementalSpiritExtractInfo(QvParamStack& Stack);
    void OnReceiveExElementalSpiritEvolutionInfo(QvParamStack& Stack);
    void OnReceiveExElementalSpiritEvolution(QvParamStack& Stack);
    void OnReceiveExElementalSpiritSetTalent(QvParamStack& Stack);
    void OnReceiveExElementalSpiritAbsorbInfo(QvParamStack& Stack);
    void OnReceiveExElementalSpiritAbsorb(QvParamStack& Stack);
    // Small contents: PC cafe points, the compass zone, the boss record, the guide book, birthday,
    // vitality, the seed map, the Halloween event, in-zone waiting times and the wish card.
    void OnExPCCafePointInfo(QvParamStack& Stack);
    void OnExSetCompassZoneCode(QvParamStack& Stack);
    INT GetCompassZoneCode() const { return m_CompassZoneCode; }
    void OnExGetBossRecord(QvParamStack& Stack);
    void OnExShowAdventurerGuideBook();
    void ShowBirthdayItemAlarm();
    void OnVitalityPointInfo(INT Vitality);
    void OnVitalityEffectInfo(INT VitalityPoint, INT VitalityBonus, INT VitalityExtraBonus, INT RestoreCount,
                              INT MaxRestoreCount, INT Flag);
    void OnLoginVitalityEffectInfo(INT VitalityBonus, INT VitalItemCount);
    INT RequestSeedPhase();
    void OnShowSeedMapInfo(QvParamStack& Stack);
    void ZB_SetEventRankerList(INT EventID, INT ListKind, INT Count, INT BestScore, INT MyScore);
    void ZB_SetHalloweenEvent(INT Show);
    INT RequestZB_EventRankerList(INT First, INT Second, INT Third);
    void OnInzoneWaitingInfo(const FInzoneWaitingInfo& Info);
    void ReceiveEventShowXMasWishCard(INT Result);
    // The lucky game's start and betting result; the window reads the result once.
    void OnReceiveLuckyGameStart(INT BettingType, INT Ticket);
    void OnReceiveBettingLuckyGameResult(INT Result, INT BettingType, INT TicketResult,
                                         const TArray<FLuckyGameResultReward>& Rewards);
    const FLuckyGameResult& GetLuckyGameResult();
    // The training room mode: its start and end switch the UI state and the damage texts.
    void OnReceiveTrainingRoomStart(INT CurrentTime, INT MaxTimeSec, FLOAT MinExp, FLOAT MinSp);
    void OnReceiveTrainingRoomStatusUpdate() {}
    INT RequestTrainingRoomEnd();
    void OnReceiveTrainingRoomEnd();
    // Every update of the training room's UI state: with no target, aims the player at a user
    // nearby and turns the character back; with one, turns the character towards it.
    void OnTrainingRoomStateCheck();

    // The login flow (NConsoleWndLogin.cpp). Requests go to the engine's network object and
    // answer its result (0 without an engine).
    INT RequestAuthCardKeyLogin(INT SecurityCard, INT CardNumber);
    INT RequestGoogleOTPLogin(INT First, INT Second);
    INT RequestQueueTicket();
    // Login cancel, host state 2 and "LoginState": every way back to the login screen ends here.
    void CancelWaitingQueueTicket();
    INT RequestCaptchaAnswer(SQWORD TransactionID, INT Answer);
    INT RequestRefreshCaptchaImage(SQWORD TransactionID);
    // The captcha picture. No message of the login server carries one (the captcha information
    // holds only its ids), so there is none to show.
    UTexture* GetCaptchaImageTex() const { return nullptr; }
    INT RequestPIAgreement();
    INT RequestPIAgreementCheck();
    INT RequestSSOAuthnToken();
    // Dialog 74 (exit client) and 73 (agreement refused) in the first modeless box.
    void ShowExitClientDialog();
    void ShowEulaRefusedExitDialog();
    // The player's answer to the agreement: on to the warning notice or the server list, or back
    // to the login screen (or the refusal dialog under a token or Steam login).
    void EulaAgree(UBOOL bAgree);
    // Receivers of the login server's answers.
    void GoogleOTPLoginStart();
    void CardKeyLoginStart(INT SecurityCard, INT CardKey);
    void StartTelephoneAuth();
    void OnReceiveQueueTicket(QvParamStack& Stack);
    void SetBotCaptchaInfo(SQWORD TransactionID, INT TryCount, INT RemainTime);
    void ReceiveBotCaptchaResult(INT Result);
    void ShowPIAgreement();
    void ShowEula();
    void ReceiveVersionCheck(QvParamStack& Stack);
    void ReceiveNotice(QvParamStack& Stack);
    void ReceiveSSOAuthnToken(const FSSOAuthnToken& Record);
    // The warning notice in "WarnMsgState"; nothing when the game data has no warning text.
    void ShowWarnNotice();
    // 1 when the login window asks for a one-time password.
    INT IsUseOTP() const;
    // Once per frame: 1 while the platform login is complete and its character list waits; the
    // wait gives up after 10 seconds with a refusal.
    INT CheckZQLoginStatus();
    // The character selection information arrived (the wait starts) and was processed (it ends).
    void StartLoginStatusWait();
    void EndLoginStatusWait() { m_dLoginStartTime = -1.0; }
    DOUBLE GetLoginStartTime() const { return m_dLoginStartTime; }
    INT GetServerNo() const { return m_nServerNo; }
    // Back to the login screen: logout, then (unless a token or Steam login is in use) login
    // cancel, host state 2 and "LoginState".
    void GotoLogin();
    // The shop page address of a single-sign-on token; carries the token, so it is never logged.
    static FString MakeSSOShopAddress(const FString& PageBase, const FString& Token, const FString& ReturnBase,
                                      const FString& SteamID);
    // Percent-encoding over UTF-8: letters and digits kept, a space as "+", every other byte
    // "%" and two lower-case hexadecimal digits.
    static FString EncodeURLComponent(const FString& Text);

    // Lobby characters (NConsoleWndLobby*.cpp): the console's copies of the account's characters,
    // one pawn per character on its lobby spot, the selection and the move into the game.
    // Stores the engine's character list until the platform login completes (the wait starts).
    void OnCharacterSelectionInfo(const FCharacterSelectionInfo& Info);
    // The stored list goes to the lobby; then it is dropped.
    void DoCharacterSelectionInfo();
    // Nonzero without doing anything in a gaming state; else on to the character selection.
    INT ReceiveCharacterInfo(INT Count);
    void AddAllLobbyCharacter(const TMap<FString, User>& Users);
    // Destroys every pawn with its controller and forgets every lobby character.
    void ClearAllLobbyCharacter();
    // Null outside 0 to count - 1.
    User* GetLobbyUser(INT Index);
    INT GetLobbyCharacterCount() const { return m_LobbyCharacters.Num(); }
    void GetLobbyCharacterUserIterator(FLobbyCharacterIterator& Out);
    INT GetLobbySelectedIndex() const { return m_nLobbySelectedIndex; }
    // The character at Index walks to the front spot (the one selected before walks back);
    // an index outside the list leaves no selection.
    virtual void SelectLobbyCharacter(INT Index);
    void AutoSelectCharacter(INT Index);
    INT ReceiveCharacterCreateInfo(INT Count, INT Flag);
    void OnExValidateActiveCharacter(QvParamStack& Stack);
    void ShowDormantUserCouponWindow();
    void ReceiveCharacterSelectedPacket();
    void AcceptGameStart();
    void ExecLobbyEvent(const TCHAR* EventName, INT bWithInstigator);
    void ExecLobbyNextEvent(const TCHAR* First, const TCHAR* Second, DWORD Value);
    // The server's time of entering the world (64-bit seconds).
    void OnReceiveExEnterWorldPacket(SQWORD ServerTime);
    // The game-start request for the lobby character at Index; nonzero when sent.
    INT RequestGameStart(INT Index);
    // Asks the server for the character list once until the lobby list was rebuilt.
    void RequestGotoLobby();
    UBOOL IsGotoLobbyRequested() const { return m_bGotoLobbyRequested; }
    void GotoCharacterSelect();
    void PlaceLobbyCharacter(INT Slot, User* Character);
    void PlaceSelectedLobbyCharacter();
    INT FindAutoSelectedLobbyCharacter();
    void AddLobbyCharacterInfo(INT Index, const User& Source);
    void ClearDeletedLobbyCharacter(const TMap<FString, User>& Users);
    void SetLobbyCharacterState(User* Character);
    // Spawns a controller of the class and a pawn of the class it drives at the location (a null
    // level: the current one); the controller, or null (the failed check logged) without a level
    // or when either could not be spawned.
    AController* SpawnCharacter(const FString& ControllerClass, const FString& PawnClass, const FVector& Location,
                                const FRotator& Rotation, ULevel* Level);
    // Arrow keys and Enter in the lobby; a click on an actor of the lobby.
    void LobbyKeyDown(INT Key);
    void LobbyCharacterClicked(APawn* Actor);
    // The character that entered the game, kept for the return to the lobby.
    void SaveLobbySelectedCharacterInfo(const User* Character);
    void ClearLobbySelectedCharacterInfo();
    const User* GetLobbySelectedCharacterInfo() const { return m_pLobbySelectedCharacterInfo; }
    const FCharacterSelectionInfo& GetCharacterSelectionInfo() const { return m_CharacterSelection; }
    const TMap<FString, User>& GetStoredCharacterUsers() const { return m_CharacterSelectionUsers; }
    // The manor list is asked for when the game starts; the to-do list's start option arrived
    // (UI event 20160).
    INT RequestManorList();
    // The root window's lobby window; null before the native windows are made and after teardown.
    NCLobbyWnd* GetLobbyWnd() const;
    // The lobby window's requests: a new character, the deletion of the lobby character at Index
    // and the secondary-password check; each answers the network object's result (0 without an
    // engine).
    INT RequestNewCharacter();
    INT RequestCharacterDelete(INT Index);
    SQWORD RequestExSecondaryAuthCheck();
    void OnReceiveTodoListStartOption();

    // The server list (NConsoleWndServerList.cpp).
    void ReceiveServerList();
    void EndServerList() { SetGMChangeServerState(5); }
    // The engine's rows of the server list and of the account's characters on each server: the
    // engine keeps them (ServerManager); nothing to do here.
    void AddServerList() {}
    void AddCreatedCharacterInfo() {}
    // UI event 5690, one 5691 per known server of the (optionally sorted) list, then 5692.
    void SendServerListToUI(UBOOL bSort);
    INT RequestServerLogin(QvParamStack& Stack);
    void SendCurrentServerAgeLimitToUI();
    // 0 for system string 462, 1 for system string 461, else 2.
    void SetServerAgeLimit(const FString& AgeText);
    INT IsInTheLobbyMap();
    // The game server closed the connection (kinds 0 to 3 carry a message).
    void ServerClose(INT Kind);
    void ContinueServerClose();

    // Login refusals and blocked accounts (NConsoleWndLoginRefusal.cpp).
    void RefuseLogOn(UINT Code);
    void RefuseLogOn_ZQ(INT Code, const TCHAR* Text);
    void BlockedAccount(INT Key);
    // 1 when a rule matched and its error screen was shown.
    INT BlockedAccountMerge(INT Flags);
    void BlockedAccountWithMsg(const TCHAR* Text);
    // UI event 5641: the text of system message Id (empty above 9,999; nothing below 0), or Text.
    void ShowLoginErrorFlash(INT Id);
    void ShowLoginErrorFlash(const TCHAR* Text);

    // The native login windows of the root window (NConsoleWndLoginWindows.cpp): the card key
    // window, the warning and announcement windows, taken from the root window by the first login
    // answer that needs them; each forgets itself when destroyed.
    void CreateLoginWindows();
    void ForgetLoginWindow(NCWindowBase* Window);
    NCCardKeyLoginWnd* GetCardKeyLoginWnd() const { return m_pCardKeyLoginWnd; }
    NCWarningWnd* GetWarningWnd() const { return m_pWarningWnd; }
    NCAnnounceWnd* GetAnnounceWnd() const { return m_pAnnounceWnd; }

    UGameEngine* GetEngine() const { return m_pEngine; }
    NCVirtualWndMain* GetVirtualWndMain() const { return m_pVirtualWndMain; }
    NCConsole* GetConsole() const { return m_pConsole; }
    UBOOL IsInitialized() const { return m_bInitialized; }
    FLOAT GetDeltaTime() const { return m_fDeltaTime; }
    const TArray<NCTimerInfo>& GetTimers() const { return m_Timers; }
    NCDataManager* GetDataManager() const { return m_pDataManager; }
    NCXMLChatManager* GetChatManager() const { return m_pChatManager; }
    NCShortcutManager* GetShortcutManager() const { return m_pShortcutManager; }
    NCShortcutItemManager* GetShortcutItemManager() const { return m_pShortcutItemManager; }
    NCConstantManager* GetConstantManager() const { return m_pConstantManager; }
    NCChatChannelManager* GetChatChannelManager() const { return m_pChatChannelManager; }
    UUIDataManager* GetUIDataManager() const { return m_pUIDataManager; }
    NCInventoryManager* GetInventoryManager() const { return m_pInventoryManager; }
    // The engine's clan interface, which the host sets (null until then); not owned.
    FQvClanInterface* GetClanInterface() const { return m_pClanInterface; }
    void SetClanInterface(FQvClanInterface* Interface) { m_pClanInterface = Interface; }

    // Tooltip services (NConsoleWndTooltip.cpp). The plain item tooltip and the XML tooltip (an
    // item's own content, drawn in the paint pass) stay shown until hidden.
    NCTooltipManager* GetTooltipManager() const { return m_pTooltipManager; }
    NCTrackerManager* GetTrackerManager() const { return m_pTrackerManager; }
    NCTimeMeasureManager* GetTimeMeasureManager() const { return m_pTimeMeasureManager; }
    // The host's entry points of the time-measure manager (NConsoleWndServices2.cpp); nothing, or
    // -1 for AddTimeData, without a manager. PDTCheckEnd prints the timed packets at once.
    INT AddTimeData(const FString& Name);
    void MeasureTimeOn(INT Index);
    void MeasureTimeOff(INT Index);
    void MeasureTimeStart(INT Index);
    void MeasureTimeEnd(INT Index);
    void PrintTime();
    void PDTCheckStart(INT Category, INT Packet);
    void PDTCheckEnd(INT Category, INT Packet);
    // Shows the plain tooltip of the server item at the pointer; the server is asked for the
    // item's data first when the server item manager does not hold it.
    void ShowTooltip(INT ServerItemID);
    void HideTooltip() { m_bPlainTooltip = 0; }
    void ShowXMLTooltip(NCItem* ItemWnd);
    void HideXMLTooltip() { m_bXMLTooltip = 0; }
    // The Flash tooltip, then the XML tooltip while one is shown.
    void DrawXMLTooltip();
    // Flash tooltips: 1 when the content was filled (it is then drawn), else 0.
    INT ShowGFxTextTooltip(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, const FString& Text,
                           const FString& TooltipType);
    INT ShowGFxSkillTooltip(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, INT ClassID, INT Level, INT SubLevel,
                            const FString& TooltipType);
    INT ShowGFxItemTooltip(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, NCItem* ItemWnd, const FString& TooltipType);
    void HideGFxTooltip();
    // The window that shows its tooltip this frame; a window new to it fades its tooltip in anew.
    void SetToolTipFocusedWnd(NCWnd* Window);
    void SaveToolTipFocusedWnd();
    INT GetPlainTooltipItem() const { return m_bPlainTooltip ? m_nPlainTooltipItem : 0; }
    UBOOL IsXMLTooltipShown() const { return m_bXMLTooltip; }
    NCPoint GetTooltipPosition() const { return NCPoint{m_TooltipRect.X, m_TooltipRect.Y}; }

    // Event services (NConsoleWndEventServices.cpp).
    // The Flash event with no parameters.
    void ExecuteGFxEventWithConsoleWindow(INT EventID);
    // Flash event 6120: the NPC's id and name, the mark type, the quest's name when the game data
    // knows the quest at that level, and the target position.
    void SendQuestMarkTypeToRadarMap(INT NpcID, INT MarkType, INT QuestID, INT QuestLevel, const FVector& Location);
    // UI event 9540 entering a single-mesh zone, 9541 leaving one, with "SingleMeshState".
    void ExecuteGFxEventForSingleMeshZone(UBOOL bInside);
    // Sets the single-mesh display mode, tells the player (system message 4045 on, 4046 off) and
    // has the engine's network object refresh the meshes; its result.
    INT OnSwitchSingleMeshMode(INT Mode);
    // Passes the shader switch (1 on, 0 off) to the engine.
    void SetQvShader(INT bOn);
    // False only in the beauty shop's console state.
    bool IsLevelPurgeable();

    // The frame steps of features without a home of their own (NConsoleWndFrameFeatures.cpp).
    // The GM change server sequence: a game master's client restarts, logs in to another server
    // and goes on at a position; states 1 to 8, each acted on once, on the frame after it is set.
    void BeginGMChangeServer(INT ServerID, FLOAT X, FLOAT Y, FLOAT Z);
    void GetGMChangeServerLocation(INT& X, INT& Y, INT& Z) const;
    // Only the state that follows the current one is taken.
    void SetGMChangeServerState(INT State);
    void IncreaseGMChangeServerState() { ++m_nGMChangeServerState; }
    void DecreaseGMChangeServerState() { --m_nGMChangeServerState; }
    // A refused login sends a GM server change in progress back two steps, without a target.
    void StepBackGMChangeServer()
    {
        SetGMChangeServerTarget(0);
        DecreaseGMChangeServerState();
        DecreaseGMChangeServerState();
    }
    void SetGMChangeServerTarget(INT ServerID) { m_nGMChangeServerTarget = ServerID; }
    void ResetGMChangeServer();
    INT GetGMChangeServerState() const { return m_nGMChangeServerState; }
    UBOOL IsGMChangeServerPending() const { return m_bGMChangeServerPending; }
    void TickGMChangeServer();
    // A builder command line in the stack for the server.
    INT RequestBuilderCommand(QvParamStack& Stack);
    // The text as a server builder command line, as a line typed after "//" goes.
    void SendBypassBuildCmd(const FString& Text);

    // The GM view and GM requests (Handlers/World/NConsoleWndGMView.cpp): what the server sends of
    // the character a game master observes, raised for the scripts as UI events 2290 to 2410.
    void GMViewCharacterInfo(const User& Record);
    void GMViewShowSkillWnd();
    // Type, level, sub level, skill id, a skipped value, lock, can-enchant; nothing below level 1.
    void GMViewSkillListPacket(QvParamStack& Stack);
    void GMViewReceiveQuestList();
    // One event per quest step of the step value, the last one not completed.
    void GMViewAddQuestID(INT QuestID, INT StepValue);
    void GMViewReceiveQuestListEnd();
    void GMViewAddQuestItem(const ItemSlotRecord& Item);
    void GMViewReceiveWithdrawPacket(SQWORD Zovuz);
    void GMViewAddWithdrawItem(const ItemSlotRecord& Item);
    // The clan's id, name, master's name, crest id, skill level, castle, hideout type and id,
    // fortress, rank, name value, status, guilty flag, alliance id, name and crest id, war flag
    // and dominion war.
    void GMViewReceivePledgeInfo(QvParamStack& Stack);
    void GMViewReceivePledgeMemberList();
    // Name, level, class, gender, race, id, active flag.
    void GMViewAddPledgeMember(QvParamStack& Stack);
    void GMViewAddInventoryItem(const ItemSlotRecord& Item);
    void GMViewReceiveItemList(INT InvenLimit);
    // Snoop id, snoop name, creature id, type, character name, chat message; nothing without a
    // message.
    void GMSnoop(QvParamStack& Stack);
    INT RequestGMCommand(INT Kind, const FString& Text);
    INT RequestSnoopEnd(INT SnoopID);
    INT RequestPetition(const FString& Text, INT Kind);
    // The text as a line typed into chat; a line starting with "/" runs as a chat command.
    void ExecuteCommand(const FString& Text);
    // The chat command of a UI action, with its argument text.
    void ExecuteCommandFromAction(const FString& Action, const FString& Arguments);

    // Client builder commands (Console/NConsoleWndBuilderCommands.cpp). A line typed after "///"
    // runs for a player with builder authority (authority 9 only "stat fps"): the builder command
    // manager, the aliases, the console's own words, then the engine are offered it in turn. 1
    // when it was handled.
    INT ExecuteClientBuilderCommand(const FString& Line);
    // The host's console words "SetState" and "GameActivate"; 0 for any other line.
    INT ExecutionConsole(const TCHAR* Line);
    // Runs line Number (1 for the oldest) of the recall list, when the list has it.
    void ExecuteReCommand(INT Number);
    // The recall list as notices: a header, one line per entry and the usage line.
    void PrintReCommandList();
    // A sink for developer status lines; nothing is shown.
    void DebugoutSystemMsg(const TCHAR*) {}
    // Whether the amount of an item may be handled: at most 1,000,000 of consume type 2 and
    // 2,000,000,000 of consume type 3; a larger amount shows its message dialog and gives 0.
    INT CheckItemLimit(INT ClassID, SQWORD Amount);
    NCBuilderCommandManager& GetBuilderCommandManager() { return m_BuilderCommandManager; }
    // The console of the offline UI conversion: the module's console, kept from collection; 1.
    INT InitForXMLConvert();
    INT DestroyForXMLConvert() { return 1; }
    // Init for a replay; 1 when it succeeded.
    INT InitReplayMode(UGameEngine* Engine);
    // Init for the pawn viewer: the console state 7 and the engine's server type 0; 1 when Init
    // succeeded.
    INT InitForPawnViewer(UGameEngine* Engine);
    // The purchased goods; a fresh list is asked for when an entry enters its last hour or runs out.
    NCGoodsInventoryManager& GetGoodsInventory() { return m_GoodsInventory; }
    INT RequestGoodsInventoryItemList(INT Flag);
    // The party substitute exchange: started and stopped by the engine (UI events 9213 and 9214);
    // after 175 seconds the count-down ends by itself with UI event 9212.
    void StartSubstituteExchange();
    void StopSubstituteExchange();
    void CalculateSubstitueWaitandChange(FLOAT DeltaSeconds);
    FLOAT GetSubstituteExchangeTime() const { return m_fSubstituteExchangeTime; }
    // The player's information or equipment changed (also after a UI reload, so that the new
    // windows show it): UI events 182 and 180, or 181.
    void OnUserInfoUpdate();
    void OnUserEquipSlotUpdate();
    // The character viewport windows of the UI; a reload makes them anew, so it forgets them.
    void AddCharacterViewportWnd(NCWnd* Window);
    const TArray<NCWnd*>& GetCharacterViewportWnds() const { return m_CharacterViewportWnds; }
    // The character viewports the console drives: the player's (only the first registered one)
    // and the NPC viewports. A destroyed viewport leaves both (NotifyCharacterViewportWndDestroyed).
    void SetCharacterViewportWnd(NCCharacterViewportWnd* Window);
    NCCharacterViewportWnd* GetCharacterViewportWnd() const { return m_pCharacterViewportWnd; }
    void AddNPCViewportList(NCCharacterViewportWnd* Window);
    const TArray<NCCharacterViewportWnd*>& GetNPCViewportList() const { return m_NPCViewportList; }
    void NotifyCharacterViewportWndDestroyed(NCCharacterViewportWnd* Window);
    // The engine's side: the player's new appearance for the player's viewport, its preview
    // record (null without one), and the pawns of every viewport removed.
    void UpdateCharacterViewportUser(const User* Player, INT HostValueA, INT HostValueB,
                                     const TArray<INT>& AbnormalEffects);
    User* GetCharacterViewportUser() const;
    void DeleteCharacterViewportUserPawn();
    // Camera modes (Handlers/World/NConsoleWndCameraModes.cpp): each switches the UI state, back
    // to the game's (the arena's on server type 3) when it ends; a special camera that ends while
    // a scene plays keeps its state, and one that ends without a network login returns to the
    // pawn viewer. The NPC zoom also sets the controller's zoom flag while it lasts.
    void StartSpecialCameraMode();
    void FinishSpecialCameraMode();
    void StartGMCameraMode();
    void FinishGMCameraMode();
    void StartNpcZoomMode();
    void FinishNpcZoomMode();
    // Fishing started or ended (Flash events 2471 / 2481), automatic fishing available (2490).
    void OnFishing(UBOOL bStarted);
    void OnAutoFishAvailable(UBOOL bAvailable);
    // The mesh and texture of the first equipped lure; empty names without one.
    void GetFishLureFromInventory(FName& Mesh, FName& Texture);
    // The replay's end (events 310 and 2460, then dialog 27), a dialog with a text, and a path
    // map message for the scripts (event 10010).
    void ShowReplayQuitDialogBox();
    void ShowTextMessageDialogBox(const TCHAR* Text);
    void RequestPathMapAsMethod(const TCHAR* Message);
    // The pawn viewer's item list: one event 4300 per item of the game data, with its tab.
    void RequestLoadItemForPawnViewer();
    // Replace the root window's pawn viewer and NPC viewer with new ones.
    void ReloadPawnViewer();
    void ReloadNPCViewer();
    // The skill viewer: its list sent (event 4410 follows), and its data dropped (event 4420; the
    // list is sent again on the next show).
    void ShowMSViewer();
    void ClearMSViewerData();
    // Shows the NPC viewer window with its character panel and fills its weapon pane; nothing
    // without the window (the host's tool modes make none).
    void ShowNPCViewer();
    // The root window's NPC viewer window; null without a root window or viewer.
    NCNpcViewerWnd* GetNpcViewerWnd() const;
    // The pawn viewer driven from outside (Handlers/World/NConsoleWndCameraModes.cpp): shown with
    // its items and its first character; the selected character mounted (the engine's mount
    // operation with the five values and the pawn's location); the selected character's record
    // (GetSelectedUserInPawnViewMode; null during a network login); a copy of the selected
    // character spawned beside the player.
    void ShowPawnViewer();
    void OnRideInPawnviewer(INT A, INT B, INT C, INT D, INT E);
    User* GetPawnViewerSelfUser();
    // The roster record of the viewer's selected index, the first record for an index past the
    // roster's end; null without the pawn viewer, its character selection window or a selection.
    User* GetSelectedUserInPawnViewMode();
    void CopyPawnInPawnViewer();
    // The fishing viewport; a destroyed one is forgotten.
    void SetFishVIewportWnd(NCWnd* Window) { m_pFishViewportWnd = Window; }
    NCWnd* GetFishViewportWnd() const { return m_pFishViewportWnd; }
    // Automatic fishing switched on or off: the network object's automatic-fishing operation, with
    // the value as given.
    INT RequestAutoFish(INT Value);
    // The skill's name at that level and sub-level, and the quest's name at that level; null or
    // empty when the game data has none.
    const TCHAR* GetMSName(INT SkillID, INT Level, INT SubLevel);
    // The skill's debuff type at that level and sub-level (0 to 255); -1 when the game data has
    // no such skill.
    static INT GetDeBuffType(INT SkillID, INT Level, INT SubLevel);
    FString GetQuestName(INT QuestID, INT Level);
    // The name of the quest target the player follows (kept by the data manager; empty without one).
    FString GetTargetName() const;
    // Made by Initialize: the Thai word-wrap tool window (in that mode only), the cache of server
    // information, the castles' morality values by castle id.
    QvWordWrapperWnd* GetWordWrapperWnd() const { return m_pWordWrapperWnd; }
    ConsoleInfoCache* GetInfoCache() const { return m_pInfoCache; }
    TMap<INT, INT>* GetCastleMoralityMap() const { return m_pCastleMoralityMap; }

    // The party (Handlers/Party). Membership: the invitation (dialog 10, answered at once while
    // invitations are ignored), joining, leaving, ousting, the looting scheme and the master.
    INT IsPartyMember(INT CreatureID);
    void ReceiveAskJoinParty(QvParamStack& Stack);
    void ReceiveJoinParty(QvParamStack& Stack);
    void ReceiveWithdrawalParty(QvParamStack& Stack);
    void ReceiveOustPartyMember(QvParamStack& Stack);
    void ReceiveOustPartyMessage();
    // The party's dismissal changes nothing here; its message comes with ReceiveDismissPartyMessage.
    void ReceiveDismissParty();
    void ReceiveDismissPartyMessage();
    // Marks or clears the player as the party's master.
    void SetPartyMaster(INT MasterID);
    void OnReceivePartyLootingModify(QvParamStack& Stack);
    void OnReceivePartyLootingHasModified(QvParamStack& Stack);
    void OnReceiveMembershipInfo(INT MemberType);
    void OnReceiveHandOverPartyMaster(INT Flag);
    INT AnswerJoinParty(QvParamStack& Stack);
    INT RequestPartyLootingModify(INT Scheme);
    INT RequestPartyLootingModifyAgreement(INT Answer);
    INT RequestAskMemberShip();
    // The members' data in the data manager, their servants and buffs, and where they stand (the
    // party information cache, which owns its records).
    void AddPartySpelled(QvParamStack& Stack);
    void DeletePartySpelled(QvParamStack& Stack);
    void InsertPartySpelled(QvParamStack& Stack);
    void PartyAddMemberPacket(QvParamStack& Stack);
    // Merges the fields the message flags into the member's stored values.
    void PartyUpdateMemberPacket(QvParamStack& Stack);
    void PartyDeleteMemberPacket(QvParamStack& Stack);
    void PartyDeleteAllPacket();
    void OnPartyMemberPosition(INT MemberID, INT X, INT Y, INT Z);
    void OnPartyMemberReNamed(INT CreatureID, INT bUseVirtualName, INT DominionID);
    // 1 when the member, pet or summon with the id took the sign.
    INT OnPartyMemberUpdateTacticalSign(INT ObjectID, INT Sign);
    void OnExPartyPetWindowAdd(QvParamStack& Stack);
    void OnExPartyPetWindowUpdate(QvParamStack& Stack);
    void OnExPartyPetWindowDelete(QvParamStack& Stack);
    void ClearPartyInfoMap();
    // Takes the record (freed at once without a cache).
    void AddPartyInfo(PartyInfo* Record);
    void DeletePartyInfo(INT MemberID);
    INT GetPartyInfoCount();
    PartyInfo* GetPartyInfo(INT MemberID);
    const TMap<INT, PartyInfo*>* GetPartyInfoMap();
    // Party matching rooms: each receiver raises one event; the invitation to a room is dialog 69.
    void OnListPartyWaiting(QvParamStack& Stack);
    void OnStartPartyMatch();
    void OnPartyRoomInfo(QvParamStack& Stack);
    void OnExPartyRoomMember(QvParamStack& Stack);
    void OnExClosePartyRoom();
    void OnExManagePartyRoomMember(QvParamStack& Stack);
    void OnExPartyMatchingRoomHistory(QvParamStack& Stack);
    void OnExAskJoinPartyRoom(QvParamStack& Stack);
    void OnExListPartyMatchingWaitingRoomStart(QvParamStack& Stack);
    void OnExListPartyMatchingWaitingRoom(QvParamStack& Stack);
    INT RequestListPartyWating(QvParamStack& Stack);
    // Sends the room with its levels raised to at least 1 and the minimum, the looting setting,
    // and the name filtered (the game data's default name for an empty one).
    INT RequestManagePartyRoom(INT RoomNumber, INT MaxMembers, INT MinLevel, INT MaxLevel, const FString& RoomName);
    INT RequestJoinPartyRoom(QvParamStack& Stack);
    INT RequestOustFromPartyRoom(QvParamStack& Stack);
    INT RequestDismissPartyRoom(QvParamStack& Stack);
    INT RequestWithdrawPartyRoom(QvParamStack& Stack);
    INT RequestAskJoinPartyRoom(QvParamStack& Stack);
    INT SendPartyMatchWaitListRequest(QvParamStack& Stack);
    INT RequestExitPartyMatchingWaitingRoom(QvParamStack& Stack);
    INT AnswerJoinPartyRoom(QvParamStack& Stack);
    INT RequestPartyMatchWaitList(INT First, INT Second, INT Third, INT Fourth, const FString& Text);
    // The command channel and its matching rooms; the invitation is dialog 64.
    void OnExOpenMPCC();
    void OnExCloseMPCC();
    void OnExAskJoinMPCC(QvParamStack& Stack);
    void OnExMultiPartyCommandChannelInfo(QvParamStack& Stack);
    void OnExMultiPartyCommandChannelInfoAddMember(QvParamStack& Stack);
    void OnExMultiPartyCommandChannelInfoAddPartyMember(QvParamStack& Stack);
    void OnExMPCCPartyInfoUpdate(QvParamStack& Stack);
    void OnExSetMpccRouting(QvParamStack& Stack);
    void OnMpccRoomInfo(INT RoomNumber, INT MaxMembers, INT MinLevel, INT MaxLevel, INT PartyRouting, INT Location,
                        const FString& Title);
    void OnListMpccWaitingStart(INT Page, INT ListCount);
    void OnListMpccWaitingRoomInfo(INT RoomNumber, const FString& Title, INT Location, INT MinLevel, INT MaxLevel,
                                   INT CurrentMembers, INT MaxMembers, const FString& MasterName);
    void OnListMpccWaitingCount(INT TotalPartyCount, INT TotalPartyMemberCount);
    void OnDissmissMpccRoom();
    void OnManageMpccRoomMemeber(INT ChangeType, INT MemberID, const FString& Name, INT Level, INT ClassID,
                                 INT Location, INT PartyRoomStatus);
    void OnMpccRoomMemberStart(INT MyPartyRoomStatus, INT MemberCount);
    void OnMpccRoomMemberInfo(INT MemberID, const FString& Name, INT Level, INT ClassID, INT Location,
                              INT PartyRoomStatus);
    void OnMpccPartyMasterList(const TArray<FString>& Names);
    INT RequestExMPCCShowPartyMembersInfo(QvParamStack& Stack);
    INT AnswerJoinMPCC(QvParamStack& Stack);
    INT RequestMpccPartymasterList();
    INT RequestWithdrawMpccRoom();
    INT RequestDismissMpccRoom();
    INT RequestOustFromMpccRoom(INT MemberID);
    INT RequestJoinMpccRoom(INT First, INT Second);
    INT RequestManageMpccRoom(INT First, INT Second, INT Third, INT Fourth, INT Fifth, const FString& Title);
    INT RequestListMpccWaiting(INT First, INT Second, INT Third);
    // The party substitute's waiting state and registrations (the exchange count-down above),
    // mentoring, and the division of zovuz (Flash object events, amounts as decimal texts).
    void OnWaitWaitingSubstituteInfo();
    void OnCancelWaitingSubstituteInfo();
    // 1 after the waiting was cancelled, 0 after it began (and at construction).
    INT GetSubstituteWaitFlag() const { return m_bSubstituteWait; }
    void OnRegistWaitingSubstituteOk(INT X, INT Y, INT Z, INT InstanceZoneID, INT ClassID, INT PartyID,
                                     INT ChangeUserID);
    void OnRegistPartySubstitute(INT Result, INT UserID);
    void OnDeletePartySubstitute(INT Result, INT UserID);
    void OnTimeOverPartySubstitute(INT UserID);
    void OnExchangeSubstitute(INT MemberServerID, INT ChangeMemberServerID, INT WaitingPlayerServerID);
    void OnConfirmMentee(const FString& MentorName, INT ClassID, INT Level);
    void OnMentorMenteeListStart(INT Role, INT DisableSeconds);
    void OnMentorMenteeInfo(INT DatabaseID, const FString& Name, INT ClassID, INT Level, INT Status);
    // The entries are raised only when the three lists are equally long.
    void OnListMenteeWaiting(INT CurrentPage, INT TotalPages, const TArray<FString>& Names,
                             const TArray<INT>& ClassIDs, const TArray<INT>& Levels);
    void ReceiveDivideZovuzStart();
    // The cancel type is the sign-extended low byte.
    void ReceiveDivideZovuzCancel(INT CancelType);
    void ReceiveDivideZovuzDone(QvParamStack& Stack);
    INT RequestMenteeWaitingList(INT First, INT Second, INT Third);
    INT RequestMentorCancel(INT Value, const FString& Name);
    INT ConfirmMenteeAdd(const FString& MentorName, INT Answer);
    INT RequestMentorList();
    INT RequestMenteeAdd(const FString& Name);
    // The post: mail lists, a letter with its items, the writing window, the letters' states.
    void OnExMailArrivedPacket();
    void OnNoticePostArrived();
    void OnStartReceivedPostList(INT Count);
    void OnAddReceivedPostList(const FPostListEntry& Letter);
    void OnEndReceivedPostList();
    void OnReceivedMailCommisionValue(INT Commission, INT PerSlot);
    void OnReplyReceivedPostStart(INT Trade, INT bReturned);
    // The item events are raised only for an item the game data knows.
    void OnReplyReceivedPostAddItem(const ItemSlotRecord& Item);
    void OnReplyReceivedPostEnd(const FReceivedPostRecord& Letter);
    void OnStartSentPostList(INT Count);
    void OnAddSentPostList(const FPostListEntry& Letter);
    void OnEndSentPostList();
    void OnReplySentPostStart(INT Trade, INT bSentBySystem);
    void OnReplySentPostEnd(INT MailID, const FString& ReceiverName, const FString& Title, const FString& Content,
                            SQWORD TradeMoney, INT bNotOpened, INT bSentBySystem);
    void OnReplySentPostAddItem(const ItemSlotRecord& Item);
    void OnPostWriteOpen();
    void OnPostWriteAddItem(const ItemSlotRecord& Item);
    void OnPostWriteEnd();
    void OnDeleteReceivedPost(INT MailID);
    void OnOpenStateReceivedPost(INT MailID);
    void OnReceivedStateReceivedPost(INT MailID);
    void OnDeleteSentPost(INT MailID);
    void OnOpenStateSentPost(INT MailID);
    void OnReceivedStateSentPost(INT MailID);
    void OnReplyWritePost(INT bSuccess);
    INT RequestSendPost(QvParamStack& Stack);
    INT RequestRequestReceivedPostList();
    INT RequestDeleteReceivedPost(QvParamStack& Stack);
    INT RequestRequestReceivedPost(INT MailID);
    INT RequestReceivePost(INT MailID);
    INT RequestRejectPost(INT MailID);
    INT RequestRequestSentPostList();
    INT RequestDeleteSentPost(QvParamStack& Stack);
    INT RequestRequestSentPost(INT MailID);
    INT RequestCancelSentPost(INT MailID);
    INT RequestPostItemList();
    // Petitions: the window of the host's petition method and the new-user petition wizard, whose
    // texts show the server's line breaks as "<BR>".
    void SetPetitionFeedBackEnable();
    void OnShowNewUserPetitionWnd();
    void OnAddNewCategoryStepOne(QvParamStack& Stack);
    void OnShowNewUserPetitionDescription(QvParamStack& Stack);
    void OnAddNewCategoryStepTwo(QvParamStack& Stack);
    void OnShowNewUserPetitionContents(QvParamStack& Stack);
    void OnShowNewUserPetitionHtml(const FString& Html);
    // Message may be null.
    void RequestPetitionAsMethod(const FString* Message);
    void ReceivePetitionReplyAlarm();
    INT RequestShowNewUserPetition();
    INT RequestShowStepTwo(INT CategoryID);
    INT RequestShowStepThree(INT CategoryID);
    INT RequestPetitionFeedBack(QvParamStack& Stack);
    // Small social operations: the forced rename (dialog 71 in game), the tutorial list, linked
    // items, couple actions, the ban information and the chat-selection prompt.
    void OnExNeedToChangeName(QvParamStack& Stack);
    // The engine asks whether the interface holds the player's input: 0 without a root window
    // manager, else NCVirtualWndMain::IsInterfaceFocused.
    INT IsInterfaceFocused(INT First, INT Second);
    // Block: the tutorial marks (NCDataManager::TutorialListBytes); null is ignored.
    void SetTutorialList(const BYTE* Block);
    INT AddItemLinkData(const ItemSlotRecord& Item);
    void OnShowPCCafeCouponShowUI();
    // Whether the inventory holds an item of the class.
    INT HasItemOfClass(INT ClassID);
    void OnTypeAndValue(INT Type, INT Value);
    // Once, when the localization asks for it: UI event 10041 and the option saved.
    void ShowChatSelectionPrompt();
    void ShowAskCoupleAction(INT ActionID, INT RequestUserID);
    void OnReceiveUserBanInfo(QvParamStack& Stack);
    // Character id 0: the character selected in the lobby (0 when none is).
    INT RequestUserBanInfo(INT CharacterID);
    INT RequestBuySellUIClose();
    INT AnswerCoupleAction(INT First, INT Second, INT Third);
    INT RequestExSetTutorial(QvParamStack& Stack);
    INT RequestChangeCharacterName(QvParamStack& Stack);

    // Actions and targeting (Handlers/Skills/NConsoleWndActions.cpp). Requests go to the engine's
    // network object, read the modifier keys at the moment of the call and never wait.
    // The player pawn's location; the zero vector without a pawn.
    FVector GetPlayerPawnPosition();
    User* GetNearestUserDataInfo(INT Argument);
    // The nearest user of that name; null for none.
    User* GetNearestUserDataInfo(const FString& Name);
    // The object id the player's controller targets; 0 without a pawn, controller or target.
    INT GetSelectedCreatureID();
    // The actor the player pawn's controller has selected, with or without a user record; null
    // when the pawn, its controller or the selection is missing.
    APawn* GetSelectedActorPointer();
    // Whether the player selected its own character.
    UBOOL IsSelfSelectedActor();
    // The player's basic action by action id (the shortcut bar's and the scripts' DoAction); the
    // render device's answer for action 77, else 0.
    INT UseAction(INT ActionID, INT bForce, INT bStanding);
    // Nothing while the engine waits for a target request; the "PKKey" and "StandingAttack" keys
    // override the flags passed.
    void RequestAttack(INT ObjectID, const FVector& Location, INT bForce, INT bStanding);
    void RequestForceAttack(INT ObjectID, const FVector& Location);
    void RequestTargetUser(INT ObjectID);
    // The next or previous target within 600 units after the current one; one request until the
    // engine clears its pending flag.
    void RequestNextTarget(INT Ignored, INT CurrentTargetID);
    void RequestPrevTarget(INT Ignored, INT CurrentTargetID);
    void RequestTargetNearest();
    void RequestGetItem(INT Range);
    // Acts on what the selected creature (or the creature of that object id) has targeted.
    void RequestAssist();
    void RequestAssist(INT ServerID);
    // The action request for an object at a location; the player's own character.
    void RequestAction(INT ObjectID, const FVector& Location);
    void RequestSelfTarget();
    // The stack holds action id, force flag and standing flag.
    INT RequestActionUse(QvParamStack& Stack);
    // Stops aiming a skill at the ground: 1 for prime actions 6 and 11, 0 otherwise (prime
    // action 12 is stopped too).
    INT ClearProjectedSkillRegion();
    // The engine's action kinds 4 and 92 (next target), 5 (pick up within 600) and 6 (assist).
    void ReceiveAction(INT Kind);
    // One network request each (NConsoleWndActionRequests.cpp); stacks hold what their comment
    // says, in order.
    INT RequestTrade(INT ObjectID);
    // Name and the party's looting mode.
    INT RequestInviteParty(QvParamStack& Stack);
    INT RequestWithdrawParty();
    // Each a name.
    INT RequestDismissPartyMember(QvParamStack& Stack);
    INT RequestChangePartyLeader(QvParamStack& Stack);
    INT RequestInviteMpcc(QvParamStack& Stack);
    INT RequestCommandChannelBanParty(QvParamStack& Stack);
    INT RequestCommandChannelAction(INT Value);
    INT RequestFriendInfoList();
    INT RequestAddFriend(const FString& Name);
    INT RequestRemoveFriend(const FString& Name);
    INT RequestBlockList();
    INT RequestAddBlock(const FString& Name);
    INT RequestRemoveBlock(const FString& Name);
    INT RequestBlockKind3();
    INT RequestBlockKind4();
    INT RequestPetitionCancel();
    INT RequestByChatCommand3();
    INT RequestByChatCommand35();
    INT RequestByChatCommand53();
    INT RequestByChatCommand30(INT Value);
    INT RequestDelAllyCrest();
    INT RequestResetNickname();
    INT RequestSurrenderPledgeWarEX(const FString& ClanName);
    // Name and the party-duel flag.
    INT RequestDuelStart(QvParamStack& Stack);
    INT RequestDuelSurrender();
    // The waiting-substitute registration, which sends nothing (the server keeps the waiting list);
    // the lecture marks of chat command ids 1001 and 1002 switched on or off; the engine operations
    // of chat commands 114, 162 and 164.
    INT RequestRegistWaitingSubstitute(INT Value);
    INT RequstZB_LectureMark(INT CommandID, INT bOn);
    INT RequestByChatCommand114(INT Value);
    INT RequestByChatCommand162();
    INT RequestByChatCommand164();
    // The player's name and the nickname.
    INT RequestGiveNickName(QvParamStack& Stack);

    // The clan records and their crest pictures (Handlers/Clan/NConsoleWndPledgeInfo.cpp).
    // Frees every clan record and empties the crest request queues.
    void ClearPledgeInfoMap();
    // Adds or updates a clan record: crest ids, the alliance id and the world id are stored when
    // 0 or more, the clan name value unless PledgeInfo::NoClanNameValue; a new clan or a changed
    // alliance is told to the engine; then the record's crests are asked for. Nothing in replay
    // mode or for a clan id of 0 or less.
    void AddPledgeInfo(INT ClanID, INT CrestID, INT AllianceID, INT AllianceCrestID, INT EmblemID, INT ClanNameValue,
                       INT WorldID);
    // The same from a whole engine record; a known clan keeps its name and textures.
    void AddPledgeInfo(const PledgeInfo* Record);
    INT IsExistPledgeInfo(INT ClanID);
    // Either text may be null (left as it is); each is cut to its field.
    void SetPledgeName(INT ClanID, const TCHAR* ClanName, const TCHAR* AllianceName);
    void SetPledgeWorldID(INT ClanID, INT WorldID);
    // The clan's world id; the engine's world id for an unknown clan.
    INT GetPledgeWorldID(INT ClanID);
    // Emblems are never downloaded from addresses: no effect.
    void RequestToDownloadPledgeEmblemUsingURL(INT WorldID, INT ClanID, INT EmblemID, const FString& URL);
    void ForceToRequestPledgeEmblem(INT WorldID, INT ClanID, INT EmblemID);
    // The engine made the texture of a requested crest (after SetImportedCrestID).
    void FinishMakingCrest(INT Kind, INT WorldID, INT CrestID);
    // Stores the texture in every record with that crest id of the kind (a clan or alliance
    // crest raises UI event 9220 for each).
    void SetImportedCrestID(INT Kind, INT CrestID, UTexture* Texture);
    // Lets go of the emblem textures of the clans not in the list.
    void RemoveUnusedPledgeCrest(const TArray<INT>& ClanIDsInUse);
    // The record, handed out in place; null for an id of 0 or less or an unknown clan.
    PledgeInfo* GetPledgeInfo(INT ClanID);
    // The clan's crest and alliance crest textures; null for an id of 0 or less, an unknown clan
    // or one whose picture has not come yet.
    UTexture* GetPledgeCrestTex(INT ClanID);
    UTexture* GetAllyCrestTex(INT ClanID);
    // The texture of the first record (in the order added) with that crest id; null when that
    // record has none yet.
    UTexture* GetPledgeCrestTexFromPledgeCrestID(INT CrestID);
    UTexture* GetAllianceCrestTexFromAllianceCrestID(INT AllianceCrestID);
    // UI event 9220 {"PledgeID", "CrestID"}.
    void SendUIEventNotifyImportedCrestImage(INT ClanID, INT CrestID);
    // Writes the engine's crest package back, so that its crests load next time; nothing when it
    // has not changed.
    void SaveCrestPackage();

    // Crest and emblem upload (Handlers/Clan/NConsoleWndCrestUpload.cpp). The stack holds the
    // chosen file's path and 0; a file that fails its checks shows its messages and nothing is
    // sent. The picture is converted to a DXT texture in "..\crest" and its bytes uploaded.
    void RequestSetAllyCrest(QvParamStack& Stack);
    void RequestSetPledgeCrest(QvParamStack& Stack);
    void RequestSetPledgeEmblem(QvParamStack& Stack);
    // An empty clan crest deletes it; the emblem has a request of its own.
    void RequestDelPledgeCrest();
    void RequestDelPledgeEmblem();
    // Whether a crest bitmap's header has the width, a height of 12, 8 bits per pixel and no
    // compression; else its message and FailureMsg are shown.
    UBOOL CheckBitmapInfoHeaderDimension(const BitmapInfoHeader* Header, INT Width, INT Unused, INT FailureMsg);

    // The clan manager (Handlers/Clan/NConsoleWndPledgeManager.cpp). The engine asks for one:
    // version 2 when the ini's switch for the server type is on, else version 1; a new one
    // replaces the old with all its state. Null before the first call and after Finalize.
    void SetPledgeManager();
    // "UsePledgeV2Vintrel" on the Vintrel edition's server type, else "UsePledgeV2Live"
    // (section "Localize" of "Qv.ini"); a missing key is false.
    virtual UBOOL IsUsingPledgeV2();
    QvPledgeManagerBase* GetPledgeManager() const { return m_pPledgeManager; }
    // The manager's name of a member rank; empty without a manager.
    FString GetUserRankString(INT Rank);

    // The clan recruit board, the waiting and draft lists (Handlers/Clan/NConsoleWndPledgeRecruit.cpp):
    // each answer of the server one Flash object event.
    void ReceivePledgeRecruitInfo(const FString& ClanName, const FString& MasterName, INT Level, INT MemberCount,
                                  INT Count);
    void ReceivePledgeRecruitInfoItem(INT ID, const FString& Name);
    void ReceivePledgeRecruitApplyInfo(INT ClanAccess, INT WaitingApply, INT DraftApply);
    void ReceivePledgeRecruitBoardStart(INT CurrentPage, INT TotalPages, INT Count);
    // A clan whose crests are missing is first handed to the clan information cache, which asks
    // for them.
    void ReceivePledgeRecruitBoardItem(INT ClanID, INT AllianceID, INT CrestID, INT AllianceCrestID,
                                       const FString& ClanName, const FString& MasterName, INT Level,
                                       INT MemberCount, INT Trend, const FString& Title, INT JoiningMethod,
                                       INT SubType);
    void ReceivePledgeRecruitBoardDetail(INT ClanID, INT Trend, const FString& Title, const FString& Description,
                                         INT JoiningMethod, INT SubType);
    void ReceivePledgeWaitingApplied(INT ClanID, const FString& ClanName, const FString& MasterName, INT Level,
                                     INT MemberCount, INT Trend, const FString& Title, const FString& Introduction);
    void ReceivePledgeWaitingListStart(INT Count);
    void ReceivePledgeWaitingListItem(INT UserID, const FString& Name, INT Class, INT Level);
    void ReceivePledgeWaitingUser(INT UserID, const FString& Introduction);
    void ReceivePledgeDraftListStart(INT Count);
    void ReceivePledgeDraftListItem(INT UserID, const FString& Name, INT Trend, INT Class, INT Level);
    // UI event 9630, unless the player is in a clan the clan information cache knows.
    void ReceivePledgeWaitingListAlarm();
    void ReceivePledgeSigninForOpenJoiningMethod(INT Result);
    INT RequestPledgeRecruitInfo(INT Value);
    INT RequestPledgeRecruitApplyInfo();
    INT RequestPledgeRecruitBoardSearch(INT A, INT B, INT C, const FString& Text, INT D, INT E, INT F, INT G);
    INT RequestPledgeRecruitBoardAccess(INT A, INT B, const FString& First, const FString& Second, INT C, INT D);
    INT RequestPledgeRecruitBoardDetail(INT Value);
    INT RequestPledgeWaitingApply(INT A, INT B, const FString& Text);
    INT RequestPledgeWaitingApplied();
    INT RequestPledgeWaitingList(INT Value);
    INT RequestPledgeWaitingUser(INT A, INT B);
    INT RequestPledgeWaitingUserAccept(INT A, INT B, INT C);
    INT RequestPledgeDraftListSearch(INT A, INT B, INT C, const FString& Text, INT D, INT E);
    INT RequestPledgeDraftListApply(INT A, INT B);
    INT RequestPledgeSignInForOpenJoiningMethod(INT Value);

    // Clan bonus, clan missions and small clan notices (Handlers/Clan/NConsoleWndPledgeBonus.cpp).
    void ReceiveUnReadMainCount(INT Count);
    void ReceivePledgeCount(INT Count);
    void ReceiveZovuzInvenCount(SQWORD Zovuz, INT InventoryCount);
    void ReceivePledgeBonusOpen(QvParamStack& Stack);
    void ReceivePledgeBonusRewardList(QvParamStack& Stack);
    void ReceivePledgeBonusMarkReset();
    void ReceivePledgeBonusUpdate(QvParamStack& Stack);
    void ReceivePledgeVintrelRaidInfo(QvParamStack& Stack);
    // One UI event 10440 per mission, in the list's order.
    void OnReceiveExPledgeMissionInfo(const FPledgeMissionInfoRecord& Record);
    void OnReceiveExPledgeMissionRewardCount(const FPledgeMissionRewardCountRecord& Record);
    void OnReceiveExTutorialShowID(INT TutorialID);
    void OnReceivePledgeCreateShow();
    INT RequestPledgeBonusOpen();
    INT RequestPledgeBonusReward(INT Choice);
    INT RequestPledgeBonusRewardList();
    INT RequestCreatePledge(INT Value);
    // A new clan of that name.
    INT RequestCreatePledge(const FString& ClanName);

    // Clan, alliance and war answers and requests (Handlers/Clan/NConsoleWndPledgeRequests.cpp).
    void ReceivePledgeExtendedInfo(QvParamStack& Stack);
    void ReceiveCreatePledge(INT Result);
    void ReceiveJoinPledge(SQWORD Result);
    // Inviter's object id, first and second dialog target (a value between them is not read).
    void ReceiveAskJoinAlly(QvParamStack& Stack);
    void ReceiveDismissAlly(INT Result);
    void ReceiveJoinAlly(INT Result);
    void ReceiveOustAlly(INT Result);
    void ReceiveWithdrawAlly(INT Result);
    // The alliance war questions; either text may be missing (null), which answers at once.
    void ReceiveStartAllinceWar(const TCHAR* First, const TCHAR* Second);
    void ReceiveStopAllinceWar(const TCHAR* First, const TCHAR* Second);
    INT RequestStartAllianceWar(QvParamStack& Stack);
    INT ReplyStartAllianceWar(QvParamStack& Stack);
    INT RequestStopAllianceWar(QvParamStack& Stack);
    INT ReplyStopAllianceWar(QvParamStack& Stack);
    INT RequestSurrenderAllianceWar(QvParamStack& Stack);
    INT RequestExPledgeLevelUp();
    INT RequestPCCafeCouponUse(const FString& Coupon);
    INT RequestPledgeReorganizeMember(QvParamStack& Stack);
    INT RequestPledgeWarList(INT First, INT Second);
    INT RequestPledgeMemberInfo(INT Value, const FString& Name);
    INT RequestPledgeSetMemberPowerGrade(const FString& MemberName, INT Grade);
    INT RequestPledgeMemberPowerInfo(INT Value, const FString& Name);
    INT RequestPledgePowerGradeList();
    // Mode 1 assigns, 0 removes.
    INT RequestPledgeSetAcademyMasterPupil(INT Mode, const FString& Sponsor, const FString& Apprentice);
    INT RequestWithDrawalPledge();
    INT RequestJoinPledgeByName(const FString& Name, INT Value);
    INT RequestJoinPledge(QvParamStack& Stack);
    INT RequestSurrenderPersonally(QvParamStack& Stack);
    INT RequestSurrenderPledgeWar(QvParamStack& Stack);
    INT RequestReplyStopPledgeWar(QvParamStack& Stack);
    INT RequestStopPledgeWar(QvParamStack& Stack);
    INT RequestReplyStartPledgeWar(QvParamStack& Stack);
    INT RequestPledgeWar(QvParamStack& Stack);
    INT RequestOustPledgeMember(QvParamStack& Stack);
    INT RequestAnswerJoinPledge(QvParamStack& Stack);
    INT AnswerJoinAlly(QvParamStack& Stack);
    INT RequestAllyCommandA();
    INT RequestAllyCommandB();
    INT RequestAllyCommandWithName(QvParamStack& Stack);
    // The newer clan functions, each as its client packet; byte fields take the low 8 bits.
    INT RequestExPledgeAnnounceSet(const FString& Announcement, INT Flag);
    INT RequestExPledgeAnnounce(INT Value);
    INT RequestExPledgeItemBuy(INT First, INT Second);
    INT RequestExPledgeItemInfo(INT Value);
    INT RequestExPledgeItemActivate(INT Value);
    INT RequestExPledgeItemList(INT Value);
    INT RequestExPledgeSkillActivate(INT First, INT Second);
    INT RequestExPledgeSkillInfo(INT First, INT Second);
    INT RequestExPledgeMasteryReset(INT Value);
    INT RequestExPledgeMasterySet(INT Value);
    INT RequestExPledgeMasteryInfo(INT Value);
    INT RequestExPledgeContributionReward(INT Value);
    INT RequestExPledgeContributionInfo(INT Value);
    INT RequestExPledgeContributionRank(INT Value);

    // Duels (Handlers/Clan/NConsoleWndDuel.cpp): each server message becomes one UI event.
    void ReceiveDuelAskStart(QvParamStack& Stack);
    void ReceiveDuelReady(QvParamStack& Stack);
    void ReceiveDuelStart(QvParamStack& Stack);
    void ReceiveDuelEnd(QvParamStack& Stack);
    void ReceiveDuelUpdateUserInfo(QvParamStack& Stack);
    void ReceiveDuelEnemyRelation(QvParamStack& Stack);
    INT RequestDuelAnswerStart(INT First, INT Second, INT Third);

    // The player's skills (Handlers/Skills/NConsoleWndSkillUse.cpp).
    void ShowSkillWnd();
    // One skill of the list: type, level, sub-level, skill id, lock, can-enchant, reuse share
    // group. A skill of level 0 or below is ignored; alter skills get no row.
    void EachSkillInfo(QvParamStack& Stack, FString* OutName);
    // The learned skills and the id of one newly learned.
    void ReceiveSkillList(const TArray<INT>& SkillIDs, INT NewSkillID);
    void OnChangedMPCost(QvParamStack& Stack);
    void ResetMSDataCache();
    void OnUpdateSkillIcon();
    void OnUpdateSkillIconByStat();
    void OnUpdateSkillIconByItem();
    void OnUpdateSkillIconByCost();
    void OnUpdateSkillIconByUltimateSkillPoint();
    // A skill aimed at the ground starts the aiming and shows the area it hits; any other is sent
    // at once.
    void ProcessUseSkill(INT SkillID, INT bForce, INT bStanding);
    // As ProcessUseSkill; the area of a ground skill is shown only with bShowArea.
    void UseSkill(INT SkillID, INT bForce, INT bStanding, UBOOL bShowArea);
    // The skill-use request: the skill, then the two flags.
    void SendMagicSkillUse(INT SkillID, INT bForce, INT bStanding);
    // As ProcessUseSkill, but a ground skill is sent at once near the last spot chosen.
    void ProcessMacroUseSkill(INT SkillID, INT bForce, INT bStanding);
    void SendUseSkillGFxEvent();
    INT RequestMagicSkillUse(QvParamStack& Stack);
    INT RequestSkillList(QvParamStack& Stack);
    INT RequestMakeMacro(QvParamStack& Stack);
    INT RequestDeleteMacro(QvParamStack& Stack);
    INT RequestOpenMinimap(QvParamStack& Stack);
    UBOOL IsSkillUsable(INT SkillID);
    // Whether the slot's skill may be used: OutSkillID is its active skill id, -1 (never usable)
    // for a slot without a skill.
    UBOOL IsShortcutItemUsable(INT ShortcutID, INT& OutSkillID);
    // The player's ultimate skill points changed: the skill slots' activity, UI event 5150.
    void OnUpdateUltimateSkillPointBarEachWindow(INT ServerID, INT CurrentPoints);
    // The ultimate skill level the player's ultimate skill points reach (0 to 3).
    INT GetActivityUltimateSkillLevel();
    UBOOL IsActivityUltimateSkillLevel(INT Level);

    // Status effects (Handlers/Skills/NConsoleWndStatusEffects.cpp): each list replaces the
    // previous one of its kind; its count is bounded by the values the message holds.
    void AddAbnormalStatus(QvParamStack& Stack);
    void AddShortStatus(QvParamStack& Stack);
    void AddEtcStatus(QvParamStack& Stack);
    void ClearAbnormalStatus();
    void ClearShortStatus();
    void ClearEtcStatus();
    // The target's effects; they may switch alter skills on (not on server type 2).
    void AddTargetAbnormalStatus(QvParamStack& Stack);
    void UpdateSkillIconByTargetAbnormalStatus();
    INT RequestDispel(INT First, INT Second, INT Third, INT Fourth);

    // Console sounds, chat sending and small getters (Handlers/Skills/NConsoleWndSoundAndChat.cpp).
    // Stops all music (fading out), then plays the track; its handle is kept.
    void PlayConsoleMusic(const FString& Name, INT bVoice, FLOAT FadeOutSeconds, FLOAT FadeInSeconds);
    INT GetCurrentMusicHandle() const { return m_nCurrentMusicHandle; }
    void StopConsoleMusicByName(const FString& Name, FLOAT FadeOutSeconds);
    void StopConsoleSound(const FString& Name);
    // In console-only mode the text is shown as a system line and nothing is sent; 0.
    INT SendChatMsgToServer(INT ChatType, const FString& Text, const FString& TargetName);
    // Sends the store keyword (empty included) and shows only the store balloons that match it;
    // an empty keyword shows them all again.
    void ApplyMatchedStore(const FString& Keyword);
    // Keeps the last 8 command lines typed, oldest first; a line of the recall command "re" is
    // not kept.
    void AddToReCommandList(const FString& Line);
    const TArray<FString>& GetReCommandList() const { return m_ReCommandList; }
    // UI event 5465: the music companion was switched on or off.
    void OnSonvaleOnOff();
    // The summon at that position of the summon records (storage order); null past the last.
    SummonInfo* GetSummonInfoByIndex(INT Index) const;
    PetInfo* GetPetInfoPtr() const;

    // The target window, gauges and cast bars (Handlers/Skills/NConsoleWndTargeting.cpp).
    void ReceiveTargetLevelDiff(INT LevelDiff);
    void OnTargetStatusUpdate(INT ServerID);
    void SendMyTargetUpdateEvent();
    void SendTargetSkillInfo(INT ServerID);
    void SendTargetSkillCancel();
    void SendOwnSkillInfo();
    void SendOwnSkillCancel();
    // Gauges: the base event for flag 0, the next for any other flag.
    void OnUpdateHPbarEachWindow(INT ServerID, INT Value, INT Flag);
    void OnUpdateMaxHPbarEachWindow(INT ServerID, INT Value, INT Flag);
    void OnUpdateMPbarEachWindow(INT ServerID, INT Value, INT Flag);
    void OnUpdateMaxMPbarEachWindow(INT ServerID, INT Value, INT Flag);
    void OnUpdateCPbarEachWindow(INT ServerID, INT Value, INT Flag);
    void OnUpdateMaxCPbarEachWindow(INT ServerID, INT Value, INT Flag);
    // Cast bars over casting characters: reserved during the engine's world pass (the last
    // location of a frame counts), drawn and forgotten after it; the engine calls both.
    void ReserveSkillBreathBarDrawing(INT ServerID, const FVector& Location) override;
    void DrawSkillBreathBar(FSceneNode* Node, UViewport* Viewport) override;
    const TMap<INT, FVector>& GetReservedSkillBreathBars() const { return m_ReservedSkillBreathBars; }

    // World objects, the player's pet and summons (Handlers/World). Servant kinds: 1 summon, 2 pet.
    // A dismissed pet (2) keeps its record with server id -1 and closes its windows; a summon
    // loses its record, and the summon windows close with the last one.
    void DeleteServant(INT Kind, INT ServerID);
    void ShowPetStatusWnd(INT Kind, INT ServerID);
    void ShowPetPartyWnd(INT Kind);
    void HidePetWnd(INT Kind);
    void ShowPetNameBtn(INT bShow);
    void ReceivePetStatusInfo(INT Unused);
    void ReceiveSummonStatusInfo(QvParamStack& Stack);
    void SetSummonRemainTime(INT RemainTime, INT MaxTime);
    INT IsPet(INT ServerID);
    INT IsSummon(INT ServerID);
    void OnFlightTransform(INT bFly);
    // The colours a nickname-colour item offers (UI event 3440; none for an item that is not an
    // etc item); the player's own user id, kept by the data manager.
    void OnChangeNicknameNColor(INT ClassID);
    void SetMyUserID(INT UserID);
    // Quests (Handlers/World): the player's quest list kept and replayed to the quest windows
    // (700, one 710 per quest step, 720), the startable quests (2840, then 2850 each), the quest
    // mark (1520) and alarms (4930 to 4932), and the quest lookups of the scripts.
    void EndQuestList();
    void AddQuestID(INT QuestID, INT StepValue);
    void ShowQuestInfo(INT Unused);
    void ShowQuestMark(QvParamStack& Stack);
    void QuestInfoClear();
    void AddQuestIDToMyQuestInfo(INT QuestID, INT StepValue);
    INT IsClearedOnetimeQuest(INT QuestID);
    INT IsDoingQuest(INT QuestID, INT Step);
    // The 256 bytes of the cleared one-time quests, bit i in bit (i mod 8) of byte i / 8.
    void SetOneTimeQuestInfo(const BYTE* Bits);
    void OnExpandQuestAlarmSub1();
    void OnExpandQuestAlarmSub2();
    void OnReceiveExpandQuestAlarm(QvParamStack& Stack);
    void RequestAddExpandQuestAlarm(INT Value);
    void RequestDestroyQuest(INT QuestID);
    // AddQuestID for each quest of the list, in its order.
    void SendQuestList();
    // The quest's first usable row of the quest-name table, or null.
    const FQvQuestNameData* GetUsedQuestData(INT QuestID);
    // From the quest data of the quest at that level; empty or 0 without one.
    FString GetQuestDescrition(INT QuestID, INT Level);
    INT IsShowableItemNumQuest(INT QuestID, INT Level);
    INT IsShowableJournalQuest(INT QuestID, INT Level);
    // Drops the quest target's position when its quest is no longer in the list.
    void DeleteOldQuestTargetPos();
    // Teleports and airships (Handlers/World): the loading state shown during a teleport (170 to
    // the scripts, then "LoadingState"; the state before it comes back after), the bookmark
    // list's forwarders, the airship receivers (3530 to 3543, nothing during a replay) and the
    // player's weapon-sheathing settings for their window (5170).
    void BeginTeleportLoading();
    void EndTeleportLoading();
    void ShowBookMark();
    void InitializeBookMarkInfo(INT SlotCount, INT UsedSlotCount);
    void AddBookMarkSlot(INT Slot, const FVector& Position, const FString& Title, INT IconID, const FString& IconName);
    FVector GetBookMarkPos(INT Slot);
    void OnAirShipUpdate(INT VehicleID);
    void OnAirShipState(INT VehicleID, INT bDriver);
    // Asks the server to take the airship the player steers to the teleport of the index; nothing
    // while the player steers no vehicle.
    void RequestExAirShipTeleport(INT TeleportID);
    void OnAirShipAltitude(const FVector& Position);
    void OnExAirShipTeleportList(INT bHeader, INT A, INT B, INT C, INT D, INT E);
    void SendToSheathingMgrUI(const FQvSheathingEntry& Left, const FQvSheathingEntry& Right);
    // Fly move (Handlers/World): the player's flight between the fixed points the server sends,
    // with a clickable mark placed towards each destination, and other characters' flights
    // replayed on their pawns. A message of an unknown type or a one-way move with other than one
    // destination is logged and changes nothing.
    void ReceiveFlyMove(APawn* Pawn, QvParamStack& Stack);
    void ReceiveFlyMoveBroadcast(APawn* Pawn, QvParamStack& Stack);
    void ShowFlyMoveDestMark(INT bShow);
    // "click", "getfocus" or "lostfocus" on a mark; nothing for an actor that is no mark.
    void HandleFlyMoveMouseEvent(AActor* Mark, const FString& Event);
    INT IsFlyMoveDestEmpty() const { return m_FlyMoveDests.Num() == 0; }
    // 0 also empties the destination list.
    void SetFlyMoving(INT bFlyMoving);
    INT IsFlyMoving() const { return m_bFlyMoving; }
    // While flying with exactly one destination: takes it (the list is emptied) and returns 1.
    INT GetFlyMoveExpressDest(FVector& Position, INT& DestinationID);
    void OnNotifyFlyMoveStart();
    const TArray<FlyMoveDestInfo>& GetFlyMoveDests() const { return m_FlyMoveDests; }
    // The pet record; null while the cache does not exist.
    PetInfo* GetPetInfo();
    // The summon record of the id, made when there is none; null while the cache does not exist.
    SummonInfo* AddSummonInfo(INT ServerID);
    SummonInfo* GetSummonInfo(INT ServerID);
    void SetSummonPoint(INT First, INT Second);
    // Leaves the outputs as they are while the cache does not exist.
    void GetSummonPoint(INT& First, INT& Second);
    void DeleteAllSummonInfo();
    TMap<INT, SummonInfo*>* GetSummonInfoMap();
    UBOOL IsHavePet();
    void SetSummonInfo(INT ServerID, INT Kind, INT ServerIDValue, INT A, INT B, INT C);
    INT GetSummonNum();
    void SetPetInfo(INT Kind, INT ServerID, INT A, INT B, INT C);
    // Frees the summon's record and raises 1132; nothing for an unknown id.
    void DeleteSummonInfo(INT ServerID);
    // World objects the engine made or changed (nothing for a null user): a servant shows its
    // owner under the owner's virtual name, and a pet or summon whose owner the client does not
    // know loses the owner's name (then UI event 250, or 251 with the summon's server id); an
    // erased character's virtual name is forgotten.
    void OnNpcInfo(User* Target);
    void OnPetInfoUpdate(User* Target);
    void OnSummonInfoUpdate(User* Target);
    void OnUserErase(User* Target);
    // A character the engine placed in the world: a cursed or dominion-war disguise gives it its
    // virtual name; without one, a stored virtual name is shown again while its controller keeps
    // the disguise, else dropped. Each change is told to the engine.
    void OnUserAssign(User* Target);
    // The player controller's own pawn hiding; nothing without a controller.
    void HideMyPawn(INT bHide);
    // Engine accessors (Handlers/World): the difference later minus earlier in seconds; the user
    // record of a name (null for a name the engine does not know); the player controller's
    // location, (0, 0, 0) without one; the first viewport's input object; the engine's answer for
    // the player's own world id (0 without an engine).
    FLOAT GetDiffTime(INT Later, INT Earlier);
    User* GetUserDataInfo(const TCHAR* Name);
    // The engine's records of a vehicle and of a server object; null for an id it does not know
    // (and without an engine).
    const FQvVehicleData* GetVehicleData(INT VehicleID);
    const FQvServerObjectInfo* GetServerObjectInfo(INT ObjectID);
    FVector GetCameraPosition();
    UInput* GetInputPointer();
    INT GetMyWorldID();
    // Skill queries (Handlers/Skills): whether a toggle skill is on, that is among the player's
    // active buffs.
    INT IsToggleOn(INT SkillID);
    // The shortcut bar's receivers, requests and uses (Handlers/Shortcuts). The server's full
    // list arrives as ReceiveShortCutList (UI event 650), one AddShortCutItem per slot and
    // UpdateShortCutList, which empties the slots it did not send.
    void ReceiveShortCutList();
    // One slot from the message's values: type and shortcut number, then the values of the type.
    // An item found in neither the inventory, the equipment nor the pet's items is ignored.
    void AddShortCutItem(QvParamStack& Stack);
    INT UpdateShortCutList();
    void UpdateShortCutItem(INT ServerID);
    void UpdatePetShortCutItem(INT ServerID);
    INT UpdateShortCutMacro(INT MacroID, INT Change);
    // The activity of every slot of the shortcut type (1 item, 2 or 7 skill, 3 action).
    void UpdateShortcutActivity(INT Type);
    // A skill slot is active while the player has the skill; 0 for an empty or non-skill slot.
    INT UpdateSkillShortcutActivity(INT ShortcutID);
    // Registers (type, number, id, level, sub-level, owner kind and what follows) or deletes (the
    // number) a shortcut on the server; nothing while the bar is locked. The network object's
    // result, 0 when nothing was sent.
    INT RequestShortCutReg(QvParamStack& Stack);
    INT RequestShortCutDel(QvParamStack& Stack);
    // Uses the shortcut of the item by its kind; a pending ground-target skill is cancelled
    // instead.
    INT UseShortcut(NCShortCutItem* Item, INT bForceAttack, INT bStandStill);
    // Uses the slot's active shortcut unless its delay keeps it busy; a busy slot reports its
    // remaining cool time instead.
    INT UseShortcut(INT ShortcutID, INT bForceAttack, INT bStandStill);
    // Puts on the slot's item: a weapon, armour or accessory whose game data is a weapon or
    // armour is used.
    void Equip(INT ShortcutID);
    // 1 when the shortcut may be used; 0 for a negative id or while its cool time runs (the
    // remaining time is told in the chat).
    INT CheckCooltime(INT Type, INT ID);
    // The joypad uses a position of the current page (running macros stop) and turns the pages
    // (0 down, 1 up).
    INT UseJoyPadShortcut(INT Position);
    void JoypadShortcutUpDown(INT Direction);
    // Null for a page above 21 or a position above 11 (negative ones included), or without a bar.
    static NCShortCutItem* GetShortcutItem(INT Page, INT Position);
    NCShortCutItem* GetShortcutItem(INT ShortcutID);
    // The record the console built for each shortcut number it filled.
    const TMap<INT, NCItemInfo>& GetShortcutRecords() const { return m_ShortcutRecords; }
    // The skill, item, action and soulshot services the shortcut uses reach; not owned.
    void SetShortcutUseServices(NCShortcutUseServices* Services) { m_pShortcutUseServices = Services; }
    // The engine's recipe information request.
    void RequestRecipeItemMakeInfo(INT RecipeID);
    NCShortcutUseServices* GetShortcutUseServices() const { return m_pShortcutUseServices; }
    // Requests of the pet window, forwarded to the engine's network object unchecked.
    void RequestChangePetName(const TCHAR* Name);
    void RequestGetItemFromPet(QvParamStack& Stack);
    void RequestGiveItemToPet(QvParamStack& Stack);
    void RequestPetUseItem(INT ItemServerID);

    // Dyes (Handlers/Skills/NConsoleWndHenna.cpp). The dye requests of the scripts, passed to the
    // engine's network object unchecked; the static ones go through the global console.
    INT RequestHennaItemList();
    INT RequestHennaUnEquipList();
    static INT RequestHennaItemInfo(INT HennaID);
    static INT RequestHennaEquip(INT HennaID);
    static INT RequestHennaUnEquipInfo(INT HennaID);
    static INT RequestHennaUnEquip(INT HennaID);
    // Two events the host raises: the inventory window opens (2631), and event 3400.
    void ShowInventoryWnd();
    void RaiseUIEvent3400();
    // The dye shop's lists and details, the player's own dyes (kept in the dye cache) and a game
    // master's view of another player's. A dye whose item or dye data the game data lacks is not
    // shown.
    void ReceiveHennaEquipList(SQWORD Zovuz);
    void AddHennaEquipInfo(const HennaInfoRecord& Henna);
    void ReceiveHennaItemInfo(const HennaItemInfoRecord& Henna);
    void ReceiveHennaUnequipList(SQWORD Zovuz);
    void AddHennaUnequipInfo(const HennaInfoRecord& Henna);
    // Dye id -1: nothing to remove (1671).
    void ReceiveHennaUnequipItemInfo(const HennaItemInfoRecord& Henna);
    void ReceiveHennaInfo(const HennaInfoRecord& Henna);
    // Ignored for an id below 1.
    void AddHennaInfo(INT HennaID, INT bActive);
    // An id of 0 or less clears the premium dye.
    void AddPremiumHennaInfo(INT HennaID, INT ExpireTime, INT bActive, INT bUpdate);
    void GMReceiveHennaInfo(const HennaInfoRecord& Henna);
    void GMAddHennaInfo(INT HennaID, INT bActive);
    void GMAddPremiumHennaInfo(INT HennaID, INT Period, INT bActive);

    // Automatic shots (Handlers/Skills/NConsoleWndSoulshots.cpp). Shot types 1 to 4: 1 and 2 the
    // weapon's soulshots and spiritshots, 3 and 4 the pet's and summons'; the server numbers them
    // 0 to 3. A type's state has automatic use on in bit 0.
    const ItemSlotRecord& GetEquipedSoulShot(INT Type) const { return m_AutoSoulShots.GetLoadedShot(Type); }
    static UBOOL IsSoulShotItem(INT ClassID);
    static INT GetSoulShotType(INT ClassID);
    // The fewest shots a pet or summon uses per shot (negative values ignored); 100 when none uses
    // fewer.
    INT GetSummonShotConsumption();
    // Shows the record as the type's loaded shot (UI event 20180); types 1 to 4 only.
    void UpdateSoulShotSlot(const ItemSlotRecord& Record, INT State, INT Type, INT bHave);
    // Asks the server for a state of a type: 3 when forced; kind 1 toggles automatic use, kind 2
    // clears bit 1, any other kind keeps the state.
    void ActivateSoulShot(INT Type, INT Kind, INT ClassID, INT Unused, INT bForce);
    // Not sent while the feature is on and the UI is not in the gaming state.
    INT RequestAutoSoulShot(QvParamStack& Stack);
    // 1 when an enable request of the index may go out (a repeat waits 10 seconds unless forced).
    INT SoulShotEnableRequest(INT Index, SQWORD ItemID, INT bForce);
    // The class ids of the inventory's shots of the type that the weapon, or the pet and summons,
    // can use now; emptied first.
    void GetSoulShotList(INT Type, TArray<INT>& ClassIDs);
    // Chooses the shot of a type (0: every type) for the equipped weapon and the servants.
    void AutoSetSoulShotSlot(INT Type, INT bForce, INT bCheck);
    void MyPetSummonEvent(INT bSummon, INT PetID, INT PetType);
    // The server's automatic shot message: class id, state and, while the feature is on, the index.
    void OnExAutoSoulShot(QvParamStack& Stack);
    // A pet action's cool time; the agathion skills the player cannot use; swapping agathion slots.
    void SetPetActionSkill(INT SkillID, INT TotalSeconds, INT Value);
    void MakeUnusableAgathionSkillList();
    INT UnusableAgathionSkill(INT SkillID, INT Level);
    INT RequestSwapAgathionSlotItems(QvParamStack& Stack);

    // Combat feedback and class queries (Handlers/Skills/NConsoleWndCombatFeedback.cpp).
    // Damage numbers go to the Flash window "DamageText"; attacks and skill uses are raised only
    // once the root window exists, regeneration only with the XML UI.
    void ShowDamageText(const FDamageTextRecord& Record);
    void OnDamageTextMove(INT ClipID, FLOAT X, FLOAT Y);
    void OnAttack(User* Attacker, User* Defender, INT bMiss, INT bShieldDefense, INT bCritical);
    void ReceiveMagicSkillUse(User* Attacker, User* Defender, INT SkillID, INT Level, INT SubLevel, FLOAT HitTime);
    void RegenStatus(INT Type, INT Duration, INT Ticks, DOUBLE Amount);
    // The quest target the engine asks for: its name and position (GetTargetName, GetTargetPos).
    void GetTargetInfo(FString& OutName, FVector& OutPosition) const;
    // The class group (0 for a class not grouped), the class level of the group, and the role of
    // the game data's class-role list (0 for none).
    static INT GetClassIndex(INT ClassID);
    static INT GetClassLevel(INT ClassID);
    static INT GetClassRoleType(INT ClassID);
    UBOOL AmIItemCreator();
    static UBOOL IsAlchemySkill(INT SkillID, INT Level);

    // Alter skills and skill cool times (Handlers/Skills/NConsoleWndAlterSkills.cpp). A trigger
    // pass sets the alter type (every alter skill becomes invalid), activates what the trigger
    // allows and switches off what stayed invalid.
    INT SetInvalidAlterSkill(INT Type);
    INT InactivaInvalidAlterSkill();
    INT ClearAlterSkill(INT Type);
    UBOOL IsActivatableAlterSkill(const FQvAlterSkillData& Pair);
    INT ActivateAlterSkill(const FQvAlterSkillData& Pair, INT Seconds);
    INT InactivateAlterSkill(INT BaseSkillID);
    INT TriggerAutoAlterSkill(INT BaseSkillID, INT AlterSkillID, INT Seconds);
    UBOOL UpdateAlterSkillAboutAbnormalState(INT ObjectType, INT TriggerID, INT Seconds);
    // Ignored when Total < 0 or Remaining > Total.
    void StartCoolTime(INT SkillID, INT Kind, FLOAT Total, FLOAT Remaining, INT Value);
    void ReceiveUseShardGroupItem(INT ItemID, INT Value, INT Remaining, INT Total);
    void ResetSkillCoolTime();
    INT UpdateAlterSkillCoolTime(INT SkillID, INT Total, INT Remaining);
    // Flash events 5130 to 5132 of the shortcut window; Slot is the alter skill's shortcut number
    // (-1 for none), whose key binding is announced.
    void SendGFXEventActivateAlterSkill(const FQvAlterSkillData& Pair, INT Slot, INT Seconds);
    void SendGFXEventInactivateAlterSkill();
    void SendGFXEventUseActiveAlterSkill(INT SkillID, INT Total, INT Remaining);

    // Skill learning and enchanting (Handlers/Skills/NConsoleWndSkillLearning.cpp). The stack
    // receivers read the server's values in order; the requests pass the script's stack unchanged.
    void ShowTrainListWnd(QvParamStack& Stack);
    void AddAcquireSkillInfo(QvParamStack& Stack);
    void ShowTrainInfoWnd(QvParamStack& Stack);
    void HideTrainWnd();
    void AddAcquireSkillExtendedInfo(QvParamStack& Stack);
    void SkillLearningTabAddSkillBegin(INT SkillCount);
    void SkillLearningTabAddSkillItem(const FLearnableSkillRecord& Skill);
    void SkillLearningTabAddSkillEnd();
    void SkillLearningDetailInfo(const FLearnableSkillRecord& Skill);
    void SkillLearningNewArrival();
    void ShowSkillEnchantInfoWnd(QvParamStack& Stack);
    void SkillEnchantInfoWndAddSkill(QvParamStack& Stack);
    void SkillEnchantInfoWndDetail(QvParamStack& Stack);
    void EnchantSkillResult(INT Success);
    INT RequestAcquireSkillInfo(QvParamStack& Stack);
    INT RequestAcquireSkill(QvParamStack& Stack);
    INT RequestExEnchantSkillInfo(QvParamStack& Stack);
    INT RequestExEnchantSkillInfoDetail(QvParamStack& Stack);
    INT RequestExEnchantSkill(QvParamStack& Stack);

    // Class change, abilities, subjobs and basic actions (Handlers/Skills/NConsoleWndClassChange.cpp).
    void ReceiveCallToChangeClass(INT ClassID, INT bImmediate, INT UserType);
    void ReceiveChangeToAwakenedClass(INT ClassID);
    void ReceiveShowAbilityWnd();
    void ReceiveCloseAbilityWnd();
    // Flash event 9720 with the totals, then 9721 for each ability.
    void ReceiveAbilityList(QvParamStack& Stack);
    void OnNotifySubjob(QvParamStack& Stack);
    void OnCreatedSubjob(QvParamStack& Stack);
    void OnChangedSubjob(QvParamStack& Stack);
    // The subjob keys of a subjob message; 0, and the message logged, when it is short.
    INT ConvertSubjobInfoParamForSendUIEvent(QvParamStack& Stack, NCParam& Param);
    void ReceiveBasicActionList(const TArray<INT>& ActionIDs);
    INT RequestChangeToAwakenedClass(INT Value);
    INT RequestCallToChangeClass(INT Value);
    // Carries out the action as the player does, without force or standing.
    INT ActionTest(INT ActionID);

    // The premium cash shop (Handlers/Premium/NConsoleWndCashShop.cpp). Product and item texts
    // come from the game data by id; an unknown product or item raises nothing. InitZB_CashShop
    // reads the shop's switches and tabs once (0 when already done, or the tab switch is off or
    // missing; a missing one leaves it to be read again).
    INT InitZB_CashShop();
    void SetZB_CashShopNewICon(INT NewIconAnim);
    void ZB_SetGamePoint(SQWORD GamePoint);
    void ZB_SetEventCoin(SQWORD Zovuz, SQWORD EventCoin);
    void ZB_SetNewProductItem(INT ProductType, INT Option);
    UBOOL ZB_AddProductItem(const FCashShopProduct& Row);
    void ZB_SetNewProductItemInfo(INT ProductID, INT Price);
    void ZB_AddProductItemInfo(INT Kind, INT ItemID, INT Amount, INT Weight, INT Trade);
    void ZB_ResultBuyProduct(INT Result, INT, INT);
    void ZB_ResultPresentBuyProduct(INT Result);
    void ZB_Invitation_Event_UI_Setting(INT Energy);
    void ZB_Invitation_Event_Ink_Energy(INT Energy);
    void ZB_SetPremiumState(INT State);
    void ZB_SetFireEventInfo(INT EventState, INT Day, INT Percent);
    void ZB_SetEventBuffInfo(INT Type, INT Value, INT EndTime, INT State);
    void ZB_SetMinigameMyRanking(INT MyRanking, INT MyScore, INT LastRanking, INT LastScore);
    void ZB_SetMinigameAllRanking(QvParamStack& Stack);
    void ZB_SetEventWnd(INT EventID, INT Show);
    void ZB_UpdateEnergyItem(const ItemSlotRecord& Record);
    void ZB_ReceiveRestartEnableNpc(INT Npc);
    INT RequestZB_NewIConCashBtnWnd();
    INT RequestZB_GamePoint();
    INT RequestZB_ProductList(INT ListKind);
    // Keeps Flag, which picks the event ids of the product information that answers.
    INT RequestZB_ProductInfo(INT ProductID, INT Flag);
    INT RequestZB_AddBasketProductInfo(INT ProductID);
    INT RequestZB_DeleteBasketProductInfo(INT ProductID);
    // A present needs the player, whose name fills the game data's sender line.
    INT RequestZB_BuyProduct(INT ProductID, INT Count);
    INT RequestZB_PresentBuyProduct(INT ProductID, INT Count, const FString& ReceiverName, const FString& Message);
    INT RequestZB_RecentProductList();
    INT RequestZB_MinigameLoadScores();
    INT RequestZB_MinigameInsertScore(INT Score);

    // The goods inventory (Handlers/Premium/NConsoleWndGoodsInventory.cpp): the server fills the
    // list kept by NCGoodsInventoryManager; an entry's two server keys travel as its server id
    // (the first in the high half). A 26th entry is refused (-1) and its items dropped.
    void GoodsInventroyChangedNoti(INT Kind);
    void GoodsInventroyClearItemList();
    void GoodsInventroyAddPremiumItem(INT Key1, INT Key2, INT Gift, const FString& Sender, INT ItemClassID, INT Count,
                                      INT);
    INT GoodsInventroyAddItem(INT Key1, INT Key2, INT IconID, const FString& Name, const FString& Description,
                              INT RemainLow, INT RemainHigh, INT ConditionType, INT Gift, const FString& Sender,
                              const FString& SenderMessage);
    void GoodsInventroyAddContainItem(INT Index, INT ItemClassID, INT Count, INT);
    void GoodsInventroyItemListUpdated();
    void GoodsInventroyResult(INT Result);
    // The goods id's icon; the empty name when the game data has none.
    FName GetGoodsIconName(INT GoodsID) const;
    INT RequestUseGoodsInventoryItem(INT Index);

    // VIP and the lucky game (Handlers/Premium/NConsoleWndVip.cpp). Numbered keys count from 1.
    void ReciveVipInfoRemainTime(QvParamStack& Stack);
    void ReciveVipInfo(QvParamStack& Stack);
    void ReciveVipProductListStart(SQWORD Zovuz, SQWORD GoldCoin, SQWORD SilverCoin, INT UseVipCoinTab,
                                   INT ProductCount);
    void ReciveVipProductList(const FVipProductRecord& Product);
    void ReciveVipProductListEnd();
    void ReciveVipLuckyGameInfo(QvParamStack& Stack);
    // The normal rewards come as an array beside the stack; the stack holds the rest.
    void ReciveVipLuckyGameItemList(QvParamStack& Stack, const TArray<FLuckyGameReward>& NormalRewards);
    void ReciveVipLuckyGameResult(QvParamStack& Stack);
    INT RequestVipInfo();
    // Asks for the lucky game's information first.
    INT RequestVipProductList();
    INT RequestVipLuckyGameInfo();
    INT RequestVipLuckyGameItemList(INT BettingType);
    INT RequestVipLuckyGameBonus(INT BettingType, INT BonusID);
    INT RequestLuckyGameStartInfo(INT GameType);

    // Attendance, the stamp card and card rewards (Handlers/Premium/NConsoleWndAttendance.cpp).
    // The last checked days are kept so that a check can say what changed.
    void OnReceiveAccountAttendanceInfo(QvParamStack& Stack);
    void ReceiveCardRewardListNum(INT RewardListNum, INT CardEventType);
    void ReceiveCurrentListRewardProperty(INT RewardListID, INT RewardCardNum, INT IsEnableReward);
    void ReceiveCurrentCardProperty(INT CardID, INT CardNeededNum, INT CardNum);
    void ReceiveVipAttendanceItemList(QvParamStack& Stack);
    void ReceiveVipAttendanceCheck(QvParamStack& Stack);
    // Digits grouped by three with commas into Out; nothing when either is null.
    void MakeCostString(FString* Out, const TCHAR* Digits);
    INT OnPCCafeRequestOpenWindowWithoutNPC();
    INT RequestAccountAttendanceInfo();
    INT RequestAccountAttendanceReward(INT ButtonNumber);
    INT RequestEntireCardRewardList();
    INT RequestCardReward(INT RewardListID);
    INT RequestVipAttendanceItemList();
    INT RequestVipAttendanceCheck();

    // The card up-down game, the music companion and Dazov notices
    // (Handlers/Premium/NConsoleWndMiniEvents.cpp).
    void OnDazovAdventPointInfo(INT DazovPoint);
    void OnDazovAdventEffect(INT RemainSeconds);
    void OnDazovAdventTimeChange(INT Start, INT DazovTime);
    void ConnctToSonvaleApp() {}
    // The companion's XML reply, read into a player state and raised; false when it does not parse.
    UBOOL ProcessSonvalePacket(const FString& XmlReply);
    void QvSonvaleDisconnected();
    void QvSonvaleAlreadyConnected();
    void QvSonvaleFileCorrupted();
    void QvSonvaleWebCertificationNotRespond();
    void OnReceiveExCardUpdownGameStart(INT RemainTime, INT TryCount);
    void OnReceiveExCardUpdownGamePickResult(INT Result);
    void OnReceiveExCardUpdownGamePrepReward(INT PrimaryItemID, INT PrimaryItemAmount, INT SecondaryItemID,
                                             INT SecondaryItemAmount);
    void OnReceiveExCardUpdownGameRewardReply(INT Result, INT Reason, INT Info);
    void OnReceiveExCardUpdownGameQuit(INT Reason);
    void SendSonvaleControllerEvent(const QvSonvaleData& Data);
    INT CardUpdownGamePickNumber(INT Number);
    INT CardUpdownGameRewardRequest();
    INT CardUpdownGameRetry();
    INT CardUpdownGameQuit();

    // The to-do list and one-day rewards (Handlers/Premium/NConsoleWndTodoList.cpp); the rewards'
    // items, targets and conditions come from the game data.
    void OnReceiveTodoListRecommand(QvParamStack& Stack);
    void OnReceiveTodoListInzone(QvParamStack& Stack);
    void OnReceiveTodoListHTML(QvParamStack& Stack);
    void OnReceiveTodoListRecommandRenew();
    void OnReceiveTodoListInzoneRenew();
    void OnReceiveTodoListRecommandEnd();
    void OnReceiveTodoListInzoneEnd();
    void OnReceiveOneDayRewardListStart(INT UseInzone, INT ServerDay, INT DayRemainTime, INT WeekRemainTime,
                                        INT MonthRemainTime);
    void OnReceiveOneDayRewardList(INT ServerID, INT RewardID, const FString& RewardName, INT RewardStatus,
                                   INT CurrentCount, INT MaxCount);
    void OnReceiveOneDayRewardListEnd();
    void OnReceiveOneDayRewardItemListStart();
    void OnReceiveOneDayRewardItemList(INT RewardID);
    void OnReceiveOneDayRewardItemListEnd();
    void OnReceiveConnectedTimeAndGettableReward(QvParamStack& Stack);
    INT FindIdToOnedayRewardId(INT First, INT Second);
    // Whether this server type uses the to-do list.
    static INT IsUseTodoList();
    INT RequestTodoListRecommand(INT ListType, INT Value);
    INT RequestTodoListInzone(INT ListType, INT Value);
    INT RequestTodoListHTML(INT ListType, INT Value);
    INT RequestTodoListOneDayReward(INT ListType);
    // Sends nothing: the reward's items come from the game data.
    void RequestOneDayRewardItemList(INT RewardID);
    INT RequestOneDayRewardReceive(INT RewardID);

    // The beauty shop and the hair shop (Handlers/Premium/NConsoleWndBeautyShop.cpp). Style kinds:
    // 0 hair, 1 face. Operations that need the player do nothing without one.
    void OnReceiveShowBeautyMenu(INT MenuType, INT CurFace, INT CurHairShape, INT CurHairColor);
    void OnReceiveBeautyItemList(INT Kind, const TArray<FBeautySaleEntry>& Sales,
                                 const TArray<FBeautyPurchaseEntry>& Purchases, INT ShowItems, INT IsFullList);
    void OnReceivePurchaseItemList(const TArray<FBeautyPurchaseItem>& Items);
    void OnReceiveHairAccessoryPriority(INT Priority);
    void OnSendUserZovuzAndCoin(SQWORD Zovuz, SQWORD Coin);
    void OnReceiveOriginalSyleList(INT Hair, INT Face, INT HairColor);
    void isSuccessRegistBeauty(INT ShopType, INT IsSuccess);
    void SendCurrentUserStyleToUI();
    void OnExitBeautyshop();
    void ShowHairShopWnd();
    INT OnRequestShowBeautyList(INT Kind);
    INT OnRequestShowResetShopList();
    INT OnRequestResetBeauty(INT Kind);
    INT OnRequestRegistBeautyItem(INT HairStyle, INT FaceStyle, INT HairColor);

    // Clan hall decorations (Handlers/Premium/NConsoleWndAgitDecoration.cpp). The receiver takes
    // every entry out of the record's lists and frees it.
    void OnSendAgitFucntionInfo(INT, FAgitFunctionInfo& Info);
    void OnReponseCheckAvailability(const FAgitAvailability& Answer);
    INT OnRequestOpenDecoNPCUI(INT Value);
    INT OnRequestCheckAvailability(INT Slot);

    // Items (Handlers/Items). Receivers raise their events with the item-info keys of the record;
    // a record whose class id has no game-data item is ignored. Requests pass their values to the
    // engine's network object unchanged.
    // The inventory: a list is ReceiveItemList, AddInventoryItem per item, EndItemList; single
    // changes come as UpdateInventoryItem (work types 1 add, 2 update, 3 delete; others ignored).
    void ReceiveItemList(INT bOpen);
    void AddInventoryItem(const ItemSlotRecord& Record);
    void UpdateInventoryItem(INT WorkType, const ItemSlotRecord& Record);
    void SetItemUsability(INT Mode, const TArray<INT>& ClassIDs);
    void EndItemList();
    // Eleven storage limits, to the scripts and the Flash windows.
    void OnExStorageMaxCountPacket(QvParamStack& Stack);
    // Only in the gaming and arena states; a null name leaves its key out.
    void ShowZoneTitle(const TCHAR* ZoneName, const TCHAR* SubZoneName1, const TCHAR* SubZoneName2);
    // The character creation's recommended values, a block of 20 ints that replaces the one
    // before, to its window; the end of the data changes nothing.
    void AddRecommandedData(QvParamStack& Stack);
    void EndRecommandedData() {}
    void RequestItemList();
    // The server id and the player's PK mode, as 64-bit values.
    void RequestUseItem(INT ServerID);
    // The record's server id and amount (itemNum) are what the server reads.
    void RequestDropItem(ItemSlotRecord Record, FLOAT X, FLOAT Y, FLOAT Z);
    void RequestDestroyItem(ItemSlotRecord Record);
    void RequestUnequipItem(QvParamStack& Stack);
    void RequestCrystallizeItem(INT ServerID, SQWORD Amount);
    void RequestCrystallizeItemCancel();
    // The pet's inventory: the data manager keeps it, the pet window hears 1060, 1070 and 1080.
    void ReceivePetItemList();
    void AddPetInventoryItem(const ItemSlotRecord& Record);
    void UpdatePetInventoryItem(INT WorkType, const ItemSlotRecord& Record);

    // The warehouse, freight and refunds (categories are 16-bit values, sign-extended).
    void ReceiveDepositPacket(INT Category, SQWORD Zovuz, INT ItemCount);
    void ReceiveWithdrawPacket(INT Category, SQWORD Zovuz, INT ItemCount);
    void AddDepositItem(const ItemSlotRecord& Record);
    // A stored period item starts its countdown under the record's reserved value.
    void AddWithdrawItem(const ItemSlotRecord& Record);
    void DeleteWareHouseItem(const ItemSlotRecord& Record);
    // A done value whose low 32 bits are 0 shows system message 307.
    void ReceiveWareHouseDonePacket(QvParamStack& Stack);
    // A new list of a category replaces the old one.
    void InventoryStackableItemList(INT Category, const TArray<INT>& ClassIDs);
    void WareHouseStackableItemList(INT Category, const TArray<INT>& ClassIDs);
    UBOOL HasStackableItemInInventory(INT Category, INT ClassID) const;
    UBOOL HasStackableItemInWareHouse(INT Category, INT ClassID) const;
    void StartPackageToList();
    void AddPackageToList(INT CharacterID, const FString& Name);
    void StartSendableItemList(INT DestinationID, SQWORD Zovuz);
    void AddSendableItemList(const ItemSlotRecord& Record);
    INT OnStartRefundList(INT ItemCount);
    INT OnAddRefundList(const ItemSlotRecord& Record);
    INT OnEndTransactionList(INT ListType);
    // Stacks: n, then n (server id, amount); a target id; a target id, n, n (server id, amount);
    // a merchant id, n, n refund-list indexes.
    void RequestWarehouseDeposit(QvParamStack& Stack);
    void RequestWarehouseWithdraw(QvParamStack& Stack);
    void RequestPackageSendableItemList(QvParamStack& Stack);
    void RequestPackageSend(QvParamStack& Stack);
    void RequestRefundItem(QvParamStack& Stack);

    // NPC shops and the manor.
    void ReceiveBuyPacket(SQWORD Zovuz, INT MerchantID, INT ItemCount);
    void AddBuyItem(const ItemSlotRecord& Record);
    void ReceiveSellPacket(INT ItemCount);
    void AddSellItem(const ItemSlotRecord& Record);
    void ReceivePreviewPacket(INT NpcID, SQWORD Zovuz, INT MerchantID);
    void AddPreviewItem(const ItemSlotRecord& Record);
    void ReceiveManorSellPacket(SQWORD Zovuz, INT MerchantID);
    void AddManorSellItem(const ItemSlotRecord& Record);
    void ReceiveManorBuyPacket(SQWORD Zovuz, INT ItemCount, INT MerchantID);
    void AddManorBuyItem(const ItemSlotRecord& Record);
    // Stacks: merchant, n, n (class id, amount); merchant, n, n (server id, class id, amount);
    // merchant, npc, n, n class ids; manor, n, n (class id, amount).
    void RequestBuyItem(QvParamStack& Stack);
    void RequestSellItem(QvParamStack& Stack);
    void RequestPreviewItem(QvParamStack& Stack);
    void RequestBuySeed(QvParamStack& Stack);

    // Multisell lists (NConsoleWndMultiSell.cpp). A non-zero variant flag raises each event's
    // second id and adds the entries' probability.
    void MultiSellInfoListBegin(INT GroupID, INT ShowType, INT Repeat, INT VariantFlag, INT OptionBits,
                                INT ShowVariationItem);
    void MultiSellInfoListEntry(INT InfoID, INT BuyType, const ItemSlotRecord& Record, INT VariantFlag);
    void MultiSellInfoListItemA(INT InfoID, const ItemSlotRecord& Record, INT VariantFlag);
    void MultiSellInfoListItemB(INT InfoID, const ItemSlotRecord& Record, INT VariantFlag);
    void MultiSellInfoListEnd(INT VariantFlag);
    // Stack: success, n, n (point type, points).
    void MultiSellResult(QvParamStack& Stack);

    // Private stores (NConsoleWndPrivateStore.cpp). List stacks: user id, bulk, zovuz, inventory
    // count (sell store seen by a buyer); user id, bulk, zovuz (own sell store); user id, zovuz,
    // inventory count (buy store seen by a seller); user id, zovuz (own buy store).
    void StartPrivateStoreList(QvParamStack& Stack);
    void StartPrivateStoreManageList(QvParamStack& Stack);
    void StartPrivateStoreBuyList(QvParamStack& Stack);
    void StartPrivateStoreBuyManageList(QvParamStack& Stack);
    void AddPrivateStoreList(const ItemSlotRecord& Record);
    void AddPrivateStoreBuyList(const ItemSlotRecord& Record);
    // The first item fills the top list, the second the bottom list.
    void AddPrivateStoreManageList(const ItemSlotRecord& Record, const ItemSlotRecord& Second);
    void AddPrivateStoreBuyManageList(const ItemSlotRecord& Record, const ItemSlotRecord& Second);
    void OnReceiveExPrivateStoreBuyingResult(INT ItemID, SQWORD Amount, const FString& CharName);
    void OnReceiveExPrivateStoreSellingResult(INT ItemID, SQWORD Amount, const FString& CharName);
    INT SetPrivateStoreWholeMsg(const FString& Message);
    INT RequestPrivateStoreSellMessageSet(const FString& Message);
    INT RequestPrivateStoreBuyMessageSet(const FString& Message);
    INT RequestPrivateStoreSellQuit();
    INT RequestPrivateStoreBuyQuit();
    // Stacks: bulk, n, n (server id, count, price) for the own sell store; merchant, n, n (server
    // id, count, price) to buy from another player's store; n, then per item the class id,
    // enchant, damage, count, price, two refinery options, look, eight attribute values and two
    // ensoul lists (length, ids) for the own buy store; merchant, n, then per item the server id,
    // class id, enchant, damage, count, price, two refinery options, look and two ensoul lists to
    // sell into another player's store. Each stack goes to the network object as it is.
    INT RequestPrivateStoreSellListSet(QvParamStack& Stack);
    INT RequestPrivateStoreBuyListSet(QvParamStack& Stack);
    INT RequestPrivateStoreSell(QvParamStack& Stack);
    INT SendPrivateStoreBuyList(QvParamStack& Stack);
    // UI event 1700 for the calculator item; other class ids do nothing.
    void ShowCalc(INT ClassID);
    // Pairs of values; nothing for an odd or empty list.
    void RequestSaveInventoryOrder(const TArray<INT>& Values);
    // The consume type of an etc item; 0 for another item or an unknown class id.
    static INT GetEtcItemConsumeType(INT ClassID);

    // The refinery (NConsoleWndRefinery.cpp): its windows, the server's check of each item put in,
    // the refinement and its removal; the requests send the server ids the refinery holds.
    void ReceiveShowRefineryInterface();
    void ReceiveConfirmTargetItemResult(INT ServerID, INT ClassID, INT Result);
    void ReceiveConfirmRefinerItemResult(INT ServerID, INT ClassID, INT ClassID1, SQWORD GemStoneCount, INT Result);
    void ReceiveConfirmGemStoneResult(INT ServerID, INT ClassID, SQWORD GemStoneCount, SQWORD NecessaryCount,
                                      INT Result);
    void ReceiveRefineResult(INT Option1, INT Option2, INT Result);
    void ReceiveShowRefineryCancelInterface();
    void ReceiveConfirmCancelItemResult(INT ServerID, INT ClassID, INT Option1, INT Option2, SQWORD Zovuz,
                                        INT Result);
    void ReceiveRefineCancelResult(INT Result);
    INT RequestConfirmTargetItem(INT TargetServerID);
    INT RequestConfirmRefinerItem(INT TargetServerID, INT RefinerServerID);
    INT RequestConfirmGemStone(INT TargetServerID, INT RefinerServerID, INT GemStoneServerID, SQWORD GemStoneCount);
    INT RequestRefine(INT TargetServerID, INT RefinerServerID, INT GemStoneServerID, SQWORD GemStoneCount);
    INT RequestConfirmCancelItem(INT ServerID);
    INT RequestRefineCancel(INT ServerID);
    // The recipe book and the manufacturing shop (Handlers/Items/NConsoleWndRecipeRequests.cpp):
    // the offering entries go out as the leading value, then each entry's value and 64-bit count.
    INT RequestRecipeBookOpen(QvParamStack& Stack);
    INT RequestRecipeItemDelete(INT RecipeID);
    INT RequestRecipeItemMakeSelf(INT RecipeID, INT Value, const TArray<FOfferingItemList>& Offering);
    INT RequestRecipeShopListSet(QvParamStack& Stack);
    INT RequestRecipeShopMakeDo(INT OwnerID, INT RecipeID, SQWORD Fee, INT Value,
                                const TArray<FOfferingItemList>& Offering);
    INT RequestRecipeShopMakeInfo(INT OwnerID, INT RecipeID);
    INT RequestRecipeShopManageQuit();
    INT RequestRecipeShopMessageSet(const TCHAR* Message);
    INT RequestRecipeShopSellList(INT OwnerID);
    // The Flash windows only: the character entered or left the air state.
    void AirStateOn();
    void AirStateOff();

    // The private market's directory (NConsoleWndPrivateMarket.cpp): merchants and items go to
    // the data manager's cache; a list line names both from it. Stack: merchant id, item id, price.
    void AddPrivateMarketMerchantInfo(INT MerchantID, const FString& Name, FLOAT X, FLOAT Y, FLOAT Z);
    void AddPrivateMarketItemInfo(const ItemSlotRecord& Record);
    void OnShowPrivateMarketList();
    void OnAddPrivateMarketList(QvParamStack& Stack);
    INT RequestRefreshPrivateMarketInfo();
    // The merchant's place from the cache, each coordinate truncated; nothing for a merchant the
    // cache does not hold.
    INT RequestMoveToMerchant(INT MerchantID);

    // Trade between players. A request from a player the client does not know is refused.
    void ReceiveTradeDemand(QvParamStack& Stack);
    void ReceiveTradeStart(INT PartnerID, INT RelationBits, INT PartnerLevel);
    void AddTradeInventoryItem(const ItemSlotRecord& Record);
    void AddTradeOwnItem(const ItemSlotRecord& Record);
    void AddTradeOtherItem(const ItemSlotRecord& Record);
    // Kinds 1 add, 2 delete, 3 update; another kind raises the event without "type".
    void UpdateTradeInventoryItem(INT Kind, const ItemSlotRecord& Record);
    void TradePressOtherOk();
    void ReceiveTradeDoneMsg(INT Unused);
    void AnswerTradeRequest(QvParamStack& Stack);
    void RequestAddTradeItem(ItemSlotRecord Record);
    void RequestTradeDone(INT Value);

    // Scroll enchanting.
    void SelectItemToEnchant(INT ScrollClassID);
    void ReceiveEnchantResult(INT Result, INT ClassID, SQWORD Count, INT EnchantValue, INT Option1, INT Option2,
                              INT Option3);
    void ReceiveExPutEnchantTargetItemResult(INT Result);
    void ReceiveExPutEnchantSupportItemResult(INT Result);
    void ReceiveExPutEnchantScrollItemResult(INT Result);
    void ReceiveExRemoveEnchantSupportItemResult();
    void RequestEnchantItem(INT First, INT Second);
    void RequestExTryToPutEnchantTargetItem(INT ServerID);
    void RequestExTryToPutEnchantSupportItem(INT First, INT Second);
    void RequestExAddEnchantScrollItem(INT First, INT Second);
    void RequestExRemoveEnchantSupportItem();
    void RequestExCancelEnchantItem();
    // Compound enchanting: the slot answers ignore their value.
    void ReceiveNewEnchantPushOneOK(INT Unused);
    void ReceiveNewEnchantPushOneFail(INT Unused);
    void ReceiveNewEnchantPushTwoOK(INT Unused);
    void ReceiveNewEnchantPushTwoFail(INT Unused);
    void ReceiveNewEnchantRemoveOneOK(INT Unused);
    void ReceiveNewEnchantRemoveOneFail(INT Unused);
    void ReceiveNewEnchantRemoveTwoOK(INT Unused);
    void ReceiveNewEnchantRemoveTwoFail(INT Unused);
    void ReceiveNewEnchantSuccess(QvParamStack& Stack);
    void ReceiveNewEnchantFail(QvParamStack& Stack);
    void ReceiveNewEnchantRetryToPutItemsOK(INT Unused);
    void ReceiveNewEnchantRetryToPutItemsFail(INT Unused);
    void RequestNewEnchantPushOne(INT ServerID);
    void RequestNewEnchantPushTwo(INT ServerID);
    void RequestNewEnchantRemoveOne(INT ServerID);
    void RequestNewEnchantRemoveTwo(INT ServerID);
    void RequestNewEnchantTry();
    void RequestNewEnchantClose();
    void RequestNewEnchantRetryToPutItems(const qv::C_EX_ENCHANT_RETRY_TO_PUT_ITEMS_INFO& Packet);
    // Attribute enchanting. Element flags run fire, water, wind, earth, holy, unholy.
    static constexpr INT ElementCount = 6;
    // Codes: 0 the stone fits; 1 the armour holds the stone's own element; 2 the weapon holds
    // another element; 4 the attribute is at the level's limit; 5 the item takes no attribute
    // (also for a stone level outside 1 to 9); 6 three defence values are at the limit.
    static INT AvailableAttributeEnchantItem(const ItemSlotRecord& Record, const INT (&Flags)[ElementCount],
                                             INT StoneLevel);
    // Candidates are looked up in the inventory, then among the equipped items.
    void SelectItemToAttributeEnchant(INT StoneClassID, SQWORD StoneCount, const INT (&Flags)[ElementCount],
                                      INT StoneLevel, const TArray<INT>& CandidateServerIDs);
    void SendAttributeItemEnchantInfo(const ItemSlotRecord& Record, const INT (&Flags)[ElementCount], INT StoneLevel);
    void ReceiveAttributeEnchantResult(INT Result, INT bWeapon, INT AttributeType, INT Before, INT After,
                                       INT SuccessCount, INT FailCount);
    void ReceiveShowRemoveAttributeEnchantWnd(INT Count);
    void AddRemoveAttributeEnchantItemData(INT ServerID, SQWORD Zovuz);
    void ReceiveRemoveAttributeEnchantResult(INT Result, INT ItemID, INT RemovedAttribute);
    void RequestEnchantItemAttribute(INT ServerID, SQWORD Amount);
    void RequestRemoveItemAttribute(INT ServerID, INT Attribute);

    // Alchemy: the skill list to the Flash window (9870) and the scripts (9873), the results of a
    // mix-cube try (9880) and of a conversion (9890) to the Flash window.
    void ReceiveAlchemySkillList(const TArray<FAlchemySkillEntry>& Skills);
    void ReceiveAlchemyTryMixCube(INT SuccessInfo, const TArray<FAlchemyMixResult>& Results);
    void ReceiveAlchemyConversion(INT SuccessInfo, INT SuccessCount, INT FailCount);
    void RequestAlchemySkillList(QvParamStack& Stack);
    // Sent only when every item amount is 1 or more (and a conversion's try count too).
    void RequestAlchemyTryMixCube(const qv::C_AlchemyTryMixCube& Packet);
    void RequestAlchemyConversion(const qv::C_AlchemyConversion& Packet);

    // Recipes (Handlers/Items/NConsoleWndRecipeOffering.cpp): the recipe book, the recipe shops being managed and
    // visited, and a recipe's make information, which also fills the book's or the shop's recipe
    // offering. The list-2 forms carry nothing the windows use.
    void ReceiveRecipeBookItemList(INT Type, INT CurrentMP);
    void AddRecipeBookItem(INT RecipeID);
    void AddRecipeBookItem2(INT Value);
    // Recipe id, current MP, max MP, making result, type, offering used (each an int), then the
    // offering value that gives the whole missing rate (64-bit).
    void ReceiveRecipeItemMakeInfo(QvParamStack& Stack);
    void ReceiveRecipeShopManageList(INT Type, INT Second, INT Third);
    void AddRecipeShopManageItem(INT RecipeID, INT Value);
    void AddRecipeShopRegisterdItem(INT RecipeID, INT CanbeMade, SQWORD MakingFee);
    void ReceiveRecipeShopSellList(INT ServerID, INT CurrentMP, INT MaxMP, SQWORD Zovuz);
    void ReceiveRecipeShopSellList2(INT Value);
    void AddRecipeShopSellItem(INT RecipeID, INT CanbeMade, SQWORD MakingFee);
    void ReceiveRecipeShopItemInfo(INT MerchantID, INT RecipeID, INT CurrentMP, INT MaxMP,
                                   INT MakingResult, SQWORD Zovuz, INT UseOffering, SQWORD MaxOffering);

    // Commission trade (Handlers/Items/NConsoleWndFeatureRequests.cpp). A registered item's line comes
    // as the fields of the server's record: its commission id and price, its item type, period type
    // and expiry, the seller (list lines only) and the item.
    void ShowCommission(INT Result);
    void ResponseCommissionRegistrableItemCnt(INT Count);
    void ResponseCommissionRegistrableItemList(const ItemSlotRecord& Item);
    void ResponseCommissionInfo(INT Result, INT ClassID, SQWORD PrePrice, SQWORD Amount,
                                INT Period);
    void ResponseCommissionListStart(INT MoreThanMax, INT ItemCount, INT ListType);
    void ResponseCommissionListEachItem(SQWORD CommissionDBId, SQWORD CommissionPrice,
                                        INT CommissionItemType, INT PeriodType, INT ExpireTime,
                                        const FString& SellerName, const ItemSlotRecord& Item);
    void ResponseCommissionListSearchFail(INT ErrorMsg);
    void ResponseCommissionBuyInfo(SQWORD CommissionDBId, SQWORD CommissionPrice,
                                   INT CommissionItemType, const ItemSlotRecord& Item);
    void ResponseCommissionBuyItem(INT Result, INT Enchant, INT ClassID, SQWORD Amount);
    void ResponseCommissionDelete(INT Result);
    void ResponseCommissionRegister(INT Result, INT MsgId);
    void CommissionCloseWindow();
    void CommissionRegisterWindowClose();

    // Item transformation (Handlers/Items/NConsoleWndFeatureRequests.cpp): the crystallizing
    // estimate, shape shifting, ensoul and its extraction (results with their option lists on the
    // stack), the attribute change and the upgrade system. The upgrade system's flag and result are
    // the 16-bit fields of the server's record, signed.
    void ExGetCrystalizingEstimation(INT ItemID, INT CrystalCnt, FLOAT Probability);
    void ExGetCrystalizingEstimationEnd();
    void ExGetCrystalizingFail();
    void OnChoose_Shape_Shifting_Item(INT ShapeType, INT ShapeShiftingType, INT ClassID);
    void OnShape_Shifting_Result(INT Result, INT WeaponClassID, INT LookWeaponClassID,
                                 INT CurrentPeriod);
    void OnPut_Shape_Shifting_Target_Item_Result(INT Result, SQWORD Zovuz);
    void OnPut_Shape_Shifting_Extraction_Item_Result(INT Result);
    void ReceiveEnsoulWndShow();
    void ReceiveEnsoulResult(QvParamStack& Stack);
    void ReceiveShowEnSoulExtraction();
    void ReceiveEnSoulExtractionResult(QvParamStack& Stack);
    // Flag 0: the server has no item to change; the player is told and the change is called off.
    void OnChangeAttributeItemListStart(INT GroupID, INT Flag);
    void OnChangeAttributeItemListAdd(const ItemSlotRecord& Item);
    void OnChangeAttributeItemDetail(INT Fire, INT Water, INT Wind, INT Earth, INT Holy,
                                     INT Unholy);
    void OnChangeAttributeItemResult(INT Result);
    void OnReceiveExShowUpgradeSystem(INT Flag);
    void OnReceiveExUpgradeSystemResult(INT Result, INT ResultID);

    // Item queries (Handlers/Items), stateless: names and grades, class steps, captions of slots,
    // weapon types and attack speeds, and the bonuses enchant levels add. Outside their tables
    // they answer nothing (null, 0, -1 or the output unchanged).
    // "name-additional name", or the bare name; false, and Out unchanged, without a name.
    static UBOOL MakeFullItemName(FString& Out, INT ClassID);
    static const TCHAR* GetIconName(INT ClassID);
    // "graded" ... "event" for crystal types 1 to 11.
    static const TCHAR* GetItemGradeString(INT CrystalType);
    static UBOOL IsSigilArmor(INT ClassID);
    static UBOOL IsMagicalArmor(INT ClassID);
    // 1 to 5, -1 for a class of no step.
    static INT GetClassStep(INT ClassID);
    static FString GetManorName(INT ManorID);
    // Sets Out to the caption of an item kind's slot bits; Out unchanged when no caption applies.
    static void GetSlotTypeString(INT ItemKind, SQWORD SlotBits, FString& Out, INT ArmorType);
    static FString GetWeaponTypeString(INT WeaponType);
    static FString GetAttackSpeedString(INT AttackSpeed);
    // Enchant values. Kind 1 takes the second coefficients, 0, -1 and -2 the first; crystal types
    // 8 and above (the R grades) sum tiers level by level.
    static INT GetWeaponEnchantedNum(INT Level);
    static INT GetArmorEnchantedValue(INT Level, INT CrystalType, INT Kind);
    static FLOAT GetEnchantTableValue(INT StatKind, INT WeaponClass, INT CrystalType);
    static INT GetEnchantedPhysicalDefenseBonus(INT CrystalType, INT Level, INT Kind);
    static INT GetEnchantedMagicalDefenseBonus(INT CrystalType, INT Level, INT Kind);
    static INT GetEnchantedShieldDefenseBonus(INT CrystalType, INT Level, INT Kind);
    static INT GetPhysicalDefense(INT CrystalType, INT Level, INT BaseValue, INT Kind);
    static INT GetMagicalDefense(INT CrystalType, INT Level, INT BaseValue, INT Kind);
    static INT GetShieldDefense(INT CrystalType, INT Level, INT BaseValue, INT Kind);
    // The weapon class (0 to 4) of a weapon type for the enchant tables.
    static INT GetItemTypeForEnchantAddFromAttackType(INT WeaponType, SQWORD SlotBits);
    static INT GetEnchantedPhysicalDamageBonus(INT WeaponType, SQWORD SlotBits, INT CrystalType, INT Level, INT Kind);
    static INT GetEnchantedMagicalDamageBonus(INT WeaponType, SQWORD SlotBits, INT CrystalType, INT Level, INT Kind);
    static INT GetPhysicalDamage(INT WeaponType, SQWORD SlotBits, INT CrystalType, INT Level, INT BaseValue, INT Kind);
    static INT GetMagicalDamage(INT WeaponType, SQWORD SlotBits, INT CrystalType, INT Level, INT BaseValue, INT Kind);
    // R grades only: sets the members of the item data's stat bits; the others keep their values.
    static void GetItemBonusEnchantValue(INT ClassID, INT CrystalType, INT Level, INT Kind, FItemEnchantBonusValue& Out);
    // R grades only: adds the tiers of the slot's members to what they hold.
    static void GetArmorBonusEnchantValue(SQWORD SlotBits, INT CrystalType, INT Level, INT Kind,
                                          FArmorEnchantBonusValue& Out);
    // The name of the first action of that id, and its record; null for none.
    static const TCHAR* GetActionName(INT ActionID);
    static const FQvActionData* GetActionData(INT ActionID);
    // The castle table's texts of a castle (null for none) and its region (0 for none).
    static const TCHAR* GetCastleName(INT CastleID);
    static const TCHAR* GetCastleLocationName(INT CastleID);
    static const TCHAR* GetCastleDesc(INT CastleID);
    static INT GetCastleRegionID(INT CastleID);
    // The power of shots at an enchant level (counted up to 30) from the enchant stat-bonus
    // constant of the three values.
    static FLOAT GetSoulShotPower(INT First, INT Level, INT Second, INT Third);
    static FLOAT GetSpiritShotPower(INT First, INT Level, INT Second, INT Third);
    // The source with each "\n" marker as a line break into Out; nothing for a null source.
    static void GetNewLineString(const TCHAR* Source, FString& Out);
    // The area of a skill aimed at the ground, from its level-1 rows of the game database's
    // "MSAffectData" (the last such row wins); false, Out untouched, without one.
    static UBOOL GetMSAffectData(INT SkillID, INT Unused, FString& OutDecal, INT& OutAffectRange);
    // The skill data cache's answers, one to one.
    static const TCHAR* GetMSIcon(INT SkillID, INT Level, INT SubLevel);
    static void MakeMSItemDescription(INT SkillID, INT Level, INT SubLevel, FString& Out);
    static UBOOL IsSongDance(INT SkillID, INT Level, INT SubLevel);
    static UBOOL IsTriggerSkill(INT SkillID, INT Level, INT SubLevel);
    static UBOOL IsToggleSkill(INT SkillID, INT Level, INT SubLevel);
    static const TCHAR* GetMSOperateType(INT SkillID, INT Level, INT SubLevel);
    static INT GetMSHpConsume(INT SkillID, INT Level, INT SubLevel);
    static INT GetMSMpConsume(INT SkillID, INT Level, INT SubLevel);
    static INT GetMSCastRange(INT SkillID, INT Level, INT SubLevel);
    static INT GetMSUltimateSkillLevel(INT SkillID, INT Level, INT SubLevel);

    // Period, premium and locked items.
    void UpdatePeriodItem(INT ServerID, INT Seconds);
    void UpdateWareHousePeriodItem(INT ItemID, INT Seconds);
    void InitializePremiumItemList();
    INT AddPremiumItem(INT DBIDLow, INT DBIDHigh, INT Gift, INT ItemClassID, INT AmountLow, INT AmountHigh,
                       const FString& SenderName);
    void ShowPremiumItemList();
    void ShowPremiumItemAlarm();
    void RequestWithDrawItemInfo(INT Index, SQWORD& ItemDBID, INT& ItemClassID, SQWORD& Amount);
    // Etc items of kind 70 lock and 71 unlock; another etc kind reports "Error".
    void OnReceiveExChooseLockedItem(INT ScrollClassID);
    void OnReceiveExLockedResult(INT LockFlag, INT Result);

    // Requests of the script natives (NConsoleWndScriptRequests.cpp). Each hands what it is given
    // to the engine network object's operation of its name, and sends nothing without an engine.
    void RequestJoinDominionWar(INT First, INT Second, INT Third, INT Fourth);
    // The boss record, for the player's raid record item (class id 8153; server id 0 without one).
    void RequestGetBossRecord();
    void RequestStartShowDaredeCubeRank();
    void RequestStopShowDaredeCubeRank();
    // The bulletin board (the stack handed on unchanged) and the start of a fly move.
    INT RequestBBSBoard(QvParamStack& Stack);
    INT RequestFlyMoveStart();
    void RequestObserverEndPacket(QvParamStack& Stack);
    // The post-effect switches answer the engine's result (0 without an engine); the value setters
    // go to the post-effect environment manager, with 0 as their second int.
    INT RequestSetPostEffect(INT Effect, INT Value);
    INT RequestSetColorGradingEffect(INT Value);
    INT RequestSetHSVConversionEffect(INT Value);
    INT RequestSetRGBConversionEffect(INT Value);
    INT RequestSetYCbCrConversionEffect(INT Value);
    void RequestSetColorGradingVal(INT Kind, const FString& First, const FString& Second, FLOAT Value);
    void RequestSetHSVVal(FLOAT First, INT Kind, const FVector& A, const FVector& B, FLOAT Value);
    void RequestSetYCbCrVal(FLOAT First, INT Kind, const FVector& A, const FVector& B, FLOAT Value);
    void RequestSetRGBVal(INT Kind, const FVector& A, const FVector& B, FLOAT Value);

    // The recipe offering (NConsoleWndRecipeOffering.cpp), kept for the recipe book (IsShop 0)
    // and for recipe shops (any other value): the recipe last shown, the success rate still
    // missing to 100 and the offering value that makes it up. SetRecipeOfferingData is what the
    // make-info receivers keep (the missing rate only when the engine knows the recipe); Reset
    // sets all three to -1. RefreshRecipeOfferingRate is the extra rate an offered value gives,
    // from 0 up to the missing rate.
    INT GetRecipeOfferingID(INT IsShop) const;
    void SetRecipeOfferingData(INT IsShop, INT RecipeID, SQWORD MaxOffering);
    void ResetRecipeOfferingData(INT IsShop);
    INT RefreshRecipeOfferingRate(SQWORD Offered, INT IsShop) const;
    // Requests of the feature script APIs (Handlers/Items/NConsoleWndFeatureRequests.cpp), each
    // handed to the engine network object's operation of its name; nothing without an engine.
    void RequestCommissionInfo(INT Value);
    void RequestCommissionRegister(INT ItemID, const FString& ItemName, SQWORD First, SQWORD Second, INT PeriodKind,
                                   INT DiscountFlag, INT PremiumItemID);
    void RequestCommissionList(INT First, INT Second, INT Third, INT Fourth, const FString& SearchText);
    void RequestCommissionBuyInfo(SQWORD CommissionID, INT Kind);
    void RequestCommissionBuyItem(SQWORD CommissionID, INT Kind);
    void RequestCommissionDelete(SQWORD CommissionID, INT First, INT Second);
    void RequestCommissionCancel();
    void RequestCommissionRegisteredItem();
    void RequestCommissionRegistrableItemList();
    // The premium registration items the inventory holds: 5498 with an empty text, then 5499 for
    // each of the four premium items held, in the order of their class ids (nothing is sent).
    void SendCommissionSellingPremiumItemList();
    void SendCommissionSellingPremiumItem(INT ClassID);
    void RequestExTryToPut_Shape_Shifting_TargetItem(INT ServerID);
    void RequestExTryToPut_Shape_Shifting_EnchantSupportItem(INT TargetServerID, INT SupportServerID);
    void RequestShape_Shifting_Item(INT ServerID);
    void RequestExCancelShape_Shifting_Item();
    void RequestTryEnSoulExtraction(QvParamStack& Stack);
    void RequestItemEnsoul(QvParamStack& Stack);
    void OnRequestCheckAvailability(const qv::C_EX_DECO_NPC_SET& Packet);

private:
    // Automatic shots: keeps a loaded shot that still fits (1), and chooses a type's shot for the
    // weapon.
    struct FShotWeapon;
    INT AutoSoulShotBlockCheck(INT Type, const FShotWeapon& Weapon);
    void AutoSetSoulShotSlotWithWeapon(INT Type, const FShotWeapon& Weapon, INT bForce, INT bCheck);
    void ShowAutoSoulShotFromInventory(INT Type, INT ClassID);
    void RaiseSubjobEvent(INT EventID, QvParamStack& Stack);
    // The cursor over a character (UpdateContextCursor).
    INT ChooseUserCursor(APawn* Actor, User* Target);
    UBOOL IsPlayersServant(const User* Target) const;
    // A servant's owner name: replaced by its virtual name, cleared when no known user has it.
    void CheckServantOwnerName(User& Servant);
    // The user a context click at the viewport's pointer is about (OnContextMenu); null for none.
    User* ChooseContextMenuUser(UViewport* Viewport, APawn* Picked);
    void CreateManagers();
    // The first UI state of Initialize: the command-line login, the login state or a tool state.
    void EnterFirstUIState();
    void StartCommandLineLogin();
    void TickDeferredActions();
    void TickAutoSoulShots(FLOAT DeltaSeconds);
    void TickKeyboardCommands();
    void DeleteManagers();
    void DestroyWindowTree();
    void TickManagers(FLOAT DeltaSeconds);
    void TickWindows(FLOAT DeltaSeconds);
    void NotifyDueTimers();
    void ReloadForServerType();

    UGameEngine* m_pEngine = nullptr;
    std::unique_ptr<FCastleInfoMap> m_pCastleInfoMap;
    NCSceneEditorItem* m_pSceneEditorData = nullptr;
    FLuckyGameResult m_LuckyGameResult;
    INT m_CompassZoneCode = 0;
    // Seconds gathered by the training room's check while the player has a target.
    FLOAT m_fTrainingRoomCheckTimer = 0.f;
    FQvClanInterface* m_pClanInterface = nullptr;
    NCVirtualWndMain* m_pVirtualWndMain = nullptr;
    NCConsole* m_pConsole = nullptr;
    FLOAT m_fDeltaTime = 0.f;
    NCShortcutManager* m_pShortcutManager = nullptr;
    NCMacroGameServices* m_pMacroGameServices = nullptr;
    NCShortcutItemManager* m_pShortcutItemManager = nullptr;
    NCConstantManager* m_pConstantManager = nullptr;
    UIGameStateManager m_StateManager;
    NCBuilderCommandManager m_BuilderCommandManager;
    NCBuilderCommandAliasManger m_BuilderCommandAliasManager;
    NCTrackerManager* m_pTrackerManager = nullptr;
    NCDataManager* m_pDataManager = nullptr;
    UUIDataManager* m_pUIDataManager = nullptr;
    NCPledgeDataManager* m_pPledgeDataManager = nullptr;
    NCInventoryManager* m_pInventoryManager = nullptr;
    NPersonalConnectionDataManager* m_pPersonalConnectionData = nullptr;
    NCTooltipManager* m_pTooltipManager = nullptr;
    // The tooltip position is the pointer's when a tooltip was shown; the size stays 0.
    NCRect m_TooltipRect;
    INT m_nPlainTooltipItem = 0;
    UBOOL m_bPlainTooltip = 0;
    BYTE m_bXMLTooltip = 0;
    NCItem* m_pXMLTooltipItem = nullptr;
    NCTimeMeasureManager* m_pTimeMeasureManager = nullptr;
    NCXMLChatManager* m_pChatManager = nullptr;
    NCChatChannelManager* m_pChatChannelManager = nullptr;
    TArray<NCTimerInfo> m_Timers;
    // The due timers of the running pass, (id, owner); a window destroyed before its turn is
    // cleared from it so that it is never notified.
    TArray<NCTimerInfo> m_FiringTimers;
    CCallback<NConsoleWnd, GameOverlayActivated_t> m_OverlayCallback;
    UBOOL m_bInitialized = 0;
    TArray<NCWnd*> m_TickingWindows;
    UBOOL m_bPKMode = 0;
    NCWindowBase* m_pDraggingWnd = nullptr;
    UBOOL m_bSavedQvMark = 0;
    INT m_nSavedQvMark = 0;
    INT m_nServerAgeLimit = 0;

    // Input entry.
    static constexpr INT KeyTimeCount = 255;
    INT DispatchUnclaimedMsg(UINT Msg, WPARAM wParam, LPARAM lParam);
    UBOOL SendToBeautyShop(UINT Msg, WPARAM wParam, LPARAM lParam);
    UBOOL IsConsoleKeyFiltered(UINT Msg, WPARAM Key) const;
    void HandleStateKeys(UINT Msg, WPARAM Key);
    void EscapeScene();
    UBOOL OpenDebugConsole();
    UBOOL IsKeyTakenByFocusedWindow(INT Key) const;
    const TCHAR* FindShortcutCommand(INT Action, INT Key, INT First, INT Second);
    DOUBLE m_KeyPressTimes[KeyTimeCount] = {};
    INT m_nWheelDelta = 0;
    UBOOL m_bWheelConsumed = 0;
    // Item drag and drop.
    INT m_DragDropState = DDS_None;
    UObject* m_pDraggedItem = nullptr;
    NCWindowBase* m_pDragSource = nullptr;
    NCWindowBase* m_pDropTargetWnd = nullptr;
    // Saved layout.
    TArray<NCWnd*> m_SavePositionWnds;
    TArray<NCWnd*> m_SaveSizeWnds;
    // Deferred actions, run by the next Tick.
    UBOOL m_bReloadUIPending = 0;
    UBOOL m_bGotoLoginPending = 0;
    UBOOL m_bReloadFlashPending = 0;
    FString m_ReloadOptions;
    INT m_nHostValue1 = 0;
    INT m_nHostValue2 = 0;
    INT m_nCompassZoneCode = 0;
    // Auto soulshots.
    INT m_nAutoSoulShotValue = 0;
    INT m_nAutoSoulShotExtra = 0;
    NCAutoSoulShots m_AutoSoulShots;
    KeyboardInputCommand m_KeyboardCommands[KeyboardCommandCount];
    // Login.
    DOUBLE m_dLoginStartTime = -1.0;
    INT m_nServerNo = 0;
    NCCardKeyLoginWnd* m_pCardKeyLoginWnd = nullptr;
    NCWarningWnd* m_pWarningWnd = nullptr;
    NCAnnounceWnd* m_pAnnounceWnd = nullptr;
    // The shortcut bar's records by shortcut number, and the services its uses reach.
    TMap<INT, NCItemInfo> m_ShortcutRecords;
    NCShortcutUseServices* m_pShortcutUseServices = nullptr;
    // The console's own handlers behind the two services above, made with the managers.
    NConsoleGameServices* m_pGameServices = nullptr;
    // Features ticked by the frame.
    UBOOL m_bGMChangeServerPending = 0;
    INT m_nGMChangeServerState = 0;
    INT m_nGMChangeServerTarget = 0;
    TMap<INT, FVector> m_ReservedSkillBreathBars;
    INT m_nCurrentMusicHandle = 0;
    TArray<FString> m_ReCommandList;
    FLOAT m_GMChangeServerLocation[3] = {};
    INT m_nGMChangeServerLastState = 0;
    INT m_nGMChangeServerCountdown = 0;
    NCGoodsInventoryManager m_GoodsInventory;
    // The cash shop: its switches and tabs were read; the flag of the latest product request.
    INT m_bCashShopInitialised = 0;
    INT m_nProductInfoFlag = 0;
    // The attendance days last checked: the normal count, and the PC-cafe and VIP days as bits.
    INT m_nAttendanceNormalDay = 0;
    INT m_nAttendancePcCafeDays = 0;
    INT m_nAttendanceVipDays = 0;
    FLOAT m_fSubstituteExchangeTime = -1.f;
    INT m_bSubstituteWait = 0;
    TArray<NCWnd*> m_CharacterViewportWnds;
    NCCharacterViewportWnd* m_pCharacterViewportWnd = nullptr;
    TArray<NCCharacterViewportWnd*> m_NPCViewportList;
    NCWnd* m_pFishViewportWnd = nullptr;
    QvWordWrapperWnd* m_pWordWrapperWnd = nullptr;
    ConsoleInfoCache* m_pInfoCache = nullptr;
    QvPledgeManagerBase* m_pPledgeManager = nullptr;
    TMap<INT, INT>* m_pCastleMoralityMap = nullptr;
    // The contents' state kept for the host and the windows.
    INT m_nArenaState = 0;
    INT m_nArenaLazyLoad = 1;
    OlympiadUserMap m_OlympiadUsers;
    // The NPC zoom camera's page: its screen lines and the next one to show.
    NCHtmlFrame* m_pNpcHtmlFrame = nullptr;
    INT m_nNpcScreenMsgCursor = 0;
    INT m_nTutorialEventMask = 0;
    void CreateWordWrapperWnd();
    void DestroyWordWrapperWnd();
    // Lobby characters: at most eight, index = lobby spot.
    void DestroyLobbyCharacter(INT Index);
    void HideLobbyPopup();
    void SendLobbyCharacterBack();
    TArray<User> m_LobbyCharacters;
    INT m_nLobbySelectedIndex = -1;
    FCharacterSelectionInfo m_CharacterSelection;
    TMap<FString, User> m_CharacterSelectionUsers;
    UBOOL m_bGotoLobbyRequested = 0;
    User* m_pLobbySelectedCharacterInfo = nullptr;
    // The lobby window ends the program after a failed secondary password.
    void ShutDownForSecondaryAuth(INT Seconds);
    // The creation screen's sample character.
    ULevel* GetDefaultCharacterLevel(ULevel* Level);
    User m_DefaultCharacter;
    INT m_nShownDefaultIndex = -1;
    // The stackable class ids the server named per category, for the inventory and the warehouse.
    TMap<INT, TArray<INT>> m_InventoryStackables;
    TMap<INT, TArray<INT>> m_WareHouseStackables;
    struct FRecipeOffering
    {
        INT RecipeID = 0;
        INT RemainingRate = 0;
        SQWORD MaxOffering = 0;
    };
    FRecipeOffering m_RecipeOfferings[2];
    // Fly move.
    INT m_bFlyMoving = 0;
    TArray<FlyMoveDestInfo> m_FlyMoveDests;
    void RemoveFlyMoveMark(FlyMoveDestInfo& Dest);
    void PlaceFlyMoveMark(FlyMoveDestInfo& Dest, const FVector& Origin, UStaticMesh* const Meshes[2],
                          const FActorClass* const Effects[2]);
    void RequestFlyMoveDestination(INT DestinationID);
    FRecipeOffering& RecipeOffering(INT IsShop) { return m_RecipeOfferings[IsShop ? 1 : 0]; }
    const FRecipeOffering& RecipeOffering(INT IsShop) const { return m_RecipeOfferings[IsShop ? 1 : 0]; }
};

// The console; set at the start of Initialize, cleared only when the console object is destroyed.
PANDREL_API extern NConsoleWnd* GConsoleWnd;
// The game window given to Initialize; cleared by Finalize.
PANDREL_API extern HWND GConsoleHwnd;
// The canvas of the engine's first viewport, kept by Initialize.
PANDREL_API extern UCanvas* GConsoleCanvas;
