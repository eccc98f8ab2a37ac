// The UI editor's history: each kind of step undone and redone, steps dropped by a new change, the
// property grid's notice and steps whose window is gone.
#include "EditorTest.h"

#include "Loader/XMLUIManager.h"
#include "Window/NWndUtil.h"

// Feeds steps straight into the history without pointer or keys. What a test must do besides
// recording depends on the kind: a property change and a deletion are carried out by the
// recording, while the tests for order and parent changes make the change themselves.
class EditorHistoryTest : public EditorTest
{
protected:
    // A window the UI manager knows by name, not editable.
    NCPaintTestWnd* AddNamed(const TCHAR* Name, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height)
    {
        NCPaintTestWnd* Window = AddWnd(Name, X, Y, Width, Height, Sheet);
        XMLUIManager::GetObj()->AddWindow(Window, Name);
        return Window;
    }
    // Which part of the value counts depends on the step: a property change and an order change
    // use Number, a parent change uses Text, and steps for added or deleted windows need neither,
    // nor a path.
    void Record(INT Type, NCWnd* Window, const FString& Path, INT Number = 0, const FString& Text = FString())
    {
        NUIEditorPropertyValue Value;
        Value.Number = Number;
        Value.Text = Text;
        History()->AddTask(Type, Window, Path, Value);
    }
    void RecordOffsetX(NCWnd* Window, INT OffsetX)
    {
        Record(NUIEditorTaskManager::TASK_PropertyChanged, Window, TEXT("Head.DefaultProperty.Position.offsetX"), OffsetX);
    }
};

TEST_F(EditorHistoryTest, APropertyChangeIsAppliedAndItsOldValueComesBackOnUndo)
{
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 100, 100, 50, 40);
    RecordOffsetX(A, 130);
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("130 100 50 40")));
    // A step recorded outside a transaction forms a group of one, so a single undo takes back just
    // this step.
    EXPECT_EQ(History()->GetTasks()[0].TaskCount, 1);

    // Forgets what recording the change sent, so that the notices counted below come from the
    // undo.
    Recorder.Clear();
    History()->Undo();
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("100 100 50 40")));
    // The grid reads the window again; the window is selected.
    ASSERT_GT(Recorder.Count(EditorPropertyChangedEvent), 0);
    const FString Notice = Recorder.Params(EditorPropertyChangedEvent).Last();
    EXPECT_TEXT_EQ(ChatParam(Notice, TEXT("ControlName")), FString(TEXT("Sheet.A")));
    EXPECT_TEXT_EQ(ChatParam(Notice, TEXT("GroupName")), FString());
    EXPECT_TEXT_EQ(Selection(), (TArray<FString>{TEXT("A")}));

    History()->Redo();
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("130 100 50 40")));
}

// The undo takes 120 back, and recording 150 then replaces it, which leaves the two steps 110 and
// 150. The redo finds nothing ahead and the window stays at 150; two undos lead over 110 back to
// 100.
TEST_F(EditorHistoryTest, ANewChangeDropsTheStepsUndoneBefore)
{
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 100, 100, 50, 40);
    RecordOffsetX(A, 110);
    RecordOffsetX(A, 120);
    History()->Undo();
    RecordOffsetX(A, 150);
    EXPECT_EQ(History()->GetTaskCount(), 2);
    History()->Redo();
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("150 100 50 40")));
    History()->Undo();
    History()->Undo();
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("100 100 50 40")));
    // Nothing left to undo: the selection stays.
    A->SetFocus();
    History()->Undo();
    // The index names the last step in force, counted from 0, so -1 means that no step is.
    EXPECT_EQ(History()->GetCurrentIndex(), -1);
    EXPECT_EQ(Trackers()->GetTrackerCount(), 1);
}

// Deleting through the history only hides the window, makes it not editable and takes its name out
// of the UI manager. The object lives on, and that is what lets undo bring the same B back.
TEST_F(EditorHistoryTest, AddedAndDeletedWindowsHideAndComeBack)
{
    NCPaintTestWnd* P = AddNamed(TEXT("P"), 50, 50, 500, 300);
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 10, 10, 50, 40, P);
    NCPaintTestWnd* B = AddEditable(TEXT("B"), 100, 10, 50, 40, P);
    Record(NUIEditorTaskManager::TASK_WindowAdded, A, FString());
    Record(NUIEditorTaskManager::TASK_WindowDeleted, B, FString());
    EXPECT_FALSE(B->IsShowWindow(0));
    EXPECT_FALSE(B->IsEditable());
    EXPECT_EQ(XMLUIManager::GetObj()->GetWindow(TEXT("B"), 0), nullptr);

    History()->Undo();
    EXPECT_TRUE(B->IsShowWindow(0));
    EXPECT_TRUE(B->IsEditable());
    EXPECT_EQ(XMLUIManager::GetObj()->GetWindow(TEXT("B"), 0), B);
    EXPECT_TEXT_EQ(Selection(), (TArray<FString>{TEXT("B")}));

    // Undoing an addition treats the window as a deletion does: A is hidden and no longer editable
    // until the redo.
    History()->Undo();
    EXPECT_FALSE(A->IsShowWindow(0));
    EXPECT_FALSE(A->IsEditable());

    History()->Redo();
    EXPECT_TRUE(A->IsShowWindow(0));
    EXPECT_TEXT_EQ(Selection(), (TArray<FString>{TEXT("A")}));
    History()->Redo();
    EXPECT_FALSE(B->IsShowWindow(0));
}

// Kinds 2 and 3 come first because their undo puts B back in the middle for the next case. Kinds 1
// and 4 stay changed after the undo, so kind 4 starts from the order that kind 1 left.
TEST_F(EditorHistoryTest, OnlyTheOneStepOrderChangesAreReversed)
{
    AddEditable(TEXT("A"), 10, 10, 50, 40);
    NCPaintTestWnd* B = AddEditable(TEXT("B"), 20, 10, 50, 40);
    AddEditable(TEXT("C"), 30, 10, 50, 40);
    struct FCase
    {
        INT Kind;
        UBOOL bReversed;
    };
    // B lies between the others whenever a one-step change is made.
    for (const FCase& Case : {FCase{2, 1}, FCase{3, 1}, FCase{1, 0}, FCase{4, 0}})
    {
        SCOPED_TRACE(Case.Kind);
        const TArray<FString> Start = ChildNames(Sheet);
        B->ChangeControlOrder(Case.Kind);
        Record(NUIEditorTaskManager::TASK_OrderChanged, B, FString(), Case.Kind);
        const TArray<FString> Changed = ChildNames(Sheet);
        // Without this a kind that moved nothing would pass the check after the undo, as both
        // lists would be equal.
        EXPECT_NE(Changed, Start);
        History()->Undo();
        EXPECT_TEXT_EQ(ChildNames(Sheet), Case.bReversed ? Start : Changed);
    }
}

TEST_F(EditorHistoryTest, AParentChangeIsUndoneAndRedone)
{
    NCPaintTestWnd* P = AddNamed(TEXT("P"), 50, 50, 300, 200);
    NCPaintTestWnd* Q = AddNamed(TEXT("Q"), 400, 50, 300, 200);
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 10, 10, 50, 40, P);
    // Recorded before the window moves, because the step reads the old parent from the window at
    // this moment. After ChangeParent it would find Q where the undo needs "Sheet.P".
    Record(NUIEditorTaskManager::TASK_ParentChanged, A, FString(), 0, TEXT("Q"));
    NWndUtil::ChangeParent(A, Q);
    EXPECT_TEXT_EQ(History()->GetTasks()[0].OldValue.Text, FString(TEXT("Sheet.P")));

    History()->Undo();
    EXPECT_EQ(A->GetParentWnd(), P);
    // The rectangle is absolute: P at 50 plus A's offset of 10 gives 60 on both axes.
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("60 60 50 40")));
    History()->Redo();
    EXPECT_EQ(A->GetParentWnd(), Q);
}

// The group is the path without its last two parts, so "Head.DefaultProperty.Position.offsetX"
// gives "Head.DefaultProperty". With just two parts nothing remains, and a path without a dot is
// passed on whole.
TEST_F(EditorHistoryTest, TheGridIsToldTheGroupOfTheChangedProperty)
{
    const struct
    {
        const TCHAR* Path;
        const TCHAR* Group;
    } Cases[] = {
        {TEXT("Head.DefaultProperty.Position.offsetX"), TEXT("Head.DefaultProperty")},
        {TEXT("Head.DefaultProperty.Size.AbsoluteSize.width"), TEXT("Head.DefaultProperty.Size")},
        {TEXT("Head.Name"), TEXT("")},
        {TEXT("Name"), TEXT("Name")},
        {TEXT(""), TEXT("")},
    };
    for (const auto& Case : Cases)
    {
        Recorder.Clear();
        NUIEditorTaskManager::UpdatePropertyController(TEXT("Frame.A"), Case.Path, 2);
        ASSERT_EQ(Recorder.Count(EditorPropertyChangedEvent), 1);
        const FString Param = Recorder.Params(EditorPropertyChangedEvent)[0];
        EXPECT_TEXT_EQ(ChatParam(Param, TEXT("GroupName")), FString(Case.Group)) << Utf8(Case.Path);
        EXPECT_TEXT_EQ(ChatParam(Param, TEXT("ControlName")), FString(TEXT("Frame.A")));
        EXPECT_TEXT_EQ(ChatParam(Param, TEXT("CloneID")), FString(TEXT("2")));
    }
}

TEST_F(EditorHistoryTest, StepsOfWindowsThatAreGoneAreSkippedButCounted)
{
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 100, 100, 50, 40);
    NCPaintTestWnd* B = AddEditable(TEXT("B"), 300, 100, 50, 40);
    // The transaction binds both steps into one group, so one undo or redo runs over the two
    // together.
    History()->BeginTrans();
    RecordOffsetX(A, 110);
    RecordOffsetX(B, 310);
    History()->Commit();
    // A commit without an open transaction changes nothing.
    History()->Commit();
    // B leaves the name map as well as the window tree, so the step can no longer reach it either
    // way.
    XMLUIManager::GetObj()->RemoveWindow(TEXT("B"));
    RemoveWnd(B);

    History()->Undo();
    EXPECT_EQ(History()->GetCurrentIndex(), -1);
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("100 100 50 40")));
    History()->Redo();
    // Both steps count as redone, though B's had no window to act on: the index goes from -1 to 1,
    // the second of the two.
    EXPECT_EQ(History()->GetCurrentIndex(), 1);
}

TEST_F(EditorHistoryTest, WindowsOfNoKnownControlTypeAreNotRecorded)
{
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 100, 100, 50, 40);
    // Refusing to record also means refusing to apply, since AddTask is what would have moved the
    // window to 130.
    for (const INT Type : {-1, 43})
    {
        A->SetControlType(Type);
        RecordOffsetX(A, 130);
    }
    EXPECT_EQ(History()->GetTaskCount(), 0);
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("100 100 50 40")));
}

TEST_F(EditorHistoryTest, TheUndoAndRedoCommandsStepTheHistory)
{
    NCPaintTestWnd* A = AddEditable(TEXT("A"), 100, 100, 50, 40);
    RecordOffsetX(A, 130);
    // The command reaches the history that History() returns, because the task manager is one
    // shared object.
    Console->ExecuteShortcutCommand(TEXT("Undo"), 0, 0.0);
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("100 100 50 40")));
    Console->ExecuteShortcutCommand(TEXT("Redo"), 0, 0.0);
    EXPECT_TEXT_EQ(RectText(A), FString(TEXT("130 100 50 40")));
}
