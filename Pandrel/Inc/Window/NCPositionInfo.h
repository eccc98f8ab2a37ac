// The position records of a window: NCPositionInfo, the default position from the UI definition
// (a host object), and NCRelativeSize, a size that follows another window's size.
#pragma once

#include "Window/NCObject.h"

class NCWnd;

class PANDREL_API NCPositionInfo : public NCObject
{
    DECLARE_SCRIPT_CLASS(NCPositionInfo, NCObject)

    // Relative point 0, not anchored, offset (0, 0), width and height not given (-1).
    NCPositionInfo() = default;
    NCPositionInfo(INT InRelativePoint, INT InAnchored, INT InOffsetX, INT InOffsetY, INT InWidth, INT InHeight);

    INT GetRelativePoint() const { return m_nRelativePoint; }
    void SetRelativePoint(INT Point) { m_nRelativePoint = Point; }
    INT GetAnchored() const { return m_nAnchored; }
    void SetAnchored(INT Anchored) { m_nAnchored = Anchored; }
    void GetOffset(INT& X, INT& Y) const
    {
        X = m_nOffsetX;
        Y = m_nOffsetY;
    }
    void SetOffset(INT X, INT Y)
    {
        m_nOffsetX = X;
        m_nOffsetY = Y;
    }
    INT GetWidth() const { return m_nWidth; }
    void SetWidth(INT Width) { m_nWidth = Width; }
    INT GetHeight() const { return m_nHeight; }
    void SetHeight(INT Height) { m_nHeight = Height; }

private:
    // Anchor point type of the window and of its parent (1 "TopLeft" ... 9 "BottomRight").
    INT m_nRelativePoint = 0;
    INT m_nAnchored = 0;
    INT m_nOffsetX = 0;
    INT m_nOffsetY = 0;
    // -1: not given.
    INT m_nWidth = -1;
    INT m_nHeight = -1;
};

// Width = truncate(width rate x target width + width offset); height likewise, from the target's
// height less its top frame decoration.
struct NCRelativeSize
{
    DECLARE_GMALLOC_NEW

    FLOAT WidthRate = 0.f;
    FLOAT HeightRate = 0.f;
    INT WidthOffset = 0;
    INT HeightOffset = 0;

    // Both 0 for a null target.
    INT GetWidth(NCWnd* Target) const;
    INT GetHeight(NCWnd* Target) const;
};
