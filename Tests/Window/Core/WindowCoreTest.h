// Windows that record what reaches them, and a fixture that starts the root window manager and
// the root window "Console" as the console does.
#pragma once

#include "ExactText.h"
#include "Journal.h"
#include "TestWindows.h"
#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"

#include <gtest/gtest.h>

inline constexpr const TCHAR* WINDOW_CORE_TEST_PACKAGE = TEXT("WindowCoreTests");

// An NCWnd that notes in the journal "create Name", "destroy Name", "focus+ Name" and
// "focus- Name" for messages 1, 2, 0x514 and 0x515, and "delete Name" for its deletion; it
// remembers its rectangle and handle as OnCreate saw them.
class NCTestWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCTestWnd, NCWnd)

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    void Destroy() override;

    NCRect RectAtCreate;
    NCWndHandle* HandleAtCreate = nullptr;
    NCWndHandle* FoundInParentAtCreate = nullptr;
};

// A Flash window: an NCWindowBase that says so.
class NCTestFlashWnd : public NCWindowBase
{
    DECLARE_SCRIPT_CLASS(NCTestFlashWnd, NCWindowBase)

    UBOOL IsGFxFlashWnd() override { return 1; }
};

class WindowCoreTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A recording window with a name and a rectangle relative to its future parent.
    static NCTestWnd* MakeWnd(const TCHAR* Name, FLOAT X = 0.f, FLOAT Y = 0.f, FLOAT Width = 10.f,
                              FLOAT Height = 10.f);
    // Makes a recording window and registers it under Parent; fails the test when refused.
    NCTestWnd* AddWnd(NCWindowBase* Parent, const TCHAR* Name, DWORD Style = NCWS_Shown, FLOAT X = 0.f,
                      FLOAT Y = 0.f, FLOAT Width = 10.f, FLOAT Height = 10.f);
    // Unregisters and deletes the root window, as the console's teardown does.
    void DestroyRoot();

    NCVirtualWndMain* Main = nullptr;
    NCConsole* Root = nullptr;
};
