// Windows raise their script events on the script of the nearest enclosing window that owns one,
// with their own script handle first.
#include "ScriptEventsTest.h"

#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"

#include <vector>

namespace
{
constexpr const TCHAR* WINDOW_TEST_PACKAGE = TEXT("ScriptEventsTests");
}

// A window with a script handle; given a script of its own, it answers with it as a frame
// window does, otherwise with its parent's.
class NCScriptedTestWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCScriptedTestWnd, NCWnd)

    UUIScript* GetUIScript() override { return OwnScript ? OwnScript : Super::GetUIScript(); }
    // The handle is made by the test and only attached here, so the test can compare pointers
    // later. Handle must therefore be set before the window is registered with its parent, as
    // AddWnd does.
    void CreateScriptHandle() override { m_pScriptHandle = Handle; }

    // Neither pointer is owned by the window; the fixture made both objects with NewObject and
    // deletes them after the test.
    UUIScript* OwnScript = nullptr;
    UWindowHandle* Handle = nullptr;
};

IMPLEMENT_CLASS(NCScriptedTestWnd, 0, WINDOW_TEST_PACKAGE)

namespace
{
struct FWindowEvent
{
    const TCHAR* Name;
    // With 8-byte pointers the handle fills offsets 0 to 7 and the event's own values start at 8.
    // Two INTs at 8 and 12 make 16 bytes, and a lone key byte at 8 is padded to the same size.
    INT ParmsSize;
};

// The script functions of the window events raised here, with the sizes of their blocks.
const FWindowEvent WindowEvents[] = {
    {TEXT("OnLButtonDown"), 16}, {TEXT("OnLButtonUp"), 16}, {TEXT("OnLButtonDblClick"), 16},
    {TEXT("OnRButtonDown"), 16}, {TEXT("OnRButtonUp"), 16}, {TEXT("OnRButtonDblClick"), 16},
    {TEXT("OnMButtonDown"), 16}, {TEXT("OnMButtonUp"), 16}, {TEXT("OnKeyDown"), 16},
    {TEXT("OnKeyUp"), 16},       {TEXT("OnSetFocus"), 16},  {TEXT("OnMouseMove"), 16},
};

UClass* WindowScriptClass()
{
    static UClass* Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("WindowEventTestWnd"), UUIScript::StaticClass());
        for (const FWindowEvent& Event : WindowEvents)
            Declared->DeclareScriptFunction(Event.Name, Event.ParmsSize);
        return Declared;
    }();
    return Class;
}

class WindowEventTest : public FScriptEventsTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, since it destroys the singletons and XMLUIManager is used
        // right after it.
        FScriptEventsTest::SetUp();
        WindowScriptClass();
        XMLUIManager::GetObj()->InitializeAllUIScript();
        Main = new NCVirtualWndMain;
        Root = NCConsole::CreateRootWindow(Main);
        ASSERT_NE(Root, nullptr);
    }
    void TearDown() override
    {
        // Root has to be unregistered while it still exists, because its handle is asked for here.
        // The scripts and window handles go last, in the base tear-down, so they are still there
        // while Root is being deleted.
        Main->UnRegisterPandrel(Root->GetHandle());
        delete Root;
        delete Main;
        NCWindowBase::SetFocusedHandle(nullptr);
        FScriptEventsTest::TearDown();
    }

    // A window under Parent with a handle of its own and, when given, a script of its own.
    NCScriptedTestWnd* AddWnd(NCWindowBase* Parent, const TCHAR* Name, UUIScript* Script = nullptr)
    {
        NCScriptedTestWnd* Window = new NCScriptedTestWnd;
        Window->SetWindowName(Name, 0);
        Window->SetPosition(0.f, 0.f, 100.f, 100.f);
        Window->OwnScript = Script;
        // The handle is assigned before RegisterChildWindow so that CreateScriptHandle has
        // something to attach. Registration comes last, when name, position and script are set
        // too.
        Window->Handle = NewObject<UWindowHandle>(UWindowHandle::StaticClass());
        EXPECT_NE(Parent->RegisterChildWindow(Window, NCWS_Shown), nullptr);
        return Window;
    }

    // The script events of the capture: the script, the function and the handle that came first.
    struct FRaised
    {
        UObject* Script;
        std::string Function;
        UWindowHandle* Handle;
    };
    static std::vector<FRaised> Raised(const FObjectCapture& Capture)
    {
        std::vector<FRaised> Result;
        for (const FObjectCapture::FCall& Call : Capture.Calls())
        {
            // The capture can hold other kinds of calls, which are skipped. Param at offset 0
            // reads the first pointer of the block, so this works only for events that pass the
            // handle first.
            if (Call.Kind == FObjectCapture::ECall::Event)
                Result.push_back({Call.Object, Utf8(*Call.Name), Call.Param<UWindowHandle*>(0)});
        }
        return Result;
    }

    NCVirtualWndMain* Main = nullptr;
    NCConsole* Root = nullptr;
};
}

TEST_F(WindowEventTest, AControlRaisesOnTheNearestScriptWithItsOwnHandle)
{
    UUIScript* Outer = NewObject<UUIScript>(WindowScriptClass());
    UUIScript* Inner = NewObject<UUIScript>(WindowScriptClass());
    // Frame owns Outer and holds Group, which holds Control; Frame also holds InnerFrame, which
    // owns Inner and holds InnerControl. The way up from Control passes Group and ends at Frame,
    // while from InnerControl it already ends at InnerFrame and does not reach Outer.
    NCScriptedTestWnd* Frame = AddWnd(Root, TEXT("Frame"), Outer);
    NCScriptedTestWnd* Group = AddWnd(Frame, TEXT("Group"));
    NCScriptedTestWnd* Control = AddWnd(Group, TEXT("Control"));
    NCScriptedTestWnd* InnerFrame = AddWnd(Frame, TEXT("InnerFrame"), Inner);
    NCScriptedTestWnd* InnerControl = AddWnd(InnerFrame, TEXT("InnerControl"));

    struct FCase
    {
        UINT Msg;
        const char* Function;
    };
    const FCase Cases[] = {
        {WM_LBUTTONDOWN, "OnLButtonDown"}, {WM_LBUTTONUP, "OnLButtonUp"},     {WM_LBUTTONDBLCLK, "OnLButtonDblClick"},
        {WM_RBUTTONDOWN, "OnRButtonDown"}, {WM_RBUTTONUP, "OnRButtonUp"},     {WM_RBUTTONDBLCLK, "OnRButtonDblClick"},
        {WM_MBUTTONDOWN, "OnMButtonDown"}, {WM_MBUTTONUP, "OnMButtonUp"},
    };
    for (const FCase& Case : Cases)
    {
        for (NCScriptedTestWnd* Window : {Control, Group, InnerControl})
        {
            // A new capture for each message keeps the count at one and makes Calls()[0] the event
            // just raised.
            FObjectCapture Capture;
            // The message goes straight to the window, so its position plays no part. The negative
            // y checks that the sign survives the packing; read as an unsigned 16-bit half, -3
            // would arrive as 65533.
            Window->DispatchWndMsg(Case.Msg, 0, MakePointLParam(5, -3));
            const std::vector<FRaised> Events = Raised(Capture);
            // Exactly one event is allowed: a window further up that also has a script must not
            // receive the same message again.
            ASSERT_EQ(Events.size(), 1u) << Case.Function;
            EXPECT_EQ(Events[0].Function, Case.Function);
            EXPECT_EQ(Events[0].Script, Window == InnerControl ? Inner : Outer) << Case.Function;
            // The script may belong to a window above, but the handle has to be that of the window
            // that got the message; this is how a script tells its controls apart.
            EXPECT_EQ(Events[0].Handle, Window->Handle) << Case.Function;
            EXPECT_EQ(Capture.Calls()[0].Param<INT>(8), 5) << Case.Function;
            EXPECT_EQ(Capture.Calls()[0].Param<INT>(12), -3) << Case.Function;
        }
    }
}

TEST_F(WindowEventTest, AKeyTravelsAsOneByte)
{
    UUIScript* Script = NewObject<UUIScript>(WindowScriptClass());
    NCScriptedTestWnd* Control = AddWnd(AddWnd(Root, TEXT("Frame"), Script), TEXT("Control"));
    FObjectCapture Capture;
    // 0x141 is 0x100 + 0x41, so it does not fit in a byte. The event carries the low byte 0x41 at
    // offset 8, behind the handle.
    Control->DispatchWndMsg(WM_KEYDOWN, 0x141, 0);
    const std::vector<FRaised> Events = Raised(Capture);
    ASSERT_EQ(Events.size(), 1u);
    EXPECT_EQ(Events[0].Function, "OnKeyDown");
    EXPECT_EQ(Events[0].Handle, Control->Handle);
    EXPECT_EQ(Capture.Calls()[0].Param<BYTE>(8), 0x41);
}

TEST_F(WindowEventTest, AWindowWithoutAScriptAboveRaisesNothing)
{
    // Neither window has a script, so the search runs up to the root and finds none.
    NCScriptedTestWnd* Control = AddWnd(AddWnd(Root, TEXT("Plain"), nullptr), TEXT("Control"));
    FObjectCapture Capture;
    // The message still gives a result other than 0; the lack of a script only means that no event
    // is raised.
    EXPECT_NE(Control->DispatchWndMsg(WM_LBUTTONDOWN, 0, MakePointLParam(1, 1)), 0);
    EXPECT_TRUE(Raised(Capture).empty());
}
