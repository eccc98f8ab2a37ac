#include "XMLUIManager.h"

#include "App.h"
#include "UIScript.h"
#include "UIScriptEvents.h"

namespace
{
constexpr INT MaxMessageLength = 4096;
// Raised to the scripts (not to the Flash UI) when CreateWindows ends.
constexpr INT EndOfCreateWindowsEvent = 691;

FString FormatMessage(const TCHAR* Format, va_list Args)
{
    return FString::PrintfV(Format, Args).Left(MaxMessageLength);
}
}

UBOOL XMLUIManager::LoadXML(INT)
{
    PrintMsg(TEXT("Importing MetaData from interface.xdat..."));
    // The definition store and its cache reader are not part of the module yet.
    PrintErrorMsg(TEXT("Failed to import MetaData!!"));
    return 0;
}

UBOOL XMLUIManager::CreateWindows()
{
    InitializeAllUIScript();
    ExecuteUIEvent(EndOfCreateWindowsEvent, FString());
    return 1;
}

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
    TArray<UUIScript*> Scripts;
    m_EventRegistry.GetListeners(EventID, Scripts);
    if (m_bViewEventMsg)
        PrintMsg(*(FString::Printf(TEXT("EventID %d "), EventID) + Param));
    if (Scripts.Num() == 0)
        return 0;
    for (UUIScript* Script : Scripts)
    {
        // A handler may unregister or destroy a later listener; such a one is skipped.
        if (!m_EventRegistry.IsRegistered(EventID, Script))
            continue;
        if (!Script->IsWindowExists())
            CreateWindowByUIScript(Script);
        if (m_EventRegistry.IsRegistered(EventID, Script))
            Script->eventOnEvent(EventID, Param);
    }
    return 1;
}

void XMLUIManager::ToggleViewEventMsg()
{
    m_bViewEventMsg = !m_bViewEventMsg;
    PrintMsg(TEXT("Toggle ViewEventMsg..."));
}

void XMLUIManager::InitializeAllUIScript()
{
#define MAKE_UI_SCRIPT_EVENT_NAME(Name) PANDREL_##Name = FName(TEXT(#Name), FNAME_Find);
    UI_SCRIPT_EVENT_NAMES(MAKE_UI_SCRIPT_EVENT_NAME)
#undef MAKE_UI_SCRIPT_EVENT_NAME
}

UBOOL XMLUIManager::CreateWindowByUIScript(UUIScript*)
{
    return 0; // no window definitions are loaded yet
}

void XMLUIManager::CreateWindowsInState(const FString&)
{
    // No window definitions are loaded yet, so none is assigned to a state.
}

void XMLUIManager::PrintErrorMsg(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Text = FormatMessage(Format, Args);
    va_end(Args);
    GWarn->Logf(NAME_XMLUI, TEXT("XMLUI ERROR - %s"), *Text);
}

void XMLUIManager::PrintWarningMsg(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Text = FormatMessage(Format, Args);
    va_end(Args);
    if (GQvShowUIScriptDebugInfo)
        GWarn->Logf(NAME_XMLUI, TEXT("XMLUI Warning - %s"), *Text);
}

void XMLUIManager::PrintMsg(const TCHAR* Text)
{
    debugf(NAME_XMLUI, TEXT("%s"), Text);
}
