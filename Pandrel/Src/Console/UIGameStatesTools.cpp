// The states of the developer tools.
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "Console/UIGameStateManager.h"

void UIEffectViewerState::OnEnter()
{
    guard(UIEffectViewerState::OnEnter);
    UIGameState::OnEnter();
    ExecuteUIEvent(EffectViewerEvent, FString());
    unguard;
}
