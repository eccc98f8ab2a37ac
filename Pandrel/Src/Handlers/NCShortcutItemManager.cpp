#include "Handlers/NCShortcutItemManager.h"

#include "Window/UIEvent.h"

IMPLEMENT_SCRIPT_CLASS(NCShortcutItemManager)

void NCShortcutItemManager::ResetItemLanguage()
{
    constexpr INT ItemLanguageEvent = 630;
    ExecuteUIEvent(ItemLanguageEvent, FString());
}
