// The observer states: the player's own character is hidden and the chat is closed while
// watching a match, or the name plates switch to the broadcast observer mode.
#include "TextControls/NCIME.h"
#include "Overlays/NCTargetNameManager.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCConsole.h"
#include "Console/NConsoleWnd.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "Console/UIGameStateManager.h"

namespace
{
void HideChatWindow()
{
    // Any missing link, be it the console window, its root or the chat window, makes this do
    // nothing.
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    if (NCWndHandle* Chat = Root ? Root->FindChildWnd(TEXT("ChatWnd"), 1) : nullptr)
        Chat->Window->HideWindow();
}

// The chat entry mode the player chose in the options.
UBOOL ReadEnterChatting()
{
    INT bEnterChatting = 0;
    GConfig->GetInt(TEXT("Communication"), TEXT("EnterChatting"), bEnterChatting, TEXT("Option.ini"));
    return bEnterChatting != 0;
}
}

void CuriousHouseObserverState::OnEnter()
{
    guard(CuriousHouseObserverState::OnEnter);
    UIGameState::OnEnter();
    if (GConsoleWnd)
        GConsoleWnd->HideMyPawn(1);
    // Overrides the player's chosen mode while watching; OnExit puts it back.
    GIsEnterChatting = 1;
    NCIME::DisableIME(1);
    // Comes after the base OnEnter, which shows the state's windows and could otherwise bring the
    // chat back.
    HideChatWindow();
    unguard;
}

void CuriousHouseObserverState::OnExit()
{
    guard(CuriousHouseObserverState::OnExit);
    UIGameState::OnExit();
    if (GConsoleWnd)
        GConsoleWnd->HideMyPawn(0);
    // The mode is read from the options again instead of from a saved copy, so a choice stored
    // there while watching takes effect.
    GIsEnterChatting = ReadEnterChatting();
    unguard;
}

void UIOlympiadObserverState::OnEnter()
{
    guard(UIOlympiadObserverState::OnEnter);
    // The character, chat and input method are handled by the parent state; this one only adds the
    // match's user information and its event.
    CuriousHouseObserverState::OnEnter();
    if (GConsoleWnd)
        GConsoleWnd->InitializeOlyimpiadUserInfo();
    ExecuteUIEvent(OlympiadObserverEvent, FString());
    unguard;
}

void UIOlympiadObserverState::OnExit()
{
    guard(UIOlympiadObserverState::OnExit);
    CuriousHouseObserverState::OnExit();
    // The same call as on entry, made once the parent's exit has finished.
    if (GConsoleWnd)
        GConsoleWnd->InitializeOlyimpiadUserInfo();
    unguard;
}

void UIBroadcastUserObserverState::OnEnter()
{
    guard(UIBroadcastUserObserverState::OnEnter);
    UIGameState::OnEnter();
    if (!GConsoleWnd)
        return;
    // The present mark is handed over before the observer mode starts, as OnExit relies on it for
    // RestorePrevQvMark.
    GConsoleWnd->SetPrevQvMark(GIsQvMark);
    NCTargetNameManager::GetObj()->StartBroadcastObserverMode();
    GConsoleWnd->HideMyPawn(1);
    unguard;
}

void UIBroadcastUserObserverState::OnExit()
{
    guard(UIBroadcastUserObserverState::OnExit);
    UIGameState::OnExit();
    // The same test as in OnEnter, so without a console window neither half of the pair runs.
    if (!GConsoleWnd)
        return;
    GConsoleWnd->RestorePrevQvMark();
    NCTargetNameManager::GetObj()->FinishBroadcastObserverMode();
    GConsoleWnd->HideMyPawn(0);
    unguard;
}
