/*
 * Exercises a window's style word and the child list of a parent on the root window that the
 * fixture creates for each test. The style word is written through the setters or by registration
 * and then read back, alone or together with the ancestors' words, and the manager's stuckable
 * list is read after each change. The child list tests register windows and then look at their
 * order, at lookups by name and at what unregistering leaves. Tables called Steps carry their
 * windows from row to row, so their rows depend on the order.
 */
#include "WindowCoreTest.h"

using WindowStyleTest = WindowCoreTest;

// Each row starts from the word that the row before it left, so a row moved or inserted changes
// the expected values of those after it.
TEST_F(WindowStyleTest, SettersWriteTheStyleWord)
{
    NCTestWnd* Window = AddWnd(Root, TEXT("Window"), NCWS_Shown | NCWS_Draggable);
    const struct
    {
        const char* Step;
        // Members of the base class, so that one column can hold the adding, the removing and the
        // replacing setter; each is called on the NCTestWnd through ->*.
        void (NCWindowBase::*Setter)(DWORD);
        DWORD Bits;
        DWORD Expected;
    } Steps[] = {
        {"add", &NCWindowBase::AddWindowStyle, NCWS_AlwaysOnTop | NCWS_Virtual,
         NCWS_Shown | NCWS_Draggable | NCWS_AlwaysOnTop | NCWS_Virtual},
        {"remove", &NCWindowBase::RemoveWindowStyle, NCWS_Draggable | NCWS_Iconable,
         NCWS_Shown | NCWS_AlwaysOnTop | NCWS_Virtual},
        {"set", &NCWindowBase::SetWindowStyle, NCWS_Editable, NCWS_Editable},
        {"set every bit", &NCWindowBase::SetWindowStyle, 0xFFFFFFFF, 0xFFFFFFFF},
        {"remove every bit", &NCWindowBase::RemoveWindowStyle, 0xFFFFFFFF, 0},
    };
    // The remove row also names NCWS_Iconable, which is not set at that point: clearing an absent
    // bit must leave it clear, not toggle it on. The plain set row then drops all earlier bits and
    // leaves NCWS_Editable alone.
    for (const auto& Step : Steps)
    {
        (Window->*Step.Setter)(Step.Bits);
        EXPECT_EQ(Window->GetWindowStyle(), Step.Expected) << Step.Step;
    }
}

TEST_F(WindowStyleTest, HasWindowStyleTestsAllBitsOrNoneOnTheWindowOrItsAncestors)
{
    NCTestWnd* Parent = AddWnd(Root, TEXT("Parent"), NCWS_Shown | NCWS_Draggable);
    // The child has neither NCWS_Shown nor NCWS_Draggable, and the parent has both. A query that
    // looks at the wrong window therefore gives a different answer.
    NCTestWnd* Child = AddWnd(Parent, TEXT("Child"), NCWS_Iconable);
    const struct
    {
        DWORD Bits;
        // With bCheckParents it is enough that one window on the way up meets the condition.
        // NCWS_Iconable negated shows it: the child has the bit and fails, the parent does not
        // have it, so the result is 1.
        UBOOL bCheckParents, bNegate, bExpected;
    } Cases[] = {
        {NCWS_Iconable, 0, 0, 1},
        {NCWS_Iconable | NCWS_Shown, 0, 0, 0},              // all bits are needed
        {NCWS_Draggable, 0, 0, 0},
        {NCWS_Draggable, 1, 0, 1},                          // the parent has it
        {NCWS_Shown | NCWS_Draggable, 1, 0, 1},
        {NCWS_Virtual, 1, 0, 1},                            // the root has it
        {NCWS_Editable, 1, 0, 0},
        {NCWS_Shown, 0, 1, 1},                              // the child is not shown
        {NCWS_Shown | NCWS_Iconable, 0, 1, 0},              // negated: none of the bits may be set
        {NCWS_Iconable, 1, 1, 1},                           // the parent lacks it
        {NCWS_Shown, 1, 1, 1},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Child->HasWindowStyle(Case.Bits, Case.bCheckParents, Case.bNegate), Case.bExpected)
            << std::hex << Case.Bits << " parents " << Case.bCheckParents << " negate " << Case.bNegate;
}

// Both windows hold NCWS_Draggable before they are registered. An ordinary window ends with
// exactly the registered word, while a Flash window ends with the old and the new bits together:
// registering with 0 leaves 0 on the first and NCWS_Draggable on the second.
TEST_F(WindowStyleTest, RegistrationReplacesTheStyleExceptOfFlashWindows)
{
    const struct
    {
        DWORD Registered;
        DWORD ExpectedWindow, ExpectedFlash;
    } Cases[] = {
        {NCWS_Shown, NCWS_Shown, NCWS_Shown | NCWS_Draggable},
        {0, 0, NCWS_Draggable},
        {NCWS_Draggable | NCWS_Virtual, NCWS_Draggable | NCWS_Virtual, NCWS_Draggable | NCWS_Virtual},
    };
    for (const auto& Case : Cases)
    {
        // New windows for each row, because the Flash window keeps its bits and would carry them
        // into the next row.
        NCTestWnd* Window = MakeWnd(TEXT("Window"));
        Window->SetWindowStyle(NCWS_Draggable);
        NCTestFlashWnd* Flash = new NCTestFlashWnd;
        Flash->SetWindowStyle(NCWS_Draggable);
        ASSERT_NE(Root->RegisterChildWindow(Window, Case.Registered), nullptr);
        ASSERT_NE(Root->RegisterChildWindow(Flash, Case.Registered), nullptr);
        EXPECT_EQ(Window->GetWindowStyle(), Case.ExpectedWindow) << std::hex << Case.Registered;
        EXPECT_EQ(Flash->GetWindowStyle(), Case.ExpectedFlash) << std::hex << Case.Registered;
    }
}

TEST_F(WindowStyleTest, TheStuckableListFollowsTheStyleOfShownWindows)
{
    NCTestWnd* Registered = AddWnd(Root, TEXT("Registered"), NCWS_Shown | NCWS_Stuckable);
    NCTestWnd* Hidden = AddWnd(Root, TEXT("Hidden"), NCWS_Stuckable);
    // Asks the manager's list by handle, so the answer shows what the list holds and not what the
    // style word says.
    auto IsStuckable = [this](NCWindowBase* Window)
    { return Main->GetStuckableList().ContainsItem(Window->GetHandle()); };
    // Registration lists every stuckable window, shown or not.
    EXPECT_TRUE(IsStuckable(Registered));
    EXPECT_TRUE(IsStuckable(Hidden));

    // After registration a window belongs in the list only while it is both shown and stuckable,
    // and the setters decide this anew. Hidden keeps the same word in the first row yet leaves the
    // list, enters it once NCWS_Shown joins NCWS_Stuckable, and leaves again when NCWS_Stuckable
    // goes.
    const struct
    {
        const char* Step;
        NCTestWnd* Window;
        void (NCWindowBase::*Setter)(DWORD);
        DWORD Bits;
        bool bExpected;
    } Steps[] = {
        {"setting stuckable on a hidden window removes it", Hidden, &NCWindowBase::AddWindowStyle, NCWS_Stuckable,
         false},
        {"showing it through the style adds it", Hidden, &NCWindowBase::AddWindowStyle, NCWS_Shown, true},
        {"clearing stuckable removes it", Hidden, &NCWindowBase::RemoveWindowStyle, NCWS_Stuckable, false},
        {"an unrelated bit keeps a shown stuckable window", Registered, &NCWindowBase::AddWindowStyle,
         NCWS_Draggable, true},
        {"a style word without stuckable removes it", Registered, &NCWindowBase::SetWindowStyle, NCWS_Shown,
         false},
    };
    for (const auto& Step : Steps)
    {
        (Step.Window->*Step.Setter)(Step.Bits);
        EXPECT_EQ(IsStuckable(Step.Window), Step.bExpected) << Step.Step;
    }
}

// The child list that registration builds.
using ChildListTest = WindowCoreTest;

// In the game the window always on top comes to the head and the one always on the back to the
// tail, with A and C between them in the order they were registered. In the UI editor the style
// has no say and the order of registration stays.
TEST_F(ChildListTest, OrdersChildrenByTheirStyle)
{
    const struct
    {
        const char* Mode;
        UBOOL bEditor;
        TArray<FString> Expected;
    } Cases[] = {
        {"game", 0, {TEXT("D"), TEXT("A"), TEXT("C"), TEXT("B")}},
        {"UI editor", 1, {TEXT("A"), TEXT("B"), TEXT("C"), TEXT("D")}},
    };
    for (const auto& Case : Cases)
    {
        GQvIsUIEditor = Case.bEditor;
        NCTestWnd* Container = AddWnd(Root, TEXT("Container"));
        AddWnd(Container, TEXT("A"));
        AddWnd(Container, TEXT("B"), NCWS_Shown | NCWS_AlwaysOnBack);
        AddWnd(Container, TEXT("C"));
        AddWnd(Container, TEXT("D"), NCWS_Shown | NCWS_AlwaysOnTop);
        EXPECT_TEXT_EQ(ChildNames(Container), Case.Expected) << Case.Mode;
        NCChildNode* Tail = Container->GetChildTail();
        // Stops the test here, since the next lines read through the tail.
        ASSERT_NE(Tail, nullptr);
        EXPECT_TEXT_EQ(Tail->Handle->Window->GetWindowName(), Case.Expected.Last()) << Case.Mode;
        // Both ends of the list must be closed, or a walk in either direction would run past the
        // last child.
        EXPECT_EQ(Tail->Next, nullptr);
        EXPECT_EQ(Container->GetChildHead()->Prev, nullptr);
        // Unregistered before it is deleted, so that the root keeps no node for a dead window and
        // the next row can use the name again.
        Root->UnRegisterChildWindow(Container->GetHandle());
        delete Container;
    }
}

// Frame is a direct child of the root and OKButton lies one level deeper, so the same name is
// missed without recursion and found with it.
TEST_F(ChildListTest, FindsNamedChildrenDirectlyOrAnywhereBelow)
{
    NCTestWnd* Frame = AddWnd(Root, TEXT("Frame"));
    NCTestWnd* Button = AddWnd(Frame, TEXT("OKButton"));
    AddWnd(Frame, TEXT(""));
    const struct
    {
        const TCHAR* Name;
        UBOOL bRecursive;
        NCWndHandle* Expected;
    } Cases[] = {
        {TEXT("Frame"), 0, Frame->GetHandle()},
        {TEXT("frame"), 0, Frame->GetHandle()}, // names compare without regard to case
        {TEXT("OKButton"), 0, nullptr},
        {TEXT("OKButton"), 1, Button->GetHandle()},
        {TEXT("Missing"), 1, nullptr},
        {TEXT(""), 1, nullptr}, // unnamed children are not entered
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Root->FindChildWnd(Case.Name, Case.bRecursive), Case.Expected)
            << FString(Case.Name).ToUtf8() << " recursive " << Case.bRecursive;
}

TEST_F(ChildListTest, ARenamedChildLeavesNoNameBehindWhenUnregistered)
{
    NCTestWnd* Child = AddWnd(Root, TEXT("Old"));
    // The rename comes after registration, when the parent already knows the child as "Old".
    // Unregistering must clear both names, or a lookup would return the handle of a deleted
    // window.
    Child->SetWindowName(TEXT("New"), 0);
    Root->UnRegisterChildWindow(Child->GetHandle());
    delete Child;
    EXPECT_EQ(Root->FindChildWnd(TEXT("Old"), 1), nullptr);
    EXPECT_EQ(Root->FindChildWnd(TEXT("New"), 1), nullptr);
}

TEST_F(ChildListTest, UnregisteringOneOfTwoNamesakesKeepsTheOther)
{
    NCTestWnd* First = AddWnd(Root, TEXT("Same"));
    NCTestWnd* Second = AddWnd(Root, TEXT("Same"));
    // Of two children with one name the later registered one is found. Removing the first must
    // therefore not drop the entry by name alone, since the entry belongs to the second.
    EXPECT_EQ(Root->FindChildWnd(TEXT("Same"), 0), Second->GetHandle());
    Root->UnRegisterChildWindow(First->GetHandle());
    delete First;
    EXPECT_EQ(Root->FindChildWnd(TEXT("Same"), 0), Second->GetHandle());
}
