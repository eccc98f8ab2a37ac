// The scroll bar parts of a page's multi-line field: drawing clipped to the page.
#include "Html/NCHtmlScrollParts.h"

#include "Window/NCGDevice.h"

IMPLEMENT_SCRIPT_CLASS(NCHtmlPushButton)
IMPLEMENT_SCRIPT_CLASS(NCHtmlSliderBar)

namespace
{
// Drawing origin at the control and the clip at the page's window (none without one).
void BeginPagePaint(NCWnd& Control, FLOAT X, FLOAT Y, NCGDevice* Device)
{
    Device->SetOrg(X, Y);
    if (NCWindowBase* Page = FindHtmlPageWindow(Control))
        Device->SetClip(Page->GetWindowRect());
}

void EndPagePaint(NCGDevice* Device)
{
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
}
}

// Starts at the parent and passes over every ancestor that is itself a control, so a part nested
// in a field finds the window holding that field. Returns null when the chain has nothing but
// controls, and BeginPagePaint then sets no clip.
NCWindowBase* FindHtmlPageWindow(NCWnd& Control)
{
    for (NCWindowBase* Window = Control.GetParentWnd(); Window; Window = Window->GetParentWnd())
        if (!dynamic_cast<NControl*>(Window))
            return Window;
    return nullptr;
}

NCHtmlPushButton::NCHtmlPushButton(const FString& Normal, const FString& Pushed) : NCPushButton(Normal, Pushed)
{
}

// Reduces whatever non-zero value the base returns to 1.
INT NCHtmlPushButton::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCPushButton::DispatchWndMsg(Msg, wParam, lParam) != 0;
}

INT NCHtmlPushButton::OnPaint(NCGDevice* Device)
{
    guard(NCHtmlPushButton::OnPaint);
    BeginPagePaint(*this, m_fX, m_fY, Device);
    DrawButton(Device);
    // Pairs with BeginPagePaint: the flush comes while the control's origin is still set, and only
    // then does the origin return to 0,0.
    EndPagePaint(Device);
    return 1;
    unguard;
}

NCHtmlSliderBar::NCHtmlSliderBar(const FString& Top, const FString& Centre, const FString& Bottom)
    : NCSliderBar(Top, Centre, Bottom, 0)
{
}

INT NCHtmlSliderBar::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCSliderBar::DispatchWndMsg(Msg, wParam, lParam) != 0;
}

INT NCHtmlSliderBar::OnPaint(NCGDevice* Device)
{
    guard(NCHtmlSliderBar::OnPaint);
    BeginPagePaint(*this, m_fX, m_fY, Device);
    // With no thumb length there is nothing to draw, but the begin and end calls still run so the
    // origin is reset.
    if (GetThumbLength() > 0)
        DrawVertical(Device);
    EndPagePaint(Device);
    return 1;
    unguard;
}
