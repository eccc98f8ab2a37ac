// NCThumbButton: the drag reports.
#include "Controls/NCThumbButton.h"

// Reports the pointer's position to its owner while the thumb of a slider is dragged, and keeps
// the pushed look for as long as the button is held.
IMPLEMENT_SCRIPT_CLASS(NCThumbButton)

namespace
{
constexpr WPARAM ThumbLeftButtonHeld = 0x0001;
}

NCThumbButton::NCThumbButton()
{
    SetDragParent(0);
}

NCThumbButton::NCThumbButton(const FString& Normal, const FString& Pushed, UBOOL bVertical)
    : NCButton(Normal, Pushed, 0), m_bVertical(bVertical)
{
    SetDragParent(0);
}

INT NCThumbButton::OnClickButton()
{
    return 1;
}

INT NCThumbButton::OnMouseMove(WPARAM wParam, LPARAM Point)
{
    guard(NCThumbButton::OnMouseMove);
    if (wParam & ThumbLeftButtonHeld)
    {
        m_nButtonState = BS_Pushed;
        const UINT Packed = static_cast<UINT>(Point);
        // The low 16 bits hold X and the high 16 bits Y: 0x00140005 sends 20 when vertical,
        // otherwise 5. The value is unsigned, so a coordinate of -1 arrives as 65535.
        SendEventMessage(static_cast<LPARAM>(m_bVertical ? (Packed >> 16) & 0xFFFF : Packed & 0xFFFF));
    }
    else
        m_nButtonState = StateUnderPointer();
    return 1;
    unguard;
}

INT NCThumbButton::OnMouseOut(WPARAM wParam, LPARAM lParam)
{
    guard(NCThumbButton::OnMouseOut);
    NCWnd::OnMouseOut(wParam, lParam);
    // A drag may leave the thumb, so the pushed look stays while the button is down.
    if (!(wParam & ThumbLeftButtonHeld))
        m_nButtonState = BS_Normal;
    return 1;
    unguard;
}
