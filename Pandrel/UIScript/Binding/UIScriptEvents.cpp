/*
 * Lets C++ code raise events on a UI script object. Each event method passes its own name variable
 * and its arguments to ProcessScriptEvent, which packs the arguments into a parameter block on the
 * stack, finds the script function by that name and runs it with the block's address. The name
 * variables are the only shared state, and they have to be filled before the first event is
 * raised, because until then a lookup asks for None. Nothing is read back from the block, so a
 * script cannot answer through these calls.
 */
#include "Binding/UIScript.h"

#include "Binding/UIScriptEvents.h"

#include <type_traits>
#include <utility>

// Zero (None) until the UI manager makes them.
#define DEFINE_UI_SCRIPT_EVENT_NAME(Name) FName PANDREL_##Name;
// The list macro applies the helper to its entries, so each listed event gets one global FName
// here. An event method further down compiles only if its name is in that list, so a new event
// needs both the list entry and the method.
UI_SCRIPT_EVENT_NAMES(DEFINE_UI_SCRIPT_EVENT_NAME)
#undef DEFINE_UI_SCRIPT_EVENT_NAME

namespace
{
// The parameter block of an event: its parameters as members, in declared order, nothing else.
template <typename... T>
struct TEventParms;
// Events without parameters need this empty form, because the general template is only declared.
// ProcessScriptEvent can then take the address of a block in every case.
template <>
struct TEventParms<>
{
};
template <typename A>
struct TEventParms<A>
{
    A P1;
};
// The block has no constructor, so brace initialisation fills P1 and P2 by position. The script
// reads them by position too, which makes the member order and types part of the contract with the
// script function's declaration.
template <typename A, typename B>
struct TEventParms<A, B>
{
    A P1;
    B P2;
};
template <typename A, typename B, typename C>
struct TEventParms<A, B, C>
{
    A P1;
    B P2;
    C P3;
};
// Four parameters is the largest block, as used by eventOnDropItem. An event with a fifth would
// not compile until another specialisation is added.
template <typename A, typename B, typename C, typename D>
struct TEventParms<A, B, C, D>
{
    A P1;
    B P2;
    C P3;
    D P4;
};

// Builds the block, looks the function up by the event's name and runs it on the script; the
// block's members are destroyed on return, also when the script call throws. A script that lacks
// the function gets the host's lookup warning and no call.
template <typename... T>
void ProcessScriptEvent(UObject* Script, FName EventName, T&&... Args)
{
    // decay_t strips references and const, so the block owns real values: a const FString&
    // argument becomes an FString member holding a copy, while an argument passed with std::move
    // is moved in if its type allows it. For eventOnEvent the block is therefore {INT, FString}.
    // Storing references instead would put an address where the script expects the value.
    TEventParms<std::decay_t<T>...> Parms{std::forward<T>(Args)...};
    // The function is looked up again on every call, so nothing here goes stale if the script's
    // functions change. The block lives on this stack frame, so the script may use its address
    // only until ProcessEvent returns.
    Script->ProcessEvent(Script->FindFunctionChecked(EventName, 0), &Parms);
}
}

void UUIScript::eventOnLoad()
{
    ProcessScriptEvent(this, PANDREL_OnLoad);
}

void UUIScript::eventOnShow()
{
    ProcessScriptEvent(this, PANDREL_OnShow);
}

void UUIScript::eventOnHide()
{
    ProcessScriptEvent(this, PANDREL_OnHide);
}

void UUIScript::eventOnTick()
{
    ProcessScriptEvent(this, PANDREL_OnTick);
}

// The INT and the FString must stay in this order and of these types, since they fix the layout
// the script function reads. Param is copied into the block, so a script that changes its
// parameter leaves the caller's string alone.
void UUIScript::eventOnEvent(INT EventID, const FString& Param)
{
    ProcessScriptEvent(this, PANDREL_OnEvent, EventID, Param);
}

// Params already arrives as this method's own value, so it is moved into the block to avoid
// copying the map a second time.
void UUIScript::eventOnEventWithParamMap(INT EventID, FParamMap Params)
{
    ProcessScriptEvent(this, PANDREL_OnEventWithParamMap, EventID, std::move(Params));
}

void UUIScript::eventOnRegisterEvent()
{
    ProcessScriptEvent(this, PANDREL_OnRegisterEvent);
}

// The FName is copied into the block as a name; no string is built for the script.
void UUIScript::eventOnEnterState(FName State)
{
    ProcessScriptEvent(this, PANDREL_OnEnterState, State);
}

void UUIScript::eventOnExitState(FName State)
{
    ProcessScriptEvent(this, PANDREL_OnExitState, State);
}

void UUIScript::eventOnMinimize()
{
    ProcessScriptEvent(this, PANDREL_OnMinimize);
}

void UUIScript::eventOnDefaultPosition()
{
    ProcessScriptEvent(this, PANDREL_OnDefaultPosition);
}

void UUIScript::eventOnSendPacketWhenHiding()
{
    ProcessScriptEvent(this, PANDREL_OnSendPacketWhenHiding);
}

void UUIScript::eventOnDrawerShowFinished()
{
    ProcessScriptEvent(this, PANDREL_OnDrawerShowFinished);
}

void UUIScript::eventOnDrawerHideFinished()
{
    ProcessScriptEvent(this, PANDREL_OnDrawerHideFinished);
}

void UUIScript::eventOnReceivedCloseUI()
{
    ProcessScriptEvent(this, PANDREL_OnReceivedCloseUI);
}

void UUIScript::eventOnTimer(INT TimerID)
{
    ProcessScriptEvent(this, PANDREL_OnTimer, TimerID);
}

// bFocused travels as a full DWORD, not as a C++ bool. Narrowing it to bool would shrink the
// block's member and change what the script reads there.
void UUIScript::eventOnSetFocus(UWindowHandle* Window, DWORD bFocused)
{
    ProcessScriptEvent(this, PANDREL_OnSetFocus, Window, bFocused);
}

// Key is a single byte following the pointer. Widening it to INT would alter the block, so the
// type has to match the script's declaration.
void UUIScript::eventOnKeyDown(UWindowHandle* Window, BYTE Key)
{
    ProcessScriptEvent(this, PANDREL_OnKeyDown, Window, Key);
}

void UUIScript::eventOnKeyUp(UWindowHandle* Window, BYTE Key)
{
    ProcessScriptEvent(this, PANDREL_OnKeyUp, Window, Key);
}

// The block holds just the window's pointer. Destroying the block after the call does not touch
// the window, which must stay alive while the script runs.
void UUIScript::eventOnLButtonDown(UWindowHandle* Window, INT X, INT Y)
{
    ProcessScriptEvent(this, PANDREL_OnLButtonDown, Window, X, Y);
}

void UUIScript::eventOnLButtonUp(UWindowHandle* Window, INT X, INT Y)
{
    ProcessScriptEvent(this, PANDREL_OnLButtonUp, Window, X, Y);
}

void UUIScript::eventOnLButtonDblClick(UWindowHandle* Window, INT X, INT Y)
{
    ProcessScriptEvent(this, PANDREL_OnLButtonDblClick, Window, X, Y);
}

void UUIScript::eventOnRButtonDown(UWindowHandle* Window, INT X, INT Y)
{
    ProcessScriptEvent(this, PANDREL_OnRButtonDown, Window, X, Y);
}

void UUIScript::eventOnRButtonUp(UWindowHandle* Window, INT X, INT Y)
{
    ProcessScriptEvent(this, PANDREL_OnRButtonUp, Window, X, Y);
}

void UUIScript::eventOnRButtonDblClick(UWindowHandle* Window, INT X, INT Y)
{
    ProcessScriptEvent(this, PANDREL_OnRButtonDblClick, Window, X, Y);
}

void UUIScript::eventOnMButtonDown(UWindowHandle* Window, INT X, INT Y)
{
    ProcessScriptEvent(this, PANDREL_OnMButtonDown, Window, X, Y);
}

void UUIScript::eventOnMButtonUp(UWindowHandle* Window, INT X, INT Y)
{
    ProcessScriptEvent(this, PANDREL_OnMButtonUp, Window, X, Y);
}

void UUIScript::eventOnMouseMove(UWindowHandle* Window, INT X, INT Y)
{
    ProcessScriptEvent(this, PANDREL_OnMouseMove, Window, X, Y);
}

void UUIScript::eventOnMouseOver(UWindowHandle* Window)
{
    ProcessScriptEvent(this, PANDREL_OnMouseOver, Window);
}

void UUIScript::eventOnMouseOut(UWindowHandle* Window)
{
    ProcessScriptEvent(this, PANDREL_OnMouseOut, Window);
}

// WindowName is copied because the caller still owns it; Item is this method's own value and is
// moved.
void UUIScript::eventOnDragItemStart(const FString& WindowName, FItemInfo Item)
{
    ProcessScriptEvent(this, PANDREL_OnDragItemStart, WindowName, std::move(Item));
}

void UUIScript::eventOnDragItemEnd(const FString& WindowName)
{
    ProcessScriptEvent(this, PANDREL_OnDragItemEnd, WindowName);
}

void UUIScript::eventOnDropItem(const FString& WindowName, FItemInfo Item, INT X, INT Y)
{
    ProcessScriptEvent(this, PANDREL_OnDropItem, WindowName, std::move(Item), X, Y);
}

// Differs from eventOnDropItem in its first parameter, a window pointer instead of a name. The two
// blocks have different layouts, so each needs its own script function.
void UUIScript::eventOnDropItemWithHandle(UWindowHandle* Window, FItemInfo Item, INT X, INT Y)
{
    ProcessScriptEvent(this, PANDREL_OnDropItemWithHandle, Window, std::move(Item), X, Y);
}

void UUIScript::eventOnDropItemSource(const FString& WindowName, FItemInfo Item)
{
    ProcessScriptEvent(this, PANDREL_OnDropItemSource, WindowName, std::move(Item));
}

// Target comes first and Dropped second. Both have the same type, so swapping them would still
// compile and silently reverse their roles in the script.
void UUIScript::eventOnDropWnd(UWindowHandle* Target, UWindowHandle* Dropped, INT X, INT Y)
{
    ProcessScriptEvent(this, PANDREL_OnDropWnd, Target, Dropped, X, Y);
}

void UUIScript::eventOnClickButton(const FString& Name)
{
    ProcessScriptEvent(this, PANDREL_OnClickButton, Name);
}

void UUIScript::eventOnClickButtonWithHandle(UWindowHandle* Button)
{
    ProcessScriptEvent(this, PANDREL_OnClickButtonWithHandle, Button);
}

void UUIScript::eventOnRClickButton(const FString& Name)
{
    ProcessScriptEvent(this, PANDREL_OnRClickButton, Name);
}

void UUIScript::eventOnButtonTimer(DWORD bFired)
{
    ProcessScriptEvent(this, PANDREL_OnButtonTimer, bFired);
}

void UUIScript::eventOnClickCheckBox(const FString& WindowName)
{
    ProcessScriptEvent(this, PANDREL_OnClickCheckBox, WindowName);
}

void UUIScript::eventOnComboBoxItemSelected(const FString& WindowName, INT Index)
{
    ProcessScriptEvent(this, PANDREL_OnComboBoxItemSelected, WindowName, Index);
}

void UUIScript::eventOnChangeEditBox(const FString& WindowName)
{
    ProcessScriptEvent(this, PANDREL_OnChangeEditBox, WindowName);
}

void UUIScript::eventOnCompleteEditBox(const FString& WindowName)
{
    ProcessScriptEvent(this, PANDREL_OnCompleteEditBox, WindowName);
}

void UUIScript::eventOnChatMarkedEditBox(const FString& WindowName)
{
    ProcessScriptEvent(this, PANDREL_OnChatMarkedEditBox, WindowName);
}

void UUIScript::eventOnClickItem(const FString& WindowName, INT Index)
{
    ProcessScriptEvent(this, PANDREL_OnClickItem, WindowName, Index);
}

void UUIScript::eventOnDBClickItem(const FString& WindowName, INT Index)
{
    ProcessScriptEvent(this, PANDREL_OnDBClickItem, WindowName, Index);
}

void UUIScript::eventOnRClickItem(const FString& WindowName, INT Index)
{
    ProcessScriptEvent(this, PANDREL_OnRClickItem, WindowName, Index);
}

void UUIScript::eventOnRDBClickItem(const FString& WindowName, INT Index)
{
    ProcessScriptEvent(this, PANDREL_OnRDBClickItem, WindowName, Index);
}

void UUIScript::eventOnSelectItemWithHandle(UWindowHandle* Window, INT Index)
{
    ProcessScriptEvent(this, PANDREL_OnSelectItemWithHandle, Window, Index);
}

void UUIScript::eventOnDBClickItemWithHandle(UWindowHandle* Window, INT Index)
{
    ProcessScriptEvent(this, PANDREL_OnDBClickItemWithHandle, Window, Index);
}

void UUIScript::eventOnRClickItemWithHandle(UWindowHandle* Window, INT Index)
{
    ProcessScriptEvent(this, PANDREL_OnRClickItemWithHandle, Window, Index);
}

void UUIScript::eventOnLButtonClickListBoxItem(const FString& WindowName, INT Index)
{
    ProcessScriptEvent(this, PANDREL_OnLButtonClickListBoxItem, WindowName, Index);
}

void UUIScript::eventOnRButtonClickListBoxItem(const FString& WindowName, INT Index)
{
    ProcessScriptEvent(this, PANDREL_OnRButtonClickListBoxItem, WindowName, Index);
}

void UUIScript::eventOnDBClickListBoxItem(const FString& WindowName, INT Index)
{
    ProcessScriptEvent(this, PANDREL_OnDBClickListBoxItem, WindowName, Index);
}

void UUIScript::eventOnClickListCtrlRecord(const FString& WindowName)
{
    ProcessScriptEvent(this, PANDREL_OnClickListCtrlRecord, WindowName);
}

void UUIScript::eventOnDBClickListCtrlRecord(const FString& WindowName)
{
    ProcessScriptEvent(this, PANDREL_OnDBClickListCtrlRecord, WindowName);
}

void UUIScript::eventOnTabSplit(const FString& TabName)
{
    ProcessScriptEvent(this, PANDREL_OnTabSplit, TabName);
}

void UUIScript::eventOnTabMerge(const FString& TabName)
{
    ProcessScriptEvent(this, PANDREL_OnTabMerge, TabName);
}

void UUIScript::eventOnProgressTimeUp(const FString& WindowName)
{
    ProcessScriptEvent(this, PANDREL_OnProgressTimeUp, WindowName);
}

void UUIScript::eventOnModifyCurrentTickSliderCtrl(const FString& WindowName, INT Tick)
{
    ProcessScriptEvent(this, PANDREL_OnModifyCurrentTickSliderCtrl, WindowName, Tick);
}

void UUIScript::eventOnTextureAnimEnd(UWindowHandle* Control)
{
    ProcessScriptEvent(this, PANDREL_OnTextureAnimEnd, Control);
}

void UUIScript::eventOnPropertyControllerResize(UWindowHandle* Control, INT Height)
{
    ProcessScriptEvent(this, PANDREL_OnPropertyControllerResize, Control, Height);
}

void UUIScript::eventOnHtmlMsgHideWindow(UWindowHandle* Control)
{
    ProcessScriptEvent(this, PANDREL_OnHtmlMsgHideWindow, Control);
}

void UUIScript::eventOnFlashCtrlMsg(UWindowHandle* Control, const FString& Message)
{
    ProcessScriptEvent(this, PANDREL_OnFlashCtrlMsg, Control, Message);
}

// Both strings have the same type, so only their order tells the script which is which.
void UUIScript::eventOnCallUCFunction(const FString& First, const FString& Second)
{
    ProcessScriptEvent(this, PANDREL_OnCallUCFunction, First, Second);
}

// This and the following two events belong to UGFxUIScript, yet they take the same path, because
// ProcessScriptEvent asks only for a UObject. The two DWORDs are told apart by position alone.
void UGFxUIScript::eventOnFocus(DWORD bFocused, DWORD Flag)
{
    ProcessScriptEvent(this, PANDREL_OnFocus, bFocused, Flag);
}

void UGFxUIScript::eventOnFlashLoaded()
{
    ProcessScriptEvent(this, PANDREL_OnFlashLoaded);
}

void UGFxUIScript::eventOnCallUCLogic(INT Value, const FString& Text)
{
    ProcessScriptEvent(this, PANDREL_OnCallUCLogic, Value, Text);
}
