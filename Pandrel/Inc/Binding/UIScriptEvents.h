// The names of the script events: one exported host name per event, PANDREL_ followed by the
// script function's name. XMLUIManager::InitializeAllUIScript makes them, in this order.
#pragma once

#include "Name.h"
#include "Binding/Package.h"

// Keeps the event names in one X-macro list, so that a single edit changes every expansion of it.
// The caller passes a macro that is applied to each name in turn; here that yields one declaration
// per event, and the list stays defined for files that include this header.
#define UI_SCRIPT_EVENT_NAMES(X)                                                                      \
    X(OnButtonTimer) X(OnCallUCFunction) X(OnCallUCLogic) X(OnChangeEditBox) X(OnChatMarkedEditBox)   \
    X(OnClickButton) X(OnClickButtonWithHandle) X(OnClickCheckBox) X(OnClickItem)                      \
    X(OnClickListCtrlRecord) X(OnComboBoxItemSelected) X(OnCompleteEditBox) X(OnDBClickItem)           \
    X(OnDBClickItemWithHandle) X(OnDBClickListBoxItem) X(OnDBClickListCtrlRecord) X(OnDefaultPosition) \
    X(OnDragItemEnd) X(OnDragItemStart) X(OnDrawerHideFinished) X(OnDrawerShowFinished) X(OnDropItem)  \
    X(OnDropItemSource) X(OnDropItemWithHandle) X(OnDropWnd) X(OnEnterState) X(OnEvent)                \
    X(OnEventWithParamMap) X(OnExitState) X(OnFlashCtrlMsg) X(OnFlashLoaded) X(OnFocus) X(OnHide)      \
    X(OnHtmlMsgHideWindow) X(OnKeyDown) X(OnKeyUp) X(OnLButtonClickListBoxItem) X(OnLButtonDblClick)   \
    X(OnLButtonDown) X(OnLButtonUp) X(OnLoad) X(OnMButtonDown) X(OnMButtonUp) X(OnMinimize)            \
    X(OnModifyCurrentTickSliderCtrl) X(OnMouseMove) X(OnMouseOut) X(OnMouseOver) X(OnProgressTimeUp)   \
    X(OnPropertyControllerResize) X(OnRButtonClickListBoxItem) X(OnRButtonDblClick) X(OnRButtonDown)   \
    X(OnRButtonUp) X(OnRClickButton) X(OnRClickItem) X(OnRClickItemWithHandle) X(OnRDBClickItem)       \
    X(OnReceivedCloseUI) X(OnRegisterEvent) X(OnSelectItemWithHandle) X(OnSendPacketWhenHiding)        \
    X(OnSetFocus) X(OnShow) X(OnTabMerge) X(OnTabSplit) X(OnTextureAnimEnd) X(OnTick) X(OnTimer)

// The list puts no separator between its entries, so the semicolon has to be part of this macro.
// OnTick, for example, becomes extern "C" PANDREL_API FName PANDREL_OnTick; which only declares
// the variable, so each name still needs exactly one definition in a source file. C linkage keeps
// the exported name free of C++ decoration.
#define DECLARE_UI_SCRIPT_EVENT_NAME(Name) extern "C" PANDREL_API FName PANDREL_##Name;
// A name added to the list is declared here without further edits.
UI_SCRIPT_EVENT_NAMES(DECLARE_UI_SCRIPT_EVENT_NAME)
#undef DECLARE_UI_SCRIPT_EVENT_NAME
