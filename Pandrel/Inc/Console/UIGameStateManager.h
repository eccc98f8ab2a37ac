// UIGameState and UIGameStateManager: the named UI states ("LoginState", "GamingState", ...).
// Windows register for states; entering a state shows its windows and sends them message 0x516,
// leaving it hides and clears them after message 0x517, and every change raises UI event 3411.
// The manager is embedded in the console, which asks for changes through SetUIState: at most one
// change takes effect per frame, a later request of the same frame waits for the next one.
//
// A state's proper name is its name upper-cased, with "STATE" appended when missing
// ("Gaming" -> "GAMINGSTATE"); names compare without regard to letter case.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

#include <initializer_list>
#include <string_view>
#include <unordered_set>

class NCWindowBase;
class UIGameStateManager;

class PANDREL_API UIGameState
{
public:
    DECLARE_GMALLOC_NEW

    UIGameState(UIGameStateManager& InManager, const FString& Name);
    // A name already in its proper form (UIGameStateManager::MakeProperStateName), taken as it is.
    struct FProperName
    {
        const TCHAR* Text;
    };
    UIGameState(UIGameStateManager& InManager, FProperName Name);
    virtual ~UIGameState() = default;
    UIGameState(const UIGameState&) = delete;
    UIGameState& operator=(const UIGameState&) = delete;

    // Shows the state's windows, then sends each 0x516 and tells the scripts of those that own
    // one the name of the state being left.
    virtual void OnEnter();
    // Once per frame while the state is current.
    virtual void OnUpdate() {}
    // Hides the windows, sends each 0x517 and tells their scripts the state being entered, then
    // clears them.
    virtual void OnExit();
    // Creates the windows the UI definition assigns to the state, then shows the registered
    // windows that are shown by default (UIGameStateManager::ShowUI).
    virtual void ShowUI();
    virtual void HideUI();
    virtual void ClearUI();

    UBOOL IsState(const FString& Name) const;
    const FString& GetStateName() const { return m_Name; }
    UBOOL IsWindowInState(NCWindowBase* Window) const { return m_Windows.ContainsItem(Window); }
    const TArray<NCWindowBase*>& GetWindows() const { return m_Windows; }

    // The window list, without duplicates. AddNewWindow is for a window the list cannot hold yet.
    void AddWindow(NCWindowBase* Window) { m_Windows.AddUniqueItem(Window); }
    void AddNewWindow(NCWindowBase* Window) { m_Windows.AddItem(Window); }
    void RemoveWindow(NCWindowBase* Window)
    {
        if (m_Windows.RemoveItem(Window) > 0)
            ++m_nRemovals;
    }
    void ClearWindows()
    {
        m_Windows.Empty();
        ++m_nRemovals;
    }

protected:
    // A handler may unregister windows while the list is walked: each runs on a snapshot and
    // skips the windows that left the list meanwhile (while none left, all are still in it).
    template <typename TFunc>
    void ForEachWindow(TFunc&& Func) const
    {
        const TArray<NCWindowBase*> Snapshot = m_Windows;
        const INT RemovalsBefore = m_nRemovals;
        for (NCWindowBase* Window : Snapshot)
        {
            if (m_nRemovals == RemovalsBefore || m_Windows.ContainsItem(Window))
                Func(Window);
        }
    }

    UIGameStateManager& m_Manager;

private:
    TArray<NCWindowBase*> m_Windows;
    // How many times windows left the list.
    INT m_nRemovals = 0;
    FString m_Name;
};

// "LoginState": the platform and automatic logins.
class PANDREL_API UILoginState : public UIGameState
{
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
};

// "EulaMsgState": an automatic login asks for the server list at once.
class PANDREL_API UIEulaMsgState : public UIGameState
{
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
};

// "GamingState": the input method and chat of the game; leaving for a state that overlays the
// game only hides the windows.
class PANDREL_API UIGamingState : public UIGameState
{
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
    void OnExit() override;
    // Each window first sends what it owes the server, then hides.
    void HideUI() override;
};

// "ArenaGamingState": as the gaming state without the automatic-login step, with its own set of
// overlaying states and the plain hiding of windows.
class PANDREL_API UIArenaGamingState : public UIGameState
{
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
    void OnExit() override;
};

// "TrainingRoomState": checked every frame.
class PANDREL_API UITrainingRoomState : public UIGameState
{
public:
    using UIGameState::UIGameState;
    void OnUpdate() override;
};

// "CuriousHouseObserverState": the player's character and the chat are hidden while observing.
class PANDREL_API CuriousHouseObserverState : public UIGameState
{
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
    void OnExit() override;
};

// "OlympiadObserverState": as the curious-house observer, with the olympiad's player information.
class PANDREL_API UIOlympiadObserverState : public CuriousHouseObserverState
{
public:
    using CuriousHouseObserverState::CuriousHouseObserverState;
    void OnEnter() override;
    void OnExit() override;
};

// "BroadcastUserObserverState" and, with the same steps, "EventMatchObserverState": the name
// plates switch to the observer mode and the mark flag is put aside.
class PANDREL_API UIBroadcastUserObserverState : public UIGameState
{
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
    void OnExit() override;
};

// "EffectViewerState": the effect viewer tool.
class PANDREL_API UIEffectViewerState : public UIGameState
{
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
};

// "ReplayState": a private replay that carries its chat shows the chat window; leaving it forgets
// the whisper partners.
class PANDREL_API UIReplayState : public UIGameState
{
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
    void OnExit() override;
};

// "InitialStateInNoLogin": the tool start without a login shows the pawn viewer's shortcut window.
class PANDREL_API UIInitialStateInNoLogin : public UIGameState
{
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
};

// "LoadingState": while it is current the host's loaders paint the loading screen through
// DrawLoadingScreen.
class PANDREL_API UILoadingState : public UIGameState
{
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
    void OnExit() override;
    // The UI over a cleared frame of the first viewport, seen through a stand-in controller; at
    // most every 0.1 s, and never from inside itself.
    static void DrawLoadingScreen();
};

class PANDREL_API UIGameStateManager
{
public:
    DECLARE_GMALLOC_NEW

    // The predefined states, no current state, and a first log entry for none; a change asked in
    // the frame of construction waits for the next frame.
    UIGameStateManager();
    ~UIGameStateManager();
    UIGameStateManager(const UIGameStateManager&) = delete;
    UIGameStateManager& operator=(const UIGameStateManager&) = delete;

    // The name upper-cased with "STATE" appended when it does not end so (an empty name stays empty).
    static FString MakeProperStateName(const FString& Name);

    // Changes the state now, or, when a change already happened in this frame, remembers the
    // request (the last one wins) for ProcessPendingState. A name equal to the current one does
    // nothing unless bForce.
    void SetState(const FString& Name, INT bForce);
    // Once per frame: the remembered request, if any.
    void ProcessPendingState();
    // Once per frame: the current state's OnUpdate.
    void UpdateState();

    // Adds the window to the state (created when unknown) and shows or hides it at once by
    // whether the state is current. Ignored for a null window or an empty name.
    void RegisterUIState(NCWindowBase* Window, const FString& Name);
    // Each window of Windows, in order, in the state Name: the state is found (or made) once, and
    // not at all when every window is null (a null window is never registered).
    void RegisterUIState(std::initializer_list<NCWindowBase*> Windows, const FString& Name);
    // The same for a name given as a bare text, which it builds no string of.
    void RegisterUIState(std::initializer_list<NCWindowBase*> Windows, const TCHAR* Name);
    void RegisterState(NCWindowBase* Window, UIGameState* State, const FString& Name);
    // Removes the window from every state.
    void UnregisterUIState(NCWindowBase* Window);
    void ClearAllRegisterdWndList();

    // The state of the proper form of Name, or null.
    UIGameState* GetStatePtr(const FString& Name) const;
    // The existing state of Name, or a new plain state; null for an empty name.
    UIGameState* CreateNewState(const FString& Name);
    void CreatePreState();
    void DestroyState();

    INT IsWindowInCurrentState(NCWindowBase* Window) const;

    // At most 101 entries: the state's index in the list (-1 for none) and the time in ms.
    void AddStateChangeLog(UIGameState* State);
    // For 1 <= Index < log size: the state entered and the milliseconds since the entry before.
    INT GetStateChangeLog(INT Index, FString& Name, INT& Milliseconds) const;

    // On entering a state: a window shown by default is shown, another XML or Flash window is
    // hidden, any other is left as it is.
    static void ShowUI(NCWindowBase* Window);

    const FString& GetCurrentStateName() const { return m_CurrentName; }
    const FString& GetPreviousStateName() const { return m_PreviousName; }
    // During a change, the name being entered as the caller wrote it; "None" otherwise.
    const FString& GetNextStateName() const { return m_NextName; }
    const FString& GetPendingStateName() const { return m_PendingName; }
    // The state a teleport's loading screen returns to.
    FString SavedStateName;
    UIGameState* GetCurrentState() const { return m_pCurrentState; }
    const TArray<UIGameState*>& GetStates() const { return m_States; }

private:
    static constexpr INT MaxLogIndex = 100;

    template <typename TState>
    void AddPreState(const TCHAR* ProperName)
    {
        m_States.AddItem(new TState(*this, UIGameState::FProperName{ProperName}));
    }

    void ChangeState(const FString& Name, const FString& UpperName);
    // The work of the public forms above on the name as a view.
    void RegisterWindowsInState(std::initializer_list<NCWindowBase*> Windows, std::u16string_view Name);
    void AddToState(NCWindowBase* Window, UIGameState* State, std::u16string_view Name);
    UIGameState* FindState(std::u16string_view Name) const;
    UIGameState* FindOrCreateState(std::u16string_view Name);

    TArray<UIGameState*> m_States;
    // Every window registered for a state since the lists were last cleared (some may have left
    // their lists since): a window that was never registered leaves no list to search.
    std::unordered_set<NCWindowBase*, std::hash<NCWindowBase*>, std::equal_to<NCWindowBase*>, TStdAllocator<NCWindowBase*>>
        m_RegisteredWindows;
    FString m_CurrentName;
    FString m_PreviousName;
    FString m_NextName;
    UIGameState* m_pCurrentState = nullptr;
    TArray<INT> m_LogStates;
    TArray<DWORD> m_LogTimes;
    // The low 32 bits of GTicks at the last change.
    DWORD m_LastChangeTick = 0;
    FString m_PendingName;
};
