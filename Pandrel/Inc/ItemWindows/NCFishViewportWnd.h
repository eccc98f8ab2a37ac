// NCFishViewportWnd: the fishing view, a window that has the engine draw a viewport object into a
// rectangle inside it (NCViewport), laid out from the window's first size.
#pragma once

#include "Window/NCWnd.h"

class NCGDevice;
class UViewport;

// A rectangle in the owning window's coordinates and the engine viewport drawn there (none is
// ever assigned in this system).
struct NCViewport
{
    FLOAT X = 0.f, Y = 0.f, Width = 0.f, Height = 0.f;
    UViewport* Viewport = nullptr;

    // The engine draws the viewport into the rectangle, offset by the device's origin.
    void DrawViewport(NCGDevice* Device) const;
};

class PANDREL_API NCFishViewportWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCFishViewportWnd, NCWnd)

public:
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // The first size after creation lays out the viewport: 2 pixels in from the sides, 20 from
    // the top and 2 from the bottom. Later sizes keep it.
    void SetWindowSize(FLOAT Width, FLOAT Height) override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnCreate() override;

    const NCViewport& GetViewport() const { return m_Viewport; }

private:
    NCViewport m_Viewport;
    UBOOL m_bLaidOut = 0;
};
