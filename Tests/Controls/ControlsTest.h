// The fixture of the control tests: a started console on an engine with one viewport and a
// recording canvas, frame windows that journal the notifications they receive, and a script
// class whose events journal. Input goes through the console's window-message entry.
#pragma once

#include "ExactText.h"
#include "GameEngine.h"
#include "Journal.h"
#include "TestScripts.h"
#include "TestWindows.h"
#include "Controls/NCButton.h"
#include "Window/NCConsole.h"
#include "Controls/NCFrameWnd.h"
#include "Window/NCVirtualWndMain.h"
#include "Console/NConsoleWnd.h"
#include "Binding/UIScript.h"
#include "Binding/ScriptStructsControl.h"
#include "WinInput.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

inline constexpr const TCHAR* CONTROLS_TEST_PACKAGE = TEXT("ControlsTests");

// The parameters of a script's OnEvent: a UI event's id and parameter text.
struct FEventParms
{
    INT EventID;
    FString Param;
};

// Where the button tests put their button: the frame window at (100, 100) on the screen, the
// button at (20, 20) inside it; a point inside the button and one outside the frame.
inline constexpr INT ButtonX = 120;
inline constexpr INT ButtonY = 120;
inline constexpr INT InsideX = ButtonX + 10;
inline constexpr INT InsideY = ButtonY + 10;
inline constexpr INT OutsideX = 350;
inline constexpr INT OutsideY = 250;
// A frame at sixty frames a second, and the sound of a button click.
inline constexpr FLOAT SixtiethSecond = 1.f / 60.f;
inline constexpr const TCHAR* ClickSound = TEXT("PlaySound InterfaceSound.click_01 0");

// A frame window that notes notifications "0x501 Id Value" and "0x502 Id Value" in the journal and
// takes every 0x501.
class NCControlsTestFrame : public NCFrameWnd
{
    DECLARE_SCRIPT_CLASS(NCControlsTestFrame, NCFrameWnd)

    NCControlsTestFrame() = default;
    NCControlsTestFrame(UUIScript* Script, const FString& BackTexture) : NCFrameWnd(Script, BackTexture, 0) {}

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
};

// The script class "Interface.ControlsTestScript" whose events note "OnX [argument]" in the
// journal. Listening to the tooltip request, it answers with ControlsTest::TooltipAnswer when set.
UClass* ControlsScriptClass();

class ControlsTest : public ::testing::Test
{
public:
    // The tooltip the journaling script answers every tooltip request with; none while unset.
    static inline std::optional<FCustomTooltip> TooltipAnswer;

protected:
    void SetUp() override;
    void TearDown() override;

    // A script object of the journaling class; the frame window given it owns it.
    static UUIScript* NewScript() { return NewScriptObject(ControlsScriptClass()); }
    // A shown frame window under the root window (or Parent) with the script, at (X, Y).
    NCControlsTestFrame* AddFrame(const TCHAR* Name, UUIScript* Script, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height,
                                  NCWindowBase* Parent = nullptr, const FString& BackTexture = FString());
    // Names the window as the loader does: the name, and the full path name (the parent's path
    // followed by "." and the name, or the name under a window without one) that keys its script
    // handle.
    static void NameAsLoaded(NCWnd* Window, const TCHAR* Name, NCWindowBase* Parent);
    // A shown button with the sample textures, at (X, Y) relative to Parent, with control id Id.
    NCButton* AddButton(NCWindowBase* Parent, const TCHAR* Name, INT Id, FLOAT X, FLOAT Y, DWORD Option = 0);

    // Loads a definition document of these elements into the UI manager's store, makes their
    // scripts and creates the top-level window Name from it; the window, or null. The windows
    // stay in the tree: the UI manager keeps them by name.
    static NCWnd* CreateFromDefinition(const std::string& Elements, const FString& Name);

    INT Send(UINT Msg, WPARAM wParam, LPARAM lParam);
    // The pointer moves there (with the left button held or not), in the viewport and as a
    // window message, and the frame routes it.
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
