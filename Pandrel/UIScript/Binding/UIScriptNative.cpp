// UUIScript natives.
#include "Binding/UIScript.h"

#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructsControl.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCTooltipManager.h"

IMPLEMENT_SCRIPT_NATIVE(UUIScript, ReturnTooltipInfo)

void UUIScript::execReturnTooltipInfo(FFrame& Stack, void* const)
{
    // The tooltip is read and the parameters are finished before the console is looked at, so the
    // script's stack is consumed in full even when there is no manager to receive it.
    const FCustomTooltip Answer = ReadParam<FCustomTooltip>(Stack);
    FinishParams(Stack);
    guard(UUIScript::execReturnTooltipInfo);
    if (NCTooltipManager* Manager = GConsoleWnd ? GConsoleWnd->GetTooltipManager() : nullptr)
        Manager->ReturnTooltipInfo(Answer);
    unguard;
}
