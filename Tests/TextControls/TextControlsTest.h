// The fixture of the text control tests: a started console whose fonts are one fixed-advance font
// (every character 10 pixels wide, lines 12 high), a frame window that journals the notifications
// it receives, a script class whose edit-box and UI events journal, and an input-method double
// that plays the input method's side of the protocol. Keys and characters go through the
// console's window-message entry to the focused window.
#pragma once

#include "GameEngine.h"
#include "Journal.h"
#include "Printers.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCFrameWnd.h"
#include "TextControls/NCEditBox.h"
#include "TextControls/NCIME.h"
#include "Window/NCConsole.h"

#include <gtest/gtest.h>

#include <initializer_list>

inline constexpr const TCHAR* TEXT_CONTROLS_TEST_PACKAGE = TEXT("TextControlsTests");
// Every character of the test font advances this far.
inline constexpr INT CharWidth = 10;
inline constexpr INT FontHeight = 12;

// The journal (Journal.h) holds in order: notifications "0x501 Id Value", script events
// "OnX Argument", UI events "Event Id Param".

// A frame window that journals 0x501 and takes it.
class NCTextTestFrame : public NCFrameWnd
{
    DECLARE_SCRIPT_CLASS(NCTextTestFrame, NCFrameWnd)

    NCTextTestFrame() = default;
    explicit NCTextTestFrame(UUIScript* Script) : NCFrameWnd(Script, FString(), 0) {}

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
};

// The input method's side of the protocol as an input method plays it: a composition starts,
// changes, is committed and ends; candidate and composition boxes when asked for.
class NCTestIME : public NCIME
{
    DECLARE_SCRIPT_CLASS(NCTestIME, NCIME)

    NCTestIME() = default;

    NCCompositeBox* GetCompositeBox() override { return m_pCompositeBox; }

    void StartComposition();
    // The composition text with its attribute bytes (none: all input).
    void Compose(const TCHAR* Text, std::initializer_list<BYTE> Attributes = {});
    void Commit(const TCHAR* Text);
    // The status back to idle and, with bNotify, the end message.
    void EndComposition(UBOOL bNotify);
    // A candidate box (and a composition box) as this input method's children.
    NCCandidateBox* AddCandidateBox(FLOAT Width);
    NCCompositeBox* AddCompositeBox();
    // Asks the control where to show the candidate box; the answer is kept.
    void AskCandidateBoxPosition();
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;

    void FinalizeString() override { ++FinalizeCount; }

    INT ShownAtX = 0;
    INT ShownAtY = 0;
    INT FinalizeCount = 0;

private:
    NCCompositeBox* m_pCompositeBox = nullptr;
};

class TextControlsTest : public ::testing::Test
{
public:
    // Frame at (100, 100), 400 x 200; the box at (20, 20) in it unless placed elsewhere.
    static constexpr INT FrameX = 100;
    static constexpr INT FrameY = 100;
    static constexpr INT BoxId = 21;

    void SetUp() override;
    void TearDown() override;

    // A shown edit box in the frame (id BoxId, name "Edit"), focused.
    NCEditBox* AddBox(NCEditBox* Box, FLOAT Width = 200.f, FLOAT Height = 20.f, FLOAT X = 20.f, FLOAT Y = 20.f);
    // The box's input method: a test double attached to its manager, active while the box is
    // focused.
    NCTestIME* AttachIME(NCEditBox* Box);

    // Plays input: characters as typed (258); "{Name}" presses and releases a key, "{+Name}"
    // holds it down and "{-Name}" lets it go. Names: Back Enter Shift Ctrl Caps Escape End Home
    // Left Up Right Down Delete C V X.
    void Type(const TCHAR* Script);
    // The answer of the key-down message alone.
    INT PressKey(INT Key);
    void Click(INT X, INT Y);
    void DragTo(INT X, INT Y);
    void Paint();
    static FString Text(NCEditBox* Box) { return Box->GetForeString() + TEXT("|") + Box->GetBackString(); }
    UCanvas* Canvas() const { return Engine.GetFirstViewport()->GetCanvas(); }
    // The recorded calls of the operation, in order.
    TArray<FCanvasCall> CallsOf(ECanvasOp Op) const;

    static inline int GameWindow = 0;
    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
    NCTextTestFrame* Frame = nullptr;
    UUIScript* Script = nullptr;
};
