/*
 * Writes down what happens to the test windows and builds the window tree they live in. Messages
 * and deletions go to the shared journal, which is emptied before and after each test, while
 * OnCreate stores what the window could see at that moment. The manager is created before the root
 * window and outlives it.
 */
#include "WindowCoreTest.h"

IMPLEMENT_CLASS(NCTestWnd, 0, WINDOW_CORE_TEST_PACKAGE)
IMPLEMENT_CLASS(NCTestFlashWnd, 0, WINDOW_CORE_TEST_PACKAGE)

INT NCTestWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    switch (Msg)
    {
    case WM_CREATE:
        Note(TEXT("create ") + GetWindowName());
        break;
    case WM_DESTROY:
        Note(TEXT("destroy ") + GetWindowName());
        break;
    case WM_NC_GOTFOCUS:
        Note(TEXT("focus+ ") + GetWindowName());
        break;
    case WM_NC_LOSTFOCUS:
        Note(TEXT("focus- ") + GetWindowName());
        break;
    default:
        break;
    }
    return Super::DispatchWndMsg(Msg, wParam, lParam);
}

INT NCTestWnd::OnCreate()
{
    RectAtCreate = GetWindowRect();
    HandleAtCreate = GetHandle();
    if (NCWindowBase* Parent = GetParentWnd())
        FoundInParentAtCreate = Parent->FindChildWnd(GetWindowName(), 0);
    return Super::OnCreate();
}

void NCTestWnd::Destroy()
{
    Note(TEXT("delete ") + GetWindowName());
    Super::Destroy();
}

void WindowCoreTest::SetUp()
{
    Journal().Empty();
    Main = new NCVirtualWndMain;
    Root = NCConsole::CreateRootWindow(Main);
    ASSERT_NE(Root, nullptr);
}

void WindowCoreTest::TearDown()
{
    DestroyRoot();
    delete Main;
    NCWindowBase::SetFocusedHandle(nullptr);
    appResetHostGlobals();
    Journal().Empty();
}

void WindowCoreTest::DestroyRoot()
{
    // A test may destroy the root itself; the call from TearDown then does nothing.
    if (!Root)
        return;
    // Needs the manager alive, so TearDown deletes Main only after this.
    Main->UnRegisterPandrel(Root->GetHandle());
    delete Root;
    Root = nullptr;
}

NCTestWnd* WindowCoreTest::MakeWnd(const TCHAR* Name, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height)
{
    NCTestWnd* Window = new NCTestWnd;
    Window->SetWindowName(Name, 0);
    Window->SetPosition(X, Y, Width, Height);
    return Window;
}

NCTestWnd* WindowCoreTest::AddWnd(NCWindowBase* Parent, const TCHAR* Name, DWORD Style, FLOAT X, FLOAT Y,
                                  FLOAT Width, FLOAT Height)
{
    NCTestWnd* Window = MakeWnd(Name, X, Y, Width, Height);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_NE(Parent->RegisterChildWindow(Window, Style), nullptr) << FString(Name).ToUtf8();
    return Window;
}
