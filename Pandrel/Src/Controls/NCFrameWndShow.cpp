// NCFrameWnd: showing and hiding by animation type. OnShow follows every show of a loaded window
// (also a fade or slide, at its start); OnHide only the plain hide of a shown window. A fade or
// slide out makes the window count as hidden at once and hides it when the transition ends.
#include "Controls/NCFrameWnd.h"

#include "Console/NConsoleWnd.h"
#include "Window/NCIcon.h"
#include "Binding/UIScript.h"

#include <cmath>

namespace
{
constexpr INT ArenaServerType = 3;
// Values of FrameWndAnimInfo's Direction. Any other value makes GetSlide fail: a show then just
// appears in place and a hide is a plain one.
constexpr INT SlideLeft = 1;
constexpr INT SlideRight = 2;
constexpr INT SlideTop = 3;
constexpr INT SlideBottom = 4;
}

void NCFrameWnd::SetShowAnimType(INT Type, const FrameWndAnimInfo& Info)
{
    m_nShowAnimType = Type;
    // The window owns this record and reuses it; Info is copied in, so the caller's object need
    // not outlive the call.
    if (!m_pShowAnimInfo)
        m_pShowAnimInfo = new FrameWndAnimInfo;
    *m_pShowAnimInfo = Info;
}

void NCFrameWnd::SetHideAnimType(INT Type, const FrameWndAnimInfo& Info)
{
    m_nHideAnimType = Type;
    if (!m_pHideAnimInfo)
        m_pHideAnimInfo = new FrameWndAnimInfo;
    *m_pHideAnimInfo = Info;
}

void NCFrameWnd::UnSetShowAnimType()
{
    m_nShowAnimType = 0;
    delete m_pShowAnimInfo;
    // ShowByAlpha and ShowByPosition take a null record to mean that there is nothing to animate,
    // so the pointer must not outlive the delete.
    m_pShowAnimInfo = nullptr;
}

void NCFrameWnd::UnSetHideAnimType()
{
    m_nHideAnimType = 0;
    delete m_pHideAnimInfo;
    m_pHideAnimInfo = nullptr;
}

UBOOL NCFrameWnd::IsShowWindow(UBOOL bWithParents)
{
    // Since a window on its way out counts as hidden, ShowWindow can turn it around, and a second
    // HideWindow returns early instead of starting the hide again.
    if (m_nTransitionState == TRANSITION_Hiding || (IsFrameWindowStyle() && m_bDrawerHiding))
        return 0;
    return NCWnd::IsShowWindow(bWithParents);
}

void NCFrameWnd::ShowWindow()
{
    guard(NCFrameWnd::ShowWindow);
    if (IsShowWindow(0))
        return;
    if (GQvServerType == ArenaServerType && !m_bShowInArena && GIsDaDerIzive)
        return;
    // Drops a hide still in progress; otherwise its end would reach EndTransition and hide the
    // window that has just been shown.
    m_nTransitionState = TRANSITION_None;
    switch (GetShowAnimType())
    {
    case ANIM_None:
        NCWnd::ShowWindow();
        break;
    case ANIM_Drawer:
        ShowWindow_Drawer();
        break;
    case ANIM_DrawerInstant:
        ShowWindow_DrawerInstant();
        break;
    case ANIM_Alpha:
        ShowByAlpha();
        break;
    case ANIM_Position:
        ShowByPosition();
        break;
    default:
        check(0);
        break;
    }
    if (m_pScript && m_bLoaded)
        m_pScript->eventOnShow();
    if (m_pIcon)
        m_pIcon->HideWindow();
    unguard;
}

void NCFrameWnd::ShowByAlpha()
{
    NCWnd::ShowWindow();
    if (!m_pShowAnimInfo)
        return;
    // The first call sets the starting alpha at once, the second fades from there to 255 over
    // Time. A Time of 0 leaves no transition to wait for.
    SetAlpha(0.f, 0.f, 1);
    SetAlpha(255.f, m_pShowAnimInfo->Time, 1);
    m_nTransitionState = m_pShowAnimInfo->Time != 0.f ? TRANSITION_Showing : TRANSITION_None;
}

void NCFrameWnd::ShowByPosition()
{
    NCWnd::ShowWindow();
    FLOAT X = 0.f, Y = 0.f, Duration = 0.f;
    if (!m_pShowAnimInfo || !GetSlide(*m_pShowAnimInfo, 0, X, Y, Duration))
        return;
    // The slide goes to absolute coordinates, so the anchor is given up, but only once GetSlide
    // has succeeded; on failure the window keeps it.
    ClearAnchor();
    m_nTransitionState = StartSlide(X, Y, Duration) ? TRANSITION_Showing : TRANSITION_None;
}

// A fade or slide that cannot run (no record, no parent, no size) hides plainly.
void NCFrameWnd::HideWindow()
{
    guard(NCFrameWnd::HideWindow);
    if (IsEditable())
        return;
    // Comes before the visibility test, so the icon of a minimized window goes away even if the
    // window already counts as hidden.
    if (m_pIcon && IsMinimizedWindow())
        m_pIcon->HideWindow();
    if (!IsShowWindow(0))
        return;
    switch (GetHideAnimType())
    {
    case ANIM_None:
    case ANIM_DrawerInstant:
        HidePlainly();
        break;
    case ANIM_Drawer:
        HideWindow_Drawer();
        break;
    case ANIM_Alpha:
        // HideByAlpha and HideByPosition return 0 only before they have changed anything, so the
        // plain hide starts from an untouched window.
        if (!HideByAlpha())
            HidePlainly();
        break;
    case ANIM_Position:
        if (!HideByPosition())
            HidePlainly();
        break;
    default:
        break;
    }
    unguard;
}

void NCFrameWnd::HidePlainly()
{
    // Asked before the hide, since afterwards the answer would be no and OnHide would never be
    // sent.
    const UBOOL bWasShown = IsShowWindow(0);
    NCWnd::HideWindow();
    if (m_pScript && bWasShown && m_bLoaded)
        m_pScript->eventOnHide();
    FocusDrawerOwner();
}

UBOOL NCFrameWnd::HideByAlpha()
{
    if (!m_pHideAnimInfo)
        return 0;
    SetAlpha(255.f, 0.f, 1);
    SetAlpha(0.f, m_pHideAnimInfo->Time, 1);
    // With a fade time the window stays up until EndTransition hides it; without one it is hidden
    // here.
    if (m_pHideAnimInfo->Time != 0.f)
        m_nTransitionState = TRANSITION_Hiding;
    else
    {
        m_nTransitionState = TRANSITION_None;
        NCWnd::HideWindow();
    }
    return 1;
}

UBOOL NCFrameWnd::HideByPosition()
{
    FLOAT X = 0.f, Y = 0.f, Duration = 0.f;
    if (!m_pHideAnimInfo || !GetSlide(*m_pHideAnimInfo, 1, X, Y, Duration))
        return 0;
    ClearAnchor();
    if (StartSlide(X, Y, Duration))
        m_nTransitionState = TRANSITION_Hiding;
    else
    {
        m_nTransitionState = TRANSITION_None;
        NCWnd::HideWindow();
    }
    return 1;
}

// Targets relative to the parent: a show slides in flush with the right or bottom edge (or the
// top for direction 4), a hide slides out past the edge of its direction.
UBOOL NCFrameWnd::GetSlide(const FrameWndAnimInfo& Info, UBOOL bHide, FLOAT& X, FLOAT& Y, FLOAT& Duration)
{
    NCWindowBase* Parent = GetParentWnd();
    if (!Parent)
        return 0;
    const NCRect ParentRect = Parent->GetWindowRect();
    // Targets are worked out relative to the parent and turned back into absolute coordinates at
    // the end.
    const FLOAT LocalX = m_fX - ParentRect.X;
    const FLOAT LocalY = m_fY - ParentRect.Y;
    FLOAT TargetX = LocalX;
    FLOAT TargetY = LocalY;
    const UBOOL bHorizontal = Info.Direction == SlideLeft || Info.Direction == SlideRight;
    // Both horizontal directions share this show target. In a parent at X 100 and 800 wide, a
    // window 200 wide is shown at X 700; it hides to -100 for direction 1 and to 900 for direction
    // 2.
    if (bHorizontal && !bHide)
        TargetX = std::trunc(ParentRect.Width - m_fWidth);
    else if (Info.Direction == SlideLeft)
        TargetX = std::trunc(-m_fWidth);
    else if (Info.Direction == SlideRight)
        TargetX = std::trunc(ParentRect.Width);
    else if (Info.Direction == SlideTop)
        TargetY = bHide ? std::trunc(-m_fHeight) : std::trunc(ParentRect.Height - m_fHeight);
    else if (Info.Direction == SlideBottom)
        TargetY = bHide ? std::trunc(ParentRect.Height) : 0.f;
    else
        return 0;
    const FLOAT Size = bHorizontal ? m_fWidth : m_fHeight;
    // Size divides below, so a window without extent along the slide is refused here.
    if (Size <= 0.f)
        return 0;
    const FLOAT Distance = bHorizontal ? std::fabs(TargetX - LocalX) : std::fabs(TargetY - LocalY);
    X = ParentRect.X + TargetX;
    Y = ParentRect.Y + TargetY;
    // Info.Time is the time for one window size of travel: at 0.5, a window 200 wide that moves
    // 600 takes 1.5.
    Duration = Info.Time * Distance / Size;
    return 1;
}

UBOOL NCFrameWnd::StartSlide(FLOAT X, FLOAT Y, FLOAT Duration)
{
    // A window already at its target gets a duration of 0, and the result tells the caller that no
    // end of a slide is to be awaited.
    const UBOOL bMoves = X != m_fX || Y != m_fY;
    MoveWindowAbs(X, Y, bMoves ? Duration : 0.f);
    return bMoves && Duration > 0.f;
}

void NCFrameWnd::EndTransition(INT AnimType)
{
    // The type must match the direction of the transition, so the end of an alpha change does not
    // finish a slide, and changes made outside a show or hide are ignored.
    if (m_nTransitionState == TRANSITION_Showing && m_nShowAnimType == AnimType)
        m_nTransitionState = TRANSITION_None;
    else if (m_nTransitionState == TRANSITION_Hiding && m_nHideAnimType == AnimType)
    {
        m_nTransitionState = TRANSITION_None;
        NCWnd::HideWindow();
    }
}

void NCFrameWnd::AlphaTransitionFinished()
{
    EndTransition(ANIM_Alpha);
}

void NCFrameWnd::PositionTransitionFinished()
{
    EndTransition(ANIM_Position);
}
