// UWindowHandle natives: visibility, focus, enabling, style bits and the UI state flags.
#include "Handles/UWindowHandle.h"

#include "Binding/ScriptNative.h"
#include "Controls/NCFrameWnd.h"
#include "Window/NCWnd.h"
#include "WindowNatives.h"

// These natives show, focus, enable and flag the window behind a script handle, and answer
// questions about the same states. Most are one call on the window, wrapped in a helper that reads
// the parameters, finds the window through HandleWindow and runs the action. Flags kept in the
// window style share three small functions, one to change bits, one to take the new value from the
// script and one to test the bits. Some flags go through a setter of the window instead, and the
// frame side test needs a frame window.
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, ShowWindow)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, HideWindow)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, IsShowWindow)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, BringToFront)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, IsFront)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetFocus)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, ReleaseFocus)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, IsFocused)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetModal)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, IsMinimizedWindow)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, NotifyAlarm)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetUnConditionalShow)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetCanBeShownDuringScene)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, EnableWindow)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, DisableWindow)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, IsEnableWindow)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetDraggable)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetStuckable)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetSettledWnd)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetVirtualDrag)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetAlwaysFullAlpha)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, SetEditable)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, IsDraggable)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, IsVirtualDrag)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, IsVirtual)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, IsAlwaysOnTop)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, IsAlwaysOnBack)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, ConvertToEditable)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, EnterState)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, ExitState)
IMPLEMENT_SCRIPT_NATIVE(UWindowHandle, IsCurrentState)

using namespace WindowNatives;

namespace
{
// Turns one UBOOL into an add or a remove of the same mask. Bits outside the mask are not named in
// the call, so callers pass just the flags that they mean to change.
void SetStyleBits(NCWnd* Wnd, DWORD Bits, UBOOL bSet)
{
    if (bSet)
        Wnd->AddWindowStyle(Bits);
    else
        Wnd->RemoveWindowStyle(Bits);
}

// Reads one UBOOL from the script and applies it to the given mask. SetDraggable(false), for
// example, ends in RemoveWindowStyle(NCWS_Draggable). The mask is captured by value, and the
// caller must not have read from the stack before.
void SetStyleBitsFromParam(UWindowHandle* Handle, FFrame& Stack, DWORD Bits)
{
    RunOnWindowWith<UBOOL>(Stack, HandleWindow(Handle),
                                       [Bits](NCWnd* Wnd, UBOOL bSet) { SetStyleBits(Wnd, Bits, bSet); });
}

// Answers true when the whole mask is present, not just a part of it. With a mask of 0x6 and a
// style of 0x2 the AND gives 0x2, which differs from 0x6, so the answer is false. A test against
// zero would answer true there, which matters for a flag made of several bits.
void QueryStyleBits(UWindowHandle* Handle, FFrame& Stack, void* const Result, DWORD Bits)
{
    QueryWindow(Stack, HandleWindow(Handle), Result,
                               [Bits](NCWnd* Wnd) { return (Wnd->GetWindowStyle() & Bits) == Bits; });
}
}

// Visibility, focus and front.

void UWindowHandle::execShowWindow(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execShowWindow);
    // Show and hide are two natives without a value from the script, so the helper has only the
    // window to pass on.
    RunOnWindow(Stack, HandleWindow(this), [](NCWnd* Wnd) { Wnd->ShowWindow(); });
    unguard;
}

void UWindowHandle::execHideWindow(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execHideWindow);
    RunOnWindow(Stack, HandleWindow(this), [](NCWnd* Wnd) { Wnd->HideWindow(); });
    unguard;
}

void UWindowHandle::execIsShowWindow(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execIsShowWindow);
    // The window's answer is reduced to a bool by the comparison, as in the other queries that ask
    // a method of the window.
    QueryWindow(Stack, HandleWindow(this), Result, [](NCWnd* Wnd) { return Wnd->IsShowWindow(0) != 0; });
    unguard;
}

void UWindowHandle::execBringToFront(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execBringToFront);
    RunOnWindow(Stack, HandleWindow(this), [](NCWnd* Wnd) { Wnd->BringToFront(); });
    unguard;
}

// Only a frame window turns over; any other window, like a missing one, answers false.
void UWindowHandle::execIsFront(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execIsFront);
    // The parameter list is closed before the window is resolved, so the script stack is in order
    // whatever the lookup finds.
    FinishParams(Stack);
    const NCFrameWnd* Frame = ResolveTarget<NCFrameWnd>();
    ReturnBool(Result, Frame && Frame->IsFront());
    unguard;
}

void UWindowHandle::execSetFocus(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetFocus);
    // SetFocus and ReleaseFocus pass no value; IsFocused asks the window afresh and keeps nothing
    // in the handle.
    RunOnWindow(Stack, HandleWindow(this), [](NCWnd* Wnd) { Wnd->SetFocus(); });
    unguard;
}

void UWindowHandle::execReleaseFocus(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execReleaseFocus);
    RunOnWindow(Stack, HandleWindow(this), [](NCWnd* Wnd) { Wnd->ReleaseFocus(); });
    unguard;
}

void UWindowHandle::execIsFocused(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execIsFocused);
    QueryWindow(Stack, HandleWindow(this), Result, [](NCWnd* Wnd) { return Wnd->IsFocused() != 0; });
    unguard;
}

void UWindowHandle::execSetModal(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetModal);
    // The script's value reaches the window unchanged, so one native both sets and ends the modal
    // state.
    RunOnWindowWith<UBOOL>(Stack, HandleWindow(this), [](NCWnd* Wnd, UBOOL bModal) { Wnd->SetModal(bModal); });
    unguard;
}

void UWindowHandle::execIsMinimizedWindow(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execIsMinimizedWindow);
    QueryWindow(Stack, HandleWindow(this), Result, [](NCWnd* Wnd) { return Wnd->IsMinimizedWindow() != 0; });
    unguard;
}

void UWindowHandle::execNotifyAlarm(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execNotifyAlarm);
    RunOnWindow(Stack, HandleWindow(this), [](NCWnd* Wnd) { Wnd->NotifyAlarm(); });
    unguard;
}

void UWindowHandle::execSetUnConditionalShow(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetUnConditionalShow);
    // This flag goes through the window's own setter rather than the style bit functions, and so
    // does the one for scenes below.
    RunOnWindowWith<UBOOL>(Stack, HandleWindow(this),
                           [](NCWnd* Wnd, UBOOL bShow) { Wnd->SetUnConditionalShow(bShow); });
    unguard;
}

void UWindowHandle::execSetCanBeShownDuringScene(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetCanBeShownDuringScene);
    RunOnWindowWith<UBOOL>(Stack, HandleWindow(this),
                                       [](NCWnd* Wnd, UBOOL bCan) { Wnd->SetCanBeShownDuringScene(bCan); });
    unguard;
}

// Enabling and style bits.

void UWindowHandle::execEnableWindow(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execEnableWindow);
    // EnableWindow and DisableWindow are one setter called with 1 and 0, so the later of two calls
    // decides the state.
    RunOnWindow(Stack, HandleWindow(this), [](NCWnd* Wnd) { Wnd->SetEnable(1); });
    unguard;
}

void UWindowHandle::execDisableWindow(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execDisableWindow);
    RunOnWindow(Stack, HandleWindow(this), [](NCWnd* Wnd) { Wnd->SetEnable(0); });
    unguard;
}

void UWindowHandle::execIsEnableWindow(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execIsEnableWindow);
    QueryWindow(Stack, HandleWindow(this), Result, [](NCWnd* Wnd) { return Wnd->IsEnabled() != 0; });
    unguard;
}

void UWindowHandle::execSetDraggable(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetDraggable);
    // The stack is handed on unread, because the shared function reads the UBOOL. The stuckable,
    // settled and full alpha natives work the same way and differ in the mask.
    SetStyleBitsFromParam(this, Stack, NCWS_Draggable);
    unguard;
}

void UWindowHandle::execSetStuckable(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetStuckable);
    SetStyleBitsFromParam(this, Stack, NCWS_Stuckable);
    unguard;
}

void UWindowHandle::execSetSettledWnd(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetSettledWnd);
    SetStyleBitsFromParam(this, Stack, NCWS_Settled);
    unguard;
}

void UWindowHandle::execSetVirtualDrag(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetVirtualDrag);
    // Setting goes through the window's own method, while IsVirtualDrag below reads the
    // NCWS_VirtualDrag bit. Changing one side means checking that the method and the bit still
    // agree.
    RunOnWindowWith<UBOOL>(Stack, HandleWindow(this), [](NCWnd* Wnd, UBOOL bSet) { Wnd->SetVirtualDrag(bSet); });
    unguard;
}

void UWindowHandle::execSetAlwaysFullAlpha(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetAlwaysFullAlpha);
    SetStyleBitsFromParam(this, Stack, NCWS_AlwaysFullAlpha);
    unguard;
}

void UWindowHandle::execSetEditable(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execSetEditable);
    // Also a method of the window and not a style bit, so QueryStyleBits is no way to read it
    // back.
    RunOnWindowWith<UBOOL>(Stack, HandleWindow(this), [](NCWnd* Wnd, UBOOL bSet) { Wnd->SetEditable(bSet); });
    unguard;
}

void UWindowHandle::execIsDraggable(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execIsDraggable);
    QueryStyleBits(this, Stack, Result, NCWS_Draggable);
    unguard;
}

void UWindowHandle::execIsVirtualDrag(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execIsVirtualDrag);
    // Reads the style bit, although the value is set through SetVirtualDrag and not through
    // SetStyleBits.
    QueryStyleBits(this, Stack, Result, NCWS_VirtualDrag);
    unguard;
}

void UWindowHandle::execIsVirtual(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execIsVirtual);
    QueryStyleBits(this, Stack, Result, NCWS_Virtual);
    unguard;
}

void UWindowHandle::execIsAlwaysOnTop(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execIsAlwaysOnTop);
    // The top and back queries test two separate bits, so a false answer to one does not imply a
    // true answer to the other.
    QueryStyleBits(this, Stack, Result, NCWS_AlwaysOnTop);
    unguard;
}

void UWindowHandle::execIsAlwaysOnBack(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execIsAlwaysOnBack);
    QueryStyleBits(this, Stack, Result, NCWS_AlwaysOnBack);
    unguard;
}

void UWindowHandle::execConvertToEditable(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execConvertToEditable);
    RunOnWindow(Stack, HandleWindow(this), [](NCWnd* Wnd) { Wnd->ConvertToEditable(); });
    unguard;
}

// UI state flags.

void UWindowHandle::execEnterState(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execEnterState);
    // Entering clears the exit state that ExitState sets with 1. Both natives drive the one value,
    // with the opposite sense to the name EnterState, so take care not to swap the numbers.
    RunOnWindow(Stack, HandleWindow(this), [](NCWnd* Wnd) { Wnd->SetExitState(0); });
    unguard;
}

void UWindowHandle::execExitState(FFrame& Stack, void* const)
{
    guard(UWindowHandle::execExitState);
    RunOnWindow(Stack, HandleWindow(this), [](NCWnd* Wnd) { Wnd->SetExitState(1); });
    unguard;
}

void UWindowHandle::execIsCurrentState(FFrame& Stack, void* const Result)
{
    guard(UWindowHandle::execIsCurrentState);
    // Written through ReturnBool inside the action instead of through QueryWindow, so the result
    // is set here when the action runs.
    RunOnWindow(Stack, HandleWindow(this), [Result](NCWnd* Wnd) { ReturnBool(Result, Wnd->IsCurrentState()); });
    unguard;
}
