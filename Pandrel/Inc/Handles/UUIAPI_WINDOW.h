// UUIAPI_WINDOW and its control API classes: static natives whose first parameter names the
// window (a name or dotted path). Each native looks the window up on every call
// (XMLUIManager::GetWindowPtr, which reports what it cannot find) and does nothing more when
// there is none, writing its result only where its comment names a value. The control API
// classes answer these natives too and add their own with their controls.
#pragma once

#include "Binding/UIEventManager.h"

class PANDREL_API UUIAPI_WINDOW : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UUIAPI_WINDOW, UUIEventManager)

    // The parameters after the window's name follow each native's name.
    void execShowWindow(FFrame& Stack, void* const Result);
    void execHideWindow(FFrame& Stack, void* const Result);
    // bool (): the window's own shown bit.
    void execIsShowWindow(FFrame& Stack, void* const Result);
    void execBringToFront(FFrame& Stack, void* const Result);
    void execSetFocus(FFrame& Stack, void* const Result);
    void execIsFocused(FFrame& Stack, void* const Result);
    void execEnableWindow(FFrame& Stack, void* const Result);
    void execDisableWindow(FFrame& Stack, void* const Result);
    // bool (): false for a missing window.
    void execIsEnableWindow(FFrame& Stack, void* const Result);
    // (bool)
    void execSetAlwaysOnTop(FFrame& Stack, void* const Result);
    // Empties a control's contents.
    void execClear(FFrame& Stack, void* const Result);
    // (string Texture, int StringID): the window's icon picture and label.
    void execIconize(FFrame& Stack, void* const Result);
    // bool (): whether the window's icon is shown; false for a missing window or one without icon.
    void execIsMinimizedWindow(FFrame& Stack, void* const Result);
    // The alarm of the window's icon.
    void execNotifyAlarm(FFrame& Stack, void* const Result);
    // (int X, int Y, float Time): reports an anchored window under the name given.
    void execMove(FFrame& Stack, void* const Result);
    // (int Distance, bool bFlag, float Time): reports an anchored window under its own name.
    void execMoveShake(FFrame& Stack, void* const Result);
    // (int X, int Y)
    void execMoveTo(FFrame& Stack, void* const Result);
    void execMoveEx(FFrame& Stack, void* const Result);
    // FRect (): truncated toward zero; all 0 for a missing window.
    void execGetRect(FFrame& Stack, void* const Result);
    // (int Width, int Height)
    void execSetWindowSize(FFrame& Stack, void* const Result);
    // (float WidthRate, float HeightRate, int OffsetWidth, int OffsetHeight)
    void execSetWindowSizeRel(FFrame& Stack, void* const Result);
    void execSetWindowSizeRel43(FFrame& Stack, void* const Result);
    // (int Width, int Height)
    void execSetFrameSize(FFrame& Stack, void* const Result);
    void execSetResizeFrameSize(FFrame& Stack, void* const Result);
    // (string RelativeTo, string RelativePoint, string AnchorPoint, int OffsetX, int OffsetY): the
    // target is looked up like the window (and made when defined); an empty name is the root window.
    void execSetAnchor(FFrame& Stack, void* const Result);
    void execClearAnchor(FFrame& Stack, void* const Result);
    // (int Alpha, float Time): the alpha as given, not clamped.
    void execSetAlpha(FFrame& Stack, void* const Result);
    // (string)
    void execSetTooltipText(FFrame& Stack, void* const Result);
    void execSetTooltipType(FFrame& Stack, void* const Result);
    // string (): empty for a missing window.
    void execGetTooltipText(FFrame& Stack, void* const Result);
    // (int StringID): the decoration's title from a system string.
    void execSetWindowTitle(FFrame& Stack, void* const Result);
    // (string Text): the decoration's title, on this window only.
    void execSetWindowTitleByText(FFrame& Stack, void* const Result);
    // (string Next, string Previous): the windows Tab and Shift+Tab go to; Flash windows when the
    // first name is no UI window.
    void execSetTabOrder(FFrame& Stack, void* const Result);
    // string (int GroupID): the checked radio button of the group among a frame window's children;
    // empty when there is none.
    void execGetSelectedRadioButtonName(FFrame& Stack, void* const Result);
    // (int ID, int IntervalMs) and (int ID): the window's console timers.
    void execSetUITimer(FFrame& Stack, void* const Result);
    void execKillUITimer(FFrame& Stack, void* const Result);
};

// The control API classes; their own natives come with their controls (a control that brings
// them declares its API class beside its handle class).
class PANDREL_API UUIAPI_BUTTON : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_BUTTON, UUIAPI_WINDOW)

    // (int SystemStringID): the button's caption from the system-string table.
    void execSetButtonName(FFrame& Stack, void* const Result);
};

// The natives of the check box handle, on the check box (or radio button) named first.
class PANDREL_API UUIAPI_CHECKBOX : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_CHECKBOX, UUIAPI_WINDOW)

    void execIsChecked(FFrame& Stack, void* const Result);
    void execIsDisable(FFrame& Stack, void* const Result);
    void execSetCheck(FFrame& Stack, void* const Result);
    void execSetDisable(FFrame& Stack, void* const Result);
    void execSetTitle(FFrame& Stack, void* const Result);
    void execToggleDisable(FFrame& Stack, void* const Result);
};

class PANDREL_API UUIAPI_EFFECTBUTTON : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_EFFECTBUTTON, UUIAPI_WINDOW)

    // (int Data): stores the tutorial mark or quest id and starts the glow.
    void execBeginEffect(FFrame& Stack, void* const Result);
    // Stops the effect and its timers.
    void execEndEffect(FFrame& Stack, void* const Result);
};

// The inventory weight gauge's pending change (UInvenWeightNatives.cpp).
class PANDREL_API UUIAPI_INVENWEIGHT : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_INVENWEIGHT, UUIAPI_WINDOW)

    // (string Name, INT64 Weight)
    void execAddWeight(FFrame& Stack, void* const Result);
    // (string Name, INT64 Weight)
    void execReduceWeight(FFrame& Stack, void* const Result);
    // (string Name)
    void execZeroWeight(FFrame& Stack, void* const Result);
};

// The minimap named first (UMinimapCtrlNatives.cpp); the natives shared with the minimap's
// handle take the same parameters after the name.
class PANDREL_API UUIAPI_MINIMAPCTRL : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_MINIMAPCTRL, UUIAPI_WINDOW)

    void execAddTarget(FFrame& Stack, void* const Result);
    void execAdjustMapView(FFrame& Stack, void* const Result);
    void execDeleteAllCursedWeaponIcon(FFrame& Stack, void* const Result);
    void execDeleteAllTarget(FFrame& Stack, void* const Result);
    void execDeleteTarget(FFrame& Stack, void* const Result);
    void execDrawGridIcon(FFrame& Stack, void* const Result);
    // The answer is left unwritten without the window.
    void execIsOverlapped(FFrame& Stack, void* const Result);
    void execRequestReduceBtn(FFrame& Stack, void* const Result);
    // (string Name): the town maps, their buttons and the world tiles made anew.
    void execResetMinimapData(FFrame& Stack, void* const Result);
    // (string Name, bool bShow, int RewardID)
    void execSetDailyQuest(FFrame& Stack, void* const Result);
    void execSetSSQStatus(FFrame& Stack, void* const Result);
    void execSetShowQuest(FFrame& Stack, void* const Result);
    // (string Name, int Layer)
    void execShowCertainLayer(FFrame& Stack, void* const Result);
};

// The multisell shop's panes (UMultiSellNatives.cpp).
class PANDREL_API UUIAPI_MULTISELLITEMINFO : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_MULTISELLITEMINFO, UUIAPI_WINDOW)

    // (string Name): the information pane forgets its entries.
    void execClear(FFrame& Stack, void* const Result);
    // (string Name, int Index, FItemInfo Info): entry Index shows the item.
    void execSetItemInfo(FFrame& Stack, void* const Result);
};

class PANDREL_API UUIAPI_MULTISELLNEEDEDITEM : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_MULTISELLNEEDEDITEM, UUIAPI_WINDOW)

    // (string Name, string Param): one needed item from the parameter text's "Name", "ID", "Num",
    // "Icon", "Enchant", "CrystalType", "ItemType", "IconPanel" and soul-crystal option lists.
    void execAddData(FFrame& Stack, void* const Result);
    // (string Name): the needed-item pane forgets its rows.
    void execClear(FFrame& Stack, void* const Result);
};

class PANDREL_API UUIAPI_SHORTCUTITEMWINDOW : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_SHORTCUTITEMWINDOW, UUIAPI_WINDOW)

    // The named shortcut slot forgets its shortcut.
    void execClear(FFrame& Stack, void* const Result);
    // (int ShortcutID): the named slot shows the shortcut of that id.
    void execUpdateShortcut(FFrame& Stack, void* const Result);
};
