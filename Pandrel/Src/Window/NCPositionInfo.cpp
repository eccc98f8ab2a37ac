/*
 * Holds a window's anchor, offset and size values, and turns a relative size into pixels by
 * scaling the target window's rectangle by a rate and then adding a fixed offset.
 */
#include "Window/NCPositionInfo.h"

#include "Controls/NCFrameCtrl.h"

IMPLEMENT_SCRIPT_CLASS(NCPositionInfo)

NCPositionInfo::NCPositionInfo(INT InRelativePoint, INT InAnchored, INT InOffsetX, INT InOffsetY, INT InWidth,
                               INT InHeight)
    : m_nRelativePoint(InRelativePoint), m_nAnchored(InAnchored), m_nOffsetX(InOffsetX), m_nOffsetY(InOffsetY),
      m_nWidth(InWidth), m_nHeight(InHeight)
{
}

INT NCRelativeSize::GetWidth(NCWnd* Target) const
{
    if (!Target)
        return 0;
    return static_cast<INT>(WidthRate * Target->GetWindowRect().Width + static_cast<FLOAT>(WidthOffset));
}

// A frame decoration along the top takes its height off the target's.
INT NCRelativeSize::GetHeight(NCWnd* Target) const
{
    if (!Target)
        return 0;
    FLOAT Height = Target->GetWindowRect().Height;
    NCFrameCtrl* Frame = Cast<NCFrameCtrl>(Target->GetFrame());
    if ((Target->GetWindowStyle() & NCWS_Frame) && Frame && Frame->GetFrameDirectionType() != 1)
        Height -= Frame->GetWindowRect().Height;
    // With a rate of 0.5, an offset of -10 and a target 300 high under a 20-high frame, this gives
    // 0.5 * 280 - 10 = 130.
    return static_cast<INT>(HeightRate * Height + static_cast<FLOAT>(HeightOffset));
}
