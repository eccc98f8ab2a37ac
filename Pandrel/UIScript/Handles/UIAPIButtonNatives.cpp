// The natives of the button, check box and effect button APIs.
#include "Handles/UUIAPI_WINDOW.h"

#include "CheckBoxNatives.h"
#include "Controls/NCEffectButton.h"

// Carries script calls on buttons, check boxes and effect buttons to the control whose name comes
// first in the call. Each native builds an FNamedWindow, which takes that name off the script
// stack, and then hands the stack and the name to a helper that deals with the remaining
// parameters and the control. The check box natives leave their whole work to CheckBoxNatives; the
// others name the control class they need and pass a small step to run on it.
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_BUTTON, SetButtonName)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_CHECKBOX, IsChecked)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_CHECKBOX, IsDisable)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_CHECKBOX, SetCheck)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_CHECKBOX, SetDisable)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_CHECKBOX, SetTitle)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_CHECKBOX, ToggleDisable)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_EFFECTBUTTON, BeginEffect)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_EFFECTBUTTON, EndEffect)

using namespace WindowNatives;

void UUIAPI_BUTTON::execSetButtonName(FFrame& Stack, void* const)
{
    guard(UUIAPI_BUTTON::execSetButtonName);
    // Must be built before the next call, because the name precedes the id on the stack.
    const FNamedWindow Window(Stack);
    RunOnControlWith<NCButton, INT>(Stack, Window, [](NCButton* Button, INT ID) { Button->SetButtonName(ID); });
    unguard;
}

void UUIAPI_CHECKBOX::execIsChecked(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_CHECKBOX::execIsChecked);
    const FNamedWindow Window(Stack);
    // Result goes along with the stack, as the helper and not this native writes the answer.
    CheckBoxNatives::IsChecked(Stack, Window, Result);
    unguard;
}

void UUIAPI_CHECKBOX::execIsDisable(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_CHECKBOX::execIsDisable);
    const FNamedWindow Window(Stack);
    CheckBoxNatives::IsDisable(Stack, Window, Result);
    unguard;
}

void UUIAPI_CHECKBOX::execSetCheck(FFrame& Stack, void* const)
{
    guard(UUIAPI_CHECKBOX::execSetCheck);
    const FNamedWindow Window(Stack);
    CheckBoxNatives::SetCheck(Stack, Window);
    unguard;
}

void UUIAPI_CHECKBOX::execSetDisable(FFrame& Stack, void* const)
{
    guard(UUIAPI_CHECKBOX::execSetDisable);
    const FNamedWindow Window(Stack);
    CheckBoxNatives::SetDisable(Stack, Window);
    unguard;
}

void UUIAPI_CHECKBOX::execSetTitle(FFrame& Stack, void* const)
{
    guard(UUIAPI_CHECKBOX::execSetTitle);
    const FNamedWindow Window(Stack);
    CheckBoxNatives::SetTitle(Stack, Window);
    unguard;
}

void UUIAPI_CHECKBOX::execToggleDisable(FFrame& Stack, void* const)
{
    guard(UUIAPI_CHECKBOX::execToggleDisable);
    const FNamedWindow Window(Stack);
    CheckBoxNatives::ToggleDisable(Stack, Window);
    unguard;
}

void UUIAPI_EFFECTBUTTON::execBeginEffect(FFrame& Stack, void* const)
{
    guard(UUIAPI_EFFECTBUTTON::execBeginEffect);
    const FNamedWindow Window(Stack);
    // The effect is started by giving the button its data; there is no separate begin call to
    // match EndEffect.
    RunOnControlWith<NCEffectButton, INT>(Stack, Window, [](NCEffectButton* Button, INT Data) { Button->SetData(Data); });
    unguard;
}

void UUIAPI_EFFECTBUTTON::execEndEffect(FFrame& Stack, void* const)
{
    guard(UUIAPI_EFFECTBUTTON::execEndEffect);
    const FNamedWindow Window(Stack);
    RunOnControl<NCEffectButton>(Stack, Window, [](NCEffectButton* Button) { Button->EndEffect(); });
    unguard;
}
