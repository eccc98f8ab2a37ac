// The item grid's mouse side: selection on a left press (with the toggle groups of actions, on the
// shortcut bar as well), the click, right-click and double-click events with their parameters, a
// release that cancels a ground skill's aiming, and item drags: armed by the press, started by
// the first move of the focused grid, plain or, with Alt on a stack, of the whole count.
#include "ItemGridTest.h"

#include "GameData.h"
#include "TargetingScene.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCShortCutItem.h"
#include "Handlers/NCShortcutItemManager.h"
#include "WinInput.h"

namespace
{
constexpr INT AltKey = 0x12;
}

TEST_F(ItemGridTest, ClicksRaiseTheirEventsWithTheCellIndex)
{
    NCItemWnd* Grid = AddGrid(4, 3);
    Fill(Grid, {1, 2, 3, 4, 5, 6});
    const struct
    {
        const char* Name;
        UINT Down;
        UINT Up;
        INT Cell;
        TArray<FString> Events;
        INT Selected;
    } Cases[] = {
        {"left click", WM_LBUTTONDOWN, WM_LBUTTONUP, 5,
         {TEXT("OnSelectItemWithHandle Grid 5"), TEXT("OnClickItem Grid 5")}, 5},
        {"right click", WM_RBUTTONDOWN, WM_RBUTTONUP, 2,
         {TEXT("OnRClickItem Grid 2"), TEXT("OnRClickItemWithHandle Grid 2")}, 5},
        {"double click", WM_LBUTTONDBLCLK, WM_LBUTTONUP, 1,
         {TEXT("OnDBClickItem Grid 1"), TEXT("OnDBClickItemWithHandle Grid 1")}, 5},
        {"right double click", WM_RBUTTONDBLCLK, WM_RBUTTONUP, 3,
         {TEXT("OnRDBClickItem Grid 5"), TEXT("OnRClickItem Grid 3"), TEXT("OnRClickItemWithHandle Grid 3")}, 5},
        {"press past the last item", WM_LBUTTONDOWN, WM_LBUTTONUP, 9, {}, 5},
    };
    for (const auto& Case : Cases)
    {
        Journal().Empty();
        Click(Case.Down, Case.Up, CellX(Case.Cell, 4), CellY(Case.Cell, 4));
        EXPECT_TEXT_EQ(Journal(), Case.Events) << Case.Name;
        EXPECT_EQ(Grid->GetSelectedNum(), Case.Selected) << Case.Name;
    }
}

TEST_F(ItemGridTest, PressingOneItemAndReleasingOnAnotherOnlySelects)
{
    NCItemWnd* Grid = AddGrid(4, 3);
    Fill(Grid, {1, 2, 3});
    MoveTo(CellX(0, 4), CellY(0, 4));
    Press(CellX(0, 4), CellY(0, 4));
    Release(CellX(2, 4), CellY(2, 4));
    EXPECT_TEXT_EQ(Journal(), TArray<FString>({TEXT("OnSelectItemWithHandle Grid 0")}));
    EXPECT_EQ(Grid->GetItem(0)->bSelected, 1);
}

// A disabled grid selects nothing and raises no double click, yet still reports right clicks and
// clicks of a selection made before.
TEST_F(ItemGridTest, ADisabledGridStillReportsRightClicksAndItsSelection)
{
    NCItemWnd* Grid = AddGrid(4, 3);
    Fill(Grid, {1, 2, 3});
    Grid->SetSelectedNum(1);
    Grid->SetEnable(0);
    Journal().Empty();
    Click(WM_LBUTTONDOWN, WM_LBUTTONUP, CellX(1, 4), CellY(1, 4));
    Click(WM_LBUTTONDBLCLK, WM_LBUTTONUP, CellX(2, 4), CellY(2, 4));
    Click(WM_RBUTTONDOWN, WM_RBUTTONUP, CellX(2, 4), CellY(2, 4));
    for (const FString& Line : Journal())
    {
        EXPECT_EQ(Line.InStr(TEXT("OnSelectItemWithHandle")), INDEX_NONE) << Utf8(Line);
        EXPECT_EQ(Line.InStr(TEXT("OnDBClickItem")), INDEX_NONE) << Utf8(Line);
    }
    EXPECT_TRUE(Journal().ContainsItem(FString(TEXT("OnClickItem Grid 1"))));
    EXPECT_TRUE(Journal().ContainsItem(FString(TEXT("OnRClickItem Grid 2"))));
}

TEST_F(ItemGridTest, ButtonCellsLoseTheirSelectedMarkOnRelease)
{
    NCItemWnd* Grid = AddGrid(4, 3);
    Grid->SetButtonClick(1);
    Fill(Grid, {1, 2});
    Click(WM_LBUTTONDOWN, WM_LBUTTONUP, CellX(1, 4), CellY(1, 4));
    EXPECT_EQ(Grid->GetItem(1)->bSelected, 0);
    EXPECT_EQ(Grid->GetSelectedNum(), 1);
}

// The press arms the drag and plays the pickup sound; only the next move of the focused grid
// starts it, and it carries the item, its source grid and the grid's name.
TEST_F(ItemGridTest, ADragStartsAtTheFirstMoveAfterThePressAndCarriesTheItem)
{
    NCItemWnd* Grid = AddGrid(4, 3);
    Fill(Grid, {1, 2, 3});
    MoveTo(CellX(2, 4), CellY(2, 4));
    Press(CellX(2, 4), CellY(2, 4));
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), 0);
    UObject* DraggedObject = nullptr;
    NCWindowBase* Source = nullptr;
    MoveTo(CellX(2, 4) + 3, CellY(2, 4), 1);
    EXPECT_EQ(Console->GetDragDropState(&DraggedObject, &Source), 1);
    NCItem* Dragged = Cast<NCItem>(DraggedObject);
    EXPECT_EQ(Dragged, Grid->GetItem(2));
    EXPECT_EQ(Source, Grid);
    EXPECT_TEXT_EQ(Dragged->DragSrcName, FString(TEXT("Grid")));
    EXPECT_EQ(Dragged->AllItemCount, 0);
    // Deleting the dragged item ends the drag.
    Grid->DeleteItem(2);
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), 0);
}

TEST_F(ItemGridTest, NoDragStartsWithoutTheFocusOrOnANoDragGrid)
{
    NCItemWnd* Grid = AddGrid(4, 3);
    Fill(Grid, {1, 2});
    Grid->SetNoItemDrag(1);
    const INT SoundsBefore = Sounds().Num();
    MoveTo(CellX(0, 4), CellY(0, 4));
    Press(CellX(0, 4), CellY(0, 4));
    MoveTo(CellX(1, 4), CellY(1, 4), 1);
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), 0);
    EXPECT_EQ(Sounds().Num(), SoundsBefore);
    Release(CellX(1, 4), CellY(1, 4));

    Grid->SetNoItemDrag(0);
    Press(CellX(0, 4), CellY(0, 4));
    NCWindowBase::SetFocusedHandle(nullptr);
    Grid->OnMouseMove(0, MakePointLParam(CellX(1, 4), CellY(1, 4)));
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), 0);
}

// With Alt held, a stack of more than one moves whole: its count travels with the drag and its
// tooltip shows it; a single item drags plainly.
TEST_F(ItemGridTest, AnAltDragOfAStackCarriesTheWholeCount)
{
    NCItemWnd* Grid = AddGrid(4, 3);
    Grid->AddItem(ItemOf(1, 25));
    Grid->AddItem(ItemOf(2, 1));
    Win32Stub_SetKeyDown(AltKey, 1);
    const struct
    {
        INT Cell;
        INT State;
        SQWORD AllItemCount;
    } Cases[] = {{0, 2, 25}, {1, 1, 0}};
    for (const auto& Case : Cases)
    {
        MoveTo(CellX(Case.Cell, 4), CellY(Case.Cell, 4));
        Press(CellX(Case.Cell, 4), CellY(Case.Cell, 4));
        MoveTo(CellX(Case.Cell, 4) + 4, CellY(Case.Cell, 4), 1);
        UObject* DraggedObject = nullptr;
        EXPECT_EQ(Console->GetDragDropState(&DraggedObject, nullptr), Case.State) << Case.Cell;
        NCItem* Dragged = Cast<NCItem>(DraggedObject);
        ASSERT_EQ(Dragged, Grid->GetItem(Case.Cell));
        EXPECT_EQ(Dragged->AllItemCount, Case.AllItemCount) << Case.Cell;
        // A new press on an item cancels the drag in progress.
        Grid->ClearSelect();
        EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), 0);
        Release(CellX(Case.Cell, 4), CellY(Case.Cell, 4));
    }
}

// A left release while the player aims a ground skill only cancels the aiming (prime actions 6
// and 11); prime action 12 is stopped as well, yet the click goes on.
TEST_F(ItemGridTest, AReleaseThatCancelsTheAimingOfAGroundSkillRaisesNoClick)
{
    FTargetingScene Scene(Engine);
    NCItemWnd* Grid = AddGrid(4, 3);
    Fill(Grid, {1, 2});
    const TArray<FString> Selected = {TEXT("OnSelectItemWithHandle Grid 1")};
    const TArray<FString> Clicked = {TEXT("OnSelectItemWithHandle Grid 1"), TEXT("OnClickItem Grid 1")};
    const struct
    {
        INT PrimeAction;
        const TArray<FString>& Events;
        UBOOL bStopped;
    } Cases[] = {{6, Selected, 1}, {11, Selected, 1}, {12, Clicked, 1}, {0, Clicked, 0}};
    for (const auto& Case : Cases)
    {
        Scene.PlayerPawn.PrimeAction = Case.PrimeAction;
        Scene.PlayerPawn.Calls.Empty();
        Journal().Empty();
        Click(WM_LBUTTONDOWN, WM_LBUTTONUP, CellX(1, 4), CellY(1, 4));
        EXPECT_TEXT_EQ(Journal(), Case.Events) << Case.PrimeAction;
        EXPECT_EQ(Scene.PlayerPawn.Calls.ContainsItem(FString(TEXT("NActionStop"))), Case.bStopped) << Case.PrimeAction;
    }
}

TEST_F(ItemGridTest, PressingAnActionMarksItsToggleGroupOnTheShortcutBarToo)
{
    for (const INT ActionID : {50, 51})
    {
        FQvActionData Action;
        Action.ActionID = ActionID;
        Action.Name = TEXT("Stance");
        Action.ToggleGroup = 2;
        GQvGameData->SetActionData(Action);
    }
    Console->GetDataManager()->InitCurrentSelectedToggleAction();
    for (const INT Slot : {0, 1})
    {
        QvParamStack Stack;
        for (const SQWORD Value : {3, Slot, 50 + Slot, 1})
            Stack.PushBack(Value);
        Console->AddShortCutItem(Stack);
    }
    NCShortcutItemManager* Bar = Console->GetShortcutItemManager();
    NCItemWnd* Grid = AddGrid(4, 3);
    NCItemInfo Action = ItemOf(51);
    Action.ItemSubType = 3;
    Grid->AddItem(Action);
    Click(WM_LBUTTONDOWN, WM_LBUTTONUP, CellX(0, 4), CellY(0, 4));
    EXPECT_EQ(Bar->GetShortcutItem(0)->IsToggle, 0);
    EXPECT_EQ(Bar->GetShortcutItem(1)->IsToggle, 1);
    GQvGameData->Clear();
}
