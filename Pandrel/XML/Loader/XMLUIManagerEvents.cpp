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

namespace
{
// Keeps a delivery's listener list among those under way while the delivery runs.
class FDeliveryListScope
{
public:
    FDeliveryListScope(TArray<TArray<UUIScript*>*>& InLists, TArray<UUIScript*>& List) : Lists(InLists)
    {
        Lists.AddItem(&List);
    }
    ~FDeliveryListScope() { Lists.Remove(Lists.Num() - 1); }
    FDeliveryListScope(const FDeliveryListScope&) = delete;
    FDeliveryListScope& operator=(const FDeliveryListScope&) = delete;

private:
    TArray<TArray<UUIScript*>*>& Lists;
};
}

// The listeners are listed once, before any delivery: a handler that unregisters a later listener
// does not keep the event from it. A listener destroyed meanwhile leaves the list (its entry turns
// null), so that no call reaches a freed script.
UBOOL XMLUIManager::ExecuteUIEvent(INT EventID, const FString& Param)
{
    guard(XMLUIManager::ExecuteUIEvent);
    TArray<UUIScript*> Scripts;
    m_EventRegistry.GetListeners(EventID, Scripts);
    if (m_bViewEventMsg)
        PrintMsg(TEXT("EventID %d %s"), EventID, *Param);
    if (Scripts.Num() == 0)
        return 0;
    const FDeliveryListScope Delivery(m_DeliveryLists, Scripts);
    for (INT Index = 0; Index < Scripts.Num(); ++Index)
    {
        if (Scripts[Index] && !Scripts[Index]->IsWindowExists() && GConsoleWnd && GConsoleWnd->GetConsole())
            CreateWindowByUIScript(Scripts[Index]);
        if (Scripts[Index])
            Scripts[Index]->eventOnEvent(EventID, Param);
    }
    return 1;
    unguard;
}

void XMLUIManager::ForgetDestroyedScript(const UUIScript* Script)
{
    for (TArray<UUIScript*>* List : m_DeliveryLists)
    {
        for (UUIScript*& Listed : *List)
        {
            if (Listed == Script)
                Listed = nullptr;
        }
    }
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
