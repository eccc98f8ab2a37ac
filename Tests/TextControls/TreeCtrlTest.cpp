// The plain tree: inserting items under one root, selecting and toggling by click, hidden children
// that cannot be hit, clearing, and scrolling by the bar's buttons.
#include "TextControlsTest.h"

#include "ExactText.h"

#include "TextControls/NCTreeCtrl.h"
#include "WinInput.h"

namespace
{
// The tree control at (20, 20) in the frame, 216 x 60; its tree window 200 wide.
constexpr INT PlainTreeLeft = TextControlsTest::FrameX + 20;
constexpr INT PlainTreeTop = TextControlsTest::FrameY + 20;
// Every item: an icon of 16 x 16 and a text area of 60 x 16, so a row takes 20 pixels.
constexpr INT ItemRow = 20;

class TreeCtrlTest : public TextControlsTest
{
protected:
    void SetUp() override
    {
        TextControlsTest::SetUp();
        Control = new NCTreeCtrl;
        Control->SetWindowName(TEXT("Tree"), 0);
        Control->SetPosition(20.f, 20.f, 216.f, 60.f);
        ASSERT_NE(Frame->RegisterChildWindow(Control, NCWS_Shown), nullptr);
        Tree = Control->GetTree();
        ASSERT_NE(Tree, nullptr);
        Template.IconRect = NCRect{0.f, 0.f, 16.f, 16.f};
        Template.TextRect = NCRect{0.f, 0.f, 60.f, 16.f};
    }

    NCTVItem* Insert(const TCHAR* Name, NCTVItem* Parent)
    {
        Template.Name = Name;
        return Tree->InsertItem(&Template, Parent);
    }

    NCTreeCtrl* Control = nullptr;
    NCTree* Tree = nullptr;
    NCTVItem Template;
};
}

TEST_F(TreeCtrlTest, ASecondRootIsRefusedAndChildrenCopyTheTemplate)
{
    EXPECT_EQ(Tree->InsertItem(nullptr, nullptr), nullptr);
    NCTVItem* Root = Insert(TEXT("Root"), nullptr);
    ASSERT_NE(Root, nullptr);
    EXPECT_EQ(Insert(TEXT("Other"), nullptr), nullptr);
    EXPECT_EQ(Tree->GetRootItem(), Root);
    NCTVItem* Child = Insert(TEXT("Child"), Root);
    ASSERT_EQ(Root->Children.Num(), 1);
    EXPECT_EQ(Child->Parent, Root);
    EXPECT_TEXT_EQ(Child->Name, FString(TEXT("Child")));
    EXPECT_EQ(Child->TextRect.Width, 60.f);
    EXPECT_FALSE(Child->bExpanded);
}

// A click selects the item and toggles it; the children of a collapsed item cannot be hit where
// they were last drawn.
TEST_F(TreeCtrlTest, ClicksSelectAndToggleAndHiddenChildrenAreNotHit)
{
    NCTVItem* Root = Insert(TEXT("Root"), nullptr);
    NCTVItem* Child = Insert(TEXT("Child"), Root);
    Insert(TEXT("Leaf"), Child);
    const INT RootX = PlainTreeLeft + 5;
    Click(RootX, PlainTreeTop + 5);
    EXPECT_TRUE(Root->bExpanded);
    EXPECT_EQ(Tree->GetSelectedItem(), Root);
    Paint();
    EXPECT_EQ(Child->TextRect.Y, static_cast<FLOAT>(ItemRow));
    Click(RootX + 3, PlainTreeTop + ItemRow + 5);
    EXPECT_TRUE(Child->bExpanded);
    EXPECT_TRUE(Child->bSelected);
    EXPECT_FALSE(Root->bSelected);
    Click(RootX, PlainTreeTop + 5);
    EXPECT_FALSE(Root->bExpanded);
    EXPECT_FALSE(Child->bVisible);
    Click(RootX + 3, PlainTreeTop + ItemRow + 5);
    EXPECT_TRUE(Child->bExpanded);
    EXPECT_EQ(Tree->GetSelectedItem(), Root);
    Click(RootX, PlainTreeTop + 5);
    Click(RootX, PlainTreeTop + 5);
    EXPECT_FALSE(Root->bExpanded);
    EXPECT_EQ(Tree->GetSelectedItem(), Root);
}

// The content is 21 pixels taller than drawn; the down button moves a scroll unit of 15 pixels,
// and only as far as the bottom.
TEST_F(TreeCtrlTest, TheDownButtonStopsAtTheBottomAndClearGoesBackToTheTop)
{
    NCTVItem* Root = Insert(TEXT("Root"), nullptr);
    Root->bExpanded = 1;
    for (const TCHAR* Name : {TEXT("A"), TEXT("B")})
        Insert(Name, Root);
    Paint();
    Paint();
    EXPECT_EQ(Tree->GetContentHeight(), 3 * ItemRow);
    const FLOAT Top = Tree->GetWindowRect().Y;
    Control->OnDownBtnClick();
    EXPECT_EQ(Tree->GetScrollOffset(), 15);
    for (INT Press = 0; Press < 2; ++Press)
        Control->OnDownBtnClick();
    EXPECT_EQ(Tree->GetScrollOffset(), 3 * ItemRow + 21 - 60);
    EXPECT_EQ(Tree->GetWindowRect().Y, Top - static_cast<FLOAT>(3 * ItemRow + 21 - 60));
    Control->Clear();
    EXPECT_EQ(Tree->GetRootItem(), nullptr);
    EXPECT_EQ(Tree->GetScrollOffset(), 0);
    EXPECT_EQ(Tree->GetWindowRect().Y, Top);
}
