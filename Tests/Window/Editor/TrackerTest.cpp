// The UI editor's trackers driven through the console's input: selecting by click and Shift-click,
// moving and resizing the selection with the pointer, keys, alignment, deletion and the clipboard,
// and the coordinates a moving frame shows.
#include "EditorTest.h"

#include "ClassNatives.h"
#include "Binding/UIScript.h"
#include "Controls/NCFrameWnd.h"
#include "Handles/UWindowHandle.h"
#include "Window/NCTooltipManager.h"

namespace
{
constexpr INT ShiftKey = 16;
constexpr INT ControlKey = 17;

// Runs a native of UUIScript by name, the way a script would reach it. The arguments are pushed by
// the callback, which is left out for natives that take none.
void RunUIScriptNative(const TCHAR* Native, const FNativeArguments& Arguments = {})
{
    TClassNatives<UUIScript>::Run(Native, Arguments);
}
}

class TrackerTest : public EditorTest
{
protected:
    // Presses and releases at the centre of the window's present rectangle, so it still hits a
    // window that was moved or resized. A window at 100, 100 of 50 by 40 is clicked at 125, 120.
    void Click(NCWindowBase* Window, UBOOL bShift = 0)
    {
        const NCRect Rect = Window->GetWindowRect();
        const INT X = static_cast<INT>(Rect.X + Rect.Width / 2);
        const INT Y = static_cast<INT>(Rect.Y + Rect.Height / 2);
        Input()->SetKeyDown(ShiftKey, bShift);
        Press(X, Y);
        Release(X, Y);
        // Shift is released again so that it does not leak into the next gesture.
        Input()->SetKeyDown(ShiftKey, 0);
    }
    // Selects the windows in order, the last one last.
    void Select(std::initializer_list<NCWindowBase*> Windows)
    {
        // The first click is plain and the others hold Shift, which adds them. Shift on a window
        // that is already selected removes it, so neither name a window twice nor pass one that is
        // still selected in a later place. A plain click on a selected window also keeps the rest
        // of the selection.
        UBOOL bShift = 0;
        for (NCWindowBase* Window : Windows)
        {
            Click(Window, bShift);
            bShift = 1;
        }
    }
    // The point of a handle of the last tracker, inside the handle.
    static LPARAM HandleCentre(NCTracker* Tracker, INT Index)
    {
        const NCRect Rect = Tracker->GetPoint(Index)->GetWindowRect();
        return MakePointLParam(static_cast<INT>(Rect.X) + 3, static_cast<INT>(Rect.Y) + 3);
    }
};

TEST_F(TrackerTest, ClicksAndShiftClicksChangeTheSelectionAndTellTheScripts)
{
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 100, 100, 50, 40);
    NCPaintTestWnd* B = AddEditable(TEXT("B"), 300, 100, 50, 40);
    NCPaintTestWnd* C = AddEditable(TEXT("C"), 500, 100, 50, 40);
    struct FStep
    {
        NCWindowBase* Window;
        UBOOL bShift;
        TArray<FString> Selection;
        // Kept apart from the selection because the two can differ: when Shift takes away the last
        // selected window, the others stay selected but none of them becomes the last.
        const TCHAR* Last;
        TArray<FString> Events;
    };
    // The rows run on one selection. Going from {B, A} to {B} tells the scripts nothing, while
    // taking away B as well empties the selection and sends 2930. The next row selects A, so that
    // the plain click on C has something to replace.
    const FStep Steps[] = {
        {A, 0, {TEXT("A")}, TEXT("A"), {TEXT("2920 WindowName=|A|")}},
        {B, 1, {TEXT("A"), TEXT("B")}, TEXT("B"), {TEXT("2920 WindowName=|B|")}},
        // A selected window clicked again becomes the last one; the others stay.
        {A, 0, {TEXT("B"), TEXT("A")}, TEXT("A"), {TEXT("2920 WindowName=|A|")}},
        {A, 1, {TEXT("B")}, TEXT(""), {}},
        {B, 1, {}, TEXT(""), {TEXT("2930")}},
        {A, 1, {TEXT("A")}, TEXT("A"), {TEXT("2920 WindowName=|A|")}},
        // A plain click replaces the selection without telling that it emptied.
        {C, 0, {TEXT("C")}, TEXT("C"), {TEXT("2920 WindowName=|C|")}},
    };
    for (const FStep& Step : Steps)
    {
        SCOPED_TRACE(Utf8(Step.Window->GetWindowName()) + (Step.bShift ? " with Shift" : ""));
        Recorder.Clear();
        Click(Step.Window, Step.bShift);
        EXPECT_TEXT_EQ(Selection(), Step.Selection);
        EXPECT_TEXT_EQ(LastSelected(), FString(Step.Last));
        EXPECT_TEXT_EQ(Recorder.Lines(), Step.Events);
    }
    // Clicks that do not move anything record nothing.
    EXPECT_EQ(History()->GetTaskCount(), 0);
}

// Focus alone selects a window, without any click. With virtual dragging on, the tracker is
// attached as usual but the scripts get no event.
TEST_F(TrackerTest, AWindowDraggedVirtuallyIsSelectedSilently)
{
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 100, 100, 50, 40);
    A->SetVirtualDrag(1);
    A->SetFocus();
    EXPECT_TEXT_EQ(Selection(), (TArray<FString>{TEXT("A")}));
    EXPECT_EQ(Recorder.Count(EditorTrackerAttachedEvent), 0);
}

TEST_F(TrackerTest, DraggingTheSelectionMovesEveryWindowAsOneUndoStep)
{
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 100, 100, 50, 40);
    NCPaintTestWnd* B = AddEditable(TEXT("B"), 300, 100, 50, 40);
    NCPaintTestWnd* C = AddEditable(TEXT("C"), 500, 200, 50, 40);
    Select({A, B, C});
    // The press falls inside C, which is already selected, so the selection stays whole and all
    // three windows follow the pointer.
    Press(520, 220);
    MoveTo(530, 225);
    MoveTo(540, 235);
    Release(540, 235);

    // The two moves add up to 20 across and 15 down, and each window is shifted by that sum from
    // its own place.
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("120 115 50 40")));
    EXPECT_TEXT_EQ(RectText(B), FString(TEXT("320 115 50 40")));
    EXPECT_TEXT_EQ(RectText(C), FString(TEXT("520 215 50 40")));
    // Two steps for each of the three windows. Every step carries the group size 6, which is how
    // one undo knows to take back all of them.
    ASSERT_EQ(History()->GetTaskCount(), 6);
    for (const NUIEditorTask& Task : History()->GetTasks())
        EXPECT_EQ(Task.TaskCount, 6);
    EXPECT_TEXT_EQ(Selection(), (TArray<FString>{TEXT("A"), TEXT("B"), TEXT("C")}));

    History()->Undo();
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("100 100 50 40")));
    EXPECT_TEXT_EQ(RectText(C), FString(TEXT("500 200 50 40")));
    EXPECT_EQ(History()->GetCurrentIndex(), -1);
    // Each window undone takes the focus, which selects it: A's steps are undone last.
    EXPECT_TEXT_EQ(Selection(), (TArray<FString>{TEXT("A")}));

    History()->Redo();
    EXPECT_TEXT_EQ(RectText(B), FString(TEXT("320 115 50 40")));
    // The last of six steps, counted from 0.
    EXPECT_EQ(History()->GetCurrentIndex(), 5);
}

TEST_F(TrackerTest, TheHandlesSitJustOutsideTheFrame)
{
    Click(AddEditable(TEXT("A"), 100, 100, 50, 40));
    NCTracker* Tracker = Trackers()->GetLastTracker();
    ASSERT_NE(Tracker, nullptr);
    // The handles run row by row and leave out the middle of the frame. With a handle size of 6
    // the left and top ones start at 100 - 6 = 94, the right ones at 100 + 50 = 150 and the bottom
    // ones at 100 + 40 = 140. The centred ones start at 100 + 25 - 3 = 122 across and 100 + 20 - 3
    // = 117 down.
    const NCPoint Expected[NCTracker::PointCount] = {{94, 94},  {122, 94},  {150, 94},  {94, 117},
                                                      {150, 117}, {94, 140}, {122, 140}, {150, 140}};
    for (INT Index = 0; Index < NCTracker::PointCount; ++Index)
    {
        const NCRect Rect = Tracker->GetPoint(Index)->GetWindowRect();
        EXPECT_EQ(Rect.X, Expected[Index].X) << Index;
        EXPECT_EQ(Rect.Y, Expected[Index].Y) << Index;
        EXPECT_TRUE(Tracker->GetPoint(Index)->IsShowWindow(1)) << Index;
    }
}

TEST_F(TrackerTest, DraggingAHandleResizesEveryFrameButNoneBelowTheHandleSize)
{
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 100, 100, 50, 40);
    NCPaintTestWnd* B = AddEditable(TEXT("B"), 300, 100, 20, 40);
    // A is selected last because the test drags the handles of the last frame. B, the narrow one,
    // is resized along with it.
    Select({B, A});
    // The top-left handle of the last frame, by (+10, +5).
    const LPARAM TopLeft = HandleCentre(Trackers()->GetLastTracker(), 0);
    MovePointer(PointLParamX(TopLeft), PointLParamY(TopLeft));
    Send(WM_LBUTTONDOWN, MK_LBUTTON, TopLeft);
    MoveTo(PointLParamX(TopLeft) + 10, PointLParamY(TopLeft) + 5);
    Release(PointLParamX(TopLeft) + 10, PointLParamY(TopLeft) + 5);
    // Dragging the top-left corner moves the origin and shrinks the size by the same amount, so
    // the bottom-right corner stays: 100 + 50 and 110 + 40 both give 150.
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("110 105 40 35")));
    EXPECT_TEXT_EQ(RectText(B), FString(TEXT("310 105 10 35")));
    // Four steps for each of the two windows, because both position and size change.
    EXPECT_EQ(History()->GetTaskCount(), 8);

    // The right-centre handle to the left: B would be 4 wide and keeps its width while A shrinks.
    const LPARAM Right = HandleCentre(Trackers()->GetLastTracker(), 4);
    MovePointer(PointLParamX(Right), PointLParamY(Right));
    Send(WM_LBUTTONDOWN, MK_LBUTTON, Right);
    // The drag is split so that B can follow the first part. The move by 4 makes A 36 and B 6
    // wide; the further 6 bring A to 30 but would leave B no width, so B stays at 6.
    MoveTo(PointLParamX(Right) - 4, PointLParamY(Right));
    MoveTo(PointLParamX(Right) - 10, PointLParamY(Right));
    Release(PointLParamX(Right) - 10, PointLParamY(Right));
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("110 105 30 35")));
    EXPECT_TEXT_EQ(RectText(B), FString(TEXT("310 105 6 35")));
}

TEST_F(TrackerTest, KeysMoveTheReceivingFrameClearAndDelete)
{
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 100, 100, 50, 40);
    NCPaintTestWnd* B = AddEditable(TEXT("B"), 300, 100, 50, 40);
    Select({A, B});
    // 37 and 40 are the virtual key codes of the left and down arrows. B, selected last, receives
    // them and goes one unit to the left and one down, while A stays although it is selected too.
    Key(37);
    Key(40);
    EXPECT_TEXT_EQ(RectText(B), FString(TEXT("299 101 50 40")));
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("100 100 50 40")));
    ASSERT_EQ(History()->GetTaskCount(), 2);
    // Each key press is a group of its own, so an undo takes back one unit and not the whole walk.
    EXPECT_EQ(History()->GetTasks()[1].TaskCount, 1);

    Recorder.Clear();
    // Escape drops the selection and tells the scripts once; the windows themselves are untouched.
    Key(27);
    EXPECT_EQ(Trackers()->GetTrackerCount(), 0);
    EXPECT_EQ(Recorder.Count(EditorTrackerClearedEvent), 1);

    Select({A});
    // The Delete key hides the window and ends its editing, as a recorded deletion does, and its
    // tracker goes too.
    Key(46);
    EXPECT_FALSE(A->IsShowWindow(0));
    EXPECT_FALSE(A->IsEditable());
    EXPECT_EQ(Trackers()->GetTrackerCount(), 0);
}

TEST_F(TrackerTest, AlignmentFollowsTheLastFrame)
{
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 100, 100, 50, 40);
    NCPaintTestWnd* B = AddEditable(TEXT("B"), 300, 200, 100, 60);
    struct FCase
    {
        INT Kind;
        const TCHAR* Rect;
        INT Tasks;
    };
    // B is selected last and serves as the model. Kinds 0, 1 and 2 align left edges, centres and
    // right edges: 300, then 300 + (100 - 50) / 2 = 325, then 300 + 100 - 50 = 350. Kind 3 takes
    // over B's width and kind 4 its height. Kind 5 changes nothing and records nothing.
    const FCase Cases[] = {
        {0, TEXT("300 100 50 40"), 1}, {1, TEXT("325 100 50 40"), 1}, {2, TEXT("350 100 50 40"), 1},
        {3, TEXT("100 100 100 40"), 1}, {4, TEXT("100 100 50 60"), 1}, {5, TEXT("100 100 50 40"), 0},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Kind);
        // Selected anew for each case, because the undo at the end gives A the focus and leaves it
        // as the only selected window.
        Select({A, B});
        const INT Before = History()->GetCurrentIndex();
        RunUIScriptNative(TEXT("ExecuteAlign"), [&](FScriptCall& Call) { Call.Int(Case.Kind); });
        EXPECT_TEXT_EQ(RectText(A), FString(Case.Rect));
        EXPECT_TEXT_EQ(RectText(B), FString(TEXT("300 200 100 60")));
        // Compared with the index from before, since the undone steps of earlier cases do not
        // count towards it.
        EXPECT_EQ(History()->GetCurrentIndex() - Before, Case.Tasks);
        History()->Undo();
    }
    // A single frame has nothing to align.
    Select({A});
    RunUIScriptNative(TEXT("ExecuteAlign"), [](FScriptCall& Call) { Call.Int(0); });
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("100 100 50 40")));
}

TEST_F(TrackerTest, DeletingStopsAtAWindowWithoutParent)
{
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 100, 100, 50, 40);
    auto* Top = new NCPaintTestWnd;
    Top->SetWindowName(TEXT("Top"), 0);
    Top->SetPosition(600, 100, 50, 40);
    // Registered with the manager itself and not under the sheet, which makes it a window without
    // a parent. The test has to set the handle, unregister the window and delete it on its own.
    NCWndHandle* TopHandle = Main()->RegisterPandrel(Top, NCWS_Shown | NCWS_Editable, nullptr);
    ASSERT_NE(TopHandle, nullptr);
    Top->SetHandle(TopHandle);
    Top->SetControlType(1);
    Select({A, Top});

    // The deletion takes the windows in order: A is hidden and recorded, then Top ends the run.
    // Both trackers stay, so the selection still holds the hidden A.
    RunUIScriptNative(TEXT("DeleteAttachedWindow"));
    EXPECT_FALSE(A->IsShowWindow(0));
    EXPECT_TRUE(Top->IsShowWindow(0));
    EXPECT_EQ(Trackers()->GetTrackerCount(), 2);
    EXPECT_EQ(History()->GetTaskCount(), 1);

    // The tracker on Top has to go before the window is deleted, or it would be left with a dead
    // target.
    RunUIScriptNative(TEXT("ClearTracker"));
    Main()->UnRegisterPandrel(TopHandle);
    delete Top;
}

TEST_F(TrackerTest, PastingMakesAControlOfTheCopiedTypeInTheSelectedContainer)
{
    auto* Frame = new NCFrameWnd;
    Frame->SetWindowName(TEXT("Frame"), 0);
    Frame->SetPosition(50, 50, 400, 300);
    ASSERT_NE(Sheet->RegisterChildWindow(Frame, NCWS_Shown | NCWS_Editable), nullptr);
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 10, 10, 50, 40, Frame);
    // Differs from the type 1 that AddEditable gives, so that the window to copy is not of the
    // fixture's usual kind.
    A->SetControlType(2);
    // Counted instead of assumed, so the test does not depend on children the frame may make for
    // itself.
    const INT Children = ChildNames(Frame).Num();

    Select({A});
    Input()->SetKeyDown(ControlKey, 1);
    // Ctrl+V with nothing copied yet must not add a child. Ctrl+C, key 67, comes after it and
    // keeps the window A itself on the clipboard.
    Key(86);
    EXPECT_EQ(ChildNames(Frame).Num(), Children);
    Key(67);
    EXPECT_EQ(Trackers()->GetClipboardWnd(), A);
    Key(86);
    // A is the selected window, and the new control arrives in Frame, which is A's parent.
    EXPECT_EQ(ChildNames(Frame).Num(), Children + 1);
}

TEST_F(TrackerTest, AMovingFrameShowsItsPlaceInTheParentFromItsTenthPaint)
{
    Recorder.Listen({TooltipRequestEvent});
    auto* Parent = AddWnd(TEXT("P"), 50, 60, 400, 300, Sheet);
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 10, 20, 50, 40, Parent);
    // P at 50, 60 puts A at 60, 80 on the screen, so this point is inside A. The move by 5 that
    // follows starts the dragging state in which the frame shows its place.
    Press(80, 100);
    MoveTo(85, 100);
    const auto Requested = [this] {
        TArray<FString> Texts;
        for (const FString& Param : Recorder.Params(TooltipRequestEvent))
            Texts.AddItem(ChatParam(Param, TEXT("Text")));
        return Texts;
    };
    // A top-level window paints twice in each pass: the tenth paint is in the fifth pass.
    for (INT Pass = 1; Pass < 5; ++Pass)
        Paint();
    // Four passes make eight paints, still short of the tenth.
    EXPECT_TEXT_EQ(Requested(), TArray<FString>());
    Paint();
    // The text is relative to the parent, x = 10 + 5 = 15, while the rectangle checked after the
    // release is absolute: 50 + 15 = 65 and 60 + 20 = 80.
    EXPECT_TEXT_EQ(Requested().Last(), FString(TEXT("x:15 y:20 w:50 h:40")));
    Release(85, 100);
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("65 80 50 40")));
}

TEST_F(TrackerTest, WithAltAClickDragsTheWindowAndRecordsNothing)
{
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 100, 100, 50, 40);
    // 0x12 is the virtual key code of Alt. It is held during the press alone, because the press
    // decides between moving and drag and drop; letting go of it does not end the drag.
    Win32Stub_SetKeyDown(0x12, 1);
    Press(120, 120);
    Win32Stub_SetKeyDown(0x12, 0);
    NCWindowBase* Source = nullptr;
    EXPECT_EQ(Console->GetDragDropState(nullptr, &Source), 1);
    // The source of the drag is the tracker around A and not A itself.
    EXPECT_EQ(Source, Trackers()->GetLastTracker());
    EXPECT_EQ(Trackers()->GetLastTracker()->GetState(), NCTracker::State_DragDrop);
    // Releasing away from the press point ends the drag, brings the handles back and leaves the
    // window in place with nothing recorded.
    Release(140, 130);
    EXPECT_EQ(History()->GetTaskCount(), 0);
    EXPECT_EQ(Trackers()->GetLastTracker()->GetState(), NCTracker::State_Idle);
    EXPECT_TRUE(Trackers()->GetLastTracker()->GetPoint(0)->IsShowWindow(0));
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("100 100 50 40")));
}

TEST_F(TrackerTest, TheNativesNameTheSelectedWindowsByTheirScriptHandles)
{
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 100, 100, 50, 40);
    NCPaintTestWnd* B = AddEditable(TEXT("B"), 300, 100, 50, 40);
    ASSERT_NE(A->GetScriptHandle(), nullptr);
    ASSERT_NE(B->GetScriptHandle(), nullptr);
    // Fetches the list through the native's output argument, so the test sees the handles a script
    // would get.
    const auto List = [] {
        TArray<UWindowHandle*> Handles;
        RunUIScriptNative(TEXT("GetTrackerAttachedWindowList"), [&](FScriptCall& Call) { Call.Variable(Handles); });
        return Handles;
    };
    // With nothing selected the native returns null.
    EXPECT_EQ(TClassNatives<UUIScript>::Call<UWindowHandle*>(TEXT("GetTrackerAttachedWindow")), nullptr);
    Select({A, B});
    EXPECT_EQ(List(), (TArray<UWindowHandle*>{A->GetScriptHandle(), B->GetScriptHandle()}));
    EXPECT_EQ(TClassNatives<UUIScript>::Call<UWindowHandle*>(TEXT("GetTrackerAttachedWindow")), B->GetScriptHandle());
    // Needed between the two selections: the plain click on B would keep A selected, and the
    // Shift-click on A would then remove it.
    RunUIScriptNative(TEXT("ClearTracker"));
    Select({B, A});
    EXPECT_EQ(TClassNatives<UUIScript>::Call<UWindowHandle*>(TEXT("GetTrackerAttachedWindow")), A->GetScriptHandle());

    Recorder.Clear();
    RunUIScriptNative(TEXT("ClearTracker"));
    EXPECT_EQ(List(), TArray<UWindowHandle*>());
    EXPECT_EQ(Recorder.Count(EditorTrackerClearedEvent), 1);
}

// A selected window that goes away takes its frame with it: deleted by a window native, or
// destroyed otherwise (the selection is then cleared at the next tick).
TEST_F(TrackerTest, ASelectedWindowThatGoesAwayLeavesTheSelection)
{
    auto* Parent = AddWnd(TEXT("P"), 50, 60, 400, 300, Sheet);
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 10, 20, 50, 40, Parent);
    NCPaintTestWnd* B = AddEditable(TEXT("B"), 500, 100, 50, 40);
    Select({B, A});
    // The native below runs on a script object, so the parent needs its handle first.
    Parent->CreateScriptHandle();
    FScriptCall Call;
    Call.String(TEXT("A"));
    EXPECT_TRUE(Call.Run(Parent->GetScriptHandle(), TEXT("DeleteChildWnd")));
    // This way of deleting takes the tracker away at once, without a tick. A is gone from here on
    // and must not be used.
    EXPECT_TEXT_EQ(Selection(), (TArray<FString>{TEXT("B")}));

    RemoveWnd(B);
    // Painted before the tick on purpose: B's tracker is still in the list while its window is
    // gone, and painting has to cope with that.
    Paint();
    TickTrackers();
    EXPECT_EQ(Trackers()->GetTrackerCount(), 0);
    // Paints once more to show that nothing of the cleared frames is still drawn from.
    Paint();
}
