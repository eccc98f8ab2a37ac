// The scroll bar of a page's multi-line field: NCHtmlPushButton (its step buttons) and
// NCHtmlSliderBar (its thumb). Both draw clipped to the page's window, the first ancestor that is
// not a control, so that they are cut where the page scrolls them out.
#pragma once

#include "Controls/NCPushButton.h"
#include "Controls/NCSliderBar.h"

// The first ancestor of the control that is not a control (normally the viewer); null when none.
PANDREL_API NCWindowBase* FindHtmlPageWindow(NCWnd& Control);

class PANDREL_API NCHtmlPushButton : public NCPushButton
{
    DECLARE_SCRIPT_CLASS(NCHtmlPushButton, NCPushButton)

public:
    // Without textures (class registration).
    NCHtmlPushButton() = default;
    NCHtmlPushButton(const FString& Normal, const FString& Pushed);

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnPaint(NCGDevice* Device) override;
};

class PANDREL_API NCHtmlSliderBar : public NCSliderBar
{
    DECLARE_SCRIPT_CLASS(NCHtmlSliderBar, NCSliderBar)

public:
    // Without textures (class registration).
    NCHtmlSliderBar() = default;
    // A vertical bar with its top, centre and bottom thumb pieces.
    NCHtmlSliderBar(const FString& Top, const FString& Centre, const FString& Bottom);

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Only the thumb, when it has a length; no track.
    INT OnPaint(NCGDevice* Device) override;
};
