/*
 * Delivers UI events to scripts and movie windows, and finds the handler for an id or the script
 * for a movie. Text events go to the registered scripts first and are then parsed into parameters
 * for the movie windows; events that already carry parameters go straight to SendGFxEvent and are
 * remembered in a short history. Both paths create a missing window on demand, provided the
 * console exists, and report their time to the statistics. With debugging on, both can also report
 * through GFxDebugEvent.
 */
#include "Flash/GFxUIManager.h"

#include "Stats.h"
#include "Time.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxFlashWnd.h"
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
    // The labels follow the order of the kinds from GDE_First, so a new kind needs its label at
    // the same place.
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

void GFxUIManager::RegisterGFxEvent(INT EventID, UGFxUIScript* Script, INT bLoadedOnly)
{
    if (!Script)
        return;
    TArray<std::pair<UGFxUIScript*, INT>>& Subscribers = m_GFxEventWindows.FindOrAdd(EventID);
    // Registering again only changes the flag and keeps the script's place; a new script goes to
    // the front and is served before the older ones.
    for (auto& Subscriber : Subscribers)
    {
        if (Subscriber.first == Script)
        {
            Subscriber.second = bLoadedOnly;
            return;
        }
    }
    Subscribers.InsertItem(std::make_pair(Script, bLoadedOnly), 0);
}

UBOOL GFxUIManager::ExecuteUIEvent(INT EventID, const FString& Param)
{
    guard(GFxUIManager::ExecuteUIEvent);
    const DWORD Start = appCycles();
    TArray<UUIScript*> Scripts;
    m_EventScripts.GetListeners(EventID, Scripts);
    for (UUIScript* Script : Scripts)
    {
        // Scripts is a copy, so a script that an earlier handler unregistered is still in it and
        // must be skipped.
        if (!m_EventScripts.IsRegistered(EventID, Script))
            continue;
        auto* FlashScript = Cast<UGFxUIScript>(Script);
        if (FlashScript && !FlashScript->IsWindowExists() && GConsoleWnd && GConsoleWnd->GetConsole())
            CreateWindowByUIScript(FlashScript);
        Script->eventOnEvent(EventID, Param);
    }
    UBOOL bResult = Scripts.Num() > 0;
    const auto* Subscribers = m_GFxEventWindows.Find(EventID);
    if (Subscribers && Subscribers->Num())
    {
        const NCParam Parsed(Param);
        GFxParamObject Params;
        Params.ConvertFrom(&Parsed);
        // Replaces the result from the listeners: SendGFxEvent returns 1, even when no window took
        // the event.
        bResult = SendGFxEvent(EventID, Params);
        if (GGFxDebugEnable)
            GFxDebugEvent(GDE_Event, FString::Printf(TEXT("%d"), EventID), Param);
    }
    GStats.UIEvent(EventID, appCycles() - Start);
    return bResult;
    unguardf(FString::Printf(TEXT("ID:%d, param:%s"), EventID, *Param));
}

UBOOL GFxUIManager::ExecuteUIEvent(INT EventID, GFxParamObject* Params)
{
    guard(GFxUIManager::ExecuteUIEvent);
    const DWORD Start = appCycles();
    const GFxParamObject None;
    // A null pointer is sent as an empty parameter object, which is also what the history records.
    const GFxParamObject& Sent = Params ? *Params : None;
    const UBOOL bResult = SendGFxEvent(EventID, Sent);
    m_LastValueEvent.EventID = EventID;
    m_LastValueEvent.Params = Sent;
    ++m_nValueEventCount;
    if (m_RecentValueEvents.Num() == RecentValueEventCount)
        m_RecentValueEvents.Remove(0);
    m_RecentValueEvents.AddItem(m_LastValueEvent);
    if (GGFxDebugEnable)
        GFxDebugEvent(GDE_Event, FString::Printf(TEXT("%d"), EventID), Sent.ToString());
    GStats.UIEvent(EventID, appCycles() - Start);
    return bResult;
    unguardf(FString::Printf(TEXT("ID:%d, param:%s"), EventID, Params ? *Params->ToString() : TEXT("")));
}

UBOOL GFxUIManager::SendGFxEvent(INT EventID, const GFxParamObject& Params)
{
    guard(GFxUIManager::SendGFxEvent);
    const auto* Found = m_GFxEventWindows.Find(EventID);
    if (!Found)
        return 1;
    // A copy: a window's movie may subscribe or raise events while this one is delivered.
    const TArray<std::pair<UGFxUIScript*, INT>> Subscribers = *Found;
    for (const auto& [Script, bLoadedOnly] : Subscribers)
    {
        if (!Script)
            continue;
        if (!Script->IsWindowExists() && GConsoleWnd && GConsoleWnd->GetConsole())
            CreateWindowByUIScript(Script);
        GFxFlashWnd* Window = Script->FindFlashWnd();
        // With bLoadedOnly at 1 a window gets the event only once its movie is loaded; with any
        // other value it gets it at once.
        if (Window && (Window->HasLoadedFlash() || bLoadedOnly != 1))
            Window->SendGFxEvent(EventID, Params);
    }
    return 1;
    unguardf(FString::Printf(TEXT("ID:%d"), EventID));
}

void GFxUIManager::GFxDebugEvent(INT Kind, const FString& Method, const FString& Message)
{
    if (Kind < GDE_First || Kind > GDE_Last)
        return;
    NCParam Param;
    Param.AddParam(TEXT("Method"), Method);
    Param.AddParam(TEXT("Msg"), Message);
    // Debugging is off while the event is raised, or ExecuteUIEvent could report the debug event
    // as a new one and recurse without end.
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

// The caller receives its own reference and must release it; the table keeps the first one.
Scaleform::GFx::FunctionHandler* GFxUIManager::GetExternalFunctionPtr(INT ID)
{
    if (ID == 0)
        return nullptr;
    Scaleform::GFx::FunctionHandler** Found = m_FunctionHandlers.Find(ID);
    // The string translator for id 1 is made on first demand and stays in the table; other ids
    // must already be there.
    if (!Found && ID == SystemStringFunction)
        Found = &m_FunctionHandlers.Set(ID, new QvSysStringTranslator());
    if (!Found)
        return nullptr;
    (*Found)->AddRef();
    return *Found;
}

UUIScript* GFxUIManager::GetGFxUIScript(Scaleform::GFx::Movie* MovieView) const
{
    // The table is tried first; a movie absent from it is matched through the loaded flash objects
    // and their windows.
    UUIScript* const* Found = m_ScriptByMovie.Find(MovieView);
    if (Found && *Found)
        return *Found;
    for (const auto& Entry : m_FlashByID)
    {
        if (Entry.Value->GetMovie() == MovieView && Entry.Value->GetWindow())
            return Entry.Value->GetWindow()->GetUIScript();
    }
    return nullptr;
}
