/*
 * Paints a viewport inside a window with a fixed margin, using a rectangle that is worked out by
 * the first SetWindowSize after creation and then passed to the device on each paint.
 */
#include "ItemWindows/NCFishViewportWnd.h"

#include "Window/NCGDevice.h"

IMPLEMENT_SCRIPT_CLASS(NCFishViewportWnd)

void NCViewport::DrawViewport(NCGDevice* Device) const
{
    Device->DrawViewport(Viewport, static_cast<INT>(X), static_cast<INT>(Y), static_cast<INT>(Width),
                         static_cast<INT>(Height));
}

INT NCFishViewportWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCWnd::DispatchWndMsg(Msg, wParam, lParam) != 0;
}

INT NCFishViewportWnd::OnCreate()
{
    guard(NCFishViewportWnd::OnCreate);
    const INT Result = NCWnd::OnCreate();
    // Lets the next SetWindowSize work out the rectangle.
    m_bLaidOut = 0;
    return Result;
    unguard;
}

void NCFishViewportWnd::SetWindowSize(FLOAT Width, FLOAT Height)
{
    guard(NCFishViewportWnd::SetWindowSize);
    NCWnd::SetWindowSize(Width, Height);
    // Later resizes change the window but leave the viewport as it was first laid out.
    if (m_bLaidOut)
        return;
    m_Viewport.X = 2.f;
    m_Viewport.Y = 20.f;
    // Whole pixels, with 2 left free at each side, 20 above and 2 below: a 200 by 150 window gives
    // 196 by 128.
    m_Viewport.Width = static_cast<FLOAT>(static_cast<INT>(m_fWidth - 4.f));
    m_Viewport.Height = static_cast<FLOAT>(static_cast<INT>(m_fHeight - 22.f));
    m_bLaidOut = 1;
    unguard;
}

INT NCFishViewportWnd::OnPaint(NCGDevice* Device)
{
    guard(NCFishViewportWnd::OnPaint);
    if (!Device)
        return 1;
    Device->SetClip(m_fX, m_fY, m_fWidth, m_fHeight);
    Device->SetOrg(m_fX, m_fY);
    m_Viewport.DrawViewport(Device);
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}
