#include "Flash/GFxUIManager.h"

#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxAdapters.h"
#include "Flash/GFxParamObject.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
constexpr INT SystemStringFunction = 1;

const TCHAR* DebugEventLabel(INT Kind)
{
    static const TCHAR* const Labels[] = {TEXT("Event"), TEXT("Call"), TEXT("Ret"), TEXT("Runtime Error"),
                                          TEXT("Invoke Error")};
    const INT Index = Kind - GFxUIManager::GDE_First;
    return Index < static_cast<INT>(sizeof(Labels) / sizeof(Labels[0])) ? Labels[Index] : TEXT("");
}
}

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
    guard(GFxUIManager::ExecuteUIEvent);
    TArray<UUIScript*> Scripts;
    m_EventScripts.GetListeners(EventID, Scripts);
    for (UUIScript* Script : Scripts)
    {
        if (m_EventScripts.IsRegistered(EventID, Script))
            Script->eventOnEvent(EventID, Param);
    }
    return Scripts.Num() > 0;
    unguard;
}

UBOOL GFxUIManager::ExecuteUIEvent(INT EventID, GFxParamObject* Params)
{
    m_LastValueEvent.EventID = EventID;
    m_LastValueEvent.Params = Params ? Params->GetValue() : Scaleform::GFx::Value();
    ++m_nValueEventCount;
    return 0;
}

void GFxUIManager::GFxDebugEvent(INT Kind, const FString& Method, const FString& Message)
{
    if (Kind < GDE_First || Kind > GDE_Last)
        return;
    NCParam Param;
    Param.AddParam(TEXT("Method"), Method);
    Param.AddParam(TEXT("Msg"), Message);
    const UBOOL bDebugWas = GGFxDebugEnable;
    GGFxDebugEnable = 0;
    ::ExecuteUIEvent(Kind, Param.GetText());
    GGFxDebugEnable = bDebugWas;
    const UBOOL bError = Kind == GDE_RuntimeError || Kind == GDE_InvokeError;
    PrintDebugMsg(FString::Printf(TEXT("%s - %s(%s)"), DebugEventLabel(Kind), *Method, *Message), bError ? 1 : 0);
}

void GFxUIManager::PrintDebugMsg(const FString& Text, INT Kind)
{
    if (GConsoleWnd)
        GConsoleWnd->PrintMsgGFxDebugWnd(*Text, Kind);
}

Scaleform::GFx::FunctionHandler* GFxUIManager::GetExternalFunctionPtr(INT ID)
{
    if (ID == 0)
        return nullptr;
    Scaleform::GFx::FunctionHandler** Found = m_FunctionHandlers.Find(ID);
    if (!Found && ID == SystemStringFunction)
        Found = &m_FunctionHandlers.Set(ID, new QvSysStringTranslator());
    if (!Found)
        return nullptr;
    (*Found)->AddRef();
    return *Found;
}

UUIScript* GFxUIManager::GetGFxUIScript(Scaleform::GFx::Movie* MovieView) const
{
    UUIScript* const* Found = m_ScriptByMovie.Find(MovieView);
    return Found ? *Found : nullptr;
}
