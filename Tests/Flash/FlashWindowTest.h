// The fixture of the Flash window tests: a started console in a scratch current folder, movie
// files of the "window" program (a frame of 200 x 100 at (40, 30), and functions that note each
// call with its arguments in the journal as "name(arg,arg)"), and a Flash window script class
// whose script events are noted too ("OnShow", "OnFocus 1 1" ...).
#pragma once

#include "ExactText.h"
#include "GameEngine.h"
#include "Globals.h"
#include "HostConsole.h"
#include "Journal.h"
#include "Printers.h"
#include "Script.h"
#include "TempCurrentFolderTest.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"
#include "Flash/GFxValueUtil.h"
#include "Window/NCConsole.h"

#include <gtest/gtest.h>

class FFlashWindowTest : public FTempCurrentFolderTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    static GFxUIManager* Manager() { return GFxUIManager::GetObjPtr(); }
    NCConsole* Root() const { return Console->GetConsole(); }
    // A movie file "<Name>" (no extension, as windows load them) of the window program in the current folder (" as3" form when asked).
    static void WriteMovie(const TCHAR* Name, bool bAS3 = false);
    // A script object of the test class named Name, with its window made by the manager.
    UGFxUIScript* NewScript(const TCHAR* Name);
    GFxFlashWnd* NewWindow(const TCHAR* Name) { return Manager()->CreateWindowByUIScript(NewScript(Name)); }
    // The journal lines of movie calls (those with "(").
    static TArray<FString> MovieCalls();
    // The window's movie's own notes of the kit calls, and forgetting them.
    static TArray<FString> KitCalls(GFxFlashWnd* Window);

    static inline int GameWindow = 0;
    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
    TArray<UGFxUIScript*> Scripts;
};
