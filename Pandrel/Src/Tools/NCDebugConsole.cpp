#include "Tools/NCDebugConsole.h"

#include "Chat/NCChatManager.h"
#include "Console/NConsoleWnd.h"
#include "TextControls/NCEditBox.h"
#include "Window/WindowMessages.h"

IMPLEMENT_SCRIPT_CLASS(NCDebugConsole)

namespace
{
const TCHAR* const DebugConsolePrompt = TEXT("> ");
constexpr INT DebugConsolePromptLength = 2;
// The chat tab a console line counts as typed in.
constexpr INT DebugConsoleChatTab = 0;
}

INT NCDebugConsole::OnCreate()
{
    guard(NCDebugConsole::OnCreate);
    NCWnd::OnCreate();
    m_pConsoleEditBox = new NCEditBox(NCEditBox::EDIT_Default, 0, 1, 0, 0, 0);
    // The console is hidden most of the time: its caret blinks only while it is typed in.
    m_pConsoleEditBox->SetCaretTimerWhileFocused(1);
    m_pConsoleEditBox->SetControlID(static_cast<INT>(ConsoleEditBoxID));
    if (!RegisterChildWindow(m_pConsoleEditBox, NCWS_Shown))
    {
        delete m_pConsoleEditBox;
        m_pConsoleEditBox = nullptr;
        appFailAssert("m_pConsoleEditBox", "NDebugConsole", 35);
        return 1;
    }
    m_pConsoleEditBox->SetAnchor(1, NCPoint{0.f, 0.f});
    m_pConsoleEditBox->SetWindowSizeRel(1.f, 1.f, 0, 0, nullptr);
    m_pConsoleEditBox->SetEnableCopynPaste(NCEditBox::COPYPASTE_On);
    ClearCommand();
    return 1;
    unguard;
}

INT NCDebugConsole::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCDebugConsole::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == WM_NC_NOTIFY && static_cast<DWORD>(wParam) == ConsoleEditBoxID)
        return OnConsoleEditBox(static_cast<INT>(lParam));
    return 0;
    unguard;
}

void NCDebugConsole::HideWindow()
{
    guard(NCDebugConsole::HideWindow);
    NCWnd::HideWindow();
    ClearCommand();
    unguard;
}

void NCDebugConsole::ClearCommand()
{
    if (!m_pConsoleEditBox)
        return;
    m_pConsoleEditBox->Clear();
    m_pConsoleEditBox->AddString(DebugConsolePrompt, 1);
    m_pConsoleEditBox->SetShowStartNum();
}

INT NCDebugConsole::OnConsoleEditBox(INT Code)
{
    guard(NCDebugConsole::OnConsoleEditBox);
    if (!m_pConsoleEditBox)
        return 1;
    switch (Code)
    {
    case NCEditBox::NOTIFY_Complete:
    {
        const FString Line = FString(m_pConsoleEditBox->GetBuffer()).Mid(DebugConsolePromptLength);
        if (NCChatManager* Chat = GConsoleWnd ? GConsoleWnd->GetChatManager() : nullptr)
            Chat->ProcessChatLine(Line, DebugConsoleChatTab);
        HideWindow();
        break;
    }
    case NCEditBox::NOTIFY_Escape:
        HideWindow();
        break;
    case NCEditBox::NOTIFY_Changed:
        RepairPrompt();
        break;
    case NCEditBox::NOTIFY_CaretMoved:
    {
        // A line shorter than the prompt steps its caret right once per character it lacks; a
        // line of the prompt's length or more keeps its caret where it went.
        const TCHAR* Buffer = m_pConsoleEditBox->GetBuffer();
        const INT Length = Buffer ? appStrlen(Buffer) : 0;
        for (INT Step = Length; Step < DebugConsolePromptLength; ++Step)
            m_pConsoleEditBox->MoveCursorRight(0);
        break;
    }
    default:
        break;
    }
    return 1;
    unguard;
}

void NCDebugConsole::RepairPrompt()
{
    const TCHAR* Buffer = m_pConsoleEditBox->GetBuffer();
    const FString Text = Buffer ? FString(Buffer) : FString();
    if (Text.Len() == 0 || Text == TEXT(">"))
    {
        ClearCommand();
        return;
    }
    if (Text.Left(DebugConsolePromptLength) == DebugConsolePrompt)
        return;
    // The character typed over the prompt goes; the rest follows a new prompt.
    const FString Repaired = FString(DebugConsolePrompt) + Text.Mid(1);
    m_pConsoleEditBox->Clear();
    m_pConsoleEditBox->AddString(*Repaired, 1);
}
