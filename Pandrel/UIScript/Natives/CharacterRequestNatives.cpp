// The character lobby's request natives of UUIScript: the card key login's cancellation, the
// character name check, selecting, creating and deleting a character, and leaving the game.
#include "LobbyGlobals.h"
#include "Binding/RequestNative.h"
#include "Binding/UIScript.h"
#include "Console/NCLobbyWnd.h"
#include "Console/UIGameStateManager.h"
#include "Tools/NCPawnCreateWnd.h"
#include "Window/NCConsole.h"

// Turns the character lobby's script calls into requests to the network handler, the console, or
// the lobby and creation windows. RunConsoleRequest reads the listed parameter types and hands
// them to the lambda together with the console. Where a window is needed it is looked up at the
// time of the call, and the request is dropped silently if it is missing. Nothing is returned to
// the script, so results have to reach it another way.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCardKeyLoginCancel)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCharacterNameCreatable)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCharacterSelect)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCreateCharacter)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestDeleteCharacter)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestExit)

namespace
{
// Reaches the creation window through the root console, and gives null when there is no root or no
// such window. The static_cast is not checked at run time, so the PawnCreateWnd slot must hold an
// NCPawnCreateWnd.
NCPawnCreateWnd* CharacterRequestPawnCreateWnd(NConsoleWnd& Console)
{
    NCConsole* Root = Console.GetConsole();
    return Root ? static_cast<NCPawnCreateWnd*>(Root->GetNativeWindows().PawnCreateWnd) : nullptr;
}
}

void UUIScript::execRequestCardKeyLoginCancel(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCardKeyLoginCancel);
    FinishParams(Stack);
    // The state changes only when there is a network to send on; otherwise the script stays in its
    // present state.
    if (UNetworkHandler* Network = GetRequestNetwork())
    {
        Network->Request(TEXT("RequestCardKeyLoginCancel"));
        GConsoleWnd->GetStateManager().SetState(TEXT("LoginState"), 0);
    }
    unguard;
}

void UUIScript::execRequestCharacterNameCreatable(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCharacterNameCreatable);
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& Name) {
        Console.RequestCharacterNameCreatable(Name);
    });
    unguard;
}

void UUIScript::execRequestCharacterSelect(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCharacterSelect);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Slot) {
        if (NCLobbyWnd* Lobby = Console.GetLobbyWnd())
            Lobby->OnSelect(Slot);
    });
    unguard;
}

void UUIScript::execRequestCreateCharacter(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCreateCharacter);
    RunConsoleRequest<FString, INT, INT, INT, INT, INT, INT>(
        Stack, [](NConsoleWnd& Console, const FString& Name, INT Race, INT Job, INT Sex, INT HairType, INT HairColor,
                  INT FaceType) {
            if (NCPawnCreateWnd* Window = CharacterRequestPawnCreateWnd(Console))
                Window->OnAccountClick(Name, Race, Job, Sex, HairType, HairColor, FaceType);
        });
    unguard;
}

void UUIScript::execRequestDeleteCharacter(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestDeleteCharacter);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Slot) {
        // A negative slot stands for no character and sends nothing.
        if (Slot < 0)
            return;
        // Only the value 1 switches the second authentication on; with any other value the
        // deletion is requested at once.
        if (GQvUseSecondaryAuth != 1)
        {
            Console.RequestCharacterDelete(Slot);
            return;
        }
        // Here no deletion is sent yet: the lobby starts its authentication with the purpose and
        // the slot.
        if (NCLobbyWnd* Lobby = Console.GetLobbyWnd())
            Lobby->SecondaryAuthBeginProcess(NCLobbyWnd::SAA_Delete, Slot);
    });
    unguard;
}

void UUIScript::execRequestExit(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestExit);
    FinishParams(Stack);
    // The 0 asks for an orderly exit through the main loop instead of ending the process on the
    // spot.
    appRequestExit(0);
    unguard;
}
