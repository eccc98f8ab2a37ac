// A fixture that plays the host for the UI manager: an engine with one viewport, a started
// console (whose root window ends deep searches), and plain windows under it.
#pragma once

#include "GameEngine.h"
#include "ExactText.h"
#include "Window/NCConsole.h"
#include "Console/NConsoleWnd.h"
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"

#include <gtest/gtest.h>

class UIManagerTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A shown window registered under Parent, the root window when null.
    NCWnd* AddWnd(const TCHAR* Name, NCWindowBase* Parent = nullptr);
    // A top-level window entered in the name map under its name, as creation from a definition does.
    NCWnd* AddNamedWnd(const TCHAR* Name);
    // How many logged lines hold the text.
    static INT CountLines(const class FLogCapture& Log, const TCHAR* Text);

    static XMLUIManager* Manager() { return XMLUIManager::GetObj(); }

    static inline int GameWindow = 0;
    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
    NCConsole* Root = nullptr;
};

