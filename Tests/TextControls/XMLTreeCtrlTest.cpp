// The scripted tree: paths, inserting and the duplicate report, the refused parents, walking,
// deleting, single and multiple expansion, remembered expansion across a rebuild, the laid-out hit
// areas with clicks and their script events, scrolling, and the recorded painting.
#include "TextControlsTest.h"

#include "ExactText.h"
#include "Log.h"
#include "Texture.h"
#include "TestScripts.h"
#include "Binding/ScriptStructsControl.h"
#include "TextControls/NCXMLTreeCtrl.h"
#include "ItemWindows/NCItem.h"
#include "ItemData.h"
#include "WinInput.h"

namespace
{
// The tree's frame at (100, 100); the tree at (20, 20) in it, 216 x 100 (its tree window 200 wide).
constexpr INT TreeLeft = 120;
constexpr INT TreeTop = 120;

struct FTreeItemParms
{
    FString WindowName;
    INT Index;
};

// Journals "OnClickButton Path" and "OnDBClickItem Path Index".
UClass* TreeScriptClass()
{
    static UClass* Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("TreeTestScript"), UUIScript::StaticClass());
        Declared->DeclareScriptFunction(TEXT("OnClickButton"), sizeof(FString), [](UObject*, void* Parms) {
            Note(TEXT("OnClickButton ") + ParmsAs<FString>(Parms));
        });
        Declared->DeclareScriptFunction(TEXT("OnDBClickItem"), sizeof(FTreeItemParms), [](UObject*, void* Parms) {
            const auto& Item = ParmsAs<FTreeItemParms>(Parms);
            Note(FString::Printf(TEXT("OnDBClickItem %s %d"), *Item.WindowName, Item.Index));
        });
        for (const TCHAR* Name : {TEXT("OnLButtonDown"), TEXT("OnLButtonUp"), TEXT("OnMouseMove"), TEXT("OnSetFocus"),
                                  TEXT("OnMouseOver"), TEXT("OnMouseOut"), TEXT("OnLButtonDblClick")})
            Declared->DeclareScriptFunction(Name, 16);
        return Declared;
    }();
    return Class;
}

FXMLTreeNodeInfo Node(const TCHAR* Name)
{
    FXMLTreeNodeInfo Info;
    Info.strName = Name;
    return Info;
}

// A one-line text piece; with bEndsHitArea the node's hit area ends before it.
FXMLTreeNodeItemInfo TextItem(const TCHAR* Text, INT Key = 0, UBOOL bEndsHitArea = 0)
{
    FXMLTreeNodeItemInfo Item;
    Item.eType = 1;
    Item.nID = Key;
    Item.strText = Text;
    Item.bOneLine = 1;
    Item.bPieceFlag = bEndsHitArea;
    return Item;
}

class XMLTreeCtrlTest : public TextControlsTest
{
protected:
    void SetUp() override
    {
        TextControlsTest::SetUp();
        Frame->HideWindow();
        TreeFrame = new NCTextTestFrame(NewScriptObject(TreeScriptClass()));
        TreeFrame->SetWindowName(TEXT("TreeFrame"), 0);
        TreeFrame->SetPosition(static_cast<FLOAT>(FrameX), static_cast<FLOAT>(FrameY), 400.f, 200.f);
        ASSERT_NE(Console->GetConsole()->RegisterChildWindow(TreeFrame, NCWS_Shown), nullptr);
        Tree = AddTree(new NCXMLTreeCtrl);
    }

    NCXMLTreeCtrl* AddTree(NCXMLTreeCtrl* Control)
    {
        Control->SetWindowName(TEXT("Tree"), 0);
        Control->SetPosition(20.f, 20.f, 216.f, 100.f);
        EXPECT_NE(TreeFrame->RegisterChildWindow(Control, NCWS_Shown), nullptr);
        Journal().Empty();
        return Control;
    }

    // "R" with the children "a" and "b", each with a text and a child "x".
    void BuildSmallTree()
    {
        const FString Root = Tree->InsertNode(FString(), Node(TEXT("R")));
        Tree->InsertNodeItem(Root, TextItem(TEXT("Root")));
        for (const TCHAR* Name : {TEXT("a"), TEXT("b")})
        {
            const FString Path = Tree->InsertNode(Root, Node(Name));
            Tree->InsertNodeItem(Path, TextItem(Name));
            Tree->InsertNodeItem(Tree->InsertNode(Path, Node(TEXT("x"))), TextItem(TEXT("leaf")));
        }
    }

    NCRect RectOf(const TCHAR* Path) const
    {
        const NCXMLTreeNode* Found = Tree->GetTree()->FindNode(Path);
        return Found ? Found->GetRect() : NCRect{-1.f, -1.f, -1.f, -1.f};
    }

    void RightClick(INT X, INT Y)
    {
        Console->DispatchWndMsg(GConsoleHwnd, WM_RBUTTONDOWN, 0, MakePointLParam(X, Y));
        Console->DispatchWndMsg(GConsoleHwnd, WM_RBUTTONUP, 0, MakePointLParam(X, Y));
    }

    NCTextTestFrame* TreeFrame = nullptr;
    NCXMLTreeCtrl* Tree = nullptr;
};
}

TEST_F(XMLTreeCtrlTest, NodesAreNamedByPathAndADuplicateIsReportedOnce)
{
    FLogCapture Log;
    EXPECT_TEXT_EQ(Tree->InsertNode(FString(), Node(TEXT("R"))), FString(TEXT("R")));
    EXPECT_TEXT_EQ(Tree->InsertNode(TEXT("R"), Node(TEXT("a"))), FString(TEXT("R.a")));
    EXPECT_TEXT_EQ(Tree->InsertNode(TEXT("R.a"), Node(TEXT("b"))), FString(TEXT("R.a.b")));
    EXPECT_TEXT_EQ(Tree->InsertNode(TEXT("R"), Node(TEXT("a"))), FString());
    EXPECT_TRUE(Log.Contains(TEXT("Duplicate insert node(R.a) to Tree treectrl. ")));
    EXPECT_TEXT_EQ(Tree->InsertNode(TEXT("R"), Node(TEXT(""))), FString());
    EXPECT_EQ(Tree->GetTree()->GetNodeCount(), 3);
    EXPECT_TRUE(Tree->IsNodeNameExist(TEXT("R.a.b")));
    EXPECT_FALSE(Tree->IsNodeNameExist(TEXT("a.b")));
    EXPECT_FALSE(Tree->IsNodeNameExist(FString()));
}

// Nodes are found by their whole path: a name holding "." makes the same path as two levels, so
// the second insert is a duplicate; letter case is ignored and the path keeps the case inserted.
TEST_F(XMLTreeCtrlTest, WholePathsDecideDuplicatesWhateverTheLevels)
{
    FLogCapture Log;
    Tree->InsertNode(FString(), Node(TEXT("R")));
    EXPECT_TEXT_EQ(Tree->InsertNode(TEXT("R"), Node(TEXT("a.b"))), FString(TEXT("R.a.b")));
    EXPECT_TEXT_EQ(Tree->InsertNode(TEXT("r"), Node(TEXT("A"))), FString(TEXT("R.A")));
    EXPECT_TEXT_EQ(Tree->InsertNode(TEXT("r.a"), Node(TEXT("B"))), FString());
    EXPECT_TRUE(Log.Contains(TEXT("Duplicate insert node(R.A.B) to Tree treectrl. ")));
    EXPECT_TEXT_EQ(Tree->InsertNode(TEXT("R.a.B"), Node(TEXT("c"))), FString(TEXT("R.a.b.c")));
    EXPECT_TEXT_EQ(Tree->GetParentNode(TEXT("r.A.B.C")), FString(TEXT("R.a.b")));
    EXPECT_TEXT_EQ(Tree->GetChildNode(TEXT("R")), FString(TEXT("R.a.b|R.A")));
    EXPECT_TRUE(Tree->DeleteNode(TEXT("R.a.b")));
    EXPECT_FALSE(Tree->IsNodeNameExist(TEXT("R.a.b.c")));
    EXPECT_TEXT_EQ(Tree->InsertNode(TEXT("R.A"), Node(TEXT("b"))), FString(TEXT("R.A.b")));
    EXPECT_EQ(Tree->GetTree()->GetNodeCount(), 3);
}

// A parent path that is empty or names no node inserts the node as the root: it replaces the root
// the tree had, and is the one painted. The former root's nodes are still found by path until the
// tree is cleared.
TEST_F(XMLTreeCtrlTest, AMissingParentMakesANewRootThatReplacesTheOld)
{
    BuildSmallTree();
    for (const TCHAR* ParentPath : {TEXT("R.zz"), TEXT("")})
    {
        const FString Name = ParentPath[0] ? FString(TEXT("n")) : FString(TEXT("m"));
        EXPECT_TEXT_EQ(Tree->InsertNode(ParentPath, Node(*Name)), Name) << Utf8(ParentPath);
        ASSERT_NE(Tree->GetTree()->GetRootNode(), nullptr);
        EXPECT_TEXT_EQ(Tree->GetTree()->GetRootNode()->GetPath(), Name);
    }
    Tree->InsertNodeItem(TEXT("m"), TextItem(TEXT("New")));
    EXPECT_TEXT_EQ(Tree->InsertNode(TEXT("m"), Node(TEXT("c"))), FString(TEXT("m.c")));
    EXPECT_EQ(Tree->GetTree()->GetNodeCount(), 8);
    EXPECT_TRUE(Tree->IsNodeNameExist(TEXT("R.a.x")));
    EXPECT_TEXT_EQ(Tree->GetChildNode(TEXT("R")), FString(TEXT("R.a|R.b")));
    Paint();
    EXPECT_EQ(RectOf(TEXT("m")).Width, 30.f);
    EXPECT_EQ(RectOf(TEXT("R")).Width, 0.f) << "a former root is not painted";

    // A former root can be deleted by path; clearing frees the rest.
    EXPECT_TRUE(Tree->DeleteNode(TEXT("n")));
    EXPECT_TRUE(Tree->DeleteNode(TEXT("R.a")));
    EXPECT_EQ(Tree->GetTree()->GetNodeCount(), 5);
    Tree->Clear();
    EXPECT_EQ(Tree->GetTree()->GetNodeCount(), 0);
    EXPECT_FALSE(Tree->IsNodeNameExist(TEXT("R")));
}

TEST_F(XMLTreeCtrlTest, TheTreeIsWalkedAndPrunedByPath)
{
    BuildSmallTree();
    EXPECT_TEXT_EQ(Tree->GetChildNode(TEXT("R")), FString(TEXT("R.a|R.b")));
    EXPECT_TEXT_EQ(Tree->GetExpandedNode(TEXT("R")), FString());
    Tree->SetExpandedNode(TEXT("R.b"), 1);
    EXPECT_TEXT_EQ(Tree->GetExpandedNode(TEXT("R")), FString(TEXT("R.b")));
    EXPECT_TEXT_EQ(Tree->GetParentNode(TEXT("R.a.x")), FString(TEXT("R.a")));
    EXPECT_TEXT_EQ(Tree->GetParentNode(TEXT("R")), FString());
    EXPECT_TEXT_EQ(Tree->GetChildNode(TEXT("nowhere")), FString());
    EXPECT_TRUE(Tree->IsExpandedNode(TEXT("R")));
    EXPECT_FALSE(Tree->IsExpandedNode(TEXT("nowhere")));

    EXPECT_FALSE(Tree->DeleteNode(TEXT("R.zz")));
    EXPECT_TRUE(Tree->DeleteNode(TEXT("R.a")));
    EXPECT_FALSE(Tree->IsNodeNameExist(TEXT("R.a.x")));
    EXPECT_TEXT_EQ(Tree->GetChildNode(TEXT("R")), FString(TEXT("R.b")));
    // The name is free again.
    EXPECT_TEXT_EQ(Tree->InsertNode(TEXT("R"), Node(TEXT("a"))), FString(TEXT("R.a")));
    Tree->Clear();
    EXPECT_EQ(Tree->GetTree()->GetNodeCount(), 0);
    EXPECT_TEXT_EQ(Tree->InsertNode(FString(), Node(TEXT("New"))), FString(TEXT("New")));
}

// On an empty tree a node inserted under a parent path that names no node becomes the root, and
// the tree grows under it.
TEST_F(XMLTreeCtrlTest, AnEmptyTreeTakesANodeUnderAMissingParentAsItsRoot)
{
    EXPECT_TEXT_EQ(Tree->InsertNode(TEXT("Quests.Main"), Node(TEXT("Chapter"))), FString(TEXT("Chapter")));
    ASSERT_NE(Tree->GetTree()->GetRootNode(), nullptr);
    EXPECT_TEXT_EQ(Tree->GetTree()->GetRootNode()->GetPath(), FString(TEXT("Chapter")));
    EXPECT_TRUE(Tree->IsExpandedNode(TEXT("Chapter")));
    EXPECT_TEXT_EQ(Tree->InsertNode(TEXT("Chapter"), Node(TEXT("One"))), FString(TEXT("Chapter.One")));
    EXPECT_TEXT_EQ(Tree->GetChildNode(TEXT("Chapter")), FString(TEXT("Chapter.One")));
}

// Without multi-expand, expanding a node directly under the root collapses its siblings; deeper
// levels keep theirs.
TEST_F(XMLTreeCtrlTest, SingleExpansionCollapsesOnlyFirstLevelSiblings)
{
    const struct
    {
        UBOOL bMulti;
        UBOOL bFirstStaysOpen;
    } Cases[] = {{0, 0}, {1, 1}};
    for (const auto& Case : Cases)
    {
        Tree->Clear();
        Tree->SetMultiExpand(Case.bMulti);
        BuildSmallTree();
        Tree->InsertNode(TEXT("R.a"), Node(TEXT("y")));
        Tree->SetExpandedNode(TEXT("R.a.x"), 1);
        Tree->SetExpandedNode(TEXT("R.a"), 1);
        Tree->SetExpandedNode(TEXT("R.a.y"), 1);
        Tree->SetExpandedNode(TEXT("R.b"), 1);
        EXPECT_EQ(Tree->IsExpandedNode(TEXT("R.a")), Case.bFirstStaysOpen) << Case.bMulti;
        EXPECT_TRUE(Tree->IsExpandedNode(TEXT("R.b")));
        EXPECT_TRUE(Tree->IsExpandedNode(TEXT("R.a.x")));
        EXPECT_TRUE(Tree->IsExpandedNode(TEXT("R.a.y")));
    }
}

// The expanded state of each drawn node is remembered by path; rebuilt nodes reopen. Deleting a
// node forgets its own state.
TEST_F(XMLTreeCtrlTest, RememberedExpansionReopensRebuiltNodes)
{
    for (UBOOL bSave : {1, 0})
    {
        Tree->Clear();
        Tree->SetSaveExpandedNode(bSave);
        Tree->SetMultiExpand(1);
        BuildSmallTree();
        Tree->SetExpandedNode(TEXT("R.a"), 1);
        Tree->SetExpandedNode(TEXT("R.a.x"), 1);
        Paint();
        Tree->Clear();
        BuildSmallTree();
        EXPECT_EQ(Tree->IsExpandedNode(TEXT("R.a")), bSave);
        EXPECT_EQ(Tree->IsExpandedNode(TEXT("R.a.x")), bSave);
        EXPECT_FALSE(Tree->IsExpandedNode(TEXT("R.b")));
    }
    Tree->SetSaveExpandedNode(1);
    Tree->SetExpandedNode(TEXT("R.a"), 1);
    Paint();
    Tree->DeleteNode(TEXT("R.a"));
    EXPECT_EQ(Tree->GetTree()->GetSavedState(TEXT("R.a")), 0);
}

// Rows are laid out in the 10-pixel test font: a node's hit area covers its row, and ends before
// an item marked so; collapsed nodes' children have none.
TEST_F(XMLTreeCtrlTest, HitAreasFollowTheLayoutAndClicksToggleAndReport)
{
    const FString Root = Tree->InsertNode(FString(), Node(TEXT("R")));
    Tree->InsertNodeItem(Root, TextItem(TEXT("Root")));
    FXMLTreeNodeInfo Chapter = Node(TEXT("a"));
    Chapter.nOffSetX = 8;
    const FString Path = Tree->InsertNode(Root, Chapter);
    Tree->InsertNodeItem(Path, TextItem(TEXT("Name")));
    Tree->InsertNodeItem(Path, TextItem(TEXT("Tail"), 0, 1));
    Tree->InsertNodeItem(Tree->InsertNode(Path, Node(TEXT("x"))), TextItem(TEXT("leaf")));
    Paint();
    const NCRect Expected[] = {{0.f, 0.f, 40.f, 12.f}, {8.f, 12.f, 40.f, 12.f}};
    EXPECT_EQ(RectOf(TEXT("R")).Width, Expected[0].Width);
    EXPECT_EQ(RectOf(TEXT("R.a")).X, Expected[1].X);
    EXPECT_EQ(RectOf(TEXT("R.a")).Y, Expected[1].Y);
    EXPECT_EQ(RectOf(TEXT("R.a")).Width, Expected[1].Width);
    EXPECT_EQ(RectOf(TEXT("R.a")).Height, Expected[1].Height);
    EXPECT_EQ(RectOf(TEXT("R.a.x")).Width, 0.f);

    // After the marked item the row is not clickable.
    Click(TreeLeft + 8 + 45, TreeTop + 15);
    EXPECT_TRUE(Journal().Num() == 0);
    Click(TreeLeft + 8 + 5, TreeTop + 15);
    EXPECT_TRUE(Tree->IsExpandedNode(TEXT("R.a")));
    Paint();
    EXPECT_EQ(RectOf(TEXT("R.a.x")).Width, 40.f);
    RightClick(TreeLeft + 8 + 5, TreeTop + 27);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnClickButton R.a"), TEXT("OnDBClickItem R.a.x 0")}));

    Click(TreeLeft + 8 + 5, TreeTop + 15);
    EXPECT_FALSE(Tree->IsExpandedNode(TEXT("R.a")));
    Paint();
    EXPECT_EQ(RectOf(TEXT("R.a.x")).Width, 0.f);
    Tree->GetTree()->SetEnable(0);
    Click(TreeLeft + 8 + 5, TreeTop + 15);
    EXPECT_FALSE(Tree->IsExpandedNode(TEXT("R.a")));
}

TEST_F(XMLTreeCtrlTest, ItemTextsAndTexturesAreChangedByKey)
{
    const FString Root = Tree->InsertNode(FString(), Node(TEXT("R")));
    Tree->InsertNodeItem(Root, TextItem(TEXT("one"), 7));
    Tree->InsertNodeItem(Root, TextItem(TEXT("two"), 7));
    FXMLTreeNodeItemInfo Mark;
    Mark.eType = 2;
    Mark.nID = 9;
    Mark.nTexWidth = 11;
    Mark.nTexHeight = 12;
    Mark.strTexName1 = TEXT("SampleUI.Tree.Leaf");
    Tree->InsertNodeItem(Root, Mark);
    Tree->SetNodeItemText(Root, 7, TEXT("changed"));
    Tree->SetNodeItemTexture(Root, 9, TEXT("SampleUI.Tree.Plus"), 0, 0, 1);
    const NCXMLTreeNode* Found = Tree->GetTree()->FindNode(Root);
    ASSERT_EQ(Found->Items.Num(), 3);
    EXPECT_TEXT_EQ(Found->Items[0]->Text, FString(TEXT("changed")));
    EXPECT_TEXT_EQ(Found->Items[1]->Text, FString(TEXT("two")));
    const NCXMLTreeNodeItem* Texture = Found->Items[2];
    EXPECT_EQ(Texture->TextureRegionWidth, 11);
    EXPECT_EQ(Texture->TextureRegionHeight, 12);
    EXPECT_NE(Texture->HoverTexture, nullptr);
    Tree->SetNodeItemTexture(Root, 9, FString(), 5, 6, 0);
    EXPECT_EQ(Texture->Texture, nullptr);
    EXPECT_EQ(Texture->TextureRegionWidth, 5);
}

// A tall tree scrolls three scroll units of 15 pixels per notch, never past its end; the tree
// window moves with it.
TEST_F(XMLTreeCtrlTest, TheWheelAndTheButtonsScrollTheTreeWindow)
{
    const FString Root = Tree->InsertNode(FString(), Node(TEXT("R")));
    for (INT Index = 0; Index < 20; ++Index)
        Tree->InsertNodeItem(Tree->InsertNode(Root, Node(*FString::Printf(TEXT("n%d"), Index))), TextItem(TEXT("row")));
    Paint();
    Paint();
    constexpr INT Content = 20 * FontHeight;
    constexpr INT Bottom = Content - 100;
    EXPECT_EQ(Tree->GetTree()->GetContentHeight(), Content);
    const FLOAT Top = Tree->GetTree()->GetWindowRect().Y;
    const WPARAM NotchDown = static_cast<WPARAM>(static_cast<UINT>(-120) << 16);
    Tree->OnMouseWheel(NotchDown, 0);
    EXPECT_EQ(Tree->GetTree()->GetWindowRect().Y, Top - 45.f);
    EXPECT_EQ(Tree->GetTree()->GetScrollOffset(), 45);
    for (INT Notch = 0; Notch < 5; ++Notch)
        Tree->OnMouseWheel(NotchDown, 0);
    EXPECT_EQ(Tree->GetTree()->GetScrollOffset(), Bottom);
    Tree->OnUpBtnClick();
    EXPECT_EQ(Tree->GetTree()->GetWindowRect().Y, Top - static_cast<FLOAT>(Bottom - 15));
    Tree->OnScrollMove(0);
    EXPECT_EQ(Tree->GetTree()->GetWindowRect().Y, Top);
    Tree->SetEnable(0);
    Tree->OnMouseWheel(NotchDown, 0);
    EXPECT_EQ(Tree->GetTree()->GetScrollOffset(), 0);
}

// A node whose text names an item shows that item's tooltip: the item is made from the game
// data once, with the node's count.
TEST_F(XMLTreeCtrlTest, ANodeNamingAnItemMakesThatItemForItsTooltip)
{
    FQvItemDataBase Row;
    Row.ItemKind = QVITEM_Etc;
    Row.Name = TEXT("Herb");
    GQvItemData->SetItemData(57, Row);
    const FString Root = Tree->InsertNode(FString(), Node(TEXT("R")));
    FXMLTreeNodeItemInfo Herb = TextItem(TEXT("Herb"));
    Herb.LineValue1 = 57;
    Herb.LineValue2 = 3;
    Tree->InsertNodeItem(Root, Herb);
    Paint();
    Tree->GetTree()->DispatchWndMsg(WM_MOUSEMOVE, 0, MakePointLParam(TreeLeft + 5, TreeTop + 5));
    Paint();
    const NCXMLTreeNode* Found = Tree->GetTree()->FindNode(TEXT("R"));
    ASSERT_NE(Found, nullptr);
    ASSERT_EQ(Tree->GetTree()->GetHoverNode(), Found);
    EXPECT_NE(Tree->GetTree()->GetHoverTooltipInfo(), nullptr);
    ASSERT_NE(Found->TooltipItem, nullptr);
    EXPECT_TEXT_EQ(Found->TooltipItem->Name, TEXT("Herb"));
    EXPECT_EQ(Found->TooltipItem->ClassID, 57);
    EXPECT_EQ(Found->TooltipItem->ItemNum, 3);
    GQvItemData->Clear();
}

TEST_F(XMLTreeCtrlTest, ButtonsBarsAndTextsArePainted)
{
    FXMLTreeNodeInfo Info = Node(TEXT("R"));
    Info.bShowButton = 1;
    Info.ButtonValues[0] = Info.ButtonValues[1] = 11;
    Info.ButtonTexCollapsed = TEXT("SampleUI.Tree.Plus");
    Info.ButtonTexExpanded = TEXT("SampleUI.Tree.Minus");
    Info.ExpandTexName1 = TEXT("SampleUI.Tree.Bar");
    Info.ExpandTexValues[2] = 2;
    const FString Root = Tree->InsertNode(FString(), Info);
    Tree->InsertNodeItem(Root, TextItem(TEXT("Root")));
    Paint();
    TArray<FString> Drawn;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
        if (Call.Op == COP_DrawTile && Texture)
            Drawn.AddItem(FString::Printf(TEXT("%s %d %d %d %d"), *Texture->GetName(), static_cast<INT>(Call.X) - TreeLeft,
                                          static_cast<INT>(Call.Y) - TreeTop, static_cast<INT>(Call.Width),
                                          static_cast<INT>(Call.Height)));
        else if (Call.Op == COP_DrawText)
            Drawn.AddItem(FString::Printf(TEXT("%s %d %d"), *Call.Text, static_cast<INT>(Call.X) - TreeLeft,
                                          static_cast<INT>(Call.Y) - TreeTop));
    }
    EXPECT_TRUE(Drawn.ContainsItem(TEXT("SampleUI.Tree.Minus 0 0 11 11")));
    EXPECT_TRUE(Drawn.ContainsItem(TEXT("SampleUI.Tree.Bar 11 0 187 2")));
    EXPECT_TRUE(Drawn.ContainsItem(TEXT("Root 11 0")));
}
