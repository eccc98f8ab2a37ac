// The states of the developer tools.
#include "UIEvent.h"
#include "UIGameStateManager.h"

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
