/*
 * Starts a console for each test, builds windows under it and runs natives by name. SetUp resets
 * the host globals, opens the viewport and initialises the console, in that order, and TearDown
 * undoes this from the console down. Place is the common path for naming and registering windows,
 * and RemoveWnd reverses it.
 */
#include "HandlesTest.h"
#include "HostConsole.h"


void HandlesTest::SetUp()
{
    appResetHostGlobals();
    GLog->bEchoToStderr = 0;
    DeclareControlTypes();
    // The address of GameWindow merely serves as a window handle; no real window is opened.
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    Console = ConstructHostConsole(Engine);
    ASSERT_NE(Console, nullptr);
    ASSERT_EQ(Console->Init(&Engine), 1);
    ASSERT_NE(Root(), nullptr);
}

void HandlesTest::TearDown()
{
    // Null when SetUp stopped before it had a console.
    if (Console)
    {
        Console->ConditionalDestroy();
        delete Console;
    }
    appDestroyAllSingletons();
    appResetHostGlobals();
    NCWindowBase::SetFocusedHandle(nullptr);
}

void HandlesTest::Place(NCWnd* Window, const TCHAR* Name, NCWnd* Parent, FLOAT X, FLOAT Y, FLOAT Width,
                        FLOAT Height)
{
    Window->SetWindowName(Name, 0);
    // As the loader names them: an unnamed window has no path.
    if (*Name)
        Window->SetFullPathName(Parent ? Parent->GetFullPathNameW() + TEXT(".") + Name : FString(Name));
    Window->SetPosition(X, Y, Width, Height);
    EXPECT_NE((Parent ? static_cast<NCWindowBase*>(Parent) : Root())->RegisterChildWindow(Window, NCWS_Shown), nullptr);
    if (!Parent)
        Manager()->AddWindow(Window, Name);
}

void HandlesTest::RemoveWnd(NCWnd* Window)
{
    // The map entry and the registration are both reached through the window, so they go before
    // the delete.
    if (Window->GetParentWnd() == Root())
        Manager()->RemoveWindow(Window->GetWindowName());
    Window->GetParentWnd()->UnRegisterChildWindow(Window->GetHandle());
    delete Window;
}

UWindowHandle* HandlesTest::HandleOf(const TCHAR* FullName, UClass* HandleClass)
{
    return WindowHandleManager::GetObj()->GetHandle(FullName, HandleClass);
}

void HandlesTest::Run(UObject* Self, const TCHAR* Native, const std::function<void(FScriptCall&)>& Arguments,
                      void* Result)
{
    FScriptCall Call;
    Arguments(Call);
    // A failed ASSERT returns from Run only; the caller carries on with Result as it was preset.
    ASSERT_TRUE(Call.Run(Self, Native, Result)) << FString(Native).ToUtf8();
    EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall()) << FString(Native).ToUtf8();
}

void HandlesTest::Run(UObject* Self, const TCHAR* Native, void* Result)
{
    Run(Self, Native, [](FScriptCall&) {}, Result);
}

FString HandlesTest::GetStringThrough(UObject* Self, const TCHAR* Name)
{
    // The marker text tells an unwritten result from an empty string.
    FString Text = TEXT("untouched");
    if (Name)
        Run(Self, TEXT("GetString"), [Name](FScriptCall& Call) { Call.String(Name); }, &Text);
    else
        Run(Self, TEXT("GetString"), &Text);
    return Text;
}

FString HandlesTest::WindowNameThrough(UWindowHandle* Handle)
{
    FString Name = TEXT("unwritten");
    Run(Handle, TEXT("GetWindowName"), &Name);
    return Name;
}
