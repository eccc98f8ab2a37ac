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
constexpr INT DebugConsoleBoxAnchor = 1;
}

INT NCDebugConsole::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCDebugConsole::DispatchWndMsg);
    if (Msg == WM_NC_NOTIFY && static_cast<DWORD>(wParam) == ConsoleEditBoxID)
        return OnConsoleEditBox(static_cast<INT>(lParam));
    return NCWnd::DispatchWndMsg(Msg, wParam, lParam);
    unguard;
}

void NCDebugConsole::HideWindow()
{
    guard(NCDebugConsole::HideWindow);
    NCWnd::HideWindow();
    ClearCommand();
    unguard;
}

INT NCDebugConsole::OnCreate()
{
    guard(NCDebugConsole::OnCreate);
    NCWnd::OnCreate();
    auto* Box = new NCEditBox(NCEditBox::EDIT_Default, 0, 0, 0, 0, 0);
    Box->SetControlID(ConsoleEditBoxID);
    if (RegisterChildWindow(Box, NCWS_Shown))
        m_pConsoleEditBox = Box;
    else
        delete Box;
    check(m_pConsoleEditBox);
    m_pConsoleEditBox->SetAnchor(DebugConsoleBoxAnchor, NCPoint{0.f, 0.f});
    m_pConsoleEditBox->SetWindowSizeRel(1.f, 1.f, 0, 0, nullptr);
    m_pConsoleEditBox->SetEnableCopynPaste(1);
    ClearCommand();
    return 1;
    unguard;
}

INT NCDebugConsole::OnDestroy()
{
    m_pConsoleEditBox = nullptr;
    return NCWnd::OnDestroy();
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
        const TCHAR* Text = m_pConsoleEditBox->GetBuffer();
        const FString Line = FString(Text ? Text : TEXT("")).Mid(DebugConsolePromptLength);
        if (GConsoleWnd && GConsoleWnd->GetChatManager())
            GConsoleWnd->GetChatManager()->ProcessChatLine(Line, 0);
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
        MoveCaretBehindPrompt();
        break;
    default:
        break;
    }
    return 1;
    unguard;
}

void NCDebugConsole::ClearCommand()
{
    guard(NCDebugConsole::ClearCommand);
    if (!m_pConsoleEditBox)
        return;
    m_pConsoleEditBox->Clear();
    m_pConsoleEditBox->AddString(DebugConsolePrompt, 1);
    m_pConsoleEditBox->SetShowStartNum();
    unguard;
}

void NCDebugConsole::RepairPrompt()
{
    const TCHAR* Buffer = m_pConsoleEditBox->GetBuffer();
    const FString Text(Buffer ? Buffer : TEXT(""));
    if (Text.IsEmpty() || Text == TEXT(">"))
    {
        ClearCommand();
        return;
    }
    if (Text.Left(DebugConsolePromptLength) == DebugConsolePrompt)
        return;
    const FString Repaired = FString(DebugConsolePrompt) + Text.Right(Text.Len() - 1);
    m_pConsoleEditBox->Clear();
    m_pConsoleEditBox->AddString(*Repaired, 1);
}

void NCDebugConsole::MoveCaretBehindPrompt()
{
    const INT BeforeCaret = m_pConsoleEditBox->GetForeString().Len();
    for (INT Step = BeforeCaret; Step < DebugConsolePromptLength; ++Step)
        m_pConsoleEditBox->MoveCursorRight(0);
}
