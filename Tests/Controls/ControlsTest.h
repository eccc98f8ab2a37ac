// The fixture of the control tests: a started console on an engine with one viewport and a
// recording canvas, frame windows that journal the notifications they receive, and a script
// class whose events journal. Input goes through the console's window-message entry.
#pragma once

#include "GameEngine.h"
#include "Printers.h"
#include "Controls/NCButton.h"
#include "Window/NCConsole.h"
#include "Controls/NCFrameWnd.h"
#include "Window/NCVirtualWndMain.h"
#include "Console/NConsoleWnd.h"
#include "Binding/UIScript.h"
#include "WinInput.h"

#include <gtest/gtest.h>

inline constexpr const TCHAR* CONTROLS_TEST_PACKAGE = TEXT("ControlsTests");

// In order: script events "OnX [arguments]", notifications "0x501 Id Value" and "0x502 Id Value".
TArray<FString>& ControlsJournal();

// A frame window that journals 0x501 and 0x502 and takes every 0x501.
class NCControlsTestFrame : public NCFrameWnd
{
    DECLARE_SCRIPT_CLASS(NCControlsTestFrame, NCFrameWnd)

    NCControlsTestFrame() = default;
    NCControlsTestFrame(UUIScript* Script, const FString& BackTexture) : NCFrameWnd(Script, BackTexture, 0) {}

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
};

// The script class "Interface.ControlsTestScript" whose events journal.
UClass* ControlsScriptClass();

TArray<FString> Lines(std::initializer_list<const TCHAR*> Items);

class ControlsTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A script object of the journaling class; the frame window given it owns it.
    UUIScript* NewScript();
    // A shown frame window under the root window (or Parent) with the script, at (X, Y).
    NCControlsTestFrame* AddFrame(const TCHAR* Name, UUIScript* Script, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height,
                                  NCWindowBase* Parent = nullptr, const FString& BackTexture = FString());
    // A shown button with the sample textures, at (X, Y) relative to Parent, with control id Id.
    NCButton* AddButton(NCWindowBase* Parent, const TCHAR* Name, INT Id, FLOAT X, FLOAT Y, DWORD Option = 0);
    static void RemoveWnd(NCWindowBase* Window);

    INT Send(UINT Msg, WPARAM wParam, LPARAM lParam);
    // The pointer moves there (with the left button held or not) and the frame routes it.
    void MoveTo(INT X, INT Y, UBOOL bLeftHeld = 0);
    void Press(INT X, INT Y);
    void Release(INT X, INT Y);
    void Tick(INT Frames, FLOAT Seconds);
    void Paint();
    // Paints, then answers the texture draws of the paint, "Name X Y Width Height Alpha".
    TArray<FString> PaintedTiles();
    // The sounds the engine played, "PlaySound Name Flag".
    const TArray<FString>& Sounds() const;

    NCConsole* Root() const { return Console->GetConsole(); }
    UCanvas* Canvas() const { return Engine.GetFirstViewport()->GetCanvas(); }

    static inline int GameWindow = 0;
    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
};
