/*
 * Draws the selection frame around a window in the UI editor and handles the mouse and keys that
 * move or resize it. Dragging the move box or one of the eight handles changes the frames of the
 * trackers in the manager's list, not the windows; ApplyTarget in the manager then turns the
 * difference between frame and window into editor tasks. The tracker's state decides whether
 * handles, move box or coordinates show, and presses set it through the manager so that the
 * selected trackers change together. While idle, a frame takes over its window's rectangle at
 * paint time.
 */
#include "Tools/NCTracker.h"

#include "Input.h"
#include "Console/NConsoleWnd.h"
#include "Tools/NCTrackerManager.h"
#include "Window/NCGDevice.h"
#include "Window/NCTooltipManager.h"
#include "Window/NWndUtil.h"
#include "Window/TooltipInfo.h"

IMPLEMENT_SCRIPT_CLASS(NCTracker)
IMPLEMENT_SCRIPT_CLASS(NCTrackerMoveBox)
IMPLEMENT_SCRIPT_CLASS(NCTrackerPoint)

namespace
{
constexpr DWORD TrackerPointStyle = NCWS_Draggable | NCWS_Shown;
// Unlike the handles, the move box is not created shown; StartMoveBox brings it up when a drag
// begins.
constexpr DWORD TrackerMoveBoxStyle = NCWS_Draggable;
constexpr DWORD TrackerLastFrameColor = 0xFF969696;
constexpr DWORD TrackerFrameColor = 0xFF6E5F5F;
constexpr DWORD TrackerMoveBoxColor = 0xFFB09B79;
// Paints of a move before its coordinates show.
constexpr INT TrackerMoveCoordinatesDelay = 10;
constexpr INT TrackerAltKey = 0x12;
constexpr INT TrackerControlKey = 17;
constexpr INT TrackerResizeCursor = 3;
constexpr WPARAM TrackerEscapeKey = 27;
constexpr WPARAM TrackerLeftKey = 37;
constexpr WPARAM TrackerUpKey = 38;
constexpr WPARAM TrackerRightKey = 39;
constexpr WPARAM TrackerDownKey = 40;
constexpr WPARAM TrackerDeleteKey = 46;
constexpr WPARAM TrackerCopyKey = 67;
constexpr WPARAM TrackerPasteKey = 86;

UBOOL TrackerControlHeld()
{
    const UInput* Input = GConsoleWnd ? GConsoleWnd->GetInputPointer() : nullptr;
    return Input && Input->KeyDown(TrackerControlKey);
}

// The cast drops the fraction toward zero, so 3.7 gives 3 and -3.7 gives -3.
INT TrackerTrunc(FLOAT Value)
{
    return static_cast<INT>(Value);
}

// Clips to the window and draws relative to its top left.
NCRect TrackerBeginPaint(NCWnd& Window, NCGDevice* Device)
{
    const NCRect Rect = Window.GetWindowRect();
    Device->SetClip(Rect);
    Device->SetOrg(Rect.X, Rect.Y);
    return Rect;
}

void TrackerEndPaint(NCGDevice* Device)
{
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
}

// The pointer's move since the last point of a pressed window, in whole pixels.
void TrackerDragDelta(LPARAM Point, FLOAT LastX, FLOAT LastY, FLOAT& Dx, FLOAT& Dy)
{
    Dx = static_cast<FLOAT>(TrackerTrunc(PointLParamX(Point) - LastX));
    Dy = static_cast<FLOAT>(TrackerTrunc(PointLParamY(Point) - LastY));
}
}

// NCTracker

NCWnd* NCTracker::GetTargetWnd() const
{
    // Null has three causes: no handle, a handle whose window is gone, or a window that is not an
    // NCWnd. Callers have to check.
    return m_pWndHandle ? Cast<NCWnd>(m_pWndHandle->Window) : nullptr;
}

INT NCTracker::OnCreate()
{
    guard(NCTracker::OnCreate);
    NControl::OnCreate();
    for (INT Index = 0; Index < PointCount; ++Index)
    {
        auto* Point = new NCTrackerPoint;
        Point->SetWindowName(FString::Printf(TEXT("TrackerPoint%d"), Index), 0);
        Point->SetPosition(0.f, 0.f, static_cast<FLOAT>(PointSize), static_cast<FLOAT>(PointSize));
        if (!RegisterChildWindow(Point, TrackerPointStyle))
        {
            // A handle that could not be registered is still owned here and is deleted. Its slot
            // is not filled, which is why the loops over m_pPoints test for null.
            delete Point;
            continue;
        }
        Point->SetTrackerManager(m_pManager);
        // Types count from 1, so the handle at index 0 has type 1. Type 0 is left for a handle
        // without a type, which OnMouseMove does not let resize anything.
        Point->SetType(Index + 1);
        m_pPoints[Index] = Point;
    }
    auto* MoveBox = new NCTrackerMoveBox;
    MoveBox->SetWindowName(TEXT("TrackerMoveBox"), 0);
    MoveBox->SetPosition(0.f, 0.f, 0.f, 0.f);
    if (RegisterChildWindow(MoveBox, TrackerMoveBoxStyle))
    {
        MoveBox->SetTrackerManager(m_pManager);
        m_pMoveBox = MoveBox;
    }
    else
        delete MoveBox;
    return 1;
    unguard;
}

void NCTracker::SetWnd(NCWndHandle* Handle)
{
    guard(NCTracker::SetWnd);
    if (!m_pManager)
        return;
    if (!Handle || !Handle->Window)
    {
        HideWindow();
        return;
    }
    NCWindowBase* Window = Handle->Window;
    // The handles and the move box are windows too, so a request to frame one of them is ignored
    // and the current target stays.
    if (Window->IsA(NCTrackerPoint::StaticClass()) || Window->IsA(NCTrackerMoveBox::StaticClass()))
        return;
    m_pWndHandle = Handle;
    SetTrackerRect(Window->GetWindowRect());
    ShowWindow();
    INT State = State_Idle;
    // With the left button already down, the selection goes straight on into a drag. Alt makes it
    // a drag and drop; a window that is being dragged virtually gets no frame and the selection is
    // cleared at the next tick; otherwise the frame starts to move.
    if (m_pManager->GetMouseLButton())
    {
        const NCWnd* Drawable = Cast<NCWnd>(Window);
        if (NWndUtil::IsKeyDown(TrackerAltKey))
            State = State_DragDrop;
        else if (Drawable && Drawable->IsVirtualDrag())
        {
            HideWindow();
            m_pManager->SetClearTrackerByNextTick();
            return;
        }
        else
            State = State_Moving;
    }
    // Going through the manager gives the other selected trackers the same state, so they join the
    // drag.
    m_pManager->SetState(State);
    unguard;
}

// Only changes between idle and moving or idle and drag-drop have side effects. Others, such as
// idle to resizing, just store the state, and so does any change while no window is bound.
void NCTracker::SetState(INT State)
{
    guard(NCTracker::SetState);
    const INT Old = m_nState;
    m_nState = State;
    if (!m_pWndHandle)
        return;
    if (Old == State_Idle && State == State_Moving)
    {
        ShowPoints(0);
        StartMoveBox();
        // PaintCoordinates counts this down once per paint. Starting from 10, the first nine
        // paints show nothing and the tenth, which brings it to 0, shows the text, so a short
        // click does not flash the coordinates.
        m_nCoordinatesDelay = TrackerMoveCoordinatesDelay;
    }
    else if (Old == State_Idle && State == State_DragDrop)
    {
        if (GConsoleWnd)
            GConsoleWnd->SetDragDropState(1, m_pWndHandle->Window, nullptr, this);
        ShowPoints(0);
        StartMoveBox();
    }
    else if (Old == State_Moving && State == State_Idle)
    {
        ShowPoints(1);
        if (m_pMoveBox)
            m_pMoveBox->HideWindow();
        ReturnFocusToWnd();
    }
    else if (Old == State_DragDrop && State == State_Idle)
    {
        NCWnd* Window = GetTargetWnd();
        if (!Window)
            return;
        // After a drop the frame returns only if the window is still shown and is not being
        // dragged virtually.
        const UBOOL bFramed = !Window->IsVirtualDrag() && Window->IsShowWindow(0);
        ShowPoints(bFramed);
        if (m_pMoveBox)
            m_pMoveBox->HideWindow();
        // The clearing waits for the tick because this can run from the manager's loops over its
        // trackers, and clearing at once would empty the list they are walking.
        if (!bFramed && m_pManager)
            m_pManager->SetClearTrackerByNextTick();
        ReturnFocusToWnd();
    }
    unguard;
}

void NCTracker::ShowPoints(UBOOL bShow)
{
    for (NCTrackerPoint* Point : m_pPoints)
    {
        if (Point && bShow)
            Point->ShowWindow();
        else if (Point)
            Point->HideWindow();
    }
}

void NCTracker::StartMoveBox()
{
    if (!m_pMoveBox)
        return;
    m_pMoveBox->ShowWindow();
    m_pMoveBox->SetFocus();
    // With several trackers selected, only the last one's move box is given a button press. One
    // box is enough, since its mouse moves shift the frames of the whole list.
    if (!m_bLastTracker)
        return;
    INT X = 0;
    INT Y = 0;
    GetViewportSize(X, Y);
    m_pMoveBox->DispatchWndMsg(WM_LBUTTONDOWN, 0, MakePointLParam(X, Y));
}

void NCTracker::ReturnFocusToWnd()
{
    NCWnd* Window = GetTargetWnd();
    if (!m_bLastTracker || !Window || !m_pManager)
        return;
    // The button release and the focus change below can lead back to selecting this window. While
    // the flag is set AttachTracker returns at once, so giving the focus back does not alter the
    // selection.
    m_pManager->SetIgnoreAttachTracker(1);
    Window->DispatchWndMsg(WM_LBUTTONUP, 0, 0);
    Window->SetFocus();
    m_pManager->SetIgnoreAttachTracker(0);
}

void NCTracker::SetTrackerRect(const NCRect& Rect)
{
    m_TrackerRect = Rect;
    RearrangeTracker();
}

void NCTracker::RearrangeTracker()
{
    guard(NCTracker::RearrangeTracker);
    const FLOAT X = m_TrackerRect.X;
    const FLOAT Y = m_TrackerRect.Y;
    const FLOAT W = m_TrackerRect.Width;
    const FLOAT H = m_TrackerRect.Height;
    const FLOAT Half = PointSize * 0.5f;
    // The handles lie just outside the frame, row by row: top left, top middle, top right, left,
    // right, bottom left, bottom middle, bottom right. This order must match the rules in
    // ResizeRect, because a handle's type is its index plus one.
    const FLOAT Left[PointCount] = {X - PointSize, X + W * 0.5f - Half, X + W, X - PointSize,
                                    X + W,         X - PointSize,       X + W * 0.5f - Half, X + W};
    const FLOAT Top[PointCount] = {Y - PointSize, Y - PointSize, Y - PointSize, Y + H * 0.5f - Half,
                                   Y + H * 0.5f - Half, Y + H, Y + H, Y + H};
    for (INT Index = 0; Index < PointCount; ++Index)
    {
        if (m_pPoints[Index])
            m_pPoints[Index]->MoveWindowAbs(static_cast<FLOAT>(TrackerTrunc(Left[Index])),
                                            static_cast<FLOAT>(TrackerTrunc(Top[Index])), 0.f);
    }
    if (m_pMoveBox)
    {
        m_pMoveBox->SetWindowSize(W, H);
        m_pMoveBox->MoveWindowAbs(X, Y, 0.f);
    }
    unguard;
}

INT NCTracker::OnPaint(NCGDevice* Device)
{
    guard(NCTracker::OnPaint);
    TrackerBeginPaint(*this, Device);
    // The test comes before the rectangle is read because it may first move the frame to where the
    // window now is.
    if (IsFrameDrawn())
        Device->DrawBox(TrackerTrunc(m_TrackerRect.X), TrackerTrunc(m_TrackerRect.Y), TrackerTrunc(m_TrackerRect.Width),
                        TrackerTrunc(m_TrackerRect.Height),
                        FColor::FromDWORD(m_bLastTracker ? TrackerLastFrameColor : TrackerFrameColor));
    // Only the last tracker shows coordinates, so a group being moved gives one tooltip and not
    // one per window.
    if (m_bLastTracker && (m_nState == State_Moving || m_nState == State_Resizing))
        PaintCoordinates(Device);
    TrackerEndPaint(Device);
    return 1;
    unguard;
}

// An idle frame follows a window moved by other means; a window that left the editor, or hid,
// clears the selection at the next tick; a window dragged virtually is not framed.
UBOOL NCTracker::IsFrameDrawn()
{
    if (!m_pWndHandle)
        return m_nState == State_Idle || m_nState == State_Resizing;
    // During a move or a drag and drop the move box draws its own outline, so the tracker's frame
    // would be a second one.
    if (m_nState != State_Idle)
        return m_nState == State_Resizing;
    NCWnd* Window = GetTargetWnd();
    if (!Window)
    {
        if (m_pManager)
            m_pManager->SetClearTrackerByNextTick();
        return 1;
    }
    if (!Window->IsEditable() || !Window->IsShowWindow(1))
    {
        // This runs while the tracker paints, so the selection is only marked for clearing and the
        // tracker stays in place until the tick.
        if (m_pManager)
            m_pManager->SetClearTrackerByNextTick();
    }
    else if (Window->GetWindowRect() != m_TrackerRect)
        SetTrackerRect(Window->GetWindowRect());
    return !Window->IsVirtualDrag();
}

// The frame's place relative to the window's parent and its size, in a simple tooltip above it.
void NCTracker::PaintCoordinates(NCGDevice* Device)
{
    if (m_nCoordinatesDelay > 0)
        --m_nCoordinatesDelay;
    NCWnd* Window = GetTargetWnd();
    TooltipInfo* Info = GetTooltipInfo();
    NCTooltipManager* Tooltips = GConsoleWnd ? GConsoleWnd->GetTooltipManager() : nullptr;
    if (m_nCoordinatesDelay > 0 || !Window || !Info || !Tooltips)
        return;
    // The screen position minus the client position is the parent's origin. With the window at
    // screen x 130 and client x 30, a frame dragged to 150 shows x:50, which is 150 - 130 + 30.
    const NCRect Screen = Window->GetWindowRect();
    const NCRect Client = Window->GetClientRect();
    const FString Text =
        FString::Printf(TEXT("x:%d y:%d w:%d h:%d"), TrackerTrunc(m_TrackerRect.X - Screen.X + Client.X),
                        TrackerTrunc(m_TrackerRect.Y - Screen.Y + Client.Y), TrackerTrunc(m_TrackerRect.Width),
                        TrackerTrunc(m_TrackerRect.Height));
    Info->Clear();
    Tooltips->MakeTooltipInfo(Text, Info, 1);
    const NCRect Own = GetWindowRect();
    GetTooltip()->DrawSimpleTooltip(Device, Info, TrackerTrunc(m_TrackerRect.X), TrackerTrunc(m_TrackerRect.Y) - PointSize,
                                    Own.X, Own.Y);
}

INT NCTracker::OnKeyDown(WPARAM Key, LPARAM)
{
    guard(NCTracker::OnKeyDown);
    if (!m_pManager)
        return 0;
    // The arrow keys change a copy by one pixel, and the code after the switch applies it. Keys
    // that return from inside the switch never reach that part.
    NCRect Rect = m_TrackerRect;
    switch (Key)
    {
    case TrackerEscapeKey:
        // Clearing only hides this tracker and queues it for deletion, so it is still alive when
        // the key handler returns.
        m_pManager->ClearTracker();
        return 0;
    case TrackerLeftKey:
        Rect.X -= 1.f;
        break;
    case TrackerUpKey:
        Rect.Y -= 1.f;
        break;
    case TrackerRightKey:
        Rect.X += 1.f;
        break;
    case TrackerDownKey:
        Rect.Y += 1.f;
        break;
    case TrackerDeleteKey:
        m_pManager->DeleteAttachedWindow();
        return 0;
    case TrackerCopyKey:
        if (TrackerControlHeld())
            m_pManager->ClipboardCopy();
        return 0;
    case TrackerPasteKey:
        if (TrackerControlHeld())
            m_pManager->ClipboardPaste();
        return 0;
    default:
        return 0;
    }
    SetTrackerRect(Rect);
    // The arrow key moved only the frame; this compares it with the window and records the step as
    // an editor task.
    m_pManager->ApplyTarget();
    return 0;
    unguard;
}

// NCTrackerMoveBox

INT NCTrackerMoveBox::OnPaint(NCGDevice* Device)
{
    guard(NCTrackerMoveBox::OnPaint);
    const NCRect Rect = TrackerBeginPaint(*this, Device);
    Device->DrawBox(0, 0, TrackerTrunc(Rect.Width), TrackerTrunc(Rect.Height), FColor::FromDWORD(TrackerMoveBoxColor));
    TrackerEndPaint(Device);
    return 1;
    unguard;
}

void NCTrackerMoveBox::StartMove()
{
    SetCapture();
}

void NCTrackerMoveBox::EndMove()
{
    ReleaseCapture();
    if (m_pManager)
        m_pManager->ApplyTarget();
}

INT NCTrackerMoveBox::OnMouseMove(WPARAM wParam, LPARAM Point)
{
    guard(NCTrackerMoveBox::OnMouseMove);
    // Capture is taken on every move so that the drag goes on when the pointer leaves the box.
    StartMove();
    // A move with neither button down ends the drag and applies it, which also covers a release
    // that never reached this window.
    if (!(wParam & (MK_LBUTTON | MK_RBUTTON)))
        EndMove();
    if (!m_bLButtonDown || !m_pManager)
        return 1;
    FLOAT Dx = 0.f;
    FLOAT Dy = 0.f;
    TrackerDragDelta(Point, m_fDragX, m_fDragY, Dx, Dy);
    // The same distance goes to each selected tracker, so the windows keep their places relative
    // to one another.
    for (NCTracker* Tracker : m_pManager->GetTrackerList())
    {
        NCRect Rect = Tracker->GetTrackerRect();
        Rect.X += Dx;
        Rect.Y += Dy;
        Tracker->SetTrackerRect(Rect);
    }
    // The current point becomes the origin of the next step. With the pointer going from 100 to
    // 103 and then 104, the steps are 3 and 1; without this line the second would be 4 and the
    // frame would run ahead.
    m_fDragX = static_cast<FLOAT>(PointLParamX(Point));
    m_fDragY = static_cast<FLOAT>(PointLParamY(Point));
    return 1;
    unguard;
}

INT NCTrackerMoveBox::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    EndMove();
    return NControl::OnLButtonUp(wParam, Point);
}

INT NCTrackerMoveBox::OnRButtonUp(WPARAM wParam, LPARAM Point)
{
    EndMove();
    return NControl::OnRButtonUp(wParam, Point);
}

// NCTrackerPoint

INT NCTrackerPoint::OnCreate()
{
    guard(NCTrackerPoint::OnCreate);
    NControl::OnCreate();
    // The textures are loaded only while the pointers are null, so a texture that is already set
    // is kept.
    if (!m_pNormalTexture)
        m_pNormalTexture = LoadTexture(TEXT("Default.DarkYellow"), 1);
    if (!m_pHoverTexture)
        m_pHoverTexture = LoadTexture(TEXT("Default.WhiteTexture"), 1);
    m_pCurrentTexture = m_pNormalTexture;
    return 1;
    unguard;
}

NCRect NCTrackerPoint::ResizeRect(const NCRect& Rect, INT Type, FLOAT Dx, FLOAT Dy)
{
    // Per type: whether x, y move with the drag and how width and height follow it (+1 grows,
    // -1 shrinks).
    struct FRule
    {
        INT MoveX, MoveY, GrowWidth, GrowHeight;
    };
    // A side that moves must change the size by the opposite amount so that the far side stays
    // put. Type 1 dragged by 5 in x turns x 100, width 50 into x 105, width 45, and the right edge
    // remains at 150.
    static constexpr FRule Rules[] = {
        {1, 1, -1, -1}, {0, 1, 0, -1}, {0, 1, 1, -1}, {1, 0, -1, 0},
        {0, 0, 1, 0},   {1, 0, -1, 1}, {0, 0, 0, 1},  {0, 0, 1, 1},
    };
    // An unknown type, including 0, leaves the rectangle as it was and keeps the table index in
    // range.
    if (Type < 1 || Type > 8)
        return Rect;
    const FRule& Rule = Rules[Type - 1];
    return NCRect{Rect.X + Rule.MoveX * Dx, Rect.Y + Rule.MoveY * Dy, Rect.Width + Rule.GrowWidth * Dx,
                  Rect.Height + Rule.GrowHeight * Dy};
}

INT NCTrackerPoint::OnPaint(NCGDevice* Device)
{
    guard(NCTrackerPoint::OnPaint);
    const NCRect Rect = TrackerBeginPaint(*this, Device);
    const INT Width = TrackerTrunc(Rect.Width);
    const INT Height = TrackerTrunc(Rect.Height);
    Device->DrawTexture(0, 0, Width, Height, 0, 0, Width, Height, m_pCurrentTexture, static_cast<BYTE>(255), 0);
    TrackerEndPaint(Device);
    return 1;
    unguard;
}

void NCTrackerPoint::StartResize()
{
    SetCapture();
    SetQvCursor(TrackerResizeCursor, nullptr);
    SetDragCursorLock();
    m_pCurrentTexture = m_pHoverTexture;
}

void NCTrackerPoint::EndResize()
{
    ReleaseCapture();
    ClearDragCursorLock();
    m_pCurrentTexture = m_pNormalTexture;
}

INT NCTrackerPoint::OnMouseMove(WPARAM wParam, LPARAM Point)
{
    guard(NCTrackerPoint::OnMouseMove);
    // The pointer over the handle turns on the hover look and the capture. Outside it they are
    // dropped only when the left button is up, so a fast drag that leaves the small handle goes
    // on.
    if (IsInclude(PointLParamX(Point), PointLParamY(Point), GetWindowRect()))
        StartResize();
    else if (!(wParam & MK_LBUTTON))
        EndResize();
    if (!m_bLButtonDown || !m_pManager)
        return 1;
    FLOAT Dx = 0.f;
    FLOAT Dy = 0.f;
    TrackerDragDelta(Point, m_fDragX, m_fDragY, Dx, Dy);
    // A tracker that would become narrower or lower than a handle keeps its frame.
    for (NCTracker* Tracker : m_pManager->GetTrackerList())
    {
        const NCRect Rect = ResizeRect(Tracker->GetTrackerRect(), m_nType, Dx, Dy);
        // Each tracker is judged by its own size, so a small window may stop shrinking while
        // larger ones in the selection go on.
        if (m_nType != 0 && Rect.Width >= NCTracker::PointSize && Rect.Height >= NCTracker::PointSize)
            Tracker->SetTrackerRect(Rect);
    }
    m_fDragX = static_cast<FLOAT>(PointLParamX(Point));
    m_fDragY = static_cast<FLOAT>(PointLParamY(Point));
    return 1;
    unguard;
}

INT NCTrackerPoint::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    if (m_pManager)
        m_pManager->SetState(NCTracker::State_Resizing);
    return NControl::OnLButtonDown(wParam, Point);
}

INT NCTrackerPoint::OnRButtonDown(WPARAM wParam, LPARAM Point)
{
    // The right button on a handle moves the frame instead of resizing it: the change from idle to
    // moving hides the handles and starts the move box.
    if (m_pManager)
        m_pManager->SetState(NCTracker::State_Moving);
    return NControl::OnRButtonDown(wParam, Point);
}

INT NCTrackerPoint::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCTrackerPoint::OnLButtonUp);
    // The resized frame is applied before the base class handles the release. ApplyTarget also
    // returns the trackers to idle.
    if (m_pManager)
        m_pManager->ApplyTarget();
    const INT Result = NControl::OnLButtonUp(wParam, Point);
    // Released over the handle, it keeps the hover look and the cursor; released elsewhere, it
    // goes back to normal and gives up the capture.
    if (IsInclude(PointLParamX(Point), PointLParamY(Point), GetWindowRect()))
        StartResize();
    else
        EndResize();
    return Result;
    unguard;
}

INT NCTrackerPoint::OnKeyDown(WPARAM Key, LPARAM lParam)
{
    // A handle that has the focus passes its keys to the parent tracker, so the arrows, Delete and
    // the clipboard keys still work after a handle was clicked.
    return SendMessageToParent(WM_KEYDOWN, Key, lParam);
}
