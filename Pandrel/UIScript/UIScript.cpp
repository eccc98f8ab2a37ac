/*
 * Registers the two script classes and forwards OnEvent from C++ to the script function of that
 * event.
 */
#include "UIScript.h"

#include "UIScriptEvents.h"

IMPLEMENT_SCRIPT_CLASS(UUIEventManager)
IMPLEMENT_SCRIPT_CLASS(UUIScript)

void UUIScript::eventOnEvent(INT EventID, const FString& Param)
{
    // ProcessEvent takes this block as untyped memory, so its fields must keep the script
    // function's parameter order and types.
    struct FParms
    {
        INT EventID;
        FString Param;
    } Parms{EventID, Param};
    ProcessEvent(FindFunctionChecked(PANDREL_OnEvent, 0), &Parms);
}
