// The key names, key codes and modifier keys' callback set.
#include "GlobalDelegateSupport.h"

#include "WinInput.h"
#include "Flash/InputAPIGFxDelegate.h"
#include "Window/NWndUtil.h"

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

namespace
{
// Answers the Flash movie's questions about the keyboard: whether a modifier key is down, and how
// key codes and key names map to each other. Accept binds the script names to the static
// callbacks. The modifier callbacks differ in the virtual key they pass to this helper, which
// turns NWndUtil's result into a Flash Boolean. The two conversions check their own argument and
// still reply when it does not fit.
void InputReplyKeyDown(const FxDelegateArgs& Params, INT VirtualKey, const TCHAR* Name)
{
    Reply(Params, Value(NWndUtil::IsKeyDown(VirtualKey) != 0), Name);
}
}

void InputAPI_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    Processor.Process("IsShiftPressed", &IsShiftPressed);
    Processor.Process("IsCtrlPressed", &IsCtrlPressed);
    Processor.Process("IsAltPressed", &IsAltPressed);
    Processor.Process("GetKeyString", &GetKeyString);
    Processor.Process("GetInputKey", &GetInputKey);
}

void InputAPI_GFxDelegate::IsShiftPressed(const FxDelegateArgs& Params)
{
    guard(InputAPI_GFxDelegate::IsShiftPressed);
    InputReplyKeyDown(Params, VK_SHIFT, TEXT("InputAPI_GFxDelegate::IsShiftPressed"));
    unguard;
}

void InputAPI_GFxDelegate::IsCtrlPressed(const FxDelegateArgs& Params)
{
    guard(InputAPI_GFxDelegate::IsCtrlPressed);
    InputReplyKeyDown(Params, VK_CONTROL, TEXT("InputAPI_GFxDelegate::IsCtrlPressed"));
    unguard;
}

void InputAPI_GFxDelegate::IsAltPressed(const FxDelegateArgs& Params)
{
    guard(InputAPI_GFxDelegate::IsAltPressed);
    // Windows calls the Alt key VK_MENU.
    InputReplyKeyDown(Params, VK_MENU, TEXT("InputAPI_GFxDelegate::IsAltPressed"));
    unguard;
}

void InputAPI_GFxDelegate::GetKeyString(const FxDelegateArgs& Params)
{
    guard(InputAPI_GFxDelegate::GetKeyString);
    INT Code = 0;
    // Without exactly one readable integer the name is empty. Name is a local so that the
    // characters behind *Name outlive the Reply call.
    const FString Name = ReadExactArgs(Params, Code) ? NWndUtil::GetKeyStringFromInputKey(Code) : FString();
    Reply(Params, Value(*Name), TEXT("InputAPI_GFxDelegate::GetKeyString"));
    unguard;
}

void InputAPI_GFxDelegate::GetInputKey(const FxDelegateArgs& Params)
{
    guard(InputAPI_GFxDelegate::GetInputKey);
    FString Name;
    // The count is tested first, so Params[0] is read only when it exists.
    const bool bRead = Params.GetArgCount() == 1 && ReadNarrowText(Params[0], Name);
    Reply(Params, Value(bRead ? NWndUtil::GetInputKeyFromKeyString(Name) : 0), TEXT("InputAPI_GFxDelegate::GetInputKey"));
    unguard;
}
