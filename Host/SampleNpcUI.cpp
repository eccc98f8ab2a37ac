// The script of "SampleNpcWnd", the NPC dialog of the scripted game: it loads the page of UI
// event 3290 into the window's page viewer (NPC-string tags expanded as the handle's native does)
// and shows the window at UI event 3270; a page that asks to be hidden hides it.
#include "Binding/UIScript.h"
#include "Handles/UHtmlHandle.h"
#include "Html/NCHtmlViewer.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCParam.h"
#include "SampleScripts.h"

namespace
{
constexpr INT NpcPageEvent = 3290;
constexpr INT NpcShowEvent = 3270;

struct FNpcEventParms
{
    INT EventID;
    FString Param;
};

void OnNpcWndRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(NpcPageEvent, Self);
    XMLUIManager::GetObj()->RegisterUIEvent(NpcShowEvent, Self);
}

void OnNpcWndEvent(UObject*, void* Parms)
{
    const auto* Block = static_cast<const FNpcEventParms*>(Parms);
    NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(TEXT("SampleNpcWnd"));
    if (!Window)
        return;
    if (Block->EventID == NpcShowEvent)
    {
        OpenSampleGameWindow(Window);
        return;
    }
    auto* Viewer = Cast<NCHtmlViewer>(XMLUIManager::GetObj()->FindChildControl(Window, TEXT("NpcHtml")));
    FString Page;
    if (Block->EventID == NpcPageEvent && Viewer && NCParamParse::Parse(*Block->Param, TEXT("HTMLString"), Page))
        Viewer->LoadHtmlFromString(UHtmlHandle::SubstituteFstringTag(Page));
}

// A page's "-h" link or button asks its host to hide it.
void OnNpcWndHtmlHide(UObject*, void*)
{
    if (NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(TEXT("SampleNpcWnd")))
        Window->HideWindow();
}

const int NpcWndScriptDeclared = [] {
    UClass* Script = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleNpcWnd"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnNpcWndRegisterEvent);
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FNpcEventParms), &OnNpcWndEvent);
    Script->DeclareScriptFunction(TEXT("OnHtmlMsgHideWindow"), sizeof(void*), &OnNpcWndHtmlHide);
    DeclareClosingOnEscape(Script, TEXT("SampleNpcWnd"));
    DeclareOpeningAsIcon(Script, TEXT("SampleNpcWnd"));
    return 1;
}();
}
