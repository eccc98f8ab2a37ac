// The fixture of the states and console-services tests: a console built and initialised as the
// host does it, a recorder of raised UI events, and windows that journal their state traffic.
#pragma once

#include "ExactText.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Journal.h"
#include "TestScripts.h"
#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"
#include "Console/NConsoleWnd.h"
#include "Binding/UIScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

inline constexpr const TCHAR* STATES_TEST_PACKAGE = TEXT("StatesTests");

// UI events that several of the states tests listen to.
inline constexpr INT ScriptMessage = 580;
inline constexpr INT InputMethod = 1500;
inline constexpr INT ChatMessage = 540;

// The parameter text of a chat system line (UI event ChatMessage) showing Text.
FString ChatSystemLine(const FString& Text);
// A coloured piece of a styled chat line as the chat window receives it.
FString StyledChatPiece(const FString& Text, DWORD Color, INT Flag);

// One raised UI event as a listener received it.
struct FRaisedEvent
{
    INT EventID;
    FString Param;
};

// A window that notes its state traffic in the journal: "show W", "hide W", "clear W", "packet W",
// "enter W STATE" / "leave W STATE" (messages 0x516 / 0x517), "dragend W" (0x504), "close W" (a
// close request, 0x501 with 0xF000001D). Its script
// object, when it has one, notes "script-enter W NAME" / "script-exit W NAME" for the script events.
class NCStateJournalWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCStateJournalWnd, NCWnd)

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void ShowWindow() override;
    void HideWindow() override;
    void Clear() override;
    void SendPacketWhenHiding() override;
    UUIScript* GetUIScript() override { return Script ? Script : Super::GetUIScript(); }
    void SetClosingOnESC(UBOOL bClosing) { m_bClosingOnESC = bClosing; }

    UUIScript* Script = nullptr;
};


class StatesTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Listens to the events; what they raise is kept in Events.
    void Listen(std::initializer_list<INT> EventIDs);
    // Listens to the events as a Flash window does: only what reaches the Flash UI is kept.
    void ListenFlash(std::initializer_list<INT> EventIDs);
    // The parameter texts of the recorded events of one id, in order.
    TArray<FString> EventParams(INT EventID) const;
    INT EventCount(INT EventID) const { return EventParams(EventID).Num(); }
    // Defines the system messages, each with the text "message <id>".
    static void DefineMessages(std::initializer_list<INT> Ids);
    // The ids of the system messages shown (UI event ScriptMessage, when listened to), in order.
    TArray<INT> ShownMessages() const;

    // A journaling window under the root window, registered with Style.
    NCStateJournalWnd* AddWnd(const TCHAR* Name, DWORD Style);
    // Gives the window a script object of its own, which journals the state events.
    void GiveScript(NCStateJournalWnd* Window);
    // Runs the console's tick, then moves the host's frame counter on.
    void TickFrames(INT Count);
    // Starts a new console as the host does with only the script UI: its root window has none of
    // the native windows (no lobby window among them). Listen again afterwards.
    void RestartWithoutNativeWindows();
    // Replaces the content of an ini file of the configuration cache.
    static void SetIniText(const TCHAR* Filename, const char* Utf8);
    // The arguments of every recorded network request of the operation, joined by "|".
    TArray<FString> Requests(const TCHAR* Operation) const;

    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
    TArray<FRaisedEvent> Events;
    std::filesystem::path TempFolder;
    std::filesystem::path PreviousFolder;

private:
    // A listener script whose events go to Events; null (a failure) when it could not be made.
    UUIScript* NewListener();

    static inline int GameWindow = 0;
    FTestScripts Scripts;
};
