// The console's fishing request.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"

INT NConsoleWnd::RequestAutoFish(UBOOL bOn)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("RequestAutoFish"), bOn ? 1 : 0) : 0;
}
