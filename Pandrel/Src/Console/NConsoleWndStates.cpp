// The console's entries to the UI game states.
#include "Console/NConsoleWnd.h"

// Passes UI state requests to the console's state manager. SetUIState uses the instance it is
// called on; the other calls go through the global GConsoleWnd and do nothing, or return 0, while
// it is null.
void NConsoleWnd::SetUIState(const FString& Name, INT bForce)
{
    guard(NConsoleWnd::SetUIState);
    m_StateManager.SetState(Name, bForce ? 1 : 0);
    unguard;
}

void NConsoleWnd::RegisterUIState(NCWindowBase* Window, const FString& Name)
{
    guard(NConsoleWnd::RegisterUIState);
    // A null window or an empty state name is dropped silently.
    if (GConsoleWnd && Window && !Name.IsEmpty())
        GConsoleWnd->m_StateManager.RegisterUIState(Window, Name);
    unguard;
}

void NConsoleWnd::ClearStateWindowLists()
{
    if (GConsoleWnd)
        GConsoleWnd->m_StateManager.ClearAllRegisterdWndList();
}

INT NConsoleWnd::GetStateChangeLog(INT Index, FString& Name, INT& Milliseconds)
{
    return GConsoleWnd ? GConsoleWnd->m_StateManager.GetStateChangeLog(Index, Name, Milliseconds) : 0;
}
