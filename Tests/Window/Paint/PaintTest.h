// A fixture that plays the host for the paint pass and input routing: an engine with one
// viewport and a started console, a recording canvas, and windows that journal what reaches them
// and draw their rectangle when painted.
#pragma once

#include "ExactText.h"
#include "GameEngine.h"
#include "Journal.h"
#include "Window/NCConsole.h"
#include "Window/NCGDevice.h"
#include "Window/NCVirtualWndMain.h"
#include "Console/NConsoleWnd.h"
#include "WinCursor.h"
#include "WinInput.h"

#include <gtest/gtest.h>

#include <map>

inline constexpr const TCHAR* PAINT_TEST_PACKAGE = TEXT("PaintTests");

// The journal's short name of a message; empty for a message that is not journaled.
FString JournalName(UINT Msg);

// A window that notes "<message> <window name>" in the journal for the messages of JournalName
// (e.g. "paint A", "ldown B", "dropsource Src Console") and answers with Answers[Msg] when set.
// Painted, it remembers the device alpha and the canvas clip in effect, optionally narrows the base clip
// to its own rectangle for its subtree, clips to its rectangle and fills it with a texture.
class NCPaintTestWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPaintTestWnd, NCWnd)

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnPaint(NCGDevice* Device) override;
    UBOOL IsHasEditAbility() override { return bEditsText; }

    void SetTestAlpha(FLOAT Alpha) { m_fAlpha = Alpha; }

    std::map<UINT, INT> Answers;
    UBOOL bSetsBaseClip = 0;
    UBOOL bEditsText = 0;
    // Accepting a drop records the window as the console's drop target.
    UBOOL bRecordsDropTarget = 0;
    BYTE PaintedAlpha = 0;
    FCanvasClip PaintedClip;
    UBOOL bPaintedRotated = 0;
};


class PaintTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A journaling window named Name (its full path name the parent's followed by "." and Name)
    // at (X, Y) relative to Parent (the root window when null), registered with Style.
    NCPaintTestWnd* AddWnd(const TCHAR* Name, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height,
                           NCWindowBase* Parent = nullptr, DWORD Style = NCWS_Shown);
    // One paint pass over the viewport's canvas, as the host runs it after the world.
    void Paint();
    // The console's window-message entry.
    INT Send(UINT Msg, WPARAM wParam = 0, LPARAM lParam = 0);
    INT Click(INT X, INT Y);

    NCVirtualWndMain* Main() const { return Console->GetVirtualWndMain(); }
    NCConsole* Root() const { return Console->GetConsole(); }
    UCanvas* Canvas() const { return Engine.GetFirstViewport()->GetCanvas(); }
    UInput* Input() const { return Engine.GetFirstViewport()->GetInput(); }

    static inline int GameWindow = 0;
    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
};
