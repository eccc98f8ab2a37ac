#include "Flash/GFxUIManager.h"

#include "Binding/UIScript.h"
#include "Flash/GFxParamObject.h"

void GFxUIManager::RegisterUIEvent(INT EventID, UUIScript* Script)
{
    m_EventScripts.Register(EventID, Script);
}

void GFxUIManager::UnregisterUIEvent(UUIScript* Script)
{
    m_EventScripts.Unregister(Script);
}

UBOOL GFxUIManager::ExecuteUIEvent(INT EventID, const FString& Param)
{
    TArray<UUIScript*> Scripts;
    m_EventScripts.GetListeners(EventID, Scripts);
    for (UUIScript* Script : Scripts)
    {
        if (m_EventScripts.IsRegistered(EventID, Script))
            Script->eventOnEvent(EventID, Param);
    }
    return Scripts.Num() > 0;
}

UBOOL GFxUIManager::ExecuteUIEvent(INT EventID, GFxParamObject* Params)
{
    m_LastValueEvent.EventID = EventID;
    m_LastValueEvent.Params = Params ? Params->GetValue() : Scaleform::GFx::Value();
    ++m_nValueEventCount;
    return 0;
}

FString GFxUIManager::GetMemReport(INT) const
{
    return TEXT("None");
}
