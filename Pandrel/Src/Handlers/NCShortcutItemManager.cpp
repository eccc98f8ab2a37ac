#include "Handlers/NCShortcutItemManager.h"

#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

IMPLEMENT_SCRIPT_CLASS(NCShortcutItemManager)

void NCShortcutItemManager::ResetItemLanguage()
{
    ExecuteUIEvent(ItemLanguageEvent, FString());
}
