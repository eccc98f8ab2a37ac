// The input natives: input-key codes and their display strings, and the modifier keys' states.
#include "Binding/MacroAPI.h"
#include "Binding/ScriptNative.h"
#include "Window/NWndUtil.h"

// Thin wrappers that carry values between the script and NWndUtil. One pair turns a key's string
// into a one-byte code and back; the other three ask whether a modifier key is down and share one
// helper, differing only in the key they pass.
IMPLEMENT_SCRIPT_CLASS(UInputAPI)
IMPLEMENT_SCRIPT_NATIVE(UInputAPI, GetInputKey)
IMPLEMENT_SCRIPT_NATIVE(UInputAPI, GetKeyString)
IMPLEMENT_SCRIPT_NATIVE(UInputAPI, IsAltPressed)
IMPLEMENT_SCRIPT_NATIVE(UInputAPI, IsCtrlPressed)
IMPLEMENT_SCRIPT_NATIVE(UInputAPI, IsShiftPressed)

namespace
{
// The Windows virtual-key codes for Shift, Ctrl and Alt that do not tell the left key from the
// right one.
constexpr INT VirtualKeyShift = 0x10;
constexpr INT VirtualKeyControl = 0x11;
constexpr INT VirtualKeyAlt = 0x12;

// The natives calling this take no parameters, but FinishParams must still run before the result
// is written, so it is done here for all three.
void ReturnKeyDown(FFrame& Stack, void* const Result, INT VirtualKey)
{
    FinishParams(Stack);
    ReturnBool(Result, NWndUtil::IsKeyDown(VirtualKey) != 0);
}
}

void UInputAPI::execGetInputKey(FFrame& Stack, void* const Result)
{
    guard(UInputAPI::execGetInputKey);
    const FString Text = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // The code is narrowed to one byte, the type in which execGetKeyString takes it back.
    ReturnValue<BYTE>(Result, static_cast<BYTE>(NWndUtil::GetInputKeyFromKeyString(Text)));
    unguard;
}

void UInputAPI::execGetKeyString(FFrame& Stack, void* const Result)
{
    guard(UInputAPI::execGetKeyString);
    const BYTE Key = ReadParam<BYTE>(Stack);
    FinishParams(Stack);
    ReturnValue<FString>(Result, NWndUtil::GetKeyStringFromInputKey(Key));
    unguard;
}

void UInputAPI::execIsAltPressed(FFrame& Stack, void* const Result)
{
    guard(UInputAPI::execIsAltPressed);
    ReturnKeyDown(Stack, Result, VirtualKeyAlt);
    unguard;
}

void UInputAPI::execIsCtrlPressed(FFrame& Stack, void* const Result)
{
    guard(UInputAPI::execIsCtrlPressed);
    ReturnKeyDown(Stack, Result, VirtualKeyControl);
    unguard;
}

void UInputAPI::execIsShiftPressed(FFrame& Stack, void* const Result)
{
    guard(UInputAPI::execIsShiftPressed);
    ReturnKeyDown(Stack, Result, VirtualKeyShift);
    unguard;
}
