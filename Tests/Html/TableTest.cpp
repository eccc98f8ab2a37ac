// Tables on the fixed-advance font: column widths from the cells, fitting to pixel and percent
// widths, squeezing, vertical alignment, stretching to HEIGHT and the border lines.
#include "HtmlTest.h"
#include "Window/ReadNesting.h"

#include <algorithm>

namespace
{
// Two cells whose starting widths (50 and 80) make natural columns of 48 and 78 pixels.
const TCHAR* const GHtmlTwoCells = TEXT("<tr><td width=50>aa</td><td width=80>bb</td></tr></table></html>");

struct FWidthCase
{
    const TCHAR* Table;
    INT ViewerWidth;
    INT FirstColumn;
    INT SecondColumn;
};
} // namespace

using FHtmlTableTest = FHtmlTest;

TEST_F(FHtmlTableTest, FitsColumnsToTheWidthItGets)
{
    // Natural table width: (48 + 2 + 2) + (78 + 2 + 2) + 2 = 136.
    const FWidthCase Cases[] = {
        {TEXT("<html><table>"), 316, 48, 78},
        {TEXT("<html><table width=50%>"), 316, 48 * 150 / 136, 78 * 150 / 136},
        {TEXT("<html><table width=272>"), 316, 96, 156},
        {TEXT("<html><table>"), 116, 48 * 100 / 136, 78 * 100 / 136},
    };
    for (const FWidthCase& Case : Cases)
    {
        Layout(*(FString(Case.Table) + GHtmlTwoCells), Case.ViewerWidth);
        NCHtmlTable* Grid = Table(0);
        ASSERT_NE(Grid, nullptr);
        EXPECT_EQ(Grid->GetColumnWidths()[0], Case.FirstColumn) << FString(Case.Table).ToUtf8() << Case.ViewerWidth;
        EXPECT_EQ(Grid->GetColumnWidths()[1], Case.SecondColumn) << FString(Case.Table).ToUtf8() << Case.ViewerWidth;
        EXPECT_EQ(Grid->GetRow(0)[0]->X, 3.f);
        EXPECT_EQ(Grid->GetRow(0)[1]->X, static_cast<FLOAT>(3 + Case.FirstColumn + 4));
    }
}

TEST_F(FHtmlTableTest, StacksRowsAndAlignsCellsVertically)
{
    Layout(TEXT("<html><table><tr><td width=30>a</td><td width=30 valign=top>a</td><td width=30 valign=bottom>a</td>"
                "<td width=30>a<br>b</td></tr><tr><td width=30>c</td></tr></table></html>"));
    NCHtmlTable* Grid = Table(0);
    ASSERT_EQ(Grid->GetRowCount(), 2);
    ASSERT_EQ(Grid->GetRow(1).Num(), 1);
    // Cells are their content less 6: 12 for one line, 39 for a line, a break and a line.
    EXPECT_EQ(Grid->GetRowHeights()[0], 39);
    EXPECT_EQ(Grid->GetRow(0)[0]->VOffset, 39 / 2 - 12 / 2);
    EXPECT_EQ(Grid->GetRow(0)[1]->VOffset, 0);
    EXPECT_EQ(Grid->GetRow(0)[2]->VOffset, 39 - 12);
    EXPECT_EQ(Grid->GetRow(1)[0]->Y, static_cast<FLOAT>(3 + 39 + 4));
    EXPECT_EQ(Grid->Height, 3 + 39 + 4 + 12 + 4 - 1);
    EXPECT_EQ(Grid->GetRow(1)[0]->X, 3.f);
}

TEST_F(FHtmlTableTest, StretchesRowsToItsHeight)
{
    Layout(TEXT("<html><table height=300><tr><td width=30>a</td></tr><tr><td width=30>a<br>b</td></tr></table></html>"));
    NCHtmlTable* Grid = Table(0);
    const INT Available = 300 - 2 * 2 * 1 - 3 * 2;
    EXPECT_EQ(Grid->GetRowHeights()[0], 12 * Available / 51);
    EXPECT_EQ(Grid->GetRowHeights()[1], 39 * Available / 51);
    EXPECT_EQ(Grid->GetRow(1)[0]->Y, static_cast<FLOAT>(3 + 12 * Available / 51 + 4));
    EXPECT_EQ(Grid->GetRow(0)[0]->VOffset, 12 * Available / 51 / 2 - 12 / 2);
    EXPECT_EQ(Grid->Height, 300);
}

TEST_F(FHtmlTableTest, StretchingKeepsRowsWithoutCellsAtZero)
{
    Layout(TEXT("<html><table height=200><tr></tr><tr><td width=30>a</td></tr></table></html>"));
    NCHtmlTable* Grid = Table(0);
    EXPECT_EQ(Grid->GetRowHeights()[0], 0);
    EXPECT_GT(Grid->GetRowHeights()[1], 12);
}

TEST_F(FHtmlTableTest, SkipsWhatIsNotARowOrCellAndKeepsCountingColumnsInOpenRows)
{
    NCHtmlFrame& Page = Layout(TEXT("<html><table>junk<tr><td>a</td><tr><td>b</td></tr></table></html>"));
    ASSERT_EQ(Page.GetChildren().Num(), 1);
    NCHtmlTable* Grid = Table(0);
    ASSERT_EQ(Grid->GetRowCount(), 2);
    // b went to a second column while loading: two columns of one letter less the padding.
    EXPECT_EQ(Grid->MinWidth, 2 * (10 - 2) + 2);
}

TEST_F(FHtmlTableTest, DrawsBordersAroundTheTableAndEveryCell)
{
    for (INT Border : {0, 2, 100})
    {
        Layout(*FString::Printf(TEXT("<html><table border=%d bgcolor=336699><tr><td>a</td><td>b</td></tr></table></html>"),
                                Border));
        Canvas()->ClearCalls();
        Root->Draw(Device());
        INT Lines = 0;
        INT Rects = 0;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            Lines += Call.Op == COP_DrawLine;
            Rects += Call.Op == COP_DrawRect;
        }
        EXPECT_EQ(Lines, Border * 4 * 3) << Border;
        EXPECT_EQ(Rects, 1);
    }
}

// A border of millions draws only the outlines that reach the canvas (each of them four lines) and
// ends; what the canvas shows is what every outline would draw.
TEST_F(FHtmlTableTest, AHugeBorderDrawsTheOutlinesThatReachTheCanvas)
{
    Layout(TEXT("<html><table border=2000000000 cellpadding=0><tr><td width=30>a</td></tr></table></html>"));
    Canvas()->ClearCalls();
    Root->Draw(Device());
    const INT Top = static_cast<INT>(Table(0)->Y);
    UBOOL bNearEdge = 0;
    UBOOL bPastEdge = 0;
    INT Lines = 0;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        if (Call.Op != COP_DrawLine)
            continue;
        ++Lines;
        bNearEdge |= Call.Y == static_cast<FLOAT>(GSEKScreenY - 1) && Call.Y2 == Call.Y;
        bPastEdge |= Call.Y == static_cast<FLOAT>(Top + 2 * GSEKScreenX + GSEKScreenY) && Call.Y2 == Call.Y;
    }
    EXPECT_TRUE(bNearEdge);
    EXPECT_FALSE(bPastEdge);
    EXPECT_EQ(Lines % 4, 0);
    EXPECT_LE(Lines, 2 * 4 * 4 * (GSEKScreenX + GSEKScreenY));
}

// Padding, spacing, border and height are taken as the page writes them, negative ones and large
// ones too; numbers past the layout's coordinates stop at its ends.
TEST_F(FHtmlTableTest, TakesItsMetricsAsThePageWritesThem)
{
    const struct
    {
        const TCHAR* Attributes;
        INT Padding;
        INT Spacing;
        INT Border;
        INT Height;
    } Cases[] = {
        {TEXT("cellpadding=100 cellspacing=70 border=65 height=20000"), 100, 70, 65, 20000},
        {TEXT("cellpadding=-1 cellspacing=-2 border=-3 height=-4"), -1, -2, -3, -4},
        {TEXT("cellpadding=2000000000 cellspacing=-2000000000 border=7 height=2000000000"), GHtmlMaxCoordinate,
         -GHtmlMaxCoordinate, 7, GHtmlMaxCoordinate},
    };
    for (const auto& Case : Cases)
    {
        Layout(*FString::Printf(TEXT("<html><table %s><tr><td width=30>a</td><td>b</td></tr></table></html>"),
                                Case.Attributes));
        Root->Draw(Device());
        NCHtmlTable* Grid = Table(0);
        ASSERT_NE(Grid, nullptr);
        EXPECT_EQ(Grid->Padding, Case.Padding) << FString(Case.Attributes).ToUtf8();
        EXPECT_EQ(Grid->Spacing, Case.Spacing) << FString(Case.Attributes).ToUtf8();
        EXPECT_EQ(Grid->Border, Case.Border) << FString(Case.Attributes).ToUtf8();
        EXPECT_EQ(Grid->TableHeight, Case.Height) << FString(Case.Attributes).ToUtf8();
        EXPECT_EQ(Grid->GetRow(0)[0]->X, static_cast<FLOAT>(HtmlSaturated(static_cast<SQWORD>(Case.Padding) + Case.Spacing)));
        EXPECT_EQ(Grid->GetRow(0)[0]->Padding, Case.Padding);
    }
    EXPECT_EQ(Table(0)->Height, GHtmlMaxCoordinate) << "the rows are stretched to the height";
}

TEST_F(FHtmlTableTest, CellsAlignTheirContent)
{
    Layout(TEXT("<html><table><tr><td width=100 align=right>a</td></tr><tr><td width=100 align=center>b</td></tr>"
                "</table></html>"));
    NCHtmlTable* Grid = Table(0);
    const auto* Right = dynamic_cast<NCHtmlTagInfo*>(Grid->GetRow(0)[0]->GetChildren()[0]);
    const auto* Centre = dynamic_cast<NCHtmlTagInfo*>(Grid->GetRow(1)[0]->GetChildren()[0]);
    EXPECT_EQ(Right->HAlign, NCHALIGN_Right);
    EXPECT_EQ(Right->X, static_cast<FLOAT>(Grid->GetColumnWidths()[0] - 10));
    // The second row raised the column to its cell's full width.
    EXPECT_EQ(Centre->LineOffset, (100 - 10) / 2);
    EXPECT_EQ(GHtmlHAlignStack.Num(), 1);
}

// Tables nest as deep as the page nests them, up to the bound every reader of outside input keeps
// (the page's own frame is the first level): the page is checked, laid out and drawn whole.
TEST_F(FHtmlTableTest, TablesNestAsDeepAsThePageGivesUpToTheReadersBound)
{
    for (const INT Levels : {100, GMaxReadNesting + 40})
    {
        FString Page = TEXT("<html>");
        for (INT Depth = 0; Depth < Levels; ++Depth)
            Page += TEXT("<table><tr><td>");
        Page += TEXT("x</html>");
        NCHtmlFrame& Laid = Layout(*Page);
        Laid.Draw(Device());
        INT Depth = 0;
        for (const NCHtmlFrame* Frame = &Laid; Frame->GetChildren().Num() > 0; ++Depth)
        {
            const auto* Nested = dynamic_cast<const NCHtmlTable*>(Frame->GetChildren()[0]);
            if (!Nested || Nested->GetRowCount() == 0 || Nested->GetRow(0).Num() == 0)
                break;
            Frame = Nested->GetRow(0)[0];
        }
        EXPECT_EQ(Depth, std::min(Levels, GMaxReadNesting - 1)) << Levels;
    }
}
