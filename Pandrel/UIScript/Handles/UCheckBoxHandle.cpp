/*
 * Connects the script functions of a check box handle to the code that carries them out. Each
 * native passes the script stack and the handle's window to the CheckBoxNatives function of the
 * same name, which takes the parameters and does the work; the two that answer a question also
 * pass Result. A change to a native's parameters therefore belongs there, not here.
 */
#include "Handles/UCheckBoxHandle.h"

#include "CheckBoxNatives.h"

IMPLEMENT_SCRIPT_CLASS(UCheckBoxHandle)
IMPLEMENT_SCRIPT_NATIVE(UCheckBoxHandle, IsChecked)
IMPLEMENT_SCRIPT_NATIVE(UCheckBoxHandle, IsDisable)
IMPLEMENT_SCRIPT_NATIVE(UCheckBoxHandle, SetCheck)
IMPLEMENT_SCRIPT_NATIVE(UCheckBoxHandle, SetDisable)
IMPLEMENT_SCRIPT_NATIVE(UCheckBoxHandle, SetTitle)
IMPLEMENT_SCRIPT_NATIVE(UCheckBoxHandle, ToggleDisable)

using WindowNatives::HandleWindow;

void UCheckBoxHandle::execIsChecked(FFrame& Stack, void* const Result)
{
    guard(UCheckBoxHandle::execIsChecked);
    CheckBoxNatives::IsChecked(Stack, HandleWindow(this), Result);
    unguard;
}

void UCheckBoxHandle::execIsDisable(FFrame& Stack, void* const Result)
{
    guard(UCheckBoxHandle::execIsDisable);
    CheckBoxNatives::IsDisable(Stack, HandleWindow(this), Result);
    unguard;
}

// Nothing may be taken from Stack here, or CheckBoxNatives::SetCheck would start reading at the
// wrong parameter.
void UCheckBoxHandle::execSetCheck(FFrame& Stack, void* const)
{
    guard(UCheckBoxHandle::execSetCheck);
    CheckBoxNatives::SetCheck(Stack, HandleWindow(this));
    unguard;
}

void UCheckBoxHandle::execSetDisable(FFrame& Stack, void* const)
{
    guard(UCheckBoxHandle::execSetDisable);
    CheckBoxNatives::SetDisable(Stack, HandleWindow(this));
    unguard;
}

void UCheckBoxHandle::execSetTitle(FFrame& Stack, void* const)
{
    guard(UCheckBoxHandle::execSetTitle);
    CheckBoxNatives::SetTitle(Stack, HandleWindow(this));
    unguard;
}

void UCheckBoxHandle::execToggleDisable(FFrame& Stack, void* const)
{
    guard(UCheckBoxHandle::execToggleDisable);
    CheckBoxNatives::ToggleDisable(Stack, HandleWindow(this));
    unguard;
}
