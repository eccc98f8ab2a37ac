// The console's lobby receivers that reach the lobby window: the character list arriving, the
// automatic selection, the creation limit, the deactivated characters and the selection's pop-up.
#include "GameEngine.h"
#include "LobbyGlobals.h"
#include "OptionGlobals.h"
#include "Console/NCLobbyWnd.h"
#include "Console/NConsoleWnd.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/NCConsole.h"

NCLobbyWnd* NConsoleWnd::GetLobbyWnd() const
{
    return m_pConsole ? static_cast<NCLobbyWnd*>(m_pConsole->GetNativeWindows().LobbyWnd) : nullptr;
}

INT NConsoleWnd::ReceiveCharacterInfo(INT Count)
{
    guard(NConsoleWnd::ReceiveCharacterInfo);
    const FString& State = GetUIState();
    if (State == TEXT("GamingState") || State == TEXT("ArenaGamingState"))
        return 1;
    GotoCharacterSelect();
    NCLobbyWnd::ClearCharacterName();
    if (Count == 0)
        PlayConsoleVoice(*FString::Printf(TEXT("SystemMsg_%s.char_start"), GIsNative ? GCountryCode : TEXT("e")));
    SetGMChangeServerState(6);
    return 1;
    unguard;
}

void NConsoleWnd::HideLobbyPopup()
{
    if (NCLobbyWnd* Lobby = GetLobbyWnd())
        Lobby->HidePopup();
}

// The automatic login's character, or the last one played: selected as a click would.
void NConsoleWnd::AutoSelectCharacter(INT Index)
{
    guard(NConsoleWnd::AutoSelectCharacter);
    if (NCLobbyWnd* Lobby = GetLobbyWnd())
        Lobby->OnSelect(Index);
    else
        SelectLobbyCharacter(Index);
    unguard;
}

INT NConsoleWnd::ReceiveCharacterCreateInfo(INT Count, INT Flag)
{
    guard(NConsoleWnd::ReceiveCharacterCreateInfo);
    NCLobbyWnd* Lobby = GetLobbyWnd();
    if (!Lobby)
        return 0;
    Lobby->CharacterCreateInfo(Count, Flag);
    return 1;
    unguard;
}

void NConsoleWnd::OnExValidateActiveCharacter(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExValidateActiveCharacter);
    const INT Reason = static_cast<INT>(Stack.Top());
    if (NCLobbyWnd* Lobby = GetLobbyWnd())
        Lobby->ShowDeactivateReason(Reason);
    unguard;
}

namespace
{
// The character list's arrival (its characters are the engine's), the creation answer and the
// refusal of an inactive character.
const UBOOL LobbyWindowReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::ReceiveCharacterInfo>(TEXT("ReceiveCharacterInfo")),
             ArgsReceiver<&NConsoleWnd::ReceiveCharacterCreateInfo>(TEXT("ReceiveCharacterCreateInfo")),
             StackReceiver<&NConsoleWnd::OnExValidateActiveCharacter>(TEXT("OnExValidateActiveCharacter"), TEXT("i")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
