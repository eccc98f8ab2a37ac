// The requests the lobby window sends through the console: a new character, a deletion and the
// secondary-password check.
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "Console/NConsoleWnd.h"

INT NConsoleWnd::RequestNewCharacter()
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestNewCharacter() : 0;
}

INT NConsoleWnd::RequestCharacterDelete(INT Index)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestCharacterDelete(Index) : 0;
}

SQWORD NConsoleWnd::RequestExSecondaryAuthCheck()
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestSecondaryAuthCheck() : 0;
}
