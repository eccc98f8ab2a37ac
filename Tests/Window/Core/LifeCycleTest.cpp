/*
 * Follows windows from registration under a parent to their destruction, using the journal that
 * the test windows write on create, destroy, delete and focus. Registration gives a window its
 * handle and turns its rectangle from parent-relative into absolute. Unregistering a child deletes
 * its descendants but leaves the child object itself to the caller, which is why many tests end
 * with a delete. Taking down the root deletes every test window below it. The modal tests check
 * that no handle stays in the manager's modal list once its window is gone.
 */
#include "WindowCoreTest.h"

#include "Loader/XMLDocumentInfo.h"

using WindowLifeCycleTest = WindowCoreTest;

TEST_F(WindowLifeCycleTest, RegistrationMakesTheRectangleAbsoluteBeforeOnCreate)
{
    NCTestWnd* Parent = AddWnd(Root, TEXT("Parent"), NCWS_Shown, 100.f, 50.f, 300.f, 200.f);
    // The parent's own create line is dropped, so the journal at the end holds the child's alone.
    Journal().Empty();
    NCTestWnd* Child = MakeWnd(TEXT("Child"), 10.f, 20.f, 30.f, 40.f);
    NCWndHandle* Handle = Parent->RegisterChildWindow(Child, NCWS_Shown);

    ASSERT_NE(Handle, nullptr);
    // The test window copies its state inside OnCreate. By then the rectangle is absolute, 100 +
    // 10 and 50 + 20, and the handle can already be found through the parent.
    EXPECT_EQ(Child->RectAtCreate, (NCRect{110.f, 70.f, 30.f, 40.f}));
    EXPECT_EQ(Child->HandleAtCreate, Handle);
    EXPECT_EQ(Child->FoundInParentAtCreate, Handle);
    EXPECT_EQ(Handle->Parent, Parent->GetHandle());
    EXPECT_EQ(Handle->Main, Main);
    EXPECT_EQ(Child->GetParentWnd(), Parent);
    // The one entry is the root; registering under a parent adds nothing to the top-level list.
    EXPECT_EQ(Main->GetTopLevelList().Num(), 1);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("create Child")}));
}

TEST_F(WindowLifeCycleTest, PositionsSetAfterRegistrationAreRelativeToTheParent)
{
    NCTestWnd* Parent = AddWnd(Root, TEXT("Parent"), NCWS_Shown, 100.f, 50.f, 300.f, 200.f);
    NCTestWnd* Child = AddWnd(Parent, TEXT("Child"), NCWS_Shown, 10.f, 20.f, 30.f, 40.f);
    NCTestWnd* Grandchild = AddWnd(Child, TEXT("Grandchild"), NCWS_Shown, 1.f, 2.f, 3.f, 4.f);
    EXPECT_EQ(Grandchild->GetWindowRect(), (NCRect{111.f, 72.f, 3.f, 4.f}));

    // A width and height of 0 keep the present size. The child moves from (110, 70) to (105, 56),
    // and the grandchild shifts by the same -5 and -14, from (111, 72) to (106, 58).
    Child->SetPosition(5.f, 6.f, 0.f, 0.f);
    EXPECT_EQ(Child->GetWindowRect(), (NCRect{105.f, 56.f, 30.f, 40.f}));
    EXPECT_EQ(Grandchild->GetWindowRect(), (NCRect{106.f, 58.f, 3.f, 4.f}));
}

TEST_F(WindowLifeCycleTest, AParentWithoutHandleRegistersNothing)
{
    NCTestWnd* Orphanage = MakeWnd(TEXT("Orphanage"), 100.f, 100.f);
    NCTestWnd* Child = MakeWnd(TEXT("Child"), 10.f, 20.f);
    Journal().Empty();

    // Orphanage was made but never registered, so it has no handle to hang a child on. The refusal
    // leaves the child as it was: no handle, no style and a rectangle that is still relative.
    EXPECT_EQ(Orphanage->RegisterChildWindow(Child, NCWS_Shown), nullptr);
    EXPECT_EQ(Child->GetHandle(), nullptr);
    EXPECT_EQ(Child->GetWindowStyle(), 0u);
    EXPECT_EQ(Child->GetWindowRect(), (NCRect{10.f, 20.f, 10.f, 10.f}));
    EXPECT_EQ(Orphanage->GetChildHead(), nullptr);
    // The one registered window is the root.
    EXPECT_EQ(Main->GetRegisteredCount(), 1);
    EXPECT_EQ(Journal().Num(), 0);
    // Neither window was ever registered, so no teardown reaches them and the test has to delete
    // both.
    delete Child;
    delete Orphanage;
}

TEST_F(WindowLifeCycleTest, FlashWindowsKeepTheirCoordinatesAndStyle)
{
    NCTestWnd* Parent = AddWnd(Root, TEXT("Parent"), NCWS_Shown, 100.f, 50.f);
    NCTestFlashWnd* Flash = new NCTestFlashWnd;
    // A style set before registration is combined with the one passed to it, not replaced by it.
    Flash->SetWindowStyle(NCWS_Draggable);
    NCWndHandle* Handle = Parent->RegisterChildWindow(Flash, NCWS_Shown);
    ASSERT_NE(Handle, nullptr);
    EXPECT_EQ(Flash->GetWindowStyle(), static_cast<DWORD>(NCWS_Draggable | NCWS_Shown));
    // The parent stands at (100, 50), yet its offset is not added to a flash window's rectangle.
    EXPECT_EQ(Flash->GetWindowRect(), NCRect());
    EXPECT_EQ(Flash->GetParentWnd(), Parent);
}

TEST_F(WindowLifeCycleTest, UnregisteringTheRootDestroysEveryWindowOnceDepthFirstHeadFirst)
{
    NCTestWnd* A = AddWnd(Root, TEXT("A"));
    AddWnd(A, TEXT("A1"));
    NCTestWnd* A2 = AddWnd(A, TEXT("A2"));
    NCTestWnd* A2a = AddWnd(A2, TEXT("A2a"));
    AddWnd(A2a, TEXT("A2a-i"));
    NCTestWnd* B = AddWnd(Root, TEXT("B"));
    AddWnd(B, TEXT("B1"));
    AddWnd(Root, TEXT("Top"), NCWS_Shown | NCWS_AlwaysOnTop);
    // Top was registered last but comes first, as its always-on-top style puts it ahead of the
    // ordinary windows. The teardown order below starts from this list.
    ASSERT_TEXT_EQ(ChildNames(Root), Lines({TEXT("Top"), TEXT("A"), TEXT("B")}));
    // Focused directly: SetFocus would also raise A2 in front of A1.
    NCWindowBase::SetFocusedHandle(A2a->GetHandle());
    ASSERT_TRUE(A2a->IsFocused());
    Journal().Empty();

    DestroyRoot();

    // The focus goes with the unregistered window, without a lost-focus message.
    const TArray<FString> Expected = {
        TEXT("destroy Top"),   TEXT("delete Top"),
        TEXT("destroy A"),     TEXT("destroy A1"),   TEXT("delete A1"),
        TEXT("destroy A2"),    TEXT("destroy A2a"),  TEXT("destroy A2a-i"), TEXT("delete A2a-i"),
        TEXT("delete A2a"),    TEXT("delete A2"),    TEXT("delete A"),
        TEXT("destroy B"),     TEXT("destroy B1"),   TEXT("delete B1"),     TEXT("delete B"),
    };
    // A window hears "destroy" before its children do and is deleted after them. A2 therefore
    // opens before A2a and closes after it, and a sibling starts only when the whole subtree
    // before it is gone.
    EXPECT_TEXT_EQ(Journal(), Expected);
    EXPECT_EQ(NCWindowBase::GetFocusedHandle(), nullptr);
    EXPECT_EQ(Main->GetRegisteredCount(), 0);
}

TEST_F(WindowLifeCycleTest, UnregisteringAChildFreesOnlyItsSubtree)
{
    NCTestWnd* Keep = AddWnd(Root, TEXT("Keep"));
    NCTestWnd* Gone = AddWnd(Root, TEXT("Gone"));
    AddWnd(Gone, TEXT("GoneChild"));
    Journal().Empty();

    Root->UnRegisterChildWindow(Gone->GetHandle());
    // There is no "delete Gone" line: the child is told of its destruction and loses its handle,
    // but the object stays with the caller, who deletes it below.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("destroy Gone"), TEXT("destroy GoneChild"), TEXT("delete GoneChild")}));
    EXPECT_EQ(Gone->GetHandle(), nullptr);
    EXPECT_EQ(Root->FindChildWnd(TEXT("Gone"), 1), nullptr);
    EXPECT_TEXT_EQ(ChildNames(Root), Lines({TEXT("Keep")}));
    // The two left are the root and Keep.
    EXPECT_EQ(Main->GetRegisteredCount(), 2);
    EXPECT_EQ(Root->FindChildWnd(TEXT("Keep"), 0), Keep->GetHandle());
    delete Gone;
}

TEST_F(WindowLifeCycleTest, AWindowItsParentUnregistersFreesTheRecordsItOwns)
{
    NCTestWnd* Gone = AddWnd(Root, TEXT("Gone"));
    XMLDocumentInfo Info;
    Info.SetSchemaLocation(TEXT("Schema.xsd"));
    Gone->SetXMLDocumentInfo(Info);
    ASSERT_NE(Gone->GetXMLDocumentInfo(), nullptr);
    // The tooltip record exists without the test having set one.
    ASSERT_NE(Gone->GetTooltip(), nullptr);

    Root->UnRegisterChildWindow(Gone->GetHandle());
    // The object outlives its unregistration; the records it owned do not.
    EXPECT_EQ(Gone->GetXMLDocumentInfo(), nullptr);
    EXPECT_EQ(Gone->GetTooltip(), nullptr);
    delete Gone;
}

TEST_F(WindowLifeCycleTest, ObjectsCarryTheNativeMarkUntilDestroyed)
{
    NCTestWnd* Window = AddWnd(Root, TEXT("Window"));
    EXPECT_EQ(Window->GetOuter(), UObject::GetTransientPackage());
    EXPECT_NE(Window->GetFlags() & RF_NativeObject, 0u);
    EXPECT_NE(Root->GetFlags() & RF_NativeObject, 0u);

    // Once unregistered, the object belongs to the test, which can then destroy and delete it as
    // two separate steps.
    Root->UnRegisterChildWindow(Window->GetHandle());
    FObjectCapture Capture;
    EXPECT_TRUE(Window->ConditionalDestroy());
    EXPECT_EQ(Window->GetFlags() & RF_NativeObject, 0u);
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destroy, Window), 1);
    delete Window;
    // The count is still 1 after the delete, so the destructor does not destroy an object a second
    // time when ConditionalDestroy has already done so.
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destroy, Window), 1);
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Window), 1);
}

// Modal windows never stay in the modal list after their destruction.
using ModalDestroyTest = WindowCoreTest;

TEST_F(ModalDestroyTest, ADestroyedModalWindowLeavesNothingInTheModalList)
{
    // The second case takes the dialog down as a descendant. Its object is deleted along with the
    // parent's subtree, so only Holder is left for the test to delete; in the first case both
    // objects are.
    const struct
    {
        const char* Case;
        bool bDestroyParent;
    } Cases[] = {{"the modal window itself", false}, {"its parent", true}};
    for (const auto& Case : Cases)
    {
        NCTestWnd* Holder = AddWnd(Root, TEXT("Holder"));
        NCTestWnd* Dialog = AddWnd(Holder, TEXT("Dialog"));
        // The modal mark is set before the window is shown, and the list is checked only after
        // both calls.
        Dialog->SetModal(1);
        Dialog->ShowWindow();
        ASSERT_EQ(Main->GetModalList().Num(), 1) << Case.Case;

        if (Case.bDestroyParent)
        {
            Root->UnRegisterChildWindow(Holder->GetHandle());
            delete Holder;
        }
        else
        {
            Holder->UnRegisterChildWindow(Dialog->GetHandle());
            delete Dialog;
            Root->UnRegisterChildWindow(Holder->GetHandle());
            delete Holder;
        }
        EXPECT_EQ(Main->GetModalList().Num(), 0) << Case.Case;
        EXPECT_EQ(Main->IsHoldShortCut(), 0) << Case.Case;
        // Only the root is left, so the next case starts from the same state as the first.
        EXPECT_EQ(Main->GetRegisteredCount(), 1) << Case.Case;
    }
}

TEST_F(ModalDestroyTest, DestroyingTheTopModalWindowKeepsTheOneBelow)
{
    NCTestWnd* Lower = AddWnd(Root, TEXT("Lower"));
    NCTestWnd* Upper = AddWnd(Root, TEXT("Upper"));
    for (NCTestWnd* Window : {Lower, Upper})
    {
        Window->SetModal(1);
        Window->ShowWindow();
    }
    // Upper was shown last and is the top entry; removing it must not take Lower out with it.
    Root->UnRegisterChildWindow(Upper->GetHandle());
    delete Upper;
    ASSERT_EQ(Main->GetModalList().Num(), 1);
    EXPECT_EQ(Main->GetModalList()[0], Lower->GetHandle());
}
