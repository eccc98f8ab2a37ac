// A list box row's tooltip: a left click asks the scripts for the row's text tooltip and the list
// draws it over the selected row.
#include "TooltipTest.h"

#include "ExactText.h"
#include "GameData.h"
#include "TextControls/NCListBox.h"

namespace
{
constexpr FLOAT ListRowTooltipLeft = 100.f;
constexpr FLOAT ListRowTooltipTop = 300.f;
}

TEST_F(TooltipTest, AClickedRowGetsItsTooltipDrawnOverIt)
{
    auto* List = new NCListBox(100, 5);
    List->SetWindowName(TEXT("List"), 0);
    List->SetPosition(ListRowTooltipLeft, ListRowTooltipTop, 200.f, 100.f);
    ASSERT_NE(Root()->RegisterChildWindow(List, NCWS_Shown), nullptr);
    for (const TCHAR* Text : {TEXT("first"), TEXT("second"), TEXT("third")})
        List->AddString(Text, 0xFFDCDCDC, -1);

    // Unanswered: nothing is drawn for the row.
    Click(static_cast<INT>(ListRowTooltipLeft) + 10, static_cast<INT>(ListRowTooltipTop) + 14);
    ASSERT_EQ(Requests().Num(), 1);
    EXPECT_TEXT_EQ(LastRequestValue(TEXT("Text")), TEXT("second"));
    Paint();
    const UTexture* White = LoadEngineTexture(TEXT("Default.WhiteTexture"));
    auto ContentTiles = [&] {
        TArray<FCanvasCall> Tiles;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Op == COP_DrawTile && Call.Material == White && Call.Width == 40.f)
                Tiles.AddItem(Call);
        }
        return Tiles;
    };
    EXPECT_EQ(ContentTiles().Num(), 0);

    Answer = SizedAnswer(40, 12);
    Click(static_cast<INT>(ListRowTooltipLeft) + 10, static_cast<INT>(ListRowTooltipTop) + 26);
    EXPECT_TEXT_EQ(LastRequestValue(TEXT("Text")), TEXT("third"));
    EXPECT_EQ(List->GetRow(2)->Tooltip.GetFullSize().Width, 40.f);
    Paint();
    const TArray<FCanvasCall> Tiles = ContentTiles();
    ASSERT_EQ(Tiles.Num(), 1);
    // The box stands on the row's top, 24 pixels down the list.
    EXPECT_LT(Tiles[0].Y, ListRowTooltipTop + 24.f);
    EXPECT_GE(Tiles[0].X, ListRowTooltipLeft);
}
