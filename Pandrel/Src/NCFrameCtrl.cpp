/*
 * Implements three frame script classes; NCResizeFrame stores its new size and rectangle before
 * sending event message 0.
 */
#include "NCFrameCtrl.h"

IMPLEMENT_SCRIPT_CLASS(NCFrameCtrl)
IMPLEMENT_SCRIPT_CLASS(NCResizeFrame)
IMPLEMENT_SCRIPT_CLASS(NCFreeResizeFrame)

void NCResizeFrame::SetResizeFrameRect(const NCRect& Rect)
{
    guard(NCResizeFrame::SetResizeFrameRect);
    m_fWidth = Rect.Width;
    m_fHeight = Rect.Height;
    m_ResizeFrameRect = Rect;
    SendEventMessage(0);
    unguard;
}
