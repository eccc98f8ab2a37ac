// Showing and hiding, keyboard focus and where it goes, and Tab navigation.
#include "WindowTreeTest.h"

#include "WinInput.h"

using FocusTest = WindowTreeTest;

TEST_F(FocusTest, SetFocusRaisesTheWindowTellsTheOldOneAndTheScript)
{
    UUIScript* Script = NewScript();
    NCTreeWnd* Frame = AddWnd(Root, TEXT("Frame"));
    Frame->Script = Script;
    NCTreeWnd* First = AddWnd(Frame, TEXT("First"));
    NCTreeWnd* Second = AddWnd(Frame, TEXT("Second"));
    NCTreeWnd* Other = AddWnd(Root, TEXT("Other"));
    // First takes the focus before the journal is emptied, so the lines below belong to the change
    // from First to Second alone.
    First->SetFocus();
    Journal().Empty();

    Second->SetFocus();
    EXPECT_TRUE(Second->IsFocused());
    EXPECT_FALSE(First->IsFocused());
    // New windows are added behind their siblings, so Second can be in front only because SetFocus
    // raised it.
    EXPECT_TEXT_EQ(ChildNames(Frame), Lines({TEXT("Second"), TEXT("First")}));
    EXPECT_EQ(Root->GetFirstChildWnd(), Frame);
    // The front-most top-level window is told it lost the focus, as is the window that had it.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("focus+ Second"), TEXT("focus- Frame"), TEXT("OnSetFocus Frame 0"),
                                     TEXT("focus- First"), TEXT("OnSetFocus First 0"), TEXT("OnSetFocus Second 1")}));

    // Focusing the window that has the focus again does nothing.
    Journal().Empty();
    Second->SetFocus();
    EXPECT_TRUE(Journal().Num() == 0);
    (void)Other;
}

TEST_F(FocusTest, ATopLevelWindowTakingTheFocusIsAlsoToldTheFrontWindowLostIt)
{
    // Raised to the front by SetFocus, or already there: either way the front window does not
    // hold the focus yet when it is told.
    for (UBOOL bAlreadyFront : {0, 1})
    {
        // Neither window has a script, so the journal holds the focus messages alone, without
        // OnSetFocus lines.
        NCTreeWnd* Held = AddWnd(Root, TEXT("Held"));
        NCTreeWnd* Target = AddWnd(Root, TEXT("Target"));
        if (bAlreadyFront)
            Root->SetHeadWindow(Target->GetHandle());
        Held->SetFocus();
        Journal().Empty();

        Target->SetFocus();
        EXPECT_TRUE(Target->IsFocused()) << bAlreadyFront;
        EXPECT_EQ(Root->GetFirstChildWnd(), Target) << bAlreadyFront;
        EXPECT_TEXT_EQ(Journal(), Lines({TEXT("focus+ Target"), TEXT("focus- Target"), TEXT("focus- Held")}))
            << bAlreadyFront;
        // Both windows go, so that the second pass starts from the same order of windows under the
        // root.
        RemoveWnd(Target);
        RemoveWnd(Held);
    }
}

TEST_F(FocusTest, SetFocusNeedsTheWindowShownWithItsParents)
{
    NCTreeWnd* Hidden = AddWnd(Root, TEXT("Hidden"), 0);
    // The child itself has the shown style; it is the hidden parent that keeps it from taking the
    // focus.
    NCTreeWnd* Child = AddWnd(Hidden, TEXT("Child"));
    Child->SetFocus();
    EXPECT_EQ(NCWindowBase::GetFocusedHandle(), nullptr);
}

TEST_F(FocusTest, AContainerPassesTheFocusToAShownControlThatEdits)
{
    NCTreeWnd* Frame = AddWnd(Root, TEXT("Frame"));
    NCTreeWnd* Label = AddWnd(Frame, TEXT("Label"));
    // This one could edit and is found first, under Label, but it is hidden. The search has to go
    // on past it to Edit.
    NCTreeWnd* HiddenEdit = AddWnd(Label, TEXT("HiddenEdit"), 0);
    NCTreeWnd* Edit = AddWnd(Frame, TEXT("Edit"));
    HiddenEdit->bEditAbility = 1;
    Edit->bEditAbility = 1;
    Frame->SetFocus();
    EXPECT_TRUE(Edit->IsFocused());
    // The focus goes straight to the control; the frame is not given it first.
    EXPECT_FALSE(Journal().ContainsItem(TEXT("focus+ Frame")));
}

TEST_F(FocusTest, AWindowOfTheEditorDoesNotTakeTheFocus)
{
    // Either style alone, added to a shown window, is enough to refuse the focus.
    for (DWORD Style : {NCWS_Shown | NCWS_Editable, NCWS_Shown | NCWS_VirtualDrag})
    {
        NCTreeWnd* Window = AddWnd(Root, TEXT("Edited"), Style);
        Window->SetFocus();
        EXPECT_FALSE(Window->IsFocused()) << std::hex << Style;
        RemoveWnd(Window);
    }
}

TEST_F(FocusTest, HidingTheFocusedWindowPassesTheFocusToTheFrontMostEligibleWindow)
{
    // Front to back: Hud, ByDefault, Hidden, Focused, Target, Later.
    AddWnd(Root, TEXT("Hud"))->SetHUD(1);
    AddWnd(Root, TEXT("ByDefault"), NCWS_Shown | NCWS_ShownByDefault);
    AddWnd(Root, TEXT("Hidden"), 0);
    NCTreeWnd* Focused = AddWnd(Root, TEXT("Focused"));
    NCTreeWnd* Target = AddWnd(Root, TEXT("Target"));
    NCTreeWnd* Later = AddWnd(Root, TEXT("Later"));
    ASSERT_TEXT_EQ(ChildNames(Root), Lines({TEXT("Hud"), TEXT("ByDefault"), TEXT("Hidden"), TEXT("Focused"),
                                            TEXT("Target"), TEXT("Later")}));
    Focused->SetFocus();
    Journal().Empty();

    Focused->HideWindow();
    // Going from the front, Hud, ByDefault and Hidden are each passed over for one reason, and
    // Focused is the window being hidden. Target is the first one left, ahead of Later.
    EXPECT_TRUE(Target->IsFocused());
    // The old window is told of the loss before any other window is told that it has the focus.
    EXPECT_EQ(Journal().FindItemIndex(TEXT("focus- Focused")), 0);
    EXPECT_TRUE(Journal().ContainsItem(TEXT("focus+ Target")));

    // With nothing eligible left the focus stays cleared.
    Target->HideWindow();
    EXPECT_TRUE(Later->IsFocused());
    // Hud and ByDefault are still shown at this point but are not eligible, so no window takes the
    // focus.
    Later->HideWindow();
    EXPECT_EQ(NCWindowBase::GetFocusedHandle(), nullptr);
}

TEST_F(FocusTest, HidingAChildPassesTheFocusToItsParent)
{
    NCTreeWnd* Frame = AddWnd(Root, TEXT("Frame"));
    NCTreeWnd* Child = AddWnd(Frame, TEXT("Child"));
    Child->SetFocus();
    Child->HideWindow();
    // For a child the focus goes up to its parent, not to another top-level window.
    EXPECT_TRUE(Frame->IsFocused());
}

TEST_F(FocusTest, HidingAnAncestorTakesTheFocusFromAnEditingDescendant)
{
    NCTreeWnd* Other = AddWnd(Root, TEXT("Other"));
    NCTreeWnd* Frame = AddWnd(Root, TEXT("Frame"));
    // The edit control sits two levels below the frame, so hiding the frame has to find the focus
    // holder deeper than its direct children.
    NCTreeWnd* Edit = AddWnd(AddWnd(Frame, TEXT("Group")), TEXT("Edit"));
    Edit->bEditAbility = 1;
    Edit->SetFocus();
    Journal().Empty();

    Frame->HideWindow();
    EXPECT_EQ(Journal().FindItemIndex(TEXT("focus- Edit")), 0);
    // The hidden frame is told as well, although the edit control held the focus.
    EXPECT_TRUE(Journal().ContainsItem(TEXT("focus- Frame")));
    EXPECT_TRUE(Other->IsFocused());

    // Hiding a window that neither holds the focus nor contains it leaves the focus alone.
    NCTreeWnd* Unrelated = AddWnd(Root, TEXT("Unrelated"));
    Unrelated->HideWindow();
    EXPECT_TRUE(Other->IsFocused());
}

TEST_F(FocusTest, AnEditableWindowIsNeverHiddenAnUnconditionalOneKeepsItsBitOnly)
{
    NCTreeWnd* Editable = AddWnd(Root, TEXT("Editable"), NCWS_Shown | NCWS_Editable | NCWS_Stuckable);
    // The call changes nothing here: the shown style and the entry in the stuckable list both
    // stay.
    Editable->HideWindow();
    EXPECT_TRUE(Editable->HasWindowStyle(NCWS_Shown));
    EXPECT_TRUE(Main->GetStuckableList().ContainsItem(Editable->GetHandle()));
    RemoveWnd(Editable);

    NCTreeWnd* Other = AddWnd(Root, TEXT("Other"));
    NCTreeWnd* Always = AddWnd(Root, TEXT("Always"), NCWS_Shown | NCWS_Stuckable);
    // With this flag the shown style survives HideWindow, but the rest of hiding still happens:
    // the window leaves the stuckable list and the focus passes to Other.
    Always->SetUnConditionalShow(1);
    Always->SetFocus();
    Always->HideWindow();
    EXPECT_TRUE(Always->HasWindowStyle(NCWS_Shown));
    EXPECT_FALSE(Main->GetStuckableList().ContainsItem(Always->GetHandle()));
    EXPECT_FALSE(Always->IsFocused());
    EXPECT_TRUE(Other->IsFocused());
}

TEST_F(FocusTest, ShowAndHideKeepTheStuckableListOfTheSubtree)
{
    // The frame is made without the shown style, so the first HideWindow meets a window that is
    // already hidden and still has to clear its subtree from the list.
    NCTreeWnd* Frame = AddWnd(Root, TEXT("Frame"), NCWS_Stuckable);
    NCTreeWnd* Shown = AddWnd(Frame, TEXT("Shown"), NCWS_Shown | NCWS_Stuckable);
    NCTreeWnd* Hidden = AddWnd(Frame, TEXT("Hidden"), NCWS_Stuckable);
    NCTreeWnd* Plain = AddWnd(Frame, TEXT("Plain"));
    // Hiding takes every window of the subtree out of the list.
    Frame->HideWindow();
    for (NCTreeWnd* Window : {Frame, Shown, Hidden, Plain})
        EXPECT_FALSE(Main->GetStuckableList().ContainsItem(Window->GetHandle())) << Window->GetWindowName().ToUtf8();
    // Showing puts back the shown stuckable ones.
    Frame->ShowWindow();
    EXPECT_TRUE(Main->GetStuckableList().ContainsItem(Frame->GetHandle()));
    EXPECT_TRUE(Main->GetStuckableList().ContainsItem(Shown->GetHandle()));
    // Hidden is stuckable but lacks the shown style, and Plain is shown but not stuckable. Both
    // conditions are needed to be put back.
    EXPECT_FALSE(Main->GetStuckableList().ContainsItem(Hidden->GetHandle()));
    EXPECT_FALSE(Main->GetStuckableList().ContainsItem(Plain->GetHandle()));
}

TEST_F(FocusTest, AModalDialogBoxBringsTheRootWindowBackIntoTheState)
{
    // A root window of its own, whose state the test can leave.
    NCVirtualWndMain* OwnMain = new NCVirtualWndMain;
    NCTreeWnd* OwnRoot = new NCTreeWnd;
    OwnRoot->SetWindowName(TEXT("Console"), 0);
    NCWndHandle* RootHandle = OwnMain->RegisterPandrel(OwnRoot, NCWS_Shown, nullptr);
    ASSERT_NE(RootHandle, nullptr);
    OwnRoot->SetHandle(RootHandle);
    // Only a modal window named DialogBox brings the root back; the other two rows each miss one
    // of the two conditions.
    const struct
    {
        const TCHAR* Name;
        UBOOL bModal;
        UBOOL bBackInState;
    } Cases[] = {
        {TEXT("DialogBox"), 1, 1},
        {TEXT("DialogBox"), 0, 0},
        {TEXT("Other"), 1, 0},
    };
    for (const auto& Case : Cases)
    {
        // Leaves the state before each case, since the first one brings the root back and the next
        // would otherwise start from that result.
        OwnRoot->SetExitState(1);
        NCTreeWnd* Window = AddWnd(OwnRoot, Case.Name, 0);
        Window->SetModal(Case.bModal);
        Window->ShowWindow();
        EXPECT_EQ(OwnRoot->IsCurrentState(), Case.bBackInState) << FString(Case.Name).ToUtf8() << Case.bModal;
        // The modal list depends on the modal flag alone, so Other is listed even though it does
        // not bring the root back.
        EXPECT_EQ(OwnMain->GetModalList().ContainsItem(Window->GetHandle()), Case.bModal);
        RemoveWnd(Window);
    }
    // The root is taken out of its main object before either is deleted, so the main object does
    // not hold a handle to a destroyed root.
    OwnMain->UnRegisterPandrel(RootHandle);
    delete OwnRoot;
    delete OwnMain;
}

TEST_F(FocusTest, ReleaseFocusAnswersWithTheLostFocusMessage)
{
    NCTreeWnd* Window = AddWnd(Root, TEXT("Window"));
    // A window without the focus answers 0; only the holder gets the message and answers 1.
    EXPECT_EQ(Window->ReleaseFocus(), 0);
    Window->SetFocus();
    Journal().Empty();
    EXPECT_EQ(Window->ReleaseFocus(), 1);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("focus- Window")}));
    EXPECT_FALSE(Window->IsFocused());
}
