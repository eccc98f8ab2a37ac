/*
 * Lets script read and change an NCButton through its handle. Most natives hand the script stack
 * and the handle's window to a WindowNatives helper, which takes the parameters and runs a small
 * lambda on the button; the getters also pass Result for the answer. execSetTexture takes three
 * parameters, so it reads them itself and finds the button through GetButton.
 */
#include "Handles/UButtonHandle.h"

#include "Controls/NCButton.h"
#include "Binding/ScriptNative.h"
#include "WindowNatives.h"

IMPLEMENT_SCRIPT_CLASS(UButtonHandle)
IMPLEMENT_SCRIPT_NATIVE(UButtonHandle, GetButtonName)
IMPLEMENT_SCRIPT_NATIVE(UButtonHandle, GetButtonValue)
IMPLEMENT_SCRIPT_NATIVE(UButtonHandle, IsMouseOver)
IMPLEMENT_SCRIPT_NATIVE(UButtonHandle, SetButtonName)
IMPLEMENT_SCRIPT_NATIVE(UButtonHandle, SetButtonValue)
IMPLEMENT_SCRIPT_NATIVE(UButtonHandle, SetEnable)
IMPLEMENT_SCRIPT_NATIVE(UButtonHandle, SetNameText)
IMPLEMENT_SCRIPT_NATIVE(UButtonHandle, SetTexture)

using namespace WindowNatives;

// Null when the handle does not resolve to an NCButton, so the caller tests it before use.
NCButton* UButtonHandle::GetButton()
{
    return ResolveTarget<NCButton>();
}

// The FString template argument is the type written to Result, so it must match the script
// function's return type.
void UButtonHandle::execGetButtonName(FFrame& Stack, void* const Result)
{
    guard(UButtonHandle::execGetButtonName);
    QueryControl<NCButton, FString>(Stack, HandleWindow(this), Result,
                                    [](NCButton* Button) { return Button->GetButtonName(); });
    unguard;
}

void UButtonHandle::execGetButtonValue(FFrame& Stack, void* const Result)
{
    guard(UButtonHandle::execGetButtonValue);
    QueryControl<NCButton, INT>(Stack, HandleWindow(this), Result,
                                [](NCButton* Button) { return Button->GetButtonValue(); });
    unguard;
}

void UButtonHandle::execIsMouseOver(FFrame& Stack, void* const Result)
{
    guard(UButtonHandle::execIsMouseOver);
    QueryControl<NCButton, UBOOL>(Stack, HandleWindow(this), Result,
                                  [](NCButton* Button) { return Button->IsMouseOver(); });
    unguard;
}

// Calls the SetButtonName overload that takes a number; execSetNameText calls the one that takes
// text.
void UButtonHandle::execSetButtonName(FFrame& Stack, void* const)
{
    guard(UButtonHandle::execSetButtonName);
    RunOnControlWith<NCButton, INT>(Stack, HandleWindow(this), [](NCButton* Button, INT ID) { Button->SetButtonName(ID); });
    unguard;
}

void UButtonHandle::execSetButtonValue(FFrame& Stack, void* const)
{
    guard(UButtonHandle::execSetButtonValue);
    RunOnControlWith<NCButton, INT>(Stack, HandleWindow(this),
                                    [](NCButton* Button, INT Value) { Button->SetButtonValue(Value); });
    unguard;
}

void UButtonHandle::execSetEnable(FFrame& Stack, void* const)
{
    guard(UButtonHandle::execSetEnable);
    RunOnControlWith<NCButton, UBOOL>(Stack, HandleWindow(this),
                                      [](NCButton* Button, UBOOL bEnable) { Button->SetEnable(bEnable); });
    unguard;
}

void UButtonHandle::execSetNameText(FFrame& Stack, void* const)
{
    guard(UButtonHandle::execSetNameText);
    RunOnControlWith<NCButton, FString>(Stack, HandleWindow(this),
                                        [](NCButton* Button, const FString& Text) { Button->SetButtonName(Text); });
    unguard;
}

void UButtonHandle::execSetTexture(FFrame& Stack, void* const)
{
    const FString Normal = ReadParam<FString>(Stack);
    const FString Pushed = ReadParam<FString>(Stack);
    const FString Highlight = ReadParam<FString>(Stack);
    // All three strings are read before the button is looked up, because the script stack has to
    // be consumed even when there is no button.
    FinishParams(Stack);
    guard(UButtonHandle::execSetTexture);
    NCButton* Button = GetButton();
    if (!Button)
        return;
    // An empty string leaves that texture as it is, so script can change one of the three: with
    // text in Pushed alone, SetForeground and SetHighlight are not called.
    if (Normal.Len() > 0)
        Button->SetForeground(Normal);
    if (Pushed.Len() > 0)
        Button->SetBackground(Pushed);
    if (Highlight.Len() > 0)
        Button->SetHighlight(Highlight);
    unguard;
}
