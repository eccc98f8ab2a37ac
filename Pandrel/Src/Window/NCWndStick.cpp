// NCWnd: sticking to the screen edges and to other stuckable windows while a window is dragged,
// and the stuck groups that keep their place in the free room when their container changes size.
#include "Window/NCConsole.h"
#include "Window/NCIcon.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"

#include <cmath>

namespace
{
// A side snaps within this many pixels and lets go when the pointer pulls this far.
constexpr FLOAT StickDistance = 10.f;
// With no more free room than this a rearrangement keeps the group's earlier share.
constexpr FLOAT MinFreeRoomForShare = 200.f;
// NWnd flag bit 0: moved in the current rearrangement pass.
constexpr DWORD RearrangedFlag = 0x1;

// The text a stick list's failed direction check reports.
constexpr const ANSICHAR* StickDirectionCheck = "0 <= a_nStickDirection && a_nStickDirection < SD_MAX";

UBOOL IsValidDirection(INT Direction)
{
    return 0 <= Direction && Direction < SD_MAX;
}

UBOOL IsNear(FLOAT Difference)
{
    return std::fabs(Difference) < StickDistance;
}

// Two spans along one axis overlap or touch: each far end (start plus truncated length) lies
// within both truncated lengths of the other's start.
UBOOL SpansOverlap(FLOAT Start, FLOAT Length, FLOAT OtherStart, FLOAT OtherLength)
{
    const FLOAT Reach = std::trunc(OtherLength) + std::trunc(Length);
    return std::fabs(std::trunc(OtherLength) + OtherStart - Start) <= Reach &&
           std::fabs(std::trunc(Length) + Start - OtherStart) <= Reach;
}

NCWnd* WindowOf(NCWndHandle* Handle)
{
    return Handle ? Cast<NCWnd>(Handle->Window) : nullptr;
}

// A stick that holds while the pointer stays near the place that keeps it: Pull is the move that
// follows the pointer instead, and the axis's delta it replaces.
struct FHeldStick
{
    INT Side;
    FLOAT Pull;
    FLOAT* Delta;
    UBOOL bHolds;
};

// Each side of the window stuck to Other holds (its delta becomes 0) or lets go and follows the
// pointer, which ends the walk; whether one let go.
UBOOL HoldOrRelease(NCWnd* Window, const FHeldStick (&Sides)[SD_MAX], NCWndHandle* Other)
{
    for (const FHeldStick& Side : Sides)
    {
        if (!Window->IsStuck(Side.Side, Other))
            continue;
        if (Side.bHolds)
        {
            *Side.Delta = 0.f;
            continue;
        }
        *Side.Delta = Side.Pull;
        Window->UnstickWnd(Side.Side, Other);
        return 1;
    }
    return 0;
}
}

// Stick lists.

UBOOL NCWnd::IsStuck(INT Direction, NCWndHandle* Other) const
{
    if (!IsValidDirection(Direction))
        appFailAssert(StickDirectionCheck, __FILE__, __LINE__);
    return IsValidDirection(Direction) && m_pStuckWndLists && (*m_pStuckWndLists)[Direction].ContainsItem(Other);
}

INT NCWnd::GetOppStickDirection(INT Direction)
{
    // Any other direction has no opposite.
    if (!IsValidDirection(Direction))
        appFailAssert("FALSE", __FILE__, __LINE__);
    return IsValidDirection(Direction) ? SD_BOTTOM - Direction : Direction;
}

// A window touches another by one side only; the other window records the opposite side.
void NCWnd::StickWnd(INT Direction, NCWndHandle* Other)
{
    guard(NCWnd::StickWnd);
    if (!IsValidDirection(Direction))
        appFailAssert(StickDirectionCheck, __FILE__, __LINE__);
    if (!IsValidDirection(Direction) || IsStuck(Direction, Other))
        return;
    if (Other)
    {
        for (INT Side = 0; Side < SD_MAX; ++Side)
        {
            if (Side != Direction)
                UnstickWnd(Side, Other);
        }
    }
    if (!m_pStuckWndLists)
        m_pStuckWndLists = std::make_unique<std::array<TArray<NCWndHandle*>, SD_MAX>>();
    (*m_pStuckWndLists)[Direction].AddItem(Other);
    const INT Opposite = GetOppStickDirection(Direction);
    NCWnd* Partner = WindowOf(Other);
    if (Partner && m_pHandle && !Partner->IsStuck(Opposite, m_pHandle))
        Partner->StickWnd(Opposite, m_pHandle);
    unguard;
}

void NCWnd::UnstickWnd(INT Direction, NCWndHandle* Other)
{
    guard(NCWnd::UnstickWnd);
    if (!IsStuck(Direction, Other))
        return;
    (*m_pStuckWndLists)[Direction].RemoveItem(Other);
    const INT Opposite = GetOppStickDirection(Direction);
    NCWnd* Partner = WindowOf(Other);
    if (Partner && m_pHandle && Partner->IsStuck(Opposite, m_pHandle))
        Partner->UnstickWnd(Opposite, m_pHandle);
    unguard;
}

void NCWnd::InitStuckState()
{
    guard(NCWnd::InitStuckState);
    for (INT Side = 0; Side < SD_MAX && m_pStuckWndLists; ++Side)
        (*m_pStuckWndLists)[Side].Empty();
    unguard;
}

// A window placed elsewhere emptied only its own sides, so windows it was ever stuck to may still
// list it: left there, its handle would be freed under them (a use after free on their next
// group walk). Only a window that has ever been stuck can be listed by another.
void NCWnd::DropFromStuckPartners()
{
    guard(NCWnd::DropFromStuckPartners);
    NCVirtualWndMain* Main = GetMain();
    if (!m_pStuckWndLists || !m_pHandle || !Main)
        return;
    for (NCWndHandle* Handle : Main->GetRegistry())
    {
        NCWnd* Partner = WindowOf(Handle);
        for (INT Side = 0; Side < SD_MAX && Partner && Partner->m_pStuckWndLists; ++Side)
            (*Partner->m_pStuckWndLists)[Side].RemoveItem(m_pHandle);
    }
    m_pStuckWndLists.reset();
    unguard;
}

// Snapping.

// The rectangle before the move decides: a window dragged into the band snaps on the next move.
void NCWnd::StickToWindow(FLOAT& Dx, FLOAT& Dy)
{
    guard(NCWnd::StickToWindow);
    NCVirtualWndMain* Main = GetMain();
    NCPoint Grab;
    if (!IsStuckable() || !Main || !GetStickGrabPoint(Grab))
        return;
    INT PointerX = 0, PointerY = 0;
    GetViewportSize(PointerX, PointerY);
    const NCPoint Pointer{static_cast<FLOAT>(PointerX), static_cast<FLOAT>(PointerY)};
    if (KeepOrReleaseScreenEdges(Pointer, Grab, Dx, Dy))
        return;
    StickToScreenEdges(GetWindowRect(), Dx, Dy);
    const TArray<NCWndHandle*>& Stuckable = Main->GetStuckableList();
    for (INT Index = 0; Index < Stuckable.Num(); ++Index)
        StickToOtherWindow(Stuckable[Index], Pointer, Grab, Dx, Dy);
    unguard;
}

UBOOL NCWnd::GetStickGrabPoint(NCPoint& Grab)
{
    if (NCIcon* Icon = Cast<NCIcon>(this))
    {
        Grab = Icon->GetGrabPoint();
        return 1;
    }
    NCConsole* Root = m_pFrame ? Cast<NCConsole>(GetRootWindow()) : nullptr;
    if (!Root)
        return 0;
    Grab = Root->GetFrameClickPoint(this);
    return 1;
}

// A pull of exactly 10 pixels still holds the bottom edge; the first edge let go ends the
// adjustment with the window following the pointer.
UBOOL NCWnd::KeepOrReleaseScreenEdges(const NCPoint& Pointer, const NCPoint& Grab, FLOAT& Dx, FLOAT& Dy)
{
    const FLOAT BottomPull = Pointer.Y - (m_fY + Grab.Y);
    const FHeldStick Edges[] = {
        {SD_LEFT, Pointer.X - Grab.X, &Dx, IsNear(Pointer.X - Grab.X)},
        {SD_TOP, Pointer.Y - Grab.Y, &Dy, IsNear(Pointer.Y - Grab.Y)},
        {SD_RIGHT, Pointer.X - (m_fX + Grab.X), &Dx, IsNear(Pointer.X - (m_fX + Grab.X))},
        {SD_BOTTOM, BottomPull, &Dy, std::fabs(BottomPull) <= StickDistance},
    };
    return HoldOrRelease(this, Edges, nullptr);
}

void NCWnd::StickToScreenEdges(const NCRect& Rect, FLOAT& Dx, FLOAT& Dy)
{
    const FLOAT ScreenWidth = static_cast<FLOAT>(GSEKScreenX);
    const FLOAT ScreenHeight = static_cast<FLOAT>(GSEKScreenY);
    if (!IsStuck(SD_LEFT, nullptr) && IsNear(Rect.X))
    {
        Dx = -Rect.X;
        StickWnd(SD_LEFT, nullptr);
    }
    if (!IsStuck(SD_TOP, nullptr) && IsNear(Rect.Y))
    {
        Dy = -Rect.Y;
        StickWnd(SD_TOP, nullptr);
    }
    if (!IsStuck(SD_RIGHT, nullptr) && IsNear(std::trunc(Rect.Width) + Rect.X - ScreenWidth))
    {
        Dx = ScreenWidth - (Rect.Width + Rect.X);
        StickWnd(SD_RIGHT, nullptr);
    }
    if (!IsStuck(SD_BOTTOM, nullptr) && IsNear(std::trunc(Rect.Height) + Rect.Y - ScreenHeight))
    {
        Dy = ScreenHeight - (Rect.Height + Rect.Y);
        StickWnd(SD_BOTTOM, nullptr);
    }
}

// A stick to another window holds while the windows overlap along the touching sides and the
// pointer stays near; after a release this window is done with. Otherwise the first side that
// comes within the band snaps.
void NCWnd::StickToOtherWindow(NCWndHandle* Handle, const NCPoint& Pointer, const NCPoint& Grab, FLOAT& Dx, FLOAT& Dy)
{
    NCWnd* Other = WindowOf(Handle);
    if (!Other || IsAnchoredThrough(Other))
        return;
    const NCRect R = GetWindowRect();
    const NCRect W = Other->GetWindowRect();
    const UBOOL bOverlapY = SpansOverlap(R.Y, R.Height, W.Y, W.Height);
    const UBOOL bOverlapX = SpansOverlap(R.X, R.Width, W.X, W.Width);
    const FLOAT LeftPull = Pointer.X - Grab.X - W.X - W.Width;
    const FLOAT TopPull = Pointer.Y - Grab.Y - W.Y - W.Height;
    const FLOAT RightPull = Pointer.X - R.X - Grab.X;
    const FLOAT BottomPull = Pointer.Y - R.Y - Grab.Y;
    const FHeldStick Sides[] = {
        {SD_LEFT, LeftPull, &Dx, IsNear(LeftPull) && bOverlapY},
        {SD_TOP, TopPull, &Dy, IsNear(TopPull) && bOverlapX},
        {SD_RIGHT, RightPull, &Dx, IsNear(RightPull) && bOverlapY},
        {SD_BOTTOM, BottomPull, &Dy, IsNear(BottomPull) && bOverlapX},
    };
    if (HoldOrRelease(this, Sides, Handle))
        return;
    if (!IsStuck(SD_BOTTOM, Handle) && IsNear(R.X - (std::trunc(W.Width) + W.X)) && bOverlapY)
    {
        Dx = W.Width + W.X - R.X;
        StickWnd(SD_LEFT, Handle);
    }
    else if (!IsStuck(SD_TOP, Handle) && IsNear(R.Y - (std::trunc(W.Height) + W.Y)) && bOverlapX)
    {
        Dy = W.Height + W.Y - R.Y;
        StickWnd(SD_TOP, Handle);
    }
    else if (!IsStuck(SD_RIGHT, Handle) && !IsStuck(SD_LEFT, Handle) && IsNear(std::trunc(R.Width) + R.X - W.X) &&
             bOverlapY)
    {
        Dx = W.X - (R.Width + R.X);
        StickWnd(SD_RIGHT, Handle);
    }
    else if (!IsStuck(SD_BOTTOM, Handle) && !IsStuck(SD_TOP, Handle) && IsNear(std::trunc(R.Height) + R.Y - W.Y) &&
             bOverlapX)
    {
        Dy = W.Y - (R.Height + R.Y);
        StickWnd(SD_BOTTOM, Handle);
    }
}

// A window whose anchors lead to this one moves with it and never sticks to it; this window
// itself is the chain's first step. Anchors may run in a circle.
UBOOL NCWnd::IsAnchoredThrough(NCWindowBase* Window)
{
    TArray<NCWindowBase*> Seen;
    for (NCWindowBase* Step = Window; Step && !Seen.ContainsItem(Step); Step = Step->GetAnchorTarget())
    {
        if (Step == this)
            return 1;
        if (!Step->IsAnchored())
            return 0;
        Seen.AddItem(Step);
    }
    return 0;
}

// Groups.

// Depth first, each side's windows in order, as the recursive walk would list them.
void NCWnd::GetStuckWndList(TArray<NCWnd*>& List)
{
    guard(NCWnd::GetStuckWndList);
    TArray<NCWnd*> Pending;
    Pending.AddItem(this);
    while (Pending.Num() > 0)
    {
        NCWnd* Window = Pending.Last();
        Pending.Remove(Pending.Num() - 1);
        if (List.ContainsItem(Window))
            continue;
        List.AddItem(Window);
        for (INT Side = SD_MAX - 1; Side >= 0 && Window->m_pStuckWndLists; --Side)
        {
            const TArray<NCWndHandle*>& Sticks = (*Window->m_pStuckWndLists)[Side];
            for (INT Index = Sticks.Num() - 1; Index >= 0; --Index)
            {
                if (NCWnd* Partner = WindowOf(Sticks[Index]))
                    Pending.AddItem(Partner);
            }
        }
    }
    unguard;
}

void NCWnd::GetPositioningRect(NCRect& Rect, NCWnd*& Left, NCWnd*& Right, NCWnd*& Top, NCWnd*& Bottom)
{
    guard(NCWnd::GetPositioningRect);
    TArray<NCWnd*> Group;
    GetStuckWndList(Group);
    for (NCWnd* Window : Group)
    {
        const NCRect V = Window->GetWindowRect();
        if (V.X < Rect.X)
        {
            Rect.Width += Rect.X - V.X;
            Rect.X = V.X;
            Left = Window;
        }
        if (V.Y < Rect.Y)
        {
            Rect.Height += Rect.Y - V.Y;
            Rect.Y = V.Y;
            Top = Window;
        }
        if (V.X + V.Width > Rect.X + Rect.Width)
        {
            Rect.Width = V.X + V.Width - Rect.X;
            Right = Window;
        }
        if (V.Y + V.Height > Rect.Y + Rect.Height)
        {
            Rect.Height = V.Y + V.Height - Rect.Y;
            Bottom = Window;
        }
    }
    unguard;
}

// Every window of the group moves once, by the same shift, and is marked so that its own turn in
// this pass does nothing; a group that no longer fits goes to the left or top edge.
void NCWnd::RearrangePosition(FLOAT OldWidth, FLOAT OldHeight, FLOAT NewWidth, FLOAT NewHeight)
{
    guard(NCWnd::RearrangePosition);
    if (m_dwNWndFlags & RearrangedFlag)
        return;
    if (IsRelativeSize())
        SetWindowSize(0.f, 0.f);
    NCRect Group = GetWindowRect();
    NCWnd* Left = this;
    NCWnd* Right = this;
    NCWnd* Top = this;
    NCWnd* Bottom = this;
    GetPositioningRect(Group, Left, Right, Top, Bottom);
    const FLOAT LeftX = Left->GetWindowRect().X;
    const FLOAT TopY = Top->GetWindowRect().Y;
    if (OldWidth > Group.Width + MinFreeRoomForShare)
        m_fRearrangeRateX = LeftX / (OldWidth - Group.Width);
    if (OldHeight > Group.Height + MinFreeRoomForShare)
        m_fRearrangeRateY = TopY / (OldHeight - Group.Height);
    const FLOAT Dx = NewWidth > Group.Width ? m_fRearrangeRateX * (NewWidth - Group.Width) - LeftX : -LeftX;
    const FLOAT Dy = NewHeight > Group.Height ? m_fRearrangeRateY * (NewHeight - Group.Height) - TopY : -TopY;
    TArray<NCWnd*> Members;
    GetStuckWndList(Members);
    for (NCWnd* Member : Members)
    {
        Member->SetNWndFlags();
        Member->MoveChildWindow(Dx, Dy);
    }
    unguard;
}
