// XMLUIManager: the registry of UI event listeners and the delivery of raised events to them.
#include "Loader/XMLUIManager.h"

#include "Binding/UIScript.h"
#include "Binding/UIScriptEvents.h"
#include "Console/NConsoleWnd.h"

void XMLUIManager::RegisterUIEvent(INT EventID, UObject* Script)
{
    m_EventRegistry.Register(EventID, Cast<UUIScript>(Script));
}

void XMLUIManager::UnregisterUIEvent(UObject* Script)
{
    m_EventRegistry.Unregister(Cast<UUIScript>(Script));
}

UBOOL XMLUIManager::ExecuteUIEvent(INT EventID, const FString& Param)
{
    guard(XMLUIManager::ExecuteUIEvent);
    TArray<UUIScript*> Scripts;
    m_EventRegistry.GetListeners(EventID, Scripts);
    if (m_bViewEventMsg)
        PrintMsg(TEXT("EventID %d %s"), EventID, *Param);
    if (Scripts.Num() == 0)
        return 0;
    for (UUIScript* Script : Scripts)
    {
        // A handler may unregister or destroy a later listener; such a one is skipped.
        if (!m_EventRegistry.IsRegistered(EventID, Script))
            continue;
        if (!Script->IsWindowExists() && GConsoleWnd && GConsoleWnd->GetConsole())
            CreateWindowByUIScript(Script);
        if (m_EventRegistry.IsRegistered(EventID, Script))
            Script->eventOnEvent(EventID, Param);
    }
    return 1;
    unguard;
}

void XMLUIManager::ToggleViewEventMsg()
{
    m_bViewEventMsg = !m_bViewEventMsg;
    PrintMsg(TEXT("Toggle ViewEventMsg..."));
}

void XMLUIManager::InitializeAllUIScript()
{
#define MAKE_UI_SCRIPT_EVENT_NAME(Name) PANDREL_##Name = FName(MakeNameText(TEXT(#Name)), FNAME_Find);
    UI_SCRIPT_EVENT_NAMES(MAKE_UI_SCRIPT_EVENT_NAME)
#undef MAKE_UI_SCRIPT_EVENT_NAME
}
