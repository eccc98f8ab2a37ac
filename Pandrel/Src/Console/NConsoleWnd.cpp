// The console object: construction, the host's Init and Destroy, and the Steam overlay callback.
#include "Console/NConsoleWnd.h"

#include "GameEngine.h"
#include "PledgeManagerBase.h"
#include "Tools/NCSceneEditorItem.h"

IMPLEMENT_SCRIPT_CLASS(NConsoleWnd)

NConsoleWnd* GConsoleWnd = nullptr;
HWND GConsoleHwnd = nullptr;
UCanvas* GConsoleCanvas = nullptr;

namespace
{
// The movement commands: alias, press command, stop alias, release command.
const NConsoleWnd::KeyboardInputCommand KeyboardCommandTable[NConsoleWnd::KeyboardCommandCount] = {
    {0, TEXT("MoveForward"), TEXT("KeyboardMoveStart Dir=1"), TEXT("StopMoveForward"),
     TEXT("KeyboardMoveFinish OnRelease Dir=1")},
    {0, TEXT("MoveBackward"), TEXT("KeyboardMoveStart Dir=4"), TEXT("StopMoveBackward"),
     TEXT("KeyboardMoveFinish OnRelease Dir=4")},
    {0, TEXT("LeftTurn"), TEXT("LeftTurningStart"), TEXT("StopLeftTurn"), TEXT("LeftTurningFinish OnRelease")},
    {0, TEXT("RightTurn"), TEXT("RightTurningStart"), TEXT("StopRightTurn"), TEXT("RightTurningFinish OnRelease")},
    {0, TEXT("MoveLeft"), TEXT("KeyboardMoveStart Dir=8"), TEXT("StopMoveLeft"),
     TEXT("KeyboardMoveFinish OnRelease Dir=8")},
    {0, TEXT("MoveRight"), TEXT("KeyboardMoveStart Dir=2"), TEXT("StopMoveRight"),
     TEXT("KeyboardMoveFinish OnRelease Dir=2")},
    {0, TEXT("MoveUp"), TEXT("KeyboardMoveStart Dir=16"), TEXT("StopMoveUp"),
     TEXT("KeyboardMoveFinish OnRelease Dir=16")},
    {0, TEXT("MoveDown"), TEXT("KeyboardMoveStart Dir=32"), TEXT("StopMoveDown"),
     TEXT("KeyboardMoveFinish OnRelease Dir=32")},
};
}

NConsoleWnd::NConsoleWnd() : m_OverlayCallback(this, &NConsoleWnd::OnGameOverlayActivated)
{
    SteamAPI_RegisterCallback(&m_OverlayCallback, GameOverlayActivated_t::k_iCallback);
    for (INT Index = 0; Index < KeyboardCommandCount; ++Index)
        m_KeyboardCommands[Index] = KeyboardCommandTable[Index];
    m_nAutoSoulShotExtra = IsUseAutoSoulShot() ? 0 : 2;
}

void NConsoleWnd::Destroy()
{
    guard(NConsoleWnd::Destroy);
    Finalize();
    // What the console still owns goes with it, or it would leak: the scene editor's data, which
    // Finalize only empties, and what a console that is not initialised was given (its Finalize
    // frees nothing).
    delete m_pSceneEditorData;
    m_pSceneEditorData = nullptr;
    delete m_pPledgeManager;
    m_pPledgeManager = nullptr;
    ClearLobbySelectedCharacterInfo();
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
