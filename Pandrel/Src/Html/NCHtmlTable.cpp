/*
 * Lays out a table in passes that must run in order. LoadHtml reads the attributes, builds a frame
 * for each cell and gathers natural and minimum column widths. Align turns those into real sizes
 * for a given width, recording column widths and row heights, and Stretch enlarges the rows if the
 * page asked for a taller table. AlignPosition then places the cells from the recorded sizes, and
 * Draw paints them relative to the table. Sums are saturated to the layout's coordinate range
 * throughout. The table owns its cells until Release.
 */
#include "Html/NCHtmlTable.h"

#include "Html/HtmlAttributeIDs.h"
#include "Html/NCHtmlTagInfo.h"
#include "Window/NCGDevice.h"

#include <algorithm>

namespace
{
// A number as the page writes it, negative ones too, within the layout's coordinates.
INT HtmlTableNumber(const HtmlElement& Element, INT ID, INT Default)
{
    const TCHAR* Text = Element.GetAttribute(ID);
    return Text ? HtmlSaturated(appAtoi(Text)) : Default;
}

// Products of widths are taken in 64 bits: a cell of long unwrapped text can be very wide.
INT HtmlScale(INT Value, INT Numerator, INT Denominator)
{
    // Multiplies before dividing to keep precision. The denominator must not be zero; callers
    // check this or pass a constant.
    return HtmlSaturated(static_cast<SQWORD>(Value) * Numerator / Denominator);
}

// The room a cell takes around its content in a row: its padding on both sides and one spacing.
SQWORD HtmlCellRoom(INT Padding, INT Spacing)
{
    return 2 * static_cast<SQWORD>(Padding) + Spacing;
}
} // namespace

NCHtmlTable::NCHtmlTable(NCHtmlFrame* InParent, NCHtmlControlHost* InWindow) : NCHtmlFrame(InParent, InWindow)
{
    Padding = 1;
    Spacing = 2;
}

void NCHtmlTable::ReadTableAttributes(const HtmlElement& Element)
{
    using namespace HtmlAttr;
    Border = HtmlTableNumber(Element, TABLE_BORDER, 0);
    if (const TCHAR* WidthText = Element.GetAttribute(TABLE_WIDTH))
        ReadWidthValue(WidthText);
    TableHeight = HtmlTableNumber(Element, TABLE_HEIGHT, 0);
    if (const TCHAR* Color = Element.GetAttribute(TABLE_BGCOLOR))
    {
        BackgroundColor = GetMatchedColor(Color);
        bHasBackgroundColor = 1;
    }
    Padding = HtmlTableNumber(Element, TABLE_CELLPADDING, 1);
    Spacing = HtmlTableNumber(Element, TABLE_CELLSPACING, 2);
    // Without a host window there is nowhere to register the image, so the attribute is ignored.
    if (const TCHAR* Source = Element.GetAttribute(TABLE_BACKGROUND); Source && Window)
        Background = Window->RegisterImage(Source);
}

// Index comes in at the table's opening tag and leaves just past its closing tag, or at the end of
// the list if the table is never closed. Elements between cells are skipped, as is a cell that
// comes before any row.
void NCHtmlTable::LoadHtml(const HtmlElementList& List, INT& Index, UBOOL)
{
    SetAlignType();
    Kind = TABLE;
    // Must come before the cells are read, since CreateFrame copies Padding and Border into each
    // one.
    ReadTableAttributes(*List[Index]);
    for (++Index; Index < List.Num();)
    {
        const HtmlElement& Element = *List[Index];
        if (Element.Kind == TABLE && !Element.Open)
        {
            ++Index;
            break;
        }
        if (Element.Kind == TR && Element.Open)
            Rows.Emplace();
        else if (Element.Kind == TR)
            Column = 0;
        else if (Element.Kind == TD && Rows.Num() > 0)
        {
            // The cell's own LoadHtml moves Index on, so the step at the bottom of the loop is
            // bypassed; taking it as well would lose an element.
            CreateFrame(List, Index);
            continue;
        }
        ++Index;
    }
    // With spacing 2, padding 1 and columns of 50 and 80, the natural width is 2 + (50 + 4) + (80
    // + 4) = 140.
    INT Total = Spacing;
    INT MinTotal = Spacing;
    for (INT Col = 0; Col < NaturalColumns.Num(); ++Col)
    {
        Total = HtmlSaturated(static_cast<SQWORD>(Total) + NaturalColumns[Col] + HtmlCellRoom(Padding, Spacing));
        MinTotal = HtmlSaturated(static_cast<SQWORD>(MinTotal) + MinColumns[Col]);
    }
    Width = NaturalWidth = Total;
    MinWidth = HtmlSaturated(static_cast<SQWORD>(MinWidth) + MinTotal);
}

// Needs a row to exist, because the cell goes into the last one. NaturalColumns and MinColumns
// grow together, which lets LoadHtml walk both with one count.
void NCHtmlTable::CreateFrame(const HtmlElementList& List, INT& Index)
{
    auto* Cell = new NCHtmlFrame(this, Window);
    Cell->Padding = Padding;
    Cell->Border = Border;
    Cell->LoadHtml(List, Index, Border > 0);
    Rows.Last().AddItem(Cell);
    if (Column < NaturalColumns.Num())
    {
        NaturalColumns[Column] = std::max(NaturalColumns[Column], Cell->Width);
        MinColumns[Column] = std::max(MinColumns[Column], Cell->MinWidth);
    }
    else
    {
        NaturalColumns.AddItem(HtmlSaturated(Cell->Width - 2 * static_cast<SQWORD>(Padding)));
        MinColumns.AddItem(HtmlSaturated(Cell->MinWidth - 2 * static_cast<SQWORD>(Padding)));
    }
    ++Column;
}

// A Fitted of 0 means no width was asked for, and a table with room to spare keeps its natural
// columns. Otherwise each column takes its share: natural 50 of 140, fitted to 280, gives 100. The
// test for a natural width below 1 prevents a division by zero.
INT NCHtmlTable::CellAlignWidth(INT Col, INT Available, INT Fitted) const
{
    const INT Natural = Col < NaturalColumns.Num() ? NaturalColumns[Col] : 0;
    if (NaturalWidth < Available && Fitted == 0)
        return Natural;
    return NaturalWidth < 1 ? HtmlScale(Natural, Fitted, 1) : HtmlScale(Natural, Fitted, NaturalWidth);
}

// CellHeight is the height of the content, not of the stretched cell. Content of 18 in a row of 40
// is moved down 11 when centred and 22 at the bottom.
void NCHtmlTable::SetVerticalOffset(NCHtmlFrame* Cell, INT RowHeight, INT CellHeight)
{
    if (Cell->VAlign == NCVALIGN_Center)
        Cell->VOffset = RowHeight / 2 - CellHeight / 2;
    else if (Cell->VAlign == NCVALIGN_Bottom)
        Cell->VOffset = RowHeight - CellHeight;
    else
        Cell->VOffset = 0;
}

void NCHtmlTable::AlignRow(TArray<NCHtmlFrame*>& Row, INT Available, INT Fitted, INT RowY, INT& RowHeight,
                           INT& RowRight)
{
    INT CellX = HtmlSaturated(static_cast<SQWORD>(Spacing) + Padding);
    RowHeight = 0;
    for (INT Col = 0; Col < Row.Num(); ++Col)
    {
        NCHtmlFrame* Cell = Row[Col];
        Cell->Align(CellAlignWidth(Col, Available, Fitted));
        Cell->X = static_cast<FLOAT>(CellX);
        Cell->Y = static_cast<FLOAT>(RowY);
        // Taken off before the row height is measured, so the row and the vertical offsets both
        // use the reduced height.
        Cell->Height -= 6;
        RowHeight = std::max(RowHeight, Cell->Height);
        CellX = HtmlSaturated(static_cast<SQWORD>(CellX) + Cell->Width + HtmlCellRoom(Padding, Spacing));
        if (Col >= ColumnWidths.Num())
            ColumnWidths.AddItem(0);
        // Keeps the widest cell of the column over all rows. Cells are placed by their own widths
        // here, and AlignPosition later moves them to these shared ones.
        ColumnWidths[Col] = std::max(ColumnWidths[Col], Cell->Width);
    }
    // Needs a second pass, as the row height is known only once every cell has been aligned.
    for (NCHtmlFrame* Cell : Row)
        SetVerticalOffset(Cell, RowHeight, Cell->Height);
    // CellX already includes the next cell's left padding, which is taken back here. Cells of 50
    // and 80 with padding 1 and spacing 2 move CellX from 3 to 57 to 141, so the right edge is
    // 140.
    RowRight = HtmlSaturated(static_cast<SQWORD>(CellX) - Padding);
}

// Can be run again for another width, since the recorded sizes are cleared first. A percentage is
// taken of InWidth: 50 percent of 400 is 200. With no width given, a table that does not fit is
// squeezed to InWidth.
void NCHtmlTable::Align(INT InWidth)
{
    RowHeights.Empty();
    ColumnWidths.Empty();
    INT Fitted = bWidthIsPercent ? HtmlScale(WidthValue, InWidth, 100) : WidthValue;
    if (InWidth <= NaturalWidth && Fitted == 0)
        Fitted = InWidth;
    INT RowY = HtmlSaturated(static_cast<SQWORD>(Spacing) + Padding);
    INT SumOfRows = 0;
    INT Widest = 0;
    for (TArray<NCHtmlFrame*>& Row : Rows)
    {
        INT RowHeight = 0;
        INT RowRight = 0;
        AlignRow(Row, InWidth, Fitted, RowY, RowHeight, RowRight);
        RowHeights.AddItem(RowHeight);
        SumOfRows = HtmlSaturated(static_cast<SQWORD>(SumOfRows) + RowHeight);
        RowY = HtmlSaturated(static_cast<SQWORD>(RowY) + HtmlCellRoom(Padding, Spacing) + RowHeight);
        Widest = std::max(Widest, RowRight);
    }
    RowY = HtmlSaturated(static_cast<SQWORD>(RowY) - Padding);
    // Rows of 20 and 30 with padding 1 and spacing 2 bring RowY to 60. Only a larger TableHeight
    // stretches them, and the sum must be above zero because Stretch divides by it.
    if (RowY < TableHeight && SumOfRows > 0)
    {
        Stretch(SumOfRows);
        Height = TableHeight;
    }
    else
        Height = RowY;
    Width = Widest;
}

// Rows grow in proportion to their heights until the table is TableHeight high. A row without
// cells keeps a recorded height of 0.
void NCHtmlTable::Stretch(INT SumOfRows)
{
    const INT RowCount = Rows.Num();
    // Padding and spacing keep their size; only the rest is shared out. For a TableHeight of 110
    // and rows of 20 and 30, 110 - 4 - 6 leaves 100, so they become 40 and 60. Division rounds
    // down, so rows can fall slightly short of the total.
    const INT Available = HtmlSaturated(TableHeight - RowCount * 2 * static_cast<SQWORD>(Padding) -
                                        (RowCount + 1) * static_cast<SQWORD>(Spacing));
    INT RowY = HtmlSaturated(static_cast<SQWORD>(Padding) + Spacing);
    for (INT Row = 0; Row < RowCount; ++Row)
    {
        const INT NewHeight = HtmlScale(RowHeights[Row], Available, SumOfRows);
        for (NCHtmlFrame* Cell : Rows[Row])
        {
            // Saved before Height is overwritten, because the offset depends on the content's
            // height.
            const INT Previous = Cell->Height;
            Cell->Height = NewHeight;
            SetVerticalOffset(Cell, NewHeight, Previous);
            Cell->Y = static_cast<FLOAT>(RowY);
        }
        RowHeights[Row] = Rows[Row].Num() > 0 ? NewHeight : 0;
        RowY = HtmlSaturated(static_cast<SQWORD>(RowY) + NewHeight + HtmlCellRoom(Padding, Spacing));
    }
}

// Uses the sizes recorded by Align, so it has to follow it. If one row has cells of 50 and 80 and
// another 70 and 60, the columns are 70 and 80, and the second starts at 3 + 4 + 70 = 77 in both
// rows.
void NCHtmlTable::AlignPosition(INT InWidth, INT)
{
    SetHAlignPosition(InWidth);
    for (INT Row = 0; Row < Rows.Num(); ++Row)
    {
        INT CellX = HtmlSaturated(static_cast<SQWORD>(Padding) + Spacing);
        for (INT Col = 0; Col < Rows[Row].Num(); ++Col)
        {
            NCHtmlFrame* Cell = Rows[Row][Col];
            Cell->X = static_cast<FLOAT>(CellX);
            const INT ColumnWidth = Col < ColumnWidths.Num() ? ColumnWidths[Col] : 0;
            CellX = HtmlSaturated(static_cast<SQWORD>(CellX) + HtmlCellRoom(Padding, Spacing) + ColumnWidth);
            Cell->AlignPosition(ColumnWidth, Row < RowHeights.Num() ? RowHeights[Row] : 0);
        }
    }
}

// Painted from back to front: colour, image, outlines, then cells. Cell positions are relative to
// the table, hence the pushed origin, which must be popped again.
void NCHtmlTable::Draw(NCGDevice* Device)
{
    const INT Left = static_cast<INT>(X);
    const INT Top = static_cast<INT>(Y);
    if (bHasBackgroundColor)
        Device->DrawRect(Left, Top, Width, Height, FColor::FromDWORD(BackgroundColor), 0);
    if (Background)
        Device->DrawTexture(Left, Top, Width, Height, 0, 0, Width, Height, Background, BYTE(255), 0);
    DrawOutlines(Device, Left, Top, Left + Width, Top + Height, Border);
    Device->PushOrg(NCPoint{X, Y});
    for (TArray<NCHtmlFrame*>& Row : Rows)
        for (NCHtmlFrame* Cell : Row)
            Cell->Draw(Device);
    Device->PopOrg();
}

// Deletes the cells created by CreateFrame, then empties the rows so that a repeated call finds
// none to delete twice.
void NCHtmlTable::Release()
{
    for (TArray<NCHtmlFrame*>& Row : Rows)
        for (NCHtmlFrame* Cell : Row)
        {
            Cell->Release();
            delete Cell;
        }
    Rows.Empty();
    NaturalColumns.Empty();
    MinColumns.Empty();
    ColumnWidths.Empty();
    RowHeights.Empty();
    NCHtmlFrame::Release();
}
