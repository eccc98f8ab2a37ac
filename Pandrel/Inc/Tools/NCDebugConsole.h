// NCDebugConsole: the builders' one-line debug console along the bottom of the screen, which the
// root window makes hidden and a builder's Ctrl+Shift+Tab shows and focuses. Its edit box fills
// the window and starts with the prompt "> "; Enter hands the line behind the prompt to the chat
// line processor (builder commands included) and hides the console, Escape hides it, and every
// hide resets the line to the bare prompt. The prompt mends itself when typing reaches into it.
#pragma once

#include "Window/NCWnd.h"

class NCEditBox;

class PANDREL_API NCDebugConsole : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCDebugConsole, NCWnd)

public:
    static constexpr DWORD ConsoleEditBoxID = 0xAADDCC01u;

    NCEditBox* GetConsoleEditBox() const { return m_pConsoleEditBox; }

    // The edit box's notifications go to OnConsoleEditBox.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Hides the window, then resets the line.
    void HideWindow() override;
    INT OnCreate() override;
    // One notification of the edit box: 1 Enter, 6 text changed, 7 Escape, 8 caret moved.
    virtual INT OnConsoleEditBox(INT Code);
    // The line back to the bare prompt, shown from its first character.
    virtual void ClearCommand();

private:
    // A text that lost part of its prompt gets it back; a line emptied to ">" or less resets.
    void RepairPrompt();

    NCEditBox* m_pConsoleEditBox = nullptr;
};
