// The console's frame: Tick in its fixed order, the UI timers and the ticking windows.
#include "Flash/GFxUIManager.h"
#include "Chat/NCChatManager.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCPeriodItemManager.h"
#include "Handlers/NCShortcutItemManager.h"
#include "Tools/NCTrackerManager.h"
#include "Window/NCWnd.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Binding/UIScript.h"
#include "Canvas.h"
#include "GameEngine.h"
#include "Input.h"
#include "Window/NWndUtil.h"

void NConsoleWnd::Tick(FLOAT DeltaSeconds)
{
    guard(NConsoleWnd::Tick);
    appProcessPendingWarningMessage();
    if (GConsoleCanvas)
        GConsoleCanvas->CaptureSplit9Textures();
    m_fDeltaTime = DeltaSeconds;
    ProcessTimerTick(DeltaSeconds);
    TickManagers(DeltaSeconds);
    if (m_bGMChangeServerPending)
        TickGMChangeServer();
    UViewport* Viewport = m_pEngine ? m_pEngine->GetFirstViewport() : nullptr;
    if (GQvFFEffectUse && Viewport)
        Viewport->UpdateForceFeedback(DeltaSeconds);
    TickDeferredActions();
    TickWindows(DeltaSeconds);
    if (GGFxEnable)
        GFxUIManager::GetObjPtr()->Tick(DeltaSeconds);
    NCPeriodItemManager::GetObjPtr()->Tick(DeltaSeconds);
    if (m_GoodsInventory.UpdateRemainTime(DeltaSeconds))
        RequestGoodsInventoryItemList(0);
    CalculateSubstitueWaitandChange(DeltaSeconds);
    if (m_pChatManager)
        m_pChatManager->Tick(DeltaSeconds);
    TickAutoSoulShots(DeltaSeconds);
    TickKeyboardCommands();
    // The platform login's character list is processed once the login completes (the lobby
    // characters take it from here), or the wait times out.
    if (CheckZQLoginStatus())
    {
        if (m_pEngine && m_pEngine->NeedReloadGameData())
            ReloadForServerType();
        DoCharacterSelectionInfo();
    }
    // At most one change of UI state per frame: the one asked while this frame already had one.
    m_StateManager.ProcessPendingState();
    m_BuilderCommandManager.TickBuilderCommand(DeltaSeconds);
    if (GQvUseSteam)
        SteamAPI_RunCallbacks();
    unguard;
}

// The server of a platform login needs other game data: the UI is made anew for it and the
// engine loads the login map again.
void NConsoleWnd::ReloadForServerType()
{
    guard(NConsoleWnd::ReloadForServerType);
    ReloadUI(0);
    RequestResetUIData();
    ResetShortcutData();
    SendCurrentServerAgeLimitToUI();
    m_pEngine->UpdateLastServerType();
    m_pEngine->ReloadLoginMap();
    unguard;
}

// The shortcut bars, the editor trackers, the current UI state, the running macros and the skill
// conditions.
void NConsoleWnd::TickManagers(FLOAT DeltaSeconds)
{
    if (m_pShortcutItemManager)
        m_pShortcutItemManager->Tick(DeltaSeconds);
    if (m_pTrackerManager)
        m_pTrackerManager->Tick();
    m_StateManager.UpdateState();
    if (m_pDataManager)
    {
        for (INT Index = 0; Index < m_pDataManager->MacroGetCount(); ++Index)
        {
            NCMacro* Macro = m_pDataManager->MacroGetNth(Index);
            if (Macro && Macro->IsRunning())
                Macro->Tick(DeltaSeconds);
        }
    }
    NMagicSkillDataManager::GetObjPtr()->ApplyCondition();
}

// The actions asked for during the last frame, each once: a reload makes the windows anew, so
// nothing of the old UI ticks in this frame.
void NConsoleWnd::TickDeferredActions()
{
    if (m_bReloadUIPending)
    {
        m_TickingWindows.Empty();
        ReloadUI(1);
        m_bReloadUIPending = 0;
        m_ReloadOptions.Empty();
    }
    if (m_bReloadFlashPending)
    {
        ReloadFlash(m_ReloadOptions);
        m_ReloadOptions.Empty();
        m_bReloadFlashPending = 0;
    }
    if (m_bGotoLoginPending)
    {
        GotoLogin();
        m_bGotoLoginPending = 0;
    }
}

// A cool-down counts down to below zero and then stays until it is set again.
void NConsoleWnd::TickAutoSoulShots(FLOAT DeltaSeconds)
{
    if (!IsUseAutoSoulShot())
        return;
    m_AutoSoulShots.Tick(DeltaSeconds);
}

void NConsoleWnd::TickKeyboardCommands()
{
    UViewport* Viewport = m_pEngine ? m_pEngine->GetFirstViewport() : nullptr;
    for (KeyboardInputCommand& Command : m_KeyboardCommands)
        Command.Tick(Viewport ? Viewport->GetInput() : nullptr);
}

// A movement key that went up while the UI did not see it (the focus was elsewhere) releases its
// command here, once.
void NConsoleWnd::KeyboardInputCommand::Tick(UInput* Input)
{
    if (Key == 0 || !Input || NWndUtil::IsKeyDown(Key))
        return;
    Input->ActionState = 3;
    Input->Delta = 0.f;
    Key = 0;
    Input->Exec(Release, *GLog);
    Input->ActionState = 0;
    Input->Delta = 0.f;
}

// A window's Tick may enable or disable ticks: the count is read again on every step.
void NConsoleWnd::TickWindows(FLOAT DeltaSeconds)
{
    for (INT Index = 0; Index < m_TickingWindows.Num(); ++Index)
        m_TickingWindows[Index]->Tick(DeltaSeconds);
}

void NConsoleWnd::EnableTick(NCWnd* Window)
{
    if (GConsoleWnd && Window)
        GConsoleWnd->m_TickingWindows.AddUniqueItem(Window);
}

void NConsoleWnd::DisableTick(NCWnd* Window)
{
    if (GConsoleWnd)
        GConsoleWnd->m_TickingWindows.RemoveItem(Window);
}

INT NConsoleWnd::NSetTimer(INT TimerID, UINT Interval, NCWindowBase* Owner)
{
    guard(NConsoleWnd::NSetTimer);
    if (GConsoleWnd)
        GConsoleWnd->m_Timers.AddItem(NCTimerInfo{TimerID, Interval, 0, 0.f, Owner});
    return TimerID;
    unguard;
}

INT NConsoleWnd::NKillTimer(INT TimerID, NCWindowBase* Owner)
{
    guard(NConsoleWnd::NKillTimer);
    if (!GConsoleWnd)
        return 0;
    for (NCTimerInfo& Timer : GConsoleWnd->m_Timers)
    {
        if (Timer.ID == TimerID && Timer.Owner == Owner && !Timer.bKilled)
        {
            Timer.bKilled = 1;
            return 1;
        }
    }
    return 0;
    unguard;
}

void NConsoleWnd::ProcessTimerTick(FLOAT DeltaSeconds)
{
    guard(NConsoleWnd::ProcessTimerTick);
    for (INT Index = 0; Index < m_Timers.Num();)
    {
        NCTimerInfo& Timer = m_Timers[Index];
        if (Timer.bKilled)
        {
            m_Timers.Remove(Index);
            continue;
        }
        Timer.Elapsed += DeltaSeconds;
        const FLOAT Interval = static_cast<FLOAT>(Timer.Interval) / 1000.0f;
        if (Timer.Elapsed > Interval)
        {
            // One firing per frame, however far behind: a late timer catches up over the next frames.
            Timer.Elapsed -= Interval;
            if (Timer.Owner)
                m_FiringTimers.AddItem(Timer);
        }
        ++Index;
    }
    NotifyDueTimers();
    unguard;
}

// Timers set or killed by the handlers do not disturb this pass: they are seen from the next one.
void NConsoleWnd::NotifyDueTimers()
{
    if (m_FiringTimers.Num() == 0)
        return;
    for (INT Index = 0; Index < m_FiringTimers.Num(); ++Index)
    {
        const NCTimerInfo Due = m_FiringTimers[Index];
        if (!Due.Owner)
            continue;
        if (UUIScript* Script = Due.Owner->GetUIScript())
            Script->eventOnTimer(Due.ID);
        // The script may have destroyed the window.
        if (m_FiringTimers[Index].Owner)
            Due.Owner->DispatchWndMsg(WM_TIMER, static_cast<WPARAM>(Due.ID), 0);
    }
    m_FiringTimers.Empty(m_FiringTimers.Num());
}
