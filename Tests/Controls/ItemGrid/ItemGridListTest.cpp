// The item grid's list: adding, deleting, replacing, swapping, usability, selection and clearing,
// with indexes from outside checked against the item count; rows, the scroll bar, the wheel and
// side-button paging.
#include "ItemGridTest.h"

#include "Controls/NCDialogBoxInfo.h"
#include "Controls/NCModalessDialogBox.h"
#include "Controls/NCSliderBar.h"

#include <functional>
#include <random>

// Five items of classes 1 to 5, item 3 selected; each operation's answer, the classes left, the
// selected index, whether the selected cell's item carries the selected mark, and whether an index
// from outside was refused with a log line.
TEST_F(ItemGridTest, ListOperationsChangeOnlyWhatTheirIndexesReach)
{
    FItemInfo Replacement;
    Replacement.ClassID = 9;
    const struct
    {
        const char* Name;
        std::function<INT(NCItemWnd*)> Operation;
        INT Answer;
        TArray<INT> Classes;
        INT Selected;
        INT bMarked;
        UBOOL bRefused;
    } Cases[] = {
        {"delete", [](NCItemWnd* G) { return G->DeleteItem(1); }, 1, {1, 3, 4, 5}, -1, 0, 0},
        {"delete past the end", [](NCItemWnd* G) { return G->DeleteItem(5); }, 0, {1, 2, 3, 4, 5}, 3, 1, 1},
        {"delete negative", [](NCItemWnd* G) { return G->DeleteItem(-1); }, 0, {1, 2, 3, 4, 5}, 3, 1, 1},
        {"set", [&](NCItemWnd* G) { return G->SetItem(3, Replacement); }, 1, {1, 2, 3, 9, 5}, 3, 0, 0},
        {"set past the end", [&](NCItemWnd* G) { return G->SetItem(5, Replacement); }, 0, {1, 2, 3, 4, 5}, 3, 1, 1},
        {"swap", [](NCItemWnd* G) { return G->SwapItems(0, 4); }, 1, {5, 2, 3, 4, 1}, 3, 1, 0},
        {"swap equal", [](NCItemWnd* G) { return G->SwapItems(2, 2); }, 0, {1, 2, 3, 4, 5}, 3, 1, 0},
        {"swap negative", [](NCItemWnd* G) { return G->SwapItems(-1, 2); }, 0, {1, 2, 3, 4, 5}, 3, 1, 1},
        {"swap past the end", [](NCItemWnd* G) { return G->SwapItems(0, 5); }, 0, {1, 2, 3, 4, 5}, 3, 1, 1},
        {"add", [](NCItemWnd* G) { return G->AddItem(ItemOf(6)); }, 1, {1, 2, 3, 4, 5, 6}, 3, 1, 0},
        {"select", [](NCItemWnd* G) { G->SetSelectedNum(1); return 1; }, 1, {1, 2, 3, 4, 5}, 1, 1, 0},
        {"select past the end", [](NCItemWnd* G) { G->SetSelectedNum(7); return 1; }, 1, {1, 2, 3, 4, 5}, 3, 1, 1},
        {"clear", [](NCItemWnd* G) { G->Clear(); return 1; }, 1, {}, -1, 0, 0},
    };
    NCItemWnd* Grid = AddGrid(4, 3);
    for (const auto& Case : Cases)
    {
        Grid->Clear();
        Fill(Grid, {1, 2, 3, 4, 5});
        Grid->SetSelectedNum(3);
        FLogCapture Log;
        EXPECT_EQ(Case.Operation(Grid), Case.Answer) << Case.Name;
        EXPECT_EQ(ClassIDs(Grid), Case.Classes) << Case.Name;
        EXPECT_EQ(Grid->GetSelectedNum(), Case.Selected) << Case.Name;
        const NCItem* Selected = Grid->GetItem(Grid->GetSelectedNum());
        EXPECT_EQ(Selected ? Selected->bSelected : 0, Case.bMarked) << Case.Name;
        EXPECT_EQ(Log.Count(NAME_Warning), Case.bRefused ? 1 : 0) << Case.Name;
    }
}

TEST_F(ItemGridTest, SwappedAndReplacedItemsTakeTheirCellAsOrder)
{
    NCItemWnd* Grid = AddGrid(4, 3);
    Fill(Grid, {1, 2, 3});
    Grid->SwapItems(0, 2);
    EXPECT_EQ(Grid->GetItem(0)->Order, 0);
    EXPECT_EQ(Grid->GetItem(2)->Order, 2);
    FItemInfo Info;
    Info.ClassID = 7;
    Grid->SetItem(1, Info);
    EXPECT_EQ(Grid->GetItem(1)->Order, 1);
    FItemInfo Out;
    EXPECT_FALSE(Grid->GetItem(3, Out));
    EXPECT_TRUE(Grid->GetItem(1, Out));
    EXPECT_EQ(Out.ClassID, 7);
    EXPECT_FALSE(Grid->GetSelectedItem(Out));
}

// Class 0 and below are always usable; the others take the flag, or its opposite when listed.
TEST_F(ItemGridTest, UsabilityFollowsTheFlagAndTheListedClasses)
{
    const struct
    {
        INT bUsable;
        TArray<INT> Listed;
        TArray<INT> Disabled;
    } Cases[] = {{1, {6}, {0, 1, 0, 1}}, {0, {6}, {0, 0, 1, 0}}, {1, {}, {0, 1, 1, 1}}};
    NCItemWnd* Grid = AddGrid(4, 3);
    Fill(Grid, {0, 5, 6, 7});
    for (const auto& Case : Cases)
    {
        Grid->SetItemUsability(Case.bUsable, Case.Listed);
        TArray<INT> Disabled;
        for (INT Index = 0; Index < Grid->GetItemNum(); ++Index)
            Disabled.AddItem(Grid->GetItem(Index)->bDisabled);
        EXPECT_EQ(Disabled, Case.Disabled) << Case.bUsable << " " << Case.Listed.Num();
    }
}

TEST_F(ItemGridTest, AFadedAddIsDisabledAndClearLiftsTheFadedCover)
{
    NCItemWnd* Grid = AddGrid(4, 3);
    Grid->AddItemWithFaded(ItemOf(3));
    EXPECT_EQ(Grid->GetItem(0)->bDisabled, 1);
    Grid->SetFaded(1);
    Grid->Clear();
    EXPECT_FALSE(Grid->IsFaded());
    EXPECT_EQ(Grid->GetTotalRows(), 0);
}

// Four columns, three rows, twenty items: five rows, of which the last three fit at top row 2.
TEST_F(ItemGridTest, TheWheelMovesByRowsWithinTheList)
{
    NCItemWnd* Grid = AddGrid(4, 3);
    for (INT ClassID = 1; ClassID <= 20; ++ClassID)
        Grid->AddItem(ItemOf(ClassID));
    EXPECT_EQ(Grid->GetTotalRows(), 5);
    const struct
    {
        INT Delta;
        INT TopRow;
    } Steps[] = {{-120, 1}, {-240, 2}, {-120, 2}, {240, 0}, {-240, 2}, {120, 1}, {360, 0}};
    for (const auto& Step : Steps)
    {
        EXPECT_EQ(Grid->OnMouseWheel(static_cast<WPARAM>(static_cast<WORD>(Step.Delta)) << 16, 0), 1);
        EXPECT_EQ(Grid->GetTopRow(), Step.TopRow) << Step.Delta;
        EXPECT_EQ(Grid->GetSliderBar()->GetCurrentPos(), Step.TopRow) << Step.Delta;
    }
    // The buttons step one row within the same bounds.
    Grid->OnDownBtnClick();
    Grid->OnDownBtnClick();
    Grid->OnDownBtnClick();
    EXPECT_EQ(Grid->GetTopRow(), 2);
    Grid->OnUpBtnClick();
    EXPECT_EQ(Grid->GetTopRow(), 1);

    // With its bar hidden the grid leaves the wheel to others.
    Grid->ShowScrollBar(0);
    EXPECT_EQ(Grid->OnMouseWheel(static_cast<WPARAM>(static_cast<WORD>(-120)) << 16, 0), 0);
}

TEST_F(ItemGridTest, DeletingRowsKeepsTheLastRowAtTheBottom)
{
    NCItemWnd* Grid = AddGrid(4, 3);
    for (INT ClassID = 1; ClassID <= 20; ++ClassID)
        Grid->AddItem(ItemOf(ClassID));
    Grid->OnScrollMove(2);
    for (INT Count = 0; Count < 8; ++Count)
        Grid->DeleteItem(0);
    EXPECT_EQ(Grid->GetTotalRows(), 3);
    EXPECT_EQ(Grid->GetTopRow(), 0);
}

TEST_F(ItemGridTest, SideButtonPagesMoveByWholePages)
{
    NCItemWnd* Grid = AddGrid(2, 2, 80, NCItemWnd::ITEMWNDTYPE_SideButtonType);
    for (INT ClassID = 1; ClassID <= 10; ++ClassID)
        Grid->AddItem(ItemOf(ClassID));
    ASSERT_EQ(Grid->GetTotalRows(), 5);
    EXPECT_EQ(Grid->GetSideTypePageNum(), 3);
    const struct
    {
        bool bNext;
        INT TopRow;
        INT Page;
    } Steps[] = {{true, 2, 1}, {true, 4, 2}, {true, 4, 2}, {false, 2, 1}, {false, 0, 0}, {false, 0, 0}};
    for (const auto& Step : Steps)
    {
        if (Step.bNext)
            Grid->PushSideTypeNextBtn();
        else
            Grid->PushSideTypePrevBtn();
        EXPECT_EQ(Grid->GetTopRow(), Step.TopRow);
        EXPECT_EQ(Grid->GetSideTypeCurPage(), Step.Page);
    }
    Grid->SetRow(3);
    Grid->DeleteItem(0);
    Grid->DeleteItem(0);
    EXPECT_EQ(Grid->GetTotalRows(), 4);
    EXPECT_EQ(Grid->GetSideTypePageNum(), 1);
}

// A grid without columns counts its rows as if it had one, and its hit test still answers.
TEST_F(ItemGridTest, AGridWithoutColumnsNeverDividesByZero)
{
    NCItemWnd* Grid = AddGrid(0, 3);
    Fill(Grid, {1, 2});
    EXPECT_EQ(Grid->GetTotalRows(), 2);
    EXPECT_EQ(Grid->GetPointedNum(GridLeft + 5, GridTop + 5, 0, 0), 0);
    Paint();
}

// The cell under a point: the gap pixel belongs to the cell before it, the right border still
// counts, one pixel more does not.
TEST_F(ItemGridTest, HitTestingCountsBordersAndIgnoresTheItemCount)
{
    NCItemWnd* Grid = AddGrid(4, 3);
    EXPECT_EQ(Grid->GetSelectedNum(), -1);
    const struct
    {
        INT X, Y, Cell;
    } Points[] = {{0, 0, 0}, {32, 0, 0}, {33, 0, 1}, {4 * Pitch, 0, 3}, {4 * Pitch + 1, 0, -1},
                  {0, 3 * Pitch, 8}, {0, 3 * Pitch + 1, -1}, {-1, 5, -1}, {40, 70, 9}};
    for (const auto& Point : Points)
        EXPECT_EQ(Grid->GetPointedNum(GridLeft + Point.X, GridTop + Point.Y, 0, 0), Point.Cell)
            << Point.X << "," << Point.Y;
    Grid->OnScrollMove(1);
    EXPECT_EQ(Grid->GetPointedNum(GridLeft, GridTop, 0, 0), 4);
}

// The item dialog shows in the root window's first modeless box; hiding the grid closes the boxes
// aimed at it, and closing a dialog that is not shown answers 0.
TEST_F(ItemGridTest, HidingTheGridClosesItsItemDialog)
{
    NCItemWnd* Grid = AddGrid(4, 3);
    NCModalessDialogBox* Box = Root()->GetModalessDialogBox(1);
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Grid->UnpopItemDlg(), 0);
    NCDialogBoxInfo Info;
    Info.DialogID = NCDialogBoxInfo::MessageBoxDialogID;
    Info.SetComposedMessage(TEXT("How many?"));
    Info.TargetWnd = Grid;
    EXPECT_EQ(Grid->PopItemDlg(Info), 1);
    EXPECT_TRUE(Box->IsShowWindow(0));
    Grid->HideWindow();
    EXPECT_FALSE(Box->IsShowWindow(0));
    EXPECT_EQ(Grid->UnpopItemDlg(), 0);

    // An expansion index from outside the records is refused with a log line.
    FLogCapture Log;
    Grid->SetExpandItemNum(0, 3);
    EXPECT_EQ(Log.Count(NAME_Warning), 1);
}

// The grid's finds by class and server id give the first matching cell after any run of
// additions, deletions at either end and in the middle, replacements, swaps and clears.
TEST_F(ItemGridTest, FindsGiveTheFirstMatchingCellAfterEveryChange)
{
    NCItemWnd* Grid = AddGrid(4, 3, 400);
    std::mt19937 Random(7);
    const auto Pick = [&Random](INT Count) { return static_cast<INT>(Random() % static_cast<unsigned>(Count)); };
    const auto Made = [&](INT ClassID) {
        NCItemInfo Info = ItemOf(ClassID);
        Info.ServerID = 1 + Pick(4);
        return Info;
    };
    const auto FirstByScan = [Grid](INT ClassID, INT ServerID) {
        for (INT Index = 0; Index < Grid->GetItemNum(); ++Index)
        {
            const NCItem* Item = Grid->GetItem(Index);
            if ((ClassID <= 0 || Item->ClassID == ClassID) && (ServerID <= 0 || Item->ServerID == ServerID))
                return Index;
        }
        return -1;
    };
    for (INT Step = 0; Step < 600; ++Step)
    {
        const INT Count = Grid->GetItemNum();
        switch (Pick(Count > 0 ? 8 : 1))
        {
        case 0:
        case 1:
        case 2:
            Grid->AddItem(Made(1 + Pick(4)));
            break;
        case 3:
            Grid->DeleteItem(0);
            break;
        case 4:
            Grid->DeleteItem(Count - 1);
            break;
        case 5:
            Grid->DeleteItem(Pick(Count));
            break;
        case 6:
        {
            FItemInfo Replacement;
            Replacement.ClassID = 1 + Pick(4);
            Replacement.ServerID = 1 + Pick(4);
            Grid->SetItem(Pick(Count), Replacement);
            break;
        }
        default:
            if (Pick(20) == 0)
                Grid->Clear();
            else
                Grid->SwapItems(Pick(Count), Pick(Count));
            break;
        }
        for (INT ClassID = -1; ClassID <= 5; ++ClassID)
        {
            for (INT ServerID = -1; ServerID <= 5; ++ServerID)
            {
                const INT Expected = ClassID <= 0 && ServerID <= 0 ? -1 : FirstByScan(ClassID, ServerID);
                ASSERT_EQ(Grid->GetItems().FindItem(ClassID, ServerID), Expected)
                    << "step " << Step << ", class " << ClassID << ", server " << ServerID;
            }
        }
    }
}
