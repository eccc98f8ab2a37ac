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
}

GFxFlashWnd* UGFxUIScript::FindFlashWnd(const FString& Name)
{
    if (!m_pFlashWnd)
        m_pFlashWnd = GFxFlashWnd::FindByName(Name.Len() ? *Name : GetName());
    return m_pFlashWnd;
}

void UGFxUIScript::execSetTimer(FFrame& Stack, void* const)
{
    const INT TimerID = ReadParam<INT>(Stack);
    const INT Interval = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        NConsoleWnd::NSetTimer(TimerID, static_cast<UINT>(Interval), Window);
}

void UGFxUIScript::execKillTimer(FFrame& Stack, void* const)
{
    const INT TimerID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        NConsoleWnd::NKillTimer(TimerID, Window);
}

void UGFxUIScript::execGetUserPremiumLevel(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    ReturnValue<INT>(Result, GQvUserPremiumLevel);
}

void UGFxUIScript::execSetHUD(FFrame& Stack, void* const)
{
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetHUD(1);
}

void UGFxUIScript::execSetClosingOnESC(FFrame& Stack, void* const)
{
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetClosingOnESC(1);
}

void UGFxUIScript::execSetStateChangeNotification(FFrame& Stack, void* const)
{
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetStateChangeNotification(1);
}

void UGFxUIScript::execSetRestartableFlash(FFrame& Stack, void* const)
{
    FinishParams(Stack);
    SetStyleBits(FindFlashWnd(), NCWS_RestartableFlash, 1);
}

void UGFxUIScript::execSetAlwaysOnTop(FFrame& Stack, void* const)
{
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    SetStyleBits(FindFlashWnd(), NCWS_AlwaysOnTop, bOn);
}

void UGFxUIScript::execSetDefaultShow(FFrame& Stack, void* const)
{
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    SetStyleBits(FindFlashWnd(), NCWS_ShownByDefault, bOn);
}

void UGFxUIScript::execSetAlwaysFullAlpha(FFrame& Stack, void* const)
{
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    SetStyleBits(FindFlashWnd(), NCWS_AlwaysFullAlpha, bOn);
}

void UGFxUIScript::execSetMsgPassThrough(FFrame& Stack, void* const)
{
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    SetStyleBits(FindFlashWnd(), GFxFlashWnd::FWS_PassLeftClicks, bOn);
}

void UGFxUIScript::execIgnoreUIEvent(FFrame& Stack, void* const)
{
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    SetStyleBits(FindFlashWnd(), NCWS_IgnoredByPointer, bOn);
}

void UGFxUIScript::execSetHavingFocus(FFrame& Stack, void* const)
{
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    SetStyleBits(FindFlashWnd(), GFxFlashWnd::FWS_NoFocusOnShow, !bOn);
}

void UGFxUIScript::execSetModal(FFrame& Stack, void* const)
{
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetModal(bOn);
}

void UGFxUIScript::execSetRenderOnTop(FFrame& Stack, void* const)
{
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetRenderOnTop(bOn);
}

void UGFxUIScript::execSetHasGFxTextField(FFrame& Stack, void* const)
{
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetHasTextField(bOn);
}

void UGFxUIScript::execHasTextField(FFrame& Stack, void* const)
{
    const UBOOL bIMEEnabled = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
    {
        Window->SetHasTextField(1);
        Window->SetIMEEnabled(bIMEEnabled);
    }
}

void UGFxUIScript::execMakeRenderToTexture(FFrame& Stack, void* const)
{
    const UBOOL bScreenSize = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->ApplyRenderToTexture(bScreenSize);
}

void UGFxUIScript::execShowWindow(FFrame& Stack, void* const)
{
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd(Name))
        Window->ShowWindow();
}

void UGFxUIScript::execHideWindow(FFrame& Stack, void* const)
{
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd(Name))
        Window->HideWindow();
}

void UGFxUIScript::execIsShowWindow(FFrame& Stack, void* const Result)
{
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    GFxFlashWnd* Window = FindFlashWnd(Name);
    ReturnBool(Result, Window && Window->IsShowWindow(0));
}

void UGFxUIScript::execSetFocus(FFrame& Stack, void* const)
{
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd(Name))
        Window->SetFocus();
}

void UGFxUIScript::execBringToFront(FFrame& Stack, void* const)
{
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd(Name))
        Window->BringToFront();
}

void UGFxUIScript::execSetNextFocus(FFrame& Stack, void* const)
{
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetNextFocusUnderConsole(Window->GetHandle());
}

void UGFxUIScript::execSetAnchor(FFrame& Stack, void* const)
{
    const FString Target = ReadParam<FString>(Stack);
    const INT Point = ReadParam<INT>(Stack);
    const INT TargetPoint = ReadParam<INT>(Stack);
    const INT OffsetX = ReadParam<INT>(Stack);
    const INT OffsetY = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetAnchor(TargetPoint, Point, Target,
                          NCPoint{static_cast<FLOAT>(OffsetX), static_cast<FLOAT>(OffsetY)});
}

void UGFxUIScript::execGetAnchorPointFromWindow(FFrame& Stack, void* const)
{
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
}

void UGFxUIScript::execSetFixedPositionRate(FFrame& Stack, void* const)
{
    const FLOAT RateX = ReadParam<FLOAT>(Stack);
    const FLOAT RateY = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->SetFixedPositionRate(RateX, RateY);
}

void UGFxUIScript::execApplyFixedPositionRate(FFrame& Stack, void* const)
{
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->ApplyFixedPositionRate();
}

void UGFxUIScript::execForceToMoveMousePos(FFrame& Stack, void* const)
{
    const FLOAT X = ReadParam<FLOAT>(Stack);
    const FLOAT Y = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    if (GFxFlashWnd* Window = FindFlashWnd())
        Window->ForceToMoveMousePos(X, Y);
}

void UGFxUIScript::execRegisterDelegateHandler(FFrame& Stack, void* const)
{
    const INT Type = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (!GFxUIManager::IsValidDelegateHandlerType(Type))
    {
        debugf(NAME_Warning, TEXT("%s: no delegate handler type %d"), GetName(), Type);
        return;
    }
    FxDelegateHandler* Handler = GFxUIManager::GetObj()->GetDelegateHandler(Type);
    GFxFlashWnd* Window = FindFlashWnd();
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

void UGFxUIScript::execSetContainer(FFrame& Stack, void* const)
{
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
}

void UGFxUIScript::execRegisterEvent(FFrame& Stack, void* const)
{
    const INT EventID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    GFxUIManager::GetObjPtr()->RegisterUIEvent(EventID, this);
}

void UGFxUIScript::execRegisterGFxEvent(FFrame& Stack, void* const)
{
    const INT EventID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    GFxUIManager::GetObjPtr()->RegisterGFxEvent(EventID, this, 0);
}

void UGFxUIScript::execRegisterGFxEventForLoaded(FFrame& Stack, void* const)
{
    const INT EventID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    GFxUIManager::GetObjPtr()->RegisterGFxEvent(EventID, this, 1);
}

void UGFxUIScript::execRegisterState(FFrame& Stack, void* const)
{
    const FString WindowName = ReadParam<FString>(Stack);
    const FString State = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (!m_pFlashWnd)
        m_pFlashWnd = GFxFlashWnd::FindByName(*WindowName);
    if (m_pFlashWnd)
        NConsoleWnd::RegisterUIState(m_pFlashWnd, State);
}

void UGFxUIScript::execSetRotateCursor(FFrame& Stack, void* const)
{
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->SetQvCursor(RotateCursor, nullptr, nullptr);
    NCObject::SetDragCursorLock();
}

void UGFxUIScript::execUnsetRotateCursor(FFrame& Stack, void* const)
{
    FinishParams(Stack);
    NCObject::ClearDragCursorLock();
    if (GConsoleWnd)
        GConsoleWnd->SetQvCursor(DefaultCursor, nullptr, nullptr);
}

void UGFxUIScript::execSendCommandToServer(FFrame& Stack, void* const)
{
    const FString Line = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (GConsoleWnd && GConsoleWnd->GetChatManager())
        GConsoleWnd->GetChatManager()->ProcessChatLine(Line, 0);
}

void UGFxUIScript::execShowFlashFromFilePath(FFrame& Stack, void* const)
{
    const FString FilePath = ReadParam<FString>(Stack);
    const UBOOL bDuplicate = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->ShowFlashFromFilePath(FilePath, bDuplicate);
}

void UGFxUIScript::execFlashMoviePlayStart(FFrame& Stack, void* const)
{
    const INT MovieID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->FlashMoviePlayStart(MovieID);
}

void UGFxUIScript::execFlashMoviePlayEnd(FFrame& Stack, void* const)
{
    ReadParam<INT>(Stack);
    FinishParams(Stack);
    ExecuteUIEvent(MoviePlayEndEvent, FString());
}

void UGFxUIScript::execSetGFxFromSavedInfo(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    ReturnBool(Result, false);
}

void UGFxUIScript::execIsSavedInfo(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    ReturnBool(Result, false);
}
