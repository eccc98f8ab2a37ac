/*
 * Turns the messages and script events that reach the test windows into text lines in one shared
 * journal, which tests can compare in order. Windows note messages in their DispatchWndMsg
 * overrides, while the script class notes events from handlers that read a raw parameter block.
 * The fixtures clear the global state, declare the script class, initialize the UI scripts and
 * only then create the root window, either directly or through a console. Teardown removes the
 * windows before the script objects and clears the global state again, so that no test sees what
 * another left behind.
 */
#include "WindowTreeTest.h"
#include "HostConsole.h"

#include "FontManager.h"
#include "WinInput.h"
#include "Loader/XMLUIManager.h"

#include <cstring>

IMPLEMENT_CLASS(NCTreeWnd, 0, TREE_TEST_PACKAGE)
IMPLEMENT_CLASS(NCTreeControl, 0, TREE_TEST_PACKAGE)
IMPLEMENT_CLASS(NCTreeFlashWnd, 0, TREE_TEST_PACKAGE)

// Registered under the names of the framework's container classes.
#define IMPLEMENT_CLASS_NAMED(TClass, RegisteredName)                                                         \
    UClass TClass::PrivateStaticClass(EC_NativeConstructor, sizeof(TClass), 0, TClass::Super::StaticClass(),  \
                                      UObject::StaticClass(), FGuid(), RegisteredName, TREE_TEST_PACKAGE,     \
                                      UObject::StaticConfigName(), 0, &TClass::InternalConstructor,           \
                                      &UObject::StaticConstructor);
IMPLEMENT_CLASS_NAMED(NCTreeFrameWnd, TEXT("CFrameWnd"))
IMPLEMENT_CLASS_NAMED(NCTreeScrollWnd, TEXT("CScrollWnd"))
IMPLEMENT_CLASS_NAMED(NCTreeItemWnd, TEXT("CItemWnd"))

namespace
{
// A null handle is written as "null", so an event that carries no window still gives a readable
// line. For NCTreeWnd the name is the plain window name, since CreateScriptHandle stores that in
// place of a full path.
FString HandleName(UWindowHandle* Handle)
{
    return Handle ? Handle->GetWindowNameWithFullPath() : FString(TEXT("null"));
}

// These structs are the parameter blocks of the script events. Each handler casts the raw block to
// its struct, and the size of the struct is what the function is declared with, so the field order
// and types must match the arguments of the event.
struct FHandleParms
{
    UWindowHandle* Handle;
};
struct FFocusParms
{
    UWindowHandle* Handle;
    DWORD bFocused;
};
struct FPointParms
{
    UWindowHandle* Handle;
    INT X;
    INT Y;
};
struct FKeyParms
{
    UWindowHandle* Handle;
    BYTE Key;
};
struct FDropWndParms
{
    UWindowHandle* Target;
    UWindowHandle* Dropped;
    INT X;
    INT Y;
};
struct FEventParms
{
    INT EventID;
    FString Param;
};
}

UClass* TreeScriptClass()
{
    // The lambda initializes a static, so the class is declared once per process and later calls
    // return the same one, however many fixtures ask for it.
    static UClass* Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("WindowTreeTestScript"), UUIScript::StaticClass());
        Declared->DeclareScriptFunction(TEXT("OnSetFocus"), sizeof(FFocusParms), [](UObject*, void* Parms) {
            const FFocusParms& P = ParmsAs<FFocusParms>(Parms);
            Note(FString::Printf(TEXT("OnSetFocus %s %d"), *HandleName(P.Handle), P.bFocused));
        });
        for (const TCHAR* Name : {TEXT("OnLButtonDown"), TEXT("OnLButtonUp"), TEXT("OnLButtonDblClick"),
                                  TEXT("OnRButtonDown"), TEXT("OnRButtonUp"), TEXT("OnRButtonDblClick"),
                                  TEXT("OnMButtonDown"), TEXT("OnMButtonUp"), TEXT("OnMouseMove")})
        {
            // The handler runs long after this loop has ended, so it captures its own copy of the
            // name. That lets one body serve all events with the same parameters.
            const FString Function = Name;
            Declared->DeclareScriptFunction(Name, sizeof(FPointParms), [Function](UObject*, void* Parms) {
                const FPointParms& P = ParmsAs<FPointParms>(Parms);
                Note(FString::Printf(TEXT("%s %s %d %d"), *Function, *HandleName(P.Handle), P.X, P.Y));
            });
        }
        for (const TCHAR* Name : {TEXT("OnKeyDown"), TEXT("OnKeyUp")})
        {
            const FString Function = Name;
            Declared->DeclareScriptFunction(Name, sizeof(FKeyParms), [Function](UObject*, void* Parms) {
                const FKeyParms& P = ParmsAs<FKeyParms>(Parms);
                Note(FString::Printf(TEXT("%s %s %d"), *Function, *HandleName(P.Handle), P.Key));
            });
        }
        for (const TCHAR* Name : {TEXT("OnMouseOver"), TEXT("OnMouseOut")})
        {
            const FString Function = Name;
            Declared->DeclareScriptFunction(Name, sizeof(FHandleParms), [Function](UObject*, void* Parms) {
                Note(Function + TEXT(" ") + HandleName(ParmsAs<FHandleParms>(Parms).Handle));
            });
        }
        // The only parameter is a string, so the block is the FString itself and needs no struct.
        Declared->DeclareScriptFunction(TEXT("OnDragItemEnd"), sizeof(FString), [](UObject*, void* Parms) {
            Note(TEXT("OnDragItemEnd ") + ParmsAs<FString>(Parms));
        });
        Declared->DeclareScriptFunction(TEXT("OnDropWnd"), sizeof(FDropWndParms), [](UObject*, void* Parms) {
            const FDropWndParms& P = ParmsAs<FDropWndParms>(Parms);
            Note(FString::Printf(TEXT("OnDropWnd %s %s %d %d"), *HandleName(P.Target), *HandleName(P.Dropped), P.X,
                                 P.Y));
        });
        Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FEventParms), [](UObject*, void* Parms) {
            const FEventParms& P = ParmsAs<FEventParms>(Parms);
            // The text is appended as it stands, so event 5 with "A=1" gives "event 5 A=1".
            Note(FString::Printf(TEXT("event %d "), P.EventID) + P.Param);
        });
        return Declared;
    }();
    return Class;
}

// Focus and load messages are noted and then still go to the base class, so the window behaves as
// usual. A notification is answered here with NotifyResult and does not reach the base class.
INT NCTreeWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    switch (Msg)
    {
    case WM_NC_GOTFOCUS:
        Note(TEXT("focus+ ") + GetWindowName());
        break;
    case WM_NC_LOSTFOCUS:
        Note(TEXT("focus- ") + GetWindowName());
        break;
    case WM_NC_LOAD:
        Note(TEXT("load ") + GetWindowName());
        break;
    case WM_NC_NOTIFY:
        // Notifications from the two resize controls are neither noted nor answered here. They go
        // on to the base class, so NotifyResult has no effect on them.
        if (wParam != NCResizeFrameControlID && wParam != NCFreeResizeFrameControlID)
        {
            Note(FString::Printf(TEXT("notify %s %d"), *GetWindowName(), static_cast<INT>(wParam)));
            return NotifyResult;
        }
        break;
    default:
        break;
    }
    return Super::DispatchWndMsg(Msg, wParam, lParam);
}

void NCTreeWnd::CreateScriptHandle()
{
    m_pScriptHandle = Cast<UWindowHandle>(UObject::StaticConstructObject(
        UWindowHandle::StaticClass(), UObject::GetTransientPackage(), FName(), 0, nullptr, GError, nullptr));
    // The name is read once, when the handle is made, so the window must be named before it is
    // registered, as AddWnd does.
    m_pScriptHandle->SetWindowNameWithFullPath(GetWindowName());
}

// The value is recorded and applied at once, with the time and the reset flag ignored, so no fade
// starts from here. StartAlphaTransition sets one up directly.
void NCTreeWnd::SetAlpha(FLOAT Alpha, FLOAT, UBOOL)
{
    Alphas.AddItem(Alpha);
    m_fAlpha = Alpha;
}

void NCTreeWnd::StartAlphaTransition(FLOAT From, FLOAT To, FLOAT Time)
{
    m_fAlpha = From;
    m_fAlphaTarget = To;
    m_fAlphaTime = Time;
    // The rate is signed: from 1 to 0 in 2 gives -0.5. Time is the divisor and must not be zero.
    m_fAlphaRate = (To - From) / Time;
    EnableTick();
}

void NCTreeWnd::Destroy()
{
    // The handle goes first and the pointer is cleared, so the base class finds no handle and a
    // repeated call deletes null, which does nothing.
    delete m_pScriptHandle;
    m_pScriptHandle = nullptr;
    Super::Destroy();
}

// Unlike NCTreeWnd, this answers the resize controls' notifications too, and the base class sees
// none of them.
INT NCTreeControl::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (Msg == WM_NC_NOTIFY)
    {
        Note(FString::Printf(TEXT("notify %s %d"), *GetWindowName(), static_cast<INT>(wParam)));
        return NotifyResult;
    }
    return Super::DispatchWndMsg(Msg, wParam, lParam);
}

INT NCTreeFlashWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    // The note is made before the base class acts, so it stands ahead of anything the base class
    // causes to be journaled.
    if (Msg == WM_NC_LOSTFOCUS)
        Note(TEXT("focus- ") + GetWindowName());
    return Super::DispatchWndMsg(Msg, wParam, lParam);
}

namespace
{
// Runs before and after each test. The journal is emptied last, so lines noted while the other
// state is being cleared are dropped as well.
void ResetState()
{
    appDestroyAllSingletons();
    appResetHostGlobals();
    Win32Stub_ResetInput();
    NCWindowBase::SetFocusedHandle(nullptr);
    NCObject::ClearDragCursorLock();
    Journal().Empty();
}
}

void WindowTreeTest::SetUp()
{
    ResetState();
    TreeScriptClass();
    XMLUIManager::GetObj()->InitializeAllUIScript();
    Main = new NCVirtualWndMain;
    Root = NCConsole::CreateRootWindow(Main);
    // A failed assertion here skips the test body, but GoogleTest still calls TearDown, which is
    // why that checks Root before using it.
    ASSERT_NE(Root, nullptr);
}

void WindowTreeTest::TearDown()
{
    // Root is also null when the console fixture has cleared it. Otherwise the root is
    // unregistered while it still exists, so that Main keeps no handle to a deleted window.
    if (Root)
    {
        Main->UnRegisterPandrel(Root->GetHandle());
        delete Root;
        delete Main;
    }
    // Windows hold plain pointers to these scripts, so the scripts may go only after the windows.
    Scripts.DeleteAll();
    ResetState();
}

void ConsoleWindowTreeTest::SetUp()
{
    ResetState();
    TreeScriptClass();
    XMLUIManager::GetObj()->InitializeAllUIScript();
    // Only the address of GameWindow matters: it serves as a window handle that is not null.
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    Console = ConstructHostConsole(Engine);
    ASSERT_NE(Console, nullptr);
    ASSERT_EQ(Console->Init(&Engine), 1);
    // Main and Root belong to the console here; the fixture only borrows them.
    Main = Console->GetVirtualWndMain();
    Root = Console->GetConsole();
    ASSERT_NE(Root, nullptr);
}

void ConsoleWindowTreeTest::TearDown()
{
    // Clearing Root makes the base TearDown skip its deletes, which would otherwise free the
    // console's windows a second time. The base still deletes the scripts and resets the state, so
    // it runs last.
    Root = nullptr;
    if (Console)
    {
        Console->ConditionalDestroy();
        delete Console;
        Console = nullptr;
    }
    WindowTreeTest::TearDown();
}

// Each frame is a separate tick: 10 frames of 0.1 advance one second in ten steps, which is not
// the same as a single tick of 1.0.
void ConsoleWindowTreeTest::TickFrames(INT Count, FLOAT Seconds)
{
    for (INT Frame = 0; Frame < Count; ++Frame)
        Console->Tick(Seconds);
}
