// HeadDisplay: the layout of the name plates over characters: rows of cells, each cell naming the
// element it shows; one layout serves every plate. The starting row sits directly above the
// plate's anchor point: it and the rows before it stack upwards, the rows after it hang below.
#pragma once

#include "Core.h"

namespace HeadDisplay
{
struct Cell
{
    INT ElementType = 0;
    INT ReservedType = 0;
    INT OffsetX = 0;
    INT OffsetY = 0;
    INT Width = 0;
    INT Height = 0;

    bool operator==(const Cell&) const = default;
};

struct Row
{
    TArray<Cell> Cells;
    // 0: as tall as the tallest shown cell; any other value is the row's height.
    INT MaxHeight = 0;
};

class Layout
{
public:
    void SetOffset(INT X, INT Y)
    {
        OffsetX = X;
        OffsetY = Y;
    }
    void SetStaringPoint(INT RowPosition) { StartingPoint = RowPosition; }
    void AddRow(const Row& Added) { Rows.AddItem(Added); }
    // Appends a copy of the cell to the row; nothing for a row outside the layout or a cell of
    // element type 0.
    void AddCell(INT RowPosition, const Cell& Added)
    {
        if (Rows.IsValidIndex(RowPosition) && Added.ElementType != 0)
            Rows[RowPosition].Cells.AddItem(Added);
    }
    // Gives every cell of the element type, in every row, that width and height.
    void SizeCells(INT ElementType, INT Width, INT Height)
    {
        for (Row& Each : Rows)
        {
            for (Cell& Sized : Each.Cells)
            {
                if (Sized.ElementType == ElementType)
                {
                    Sized.Width = Width;
                    Sized.Height = Height;
                }
            }
        }
    }
    void Clear()
    {
        Rows.Empty();
        OffsetX = OffsetY = StartingPoint = 0;
    }

    const TArray<Row>& GetRows() const { return Rows; }
    INT GetSizeOfRow() const { return Rows.Num(); }
    const Row& GetRow(INT Position) const { return Rows[Position]; }
    INT GetOffsetX() const { return OffsetX; }
    INT GetOffsetY() const { return OffsetY; }
    INT GetStartingPoint() const { return StartingPoint; }

private:
    TArray<Row> Rows;
    INT OffsetX = 0;
    INT OffsetY = 0;
    INT StartingPoint = 0;
};
}
