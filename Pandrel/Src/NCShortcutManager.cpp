/*
 * Sends the console's UI state, in capitals, as UI event 3410 and logs it; without a console the
 * text is empty.
 */
#include "NCShortcutManager.h"

#include "NConsoleWnd.h"
#include "UIEvent.h"

namespace
{
constexpr INT StateChangedEvent = 3410;
}

void NCShortcutManager::HandleStateChanged()
{
    guard(NCShortcutManager::HandleStateChanged);
    const FString State = GConsoleWnd ? GConsoleWnd->GetUIState().Caps() : FString();
    ExecuteUIEvent(StateChangedEvent, State);
    debugf(TEXT("HandleStateChanged(UCONST_EV_StateChanged) : %s"), *State);
    unguard;
}
