// The natives of UUIScript that hand out window handles and script objects: one typed getter per
// handle class (the registry's handle of a full window name), the search for a window's handle by
// name from a parent handle or the script's own window, the retired GetHandle, and the script
// object responsible for a window.
//
// The typed getters and FindHandle write their result only when they have a handle, and GetHandle
// never does: otherwise the result stays as the caller had it. GetScript writes it on every path.
#include "Binding/ScriptNative.h"
#include "Binding/UIScript.h"
#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"
#include "Handles/UAnimTextureHandle.h"
#include "Handles/UBarHandle.h"
#include "Handles/UButtonHandle.h"
#include "Handles/UCharacterViewportWindowHandle.h"
#include "Handles/UChatWindowHandle.h"
#include "Handles/UCheckBoxHandle.h"
#include "Handles/UComboBoxHandle.h"
#include "Handles/UDrawPanelHandle.h"
#include "Handles/UEditBoxHandle.h"
#include "Handles/UHtmlHandle.h"
#include "Handles/UItemWindowHandle.h"
#include "Handles/UListBoxHandle.h"
#include "Handles/UListCtrlHandle.h"
#include "Handles/UMinimapCtrlHandle.h"
#include "Handles/UMultiEditBoxHandle.h"
#include "Handles/UNameCtrlHandle.h"
#include "Handles/UProgressCtrlHandle.h"
#include "Handles/UPropertyControllerHandle.h"
#include "Handles/URadarMapCtrlHandle.h"
#include "Handles/URadioButtonHandle.h"
#include "Handles/USceneCameraCtrlHandle.h"
#include "Handles/USceneMusicCtrlHandle.h"
#include "Handles/USceneNpcCtrlHandle.h"
#include "Handles/UScenePcCtrlHandle.h"
#include "Handles/USceneScreenCtrlHandle.h"
#include "Handles/USliderCtrlHandle.h"
#include "Handles/UStatusBarHandle.h"
#include "Handles/UStatusIconHandle.h"
#include "Handles/UTabHandle.h"
#include "Handles/UTextBoxHandle.h"
#include "Handles/UTextListBoxHandle.h"
#include "Handles/UTextureHandle.h"
#include "Handles/UTreeHandle.h"
#include "Handles/UWebBrowserHandle.h"
#include "Handles/UWindowHandle.h"
#include "Loader/WindowHandleManager.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCWnd.h"

namespace
{
// The registry's handle of the name when it is of the class; nothing written otherwise (the
// registry reports a handle of another class).
void HandleGetterReturnTyped(FFrame& Stack, void* const Result, UClass* HandleClass)
{
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    UWindowHandle* Handle = WindowHandleManager::GetObj()->GetHandle(Name, HandleClass);
    if (Handle && Handle->IsA(HandleClass))
        ReturnValue<UWindowHandle*>(Result, Handle);
}

// The window the handle is bound to; null for no handle or one not bound yet.
NCWnd* HandleGetterBoundWnd(const UWindowHandle* Handle)
{
    return Handle ? Handle->GetTargetWnd() : nullptr;
}

UUIScript* HandleGetterScriptOf(NCWindowBase* Window)
{
    return Window ? Window->GetUIScript() : nullptr;
}

// The window's script object, after creating a Flash script's window on demand.
UUIScript* HandleGetterScriptOfFlash(UGFxUIScript* Script)
{
    return HandleGetterScriptOf(GFxUIManager::GetObj()->CreateWindowByUIScript(Script));
}
}

#define IMPLEMENT_HANDLE_GETTER(HandleName)                                                                 \
    IMPLEMENT_SCRIPT_NATIVE(UUIScript, Get##HandleName)                                                    \
    void UUIScript::execGet##HandleName(FFrame& Stack, void* const Result)                                 \
    {                                                                                                       \
        guard(UUIScript::execGet##HandleName);                                                              \
        HandleGetterReturnTyped(Stack, Result, U##HandleName::StaticClass());                               \
        unguard;                                                                                            \
    }

IMPLEMENT_HANDLE_GETTER(AnimTextureHandle)
IMPLEMENT_HANDLE_GETTER(BarHandle)
IMPLEMENT_HANDLE_GETTER(ButtonHandle)
IMPLEMENT_HANDLE_GETTER(CharacterViewportWindowHandle)
IMPLEMENT_HANDLE_GETTER(ChatWindowHandle)
IMPLEMENT_HANDLE_GETTER(CheckBoxHandle)
IMPLEMENT_HANDLE_GETTER(ComboBoxHandle)
IMPLEMENT_HANDLE_GETTER(DrawPanelHandle)
IMPLEMENT_HANDLE_GETTER(EditBoxHandle)
IMPLEMENT_HANDLE_GETTER(HtmlHandle)
IMPLEMENT_HANDLE_GETTER(ItemWindowHandle)
IMPLEMENT_HANDLE_GETTER(ListBoxHandle)
IMPLEMENT_HANDLE_GETTER(ListCtrlHandle)
IMPLEMENT_HANDLE_GETTER(MinimapCtrlHandle)
IMPLEMENT_HANDLE_GETTER(MultiEditBoxHandle)
IMPLEMENT_HANDLE_GETTER(NameCtrlHandle)
IMPLEMENT_HANDLE_GETTER(ProgressCtrlHandle)
IMPLEMENT_HANDLE_GETTER(PropertyControllerHandle)
IMPLEMENT_HANDLE_GETTER(RadarMapCtrlHandle)
IMPLEMENT_HANDLE_GETTER(RadioButtonHandle)
IMPLEMENT_HANDLE_GETTER(SceneCameraCtrlHandle)
IMPLEMENT_HANDLE_GETTER(SceneMusicCtrlHandle)
IMPLEMENT_HANDLE_GETTER(SceneNpcCtrlHandle)
IMPLEMENT_HANDLE_GETTER(ScenePcCtrlHandle)
IMPLEMENT_HANDLE_GETTER(SceneScreenCtrlHandle)
IMPLEMENT_HANDLE_GETTER(SliderCtrlHandle)
IMPLEMENT_HANDLE_GETTER(StatusBarHandle)
IMPLEMENT_HANDLE_GETTER(StatusIconHandle)
IMPLEMENT_HANDLE_GETTER(TabHandle)
IMPLEMENT_HANDLE_GETTER(TextBoxHandle)
IMPLEMENT_HANDLE_GETTER(TextListBoxHandle)
IMPLEMENT_HANDLE_GETTER(TextureHandle)
IMPLEMENT_HANDLE_GETTER(TreeHandle)
IMPLEMENT_HANDLE_GETTER(WebBrowserHandle)
IMPLEMENT_HANDLE_GETTER(WindowHandle)

#undef IMPLEMENT_HANDLE_GETTER

IMPLEMENT_SCRIPT_NATIVE(UUIScript, FindHandle)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetHandle)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetScript)

// A parent handle's window is searched first (clone id 0); the script's own window, with the
// given clone id, when there is no parent or nothing was found below it. A found window answers
// its script handle (None when it has none); a failed search writes nothing.
void UUIScript::execFindHandle(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execFindHandle);
    const FString Name = ReadParam<FString>(Stack);
    UObject* Parent = ReadParam<UObject*>(Stack);
    const INT CloneID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    XMLUIManager* Manager = XMLUIManager::GetObj();
    UWindowHandle* ParentHandle = Cast<UWindowHandle>(Parent);
    NCWnd* Found = ParentHandle ? Manager->FindControlXML(Name, HandleGetterBoundWnd(ParentHandle), 0, 1) : nullptr;
    if (!Found)
        Found = Manager->FindControlXML(Name, HandleGetterBoundWnd(m_pOwnerWndHandle), CloneID, 1);
    if (!Found)
    {
        Manager->PrintErrorMsg(TEXT("Failed to find window handle(%s)"), *Name);
        return;
    }
    ReturnValue<UWindowHandle*>(Result, Found->GetScriptHandle());
    unguard;
}

// Retired: it only warns, and writes no result.
void UUIScript::execGetHandle(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetHandle);
    const FString Name = ReadParam<FString>(Stack);
    ReadParam<INT>(Stack);
    ReadParam<INT>(Stack);
    FinishParams(Stack);
    debugf(TEXT("WARNING! Don't use _GetHandle_ function! %s"), *Name);
    unguard;
}

// A live window of the name answers at once; a Flash script's window is made on demand; a window
// of the definitions is searched, then created from them.
void UUIScript::execGetScript(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetScript);
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    UObject* Transient = UObject::GetTransientPackage();
    if (auto* Window = Cast<NCWindowBase>(UObject::StaticFindObject(NCWindowBase::StaticClass(), Transient, *Name, 0, 1)))
    {
        ReturnValue<UUIScript*>(Result, HandleGetterScriptOf(Window));
        return;
    }
    if (auto* FlashScript = Cast<UGFxUIScript>(UObject::StaticFindObject(UUIScript::StaticClass(), Transient, *Name, 0, 1)))
    {
        ReturnValue<UUIScript*>(Result, HandleGetterScriptOfFlash(FlashScript));
        return;
    }
    XMLUIManager* Manager = XMLUIManager::GetObj();
    NCWnd* Found = Manager->FindControlXML(Name, nullptr, 0, 0);
    if (!Found)
    {
        Manager->CreateWindowByName(Name);
        Found = Manager->FindControlXML(Name, nullptr, 0, 1);
    }
    ReturnValue<UUIScript*>(Result, HandleGetterScriptOf(Found));
    unguard;
}
