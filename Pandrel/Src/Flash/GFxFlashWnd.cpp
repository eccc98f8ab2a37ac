#include "Flash/GFxFlashWnd.h"

#include "Config.h"
#include "Globals.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Console/UIGameStateManager.h"
#include "Flash/GFxUIManager.h"
#include "Flash/UGFxValue.h"
#include "TextControls/NCIME.h"
#include "Window/NCConsole.h"
#include "Window/WindowMessages.h"

#include "Viewport.h"

using Scaleform::GFx::Value;

IMPLEMENT_SCRIPT_CLASS(GFxFlashWnd)

namespace
{
DWORD GLastFocusedMovieID = 0;
const TCHAR WindowsInfoIni[] = TEXT("WindowsInfo.ini");

GFxUIManager* Manager()
{
    return GFxUIManager::GetObjPtr();
}

const FString& CurrentStateName()
{
    static const FString None;
    return GConsoleWnd ? GConsoleWnd->GetUIState() : None;
}

UBOOL IsStateChangePending()
{
    return GConsoleWnd && !GConsoleWnd->GetStateManager().GetPendingStateName().IsEmpty();
}
}

GFxFlashWnd::GFxFlashWnd()
{
    Register();
}

GFxFlashWnd::GFxFlashWnd(UGFxUIScript* Script)
    : m_pScript(Script)
{
    if (Script)
        m_strName = Script->GetName();
    Register();
}

GFxFlashWnd::GFxFlashWnd(const FString& FlashName, UBOOL bDuplicated, const FString& FilePath, const FString& FileExt)
{
    m_strName = FlashName;
    Register();
    // A movie that cannot be loaded leaves the window empty; the feature it shows stays off.
    if (!InitFlash(FlashName, bDuplicated, FilePath, FileExt))
        debugf(NAME_Warning, TEXT("Flash window %s: its movie could not be loaded"), *FlashName);
}

void GFxFlashWnd::Register()
{
    Manager()->RegisterGFxWnd(this);
}

DWORD GFxFlashWnd::GetLastFocusedMovieID()
{
    return GLastFocusedMovieID;
}

// Loading and binding.

UBOOL GFxFlashWnd::InitFlash(const FString& FlashName, UBOOL bDuplicated, const FString& FilePath,
                             const FString& FileExt)
{
    guard(GFxFlashWnd::InitFlash);
    m_MovieID = Manager()->Load(FName(*FlashName), m_pScript, this, bDuplicated, FilePath, FileExt);
    ApplyAnchor();
    Bind();
    if (m_pScript)
        m_pScript->eventOnFlashLoaded();
    return m_MovieID != 0;
    unguard;
}

UBOOL GFxFlashWnd::InitFlash(const Value& Clip, const Value& Frame, FName Name)
{
    guard(GFxFlashWnd::InitFlash);
    m_MovieID = Manager()->Load(Name, Clip, Frame, this);
    ApplyAnchor();
    Bind();
    if (m_pScript)
        m_pScript->eventOnFlashLoaded();
    if (m_bShowPending)
    {
        m_bShowPending = 0;
        ShowWindow();
    }
    DeliverQueued();
    return m_MovieID != 0;
    unguard;
}

void GFxFlashWnd::DeliverQueued()
{
    const TArray<FQueuedEvent> Events = m_QueuedEvents;
    m_QueuedEvents.Empty();
    for (const FQueuedEvent& Queued : Events)
        SendGFxEvent(Queued.EventID, Queued.Params);
    const TArray<FQueuedCall> Calls = m_QueuedCalls;
    m_QueuedCalls.Empty();
    for (const FQueuedCall& Queued : Calls)
        CallGFxFunction(Queued.Name, Queued.Args);
}

void GFxFlashWnd::DropQueues()
{
    m_QueuedEvents.Empty();
    m_QueuedCalls.Empty();
}

void GFxFlashWnd::Bind()
{
    if (!m_Movie)
        m_Movie = Manager()->GetFlashObjectFromUniqueID(m_MovieID);
}

TRefPtr<GFxFlashObj> GFxFlashWnd::GetFlashObjRef()
{
    Bind();
    return m_Movie;
}

GFxFlashWnd* GFxFlashWnd::FindByName(const TCHAR* Name)
{
    return Cast<GFxFlashWnd>(UObject::StaticFindObject(StaticClass(), UObject::GetTransientPackage(), Name, 1));
}

FxDelegate* GFxFlashWnd::GetDelegate()
{
    Bind();
    return m_Movie ? m_Movie->GetDelegate() : nullptr;
}

void GFxFlashWnd::SetDelegate(FxDelegate* Delegate)
{
    Bind();
    if (m_Movie)
        m_Movie->SetDelegate(Delegate);
}

Scaleform::GFx::Movie* GFxFlashWnd::GetMovie()
{
    Bind();
    return m_Movie ? m_Movie->GetMovie() : nullptr;
}

UBOOL GFxFlashWnd::Invoke(const char* Name, Value* Result, const Value* Args, UINT Count)
{
    Bind();
    return !m_Movie || m_Movie->Invoke(Name, Result, Args, Count);
}

void GFxFlashWnd::LoadOwnMovie()
{
    if (m_pContainer)
        RequestLoadFlashToContainer();
    else
        InitFlash(m_strName, 0, FString(), FString());
}

void GFxFlashWnd::UnloadFlashObject()
{
    m_Movie.reset();
    m_bLoadedFromContainer = 0;
}

// Events and calls, kept until the movie is loaded.

UBOOL GFxFlashWnd::IsNeedToSaveEventBeforeLoad() const
{
    if (m_Movie || !m_pContainer)
        return 0;
    if (m_LoadResult > 0 || m_PendingRequests > 0)
        return 1;
    return IsStateChangePending();
}

void GFxFlashWnd::SendGFxEvent(INT EventID, const GFxParamObject& Params)
{
    guard(GFxFlashWnd::SendGFxEvent);
    if (!m_Movie)
    {
        LoadOwnMovie();
        Bind();
        if (!m_Movie && IsNeedToSaveEventBeforeLoad())
            m_QueuedEvents.AddItem(FQueuedEvent{EventID, Params});
    }
    ShowContainerWhenHidden();
    if (m_Movie)
        m_Movie->OnGFxEvent(EventID, Params);
    unguard;
}

void GFxFlashWnd::CallGFxFunction(const FString& Name, const FString& Args)
{
    guard(GFxFlashWnd::CallGFxFunction);
    if (!m_Movie)
    {
        LoadOwnMovie();
        Bind();
        if (!m_Movie && IsNeedToSaveEventBeforeLoad())
            m_QueuedCalls.AddItem(FQueuedCall{Name, Args});
    }
    if (!m_Movie)
        return;
    const Value Arguments[2] = {Value(*Name), Value(*Args)};
    m_Movie->Invoke("onCallGFxFunction", nullptr, Arguments, 2);
    unguard;
}

void GFxFlashWnd::ShowContainerWhenHidden()
{
    if (m_pContainer && !m_pContainer->IsShowWindow(0))
        m_pContainer->ShowWindow();
}

void GFxFlashWnd::RequestLoadFlashToContainer()
{
    guard(GFxFlashWnd::RequestLoadFlashToContainer);
    if (!m_pContainer)
    {
        debugf(NAME_Log, TEXT("Don't have container window!"));
        return;
    }
    if (m_LoadResult != 0)
        return;
    const FString& State = CurrentStateName();
    const UBOOL bNewState = !(State == m_RequestedState) || State.Len() != m_RequestedState.Len();
    if (!bNewState && !(m_RequestedState.IsEmpty() && m_PendingRequests == 0))
        return;
    ++m_PendingRequests;
    m_RequestedState = State;
    if (!m_pContainer->HasLoadedFlash())
        m_pContainer->InitFlash(m_pContainer->GetWindowName(), 0, FString(), FString());
    // Without the container's movie nothing can load this one: the request stays unanswered.
    if (!m_pContainer->GetMovie())
    {
        debugf(NAME_Warning, TEXT("Faile to Invoke %s's loadFlash!"), *m_pContainer->GetWindowName());
        return;
    }
    const Value Argument(*m_strName);
    if (!m_pContainer->Invoke("loadFlash", nullptr, &Argument, 1))
        debugf(NAME_Warning, TEXT("Faile to Invoke %s's loadFlash!"), *m_pContainer->GetWindowName());
    unguard;
}

void GFxFlashWnd::SetRequestLoadResult(INT Result)
{
    --m_PendingRequests;
    if (Result > 0)
    {
        m_LoadResult = Result;
        return;
    }
    if (m_PendingRequests <= 0 && !IsStateChangePending())
        DropQueues();
}

// Showing, hiding and the focus.

void GFxFlashWnd::ShowWindow()
{
    guard(GFxFlashWnd::ShowWindow);
    if (!IsShowWindow(0))
    {
        if (!Manager()->IsLoaded(FName(*m_strName)))
            LoadOwnMovie();
        Bind();
        if (m_Movie)
        {
            ShowContainerWhenHidden();
            m_Movie->SetVisible(1);
        }
        else if (m_pContainer)
        {
            m_bShowPending = 1;
            return;
        }
    }
    NCWindowBase::ShowWindow();
    if (m_pScript)
        m_pScript->eventOnShow();
    if (m_bFixedPosition)
        ApplyFixedPositionRate();
    if (!(m_dwStyle & (FWS_NoFocusOnShow | NCWS_IgnoredByPointer)))
        SetFocus();
    unguard;
}

void GFxFlashWnd::HideWindow()
{
    guard(GFxFlashWnd::HideWindow);
    if (!IsShowWindow(0))
    {
        m_bShowPending = 0;
        return;
    }
    NCWindowBase::HideWindow();
    Bind();
    if (m_Movie)
        m_Movie->SetVisible(0);
    NCWndHandle* Focused = GetFocusedHandle();
    const UBOOL bFocusInside = Focused && Focused->Window && Focused->Window->IsChildOf(this);
    if (IsFocused() || bFocusInside)
    {
        if (IsFocused())
            ReleaseFocus();
        else
        {
            DispatchWndMsg(WM_NC_LOSTFOCUS, 0, 0);
            SetFocusedHandle(nullptr);
        }
        SetNextFocusUnderConsole(m_pHandle);
    }
    if (m_pScript)
        m_pScript->eventOnHide();
    unguard;
}

UBOOL GFxFlashWnd::IsShowWindow(UBOOL bWithParents)
{
    if (!(m_dwStyle & NCWS_Shown))
        return 0;
    NCWindowBase* Parent = GetParentWnd();
    return !bWithParents || !Parent || Parent->IsShowWindow(1);
}

UUIScript* GFxFlashWnd::GetUIScript()
{
    return m_pScript;
}

void GFxFlashWnd::SetFocus()
{
    guard(GFxFlashWnd::SetFocus);
    if (IsFocused() || !IsShowWindow(1))
        return;
    DispatchWndMsg(WM_NC_GOTFOCUS, 0, 0);
    NCWindowBase* Parent = GetParentWnd();
    if (Parent && !((Parent->GetWindowStyle() | m_dwStyle) & NCWS_AlwaysOnBack))
        Parent->SetHeadWindow(m_pHandle);
    NCWindowBase* Root = GetRootWindow();
    NCWindowBase* FrontWindow = Root ? Root->GetFirstChildWnd() : nullptr;
    if (FrontWindow && FrontWindow != this && !FrontWindow->IsFocused())
        FrontWindow->DispatchWndMsg(WM_NC_LOSTFOCUS, 0, 0);
    NCWndHandle* Previous = GetFocusedHandle();
    if (Previous && Previous->Window)
        Previous->Window->ReleaseFocus();
    SetFocusedHandle(m_pHandle);
    if (m_bHasTextField)
        NCIME::EnableGFxIME(m_bIMEEnabled);
    if (m_pScript)
        m_pScript->eventOnFocus(1, 1);
    if (m_Movie)
    {
        GLastFocusedMovieID = m_MovieID;
        m_Movie->HandleEventInGFx(Scaleform::GFx::Event{Scaleform::GFx::Event::SetFocus});
    }
    unguard;
}

INT GFxFlashWnd::OnLostFocus()
{
    guard(GFxFlashWnd::OnLostFocus);
    Bind();
    NCWindowBase* Root = GetRootWindow();
    const UBOOL bDimmed = GIsTransparencyMode && !(Root && Root->IsChildHead(m_pHandle));
    if (m_pScript)
        m_pScript->eventOnFocus(0, bDimmed);
    const FString& State = CurrentStateName();
    if (m_bHasTextField && !GIsEnterChatting && (State == TEXT("ArenaGamingState") || State == TEXT("GamingState")))
        NCIME::SetChatIME();
    return 1;
    unguard;
}

void GFxFlashWnd::TransparencyModeChanged(INT Mode)
{
    if (!IsShowWindow(0))
        return;
    const Value Argument(Mode != 0);
    Invoke("OnTransparencyModeChanged", nullptr, &Argument, 1);
}

INT GFxFlashWnd::OnEnterState(WPARAM State)
{
    if (!m_bStateChangeNotification)
        return 1;
    Bind();
    const Value Argument(reinterpret_cast<const TCHAR*>(State));
    if (m_Movie)
        m_Movie->Invoke("onStateIn", nullptr, &Argument, 1);
    return 1;
}

INT GFxFlashWnd::OnLeaveState(WPARAM State)
{
    if (!m_bStateChangeNotification)
        return 1;
    Bind();
    const Value Argument(reinterpret_cast<const TCHAR*>(State));
    if (m_Movie)
        m_Movie->Invoke("onStateOut", nullptr, &Argument, 1);
    return 1;
}

// Position and size.

UBOOL GFxFlashWnd::GetWindowRect(FLOAT* Out)
{
    Bind();
    return Out && m_Movie && m_Movie->GetFlashRect(Out);
}

UBOOL GFxFlashWnd::GetAnchorPoint(INT Point, FLOAT& X, FLOAT& Y)
{
    if (Point < 1 || Point > 9)
        return 0;
    FLOAT Rect[4] = {};
    GetWindowRect(Rect);
    const FLOAT Width = static_cast<FLOAT>(GSEKScreenX);
    const FLOAT Height = static_cast<FLOAT>(GSEKScreenY);
    const FLOAT Xs[3] = {0.f, Width * 0.5f - Rect[2] * 0.5f, Width - Rect[2]};
    const FLOAT Ys[3] = {0.f, Height * 0.5f - Rect[3] * 0.5f, Height - Rect[3]};
    X = Xs[(Point - 1) % 3];
    Y = Ys[(Point - 1) / 3];
    return 1;
}

NCRect GFxFlashWnd::GetWindowRect()
{
    FLOAT Rect[4] = {};
    if (!GetWindowRect(Rect))
        return NCRect{};
    return NCRect{Rect[0], Rect[1], Rect[2], Rect[3]};
}

void GFxFlashWnd::SetWindowPosition(INT X, INT Y)
{
    Bind();
    if (m_Movie)
        m_Movie->OnMove(static_cast<FLOAT>(X), static_cast<FLOAT>(Y));
}

void GFxFlashWnd::SetFixedPositionRate(FLOAT RateX, FLOAT RateY)
{
    const auto Clamp = [](FLOAT Rate) { return Rate < 0.f ? 0.f : Rate >= 1.f ? 1.f : Rate; };
    m_bFixedPosition = 1;
    m_fRateX = Clamp(RateX);
    m_fRateY = Clamp(RateY);
}

void GFxFlashWnd::ApplyFixedPositionRate()
{
    FLOAT Rect[4] = {};
    if (!m_bFixedPosition || !GetWindowRect(Rect))
        return;
    SetWindowPosition(static_cast<INT>(GSEKScreenX * m_fRateX - Rect[2] * 0.5f),
                      static_cast<INT>(GSEKScreenY * m_fRateY - Rect[3] * 0.5f));
}

void GFxFlashWnd::MoveWindowPosition(FLOAT Dx, FLOAT Dy)
{
    FLOAT Rect[4] = {};
    if ((Dx == 0.f && Dy == 0.f) || !GetWindowRect(Rect))
        return;
    m_Movie->OnMove(Rect[0] + Dx, Rect[1] + Dy);
}

void GFxFlashWnd::RearrangePosition(FLOAT OldWidth, FLOAT OldHeight, FLOAT NewWidth, FLOAT NewHeight)
{
    NCRect Rect = GetWindowRect();
    NConsoleWnd::CalculateWindowPosition(static_cast<INT>(OldWidth), static_cast<INT>(OldHeight),
                                         static_cast<INT>(NewWidth), static_cast<INT>(NewHeight), Rect);
    SetWindowPosition(static_cast<INT>(Rect.X), static_cast<INT>(Rect.Y));
}

void GFxFlashWnd::SetDefaultPosition()
{
    NCWindowBase::SetDefaultPosition();
    if (m_pScript)
        m_pScript->eventOnDefaultPosition();
}

// Life cycle.

INT GFxFlashWnd::OnLoad()
{
    m_bLoaded = 1;
    if (m_pScript)
        m_pScript->eventOnLoad();
    return 1;
}

INT GFxFlashWnd::OnDestroy()
{
    guard(GFxFlashWnd::OnDestroy);
    if (GConsoleWnd)
        GConsoleWnd->OnDestroyWnd(this);
    for (const TCHAR* Key : {TEXT("posX"), TEXT("posY"), TEXT("width"), TEXT("height")})
        GConfig->RemoveKey(*m_strName, Key, WindowsInfoIni);
    GFxUIManager* FlashUI = Manager();
    FlashUI->Unload(m_MovieID);
    NCWindowBase::OnDestroy();
    FlashUI->UnregisterGFxWnd(this);
    UGFxUIScript::ForgetFlashWnd(this);
    if (m_pScript)
        m_pScript->SetWindowExists(0);
    DestroyOwnedObjects();
    m_Movie.reset();
    return 1;
    unguard;
}
