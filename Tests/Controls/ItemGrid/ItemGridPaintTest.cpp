// The item grid's paint layers (icons at their cells up to the row bound, centred backgrounds and
// expansion decorations, blank cells, the faded cover) and its tooltips.
#include "ItemGridTest.h"

#include "Console/NConsoleWnd.h"

namespace
{
constexpr const TCHAR* Background = TEXT("SampleUI.Grid.Back");
constexpr const TCHAR* Blank = TEXT("SampleUI.Grid.Blank");
constexpr const TCHAR* ExpandA = TEXT("SampleUI.Grid.ExpandA");
constexpr const TCHAR* ExpandB = TEXT("SampleUI.Grid.ExpandB");
constexpr const TCHAR* SlotLock = TEXT("QvUI_ch3.TradeWnd.trade_slotlock");
constexpr const TCHAR* SelectedFrame = TEXT("SampleUI.Grid.FrameSelected");
constexpr const TCHAR* UnselectedFrame = TEXT("SampleUI.Grid.FrameUnselected");

// The cell positions (relative to the grid) of the draws of one texture.
TArray<FString> Cells(const TArray<FTextureDraw>& Draws, const TCHAR* Texture)
{
    TArray<FString> Found;
    for (const FTextureDraw& Draw : Draws)
    {
        if (Draw.Texture.Equals(Texture))
            Found.AddItem(FString::Printf(TEXT("%d,%d"), Draw.X - 120, Draw.Y - 120));
    }
    return Found;
}
}

// Icons start one pixel inside their cell; rows past the visible ones are not painted.
TEST_F(ItemGridTest, IconsArePaintedAtTheirCellsOfTheVisibleRows)
{
    NCItemWnd* Grid = AddGrid(3, 2);
    for (INT ClassID = 1; ClassID <= 8; ++ClassID)
        Grid->AddItem(ItemOf(ClassID));
    Paint();
    EXPECT_TEXT_EQ(Cells(TextureDraws(), Icon),
                   TArray<FString>({TEXT("1,1"), TEXT("34,1"), TEXT("67,1"), TEXT("1,34"), TEXT("34,34"),
                                    TEXT("67,34")}));
    // One row down the list, the last two items come into view.
    Grid->OnScrollMove(1);
    Paint();
    EXPECT_TEXT_EQ(Cells(TextureDraws(), Icon),
                   TArray<FString>({TEXT("1,1"), TEXT("34,1"), TEXT("67,1"), TEXT("1,34"), TEXT("34,34")}));
}

// With a capacity of 10 in a 4 x 4 grid, blanks fill cells 10 and 11 and the fourth row; each
// cell's background is centred on its icon; the expansions claim the last five items.
TEST_F(ItemGridTest, BackgroundBlankAndExpansionLayersCoverTheirCells)
{
    RegisterTextures({Background, Blank, ExpandA, ExpandB});
    NCItemWnd* Grid = AddGrid(4, 4, 10);
    for (INT ClassID = 1; ClassID <= 10; ++ClassID)
        Grid->AddItem(ItemOf(ClassID));
    Grid->SetBlankTexture(Blank, 32, 32, 1);
    Grid->SetBackgroundTexture(Background, 36, 36);
    Grid->AddExpandTexture(ExpandA, 20, 20, 2);
    Grid->AddExpandTexture(ExpandB, 20, 20, 3);
    Paint();
    const TArray<FTextureDraw> Draws = TextureDraws();
    EXPECT_TEXT_EQ(Cells(Draws, Blank), TArray<FString>({TEXT("67,66"), TEXT("100,66"), TEXT("1,99"), TEXT("34,99"),
                                                         TEXT("67,99"), TEXT("100,99")}));
    const TArray<FString> Backgrounds = Cells(Draws, Background);
    ASSERT_EQ(Backgrounds.Num(), 16);
    EXPECT_TEXT_EQ(Backgrounds[0], FString(TEXT("-1,-1")));
    EXPECT_TEXT_EQ(Backgrounds[15], FString(TEXT("98,98")));
    EXPECT_TEXT_EQ(Cells(Draws, ExpandA), TArray<FString>({TEXT("40,40"), TEXT("73,40")}));
    EXPECT_TEXT_EQ(Cells(Draws, ExpandB), TArray<FString>({TEXT("106,40"), TEXT("7,73"), TEXT("40,73")}));

    // Expansions claiming more than the list decorate nothing.
    Grid->SetExpandItemNum(1, 9);
    Paint();
    EXPECT_EQ(Cells(TextureDraws(), ExpandA).Num(), 0);
}

// The free cells of the last valid row get their blanks even when a row gap above one pixel puts
// that row past the row bound, which holds only for the rows after it.
TEST_F(ItemGridTest, TheLastValidRowGetsItsBlanksWhateverTheRowGap)
{
    RegisterTextures({Blank});
    for (const INT GapY : {1, 6})
    {
        // Four columns of 4 x 4 icons, two rows, a capacity of five.
        auto* Grid = new NCItemWnd(4, 2, 5, 4, 4, 1, GapY, 0, 0, 0, 0, 1, 0);
        NameAsLoaded(Grid, TEXT("GappedGrid"), Frame);
        Grid->SetPosition(20.f, 20.f, 60.f, 40.f);
        ASSERT_NE(Frame->RegisterChildWindow(Grid, NCWS_Shown), nullptr);
        Grid->SetBlankTexture(Blank, 4, 4, 1);
        Paint();
        const FString Y = FString::Printf(TEXT("%d"), 4 + GapY);
        EXPECT_TEXT_EQ(Cells(TextureDraws(), Blank),
                       TArray<FString>({TEXT("6,") + Y, TEXT("11,") + Y, TEXT("16,") + Y}))
            << GapY;
        RemoveWnd(Grid);
    }
}

// The selected and unselected frames are drawn at the size given with their texture (not the
// texture's own 16 x 16), centred on each icon: odd halves truncate.
TEST_F(ItemGridTest, SelectionFramesAreDrawnAtTheSizeTheGridKeeps)
{
    RegisterTextures({SelectedFrame, UnselectedFrame});
    NCItemWnd* Grid = AddGrid(3, 1);
    Fill(Grid, {1, 2});
    Grid->SetSelectedTexture(SelectedFrame, 36, 35);
    Grid->SetUnselectedTexture(UnselectedFrame, 30, 31);
    Grid->SetSelectedNum(1);
    Paint();
    const TArray<FTextureDraw> Draws = TextureDraws(TEXT("SampleUI.Grid.Frame"));
    ASSERT_EQ(Draws.Num(), 2);
    EXPECT_TEXT_EQ(Draws[0].Texture, UnselectedFrame);
    EXPECT_EQ(Draws[0].X - GridLeft, 1 + 16 - 15);
    EXPECT_EQ(Draws[0].Y - GridTop, 1 + 16 - 15);
    EXPECT_EQ(Draws[0].Width, 30);
    EXPECT_EQ(Draws[0].Height, 31);
    EXPECT_EQ(Draws[0].UL, 30);
    EXPECT_TEXT_EQ(Draws[1].Texture, SelectedFrame);
    EXPECT_EQ(Draws[1].X - GridLeft, Pitch + 1 + 16 - 18);
    EXPECT_EQ(Draws[1].Y - GridTop, 1 + 16 - 17);
    EXPECT_EQ(Draws[1].Width, 36);
    EXPECT_EQ(Draws[1].Height, 35);
}

TEST_F(ItemGridTest, AFadedGridIsCoveredByTheSlotLock)
{
    RegisterTextures({SlotLock});
    NCItemWnd* Grid = AddGrid(4, 3);
    Fill(Grid, {1});
    Grid->SetFaded(1);
    Paint();
    const TArray<FTextureDraw> Draws = TextureDraws(SlotLock);
    ASSERT_EQ(Draws.Num(), 1);
    EXPECT_EQ(Draws[0].Alpha, 196);
    EXPECT_EQ(Draws[0].X, 120);
    EXPECT_EQ(Draws[0].Width, 4 * Pitch + 20);
}

// The pointed item asks the scripts for its tooltip; a pointed cell past the list, a drag in
// progress and a disabled grid ask for none.
TEST_F(ItemGridTest, OnlyAPointedItemOfAnEnabledGridWithoutADragAsksForItsTooltip)
{
    NCItemWnd* Grid = AddGrid(4, 3);
    Grid->SetTooltipType(FString(TEXT("Inventory")));
    Fill(Grid, {1, 2});
    HearTooltipRequests();
    const auto RequestsAt = [&](INT Cell) {
        Journal().Empty();
        MoveTo(CellX(Cell, 4), CellY(Cell, 4));
        Paint();
        return TooltipRequests().Num();
    };
    EXPECT_EQ(RequestsAt(1), 1);
    EXPECT_EQ(RequestsAt(5), 0);
    Console->SetDragDropState(1, Grid->GetItem(0), nullptr, Grid);
    EXPECT_EQ(RequestsAt(0), 0);
    Console->SetDragDropState(0, nullptr, nullptr, nullptr);
    Grid->SetEnable(0);
    EXPECT_EQ(RequestsAt(0), 0);
}

TEST_F(ItemGridTest, OnlyTheUnselectedItemsOfASimpleGridShowTheSimpleTooltip)
{
    NCItemWnd* Grid = AddGrid(4, 3);
    Fill(Grid, {1, 2});
    Grid->SetSelectedNum(0);
    EXPECT_FALSE(Grid->IsDrawSimpleTooltip(0));
    EXPECT_TRUE(Grid->IsDrawSimpleTooltip(1));
    EXPECT_FALSE(Grid->IsDrawSimpleTooltip(2));
    Grid->SetNoSelectItem(1);
    EXPECT_FALSE(Grid->IsDrawSimpleTooltip(1));
}
