// The lobby natives of UUIScript: the login waiting queue, the lobby scene's events, the sample
// character of the creation screen, the checks of a new character's name and the way out of
// the game.
#include "Globals.h"
#include "ParamStack.h"
#include "UserRecord.h"
#include "Binding/ScriptNative.h"
#include "Binding/UIScript.h"
#include "Console/NCLobbyWnd.h"
#include "Console/NConsoleWnd.h"
#include "Tools/NCPawnCreateWnd.h"
#include "Window/NCConsole.h"

// Passes the scripts' lobby calls on to the console, the lobby window or the creation window, and
// hands back name checks, a pawn and a texture. The button-like natives call the same handlers as
// the native windows' buttons, so script and native UI share one path. Values are read and
// finished first, then the console or window is tested, and without it the call has no effect or
// gives false or null. Leaving the game hides the modeless dialogs before the request goes to the
// console.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, AutoLogin)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CancelWaitingQueueTicket)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ExecLobbyEvent)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ExecLobbyNextEvent)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CheckNameLength)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CheckValidName)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CreateNewCharacter)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ClearDefaultCharacterInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, DefaultCharacterTurn)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, DefaultCharacterMouseTurn)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, DefaultCharacterStop)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ExecQuit)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ExecRestart)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestPrevState)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetCharacterSelectionActor)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetCaptchaImageTex)

namespace
{
// The root window's native windows; null without the console or its root window.
FNativeWindows* LobbyNativesWindows()
{
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    // The address refers to data held by the root window, so callers use it within one native and
    // do not keep it.
    return Root ? &Root->GetNativeWindows() : nullptr;
}
}

void UUIScript::execAutoLogin(FFrame& Stack, void* const)
{
    guard(UUIScript::execAutoLogin);
    // Both numbers are read and dropped. The reads still matter, because they move the script
    // stack past the values before the parameters are finished.
    ReadParam<INT>(Stack);
    ReadParam<INT>(Stack);
    FinishParams(Stack);
    unguard;
}

void UUIScript::execCancelWaitingQueueTicket(FFrame& Stack, void* const)
{
    guard(UUIScript::execCancelWaitingQueueTicket);
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->CancelWaitingQueueTicket();
    unguard;
}

void UUIScript::execExecLobbyEvent(FFrame& Stack, void* const)
{
    guard(UUIScript::execExecLobbyEvent);
    const FString EventName = ReadParam<FString>(Stack);
    const INT bSelfAsInstigator = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The console gets a pointer into EventName, which is valid only until this native returns.
    if (GConsoleWnd)
        GConsoleWnd->ExecLobbyEvent(*EventName, bSelfAsInstigator);
    unguard;
}

void UUIScript::execExecLobbyNextEvent(FFrame& Stack, void* const)
{
    guard(UUIScript::execExecLobbyNextEvent);
    const FString First = ReadParam<FString>(Stack);
    const FString Second = ReadParam<FString>(Stack);
    const INT Value = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The signed script number is passed as unsigned: -1 arrives as 4294967295. Both text pointers
    // end with this call.
    if (GConsoleWnd)
        GConsoleWnd->ExecLobbyNextEvent(*First, *Second, static_cast<DWORD>(Value));
    unguard;
}

void UUIScript::execCheckNameLength(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execCheckNameLength);
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // A static check, so it answers without the console or an open creation window.
    ReturnBool(Result, NCPawnCreateWnd::CheckNameLength(Name));
    unguard;
}

// Answers false without the console; otherwise a nonzero answer of the check becomes true.
void UUIScript::execCheckValidName(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execCheckValidName);
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // The check filters a copy of its own, of any length: the script's name stays as typed.
    ReturnBool(Result, GConsoleWnd && GConsoleWnd->CheckUsableName(Name) != 0);
    unguard;
}

void UUIScript::execCreateNewCharacter(FFrame& Stack, void* const)
{
    guard(UUIScript::execCreateNewCharacter);
    FinishParams(Stack);
    const FNativeWindows* Windows = LobbyNativesWindows();
    // The cast gives null for a missing window or one of another class, and the click is then
    // dropped.
    if (auto* Lobby = Windows ? Cast<NCLobbyWnd>(Windows->LobbyWnd) : nullptr)
        Lobby->OnNewCharacterBtnClick();
    unguard;
}

void UUIScript::execClearDefaultCharacterInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execClearDefaultCharacterInfo);
    FinishParams(Stack);
    const FNativeWindows* Windows = LobbyNativesWindows();
    // The window is tested only for being there: the clear is static and takes no window, but it
    // is skipped while no creation window exists.
    if (Windows && Windows->PawnCreateWnd)
        NCPawnCreateWnd::ClearDefaultCharacterInfo();
    unguard;
}

void UUIScript::execDefaultCharacterTurn(FFrame& Stack, void* const)
{
    guard(UUIScript::execDefaultCharacterTurn);
    // The first number is not used, but it comes before the rate on the stack and must be read for
    // the rate to be right.
    ReadParam<INT>(Stack);
    const FLOAT Rate = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->DefaultCharacterTurn(Rate);
    unguard;
}

void UUIScript::execDefaultCharacterMouseTurn(FFrame& Stack, void* const)
{
    guard(UUIScript::execDefaultCharacterMouseTurn);
    ReadParam<INT>(Stack);
    // Read as the second value, after the unused number; the turn gets it unchanged.
    const FLOAT Angle = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->DefaultCharacterMouseTurn(Angle);
    unguard;
}

void UUIScript::execDefaultCharacterStop(FFrame& Stack, void* const)
{
    guard(UUIScript::execDefaultCharacterStop);
    // Dropped as in the two turning natives, to keep the stack in step with the script's call.
    ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->DefaultCharacterStop();
    unguard;
}

void UUIScript::execExecQuit(FFrame& Stack, void* const)
{
    guard(UUIScript::execExecQuit);
    FinishParams(Stack);
    // In these two modes the application itself is asked to exit, and neither the dialogs nor the
    // log-out request are touched.
    if (GIsOnlyQvConsole || GQvReplayMode)
    {
        appRequestExit(0);
        return;
    }
    if (!GConsoleWnd)
        return;
    // The dialogs go first, so they are hidden by the time the log-out is requested.
    GConsoleWnd->HideModalessDlgExceptServerClose();
    GConsoleWnd->RequestLogOut();
    unguard;
}

void UUIScript::execExecRestart(FFrame& Stack, void* const)
{
    guard(UUIScript::execExecRestart);
    FinishParams(Stack);
    if (!GConsoleWnd)
        return;
    // Hiding the dialogs depends on the root window; the restart request below is sent with or
    // without it.
    if (GConsoleWnd->GetConsole())
        GConsoleWnd->HideModalessDlgExceptServerClose();
    // Left empty: the restart request takes a parameter stack, but this native has nothing to put
    // in it.
    QvParamStack Request;
    GConsoleWnd->RequestRestart(&Request);
    unguard;
}

void UUIScript::execRequestPrevState(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestPrevState);
    FinishParams(Stack);
    const FNativeWindows* Windows = LobbyNativesWindows();
    // Going back is the creation window's own cancel click. Without that window the state stays as
    // it is.
    if (auto* Creation = Windows ? Cast<NCPawnCreateWnd>(Windows->PawnCreateWnd) : nullptr)
        Creation->OnGameCancelClick();
    unguard;
}

void UUIScript::execGetCharacterSelectionActor(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetCharacterSelectionActor);
    ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<APawn*>(Result, GConsoleWnd ? GConsoleWnd->GetDefaultCharacter()->Pawn : nullptr);
    unguard;
}

void UUIScript::execGetCaptchaImageTex(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetCaptchaImageTex);
    FinishParams(Stack);
    // Without the console the script receives None.
    ReturnValue<UTexture*>(Result, GConsoleWnd ? GConsoleWnd->GetCaptchaImageTex() : nullptr);
    unguard;
}
