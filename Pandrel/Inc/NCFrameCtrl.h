// NCFrameCtrl: the frame decoration control of a window, along the top or the left side, and its
// resize grips NCResizeFrame (one axis) and NCFreeResizeFrame (two axes). The window reads and
// writes their state while it applies a resize; drawing and pointer handling come with the
// controls.
#pragma once

#include "NCWnd.h"

class PANDREL_API NCFrameCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCFrameCtrl, NControl)

    // 1 for a frame on the left side (its width is taken off the owner's), 0 along the top
    // (its height is taken off the owner's).
    INT GetFrameDirectionType() const { return m_nDirectionType; }
    void SetFrameDirectionType(INT Type) { m_nDirectionType = Type; }

protected:
    INT m_nDirectionType = 0;
};

// The directions of a grip: which edge of its window it moves.
enum EResizeFrameDirection : INT
{
    RESIZE_Left = 1,
    RESIZE_Right = 2,
    RESIZE_Top = 3,
    RESIZE_Bottom = 4,
    RESIZE_Free = 5,
};

class PANDREL_API NCResizeFrame : public NCFrameCtrl
{
    DECLARE_SCRIPT_CLASS(NCResizeFrame, NCFrameCtrl)

    NCResizeFrame() = default;
    explicit NCResizeFrame(INT Direction) : m_nDirection(Direction) {}

    // How far the owner has grown, from 0 to the maximum.
    INT GetResizeOffset() const { return m_nResizeOffset; }
    void SetResizeOffset(INT Offset) { m_nResizeOffset = Offset; }
    // 0: no resizing.
    INT GetResizeMaxValue() const { return m_nResizeMaxValue; }
    void SetResizeMaxValue(INT Value) { m_nResizeMaxValue = Value; }
    INT GetResizeFrameDirection() const { return m_nDirection; }
    const NCRect& GetResizeFrameRect() const { return m_ResizeFrameRect; }
    // Takes the rectangle's size and stores it, then notifies the parent with value 0.
    void SetResizeFrameRect(const NCRect& Rect);
    // Set by the owner while it applies a resize.
    UBOOL IsResizing() const { return m_bResizing; }
    void SetResizing(UBOOL bResizing) { m_bResizing = bResizing; }

protected:
    INT m_nDirection = 0;
    INT m_nResizeOffset = 0;
    INT m_nResizeMaxValue = 0;
    NCRect m_ResizeFrameRect;
    UBOOL m_bResizing = 0;
};

class PANDREL_API NCFreeResizeFrame : public NCResizeFrame
{
    DECLARE_SCRIPT_CLASS(NCFreeResizeFrame, NCResizeFrame)

    NCFreeResizeFrame() : NCResizeFrame(RESIZE_Free) {}

    // The vertical offset; the horizontal one is GetResizeOffset.
    INT GetResizeOffset2() const { return m_nResizeOffset2; }
    void SetResizeOffset2(INT Offset) { m_nResizeOffset2 = Offset; }

private:
    INT m_nResizeOffset2 = 0;
};
