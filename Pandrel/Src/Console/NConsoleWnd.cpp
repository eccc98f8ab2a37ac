// The console object: construction, the host's Init and Destroy, and the Steam overlay callback.
#include "Console/NConsoleWnd.h"

#include "GameEngine.h"

IMPLEMENT_SCRIPT_CLASS(NConsoleWnd)

NConsoleWnd* GConsoleWnd = nullptr;
HWND GConsoleHwnd = nullptr;
UCanvas* GConsoleCanvas = nullptr;

NConsoleWnd::NConsoleWnd() : m_OverlayCallback(this, &NConsoleWnd::OnGameOverlayActivated)
{
    SteamAPI_RegisterCallback(&m_OverlayCallback, GameOverlayActivated_t::k_iCallback);
}

void NConsoleWnd::Destroy()
{
    guard(NConsoleWnd::Destroy);
    Finalize();
    // The pointer outlives Finalize, for windows destroyed later, but not the console itself.
    if (GConsoleWnd == this)
        GConsoleWnd = nullptr;
    Super::Destroy();
    unguard;
}

INT NConsoleWnd::Init(UGameEngine* Engine)
{
    guard(NConsoleWnd::Init);
    if (!Engine)
        return 0;
    m_pEngine = Engine;
    UViewport* Viewport = Engine->GetFirstViewport();
    Initialize(Viewport ? Viewport->GetWindow() : nullptr);
    return 1;
    unguard;
}

void NConsoleWnd::OnGameOverlayActivated(GameOverlayActivated_t* Record)
{
    guard(NConsoleWnd::OnGameOverlayActivated);
    if (Record && !Record->m_bActive && m_pEngine &&
        m_StateManager.GetCurrentStateName().Equals(FString(TEXT("GAMINGSTATE"))))
        m_pEngine->GetNetworkHandler()->RequestGamePoint();
    unguard;
}
