// The root window manager: one window painted into a texture, for effects drawn from a picture of it.
#include "Console/NConsoleWnd.h"
#include "Controls/NCFrameCtrl.h"
#include "Window/NCGDevice.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"

namespace
{
const FColor ClearColor = FColor::FromDWORD(0xFF000000);
constexpr FLOAT ClearDepth = 1.f;
constexpr INT CaptureFlag = 1;
}

void NCVirtualWndMain::CaptureWindow(NCWndHandle* Handle, UTexture* Target)
{
    guard(NCVirtualWndMain::CaptureWindow);
    NCWindowBase* Window = Handle ? Handle->Window : nullptr;
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    UViewport* Viewport = Engine ? Engine->GetFirstViewport() : nullptr;
    // Without a window or a viewport the call does nothing, and Target keeps what it had.
    if (!Window || !Viewport)
        return;
    const NCRect Rect = Window->GetWindowRect();
    UCanvas* Canvas = Viewport->GetCanvas();
    Canvas->Reset();
    Viewport->GetRenderInterface()->Clear(0, ClearColor, 1, ClearDepth, 1, 0);
    if (Viewport->IsFrameOutstanding())
        Viewport->CompleteFrame();
    if (Viewport->Lock())
    {
        Canvas->StartCapture();
        SetGDevice(Canvas);
        // The children are drawn only when the window's own paint handler returns non-zero;
        // PaintWindows draws them whatever it returns.
        if (Window->DispatchWndMsg(WM_PAINT, reinterpret_cast<WPARAM>(m_pGDevice), 0))
            DrawChildWindow(Handle);
        ReleaseGDevice();
        Canvas->SetClip(0, 0, Canvas->GetWidth(), Canvas->GetHeight());
        Canvas->Flush();
        INT X = static_cast<INT>(Rect.X), Y = static_cast<INT>(Rect.Y);
        INT Width = static_cast<INT>(Rect.Width), Height = static_cast<INT>(Rect.Height);
        const NCWnd* Wnd = Cast<NCWnd>(Window);
        if (const NCFrameCtrl* Frame = Wnd ? Cast<NCFrameCtrl>(Wnd->GetFrame()) : nullptr)
        {
            // Widens the picture by the frame's margins: both sides, but only the top vertically.
            // With margins 8 and 20, a window at (100, 50) sized 200 by 100 is captured from (92,
            // 30) at 216 by 120, so the bottom edge stays at 150.
            X -= Frame->GetMarginX();
            Width += 2 * Frame->GetMarginX();
            Y -= Frame->GetMarginY();
            Height += Frame->GetMarginY();
        }
        Canvas->EndCapture(Target, X, Y, Width, Height, CaptureFlag);
        Viewport->Unlock();
    }
    Viewport->CompleteFrame();
    unguard;
}
