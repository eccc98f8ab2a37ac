// The script classes of windows: UUIEventManager, the base of every script-side class, with the
// natives scripts use for UI events, UI states and event parameters; UUIScript, the script class
// of frame windows, with the script events; and UGFxUIScript, that of Flash windows.
//
// A script event (eventOnShow ...) calls the script function named by its PANDREL_ name on the
// script object, with a parameter block that holds the event's parameters in declared order.
// Handles of every handle class travel as UWindowHandle references.
#pragma once

#include "ParamMap.h"
#include "Binding/ScriptClass.h"
#include "Binding/ScriptStructsItem.h"

class GFxFlashWnd;
class UWindowHandle;
class User;
struct FPetInfo;
struct FSummonInfo;
struct FUserInfo;
struct PetInfo;
struct SummonInfo;

class PANDREL_API UUIEventManager : public UInteractions
{
    DECLARE_SCRIPT_CLASS(UUIEventManager, UInteractions)

    // (int EventID): subscribes this object, when it is a UUIScript, to the UI event.
    void execRegisterEvent(FFrame& Stack, void* const Result);
    void execMessageBox(FFrame& Stack, void* const Result);
    void execSMessageBox(FFrame& Stack, void* const Result);
    // (int EventID, optional string Param = ""): raises the UI event.
    void execExecuteEvent(FFrame& Stack, void* const Result);
    // string (): the current UI state's name; empty before the console exists.
    void execGetUIState(FFrame& Stack, void* const Result);
    // (string State): asks for a change to the state, without forcing it.
    void execSetUIState(FFrame& Stack, void* const Result);
    // (string WindowName, string State): adds the window, found by its name (and created on
    // demand), to the state's windows; a missing window is reported by the UI manager.
    void execRegisterState(FFrame& Stack, void* const Result);
    // (out string Param, string Key, string Value): appends a wrapped string pair.
    void execParamAdd(FFrame& Stack, void* const Result);
    // (out string Param, string Key, INT64 Value): appends a wrapped 64-bit pair.
    void execParamAddINT64(FFrame& Stack, void* const Result);
    // bool (string Param, string Key, out int Value) and the 64-bit, float and string forms:
    // TRUE and the value when the key is present; FALSE, and the variable kept, when not.
    void execParseInt(FFrame& Stack, void* const Result);
    void execParseINT64(FFrame& Stack, void* const Result);
    void execParseFloat(FFrame& Stack, void* const Result);
    void execParseString(FFrame& Stack, void* const Result);
};

class PANDREL_API UUIScript : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UUIScript, UUIEventManager)

public:
    // Bit 0 of the flag word: the script's frame window exists.
    static constexpr DWORD FLAG_WindowExists = 0x1;

    // Members start as the zero-filled allocation leaves them.
    UUIScript() {}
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

    // The login natives (Natives/LoginNatives.cpp). The request natives return whether the
    // request went out.
    // bool (string Account, string Password, int OneTimePassword): the account login.
    void execRequestLogin(FFrame& Stack, void* const Result);
    // bool (string Account, string Password): the account login without a one-time password.
    void execRequestAutoLogin(FFrame& Stack, void* const Result);
    // bool (int SecurityCard, int CardNumber): the card key login, under each of its three names.
    void execRequestAuthCardKeyLogin(FFrame& Stack, void* const Result);
    void execRequestCardKeyLogin(FFrame& Stack, void* const Result);
    void execRequestSecurityCardLogin(FFrame& Stack, void* const Result);
    // bool (int, int): the one-time-password login.
    void execRequestGoogleOtpLogin(FFrame& Stack, void* const Result);
    // bool (INT64 TransactionID, int Answer) and bool (INT64 TransactionID): the captcha.
    void execRequestCaptchaAnswer(FFrame& Stack, void* const Result);
    void execRequestRefreshCaptchaImage(FFrame& Stack, void* const Result);
    // (): asks for the single-sign-on token whose answer opens the shop page.
    void execCashShopCoinChargeForSteam(FFrame& Stack, void* const Result);
    // (): back to the login screen; under a token or platform login, the exit dialog instead.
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
    // bool (): whether the chosen server is for players aged 15 and over.
    void execIsLimitContentForYoungUsers(FFrame& Stack, void* const Result);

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
    // The Flash window named as this object (found in the transient package and kept); null
    // when there is none. With a name, the window of that name the first time.
    GFxFlashWnd* FindFlashWnd(const FString& Name = FString());
    // Forgets the window (its destruction does).
    void ClearFlashWnd() { m_pFlashWnd = nullptr; }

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
