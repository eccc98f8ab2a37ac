// The states of the developer tools.
#include "Tools/NEffectViewerDataManager.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "Console/UIGameStateManager.h"

void UIEffectViewerState::OnEnter()
{
    guard(UIEffectViewerState::OnEnter);
    UIGameState::OnEnter();
    // The items are added before the event is raised, so its handlers run after the data manager's
    // list was filled.
    NEffectViewerDataManager::GetObjPtr()->AddAllItem();
    ExecuteUIEvent(EffectViewerEvent, FString());
    unguard;
}
