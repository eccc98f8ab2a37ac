// NCHtmlTable: a TABLE of a page. Its cells are frames; it sizes its columns from the widest cell
// content, fits them to the width it gets (a WIDTH in pixels or per cent), stacks the rows, aligns
// cells vertically in their row and can stretch the rows to its HEIGHT.
#pragma once

#include "Html/NCHtmlFrame.h"

class PANDREL_API NCHtmlTable : public NCHtmlFrame
{
public:
    NCHtmlTable(NCHtmlFrame* InParent, NCHtmlControlHost* InWindow);
    ~NCHtmlTable() override { Release(); }

    void LoadHtml(const HtmlElementList& List, INT& Index, UBOOL bInBorder) override;
    void Align(INT InWidth) override;
    void AlignPosition(INT InWidth, INT InHeight) override;
    void Draw(NCGDevice* Device) override;
    void Release() override;

    INT GetRowCount() const { return Rows.Num(); }
    const TArray<NCHtmlFrame*>& GetRow(INT Row) const { return Rows[Row]; }
    const TArray<INT>& GetColumnWidths() const { return ColumnWidths; }
    const TArray<INT>& GetRowHeights() const { return RowHeights; }

    INT TableHeight = 0;
    DWORD BackgroundColor = 0;
    UBOOL bHasBackgroundColor = 0;

private:
    void CreateFrame(const HtmlElementList& List, INT& Index);
    void ReadTableAttributes(const HtmlElement& Element);
    // The width a cell of column Column is laid out at, for a fitted width T.
    INT CellAlignWidth(INT Column, INT Available, INT Fitted) const;
    void AlignRow(TArray<NCHtmlFrame*>& Row, INT Available, INT Fitted, INT RowY, INT& RowHeight, INT& RowRight);
    void Stretch(INT SumOfRows);
    static void SetVerticalOffset(NCHtmlFrame* Cell, INT RowHeight, INT CellHeight);

    TArray<TArray<NCHtmlFrame*>> Rows;
    INT Column = 0;
    INT NaturalWidth = 0;
    TArray<INT> NaturalColumns;
    TArray<INT> MinColumns;
    TArray<INT> ColumnWidths;
    TArray<INT> RowHeights;
};
