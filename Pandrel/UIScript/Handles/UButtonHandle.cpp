#include "Handles/UButtonHandle.h"

#include "Controls/NCButton.h"
#include "Binding/ScriptNative.h"

IMPLEMENT_SCRIPT_CLASS(UButtonHandle)
IMPLEMENT_SCRIPT_NATIVE(UButtonHandle, SetButtonValue)
IMPLEMENT_SCRIPT_NATIVE(UButtonHandle, GetButtonValue)

NCButton* UButtonHandle::GetButton()
{
    return ResolveTarget<NCButton>();
}

void UButtonHandle::execSetButtonValue(FFrame& Stack, void* const)
{
    const INT Value = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UButtonHandle::execSetButtonValue);
    if (NCButton* Button = GetButton())
        Button->SetButtonValue(Value);
    unguard;
}

void UButtonHandle::execGetButtonValue(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UButtonHandle::execGetButtonValue);
    NCButton* Button = GetButton();
    ReturnValue<INT>(Result, Button ? Button->GetButtonValue() : 0);
    unguard;
}
