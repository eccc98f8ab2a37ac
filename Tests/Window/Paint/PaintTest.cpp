/*
 * Runs a console against a host without a real window and records what its windows receive. A
 * message enters through Send, reaches a test window's DispatchWndMsg, is noted in the journal,
 * and then gets either a preset answer or the base class's handling. Paint runs a pass in which
 * OnPaint stores the alpha, clip and rotation it met. SetUp must have opened the viewport and
 * started the console before the other helpers are used.
 */
#include "PaintTest.h"
#include "HostConsole.h"

#include "Imm.h"
#include "TextureRegistry.h"

IMPLEMENT_CLASS(NCPaintTestWnd, 0, PAINT_TEST_PACKAGE)

FString JournalName(UINT Msg)
{
    switch (Msg)
    {
    case WM_PAINT:
        return TEXT("paint");
    case WM_KEYDOWN:
        return TEXT("keydown");
    case WM_KEYUP:
        return TEXT("keyup");
    case WM_MOUSEMOVE:
        return TEXT("move");
    case WM_LBUTTONDOWN:
        return TEXT("ldown");
    case WM_LBUTTONUP:
        return TEXT("lup");
    case WM_RBUTTONDOWN:
        return TEXT("rdown");
    case WM_RBUTTONUP:
        return TEXT("rup");
    case WM_MOUSEWHEEL:
        return TEXT("wheel");
    case WM_NC_DRAGITEM:
        return TEXT("dragover");
    case WM_NC_DROPITEM:
        // This name also begins "dropsource", so a test that filters the journal by "drop" without
        // a space sees both messages in order.
        return TEXT("drop");
    case WM_NC_DROPITEMSOURCE:
        return TEXT("dropsource");
    case WM_NC_MOUSEOVER:
        return TEXT("over");
    case WM_NC_MOUSEOUT:
        return TEXT("out");
    case WM_NC_POSTPAINT:
        return TEXT("postpaint");
    case WM_NC_LANGUAGECHANGED:
        return TEXT("language");
    case WM_NC_GOTFOCUS:
        return TEXT("focus+");
    case WM_NC_LBUTTONDRAG:
        return TEXT("ldrag");
    default:
        return FString();
    }
}

namespace
{
// The drop-source message names its target: the window's name, "null" for none.
FString TargetName(LPARAM Target)
{
    const auto* Window = reinterpret_cast<const NCWindowBase*>(Target);
    return Window ? Window->GetWindowName() : FString(TEXT("null"));
}
}

INT NCPaintTestWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    const FString Name = JournalName(Msg);
    if (Name.Len() > 0)
    {
        FString Entry = Name + TEXT(" ") + GetWindowName();
        if (Msg == WM_NC_DROPITEMSOURCE)
            Entry = Entry + TEXT(" ") + TargetName(lParam);
        Note(Entry);
    }
    // The key's presence decides, not its value: an answer of 0 also keeps the message from the
    // base class. Messages without a journal name can be answered too.
    const auto Answer = Answers.find(Msg);
    if (Answer == Answers.end())
        return Super::DispatchWndMsg(Msg, wParam, lParam);
    // A refused drop, answered with 0, must not record a target.
    if (Msg == WM_NC_DROPITEM && Answer->second && bRecordsDropTarget)
        GConsoleWnd->SetDropTargetWnd(this);
    return Answer->second;
}

INT NCPaintTestWnd::OnPaint(NCGDevice* Device)
{
    const NCRect Rect = GetWindowRect();
    // The argument 0 intersects with the ancestors' base clip instead of replacing it, so a window
    // cannot widen the area its parents left.
    if (bSetsBaseClip)
        Device->SetBaseClip(0, Rect);
    Device->SetClip(Rect);
    Device->DrawTexture(static_cast<INT>(Rect.X), static_cast<INT>(Rect.Y), static_cast<INT>(Rect.Width),
                        static_cast<INT>(Rect.Height), 0, 0, 4, 4, LoadEngineTexture(TEXT("Default.WhiteTexture")),
                        static_cast<BYTE>(255), 0);
    // Asking for 255 yields the device alpha in effect, the same value the tile above was drawn
    // with.
    PaintedAlpha = Device->GetFinalAlpha(255);
    PaintedClip = Device->GetCanvas()->GetClip();
    bPaintedRotated = Device->GetCanvas()->IsRotated();
    return 1;
}

void PaintTest::SetUp()
{
    appResetHostGlobals();
    Win32Stub_ResetCursors();
    Win32Stub_ResetInput();
    ImmStub_Reset();
    Journal().Empty();
    GLog->bEchoToStderr = 0;
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    Canvas()->SetRasterize(0);
    Console = ConstructHostConsole(Engine);
    // A failed assertion ends SetUp early and skips the test body, but TearDown still runs, which
    // is why it checks Console for null.
    ASSERT_NE(Console, nullptr);
    ASSERT_EQ(Console->Init(&Engine), 1);
    ASSERT_NE(Root(), nullptr);
    // Drops whatever was noted during start-up, so a test begins with an empty journal.
    Journal().Empty();
}

void PaintTest::TearDown()
{
    if (Console)
    {
        Console->ConditionalDestroy();
        delete Console;
        Console = nullptr;
    }
    appDestroyAllSingletons();
    appResetHostGlobals();
    appUseRealClock();
    Win32Stub_ResetCursors();
    Win32Stub_ResetInput();
    ImmStub_Reset();
    Journal().Empty();
}

NCPaintTestWnd* PaintTest::AddWnd(const TCHAR* Name, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height,
                                  NCWindowBase* Parent, DWORD Style)
{
    NCPaintTestWnd* Window = new NCPaintTestWnd;
    Window->SetWindowName(Name, 0);
    // The dotted path the loader gives a window, which keys its script handle.
    const NCWnd* Named = Cast<NCWnd>(Parent);
    // A child "Child" of "Parent" gets "Parent.Child". Without a parent, or with one whose path is
    // empty, the name stands alone; the root window adds nothing.
    Window->SetFullPathName(Named && !Named->GetFullPathNameW().IsEmpty() ? Named->GetFullPathNameW() + TEXT(".") + Name
                                                                          : FString(Name));
    Window->SetPosition(X, Y, Width, Height);
    NCWindowBase* Owner = Parent ? Parent : Root();
    // A fatal assertion cannot be used in a function that returns a value, so a failed
    // registration is reported and the window is still returned.
    EXPECT_NE(Owner->RegisterChildWindow(Window, Style), nullptr) << FString(Name).ToUtf8();
    return Window;
}

void PaintTest::Paint()
{
    // Leaves just this pass's calls on the canvas. The journal is not cleared, so a test comparing
    // two passes empties it in between.
    Canvas()->ClearCalls();
    Console->ConsolePostRender(Canvas());
}

INT PaintTest::Send(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return Console->DispatchWndMsg(GConsoleHwnd, Msg, wParam, lParam);
}

INT PaintTest::Click(INT X, INT Y)
{
    // The caller gets the answer to the press; the answer to the release is dropped.
    const INT Result = Send(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(X, Y));
    Send(WM_LBUTTONUP, 0, MakePointLParam(X, Y));
    return Result;
}
