// The fixture of the text box, link box and linked line tests: a started console on an engine
// with one recording viewport, the fixed-advance font (10 pixels a character, lines 12 high) as
// the default font, and a frame window "Frame" at (100, 100), 300 x 200, whose children the tests
// make. A listener script notes every UI event it is registered for as "event Id Text".
#pragma once

#include "ExactText.h"
#include "GameEngine.h"
#include "Journal.h"
#include "Printers.h"
#include "TestScripts.h"
#include "TestWindows.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCFrameWnd.h"
#include "Window/NCConsole.h"
#include "WinInput.h"

#include <gtest/gtest.h>

class NCTextBoxesTestFrame : public NCFrameWnd
{
    DECLARE_SCRIPT_CLASS(NCTextBoxesTestFrame, NCFrameWnd)

    NCTextBoxesTestFrame() = default;
    explicit NCTextBoxesTestFrame(UUIScript* Script) : NCFrameWnd(Script, FString(), 0) {}

    // Notes the mouse messages its children pass on: "parent Msg X Y".
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
};

class TextBoxesTest : public ::testing::Test
{
protected:
    static constexpr INT Advance = 10;
    static constexpr INT LineHeight = 12;
    static constexpr FLOAT FrameX = 100.f;
    static constexpr FLOAT FrameY = 100.f;

    void SetUp() override;
    void TearDown() override;

    // A shown child of the frame at (X, Y) inside it, W x H, named Name.
    template <typename T>
    T* Add(T* Control, const TCHAR* Name, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height)
    {
        Control->SetWindowName(Name, 0);
        Control->SetPosition(X, Y, Width, Height);
        EXPECT_NE(Frame->RegisterChildWindow(Control, NCWS_Shown), nullptr);
        return Control;
    }
    // Registers the listener for these UI events.
    void Listen(std::initializer_list<INT> EventIDs);
    INT Send(UINT Msg, WPARAM wParam, LPARAM lParam);
    void MoveTo(INT X, INT Y);
    void Paint();
    const TArray<FCanvasCall>& Calls() const { return Canvas()->GetCalls(); }
    // The recorded texts, "X,Y Text": where the first line starts, in canvas coordinates.
    TArray<FString> DrawnTexts() const;
    // The names of the textures drawn, in order.
    TArray<FString> DrawnTextures() const;
    UCanvas* Canvas() const { return Engine.GetFirstViewport()->GetCanvas(); }
    UFontManager* Fonts() { return Engine.GetFontManager(); }

    static inline int GameWindow = 0;
    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
    NCTextBoxesTestFrame* Frame = nullptr;
    FTestScripts Scripts;
};
