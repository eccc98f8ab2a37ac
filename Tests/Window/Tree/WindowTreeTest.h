// Windows that journal what reaches them and expose their state to the tests, a script class
// whose events journal, and two fixtures: the root window manager with the root window
// "Console", and a whole console on an engine for what needs the frame time or the viewport.
#pragma once

#include "ExactText.h"
#include "GameEngine.h"
#include "Journal.h"
#include "TestScripts.h"
#include "TestWindows.h"
#include "Window/NCConsole.h"
#include "Controls/NCFrameCtrl.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"
#include "Console/NConsoleWnd.h"
#include "Binding/UIScript.h"
#include "Handles/UWindowHandle.h"

#include <gtest/gtest.h>

#include <type_traits>

inline constexpr const TCHAR* TREE_TEST_PACKAGE = TEXT("WindowTreeTests");

// A window whose protected state the tests reach. It notes "focus+ Name", "focus- Name",
// "load Name" and "notify Name Id" in the journal. Its script handle is made at registration and
// names the window; given a script it raises its events there, as a frame window does.
class NCTreeWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCTreeWnd, NCWnd)

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    UBOOL IsHasEditAbility() override { return bEditAbility; }
    UUIScript* GetUIScript() override { return Script ? Script : Super::GetUIScript(); }
    void CreateScriptHandle() override;
    void SetAlpha(FLOAT Alpha, FLOAT Time, UBOOL bReset) override;
    void AlphaTransitionFinished() override { ++AlphaFinishedCount; }
    void PositionTransitionFinished() override { ++PositionFinishedCount; }
    void Destroy() override;

    void SetHUD(UBOOL bHUD) { m_bHUD = bHUD; }
    void SetUnConditionalShow(UBOOL bShow) { m_bUnConditionalShow = bShow; }
    void SetCanBeShownDuringScene(UBOOL bShow) { m_bCanBeShownDuringScene = bShow; }
    void SetExitState(UBOOL bExit) { m_bExitState = bExit; }
    void SetFrameDecoration(NCWnd* Frame) { m_pFrame = Frame; }
    void SetResizeGrip(NControl* Grip) { m_pResizeFrame = Grip; }
    void StartAlphaTransition(FLOAT From, FLOAT To, FLOAT Time);
    FLOAT GetMoveTargetX() const { return m_fMoveTargetX; }
    FLOAT GetMoveTargetY() const { return m_fMoveTargetY; }
    UBOOL IsLButtonDown() const { return m_bLButtonDown; }

    UBOOL bEditAbility = 0;
    // Its answer to 0x501 from a control.
    INT NotifyResult = 0;
    UUIScript* Script = nullptr;
    TArray<FLOAT> Alphas;
    INT AlphaFinishedCount = 0;
    INT PositionFinishedCount = 0;
};

// A control that journals the notifications it receives.
class NCTreeControl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCTreeControl, NControl)

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;

    INT NotifyResult = 0;
};

// Windows registered as the framework's container classes, for the class-name tests.
class NCTreeFrameWnd : public NCTreeWnd
{
    DECLARE_SCRIPT_CLASS(NCTreeFrameWnd, NCTreeWnd)
};
class NCTreeScrollWnd : public NCTreeWnd
{
    DECLARE_SCRIPT_CLASS(NCTreeScrollWnd, NCTreeWnd)
};
class NCTreeItemWnd : public NCTreeScrollWnd
{
    DECLARE_SCRIPT_CLASS(NCTreeItemWnd, NCTreeScrollWnd)
};

// A Flash window that journals the focus it loses.
class NCTreeFlashWnd : public NCWindowBase
{
    DECLARE_SCRIPT_CLASS(NCTreeFlashWnd, NCWindowBase)

    UBOOL IsGFxFlashWnd() override { return 1; }
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
};

// The script class whose events note "OnX Name" in the journal, where Name is the window of the
// handle; OnEvent notes "event Id Text".
UClass* TreeScriptClass();


class WindowTreeTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A window with a name and a rectangle relative to its future parent, registered under
    // Parent; fails the test when refused.
    template <typename T = NCTreeWnd>
    T* AddWnd(NCWindowBase* Parent, const TCHAR* Name, DWORD Style = NCWS_Shown, FLOAT X = 0.f, FLOAT Y = 0.f,
              FLOAT Width = 10.f, FLOAT Height = 10.f)
    {
        T* Window = new T;
        Window->SetWindowName(Name, 0);
        if constexpr (std::is_base_of_v<NCWnd, T>)
            Window->SetPosition(X, Y, Width, Height);
        EXPECT_NE(Parent->RegisterChildWindow(Window, Style), nullptr) << FString(Name).ToUtf8();
        return Window;
    }
    // A script object of the journaling class, deleted after the test.
    UUIScript* NewScript() { return Scripts.Add(TreeScriptClass()); }

    NCVirtualWndMain* Main = nullptr;
    NCWindowBase* Root = nullptr;
    FTestScripts Scripts;
};

// As WindowTreeTest, on the root window of a running console.
class ConsoleWindowTreeTest : public WindowTreeTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    void TickFrames(INT Count, FLOAT Seconds);

    static inline int GameWindow = 0;
    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
};
