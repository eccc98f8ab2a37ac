// The UI game-state manager and the base state: registration, the change of state at most once
// per frame, the enter and exit steps every state shares, and the change log.
#include "Console/UIGameStateManager.h"

#include "Handlers/NCShortcutManager.h"
#include "Window/NCWnd.h"
#include "Console/NConsoleWnd.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"

#include "FoldedNameMap.h"

#include <algorithm>

namespace
{
// Marks a log entry made without a state. It is no valid index into m_States, so GetStateChangeLog
// returns 0 for such an entry.
constexpr INT NoStateIndex = -1;
const TCHAR* const StateSuffix = TEXT("STATE");
// Must equal the number of characters in StateSuffix, because the comparisons read exactly that
// many.
constexpr INT StateSuffixLength = 5;

// Whether Count characters of A and B are the same, ignoring letter case.
bool StateNameCharsMatch(const TCHAR* A, const TCHAR* B, INT Count)
{
    for (INT Index = 0; Index < Count; ++Index)
    {
        if (appToUpper(A[Index]) != appToUpper(B[Index]))
            return false;
    }
    return true;
}

bool EndsWithStateSuffix(std::u16string_view Name)
{
    const INT Length = static_cast<INT>(Name.size());
    // The length test comes first so that the pointer never starts before the name. "STATE" alone
    // passes, and so gets no second suffix.
    return Length >= StateSuffixLength &&
           StateNameCharsMatch(Name.data() + Length - StateSuffixLength, StateSuffix, StateSuffixLength);
}

// The proper name of a state name, as MakeProperStateName makes it, matched against the states'
// names without being made: Name's own characters, then the suffix when Name lacks it.
class FProperStateName
{
public:
    explicit FProperStateName(std::u16string_view InName)
        : Name(InName), bAddsSuffix(!InName.empty() && !EndsWithStateSuffix(InName)),
          Length(static_cast<INT>(InName.size()) + (bAddsSuffix ? StateSuffixLength : 0))
    {
    }

    bool Names(const FString& Proper) const
    {
        // "login" has 5 characters and lacks the suffix, so Length is 10: it matches "LOGINSTATE"
        // by its first 5 characters and then the suffix at offset 5. "LoginState" matches the same
        // name in one comparison. An empty name matches nothing.
        const INT NameLength = static_cast<INT>(Name.size());
        return NameLength > 0 && Proper.Len() == Length && StateNameCharsMatch(*Proper, Name.data(), NameLength) &&
               (!bAddsSuffix || StateNameCharsMatch(*Proper + NameLength, StateSuffix, StateSuffixLength));
    }

private:
    // Only a view of the caller's characters, so the string must outlive this object.
    std::u16string_view Name;
    bool bAddsSuffix;
    // Members are initialised in the order they are declared, and Length is computed from
    // bAddsSuffix, so it has to stay below it.
    INT Length;
};

DWORD NowMilliseconds()
{
    // The step through 64 bits lets the count wrap at 32 bits, after about 49.7 days; converting
    // an oversized floating-point value straight to DWORD would be undefined.
    return static_cast<DWORD>(static_cast<QWORD>(appSeconds() * 1000.0));
}

DWORD CurrentTick()
{
    return static_cast<DWORD>(GTicks);
}

// The script object the window owns itself (frame windows own one, their controls use the
// frame's); Flash windows get no state events from here.
UUIScript* OwnScript(NCWindowBase* Window)
{
    if (Window->IsGFxFlashWnd())
        return nullptr;
    UUIScript* Script = Window->GetUIScript();
    NCWindowBase* Parent = Window->GetParentWnd();
    // A control that shares its parent's script is passed over, so the frame's script isn't called
    // again for each of its registered controls.
    return Script && (!Parent || Parent->GetUIScript() != Script) ? Script : nullptr;
}

WPARAM NameParam(const FString& Name)
{
    // The message carries a pointer into the string's own buffer, valid only while that string
    // lives unchanged.
    return reinterpret_cast<WPARAM>(*Name);
}
}

// UIGameState.

UIGameState::UIGameState(UIGameStateManager& InManager, const FString& Name)
    : m_Manager(InManager), m_Name(UIGameStateManager::MakeProperStateName(Name))
{
}

// Takes the text as it stands, without capitals or suffix being added. A name without the suffix
// would never be found again, because the lookup always expects it.
UIGameState::UIGameState(UIGameStateManager& InManager, FProperName Name) : m_Manager(InManager), m_Name(Name.Text)
{
}

UBOOL UIGameState::IsState(const FString& Name) const
{
    return FProperStateName(Name.View()).Names(m_Name);
}

void UIGameState::OnEnter()
{
    guard(UIGameState::OnEnter);
    // Showing comes first because it may create windows; those that join the state in that step
    // then get the enter message too.
    ShowUI();
    ForEachWindow([this](NCWindowBase* Window) {
        Window->DispatchWndMsg(WM_NC_ENTERSTATE, NameParam(m_Name), 0);
        // The manager still names the state being left.
        if (UUIScript* Script = OwnScript(Window))
            Script->eventOnEnterState(FName(*m_Manager.GetCurrentStateName()));
    });
    unguard;
}

void UIGameState::OnExit()
{
    guard(UIGameState::OnExit);
    // A derived state's own hiding runs here, such as the one in UIGamingState that has each
    // window send its packet first.
    HideUI();
    ForEachWindow([this](NCWindowBase* Window) {
        Window->DispatchWndMsg(WM_NC_LEAVESTATE, NameParam(m_Name), 0);
        // Scripts are told where the console is going; ChangeState sets the next name before it
        // calls OnExit.
        if (UUIScript* Script = OwnScript(Window))
            Script->eventOnExitState(FName(*m_Manager.GetNextStateName()));
    });
    // Clearing waits until the windows and scripts have been told, so their handlers still find
    // the contents in place.
    ClearUI();
    unguard;
}

void UIGameState::ShowUI()
{
    guard(UIGameState::ShowUI);
    // Must precede the loop. On a change to a different state the manager still names the old one,
    // so AddToState hides a window that registers during creation, and the loop below then applies
    // its proper visibility.
    XMLUIManager::GetObj()->CreateWindowsInState(m_Name);
    ForEachWindow([](NCWindowBase* Window) { UIGameStateManager::ShowUI(Window); });
    unguard;
}

void UIGameState::HideUI()
{
    ForEachWindow([](NCWindowBase* Window) { Window->HideWindow(); });
}

void UIGameState::ClearUI()
{
    ForEachWindow([](NCWindowBase* Window) { Window->Clear(); });
}

// UIGameStateManager.

UIGameStateManager::UIGameStateManager() : m_NextName(TEXT("None"))
{
    CreatePreState();
    // Construction counts as a change, so a SetState in the same tick is put off to
    // ProcessPendingState.
    m_LastChangeTick = CurrentTick();
    // This entry without a state is the starting time from which the first real change is
    // measured.
    AddStateChangeLog(nullptr);
}

UIGameStateManager::~UIGameStateManager()
{
    DestroyState();
}

FString UIGameStateManager::MakeProperStateName(const FString& Name)
{
    // "Login" and "loginState" both become "LOGINSTATE"; an empty name stays empty.
    FString Proper = Name.Caps();
    if (!Proper.IsEmpty() && !EndsWithStateSuffix(Proper.View()))
        Proper += StateSuffix;
    return Proper;
}

// Ends in one of three ways: the request is ignored, kept for later, or carried out before the
// call returns. A caller therefore can't assume that the new state is current afterwards.
void UIGameStateManager::SetState(const FString& Name, INT bForce)
{
    guard(UIGameStateManager::SetState);
    if (Name.IsEmpty())
        return;
    const FString UpperName = Name.Caps();
    if (!bForce && UpperName.Equals(m_CurrentName))
        return;
    if (m_LastChangeTick == CurrentTick())
    {
        // One name is kept, so a later request in the same tick replaces an earlier one.
        m_PendingName = UpperName;
        return;
    }
    ChangeState(Name, UpperName);
    unguard;
}

// Exit the old state, raise the event, enter the new one.
void UIGameStateManager::ChangeState(const FString& Name, const FString& UpperName)
{
    // The tick is stamped and the pending name emptied before any handler runs. A SetState made by
    // an exit or enter handler in this tick is then stored as pending instead of nesting a second
    // change inside this one, and isn't wiped afterwards.
    m_LastChangeTick = CurrentTick();
    m_PendingName.Empty();
    GQvIsUIEditor = UpperName.Equals(TEXT("EDITORSTATE"));

    // Null on the first change, when the current name is still empty; nothing is exited then.
    UIGameState* OldState = GetStatePtr(m_CurrentName);
    if (OldState)
    {
        m_PreviousName = m_CurrentName;
        // Kept as the caller wrote it, possibly without the suffix or capitals. Code that compares
        // it has to normalise it first, as the gaming states do with MakeProperStateName.
        m_NextName = Name;
        OldState->OnExit();
    }
    // An unknown name gets a plain UIGameState here, so NewState isn't null for the non-empty
    // names SetState passes.
    UIGameState* NewState = GetStatePtr(Name);
    if (!NewState)
        NewState = CreateNewState(Name);
    ExecuteUIEvent(GameStateChangedEvent, NewState->GetStateName());
    if (OldState)
        m_PreviousName = OldState->GetStateName();
    // The current name and pointer move on only after OnEnter. Until then GetCurrentStateName
    // gives the state being left, which the enter event passes to scripts, and
    // IsWindowInCurrentState still answers for the old state.
    NewState->OnEnter();
    m_CurrentName = NewState->GetStateName();
    m_pCurrentState = NewState;
    m_NextName = TEXT("None");
    // A forced re-entry of the same state doesn't notify the shortcut manager, though it is logged
    // below.
    if (NewState != OldState && GConsoleWnd && GConsoleWnd->GetShortcutManager())
        GConsoleWnd->GetShortcutManager()->HandleStateChanged();
    AddStateChangeLog(NewState);
}

void UIGameStateManager::ProcessPendingState()
{
    guard(UIGameStateManager::ProcessPendingState);
    if (!m_PendingName.IsEmpty())
        SetState(FString(m_PendingName), 0);
    unguard;
}

void UIGameStateManager::UpdateState()
{
    if (m_pCurrentState)
        m_pCurrentState->OnUpdate();
}

void UIGameStateManager::RegisterUIState(NCWindowBase* Window, const FString& Name)
{
    RegisterUIState({Window}, Name);
}

void UIGameStateManager::RegisterUIState(std::initializer_list<NCWindowBase*> Windows, const FString& Name)
{
    RegisterWindowsInState(Windows, Name.View());
}

void UIGameStateManager::RegisterUIState(std::initializer_list<NCWindowBase*> Windows, const TCHAR* Name)
{
    RegisterWindowsInState(Windows, appNameView(Name));
}

void UIGameStateManager::RegisterWindowsInState(std::initializer_list<NCWindowBase*> Windows, std::u16string_view Name)
{
    guard(UIGameStateManager::RegisterUIState);
    // Leaves early when there is nothing to register, an empty list included, so that no state is
    // created for it. Single null entries among real windows are skipped by AddToState.
    if (Name.empty() || std::count(Windows.begin(), Windows.end(), nullptr) == static_cast<std::ptrdiff_t>(Windows.size()))
        return;
    UIGameState* State = FindOrCreateState(Name);
    for (NCWindowBase* Window : Windows)
        AddToState(Window, State, Name);
    unguard;
}

void UIGameStateManager::RegisterState(NCWindowBase* Window, UIGameState* State, const FString& Name)
{
    AddToState(Window, State, Name.View());
}

void UIGameStateManager::AddToState(NCWindowBase* Window, UIGameState* State, std::u16string_view Name)
{
    guard(UIGameStateManager::RegisterState);
    if (!Window || !State)
        return;
    // A window registered in no state yet is in no state's list: it joins without a search.
    if (m_RegisteredWindows.insert(Window).second)
        State->AddNewWindow(Window);
    else
        State->AddWindow(Window);
    // A window that registers late is adjusted at once: shown according to its style if the name
    // is the current state's, hidden otherwise.
    if (FFoldedNameEqual()(m_CurrentName, Name))
        ShowUI(Window);
    else
        Window->HideWindow();
    unguard;
}

void UIGameStateManager::UnregisterUIState(NCWindowBase* Window)
{
    // A window in no state is done here, which spares the walk over the states. The set has one
    // entry per window however many states list it, so each state is asked below.
    if (!m_RegisteredWindows.erase(Window))
        return;
    for (UIGameState* State : m_States)
        State->RemoveWindow(Window);
}

void UIGameStateManager::ClearAllRegisterdWndList()
{
    for (UIGameState* State : m_States)
        State->ClearWindows();
    // Lists and set must be emptied together. With only the set cleared, a window registering
    // again would join without a search and could be listed twice.
    m_RegisteredWindows.clear();
}

UIGameState* UIGameStateManager::GetStatePtr(const FString& Name) const
{
    return FindState(Name.View());
}

UIGameState* UIGameStateManager::FindState(std::u16string_view Name) const
{
    const FProperStateName Proper(Name);
    // States are compared one by one; null means that the name is empty or unknown.
    for (UIGameState* State : m_States)
    {
        if (Proper.Names(State->GetStateName()))
            return State;
    }
    return nullptr;
}

UIGameState* UIGameStateManager::CreateNewState(const FString& Name)
{
    return FindOrCreateState(Name.View());
}

UIGameState* UIGameStateManager::FindOrCreateState(std::u16string_view Name)
{
    if (Name.empty())
        return nullptr;
    // Looking first keeps one state per proper name: "Gaming" and "GAMINGSTATE" give the same
    // object.
    if (UIGameState* Existing = FindState(Name))
        return Existing;
    // The manager owns the state and deletes it in DestroyState.
    UIGameState* State = new UIGameState(*this, FString(Name));
    m_States.AddItem(State);
    return State;
}

// The states every console has, named in their proper form.
void UIGameStateManager::CreatePreState()
{
    // States with behaviour of their own have to be made here, before any lookup by name, since
    // FindOrCreateState only makes the plain class. The texts are stored unchanged, so they must
    // be in capitals and end in the suffix.
    AddPreState<UILoginState>(TEXT("LOGINSTATE"));
    AddPreState<UIEulaMsgState>(TEXT("EULAMSGSTATE"));
    AddPreState<UIReplayState>(TEXT("REPLAYSTATE"));
    AddPreState<UIGamingState>(TEXT("GAMINGSTATE"));
    AddPreState<UIGameState>(TEXT("CHARACTERSELECTSTATE"));
    AddPreState<UIGameState>(TEXT("CHARACTERCREATESTATE"));
    AddPreState<UIBroadcastUserObserverState>(TEXT("EVENTMATCHOBSERVERSTATE"));
    AddPreState<UIOlympiadObserverState>(TEXT("OLYMPIADOBSERVERSTATE"));
    AddPreState<CuriousHouseObserverState>(TEXT("CURIOUSHOUSEOBSERVERSTATE"));
    AddPreState<UIGameState>(TEXT("PAWNVIEWERSTATE"));
    AddPreState<UIEffectViewerState>(TEXT("EFFECTVIEWERSTATE"));
    AddPreState<UILoadingState>(TEXT("LOADINGSTATE"));
    AddPreState<UIBroadcastUserObserverState>(TEXT("BROADCASTUSEROBSERVERSTATE"));
    AddPreState<UIInitialStateInNoLogin>(TEXT("INITIALSTATEINNOLOGINSTATE"));
    AddPreState<UITrainingRoomState>(TEXT("TRAININGROOMSTATE"));
    AddPreState<UIArenaGamingState>(TEXT("ARENAGAMINGSTATE"));
    AddPreState<UIGameState>(TEXT("ARENAPICKSTATE"));
    AddPreState<UIGameState>(TEXT("ARENABATTLESTATE"));
    AddPreState<UIGameState>(TEXT("ARENAOBSERVERSTATE"));
}

void UIGameStateManager::DestroyState()
{
    m_pCurrentState = nullptr;
    for (UIGameState* State : m_States)
        delete State;
    m_States.Empty();
    m_RegisteredWindows.clear();
    m_CurrentName.Empty();
    // The log holds indexes into m_States, which mean nothing once the states are gone.
    m_LogStates.Empty();
    m_LogTimes.Empty();
}

INT UIGameStateManager::IsWindowInCurrentState(NCWindowBase* Window) const
{
    guard(UIGameStateManager::IsWindowInCurrentState);
    // Before the first completed change there is no current state: the call reports an error and
    // answers 0.
    if (!m_pCurrentState)
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("IsWindowInCurrentState failed because current state is not defined!!"));
        return 0;
    }
    return m_pCurrentState->IsWindowInState(Window);
    unguard;
}

void UIGameStateManager::AddStateChangeLog(UIGameState* State)
{
    // The log stops when full and keeps its oldest entries: indexes 0 to MaxLogIndex are filled,
    // and later changes go unrecorded.
    if (m_LogStates.Num() > MaxLogIndex)
        return;
    m_LogStates.AddItem(State ? m_States.FindItemIndex(State) : NoStateIndex);
    m_LogTimes.AddItem(NowMilliseconds());
}

INT UIGameStateManager::GetStateChangeLog(INT Index, FString& Name, INT& Milliseconds) const
{
    // Entry 0 has no predecessor to measure from, so valid indexes start at 1.
    if (Index < 1 || Index >= m_LogStates.Num())
        return 0;
    // The time from the previous entry to this one: stamps of 1000 and 3500 give 2500. The
    // unsigned subtraction stays right when the clock wraps between them. This is written before
    // the state is checked, so it can change even when the result is 0.
    Milliseconds = static_cast<INT>(m_LogTimes[Index] - m_LogTimes[Index - 1]);
    const INT StateIndex = m_LogStates[Index];
    if (!m_States.IsValidIndex(StateIndex))
        return 0;
    Name = m_States[StateIndex]->GetStateName();
    return 1;
}

void UIGameStateManager::ShowUI(NCWindowBase* Window)
{
    if (!Window)
        return;
    // Shown-by-default windows appear; other XML or Flash windows are hidden. A window of neither
    // kind without that style keeps its present visibility.
    if (Window->GetWindowStyle() & NCWS_ShownByDefault)
        Window->ShowWindow();
    else if (Window->IsXMLWnd() || Window->IsGFxFlashWnd())
        Window->HideWindow();
}
