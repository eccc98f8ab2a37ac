// The lobby, login and credit natives of UUIScript: the lobby's selected character and game
// start, the sample character of the creation screen and its style, leaving the login, the last
// account name, a message on the login screen and the start of the credits.
#include "DisplayGlobals.h"
#include "GameEngine.h"
#include "LobbyGlobals.h"
#include "ServerManager.h"
#include "Binding/RequestNative.h"
#include "Binding/UIScript.h"
#include "Console/NCLobbyWnd.h"
#include "Tools/NCPawnCreateWnd.h"
#include "Window/NCConsole.h"
#include "Window/UIEvent.h"

// Turns script calls of the lobby, the login and the credits into operations on the console and
// its native windows. Character selection and game start go to the lobby window, the sample
// character to the creation window, and both windows are looked up afresh at the call, so a
// missing one makes the native do nothing. Parameters are taken off the script stack before a
// native acts or gives up. The start of the credits changes the drawing flag, the UI state and the
// sound volumes, which execEndCredit later turns back.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ResetCharacterPosition)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetSelectedCharacter)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, StartGame)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ShowDefaultCharacter)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetDefaultCharacter)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetCharacterStyle)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, StopLogin)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SaveLastLoginID)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ShowMessageInLogin)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, StartCredit)

namespace
{
// Sent with an empty text once the UI state is already CreditState.
constexpr INT LobbyCreditStartEvent = 5710;
// The sound channels the credits silence: ambient, effects, system voice and NPC voice (the
// music and the overall level stay).
constexpr INT LobbyCreditSilencedChannels[] = {0, 1, 3, 4};

// Null without the console, so the callers test the window alone.
NCLobbyWnd* LobbyCreditLobbyWindow()
{
    return GConsoleWnd ? GConsoleWnd->GetLobbyWnd() : nullptr;
}

// Null without the console or its root window, and also when the stored window is not an
// NCPawnCreateWnd, because the cast then fails.
NCPawnCreateWnd* LobbyCreditCreationWindow()
{
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    return Root ? Cast<NCPawnCreateWnd>(Root->GetNativeWindows().PawnCreateWnd) : nullptr;
}
}

void UUIScript::execResetCharacterPosition(FFrame& Stack, void* const)
{
    guard(UUIScript::execResetCharacterPosition);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.SelectLobbyCharacter(-1); });
    unguard;
}

void UUIScript::execSetSelectedCharacter(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetSelectedCharacter);
    const INT Index = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (NCLobbyWnd* Lobby = LobbyCreditLobbyWindow())
        Lobby->SetSelectedCharacter(Index);
    unguard;
}

void UUIScript::execStartGame(FFrame& Stack, void* const)
{
    guard(UUIScript::execStartGame);
    const INT Index = ReadParam<INT>(Stack);
    FinishParams(Stack);
    NCLobbyWnd* Lobby = LobbyCreditLobbyWindow();
    if (!Lobby)
        return;
    // Only the value 1 puts the secondary password before the start. The index goes along with the
    // action, since this native keeps nothing once it returns.
    if (GQvUseSecondaryAuth == 1)
        Lobby->SecondaryAuthBeginProcess(NCLobbyWnd::SAA_GameStart, Index);
    else
        Lobby->GameStart(Index);
    unguard;
}

void UUIScript::execShowDefaultCharacter(FFrame& Stack, void* const)
{
    guard(UUIScript::execShowDefaultCharacter);
    RunConsoleRequest<INT, INT>(Stack, [](NConsoleWnd& Console, INT Index, INT Second) {
        Console.ChangeShowingDefaultCharacter(Index, Second);
    });
    unguard;
}

void UUIScript::execSetDefaultCharacter(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetDefaultCharacter);
    FinishParams(Stack);
    if (NCPawnCreateWnd* Creation = LobbyCreditCreationWindow())
        Creation->SetDefaultPawn();
    unguard;
}

void UUIScript::execSetCharacterStyle(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetCharacterStyle);
    // The reads follow the order in which the script passes the values; swapping two of them would
    // compile and mix up the styles, as they share one type.
    const INT ClassIndex = ReadParam<INT>(Stack);
    const INT HairStyle = ReadParam<INT>(Stack);
    const INT HairColor = ReadParam<INT>(Stack);
    const INT FaceStyle = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (NCPawnCreateWnd* Creation = LobbyCreditCreationWindow())
        Creation->SetCharacterStyle(ClassIndex, HairStyle, HairColor, FaceStyle);
    unguard;
}

void UUIScript::execStopLogin(FFrame& Stack, void* const)
{
    guard(UUIScript::execStopLogin);
    FinishParams(Stack);
    // The cancel needs only the network handler, so it goes out even when there is no console to
    // change state.
    if (UNetworkHandler* Network = GetRequestNetwork())
        Network->RequestLoginCancel();
    if (!GConsoleWnd)
        return;
    // The state manager and the console are told separately: one gets the named UI state, the
    // other its own login state.
    GConsoleWnd->GetStateManager().SetState(TEXT("LoginState"), 0);
    GConsoleWnd->SetState(QCS_Login);
    unguard;
}

void UUIScript::execSaveLastLoginID(FFrame& Stack, void* const)
{
    guard(UUIScript::execSaveLastLoginID);
    const FString Account = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // Goes straight to the server manager, so the account is stored without the console too.
    ServerManager::GetObj()->SetLastLoginID(Account);
    unguard;
}

void UUIScript::execShowMessageInLogin(FFrame& Stack, void* const)
{
    guard(UUIScript::execShowMessageInLogin);
    RunConsoleRequest<FString>(
        Stack, [](NConsoleWnd& Console, const FString& Message) { Console.SendMessageToUIMessageWnd(Message); });
    unguard;
}

void UUIScript::execStartCredit(FFrame& Stack, void* const)
{
    guard(UUIScript::execStartCredit);
    FinishParams(Stack);
    // Cleared before the console test, so the flag is 0 even when the rest is skipped;
    // execEndCredit sets it to 1 again.
    GQvbRenderEngine = 0;
    if (!GConsoleWnd)
        return;
    GConsoleWnd->StopIntroMusic();
    GConsoleWnd->SetUIState(TEXT("CreditState"), 0);
    ExecuteUIEvent(LobbyCreditStartEvent, FString());
    UGameEngine* Engine = GConsoleWnd->GetEngine();
    if (UAudioSubsystem* Audio = Engine ? Engine->GetAudioSubsystem() : nullptr)
    {
        // Channel 2 is left out on purpose of the list. The old volumes are not kept here;
        // execEndCredit has the audio device restore them.
        for (const INT Channel : LobbyCreditSilencedChannels)
            Audio->SetVolume(Channel, 0.f);
    }
    unguard;
}
