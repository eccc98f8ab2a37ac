// HeadDisplay: the model of the name plates over characters: the layout that arranges the plate's
// elements in rows of cells, and the states an element can show (a system text or a piece of a
// texture), each kept under its state number.
#pragma once

#include "Core.h"

class UTexture;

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
    INT GetOffsetX() const { return OffsetX; }
    INT GetOffsetY() const { return OffsetY; }
    INT GetStartingPoint() const { return StartingPoint; }

private:
    TArray<Row> Rows;
    INT OffsetX = 0;
    INT OffsetY = 0;
    INT StartingPoint = 0;
};

// What an element is set up with; the plates' elements take nothing from it yet.
struct ElementInfo
{
};

struct ElementTextStateInfo
{
    INT Reserved = 0;
    INT SystemMsg = 0;
    DWORD Color = 0;
};

struct ElementImageStateInfo
{
    INT Reserved = 0;
    UTexture* Texture = nullptr;
    INT U1 = 0;
    INT V1 = 0;
    INT U2 = 0;
    INT V2 = 0;
};

// A state of an element: a text or an image (DrawType 0 or 1), under its state number.
struct ElementState
{
    INT DrawType = 0;
    ElementTextStateInfo Text;
    ElementImageStateInfo Image;
    FString TextureName;

    INT GetReserved() const { return DrawType == 0 ? Text.Reserved : Image.Reserved; }
};
}
