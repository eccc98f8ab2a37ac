#include "Binding/UIScript.h"

#include "LobbyGlobals.h"
#include "Binding/ScriptNative.h"
#include "Chat/NCChatManager.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetTimer)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, KillTimer)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, GetUserPremiumLevel)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetHUD)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetClosingOnESC)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetStateChangeNotification)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetRestartableFlash)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetAlwaysOnTop)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetDefaultShow)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetAlwaysFullAlpha)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetMsgPassThrough)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, IgnoreUIEvent)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetHavingFocus)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetModal)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetRenderOnTop)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetHasGFxTextField)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, HasTextField)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, MakeRenderToTexture)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, ShowWindow)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, HideWindow)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, IsShowWindow)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetFocus)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, BringToFront)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetNextFocus)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetAnchor)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, GetAnchorPointFromWindow)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetFixedPositionRate)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, ApplyFixedPositionRate)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, ForceToMoveMousePos)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, RegisterDelegateHandler)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetContainer)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, RegisterEvent)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, RegisterGFxEvent)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, RegisterGFxEventForLoaded)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, RegisterState)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetRotateCursor)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, UnsetRotateCursor)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SendCommandToServer)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, ShowFlashFromFilePath)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, FlashMoviePlayStart)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, FlashMoviePlayEnd)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, SetGFxFromSavedInfo)
IMPLEMENT_SCRIPT_NATIVE(UGFxUIScript, IsSavedInfo)

namespace
{
constexpr INT RotateCursor = 6;
constexpr INT DefaultCursor = 0;
constexpr INT MoviePlayEndEvent = 5621;

// Adds or removes the style bits.
void SetStyleBits(GFxFlashWnd* Window, DWORD Bits, UBOOL bOn)
{
    if (!Window)
        return;
    if (bOn)
        Window->AddWindowStyle(Bits);
    else
        Window->RemoveWindowStyle(Bits);
}

// Adds the Flash UI manager's handler of that type to the script's window's movie.
void RegisterDelegateHandlerOfType(UGFxUIScript* Script, INT Type)
{
    if (!GFxUIManager::IsValidDelegateHandlerType(Type))
    {
        debugf(NAME_Warning, TEXT("%s: no delegate handler type %d"), Script->GetName(), Type);
        return;
    }
    FxDelegateHandler* Handler = GFxUIManager::GetObj()->GetDelegateHandler(Type);
    GFxFlashWnd* Window = Script->FindFlashWnd();
    if (!Handler || !Window)
        return;
    if (FxDelegate* Delegate = Window->GetDelegate())
    {
        Delegate->RegisterHandler(Handler);
        return;
    }
    Scaleform::Ptr<FxDelegate> Created = Scaleform::Ptr<FxDelegate>::Adopt(new FxDelegate());
    Created->RegisterHandler(Handler);
    Window->SetDelegate(Created.Get());
}
}

// The first window found is kept, whichever name found it; its destruction forgets it in every
// script that keeps it (ForgetFlashWnd).
GFxFlashWnd* UGFxUIScript::FindFlashWnd(const FString& Name)
{
    if (!m_pFlashWnd)
        m_pFlashWnd = GFxFlashWnd::FindByName(Name.Len() ? *Name : GetName());
    return m_pFlashWnd;
}

void UGFxUIScript::ForgetFlashWnd(const GFxFlashWnd* Window)
{
    for (UObject* Object : GetObjectsOfClass(StaticClass()))
    {
        auto* Script = static_cast<UGFxUIScript*>(Object);
        if (Script->m_pFlashWnd == Window)
            Script->m_pFlashWnd = nullptr;
    }
}

void UGFxUIScript::execSetTimer(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetTimer);
    const INT TimerID = ReadParam<INT>(Stack);
    const INT Interval = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        NConsoleWnd::NSetTimer(TimerID, static_cast<UINT>(Interval), Window);
    unguard;
}

void UGFxUIScript::execKillTimer(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execKillTimer);
    const INT TimerID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        NConsoleWnd::NKillTimer(TimerID, Window);
    unguard;
}

void UGFxUIScript::execGetUserPremiumLevel(FFrame& Stack, void* const Result)
{
    guard(UGFxUIScript::execGetUserPremiumLevel);
    FinishParams(Stack);
    ReturnValue<INT>(Result, GQvUserPremiumLevel);
    unguard;
}

void UGFxUIScript::execSetHUD(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetHUD);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetHUD(1);
    unguard;
}

void UGFxUIScript::execSetClosingOnESC(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetClosingOnESC);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetClosingOnESC(1);
    unguard;
}

void UGFxUIScript::execSetStateChangeNotification(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetStateChangeNotification);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetStateChangeNotification(1);
    unguard;
}

void UGFxUIScript::execSetRestartableFlash(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetRestartableFlash);
    FinishParams(Stack);
    SetStyleBits(FindFlashWnd(), NCWS_RestartableFlash, 1);
    unguard;
}

void UGFxUIScript::execSetAlwaysOnTop(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetAlwaysOnTop);
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    SetStyleBits(FindFlashWnd(), NCWS_AlwaysOnTop, bOn);
    unguard;
}

void UGFxUIScript::execSetDefaultShow(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetDefaultShow);
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    SetStyleBits(FindFlashWnd(), NCWS_ShownByDefault, bOn);
    unguard;
}

void UGFxUIScript::execSetAlwaysFullAlpha(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetAlwaysFullAlpha);
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    SetStyleBits(FindFlashWnd(), NCWS_AlwaysFullAlpha, bOn);
    unguard;
}

void UGFxUIScript::execSetMsgPassThrough(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetMsgPassThrough);
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    SetStyleBits(FindFlashWnd(), GFxFlashWnd::FWS_PassLeftClicks, bOn);
    unguard;
}

void UGFxUIScript::execIgnoreUIEvent(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execIgnoreUIEvent);
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    SetStyleBits(FindFlashWnd(), NCWS_IgnoredByPointer, bOn);
    unguard;
}

void UGFxUIScript::execSetHavingFocus(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetHavingFocus);
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    SetStyleBits(FindFlashWnd(), GFxFlashWnd::FWS_NoFocusOnShow, !bOn);
    unguard;
}

void UGFxUIScript::execSetModal(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetModal);
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetModal(bOn);
    unguard;
}

void UGFxUIScript::execSetRenderOnTop(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetRenderOnTop);
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetRenderOnTop(bOn);
    unguard;
}

void UGFxUIScript::execSetHasGFxTextField(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetHasGFxTextField);
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetHasTextField(bOn);
    unguard;
}

void UGFxUIScript::execHasTextField(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execHasTextField);
    const UBOOL bIMEEnabled = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
    {
        Window->SetHasTextField(1);
        Window->SetIMEEnabled(bIMEEnabled);
    }
    unguard;
}

void UGFxUIScript::execMakeRenderToTexture(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execMakeRenderToTexture);
    const UBOOL bScreenSize = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->ApplyRenderToTexture(bScreenSize);
    unguard;
}

void UGFxUIScript::execShowWindow(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execShowWindow);
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd(Name))
        Window->ShowWindow();
    unguard;
}

void UGFxUIScript::execHideWindow(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execHideWindow);
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd(Name))
        Window->HideWindow();
    unguard;
}

void UGFxUIScript::execIsShowWindow(FFrame& Stack, void* const Result)
{
    guard(UGFxUIScript::execIsShowWindow);
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    GFxFlashWnd* Window = FindFlashWnd(Name);
    ReturnBool(Result, Window && Window->IsShowWindow(0));
    unguard;
}

void UGFxUIScript::execSetFocus(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetFocus);
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd(Name))
        Window->SetFocus();
    unguard;
}

void UGFxUIScript::execBringToFront(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execBringToFront);
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd(Name))
        Window->BringToFront();
    unguard;
}

void UGFxUIScript::execSetNextFocus(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetNextFocus);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetNextFocusUnderConsole(Window->GetHandle());
    unguard;
}

void UGFxUIScript::execSetAnchor(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetAnchor);
    const FString Target = ReadParam<FString>(Stack);
    const INT Point = ReadParam<INT>(Stack);
    const INT TargetPoint = ReadParam<INT>(Stack);
    const INT OffsetX = ReadParam<INT>(Stack);
    const INT OffsetY = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetAnchor(TargetPoint, Point, Target,
                          NCPoint{static_cast<FLOAT>(OffsetX), static_cast<FLOAT>(OffsetY)});
    unguard;
}

void UGFxUIScript::execGetAnchorPointFromWindow(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execGetAnchorPointFromWindow);
    TOutParam<FLOAT> X(Stack);
    TOutParam<FLOAT> Y(Stack);
    const INT Point = ReadParam<INT>(Stack);
    FinishParams(Stack);
    GFxFlashWnd* Window = FindFlashWnd();
    FLOAT AnchorX = 0.f;
    FLOAT AnchorY = 0.f;
    if (!Window || !Window->GetAnchorPoint(Point, AnchorX, AnchorY))
        return;
    *X = AnchorX;
    *Y = AnchorY;
    unguard;
}

void UGFxUIScript::execSetFixedPositionRate(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetFixedPositionRate);
    const FLOAT RateX = ReadParam<FLOAT>(Stack);
    const FLOAT RateY = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetFixedPositionRate(RateX, RateY);
    unguard;
}

void UGFxUIScript::execApplyFixedPositionRate(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execApplyFixedPositionRate);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->ApplyFixedPositionRate();
    unguard;
}

void UGFxUIScript::execForceToMoveMousePos(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execForceToMoveMousePos);
    const FLOAT X = ReadParam<FLOAT>(Stack);
    const FLOAT Y = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->ForceToMoveMousePos(X, Y);
    unguard;
}

// An exception that passes adds the handler type to the unwind history after the method's name.
void UGFxUIScript::execRegisterDelegateHandler(FFrame& Stack, void* const)
{
    const INT Type = ReadParam<INT>(Stack);
    FinishParams(Stack);
    try
    {
        guard(UGFxUIScript::execRegisterDelegateHandler);
        RegisterDelegateHandlerOfType(this, Type);
        unguard;
    }
    catch (const TCHAR*)
    {
        throw;
    }
    catch (...)
    {
        appUnwindf(TEXT("handler type : %d"), Type);
        throw;
    }
}

void UGFxUIScript::execSetContainer(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetContainer);
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    GFxFlashWnd* Window = FindFlashWnd();
    GFxFlashWnd* Container = GFxFlashWnd::FindByName(*Name);
    if (!Container)
    {
        GFxUIManager* Manager = GFxUIManager::GetObjPtr();
        if (UGFxUIScript* ContainerScript = Manager->GetGFxUIScript(FName(*Name)))
        {
            Container = Manager->CreateWindowByUIScript(ContainerScript);
            if (Container)
                Container->ShowWindow();
        }
    }
    if (Window)
        Window->SetContainer(Container);
    else
        debugf(NAME_Log, TEXT("Can't find container window!"));
    unguard;
}

void UGFxUIScript::execRegisterEvent(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execRegisterEvent);
    const INT EventID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    GFxUIManager::GetObjPtr()->RegisterUIEvent(EventID, this);
    unguard;
}

void UGFxUIScript::execRegisterGFxEvent(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execRegisterGFxEvent);
    const INT EventID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    GFxUIManager::GetObjPtr()->RegisterGFxEvent(EventID, this, 0);
    unguard;
}

void UGFxUIScript::execRegisterGFxEventForLoaded(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execRegisterGFxEventForLoaded);
    const INT EventID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    GFxUIManager::GetObjPtr()->RegisterGFxEvent(EventID, this, 1);
    unguard;
}

void UGFxUIScript::execRegisterState(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execRegisterState);
    const FString WindowName = ReadParam<FString>(Stack);
    const FString State = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // The window is searched by the name given alone, not by the script's own name.
    if (!m_pFlashWnd)
        m_pFlashWnd = GFxFlashWnd::FindByName(*WindowName);
    if (m_pFlashWnd)
        NConsoleWnd::RegisterUIState(m_pFlashWnd, State);
    unguard;
}

void UGFxUIScript::execSetRotateCursor(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSetRotateCursor);
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->SetQvCursor(RotateCursor, nullptr, nullptr);
    NCObject::SetDragCursorLock();
    unguard;
}

void UGFxUIScript::execUnsetRotateCursor(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execUnsetRotateCursor);
    FinishParams(Stack);
    NCObject::ClearDragCursorLock();
    if (GConsoleWnd)
        GConsoleWnd->SetQvCursor(DefaultCursor, nullptr, nullptr);
    unguard;
}

void UGFxUIScript::execSendCommandToServer(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execSendCommandToServer);
    const FString Line = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (GConsoleWnd && GConsoleWnd->GetChatManager())
        GConsoleWnd->GetChatManager()->ProcessChatLine(Line, 0);
    unguard;
}

void UGFxUIScript::execShowFlashFromFilePath(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execShowFlashFromFilePath);
    const FString FilePath = ReadParam<FString>(Stack);
    const UBOOL bDuplicate = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->ShowFlashFromFilePath(FilePath, bDuplicate);
    unguard;
}

void UGFxUIScript::execFlashMoviePlayStart(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execFlashMoviePlayStart);
    const INT MovieID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->FlashMoviePlayStart(MovieID);
    unguard;
}

void UGFxUIScript::execFlashMoviePlayEnd(FFrame& Stack, void* const)
{
    guard(UGFxUIScript::execFlashMoviePlayEnd);
    ReadParam<INT>(Stack);
    FinishParams(Stack);
    ExecuteUIEvent(MoviePlayEndEvent, FString());
    unguard;
}

void UGFxUIScript::execSetGFxFromSavedInfo(FFrame& Stack, void* const Result)
{
    guard(UGFxUIScript::execSetGFxFromSavedInfo);
    FinishParams(Stack);
    ReturnBool(Result, false);
    unguard;
}

void UGFxUIScript::execIsSavedInfo(FFrame& Stack, void* const Result)
{
    guard(UGFxUIScript::execIsSavedInfo);
    FinishParams(Stack);
    ReturnBool(Result, false);
    unguard;
}
