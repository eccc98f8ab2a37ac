// NCResizeFrame and NCFreeResizeFrame: the grips. Over a grip the cursor shows the resize shape;
// while one is dragged it sends its window the growth along its axis, measured afresh at every
// move because the window moves the grip with its edge or corner.
#include "Controls/NCFrameCtrl.h"

#include "Window/NCGDevice.h"
#include "WinInput.h"

// Turns mouse drags on a grip into resize requests and leaves the resizing to the receiver. A
// press inside the grip records where it was held, moves during the drag go through SendGrowth,
// and release or loss of focus ends it. m_bDragging tracks the drag and m_bCursorOwned the cursor
// lock, and the two can end at different moments. The free variant paints its own corner icon.
IMPLEMENT_SCRIPT_CLASS(NCResizeFrame)
IMPLEMENT_SCRIPT_CLASS(NCFreeResizeFrame)

namespace
{
constexpr BYTE IconAlpha = 255;
constexpr const TCHAR* SideIconTexture = TEXT("QvUI_CH3.PlayerStatusWnd.ps_sizecontrol2");
constexpr const TCHAR* TopIconTexture = TEXT("QvUI_CH3.ChatWnd.Chatting_sizeControl");
constexpr const TCHAR* CornerIconTexture = TEXT("QvUI_CT1.ChatWindow.sizecontrol_icon");
}

NCResizeFrame::NCResizeFrame(INT Direction, UBOOL bDrawGrip)
{
    m_bDrawing = 0;
    m_pSideIcon = LoadTexture(SideIconTexture, 1);
    m_pTopIcon = LoadTexture(TopIconTexture, 1);
    m_nDirection = Direction;
    m_bDrawGrip = bDrawGrip;
}

NCFreeResizeFrame::NCFreeResizeFrame(INT Direction, UBOOL bDrawGrip) : NCResizeFrame(Direction, bDrawGrip)
{
    m_pCornerIcon = LoadTexture(CornerIconTexture, 1);
}

// Takes over the size but not the position: the X and Y of Rect go no further than
// m_ResizeFrameRect, and m_fX and m_fY stay as they were.
void NCResizeFrame::SetResizeFrameRect(const NCRect& Rect)
{
    guard(NCResizeFrame::SetResizeFrameRect);
    m_fWidth = Rect.Width;
    m_fHeight = Rect.Height;
    m_ResizeFrameRect = Rect;
    SendEventMessage(0);
    unguard;
}

// Input.

INT NCResizeFrame::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCResizeFrame::OnLButtonDown);
    // The base stores the press point.
    NCFrameCtrl::OnLButtonDown(wParam, Point);
    if (IsInclude(PointLParamX(Point), PointLParamY(Point)))
    {
        // The distance from the grip's origin stays valid when the window moves the grip, which an
        // absolute press point would not. With the grip at X 300 and a press at 305, the offset is
        // 5.
        m_GrabOffset = NCPoint{m_PressPoint.X - m_fX, m_PressPoint.Y - m_fY};
        m_bDragging = 1;
    }
    return 1;
    unguard;
}

void NCResizeFrame::SetCursorByDirection()
{
    switch (m_nDirection)
    {
    case RESIZE_Left:
    case RESIZE_Right:
        SetQvCursor(SideCursor, nullptr);
        break;
    case RESIZE_Top:
    case RESIZE_Bottom:
        SetQvCursor(EdgeCursor, nullptr);
        break;
    case RESIZE_Free:
        SetQvCursor(CornerCursor, nullptr);
        break;
    default:
        break;
    }
}

INT NCResizeFrame::OnMouseMove(WPARAM wParam, LPARAM Point)
{
    guard(NCResizeFrame::OnMouseMove);
    NCWnd::OnMouseMove(wParam, Point);
    const INT X = PointLParamX(Point);
    const INT Y = PointLParamY(Point);
    const UBOOL bLeftDown = (wParam & MK_LBUTTON) != 0;
    if (IsInclude(X, Y))
    {
        // Capture is taken on hover, before any press, so that the move which leaves the grip
        // still arrives here and can undo the cursor lock.
        SetCapture();
        SetCursorByDirection();
        SetDragCursorLock();
        m_bCursorOwned = 1;
        if (bLeftDown && m_bDragging)
            SendGrowth(X, Y);
        return 1;
    }
    if (!bLeftDown)
        ReleaseCapture();
    // A fast drag can outrun the grip, so growth is still sent from outside it and the resize
    // cursor stays. The lock is cleared only when the pointer is outside and no drag is under way.
    if (m_bDragging && bLeftDown)
        SendGrowth(X, Y);
    else if (m_bCursorOwned)
    {
        m_bCursorOwned = 0;
        ClearDragCursorLock();
    }
    return 1;
    unguard;
}

// The value by direction: the left and top edges grow against the pointer; the free grip packs the
// width growth in the high half and the upward height growth in the low half.
void NCResizeFrame::SendGrowth(INT X, INT Y)
{
    // With a grab offset of 5, the grip at 300 and the pointer at 315, Dx is 10: a right grip
    // sends 10, a left one -10. Once the grip has moved to 310, the same pointer position gives 0,
    // so no growth is counted twice.
    const INT Dx = static_cast<INT>(static_cast<FLOAT>(X) - m_fX - m_GrabOffset.X);
    const INT Dy = static_cast<INT>(static_cast<FLOAT>(Y) - m_fY - m_GrabOffset.Y);
    LPARAM Value = 0;
    switch (m_nDirection)
    {
    case RESIZE_Left:
        Value = -Dx;
        break;
    case RESIZE_Right:
        Value = Dx;
        break;
    case RESIZE_Top:
        Value = -Dy;
        break;
    case RESIZE_Bottom:
        Value = Dy;
        break;
    case RESIZE_Free:
        Value = MakePointLParam(-Dy, Dx);
        break;
    default:
        return;
    }
    SendEventMessage(Value);
    m_PressPoint = NCPoint{static_cast<FLOAT>(X), static_cast<FLOAT>(Y)};
}

INT NCResizeFrame::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCResizeFrame::OnLButtonUp);
    NCFrameCtrl::OnLButtonUp(wParam, Point);
    m_bDragging = 0;
    m_GrabOffset = NCPoint{};
    return 1;
    unguard;
}

INT NCResizeFrame::OnLostFocus()
{
    // m_GrabOffset may keep its old value, because growth is sent only while m_bDragging is set,
    // and the press that sets it writes a new offset first.
    m_bDragging = 0;
    return 1;
}

// Painting: the grip's icon inside its rectangle.

void NCResizeFrame::DrawIcon(NCGDevice* Device, UTexture* Icon, INT X, INT Y, INT Width, INT Height)
{
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    if (m_bDrawGrip && Icon)
        Device->DrawTexture(X, Y, Width, Height, 0, 0, Width, Height, Icon, IconAlpha, 0);
    EndPaint(Device);
}

INT NCResizeFrame::OnPaint(NCGDevice* Device)
{
    guard(NCResizeFrame::OnPaint);
    switch (m_nDirection)
    {
    case RESIZE_Left:
    case RESIZE_Right:
        DrawIcon(Device, m_pSideIcon, 1, 4, 9, 13);
        break;
    case RESIZE_Top:
    case RESIZE_Bottom:
        DrawIcon(Device, m_pTopIcon, 0, -3, 24, 10);
        break;
    default:
        // The null icon draws nothing, but DrawIcon still sets the origin and clip and ends the
        // paint.
        DrawIcon(Device, nullptr, 0, 0, 0, 0);
        break;
    }
    return 1;
    unguard;
}

INT NCFreeResizeFrame::OnPaint(NCGDevice* Device)
{
    guard(NCFreeResizeFrame::OnPaint);
    DrawIcon(Device, m_pCornerIcon, 0, 0, 16, 16);
    return 1;
    unguard;
}
