// The states of the developer tools.
#include "Window/UIEvent.h"
#include "Console/UIGameStateManager.h"

namespace
{
constexpr INT EffectViewerEvent = 4881;
}

void UIEffectViewerState::OnEnter()
{
    guard(UIEffectViewerState::OnEnter);
    UIGameState::OnEnter();
    ExecuteUIEvent(EffectViewerEvent, FString());
    unguard;
}
