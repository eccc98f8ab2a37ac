/*
 * Prepares the editor on top of the paint fixture and turns test gestures into input messages. A
 * sheet of screen size is entered in the UI manager first and serves as the default parent of
 * editable windows. The helpers for selection and rectangles give text that the tests can compare
 * directly.
 */
#include "EditorTest.h"
#include "ControlTypes.h"

#include "Loader/XMLUIManager.h"
#include "Window/NCEditorInfo.h"

void EditorTest::SetUp()
{
    PaintTest::SetUp();
    GQvIsUIEditor = 1;
    DeclareControlTypes();
    Sheet = AddWnd(TEXT("Sheet"), 0, 0, static_cast<FLOAT>(GSEKScreenX), static_cast<FLOAT>(GSEKScreenY));
    XMLUIManager::GetObj()->AddWindow(Sheet, TEXT("Sheet"));
    Recorder.Listen({EditorTrackerAttachedEvent, EditorTrackerClearedEvent, EditorPropertyChangedEvent});
}

void EditorTest::TearDown()
{
    Recorder.DeleteListeners();
    PaintTest::TearDown();
}

NCPaintTestWnd* EditorTest::AddEditable(const TCHAR* Name, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height,
                                        NCWindowBase* Parent)
{
    NCPaintTestWnd* Window = AddWnd(Name, X, Y, Width, Height, Parent ? Parent : Sheet, NCWS_Shown | NCWS_Editable);
    // The history ignores windows without a known control type, so changes to this window would
    // otherwise not be recorded.
    Window->SetControlType(1);
    // The record must agree with the placement: a later change of one offset then leaves the other
    // coordinate where it was.
    NCEditorInfo* Info = Window->GetEditorInfo();
    Info->OffsetX = X;
    Info->OffsetY = Y;
    XMLUIManager::GetObj()->AddWindow(Window, Name);
    return Window;
}

void EditorTest::MovePointer(INT X, INT Y)
{
    UViewport* Viewport = Engine.GetFirstViewport();
    Viewport->MouseX = static_cast<FLOAT>(X);
    Viewport->MouseY = static_cast<FLOAT>(Y);
}

void EditorTest::Press(INT X, INT Y)
{
    MovePointer(X, Y);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(X, Y));
}

void EditorTest::MoveTo(INT X, INT Y, WPARAM Buttons)
{
    MovePointer(X, Y);
    Send(WM_MOUSEMOVE, Buttons, MakePointLParam(X, Y));
    // A move message can stay pending in the manager; handling it here makes its effect visible
    // when MoveTo returns.
    Main()->ProcessPendingMouseMoveMessage();
}

void EditorTest::Release(INT X, INT Y)
{
    MovePointer(X, Y);
    Send(WM_LBUTTONUP, 0, MakePointLParam(X, Y));
}

TArray<FString> EditorTest::Selection() const
{
    TArray<FString> Names;
    for (const NCTracker* Tracker : Trackers()->GetTrackerList())
        Names.AddItem(Tracker->GetTargetWnd() ? Tracker->GetTargetWnd()->GetWindowName() : FString(TEXT("-")));
    return Names;
}

FString EditorTest::LastSelected() const
{
    const NCTracker* Last = Trackers()->GetLastTracker();
    return Last && Last->GetTargetWnd() ? Last->GetTargetWnd()->GetWindowName() : FString();
}

FString EditorTest::RectText(NCWindowBase* Window)
{
    const NCRect Rect = Window->GetWindowRect();
    // %g writes whole numbers without decimals, as in "100 100 50 40".
    return FString::Printf(TEXT("%g %g %g %g"), Rect.X, Rect.Y, Rect.Width, Rect.Height);
}
