// NCNPCHtmlViewer: a frame window that hosts one HTML viewer inside a framed group box, and hides
// itself when its page asks to (message 0xF0000004 from the viewer).
#pragma once

#include "Controls/NCFrameWnd.h"

class NCHtmlViewer;

class PANDREL_API NCNPCHtmlViewer : public NCFrameWnd
{
    DECLARE_SCRIPT_CLASS(NCNPCHtmlViewer, NCFrameWnd)

public:
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnCreate() override;
    // Added: hides the window; 1.
    virtual INT OnHideMsg(WPARAM wParam, LPARAM lParam);

    NCHtmlViewer* GetViewer() const { return m_pViewer; }

private:
    NCHtmlViewer* m_pViewer = nullptr;
    UTexture* m_pGroupBox = nullptr;
};
