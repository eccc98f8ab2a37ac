// NCDebugConsole: the builders' one-line debug console across the top of the screen, which the
// root window makes hidden and a builder's Ctrl+Shift+Tab shows. A line entered after its "> "
// prompt runs as a chat line, builder commands included; Enter and Escape hide it, and every hide
// resets the line to the bare prompt.
#pragma once

#include "Window/NCWnd.h"

class NCEditBox;

class PANDREL_API NCDebugConsole : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCDebugConsole, NCWnd)

public:
    static constexpr DWORD ConsoleEditBoxID = 0xAADDCC01;

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void HideWindow() override;
    INT OnCreate() override;
    // The edit box goes with the window's children.
    INT OnDestroy() override;
    // An edit box notification (Enter, text changed, Escape, caret moved).
    virtual INT OnConsoleEditBox(INT Code);
    // Puts the line back to the bare prompt.
    virtual void ClearCommand();

    NCEditBox* GetConsoleEditBox() const { return m_pConsoleEditBox; }

private:
    // Keeps the prompt in front of whatever was typed.
    void RepairPrompt();
    // Keeps the caret behind the prompt.
    void MoveCaretBehindPrompt();

    NCEditBox* m_pConsoleEditBox = nullptr;
};
