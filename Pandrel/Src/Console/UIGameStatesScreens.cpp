// The replay, loading and no-login states.
#include "Chat/NCChatManager.h"
#include "GameEngine.h"
#include "GlobalTempObjects.h"
#include "PlayerController.h"
#include "Window/NCConsole.h"
#include "Window/NCWnd.h"
#include "Console/NConsoleWnd.h"
#include "Console/UIGameStateManager.h"

namespace
{
// In seconds: at most about ten paints per second.
constexpr DOUBLE LoadingScreenInterval = 0.1;

// A private replay that carries its chat.
UBOOL IsReplayWithChat()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    // A true result implies that GConsoleWnd exists, which lets the callers use it without a check
    // of their own.
    return Engine && !Engine->IsPublicModeOnReplay() && Engine->UseChatDataOnReplay();
}

UViewport* LoadingViewport()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine ? Engine->GetFirstViewport() : nullptr;
}
}

void UIReplayState::OnEnter()
{
    guard(UIReplayState::OnEnter);
    UIGameState::OnEnter();
    if (!IsReplayWithChat())
        return;
    // The chat window is looked up by name and shown separately, after the state's registered
    // windows.
    if (NCWnd* Chat = GConsoleWnd->FindXMLControl(TEXT("ChatWnd")))
        Chat->ShowWindow();
    unguard;
}

void UIReplayState::OnExit()
{
    guard(UIReplayState::OnExit);
    UIGameState::OnExit();
    if (IsReplayWithChat() && GConsoleWnd->GetChatManager())
        GConsoleWnd->GetChatManager()->ClearWhisperName();
    unguard;
}

void UIInitialStateInNoLogin::OnEnter()
{
    guard(UIInitialStateInNoLogin::OnEnter);
    UIGameState::OnEnter();
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    if (NCWnd* Shortcut = Root ? Root->GetNativeWindows().PawnViewShortCutWnd : nullptr)
        Shortcut->ShowWindow();
    unguard;
}

void UILoadingState::OnEnter()
{
    guard(UILoadingState::OnEnter);
    UIGameState::OnEnter();
    // The canvas is prepared before the callback is installed, because loading may call it from
    // then on.
    if (UViewport* Viewport = LoadingViewport())
        Viewport->GetCanvas()->PrepareForLoadingScreen();
    UObject::LoadingProgress = &UILoadingState::DrawLoadingScreen;
    unguard;
}

void UILoadingState::OnExit()
{
    guard(UILoadingState::OnExit);
    UIGameState::OnExit();
    // Without this, loading in later states would go on painting the loading screen.
    UObject::LoadingProgress = nullptr;
    unguard;
}

void UILoadingState::DrawLoadingScreen()
{
    guard(UILoadingState::DrawLoadingScreen);
    static UBOOL bDrawing = 0;
    static DOUBLE LastDrawn = -1.0;
    UViewport* Viewport = LoadingViewport();
    // Painting the UI may itself load objects and call back here; the flag turns such a nested
    // call away.
    if (bDrawing || !Viewport)
        return;
    // Runs on each call that isn't nested, even when the paint below is skipped. GConsoleWnd is
    // known to exist because a viewport was found through it.
    if (UGameEngine::FLoadingObject* Loading = GConsoleWnd->GetEngine()->GetLoadingObject())
        Loading->Update();
    const DOUBLE Now = appSecondsQPC();
    // A negative LastDrawn means nothing has been painted yet, so the first call goes through.
    // After a paint at 5.00, a call at 5.06 returns and one at 5.12 paints.
    if (LastDrawn >= 0.0 && Now - LastDrawn < LoadingScreenInterval)
        return;
    bDrawing = 1;
    LastDrawn = Now;
    // The engine's own controller may be half loaded: the UI is painted as seen by a plain one,
    // made once and kept for the rest of the run.
    static AQuorvanePlayerController* Substitute = nullptr;
    if (!Substitute)
    {
        Substitute = new AQuorvanePlayerController;
        UGlobalTempObjects<AQuorvanePlayerController>::AddGlobalObject(Substitute);
        Substitute->Player = Viewport;
    }
    AQuorvanePlayerController* Actor = Viewport->Actor;
    // The viewport borrows the substitute for this paint only. Nothing between here and the
    // restore below may return early, or the viewport would keep the wrong controller and bDrawing
    // would block all later paints.
    Viewport->Actor = Substitute;
    // If the lock fails, nothing is painted, but the attempt still counts for the interval.
    if (Viewport->Lock())
    {
        Viewport->GetRenderInterface()->Clear(1, FColor(0, 0, 0, 255), 1, 1.f, 1, 0);
        UCanvas* Canvas = Viewport->GetCanvas();
        GConsoleWnd->ConsolePostRender(Canvas);
        Canvas->Flush();
        Viewport->Unlock();
        Viewport->CompleteFrame();
    }
    Viewport->Actor = Actor;
    bDrawing = 0;
    unguard;
}
