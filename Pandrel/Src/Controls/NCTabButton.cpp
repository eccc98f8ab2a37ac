// NCTabButton: its looks, its home position and what it passes on to its tab control.
#include "Controls/NCTabButton.h"

#include "Controls/NCTabControl.h"
#include "Window/NWndUtil.h"

// Gives a tab its pushed, normal and highlighted looks and forwards mouse presses, releases and
// drags to the tab control that is its parent. The button identifies itself by its array number,
// so that number has to match its place in the control's lists. It also remembers an offset from
// the control as its home, from which a dragged tab can be measured or sent back.
IMPLEMENT_SCRIPT_CLASS(NCTabButton)

namespace
{
constexpr DWORD MovableStyle = NCWS_Draggable | NCWS_ChildrenOutside;

}

NCTabButton::NCTabButton() = default;

NCTabButton::NCTabButton(const FString& Normal, const FString& Pushed, DWORD Option) : NCButton(Normal, Pushed, Option)
{
}

// The flag and the two window styles change together, so that dragging and the stored setting
// agree.
void NCTabButton::SetMovable(UBOOL bMovable)
{
    m_bMovable = bMovable;
    if (bMovable)
        AddWindowStyle(MovableStyle);
    else
        RemoveWindowStyle(MovableStyle);
}

void NCTabButton::SetDefaultAnchorOffset(FLOAT X, FLOAT Y)
{
    m_fDefaultAnchorOffsetX = X;
    m_fDefaultAnchorOffsetY = Y;
}

// Sending a tab to the background gives it the pushed look. FinishTab passes 0 for the first tab,
// whose window becomes the current one, so it is the chosen tab that appears pushed.
void NCTabButton::SetForeGround(UBOOL bForeGround)
{
    m_bBackground = !bForeGround;
    m_nButtonState = m_bBackground ? BS_Pushed : BS_Normal;
}

// Null when the parent is not a tab control, so callers test the result before using it.
NCTabControl* NCTabButton::GetTabControl()
{
    return Cast<NCTabControl>(GetParentWnd());
}

// Home is the control's present position plus the stored offset, so it follows the control when
// that moves: a control at (100, 50) with offset (80, 0) gives (180, 50). On failure the rectangle
// is left unwritten.
UBOOL NCTabButton::GetOriginalRect(NCRect* Rect)
{
    guard(NCTabButton::GetOriginalRect);
    NCTabControl* TabControl = GetTabControl();
    if (!Rect || !TabControl)
        return 0;
    const NCRect Home = TabControl->GetWindowRect();
    *Rect = NCRect{Home.X + m_fDefaultAnchorOffsetX, Home.Y + m_fDefaultAnchorOffsetY, m_fWidth, m_fHeight};
    return 1;
    unguard;
}

// Moves the button home and reports how far it went, so a tab that stood at X 250 with its home at
// 180 reports -70. Both output pointers are required.
void NCTabButton::MoveToOrgPosition(INT* X, INT* Y)
{
    guard(NCTabButton::MoveToOrgPosition);
    if (!X || !Y)
    {
        appFailAssert(X ? "a_pY" : "a_pX", __FILE__, __LINE__);
        return;
    }
    const FLOAT OldX = m_fX;
    const FLOAT OldY = m_fY;
    // The first call places the button by its anchor and the second releases it, so it is not held
    // there afterwards. The old position has to be read before this.
    SetAnchor(ANCHOR_TopLeft, ANCHOR_TopLeft, nullptr, NCPoint{m_fDefaultAnchorOffsetX, m_fDefaultAnchorOffsetY});
    SetAnchor(ANCHOR_None, NCPoint{});
    *X = static_cast<INT>(m_fX - OldX);
    *Y = static_cast<INT>(m_fY - OldY);
    unguard;
}

INT NCTabButton::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCTabButton::OnLButtonDown);
    NCButton::OnLButtonDown(wParam, Point);
    NCTabControl* TabControl = GetTabControl();
    if (m_bEnable && TabControl)
        TabControl->OnTabClick(m_nArrayNum, 1, 1);
    return 1;
    unguard;
}

INT NCTabButton::OnRButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCTabButton::OnRButtonDown);
    NCWnd::OnRButtonDown(wParam, Point);
    NCTabControl* TabControl = GetTabControl();
    if (m_bEnable && TabControl)
        TabControl->OnTabClick(m_nArrayNum, 1, 0);
    return 1;
    unguard;
}

INT NCTabButton::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCTabButton::OnLButtonUp);
    NCButton::OnLButtonUp(wParam, Point);
    ReleaseToTabControl();
    return 1;
    unguard;
}

INT NCTabButton::OnRButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCTabButton::OnRButtonUp);
    NCWnd::OnRButtonUp(wParam, Point);
    ReleaseToTabControl();
    return 1;
    unguard;
}

// Shared end of both mouse buttons. The look is settled through StateFor before the control hears
// of the release; a disabled tab does neither.
void NCTabButton::ReleaseToTabControl()
{
    if (!m_bEnable)
        return;
    m_nButtonState = StateFor(m_nButtonState);
    if (NCTabControl* TabControl = GetTabControl())
        TabControl->OnTabRelease(m_nArrayNum);
}

// The second parameter packs a movement, not a position; its X and Y parts go on to the control
// along with the tab's number.
INT NCTabButton::OnMove(WPARAM wParam, LPARAM PackedDelta)
{
    guard(NCTabButton::OnMove);
    NCButton::OnMove(wParam, PackedDelta);
    if (NCTabControl* TabControl = GetTabControl())
        TabControl->OnTabMove(m_nArrayNum, PointLParamX(PackedDelta), PointLParamY(PackedDelta));
    m_nButtonState = BS_Normal;
    return 1;
    unguard;
}

INT NCTabButton::OnMouseMove(WPARAM wParam, LPARAM Point)
{
    guard(NCTabButton::OnMouseMove);
    NCButton::OnMouseMove(wParam, Point);
    if (m_bEnable)
        m_nButtonState = StateFor(BS_Highlight);
    return 1;
    unguard;
}

INT NCTabButton::OnMouseOut(WPARAM wParam, LPARAM lParam)
{
    guard(NCTabButton::OnMouseOut);
    // Goes straight to the NCWnd handler, and unlike the highlight in OnMouseMove the look is
    // reset for a disabled tab too.
    NCWnd::OnMouseOut(wParam, lParam);
    m_nButtonState = StateFor(BS_Normal);
    return 1;
    unguard;
}
