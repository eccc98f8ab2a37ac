// "Interface.SampleWebScript", the script of "SampleWebWnd". When the host has given the address
// of the sample's local page (served on the loopback address), it subscribes to the UI event that
// ends the loader's start-up, so its window is created then, to the page-loaded event and to the
// title event, whose title it writes in the window's caption; when the window loads it navigates
// the browser control to the page and comes to the front. Without
// an address no window (and no web view) is made. The host asks whether the page has loaded
// before it writes its screenshot.
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCTextBox.h"
#include "Web/NCWebBrowserCtrl.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

namespace
{
constexpr const TCHAR* WebWindowName = TEXT("SampleWebWnd");
constexpr const TCHAR* WebBrowserName = TEXT("SampleWebBrowser");

FString& SampleWebPage()
{
    static FString Page;
    return Page;
}
bool GSampleWebPageLoaded = false;

void OnWebRegisterEvent(UObject* Self, void*)
{
    if (SampleWebPage().IsEmpty())
        return;
    XMLUIManager::GetObj()->RegisterUIEvent(EndOfCreateWindowsEvent, Self);
    XMLUIManager::GetObj()->RegisterUIEvent(WebPageLoadedEvent, Self);
    XMLUIManager::GetObj()->RegisterUIEvent(WebTitleChangedEvent, Self);
}

void OnWebLoad(UObject*, void*)
{
    XMLUIManager* Manager = XMLUIManager::GetObj();
    NCWnd* Window = Manager->GetWindowPtr(WebWindowName);
    if (!Window)
        return;
    auto* Browser = Cast<NCWebBrowserCtrl>(Manager->FindChildControl(Window, WebBrowserName));
    if (Browser && !SampleWebPage().IsEmpty())
        Browser->NavigateAsGet(SampleWebPage());
    Window->BringToFront();
}

void OnWebEvent(UObject*, void* Parms)
{
    const auto& Event = *static_cast<FSampleEventParms*>(Parms);
    if (Event.EventID == WebPageLoadedEvent && SampleParamValue(Event.Param, TEXT("URL")) == SampleWebPage())
        GSampleWebPageLoaded = true;
    if (Event.EventID != WebTitleChangedEvent || SampleParamValue(Event.Param, TEXT("WindowName")) != WebWindowName)
        return;
    XMLUIManager* Manager = XMLUIManager::GetObj();
    NCWnd* Window = Manager->GetWindowPtr(WebWindowName);
    if (auto* Caption = Window ? Cast<NCTextBox>(Manager->FindChildControl(Window, TEXT("SampleWebTitle"))) : nullptr)
        Caption->SetText(SampleParamValue(Event.Param, TEXT("Title")));
}

const int WebScriptDeclared = [] {
    UClass* Script = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleWebScript"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnWebRegisterEvent);
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, &OnWebLoad);
    Script->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FSampleEventParms), &OnWebEvent);
    return 1;
}();
}

// The address of the sample's page, before the console starts.
extern "C" __attribute__((visibility("default"))) void PandrelSampleUI_SetWebPage(const char* Url)
{
    SampleWebPage() = FString::FromUtf8(Url ? Url : "");
}

// 1 once the browser control has shown the sample's page.
extern "C" __attribute__((visibility("default"))) int PandrelSampleUI_IsWebPageLoaded()
{
    return GSampleWebPageLoaded ? 1 : 0;
}
