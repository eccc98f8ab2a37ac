// The gaming states: entering switches the input method and the chat to the game; leaving for a
// state that overlays the game only hides the windows, leaving for any other state clears the
// game's windows and data.
#include "Chat/NCChatManager.h"
#include "TextControls/NCIME.h"
#include "Window/NCWnd.h"
#include "Console/NConsoleWnd.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "Console/UIGameStateManager.h"
#include "Imm.h"
#include "Stats.h"

#include <initializer_list>

namespace
{
UBOOL IsAnyOf(const FString& Name, std::initializer_list<const TCHAR*> States)
{
    const FString Proper = UIGameStateManager::MakeProperStateName(Name);
    for (const TCHAR* State : States)
    {
        if (Proper == UIGameStateManager::MakeProperStateName(State))
            return 1;
    }
    return 0;
}

// The game window's input method types the native script, in the sentence mode it had.
void SwitchToNativeConversion()
{
    HIMC Context = ImmGetContext(GConsoleHwnd);
    DWORD Conversion = 0;
    DWORD Sentence = 0;
    ImmGetConversionStatus(Context, &Conversion, &Sentence);
    ImmSetConversionStatus(Context, Conversion | IME_CMODE_NATIVE, Sentence);
    ImmReleaseContext(GConsoleHwnd, Context);
}

void EnterGame()
{
    ExecuteUIEvent(EnterGameEvent, FString());
    if (GLanguageType == 0)
    {
        if (!GIsEnterChatting)
        {
            NCIME::EnableIME();
            SwitchToNativeConversion();
        }
        ExecuteUIEvent(InputMethodEvent, FString());
    }
    if (!GIsEnterChatting)
        NCIME::SetChatIME();
    if (GConsoleWnd)
        GConsoleWnd->ApplyChatEntryMode();
}

// The base exit (through the state's own hiding), then the game's whispers, data and input method.
void LeaveGame(UIGameState& State)
{
    State.UIGameState::OnExit();
    if (GConsoleWnd)
    {
        if (NCXMLChatManager* Chat = GConsoleWnd->GetChatManager())
            Chat->ClearWhisperName();
        GConsoleWnd->ClearGamingData();
    }
    ExecuteUIEvent(LeaveGameEvent, FString());
    NCIME::ReleaseChatIME();
    NCIME::DisableIME(0);
}
}

void UIGamingState::OnEnter()
{
    guard(UIGamingState::OnEnter);
    UIGameState::OnEnter();
    EnterGame();
    // The automatic login has done its work once the game is entered: the performance analysis
    // of the automatic runs starts.
    if (GQvAutoLogin)
        GStats.PerfAnalysisStart();
    GQvAutoLogin = 0;
    unguard;
}

void UIGamingState::OnExit()
{
    guard(UIGamingState::OnExit);
    ExecuteUIEvent(LeavingGameEvent, FString());
    if (IsAnyOf(m_Manager.GetNextStateName(), {TEXT("GamingHideWindowState"), TEXT("OlympiadObserverState"),
                                             TEXT("BroadcastUserObserverState"), TEXT("SpecialCameraState"),
                                             TEXT("TrainingRoomState")}))
        HideUI();
    else
        LeaveGame(*this);
    unguard;
}

void UIGamingState::HideUI()
{
    ForEachWindow([](NCWindowBase* Window) {
        Window->SendPacketWhenHiding();
        Window->HideWindow();
    });
}

void UIArenaGamingState::OnEnter()
{
    guard(UIArenaGamingState::OnEnter);
    UIGameState::OnEnter();
    EnterGame();
    unguard;
}

void UIArenaGamingState::OnExit()
{
    guard(UIArenaGamingState::OnExit);
    ExecuteUIEvent(LeavingGameEvent, FString());
    if (IsAnyOf(m_Manager.GetNextStateName(), {TEXT("GamingHideWindowState"), TEXT("ArenaPickState"),
                                             TEXT("ArenaBattleState"), TEXT("SpecialCameraState")}))
        HideUI();
    else
        LeaveGame(*this);
    unguard;
}

void UITrainingRoomState::OnUpdate()
{
    if (GConsoleWnd)
        GConsoleWnd->OnTrainingRoomStateCheck();
}
