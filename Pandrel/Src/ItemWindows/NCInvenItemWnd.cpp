// NCInvenItemWnd: the inventory painter, its cursor drag, its capacity and deletion by server id.
#include "ItemWindows/NCInvenItemWnd.h"

#include "Console/NConsoleWnd.h"
#include "ItemWindows/NCItem.h"
#include "Win32Types.h"
#include "Window/NCGDevice.h"

IMPLEMENT_SCRIPT_CLASS(NCInvenItemWnd)

namespace
{
constexpr INT LeftDoubleClick = 0x203;
constexpr INT DragCursor = 4;
constexpr INT FrameSize = 34;
constexpr INT OutLineSize = 35;
constexpr const TCHAR* FallbackIcon = TEXT("Default.BlackTexture");
}

NCInvenItemWnd::NCInvenItemWnd(INT Col)
    : NCItemWnd(Col), m_pOutLineDownTexture(NCObject::LoadTexture(OutLineDownTexture, 1)),
      m_pOutLineTexture(NCObject::LoadTexture(OutLineTexture, 1))
{
}

INT NCInvenItemWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    // Calls NCScrollWnd directly, not NCItemWnd, and handles the double click here if the message
    // is still unhandled.
    if (NCScrollWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    return Msg == LeftDoubleClick && OnLButtonDblClick(wParam, lParam) ? 1 : 0;
}

INT NCInvenItemWnd::OnPaint(NCGDevice* Device)
{
    guard(NCInvenItemWnd::OnPaint);
    const NCRect Rect = GetWindowRect();
    // The clip reaches one pixel past the window at the left, top and right, and two at the
    // bottom.
    Device->SetClip(Rect.X - 1.f, Rect.Y - 1.f, Rect.Width + 2.f, Rect.Height + 3.f);
    Device->SetOrg(Rect.X, Rect.Y);
    // Scrolling goes by whole rows, so the first index is a multiple of the column count and the
    // loop begins with a new row. With 6 columns and top row 2 it is 12.
    const INT First = m_nTopRow * Cols();
    const INT PitchY = m_nIconHeight + PitchGapY;
    INT X = 1;
    INT Y = 1;
    for (INT Index = First; Index < m_Items.Num(); ++Index)
    {
        if (Index % Cols() == 0)
        {
            X = 1;
            if (Index != First)
                Y += PitchY;
            // Stops at the first row below the visible ones. With a pitch of 36 and 3 rows, Y runs
            // 1, 37, 73 and the loop ends at 109.
            if (Y >= PitchY * m_nRow + 1)
                break;
        }
        else
            X += m_nIconWidth + PitchGapX;
        const NCItem* Item = m_Items[Index];
        if (UTexture* Icon = Item->GetIconTex())
            Device->DrawTexture(X, Y, m_nIconWidth, m_nIconHeight, 0, 0, m_nIconWidth, m_nIconHeight, Icon,
                                static_cast<BYTE>(255), 1);
        if (Item->bSelected)
        {
            Device->DrawTexture(X - 1, Y - 1, FrameSize, FrameSize, 0, 0, FrameSize, FrameSize, GetSelectedTex(),
                                static_cast<BYTE>(255), 1);
            // A selected item gets the selection frame in place of the two outline pictures.
            continue;
        }
        Device->DrawTexture(X - 1, Y - 1, FrameSize, FrameSize, 0, 0, FrameSize, FrameSize, m_pOutLineDownTexture,
                            static_cast<BYTE>(255), 1);
        Device->DrawTexture(X - 1, Y - 1, OutLineSize, OutLineSize, 0, 0, OutLineSize, OutLineSize, m_pOutLineTexture,
                            static_cast<BYTE>(255), 1);
    }
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}

INT NCInvenItemWnd::OnMouseMove(WPARAM, LPARAM Point)
{
    guard(NCInvenItemWnd::OnMouseMove);
    m_nPointedIndex = GetPointedNum(PointLParamX(Point), PointLParamY(Point), 1, 1);
    const NCItem* Item = GetItem(m_nSelectedIndex);
    // The drag cursor needs the focus, an armed drag and an existing selected item, whose icon it
    // carries. The pointed index above is updated regardless.
    if (GetFocusedHandle() == m_pHandle && m_bDragArmed && Item)
    {
        NCObject::SetQvCursor(DragCursor, Item->GetIconTex());
        NCObject::SetDragCursorLock();
    }
    return 1;
    unguard;
}

INT NCInvenItemWnd::AddItem(const NCItemInfo& Info)
{
    guard(NCInvenItemWnd::AddItem);
    // A full inventory refuses the item and leaves the list unchanged.
    if (m_Items.Num() >= m_nMaxItem)
        return 0;
    NCItemInfo Loaded = Info;
    if (Loaded.IconName.Len() > 0)
        Loaded.IconTex = NCObject::LoadTexture(Loaded.IconName, 1);
    // Covers both a failed load and an item with neither name nor texture. A texture supplied
    // without a name is kept.
    if (!Loaded.IconTex)
        Loaded.IconTex = NCObject::LoadTexture(FallbackIcon, 1);
    // The list holds a heap object that DeleteItem frees.
    m_Items.AddItem(new NCItem(Loaded));
    ResizeScrollBar();
    return 1;
    unguard;
}

INT NCInvenItemWnd::DeleteItem(INT ServerID)
{
    guard(NCInvenItemWnd::DeleteItem);
    const INT Index = m_Items.FindServerID(ServerID);
    if (Index < 0)
        return 0;
    // The object is freed while its index is still valid; after Remove the slot would belong to
    // another item or be gone.
    delete m_Items[Index];
    m_Items.Remove(Index);
    ResizeScrollBar();
    return 1;
    unguard;
}
