// The UI editor's property grid on live controls: rows built from the schema and filled from the
// window, edits written back through the history, repeated groups, heights and painting.
#include "PropertyGridTest.h"

#include "ControlTypes.h"
#include "Engine.h"
#include "Console/NConsoleWnd.h"
#include "Tools/NCTracker.h"
#include "Tools/NCTrackerManager.h"
#include "Window/NCWndHandle.h"
#include "Window/NCGDevice.h"
#include "Window/UIEventIDs.h"

#include <array>

namespace
{
using PropertyControllerTest = PropertyGridTest;
}

TEST_F(PropertyControllerTest, AWindowsPropertiesAreShownByGroupWithItsCurrentValues)
{
    ShowBox();
    NCPropertyGroupCtrl* Root = Grid->GetRootGroupCtrl();
    ASSERT_NE(Root, nullptr);
    EXPECT_TRUE(Root->IsShowWindow(0));
    EXPECT_EQ(Grid->GetCurrentControlType(), TypeOf(TEXT("CheckBox")));
    EXPECT_EQ(Grid->GetTargetWindow(), Box);
    EXPECT_TEXT_EQ(ChildRows(Root), (TArray<FString>{TEXT("CheckBox.DefaultProperty")}));
    const struct
    {
        const TCHAR* Path;
        INT Type;
        const TCHAR* Text;
        INT Number;
        UBOOL bBoolean;
    } Items[] = {
        {TEXT("TitleText"), 3, TEXT("Opt"), 0, 0},
        {TEXT("maxWidth"), 2, TEXT(""), 70, 0},
        {TEXT("checked"), 1, TEXT(""), 0, 1},
        {TEXT("leftAlign"), 1, TEXT(""), 0, 0},
        {TEXT("DefaultProperty.name"), 3, TEXT("Box"), 0, 0},
        {TEXT("DefaultProperty.Size.AbsoluteSize.width"), 2, TEXT(""), 60, 0},
    };
    for (const auto& Item : Items)
    {
        SCOPED_TRACE(FString(Item.Path).ToUtf8());
        EXPECT_EQ(Grid->GetItemType(Item.Path), Item.Type);
        EXPECT_TEXT_EQ(Grid->GetItemStringValue(Item.Path), FString(Item.Text));
        EXPECT_EQ(Grid->GetItemIntegerValue(Item.Path), Item.Number);
        EXPECT_EQ(Grid->GetItemBooleanValue(Item.Path), Item.bBoolean);
    }
    // Paths start below the root group; a missing row answers nothing.
    EXPECT_EQ(Grid->GetItemType(TEXT("CheckBox.checked")), 0);
    EXPECT_EQ(Grid->FindPropertyGroupCtrl(TEXT("")), Root);
    EXPECT_EQ(Grid->FindPropertyGroupCtrl(TEXT("CheckBox")), nullptr);
    EXPECT_EQ(Grid->FindPropertyGroupCtrl(TEXT("DefaultProperty.Nothing")), nullptr);

    // The required group is expanded, the groups the window has are selected and expanded, an
    // alternative of a choice is shown with its option button.
    EXPECT_EQ(Grid->GetGroupCtrlType(TEXT("DefaultProperty")), NCPropertyGroup::GROUP_Required);
    EXPECT_TRUE(Grid->FindPropertyGroupCtrl(TEXT("DefaultProperty"))->GetExpandState());
    EXPECT_TRUE(Grid->GetGroupCheck(TEXT("DefaultProperty.Size")));
    EXPECT_EQ(Grid->GetGroupCtrlType(TEXT("DefaultProperty.Size.AbsoluteSize")), NCPropertyGroup::GROUP_Choice);
    EXPECT_TRUE(Grid->GetGroupCheck(TEXT("DefaultProperty.Size.AbsoluteSize")));
    EXPECT_FALSE(Grid->GetGroupCheck(TEXT("DefaultProperty.Size.RelativeSize")));
    NCPropertyGroupCtrl* Tooltip = Grid->FindPropertyGroupCtrl(TEXT("DefaultProperty.Tooltip"));
    ASSERT_NE(Tooltip, nullptr);
    EXPECT_EQ(Grid->GetGroupCtrlType(TEXT("DefaultProperty.Tooltip")), NCPropertyGroup::GROUP_Optional);
    EXPECT_TRUE(Tooltip->GetCheckBox()->IsShowWindow(0));
    EXPECT_TEXT_EQ(Tooltip->GetCheckBox()->GetTitleText(), TEXT("default"));
    EXPECT_FALSE(Tooltip->GetCloseButton()->IsShowWindow(0));
    // The grid is as high as its rows, and the window's script heard of it with the grid's handle.
    EXPECT_EQ(static_cast<INT>(Grid->GetWindowRect().Height), Grid->GetPropertyHeight());
    EXPECT_GT(Grid->GetPropertyHeight(), 17 * 10);
    ASSERT_GT(Resizes().Num(), 0);
    EXPECT_EQ(Resizes().Last().Height, Grid->GetPropertyHeight());
    EXPECT_EQ(Resizes().Last().Handle, Grid->GetScriptHandle());
    EXPECT_NE(Grid->GetScriptHandle(), nullptr);
}

TEST_F(PropertyControllerTest, AnEditOfTheUserIsWrittenIntoTheWindowUndoablyAndNamedToTheScripts)
{
    ShowBox();
    NCEditBox* Width = EditorOf(TEXT("maxWidth"));
    ASSERT_NE(Width, nullptr);
    // Typing reports nothing until Enter.
    Type(Width, TEXT("85"), 0);
    EXPECT_EQ(Box->GetMaxWidth(), 70);
    EXPECT_EQ(History()->GetTaskCount(), 0);
    Width->OnKeyDown(EnterKey, 0);
    EXPECT_EQ(Box->GetMaxWidth(), 85);
    EXPECT_EQ(History()->GetTaskCount(), 1);
    EXPECT_TEXT_EQ(PropertyNamesRaised(), (TArray<FString>{TEXT("CheckBox.maxWidth")}));

    // A combo box choice reports at once.
    NCPropertyItemCtrl* Checked = Grid->FindPropertyItemCtrl(TEXT("checked"));
    ASSERT_NE(Checked, nullptr);
    ASSERT_NE(Checked->GetComboBox(), nullptr);
    Checked->GetComboBox()->OnKeyDown(DownKey, 0);
    EXPECT_FALSE(Box->IsChecked());
    EXPECT_EQ(Grid->GetItemBooleanValue(TEXT("checked")), 0);

    // The width box reports again when it loses the focus to the title box.
    NCEditBox* Title = EditorOf(TEXT("TitleText"));
    ASSERT_NE(Title, nullptr);
    Type(Title, TEXT("Renamed"), 1);
    EXPECT_TEXT_EQ(Box->GetTitleText(), FString(TEXT("Renamed")));
    EXPECT_TEXT_EQ(PropertyNamesRaised(), (TArray<FString>{TEXT("CheckBox.maxWidth"), TEXT("CheckBox.checked"),
                                                         TEXT("CheckBox.maxWidth"), TEXT("CheckBox.TitleText")}));
    EXPECT_EQ(History()->GetTaskCount(), 4);

    // The step keeps the value it replaced, for undo.
    const NUIEditorTask& Step = History()->GetTasks().Last();
    EXPECT_TEXT_EQ(Step.PropertyName, FString(TEXT("CheckBox.TitleText")));
    EXPECT_TEXT_EQ(Step.OldValue.Text, FString(TEXT("Opt")));
    EXPECT_TEXT_EQ(Step.NewValue.Text, FString(TEXT("Renamed")));
    // Undoing moves the focus out of the title box, which reports its value as a new step while
    // the history runs the old one: the history stays sound.
    History()->Undo();
    EXPECT_GE(History()->GetTaskCount(), 4);
    Box->SetTitleText(TEXT("Opt"));
    const INT Raised = PropertyNamesRaised().Num();
    const INT Steps = History()->GetTaskCount();
    // The script fills rows without writing anything.
    Grid->SetItemIntegerValue(TEXT("maxWidth"), 5);
    Grid->SetItemStringValue(TEXT("TitleText"), TEXT("Unsent"));
    EXPECT_EQ(Grid->GetItemIntegerValue(TEXT("maxWidth")), 5);
    EXPECT_EQ(Box->GetMaxWidth(), 85);
    EXPECT_TEXT_EQ(Box->GetTitleText(), FString(TEXT("Opt")));
    EXPECT_EQ(PropertyNamesRaised().Num(), Raised);
    EXPECT_EQ(History()->GetTaskCount(), Steps);
}

TEST_F(PropertyControllerTest, ItemEditorsConvertTheirValuesAsTheirTypeAllows)
{
    ShowBox();
    // A boolean row shows the empty entry until set; only "True" reads as true.
    NCPropertyItemCtrl* Align = Grid->FindPropertyItemCtrl(TEXT("leftAlign"));
    ASSERT_NE(Align, nullptr);
    EXPECT_EQ(Align->GetComboBox()->GetSelectedNum(), 0);
    Grid->SetItemBooleanValue(TEXT("leftAlign"), 1);
    EXPECT_TRUE(Grid->GetItemBooleanValue(TEXT("leftAlign")));
    Grid->SetItemBooleanValue(TEXT("leftAlign"), 0);
    EXPECT_EQ(Align->GetComboBox()->GetSelectedNum(), 2);
    EXPECT_FALSE(Grid->GetItemBooleanValue(TEXT("leftAlign")));
    // Values of another type than the row's are ignored.
    Grid->SetItemStringValue(TEXT("leftAlign"), TEXT("True"));
    EXPECT_EQ(Align->GetComboBox()->GetSelectedNum(), 2);
    EXPECT_EQ(Grid->GetItemIntegerValue(TEXT("checked")), 0);

    const struct
    {
        const TCHAR* Typed;
        INT Read;
    } Numbers[] = {{TEXT("12.5"), 12}, {TEXT("-"), 0}, {TEXT("-40"), -40}, {TEXT("123456789"), 123456789}};
    NCEditBox* Width = EditorOf(TEXT("maxWidth"));
    ASSERT_NE(Width, nullptr);
    for (const auto& Number : Numbers)
    {
        Type(Width, Number.Typed, 0);
        EXPECT_EQ(Grid->GetItemIntegerValue(TEXT("maxWidth")), Number.Read) << FString(Number.Typed).ToUtf8();
    }
    // Ten digits do not fit the editor; the item keeps the number.
    NCPropertyItemCtrl* Row = Grid->FindPropertyItemCtrl(TEXT("maxWidth"));
    Row->SetIntegerValue(1234567890);
    EXPECT_EQ(Row->GetPropertyItem()->GetIntegerValue(), 1234567890);
    EXPECT_NE(Grid->GetItemIntegerValue(TEXT("maxWidth")), 1234567890);
}

TEST_F(PropertyControllerTest, RepeatedGroupsFollowTheWindowAndTheirRowsCloseAtTheNextTick)
{
    // The list has its two columns and the filler column after them.
    ASSERT_EQ(List->GetColumnCount(), 3);
    const auto Rows = [](std::initializer_list<const TCHAR*> Instances) {
        TArray<FString> Names{TEXT("ListCtrl.DefaultProperty")};
        for (const TCHAR* Instance : Instances)
            Names.AddItem(FString(TEXT("ListCtrl.ListColumn.")) + Instance);
        return Names;
    };
    ShowList();
    NCPropertyGroupCtrl* Root = Grid->GetRootGroupCtrl();
    EXPECT_TEXT_EQ(ChildRows(Root), Rows({TEXT("0"), TEXT("1"), TEXT("2")}));
    EXPECT_EQ(Grid->GetGroupCtrlType(TEXT("ListColumn")), NCPropertyGroup::GROUP_Multiple);
    // A path reaches the first instance.
    EXPECT_EQ(Grid->GetItemIntegerValue(TEXT("ListColumn.width")), 40);
    EXPECT_TRUE(Root->GetAddButton()->IsShowWindow(0));

    // The close button removes the column from the list at once and the row at the next tick.
    NCPropertyGroupCtrl* Second = Root->GetChildPropertyGroupCtrlList()[2];
    ASSERT_TRUE(Second->GetCloseButton()->IsShowWindow(0));
    Second->GetCloseButton()->SendEventMessage(0);
    EXPECT_EQ(List->GetColumnCount(), 2);
    EXPECT_EQ(Root->GetChildPropertyGroupCtrlList().Num(), 4);
    Root->Tick(0.f);
    EXPECT_TEXT_EQ(ChildRows(Root), Rows({TEXT("0"), TEXT("1")}));
    EXPECT_EQ(History()->GetTaskCount(), 0);

    // The add button makes an instance and writes its first item, which makes the column.
    Root->GetAddButton()->SendEventMessage(0);
    EXPECT_EQ(List->GetColumnCount(), 3);
    EXPECT_TEXT_EQ(PropertyNamesRaised(), (TArray<FString>{TEXT("ListCtrl.ListColumn.2.string")}));
    NCPropertyGroupCtrl* Added = Root->GetChildPropertyGroupCtrlList().Last();
    EXPECT_TRUE(Added->GetExpandState());
    EXPECT_TRUE(Added->GetSelect());
    // A script's addition returns the short name and writes nothing.
    EXPECT_TEXT_EQ(Grid->AddGroup(), FString(TEXT("ListColumn")));
    EXPECT_EQ(List->GetColumnCount(), 3);

    // A script's deletion changes only the grid; a group of another kind stays.
    Grid->DeleteGroup(TEXT("ListColumn"));
    Grid->DeleteGroup(TEXT("DefaultProperty"));
    Root->Tick(0.f);
    EXPECT_TEXT_EQ(ChildRows(Root), Rows({TEXT("0"), TEXT("1"), TEXT("2")}));
    EXPECT_EQ(List->GetColumnCount(), 3);

    // Showing the same type again rebuilds the instances from the window.
    Grid->AddGroup();
    ShowList();
    EXPECT_TEXT_EQ(ChildRows(Root), Rows({TEXT("0"), TEXT("1"), TEXT("2")}));
    EXPECT_EQ(Grid->GetItemIntegerValue(TEXT("ListColumn.width")), 40);
}

TEST_F(PropertyControllerTest, AnotherTypeRebuildsTheRowsAndATypeWithoutSchemaLeavesTheGridEmpty)
{
    ShowBox();
    NCPropertyGroupCtrl* Root = Grid->GetRootGroupCtrl();
    ShowList();
    EXPECT_EQ(Grid->GetItemType(TEXT("checked")), 0);
    EXPECT_EQ(Grid->GetItemType(TEXT("maxRow")), 2);
    ShowBox();
    EXPECT_EQ(Grid->GetItemType(TEXT("checked")), 1);

    // The schema has no type for a web browser.
    Grid->SetProperty(TypeOf(TEXT("WebBrowserCtrl")), Box);
    EXPECT_EQ(Grid->GetCurrentControlType(), TypeOf(TEXT("WebBrowserCtrl")));
    EXPECT_EQ(Grid->GetTargetWindow(), Box);
    EXPECT_FALSE(Root->IsShowWindow(0));
    EXPECT_EQ(Root->GetChildPropertyGroupCtrlList().Num() + Root->GetPropertyItemCtrlList().Num(), 0);
    EXPECT_EQ(Grid->GetPropertyHeight(), 17);
    EXPECT_EQ(Grid->GetWindowRect().Height, 17.f);
    // Nothing happens without a target.
    Grid->SetProperty(TypeOf(TEXT("CheckBox")), nullptr);
    EXPECT_EQ(Grid->GetItemType(TEXT("checked")), 0);
}

TEST_F(PropertyControllerTest, HeightsFollowExpandingAndHidingRows)
{
    ShowBox();
    NCPropertyGroupCtrl* Property = Grid->FindPropertyGroupCtrl(TEXT("DefaultProperty"));
    ASSERT_NE(Property, nullptr);
    const INT Full = Grid->GetPropertyHeight();
    const INT PropertyHeight = Property->GetGroupCtrlHeight();
    Grid->SetGroupExpandState(TEXT("DefaultProperty"), 0);
    EXPECT_EQ(Property->GetGroupCtrlHeight(), 17);
    EXPECT_EQ(Grid->GetPropertyHeight(), Full - PropertyHeight + 17);
    EXPECT_EQ(static_cast<INT>(Grid->GetWindowRect().Height), Grid->GetPropertyHeight());
    Grid->SetGroupExpandState(TEXT("DefaultProperty"), 1);
    EXPECT_EQ(Grid->GetPropertyHeight(), Full);

    // A hidden row leaves the stacking and the heights at once; the grid keeps its height.
    NCPropertyGroupCtrl* Size = Grid->FindPropertyGroupCtrl(TEXT("DefaultProperty.Size"));
    NCPropertyGroupCtrl* Position = Grid->FindPropertyGroupCtrl(TEXT("DefaultProperty.Position"));
    ASSERT_NE(Position, nullptr);
    const INT SizeHeight = Size->GetGroupCtrlHeight();
    const FLOAT SizeTop = Size->GetWindowRect().Y;
    Grid->SetGroupVisible(TEXT("DefaultProperty.Size"), 0);
    EXPECT_FALSE(Size->IsVisible());
    EXPECT_EQ(Position->GetWindowRect().Y, SizeTop);
    EXPECT_EQ(Grid->GetPropertyHeight(), Full - SizeHeight);
    EXPECT_EQ(static_cast<INT>(Grid->GetWindowRect().Height), Full);

    // Expanding the parent row again shows every child row, the hidden one too; its hidden flag
    // still keeps it out of the stacking and the heights.
    Grid->SetGroupExpandState(TEXT("DefaultProperty"), 0);
    EXPECT_FALSE(Size->IsShowWindow(0));
    Grid->SetGroupExpandState(TEXT("DefaultProperty"), 1);
    EXPECT_TRUE(Size->IsShowWindow(0));
    EXPECT_FALSE(Size->IsVisible());
    EXPECT_EQ(Position->GetWindowRect().Y, SizeTop);
    EXPECT_EQ(Grid->GetPropertyHeight(), Full - SizeHeight);
    Grid->SetGroupVisible(TEXT("DefaultProperty.Size"), 1);
    EXPECT_TRUE(Size->IsVisible());
    EXPECT_EQ(Size->GetWindowRect().Y, SizeTop);

    // Rows stack below each other: each item row 17 below the one before.
    const TArray<NCPropertyItemCtrl*>& Items = Grid->GetRootGroupCtrl()->GetPropertyItemCtrlList();
    ASSERT_GT(Items.Num(), 1);
    EXPECT_EQ(Items[1]->GetWindowRect().Y - Items[0]->GetWindowRect().Y, 17.f);
    EXPECT_EQ(Items[0]->GetWindowRect().Y - Grid->GetWindowRect().Y, 17.f);
}

TEST_F(PropertyControllerTest, TheRootRowTakesTheGridsWidthAndKeepsItsOwnHeight)
{
    // A grid made one row high: a later resize of the grid gives the row its width only.
    auto* Small = new NCPropertyController;
    Small->SetPosition(0.f, 300.f, 200.f, 17.f);
    ASSERT_NE(Main->RegisterChildWindow(Small, NCWS_Shown), nullptr);
    NCPropertyGroupCtrl* SmallRoot = Small->GetRootGroupCtrl();
    ASSERT_NE(SmallRoot, nullptr);
    Small->SetWindowSize(250.f, 90.f);
    EXPECT_EQ((std::array{SmallRoot->GetWindowRect().Width, SmallRoot->GetWindowRect().Height}),
              (std::array{250.f, 17.f}));

    // The grid follows its rows' height; a script's resize of the grid leaves the rows' height.
    ShowBox();
    NCPropertyGroupCtrl* Root = Grid->GetRootGroupCtrl();
    const FLOAT Full = static_cast<FLOAT>(Grid->GetPropertyHeight());
    EXPECT_EQ((std::array{Root->GetWindowRect().Height, Grid->GetWindowRect().Height}), (std::array{Full, Full}));
    Grid->SetWindowSize(360.f, 40.f);
    EXPECT_EQ((std::array{Root->GetWindowRect().Width, Root->GetWindowRect().Height}), (std::array{360.f, Full}));
    Grid->SetGroupExpandState(TEXT("DefaultProperty"), 0);
    const FLOAT Collapsed = static_cast<FLOAT>(Grid->GetPropertyHeight());
    EXPECT_LT(Collapsed, Full);
    EXPECT_EQ((std::array{Root->GetWindowRect().Height, Grid->GetWindowRect().Height}),
              (std::array{Collapsed, Collapsed}));
    Grid->SetGroupExpandState(TEXT("DefaultProperty"), 1);
    EXPECT_EQ((std::array{Root->GetWindowRect().Width, Root->GetWindowRect().Height, Grid->GetWindowRect().Height}),
              (std::array{360.f, Full, Full}));
}

TEST_F(PropertyControllerTest, SelectingAChoiceUnselectsItsSiblingsAndSelectsTheRowsAbove)
{
    ShowBox();
    Grid->SetGroupCheck(TEXT("DefaultProperty.Tooltip"), 0);
    Grid->SetGroupCheck(TEXT("DefaultProperty.Size"), 0);
    Grid->SetGroupCheck(TEXT("DefaultProperty.Size.RelativeSize"), 1);
    EXPECT_TRUE(Grid->GetGroupCheck(TEXT("DefaultProperty.Size")));
    EXPECT_FALSE(Grid->GetGroupCheck(TEXT("DefaultProperty.Size.AbsoluteSize")));
    NCPropertyGroupCtrl* Absolute = Grid->FindPropertyGroupCtrl(TEXT("DefaultProperty.Size.AbsoluteSize"));
    EXPECT_FALSE(Absolute->GetOptionButton()->IsChecked());
    EXPECT_FALSE(Absolute->GetPropertyGroup()->GetSelect());
    // Unselecting an alternative changes nothing above; the check box follows without a report.
    Grid->SetGroupCheck(TEXT("DefaultProperty.Size.RelativeSize"), 0);
    EXPECT_TRUE(Grid->GetGroupCheck(TEXT("DefaultProperty.Size")));
    Grid->SetGroupCheck(TEXT("DefaultProperty.Tooltip"), 1);
    EXPECT_TRUE(Grid->FindPropertyGroupCtrl(TEXT("DefaultProperty.Tooltip"))->GetCheckBox()->IsChecked());
    EXPECT_EQ(History()->GetTaskCount(), 0);
}

TEST_F(PropertyControllerTest, RowsPaintTheirHeaderNamesAndRequiredItemsMarked)
{
    ShowBox();
    Grid->SetGroupExpandState(TEXT("DefaultProperty"), 1);
    UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
    Canvas->ClearCalls();
    Console->ConsolePostRender(Canvas);
    TArray<FString> Texts;
    for (const FCanvasCall& Call : Canvas->GetCalls())
    {
        if (Call.Op == COP_DrawText)
            Texts.AddItem(Call.Text);
    }
    for (const TCHAR* Label : {TEXT("CheckBox"), TEXT("DefaultProperty"), TEXT("TitleText"), TEXT("*name"), TEXT("Size")})
        EXPECT_TRUE(Texts.ContainsItem(Label)) << FString(Label).ToUtf8();
}

// A pasted control takes the copied window's values through the schema's type of its element: a
// check box pasted into its editable window has the copied caption, check, size and width limit,
// lies one height below the copy, is editable, is named as its object, and is the one selected.
TEST_F(PropertyControllerTest, APastedControlTakesTheCopiedValuesAndIsSelected)
{
    DeclareControlTypes();
    NCTrackerManager* Trackers = GConsoleWnd->GetTrackerManager();
    ASSERT_NE(Trackers, nullptr);
    ASSERT_TRUE(Main->IsControlContainer());
    Main->SetEditable(1);
    Box->SetEditable(1);
    Box->SetFocus();
    Trackers->ClipboardCopy();
    ASSERT_EQ(Trackers->GetClipboardWnd(), Box);
    const auto Children = [this] {
        TArray<NCWindowBase*> Windows;
        for (NCChildNode* Node = Main->GetChildHead(); Node; Node = Node->Next)
            Windows.AddItem(Node->Handle->Window);
        return Windows;
    };
    const TArray<NCWindowBase*> Before = Children();

    Trackers->ClipboardPaste();
    NCCheckBox* Pasted = nullptr;
    for (NCWindowBase* Child : Children())
    {
        if (!Before.ContainsItem(Child))
            Pasted = Cast<NCCheckBox>(Child);
    }
    ASSERT_NE(Pasted, nullptr);
    EXPECT_TEXT_EQ(Pasted->GetTitleText(), TEXT("Opt"));
    EXPECT_TRUE(Pasted->IsChecked());
    const NCRect Copied = Box->GetWindowRect();
    const NCRect Rect = Pasted->GetWindowRect();
    EXPECT_EQ((std::array{Rect.X, Rect.Y, Rect.Width, Rect.Height}),
              (std::array{Copied.X, Copied.Y + Copied.Height, Copied.Width, Copied.Height}));
    EXPECT_TRUE(Pasted->IsEditable());
    EXPECT_TEXT_EQ(Pasted->GetWindowName(), FString(Pasted->GetName()));
    ASSERT_NE(Trackers->GetLastTracker(), nullptr);
    EXPECT_EQ(Trackers->GetLastTracker()->GetTargetWnd(), Pasted);
    EXPECT_EQ(Trackers->GetTrackerCount(), 1);
}
