/*
 * Builds and takes down the host that the UI manager tests run in, and gives them helpers for
 * windows and log lines. SetUp resets the globals, opens the viewport and starts the console,
 * whose root window then becomes the default parent. TearDown deletes the console before the
 * singletons, then resets the globals for the next test.
 */
#include "UIManagerTest.h"
#include "HostConsole.h"

#include "Log.h"


void UIManagerTest::SetUp()
{
    appResetHostGlobals();
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    Console = ConstructHostConsole(Engine);
    ASSERT_NE(Console, nullptr);
    ASSERT_EQ(Console->Init(&Engine), 1);
    Root = Console->GetConsole();
    ASSERT_NE(Root, nullptr);
}

void UIManagerTest::TearDown()
{
    // Null when SetUp stopped before it had a console.
    if (Console)
    {
        Console->ConditionalDestroy();
        delete Console;
    }
    appDestroyAllSingletons();
    appResetHostGlobals();
}

NCWnd* UIManagerTest::AddWnd(const TCHAR* Name, NCWindowBase* Parent)
{
    NCWnd* Window = new NCWnd;
    Window->SetWindowName(Name, 0);
    EXPECT_NE((Parent ? Parent : Root)->RegisterChildWindow(Window, NCWS_Shown), nullptr);
    return Window;
}

NCWnd* UIManagerTest::AddNamedWnd(const TCHAR* Name)
{
    NCWnd* Window = AddWnd(Name);
    Manager()->AddWindow(Window, Name);
    return Window;
}

INT UIManagerTest::CountLines(const FLogCapture& Log, const TCHAR* Text)
{
    INT Count = 0;
    for (const FLogCapture::FLine& Line : Log.Lines())
        Count += Line.Text.InStr(Text) != INDEX_NONE;
    return Count;
}
