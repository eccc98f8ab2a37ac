// The order of a window's children: insertion by style, raising, sending back, the editor's
// reordering, and the lookups.
#include "WindowTreeTest.h"

#include "Log.h"

using TreeOrderTest = WindowTreeTest;

// Outside the editor B joins the tail, C is put before B, and D goes to the head, giving D A C B.
// In the editor the styles are ignored and each child is appended.
TEST_F(TreeOrderTest, ChildrenAreOrderedOnTopFirstOnBackLastExceptInTheEditor)
{
    const struct
    {
        UBOOL bEditor;
        TArray<FString> Expected;
    } Cases[] = {
        {0, Lines({TEXT("D"), TEXT("A"), TEXT("C"), TEXT("B")})},
        {1, Lines({TEXT("A"), TEXT("B"), TEXT("C"), TEXT("D")})},
    };
    for (const auto& Case : Cases)
    {
        // The flag must be set before the children are added, because the style decides the place
        // at insertion.
        GQvIsUIEditor = Case.bEditor;
        NCTreeWnd* Parent = AddWnd(Root, TEXT("Parent"));
        AddWnd(Parent, TEXT("A"));
        AddWnd(Parent, TEXT("B"), NCWS_Shown | NCWS_AlwaysOnBack);
        AddWnd(Parent, TEXT("C"));
        AddWnd(Parent, TEXT("D"), NCWS_Shown | NCWS_AlwaysOnTop);
        EXPECT_TEXT_EQ(ChildNames(Parent), Case.Expected) << "editor " << Case.bEditor;
        // Removing the parent lets the next case start with an empty one of the same name.
        RemoveWnd(Parent);
    }
}

TEST_F(TreeOrderTest, SetHeadWindowStaysBehindTheOnTopRunAndTellsAFlashWindowItLostFocus)
{
    NCTreeWnd* Parent = AddWnd(Root, TEXT("Parent"));
    // A is a flash window so that losing its place to C leaves an entry in the journal.
    AddWnd<NCTreeFlashWnd>(Parent, TEXT("A"));
    AddWnd(Parent, TEXT("B"), NCWS_Shown | NCWS_AlwaysOnBack);
    NCTreeWnd* C = AddWnd(Parent, TEXT("C"));
    NCTreeWnd* D = AddWnd(Parent, TEXT("D"), NCWS_Shown | NCWS_AlwaysOnTop);
    NCTreeWnd* E = AddWnd(Parent, TEXT("E"), NCWS_Shown | NCWS_AlwaysOnTop);
    // E was added after D and stands before it: a new on-top child goes ahead of the older ones.
    ASSERT_TEXT_EQ(ChildNames(Parent), Lines({TEXT("E"), TEXT("D"), TEXT("A"), TEXT("C"), TEXT("B")}));

    // C moves from index 3 to index 2, the first place behind E and D. A held that place before
    // and is the window told that it lost the focus.
    Parent->SetHeadWindow(C->GetHandle());
    EXPECT_TEXT_EQ(ChildNames(Parent), Lines({TEXT("E"), TEXT("D"), TEXT("C"), TEXT("A"), TEXT("B")}));
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("focus- A")}));

    // An always-on-top child goes to the very front.
    Parent->SetHeadWindow(D->GetHandle());
    EXPECT_TEXT_EQ(ChildNames(Parent), Lines({TEXT("D"), TEXT("E"), TEXT("C"), TEXT("A"), TEXT("B")}));
    (void)E;
}

// Root holds First and Second. Second holds Other and the on-back container Back, Back holds
// Sibling and Group, and Group holds Inner1 and Inner2.
TEST_F(TreeOrderTest, RaisingAChildRaisesItsAncestorsUpToAnOnBackContainer)
{
    NCTreeWnd* First = AddWnd(Root, TEXT("First"));
    NCTreeWnd* Second = AddWnd(Root, TEXT("Second"));
    NCTreeWnd* Other = AddWnd(Second, TEXT("Other"));
    NCTreeWnd* Back = AddWnd(Second, TEXT("Back"), NCWS_Shown | NCWS_AlwaysOnBack);
    AddWnd(Back, TEXT("Sibling"));
    NCTreeWnd* Group = AddWnd(Back, TEXT("Group"));
    AddWnd(Group, TEXT("Inner1"));
    NCTreeWnd* Inner2 = AddWnd(Group, TEXT("Inner2"));

    // Inside an always-on-back container the raise stops below the container.
    Group->SetHeadWindow(Inner2->GetHandle());
    EXPECT_TEXT_EQ(ChildNames(Group), Lines({TEXT("Inner2"), TEXT("Inner1")}));
    EXPECT_TEXT_EQ(ChildNames(Back), Lines({TEXT("Sibling"), TEXT("Group")}));
    EXPECT_TEXT_EQ(ChildNames(Second), Lines({TEXT("Other"), TEXT("Back")}));
    EXPECT_TEXT_EQ(ChildNames(Root), Lines({TEXT("First"), TEXT("Second")}));

    // Elsewhere every ancestor comes to the front within its parent.
    Second->SetHeadWindow(Other->GetHandle());
    EXPECT_TEXT_EQ(ChildNames(Root), Lines({TEXT("Second"), TEXT("First")}));
    // BringToFront is called on the window to be raised, while SetHeadWindow is called on its
    // parent with the child's handle.
    First->BringToFront();
    EXPECT_TEXT_EQ(ChildNames(Root), Lines({TEXT("First"), TEXT("Second")}));
}

TEST_F(TreeOrderTest, BringToFrontNeedsAShownWindowOutsideOnBackRuns)
{
    NCTreeWnd* Front = AddWnd(Root, TEXT("Front"));
    // A style of 0 lacks NCWS_Shown, so the window starts hidden but still takes its place in the
    // order.
    NCTreeWnd* Hidden = AddWnd(Root, TEXT("Hidden"), 0);
    NCTreeWnd* Back = AddWnd(Root, TEXT("Back"), NCWS_Shown | NCWS_AlwaysOnBack);
    // Neither call has an effect: one window is hidden, the other is always on back.
    Hidden->BringToFront();
    Back->BringToFront();
    EXPECT_TEXT_EQ(ChildNames(Root), Lines({TEXT("Front"), TEXT("Hidden"), TEXT("Back")}));
    Hidden->ShowWindow();
    // Once the window is shown, the same call puts it ahead of Front.
    Hidden->BringToFront();
    EXPECT_TEXT_EQ(ChildNames(Root), Lines({TEXT("Hidden"), TEXT("Front"), TEXT("Back")}));
    (void)Front;
}

TEST_F(TreeOrderTest, SetTailWindowActsOnlyInAnOnBackContainer)
{
    NCTreeWnd* Plain = AddWnd(Root, TEXT("Plain"));
    NCTreeWnd* Back = AddWnd(Root, TEXT("Back"), NCWS_Shown | NCWS_AlwaysOnBack);
    for (NCTreeWnd* Container : {Plain, Back})
    {
        NCTreeWnd* A = AddWnd(Container, TEXT("A"));
        AddWnd(Container, TEXT("B"));
        // A is the head of two children. In Back it goes behind B, while in Plain the call changes
        // nothing.
        Container->SetTailWindow(A->GetHandle());
    }
    EXPECT_TEXT_EQ(ChildNames(Plain), Lines({TEXT("A"), TEXT("B")}));
    EXPECT_TEXT_EQ(ChildNames(Back), Lines({TEXT("B"), TEXT("A")}));
}

TEST_F(TreeOrderTest, ForceSetHeadWindowIgnoresTheStyleAndTheAncestors)
{
    NCTreeWnd* First = AddWnd(Root, TEXT("First"));
    NCTreeWnd* Parent = AddWnd(Root, TEXT("Parent"));
    AddWnd(Parent, TEXT("Top"), NCWS_Shown | NCWS_AlwaysOnTop);
    NCTreeWnd* Plain = AddWnd(Parent, TEXT("Plain"));
    // SetHeadWindow would stop behind the on-top child. This call puts Plain before it, and Parent
    // stays behind First because no ancestor is raised.
    Parent->ForceSetHeadWindow(Plain->GetHandle());
    EXPECT_TEXT_EQ(ChildNames(Parent), Lines({TEXT("Plain"), TEXT("Top")}));
    EXPECT_TEXT_EQ(ChildNames(Root), Lines({TEXT("First"), TEXT("Parent")}));
    (void)First;
}

TEST_F(TreeOrderTest, ChangeControlOrderMovesOneWindowWithoutStyleRules)
{
    const struct
    {
        const TCHAR* Moved;
        // 1 moves to the head, 2 one step forward, 3 one step back and 4 to the tail; 5 changes
        // nothing. From the middle of three a step and a full move look alike, so the cases for C
        // with 1 and A with 4 tell them apart: one step would give A C B, not C A B.
        INT Kind;
        TArray<FString> Expected;
    } Cases[] = {
        {TEXT("B"), 1, Lines({TEXT("B"), TEXT("A"), TEXT("C")})},
        {TEXT("B"), 2, Lines({TEXT("B"), TEXT("A"), TEXT("C")})},
        {TEXT("B"), 3, Lines({TEXT("A"), TEXT("C"), TEXT("B")})},
        {TEXT("B"), 4, Lines({TEXT("A"), TEXT("C"), TEXT("B")})},
        {TEXT("A"), 2, Lines({TEXT("A"), TEXT("B"), TEXT("C")})}, // the head cannot step forward
        {TEXT("C"), 3, Lines({TEXT("A"), TEXT("B"), TEXT("C")})}, // the tail cannot step back
        {TEXT("C"), 1, Lines({TEXT("C"), TEXT("A"), TEXT("B")})},
        {TEXT("A"), 4, Lines({TEXT("B"), TEXT("C"), TEXT("A")})},
        {TEXT("B"), 5, Lines({TEXT("A"), TEXT("B"), TEXT("C")})},
    };
    for (const auto& Case : Cases)
    {
        NCTreeWnd* Parent = AddWnd(Root, TEXT("Parent"));
        AddWnd(Parent, TEXT("A"));
        AddWnd(Parent, TEXT("B"), NCWS_Shown | NCWS_AlwaysOnTop);
        AddWnd(Parent, TEXT("C"));
        // A B C with B always on top: the moves apply no style rule.
        Parent->ForceSetHeadWindow(Parent->FindChildWnd(TEXT("A"), 0));
        ASSERT_TEXT_EQ(ChildNames(Parent), Lines({TEXT("A"), TEXT("B"), TEXT("C")}));
        Parent->FindChildWnd(Case.Moved, 0)->Window->ChangeControlOrder(Case.Kind);
        EXPECT_TEXT_EQ(ChildNames(Parent), Case.Expected) << FString(Case.Moved).ToUtf8() << " kind " << Case.Kind;
        RemoveWnd(Parent);
    }
}

TEST_F(TreeOrderTest, ChangeControlOrderLeavesTopLevelAndWorksheetChildrenAlone)
{
    AddWnd(Root, TEXT("A"));
    NCTreeWnd* B = AddWnd(Root, TEXT("B"));
    // Kind 1 would make B the head under an ordinary parent, but B is a direct child of Root.
    B->ChangeControlOrder(1);
    EXPECT_TEXT_EQ(ChildNames(Root), Lines({TEXT("A"), TEXT("B")}));

    // This parent differs from the movable ones in the previous test by its name alone.
    NCTreeWnd* Worksheet = AddWnd(Root, TEXT("Worksheet"));
    AddWnd(Worksheet, TEXT("X"));
    NCTreeWnd* Y = AddWnd(Worksheet, TEXT("Y"));
    Y->ChangeControlOrder(1);
    EXPECT_TEXT_EQ(ChildNames(Worksheet), Lines({TEXT("X"), TEXT("Y")}));
}

TEST_F(TreeOrderTest, GetChildWindowSearchesDepthFirstFromTheHead)
{
    NCTreeWnd* A = AddWnd(Root, TEXT("A"));
    // This target lies two levels below A, while the one in B is a direct child. A search level by
    // level would find the one in B first.
    NCTreeWnd* Deep = AddWnd(AddWnd(A, TEXT("A1")), TEXT("Target"));
    NCTreeWnd* B = AddWnd(Root, TEXT("B"));
    AddWnd(B, TEXT("Target"));
    // The lower-case name still matches, so window names compare without regard to case.
    EXPECT_EQ(Root->GetChildWindow(TEXT("target")), Deep);
    EXPECT_EQ(Root->GetChildWindow(TEXT("A1")), A->GetChildWindow(TEXT("A1")));
    EXPECT_EQ(Root->GetChildWindow(TEXT("Missing")), nullptr);
    EXPECT_TRUE(Deep->IsChildOf(A));
    EXPECT_TRUE(Deep->IsChildOf(Root));
    EXPECT_FALSE(Deep->IsChildOf(B));
    // A window does not count as a child of itself.
    EXPECT_FALSE(A->IsChildOf(A));
}

TEST_F(TreeOrderTest, GetChildWindowWithClassNameFindsByRegisteredClassAndReportsIt)
{
    NCTreeWnd* Frame = AddWnd(Root, TEXT("Frame"));
    // Without an exit button the decoration makes no close button of its own.
    NCTreeWnd* Group = AddWnd(Frame, TEXT("Group"), NCWS_Shown | NCWS_NoExitButton);
    NCFrameCtrl* Decoration = AddWnd<NCFrameCtrl>(Group, TEXT("Decoration"));
    FLogCapture Log;
    // With 0 only the direct children of Frame are searched. Decoration sits one level deeper,
    // inside Group, so it takes 1 to find it.
    EXPECT_EQ(Frame->GetChildWindowWithClassName(TEXT("FrameCtrl"), 0), nullptr);
    EXPECT_EQ(Frame->GetChildWindowWithClassName(TEXT("FrameCtrl"), 1), Decoration);
    EXPECT_EQ(Frame->GetChildWindowWithClassName(TEXT("Button"), 1), nullptr);
    // Class names compare ignoring letter case; a name no class has finds nothing.
    EXPECT_EQ(Frame->GetChildWindowWithClassName(TEXT("frameCTRL"), 1), Decoration);
    EXPECT_EQ(Frame->GetChildWindowWithClassName(TEXT("NoSuchClassAnywhere"), 1), nullptr);
    // Five lookups ran and two of them found the window; a miss logs nothing.
    ASSERT_EQ(Log.Lines().Num(), 2);
    EXPECT_TEXT_EQ(Log.Lines()[0].Text, FString(TEXT("XMLUI ERROR - Found child window by class name(Decoration)")));
}

TEST_F(TreeOrderTest, GetFirstChildWndSkipsHiddenChildren)
{
    // The hidden window is the head of the list, so returning the plain head would fail here.
    AddWnd(Root, TEXT("Hidden"), 0);
    NCTreeWnd* Shown = AddWnd(Root, TEXT("Shown"));
    EXPECT_EQ(Root->GetFirstChildWnd(), Shown);
    EXPECT_EQ(Shown->GetFirstChildWnd(), nullptr);
}

TEST_F(TreeOrderTest, AChildAddedToAnotherParentLeavesTheListItWasIn)
{
    NCTreeWnd* First = AddWnd(Root, TEXT("First"));
    NCTreeWnd* Second = AddWnd(Root, TEXT("Second"));
    AddWnd(First, TEXT("A"));
    NCTreeWnd* B = AddWnd(First, TEXT("B"));
    AddWnd(First, TEXT("C"));

    // B is not removed from First beforehand. AddChild has to unlink it and join A to C, or B
    // would stand in two lists at once.
    Second->AddChild(B->GetHandle());
    EXPECT_TEXT_EQ(ChildNames(First), Lines({TEXT("A"), TEXT("C")}));
    EXPECT_TEXT_EQ(ChildNames(Second), Lines({TEXT("B")}));
}
