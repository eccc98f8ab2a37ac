// Walking the window tree, moving a window under another parent and creating controls.
#include "WindowTreeTest.h"

#include "Window/NWndUtil.h"

using UtilWindowTest = WindowTreeTest;

// The search climbs from the given window to the child of the root: Button goes through Group to
// Frame. Frame is its own answer, and null gives null.
TEST_F(UtilWindowTest, TheTopFrameWindowIsTheWindowUnderTheRootOrADecoratedFrame)
{
    NCTreeWnd* Frame = AddWnd(Root, TEXT("Frame"));
    NCTreeWnd* Group = AddWnd(Frame, TEXT("Group"));
    NCTreeWnd* Button = AddWnd(Group, TEXT("Button"));
    EXPECT_EQ(NWndUtil::GetTopFrameWnd(Button, 1), Frame);
    EXPECT_EQ(NWndUtil::GetTopFrameWnd(Frame, 1), Frame);
    EXPECT_EQ(NWndUtil::GetTopFrameWnd(nullptr, 1), nullptr);

    // A frame window with a decoration is the top frame when asked for frames.
    NCTreeFrameWnd* Decorated = AddWnd<NCTreeFrameWnd>(Group, TEXT("Decorated"));
    NCTreeWnd* Inner = AddWnd(Decorated, TEXT("Inner"));
    // The class alone is not enough: without a decoration the climb passes Decorated and ends at
    // Frame.
    EXPECT_EQ(NWndUtil::GetTopFrameWnd(Inner, 1), Frame);
    Decorated->SetFrameDecoration(AddWnd<NCFrameCtrl>(Decorated, TEXT("Decoration")));
    // With the decoration set, the second argument decides: 1 stops at Decorated, 0 ignores it and
    // climbs on to Frame.
    EXPECT_EQ(NWndUtil::GetTopFrameWnd(Inner, 1), Decorated);
    EXPECT_EQ(NWndUtil::GetTopFrameWnd(Inner, 0), Frame);

    // A window inside a "Worksheet" is its own top frame.
    NCTreeWnd* Worksheet = AddWnd(Root, TEXT("Worksheet"));
    // The inner call creates "Sheet" and the outer one "Cell", so the variable holds the Cell
    // window. The climb from it stops at the child of "Worksheet", not at "Worksheet" itself,
    // although that is the window under the root.
    NCTreeWnd* Sheet = AddWnd(AddWnd(Worksheet, TEXT("Sheet")), TEXT("Cell"));
    EXPECT_TEXT_EQ(NWndUtil::GetTopFrameWnd(Sheet, 1)->GetWindowName(), FString(TEXT("Sheet")));
}

TEST_F(UtilWindowTest, ThePathNameRunsFromTheTopFrameWindow)
{
    NCTreeWnd* Frame = AddWnd(Root, TEXT("Frame"));
    NCTreeWnd* Group = AddWnd(Frame, TEXT("Group"));
    // A nameless window in the middle is left out of the path without leaving an empty part, so
    // there is no "Frame.Group..Button". Asked for its own path, it gives an empty string even
    // though its parents have names.
    NCTreeWnd* Unnamed = AddWnd(Group, TEXT(""));
    NCTreeWnd* Button = AddWnd(Unnamed, TEXT("Button"));
    EXPECT_TEXT_EQ(NWndUtil::GetWindowPathName(Button), FString(TEXT("Frame.Group.Button")));
    // The top frame's own path starts one level higher, with the root window's name, unlike the
    // paths of the windows inside it.
    EXPECT_TEXT_EQ(NWndUtil::GetWindowPathName(Frame), FString(TEXT("Console.Frame")));
    EXPECT_EQ(NWndUtil::GetWindowPathName(Unnamed).Len(), 0);
    EXPECT_EQ(NWndUtil::GetWindowPathName(nullptr).Len(), 0);
}

TEST_F(UtilWindowTest, TheContainerIsTheNearestFrameOrScrollWindowButNotAnItemWindow)
{
    NCTreeFrameWnd* Frame = AddWnd<NCTreeFrameWnd>(Root, TEXT("Frame"));
    NCTreeScrollWnd* Scroll = AddWnd<NCTreeScrollWnd>(Frame, TEXT("Scroll"));
    // This class derives from the scroll window class but is registered as "CItemWnd", and it must
    // not count as a container. The search from Icon therefore passes Items and ends at Scroll.
    NCTreeItemWnd* Items = AddWnd<NCTreeItemWnd>(Scroll, TEXT("Items"));
    NCTreeWnd* Icon = AddWnd(Items, TEXT("Icon"));
    NCTreeWnd* Label = AddWnd(Frame, TEXT("Label"));
    EXPECT_TRUE(Frame->IsControlContainer());
    EXPECT_TRUE(Scroll->IsControlContainer());
    EXPECT_FALSE(Items->IsControlContainer());
    EXPECT_EQ(NWndUtil::GetContainerWnd(Icon), Scroll);
    EXPECT_EQ(NWndUtil::GetContainerWnd(Label), Frame);
    // The search begins with the window itself, so a container is its own container. With no
    // container on the way up, as for "Plain", the result is null.
    EXPECT_EQ(NWndUtil::GetContainerWnd(Scroll), Scroll);
    EXPECT_EQ(NWndUtil::GetContainerWnd(AddWnd(Root, TEXT("Plain"))), nullptr);
}

TEST_F(UtilWindowTest, ChangeParentKeepsTheClientPosition)
{
    NCTreeWnd* Old = AddWnd(Root, TEXT("Old"), NCWS_Shown, 100.f, 100.f, 100.f, 100.f);
    NCTreeWnd* New = AddWnd(Root, TEXT("New"), NCWS_Shown, 300.f, 50.f, 100.f, 100.f);
    NCTreeWnd* Window = AddWnd(Old, TEXT("Window"), NCWS_Shown, 10.f, 20.f);
    NCTreeWnd* Child = AddWnd(Window, TEXT("Child"));

    // Moving a window under its own child would close the tree into a loop. That move, a move
    // under itself and a move under null must all leave the parent as it was.
    NWndUtil::ChangeParent(Window, Child);
    NWndUtil::ChangeParent(Window, Window);
    NWndUtil::ChangeParent(Window, nullptr);
    EXPECT_EQ(Window->GetParentWnd(), Old);

    NWndUtil::ChangeParent(Window, New);
    EXPECT_EQ(Window->GetParentWnd(), New);
    // The move has to update both child lists as well as the parent pointer, so the window is
    // looked up by name in the old and the new parent.
    EXPECT_EQ(Old->FindChildWnd(TEXT("Window"), 0), nullptr);
    EXPECT_EQ(New->FindChildWnd(TEXT("Window"), 0), Window->GetHandle());
    // The offset inside the parent, 10 and 20, is kept, and the screen position follows the new
    // parent: 300 + 10 = 310 and 50 + 20 = 70. Child sits at offset 0, 0 and must move along with
    // it.
    EXPECT_EQ(Window->GetWindowRect(), (NCRect{310.f, 70.f, 10.f, 10.f}));
    EXPECT_EQ(Child->GetWindowRect(), (NCRect{310.f, 70.f, 10.f, 10.f}));
}

TEST_F(UtilWindowTest, AddControlMakesAShownControlOfAWindowClass)
{
    NCTreeWnd* Parent = AddWnd(Root, TEXT("Parent"));
    Parent->SetFullPathName(TEXT("Main.Parent"));
    NCWnd* Control = NWndUtil::AddControl(Parent, FString(TEXT("CFrameCtrl")));
    ASSERT_NE(Control, nullptr);
    EXPECT_TRUE(Cast<NCFrameCtrl>(Control) != nullptr);
    EXPECT_EQ(Control->GetParentWnd(), Parent);
    EXPECT_TRUE(Control->IsShowWindow(0));
    // The window name is the letter N followed by the object's own name, and the full path puts
    // the parent's path and a dot before it.
    EXPECT_TEXT_EQ(Control->GetWindowName(), FString(TEXT("N")) + Control->GetName());
    EXPECT_EQ(Control->GetFullPathNameW(), TEXT("Main.Parent.") + Control->GetWindowName());

    // A refused request gives null, whether the class or the parent is at fault. The calls with 0
    // and 43 pass a number in place of the class name.
    EXPECT_EQ(NWndUtil::AddControl(Parent, FString(TEXT("CPositionInfo"))), nullptr);
    EXPECT_EQ(NWndUtil::AddControl(Parent, FString(TEXT("CNoSuchClass"))), nullptr);
    EXPECT_EQ(NWndUtil::AddControl(nullptr, FString(TEXT("CFrameCtrl"))), nullptr);
    EXPECT_EQ(NWndUtil::AddControl(Parent, 0), nullptr);
    EXPECT_EQ(NWndUtil::AddControl(Parent, 43), nullptr);
    EXPECT_EQ(NWndUtil::GetComplexTypeFromSchema(), nullptr);
}
