// NCThumbButton: the draggable thumb of the slider control. While the left button is held it
// reports the pointer's x (or y, when vertical) to its parent on every pointer move; it never
// clicks and never drags a draggable parent window.
#pragma once

#include "Controls/NCButton.h"

class PANDREL_API NCThumbButton : public NCButton
{
    DECLARE_SCRIPT_CLASS(NCThumbButton, NCButton)

public:
    NCThumbButton();
    NCThumbButton(const FString& Normal, const FString& Pushed, UBOOL bVertical);

    void SetVerticalType(UBOOL bVertical) { m_bVertical = bVertical; }
    UBOOL IsVerticalType() const { return m_bVertical; }

    // Nothing: a release raises no click.
    INT OnClickButton() override;
    // Held: pushed look and the pointer's coordinate to the parent; else the look under the
    // pointer. No script event, no window drag.
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    // The window's own mouse-out; the pushed look stays while the thumb is dragged.
    INT OnMouseOut(WPARAM wParam, LPARAM lParam) override;

private:
    UBOOL m_bVertical = 0;
};
