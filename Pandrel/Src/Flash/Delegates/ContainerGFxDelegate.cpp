// The container callback set: load reports of a container movie, the text-field and input-method
// wishes of a movie, and its click pass-through.
#include "GlobalDelegateSupport.h"

#include "Log.h"
#include "Binding/UIScript.h"
#include "Flash/ContainerGFxDelegate.h"
#include "Tools/NConsoleManager.h"
#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"
#include "TextControls/NCIME.h"
#include "Window/NCWndHandle.h"
#include "Window/NCWnd.h"

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

namespace
{
// The input-method trace of a text field change on the developers' text console.
void TraceTextField(UBOOL bTextField, UBOOL bIME, UBOOL bPreviousIME)
{
    NConsoleManager* TextConsole = NConsoleManager::GetObjPtr();
    const auto Flag = [](UBOOL bValue) { return bValue ? TEXT("TRUE") : TEXT("FALSE"); };
    TextConsole->PrintConsole(TEXT("Container_GFxDelegate::SetHasTextField"), 800, 1);
    TextConsole->PrintConsole(*FString::Printf(TEXT("\tbTextField : %s"), Flag(bTextField)), 803, 1);
    TextConsole->PrintConsole(*FString::Printf(TEXT("\tbEnabledIME : %s"), Flag(bIME)), 803, 1);
    TextConsole->PrintConsole(*FString::Printf(TEXT("\tbPreviousEnabledIME : %s"), Flag(bPreviousIME)), 803, 1);
}

// The Flash window of the named script, made when the script has none yet; null (logged) when
// there is no such script or its window cannot be made. These failures, like the wrong arguments
// below, are warnings in the log rather than the error device's, which would end the program on a
// movie's bad call (a crash from outside input).
GFxFlashWnd* ContainerWindowOf(const FString& Name)
{
    GFxUIManager* Manager = GFxUIManager::GetObj();
    UGFxUIScript* Script = Manager->GetGFxUIScript(FName(*Name));
    if (!Script)
        debugf(NAME_Warning, TEXT("Can't find %s script!"), *Name);
    GFxFlashWnd* Window = Script ? Script->FindFlashWnd() : nullptr;
    if (Script && !Window)
        Window = Manager->CreateWindowByUIScript(Script);
    if (!Window)
        debugf(NAME_Warning, TEXT("Can't find %s Wnd!"), *Name);
    return Window;
}

void ContainerInvalidParameters()
{
    debugf(NAME_Warning, TEXT("Invalid parameters!"));
}

// Whether the window that has the focus is shown and takes typed text.
bool ContainerEditHasFocus()
{
    const NCWndHandle* Focused = NCWnd::GetFocusedHandle();
    return Focused && Focused->Window && Focused->Window->IsShowWindow(1) && Focused->Window->IsHasEditAbility();
}
}

void Container_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    Processor.Process("OnLoadComplete", &OnLoadComplete);
    Processor.Process("SetHasTextField", &SetHasTextField);
    Processor.Process("SetGFxPassThrough", &SetGFxPassThrough);
    Processor.Process("SetRequestLoadResult", &SetRequestLoadResult);
}

void Container_GFxDelegate::OnLoadComplete(const FxDelegateArgs& Params)
{
    guard(Container_GFxDelegate::OnLoadComplete);
    FString Name;
    if (Params.GetArgCount() != 3 || !GFxValueToFString(Params[0], Name))
    {
        ContainerInvalidParameters();
        return;
    }
    GFxFlashWnd* Window = ContainerWindowOf(Name);
    if (!Window || GFxUIManager::GetObj()->IsLoaded(FName(*Name)))
        return;
    Window->InitFlash(Params[1], Params[2], FName(*Name));
    Window->SetLoadedFromContainer(1);
    unguard;
}

void Container_GFxDelegate::SetHasTextField(const FxDelegateArgs& Params)
{
    guard(Container_GFxDelegate::SetHasTextField);
    GFxFlashWnd* Window = CallingWindow(Params);
    if (!Window || Params.GetArgCount() == 0)
        return;
    const UBOOL bPreviousIME = Window->IsIMEEnabled();
    bool bHasTextField = false;
    if (GFxValueToBool(Params[0], bHasTextField))
        Window->SetHasTextField(bHasTextField);
    bool bIME = false;
    if (!bHasTextField || Params.GetArgCount() < 2 || !GFxValueToBool(Params[1], bIME))
        bIME = false;
    Window->SetIMEEnabled(bIME);
    if (GQvIMEShowConsole)
        TraceTextField(bHasTextField, bIME, bPreviousIME);
    if (bHasTextField)
    {
        if (!ContainerEditHasFocus())
            NCIME::EnableGFxIME(bIME);
    }
    else if (!NCIME::IsEnterChattingIME())
        NCIME::SetChatIME();
    else if (bPreviousIME && !bIME)
        NCIME::DisableIME(1);
    unguard;
}

void Container_GFxDelegate::SetGFxPassThrough(const FxDelegateArgs& Params)
{
    guard(Container_GFxDelegate::SetGFxPassThrough);
    bool bPassThrough = false;
    GFxFlashWnd* Window = CallingWindow(Params);
    if (Window && ReadArgs(Params, bPassThrough))
        Window->SetPassThrough(bPassThrough);
    unguard;
}

void Container_GFxDelegate::SetRequestLoadResult(const FxDelegateArgs& Params)
{
    guard(Container_GFxDelegate::SetRequestLoadResult);
    FString Name;
    INT Result = 0;
    if (!ReadExactArgs(Params, Name, Result))
    {
        ContainerInvalidParameters();
        return;
    }
    if (GFxFlashWnd* Window = ContainerWindowOf(Name))
        Window->SetRequestLoadResult(Result);
    unguard;
}
