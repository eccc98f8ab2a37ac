// The local client natives of UUIScript: capability questions, the screen size, the active
// input language, the current UI game state, the application clock and calls into Flash
// movies. None of them reaches the game server.
#include "GameEngine.h"
#include "Globals.h"
#include "Time.h"
#include "Binding/ScriptNative.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxFlashWnd.h"
#include "TextControls/NCIME.h"

IMPLEMENT_SCRIPT_NATIVE(UUIScript, CanUseAudio)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CanUseJoystick)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetDisplayWidth)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetDisplayHeight)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetCurrentResolution)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetCurrentIMELang)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetGameStateName)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetAppSeconds)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CallGFxFunction)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, FishFinalAction)

namespace
{
// The scripts' number of an input method: the codes 0 to 12 move up by one (1 to 13), 14 to 19
// stay, and the rest (unknown, 13) are 0.
BYTE LocalClientNativesIMELang(INT Code)
{
    if (Code >= 0 && Code <= 12)
        return static_cast<BYTE>(Code + 1);
    if (Code >= 14 && Code <= 19)
        return static_cast<BYTE>(Code);
    return 0;
}
}

void UUIScript::execCanUseAudio(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execCanUseAudio);
    FinishParams(Stack);
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    ReturnBool(Result, Engine && Engine->GetAudioSubsystem());
    unguard;
}

void UUIScript::execCanUseJoystick(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execCanUseJoystick);
    FinishParams(Stack);
    ReturnValue<INT>(Result, GQvCanUseJoystick);
    unguard;
}

void UUIScript::execGetDisplayWidth(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetDisplayWidth);
    FinishParams(Stack);
    ReturnValue<INT>(Result, GSEKScreenX);
    unguard;
}

void UUIScript::execGetDisplayHeight(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetDisplayHeight);
    FinishParams(Stack);
    ReturnValue<INT>(Result, GSEKScreenY);
    unguard;
}

void UUIScript::execGetCurrentResolution(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetCurrentResolution);
    TOutParam<INT> Width(Stack);
    TOutParam<INT> Height(Stack);
    FinishParams(Stack);
    *Width = GSEKScreenX;
    *Height = GSEKScreenY;
    unguard;
}

void UUIScript::execGetCurrentIMELang(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetCurrentIMELang);
    FinishParams(Stack);
    ReturnValue<BYTE>(Result, LocalClientNativesIMELang(NCIME::GetCurrentInputLanguage()));
    unguard;
}

void UUIScript::execGetGameStateName(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetGameStateName);
    FinishParams(Stack);
    ReturnValue<FString>(Result, GConsoleWnd ? GConsoleWnd->GetUIState() : FString());
    unguard;
}

void UUIScript::execGetAppSeconds(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetAppSeconds);
    FinishParams(Stack);
    ReturnValue<FLOAT>(Result, static_cast<FLOAT>(appSecondsQPC()));
    unguard;
}

void UUIScript::execCallGFxFunction(FFrame& Stack, void* const)
{
    guard(UUIScript::execCallGFxFunction);
    const FString WindowName = ReadParam<FString>(Stack);
    const FString Function = ReadParam<FString>(Stack);
    const FString Argument = ReadParam<FString>(Stack);
    FinishParams(Stack);
    auto* Window = Cast<GFxFlashWnd>(
        UObject::StaticFindObject(GFxFlashWnd::StaticClass(), UObject::GetTransientPackage(), *WindowName, 1));
    if (Window)
        Window->CallGFxFunction(Function, Argument);
    unguard;
}

void UUIScript::execFishFinalAction(FFrame& Stack, void* const)
{
    guard(UUIScript::execFishFinalAction);
    FinishParams(Stack);
    unguard;
}
