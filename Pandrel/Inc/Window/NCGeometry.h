// NCPoint and NCRect: the float point and rectangle records of the window framework, with
// exact comparison and their byte form in archives.
#pragma once

#include "Archive.h"
#include "Core.h"

struct NCPoint
{
    FLOAT X = 0.f;
    FLOAT Y = 0.f;

    // Exact float comparison: a NaN never compares equal.
    bool operator==(const NCPoint& Other) const { return X == Other.X && Y == Other.Y; }
    bool operator!=(const NCPoint& Other) const { return !(*this == Other); }
};

struct NCRect
{
    FLOAT X = 0.f;
    FLOAT Y = 0.f;
    FLOAT Width = 0.f;
    FLOAT Height = 0.f;

    bool operator==(const NCRect& Other) const
    {
        return X == Other.X && Y == Other.Y && Width == Other.Width && Height == Other.Height;
    }
    bool operator!=(const NCRect& Other) const { return !(*this == Other); }

    // Edges included.
    UBOOL Contains(const NCPoint& Point) const
    {
        return X <= Point.X && Point.X <= X + Width && Y <= Point.Y && Point.Y <= Y + Height;
    }

    // A corner of Other lies in this rectangle, edges included. Not symmetric: a rectangle that
    // covers this one has no corner inside it, and two rectangles crossing like a plus sign do
    // not intersect.
    UBOOL Intersects(const NCRect& Other) const
    {
        const FLOAT Right = Other.X + Other.Width;
        const FLOAT Bottom = Other.Y + Other.Height;
        return Contains({Other.X, Other.Y}) || Contains({Right, Other.Y}) || Contains({Other.X, Bottom}) ||
               Contains({Right, Bottom});
    }
};

// x then y, 4 bytes each.
inline FArchive& operator<<(FArchive& Ar, NCPoint& Point)
{
    return Ar << Point.X << Point.Y;
}

// x and y, then width, then height, 4 bytes each.
inline FArchive& operator<<(FArchive& Ar, NCRect& Rect)
{
    return Ar << Rect.X << Rect.Y << Rect.Width << Rect.Height;
}
