// The console's lobby receivers that reach the lobby window: the character list arriving, the
// automatic selection, the creation limit and the deactivated characters.
#include "GameEngine.h"
#include "LobbyGlobals.h"
#include "OptionGlobals.h"
#include "Console/NConsoleWnd.h"

INT NConsoleWnd::ReceiveCharacterInfo(INT Count)
{
    guard(NConsoleWnd::ReceiveCharacterInfo);
    const FString& State = GetUIState();
    if (State == TEXT("GamingState") || State == TEXT("ArenaGamingState"))
        return 1;
    GotoCharacterSelect();
    if (Count == 0)
        PlayConsoleVoice(*FString::Printf(TEXT("SystemMsg_%s.char_start"), GIsNative ? GCountryCode : TEXT("e")));
    return 1;
    unguard;
}

void NConsoleWnd::HideLobbyPopup()
{
}

void NConsoleWnd::AutoSelectCharacter(INT Index)
{
    guard(NConsoleWnd::AutoSelectCharacter);
    SelectLobbyCharacter(Index);
    unguard;
}
