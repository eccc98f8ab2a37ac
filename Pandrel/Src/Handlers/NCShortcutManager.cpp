#include "Handlers/NCShortcutManager.h"

#include "Console/NConsoleWnd.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

void NCShortcutManager::HandleStateChanged()
{
    guard(NCShortcutManager::HandleStateChanged);
    const FString State = GConsoleWnd ? GConsoleWnd->GetUIState().Caps() : FString();
    ExecuteUIEvent(StateChangedEvent, State);
    debugf(TEXT("HandleStateChanged(UCONST_EV_StateChanged) : %s"), *State);
    unguard;
}

void NCShortcutManager::ReceiveData(const BYTE* Data, INT Size)
{
    if (Data && Size)
        ExecuteUIEvent(KeyMappingReceivedEvent, FString());
}
