// Drawers: a frame window that slides out from behind one side of its owner frame window when
// shown and back behind it when hidden. The drawer is anchored to the owner by the same point on
// both (top-left for the left and top sides, top-right for the right, bottom-left for the
// bottom) and slides by moving that anchor's offset; while it slides, a clip rectangle cuts the
// side facing the owner so that it never covers the owner.
#include "Controls/NCDrawerWindowInfo.h"
#include "Controls/NCFrameWnd.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NWndUtil.h"
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"

#include <algorithm>

// Joins a drawer to its owner window and moves it a step per tick. SetDrawerWnd stores the
// settings; given a window it attaches at once, given a name it waits for InitDrawerOwner to look
// the owner up. Showing and hiding set m_bDrawerShowing or m_bDrawerHiding, and TickDrawer moves
// the anchor offset until a step would pass the limit, when the finishing method clears the flag
// and tells the script. Anchor point, step sign and clip edge all follow GetDirection, so
// ShowWindow_Drawer settles the side before it computes any of them.
IMPLEMENT_SCRIPT_CLASS(NCDrawerWindowInfo)

// NCDrawerWindowInfo.

NCDrawerWindowInfo::NCDrawerWindowInfo(NCFrameWnd* Drawer, const FString& OwnerName, INT Direction, INT OffsetX,
                                       INT OffsetY, INT bFixed)
{
    // Clear has to come first: Init does not touch m_nSpeed, so only Clear gives it DefaultSpeed.
    Clear();
    Init(Drawer, OwnerName, Direction, OffsetX, OffsetY, bFixed);
}

NCDrawerWindowInfo::NCDrawerWindowInfo(NCFrameWnd* Drawer, NCWindowBase* Owner, INT Direction, INT OffsetX, INT OffsetY,
                                       INT bFixed)
{
    Clear();
    Init(Drawer, Owner, Direction, OffsetX, OffsetY, bFixed);
}

void NCDrawerWindowInfo::Init(NCFrameWnd* Drawer, const FString& OwnerName, INT Direction, INT OffsetX, INT OffsetY,
                              INT bFixed)
{
    m_pDrawer = Drawer;
    m_strOwnerName = OwnerName;
    // A null owner marks the name as not yet looked up; InitDrawerOwner searches only in that
    // state.
    m_pOwner = nullptr;
    m_nDirection = Direction;
    m_nOffsetX = OffsetX;
    m_nOffsetY = OffsetY;
    m_bDirectionFixed = bFixed;
    m_bOpposite = 0;
}

void NCDrawerWindowInfo::Init(NCFrameWnd* Drawer, NCWindowBase* Owner, INT Direction, INT OffsetX, INT OffsetY,
                              INT bFixed)
{
    m_pDrawer = Drawer;
    m_pOwner = Owner;
    m_nDirection = Direction;
    m_nOffsetX = OffsetX;
    m_nOffsetY = OffsetY;
    m_bDirectionFixed = bFixed;
    m_bOpposite = 0;
    // AttachToOwner reads both pointers, so they are set above. If it refuses, the owner is
    // dropped and the drawer shows and hides in place without sliding.
    if (!AttachToOwner())
        m_pOwner = nullptr;
}

void NCDrawerWindowInfo::Clear()
{
    m_pOwner = nullptr;
    m_pDrawer = nullptr;
    m_nOffsetX = 0;
    m_nOffsetY = 0;
    m_bOpposite = 0;
    m_nDirection = 0;
    m_bDirectionFixed = 0;
    m_nSpeed = DefaultSpeed;
}

// Gives the side in use, not the one configured: DIR_Left with m_bOpposite set yields DIR_Right.
// An unknown value comes back unchanged, and callers treat it in their default cases.
INT NCDrawerWindowInfo::GetDirection() const
{
    if (!m_bOpposite)
        return m_nDirection;
    switch (m_nDirection)
    {
    case DIR_Left:
        return DIR_Right;
    case DIR_Right:
        return DIR_Left;
    case DIR_Top:
        return DIR_Bottom;
    case DIR_Bottom:
        return DIR_Top;
    default:
        return m_nDirection;
    }
}

NCFrameWnd* NCDrawerWindowInfo::FindOwnerWindowFromClone()
{
    XMLUIManager* Manager = XMLUIManager::GetObj();
    // The ordered search has precedence and the XML lookup is only a fallback. If the window found
    // is not an NCFrameWnd the cast gives null, which IsValidForParent then refuses.
    NCWindowBase* Found = Manager->FindControlInOrder(m_pDrawer, m_strOwnerName);
    if (!Found)
        Found = Manager->FindControlXML(m_strOwnerName, m_pDrawer, 0, 0);
    return Cast<NCFrameWnd>(Found);
}

UBOOL NCDrawerWindowInfo::InitOwnerWnd()
{
    guard(NCDrawerWindowInfo::InitOwnerWnd);
    m_pOwner = FindOwnerWindowFromClone();
    // The validity test runs first, so a refused owner never gets the drawer moved under it.
    if (!m_pDrawer->IsValidForParent(m_pOwner) || !AttachToOwner())
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("%s cannot be drawer owner of %s"), *m_strOwnerName,
                                              *m_pDrawer->GetWindowName());
        m_pOwner = nullptr;
        return 0;
    }
    return 1;
    unguard;
}

UBOOL NCDrawerWindowInfo::AttachToOwner()
{
    if (!m_pOwner || !m_pDrawer)
        return 0;
    NCWndHandle* Handle = m_pDrawer->GetHandle();
    NCWindowBase* Parent = m_pDrawer->GetParentWnd();
    // Only a drawer that has a handle and sits under another parent is moved. Otherwise the tree
    // stays as it is and the drawer is just entered in the owner's list.
    if (Handle && Parent != m_pOwner)
    {
        // A drawer that would lie too deep for the tree's walks is not attached (logged).
        if (!NWndUtil::FitsUnder(m_pDrawer, m_pOwner))
            return 0;
        // Taken out of the old parent before it is added to the new one, so that the handle is not
        // a child of two windows at once.
        if (Parent)
            Parent->DeleteChild(Handle);
        m_pOwner->AddChild(Handle);
        m_pOwner->AddWindowStyle(NCWS_ChildrenOutside);
    }
    // An owner that is not a frame window keeps no list of drawers, yet the attachment still
    // counts as successful.
    if (NCFrameWnd* OwnerFrame = Cast<NCFrameWnd>(m_pOwner))
        OwnerFrame->AddDrawerChildWnd(m_pDrawer);
    return 1;
}

// NCFrameWnd: setting up and ending the drawer role.

void NCFrameWnd::SetDrawerWnd(const FString& OwnerName, INT Direction, INT OffsetX, INT OffsetY, INT bDirectionFixed)
{
    guard(NCFrameWnd::SetDrawerWnd);
    AddFrameWndStyle(FRAMESTYLE_Drawer);
    SetShowAnimType(ANIM_Drawer);
    SetHideAnimType(ANIM_Drawer);
    // An existing record is reused and keeps its speed; only a new one starts at DefaultSpeed.
    if (m_pDrawerInfo)
        m_pDrawerInfo->Init(this, OwnerName, Direction, OffsetX, OffsetY, bDirectionFixed);
    else
        m_pDrawerInfo = new NCDrawerWindowInfo(this, OwnerName, Direction, OffsetX, OffsetY, bDirectionFixed);
    RemoveWindowStyle(NCWS_Stuckable);
    AddWindowStyle(NCWS_ChildrenOutside);
    EnableTick();
    unguard;
}

void NCFrameWnd::SetDrawerWnd(NCWindowBase* Owner, INT Direction, INT OffsetX, INT OffsetY, INT bDirectionFixed)
{
    guard(NCFrameWnd::SetDrawerWnd);
    AddFrameWndStyle(FRAMESTYLE_Drawer);
    SetShowAnimType(ANIM_Drawer);
    SetHideAnimType(ANIM_Drawer);
    if (m_pDrawerInfo)
        m_pDrawerInfo->Init(this, Owner, Direction, OffsetX, OffsetY, bDirectionFixed);
    else
        m_pDrawerInfo = new NCDrawerWindowInfo(this, Owner, Direction, OffsetX, OffsetY, bDirectionFixed);
    AddWindowStyle(NCWS_ChildrenOutside);
    // Read after Init, which may have changed the parent: after a successful attachment of a
    // drawer with a handle this is the owner, after a refused one still the former parent.
    if (NCWindowBase* Parent = GetParentWnd())
        Parent->AddWindowStyle(NCWS_ChildrenOutside);
    EnableTick();
    unguard;
}

// The animation types stay ANIM_Drawer, but without a record GetDrawerOwner returns null, so later
// shows and hides happen in place.
void NCFrameWnd::UnsetDrawerWnd()
{
    RemoveFrameWndStyle(FRAMESTYLE_Drawer);
    delete m_pDrawerInfo;
    m_pDrawerInfo = nullptr;
    m_bDrawerShowing = 0;
    // IsShowWindow also reads this flag; left set, it would make a visible frame window count as
    // hidden.
    m_bDrawerHiding = 0;
    m_bDrawerClipOn = 0;
}

void NCFrameWnd::GetDrawerWndInfo(FString& OwnerName, INT& Direction, INT& OffsetX, INT& OffsetY, INT& bDirectionFixed)
{
    OwnerName = m_pDrawerInfo ? m_pDrawerInfo->GetOwnerWndName() : FString();
    // This is the side in use, so after ChooseDrawerSide has flipped the drawer it is the opposite
    // of the one that was set.
    Direction = m_pDrawerInfo ? m_pDrawerInfo->GetDirection() : 0;
    OffsetX = m_pDrawerInfo ? m_pDrawerInfo->GetOffsetX() : 0;
    OffsetY = m_pDrawerInfo ? m_pDrawerInfo->GetOffsetY() : 0;
    bDirectionFixed = m_pDrawerInfo ? m_pDrawerInfo->IsDirectionFixed() : 0;
}

void NCFrameWnd::AddDrawerChildWnd(NCFrameWnd* Drawer)
{
    m_DrawerChildren.AddUniqueItem(Drawer);
}

// The drawer itself and the windows below it can never own it: the tree would close a loop.
UBOOL NCFrameWnd::IsValidForParent(NCWindowBase* Owner)
{
    if (!Owner || Owner == this || Owner->IsChildOf(this))
        return 0;
    NCWindowBase* Parent = GetParentWnd();
    if (!Parent)
        return 1;
    // The walk starts at the grandparent, so the present parent is accepted but an ancestor above
    // it is not. For a window in A, which is in B, A passes and B is refused.
    for (NCWindowBase* Ancestor = Parent->GetParentWnd(); Ancestor; Ancestor = Ancestor->GetParentWnd())
    {
        if (Ancestor == Owner)
            return 0;
    }
    return 1;
}

// A drawer set by window already knows its owner; one set by name finds it now.
void NCFrameWnd::InitDrawerOwner()
{
    // A failed lookup leaves the owner null, so calling this again tries again; once an owner is
    // found, further calls do nothing.
    if (IsFrameWindowStyle() && m_pDrawerInfo && !m_pDrawerInfo->GetOwnerWnd())
        m_pDrawerInfo->InitOwnerWnd();
}

void NCFrameWnd::DestroyDrawer()
{
    delete m_pDrawerInfo;
    m_pDrawerInfo = nullptr;
    m_bDrawerShowing = 0;
    m_bDrawerHiding = 0;
    // Forgets the drawers attached to this window; only the pointers go, the windows themselves
    // are not deleted.
    m_DrawerChildren.Empty();
}

NCWnd* NCFrameWnd::GetDrawerOwner() const
{
    return m_pDrawerInfo ? Cast<NCWnd>(m_pDrawerInfo->GetOwnerWnd()) : nullptr;
}

// NCFrameWnd: sliding.

void NCFrameWnd::AnchorDrawer(FLOAT X, FLOAT Y)
{
    // Indexed by side 1 to 4. Entry 0 is filler, and a side outside that range falls back to point
    // 1.
    static constexpr INT PointBySide[] = {1, 1, 3, 1, 7};
    const INT Side = m_pDrawerInfo->GetDirection();
    const INT Point = Side >= 1 && Side <= 4 ? PointBySide[Side] : 1;
    SetAnchor(Point, Point, GetDrawerOwner(), NCPoint{X, Y});
}

// The same corner is anchored on both windows, so the drawer must move by its whole size plus the
// gap to clear the owner. On the left with width 200 and OffsetX 10 the result is -210, which
// leaves 10 pixels between the two.
NCPoint NCFrameWnd::GetDrawerFinalOffset()
{
    const FLOAT OffsetX = static_cast<FLOAT>(m_pDrawerInfo->GetOffsetX());
    const FLOAT OffsetY = static_cast<FLOAT>(m_pDrawerInfo->GetOffsetY());
    switch (m_pDrawerInfo->GetDirection())
    {
    case NCDrawerWindowInfo::DIR_Left:
        return {-m_fWidth - OffsetX, OffsetY};
    case NCDrawerWindowInfo::DIR_Right:
        return {m_fWidth + OffsetX, OffsetY};
    case NCDrawerWindowInfo::DIR_Top:
        return {OffsetX, -m_fHeight - OffsetY};
    case NCDrawerWindowInfo::DIR_Bottom:
        return {OffsetX, m_fHeight + OffsetY};
    default:
        return {OffsetX, OffsetY};
    }
}

void NCFrameWnd::ChooseDrawerSide()
{
    NCWindowBase* Root = GetRootWindow();
    if (!Root)
        return;
    const NCRect Owner = GetDrawerOwner()->GetWindowRect();
    const NCRect Screen = Root->GetWindowRect();
    UBOOL bNoRoom = 0;
    // The configured side is tested, not the one in use, so an earlier flip does not affect the
    // choice. With the owner at X 150 and a drawer 200 wide, the left side gives -50 and the
    // drawer flips to the right; at X 200 it just fits. The configured gap is not counted.
    switch (m_pDrawerInfo->GetStoredDirection())
    {
    case NCDrawerWindowInfo::DIR_Left:
        bNoRoom = Owner.X - m_fWidth < 0.f;
        break;
    case NCDrawerWindowInfo::DIR_Right:
        bNoRoom = Owner.X + Owner.Width + m_fWidth > Screen.Width;
        break;
    case NCDrawerWindowInfo::DIR_Top:
        bNoRoom = Owner.Y - m_fHeight < 0.f;
        break;
    case NCDrawerWindowInfo::DIR_Bottom:
        bNoRoom = Owner.Y + Owner.Height + m_fHeight > Screen.Height;
        break;
    default:
        break;
    }
    m_pDrawerInfo->SetOppositeDirection(bNoRoom);
}

// A show during the slide back turns it around from where the drawer is.
void NCFrameWnd::ShowWindow_Drawer()
{
    guard(NCFrameWnd::ShowWindow_Drawer);
    NCWnd::ShowWindow();
    if (!GetDrawerOwner())
        return;
    // Saved before the flag is cleared, because the anchor below is reset only for a fresh slide;
    // a drawer caught on its way back keeps its present offset.
    const UBOOL bWasHiding = m_bDrawerHiding;
    m_bDrawerHiding = 0;
    m_bDrawerShowing = 1;
    m_pDrawerInfo->SetOppositeDirection(0);
    if (!m_pDrawerInfo->IsDirectionFixed())
        ChooseDrawerSide();
    // The clip is taken from where the drawer is now; the first slide step takes it anew.
    SetDrawerClipRect();
    // A fresh slide starts at the bare configured offsets, without the drawer's size, which puts
    // it over the owner's own corner.
    if (!bWasHiding)
        AnchorDrawer(static_cast<FLOAT>(m_pDrawerInfo->GetOffsetX()), static_cast<FLOAT>(m_pDrawerInfo->GetOffsetY()));
    unguard;
}

void NCFrameWnd::ShowWindow_DrawerInstant()
{
    guard(NCFrameWnd::ShowWindow_DrawerInstant);
    NCWnd::ShowWindow();
    if (!GetDrawerOwner())
        return;
    m_bDrawerHiding = 0;
    // DrawerShowTransitionFinished returns at once unless this flag is set; with it, the drawer
    // goes to its final place in one move, takes focus and sends the script event.
    m_bDrawerShowing = 1;
    DrawerShowTransitionFinished();
    unguard;
}

// A drawer without an owner has nowhere to slide to and hides in place.
void NCFrameWnd::HideWindow_Drawer()
{
    guard(NCFrameWnd::HideWindow_Drawer);
    if (!GetDrawerOwner())
    {
        HidePlainly();
        return;
    }
    m_bDrawerShowing = 0;
    // From here IsShowWindow reports a frame window as hidden, although it stays on screen until
    // DrawerHideTransitionFinished.
    m_bDrawerHiding = 1;
    // A finished show has switched the clip off, so it must be on again before the drawer slides
    // back under the owner.
    SetDrawerClipRect();
    unguard;
}

void NCFrameWnd::FocusDrawerOwner()
{
    // HidePlainly calls this for any frame window; one without a drawer owner changes nothing, and
    // an owner that is itself hidden gets no focus.
    NCWnd* Owner = IsFrameWindowStyle() ? GetDrawerOwner() : nullptr;
    if (Owner && Owner->IsShowWindow(0))
        Owner->SetFocus();
}

void NCFrameWnd::SetDrawerClipRect()
{
    NCWnd* Owner = GetDrawerOwner();
    if (!Owner)
        return;
    const NCRect OwnerRect = Owner->GetWindowRect();
    FLOAT Left = m_fX;
    FLOAT Top = m_fY;
    FLOAT Right = m_fX + m_fWidth;
    FLOAT Bottom = m_fY + m_fHeight;
    // Only the edge facing the owner is replaced. A left drawer at X 350, 200 wide, beside an
    // owner at X 500 has its right edge cut from 550 to 500, leaving 150 visible.
    switch (m_pDrawerInfo->GetDirection())
    {
    case NCDrawerWindowInfo::DIR_Left:
        Right = OwnerRect.X;
        break;
    case NCDrawerWindowInfo::DIR_Right:
        Left = OwnerRect.X + OwnerRect.Width;
        break;
    case NCDrawerWindowInfo::DIR_Top:
        Bottom = OwnerRect.Y;
        break;
    case NCDrawerWindowInfo::DIR_Bottom:
        Top = OwnerRect.Y + OwnerRect.Height;
        break;
    default:
        break;
    }
    // While the drawer is still wholly over the owner the difference can be negative; it becomes 0
    // and nothing shows.
    m_DrawerClipRect = NCRect{Left, Top, std::max(Right - Left, 0.f), std::max(Bottom - Top, 0.f)};
    m_bDrawerClipOn = 1;
}

// The step is the speed times the console's frame time; the fraction of a pixel is carried to
// the next tick.
void NCFrameWnd::TickDrawer()
{
    guard(NCFrameWnd::TickDrawer);
    if (!GetDrawerOwner() || (!m_bDrawerShowing && !m_bDrawerHiding))
        return;
    // At speed 300 and 0.0125 seconds the length is 3.75: the drawer moves 3 and carries 0.75, so
    // the next equal tick gives 4.5 and moves 4.
    const FLOAT Length = static_cast<FLOAT>(m_pDrawerInfo->GetSpeed()) * GetDeltaTime() + m_fDrawerStepRemainder;
    const INT Step = static_cast<INT>(Length);
    m_fDrawerStepRemainder = Length - static_cast<FLOAT>(Step);
    const UBOOL bMoved = m_bDrawerShowing ? StepDrawerOut(Step) : StepDrawerBack(Step);
    // A step that ended the slide has already switched the clip off; taking it again here would
    // switch it back on.
    if (bMoved)
        SetDrawerClipRect();
    unguard;
}

// The next place out by one step, while it stays within the drawer's size from the start.
UBOOL NCFrameWnd::StepDrawerOut(INT N)
{
    NCPoint Next = GetAnchorOffset();
    const FLOAT Step = static_cast<FLOAT>(N);
    UBOOL bWithin = 0;
    // The limit is the bare size, without the gap. For width 200 and OffsetX 10 on the left, a
    // step of 5 from -198 gives -203, which is refused, and the finishing method then places the
    // drawer at -210. An unknown side never sets bWithin and so finishes at once.
    switch (m_pDrawerInfo->GetDirection())
    {
    case NCDrawerWindowInfo::DIR_Left:
        Next = {Next.X - Step, static_cast<FLOAT>(m_pDrawerInfo->GetOffsetY())};
        bWithin = Next.X >= -m_fWidth;
        break;
    case NCDrawerWindowInfo::DIR_Right:
        Next = {Next.X + Step, static_cast<FLOAT>(m_pDrawerInfo->GetOffsetY())};
        bWithin = Next.X <= m_fWidth;
        break;
    case NCDrawerWindowInfo::DIR_Top:
        Next = {static_cast<FLOAT>(m_pDrawerInfo->GetOffsetX()), Next.Y - Step};
        bWithin = Next.Y >= -m_fHeight;
        break;
    case NCDrawerWindowInfo::DIR_Bottom:
        Next = {static_cast<FLOAT>(m_pDrawerInfo->GetOffsetX()), Next.Y + Step};
        bWithin = Next.Y <= m_fHeight;
        break;
    default:
        break;
    }
    if (!bWithin)
    {
        DrawerShowTransitionFinished();
        return 0;
    }
    AnchorDrawer(Next.X, Next.Y);
    return 1;
}

// The next place back by one step, while the drawer has not yet passed its start.
UBOOL NCFrameWnd::StepDrawerBack(INT N)
{
    NCPoint Next = GetAnchorOffset();
    const FLOAT Step = static_cast<FLOAT>(N);
    UBOOL bBeforeStart = 0;
    // The slide back ends at offset 0, whatever the configured offset along the slide. On the
    // left, a step of 5 from -3 gives 2, so the drawer is hidden instead of moved.
    switch (m_pDrawerInfo->GetDirection())
    {
    case NCDrawerWindowInfo::DIR_Left:
        Next = {Next.X + Step, static_cast<FLOAT>(m_pDrawerInfo->GetOffsetY())};
        bBeforeStart = Next.X < 0.f;
        break;
    case NCDrawerWindowInfo::DIR_Right:
        Next = {Next.X - Step, static_cast<FLOAT>(m_pDrawerInfo->GetOffsetY())};
        bBeforeStart = Next.X > 0.f;
        break;
    case NCDrawerWindowInfo::DIR_Top:
        Next = {static_cast<FLOAT>(m_pDrawerInfo->GetOffsetX()), Next.Y + Step};
        bBeforeStart = Next.Y < 0.f;
        break;
    case NCDrawerWindowInfo::DIR_Bottom:
        Next = {static_cast<FLOAT>(m_pDrawerInfo->GetOffsetX()), Next.Y - Step};
        bBeforeStart = Next.Y > 0.f;
        break;
    default:
        break;
    }
    if (!bBeforeStart)
    {
        DrawerHideTransitionFinished();
        return 0;
    }
    AnchorDrawer(Next.X, Next.Y);
    return 1;
}

void NCFrameWnd::DrawerShowTransitionFinished()
{
    guard(NCFrameWnd::DrawerShowTransitionFinished);
    // The test of m_bDrawerShowing makes a repeated call do nothing, so the script event comes
    // once per show.
    if (!IsFrameWindowStyle() || !GetDrawerOwner() || !m_bDrawerShowing)
        return;
    const NCPoint Final = GetDrawerFinalOffset();
    AnchorDrawer(Final.X, Final.Y);
    m_bDrawerClipOn = 0;
    // Cleared before the focus change and the script event, so that a hide started from the
    // handler keeps the flags it sets.
    m_bDrawerShowing = 0;
    SetFocus();
    if (UUIScript* Script = GetUIScript())
        Script->eventOnDrawerShowFinished();
    unguard;
}

void NCFrameWnd::DrawerHideTransitionFinished()
{
    guard(NCFrameWnd::DrawerHideTransitionFinished);
    // Calls the base hide directly, so the script gets OnDrawerHideFinished and not OnHide, and
    // focus is not passed to the owner.
    NCWnd::HideWindow();
    m_bDrawerClipOn = 0;
    m_bDrawerHiding = 0;
    if (UUIScript* Script = GetUIScript())
        Script->eventOnDrawerHideFinished();
    unguard;
}
