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

void NConsoleWnd::Tick(FLOAT DeltaSeconds)
{
    guard(NConsoleWnd::Tick);
    appProcessPendingWarningMessage();
    m_fDeltaTime = DeltaSeconds;
    ProcessTimerTick(DeltaSeconds);
    TickManagers(DeltaSeconds);
    TickWindows(DeltaSeconds);
    if (GGFxEnable)
        GFxUIManager::GetObjPtr()->Tick(DeltaSeconds);
    NCPeriodItemManager::GetObjPtr()->Tick(DeltaSeconds);
    if (m_pChatManager)
        m_pChatManager->Tick(DeltaSeconds);
    // The platform login's character list is processed once the login completes (the lobby
    // characters take it from here), or the wait times out.
    if (CheckZQLoginStatus())
        EndLoginStatusWait();
    // At most one change of UI state per frame: the one asked while this frame already had one.
    m_StateManager.ProcessPendingState();
    m_BuilderCommandManager.TickBuilderCommand(DeltaSeconds);
    if (GQvUseSteam)
        SteamAPI_RunCallbacks();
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
