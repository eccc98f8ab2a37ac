// Tables on the fixed-advance font: column widths from the cells, fitting to pixel and percent
// widths, squeezing, vertical alignment, stretching to HEIGHT and the border lines.
#include "HtmlTest.h"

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
    for (INT Border : {0, 2})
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

// The checker refuses such a page; loading an unchecked one still stops nesting at its bound.
TEST_F(FHtmlTableTest, LoadingStopsNestingTablesAtTheBound)
{
    FString Page = TEXT("<html>");
    for (INT Depth = 0; Depth < 40; ++Depth)
        Page += TEXT("<table><tr><td>");
    Page += TEXT("x</html>");
    Read(*Page);
    NCHtmlFrame Unchecked(nullptr, &Recorder);
    INT Index = 0;
    Unchecked.LoadHtml(*List, Index, 0);
    Unchecked.Align(300);
    Unchecked.AlignPosition(300, 0);
    INT Depth = 0;
    for (const NCHtmlFrame* Frame = &Unchecked; Frame->GetChildren().Num() > 0; ++Depth)
    {
        const auto* Nested = dynamic_cast<const NCHtmlTable*>(Frame->GetChildren()[0]);
        if (!Nested || Nested->GetRowCount() == 0 || Nested->GetRow(0).Num() == 0)
            break;
        Frame = Nested->GetRow(0)[0];
    }
    EXPECT_GT(Depth, 1);
    EXPECT_LT(Depth, NCHtmlFrame::MaxLoadDepth);
}
