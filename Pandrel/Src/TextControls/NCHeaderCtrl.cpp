// NCHeaderCtrl: textures, the border zones, the sort click, border drags and double clicks, and
// painting.
#include "TextControls/NCHeaderCtrl.h"

#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "TextControls/NCListCtrl.h"
#include "Window/NCGDevice.h"

// Draws one column header of a list and turns mouse input on it into a click event or into border
// messages for the parent list. InsertData takes over a column's description and loads its
// textures. The mouse handlers then keep VisualState up to date, and OnPaint picks textures by it.
// A border drag begins in OnLButtonDown, which sets bDragging, is fed by OnMouseMove and ends in
// OnLButtonUp. No width changes here: the parent gets WM_NC_NOTIFY messages, and the handlers ask
// the list whether a resize is running.
IMPLEMENT_SCRIPT_CLASS(NCHeaderCtrl)

namespace
{
constexpr INT HeaderClickSound = 0;
constexpr INT HeaderDisabledSound = 2;
constexpr INT HeaderSingleSourceWidth = 67;
constexpr INT HeaderSingleSourceHeight = 15;
constexpr INT HeaderPartSourceWidth = 8;
constexpr INT HeaderPartSourceHeight = 16;
constexpr INT HeaderMaxCaption = 10000;
constexpr BYTE HeaderAlpha = 255;
constexpr const TCHAR* HeaderBlackTexture = TEXT("Default.BlackTexture");

// An empty name gives the black texture, so a part without its own art still has something to
// request.
UTexture* HeaderLoadOrBlack(const FString& Name)
{
    return NCObject::LoadTexture(Name.Len() > 0 ? Name : FString(HeaderBlackTexture), 1);
}
}

void NCHeaderCtrl::InsertData(const NCLVColumn& Column)
{
    guard(NCHeaderCtrl::InsertData);
    Caption = Column.Caption;
    bClickEnable = Column.bClickEnable;
    bNumber = Column.bNumber;
    DeclaredWidth = Column.Width;
    DeclaredHeight = Column.Height;
    bAscend = Column.bAscend;
    // An empty name loads nothing and leaves the slot as it was. OnPaint draws the three parts
    // when it finds no single texture.
    if (Column.SingleTab.Len() > 0)
        m_SingleTextures[HVS_Normal] = NCObject::LoadTexture(Column.SingleTab, 1);
    if (Column.SingleTabDown.Len() > 0)
        m_SingleTextures[HVS_Pressed] = NCObject::LoadTexture(Column.SingleTabDown, 1);
    if (Column.SingleTab.Len() > 0 && !m_SingleTextures[HVS_Over])
        m_SingleTextures[HVS_Over] = NCObject::LoadTexture(FString::Printf(TEXT("%s_over"), *Column.SingleTab), 0);
    for (INT Part = 0; Part < HP_Count; ++Part)
    {
        const FString& Name = Column.TabTextures[Part];
        m_PartTextures[HVS_Normal][Part] = HeaderLoadOrBlack(Name);
        // The over texture's name is derived: a part named Tab looks for Tab_over. There is no
        // black fallback here, because OnPaint replaces a null over texture with the normal one.
        if (Name.Len() > 0)
            m_PartTextures[HVS_Over][Part] = NCObject::LoadTexture(FString::Printf(TEXT("%s_over"), *Name), 0);
        m_PartTextures[HVS_Pressed][Part] = HeaderLoadOrBlack(Column.TabDownTextures[Part]);
    }
    unguard;
}

NCListCtrl* NCHeaderCtrl::ParentList() const
{
    return Cast<NCListCtrl>(GetParentWnd());
}

// Returns the index of the column whose right border lies near X, or -1. In a list of three, the
// header of column 1 gives 0 near its left edge and 1 near its right edge. The left edge of column
// 0 and the right edge of the last column give -1. The left edge is tested first, so it wins where
// both zones overlap.
INT NCHeaderCtrl::BorderColumnAt(INT X, INT Y, UBOOL bStrictInside)
{
    const NCListCtrl* List = ParentList();
    const NCRect Rect = GetWindowRect();
    const INT HeaderX = static_cast<INT>(Rect.X);
    const INT HeaderRight = HeaderX + static_cast<INT>(Rect.Width);
    if (static_cast<FLOAT>(Y) < Rect.Y || static_cast<FLOAT>(Y) > Rect.Y + Rect.Height || !List)
        return -1;
    // The distances are signed, so without bStrictInside a point beyond an edge also counts as
    // near it.
    const UBOOL bNearLeft = X - HeaderX <= BorderZone && (!bStrictInside || X - HeaderX >= 0);
    const UBOOL bNearRight = HeaderRight - X <= BorderZone && (!bStrictInside || X <= HeaderRight);
    if (bNearLeft && ColumnIndex != 0)
        return ColumnIndex - 1;
    if (bNearRight && List->GetColumnCount() != ColumnIndex + 1)
        return ColumnIndex;
    return -1;
}

INT NCHeaderCtrl::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCHeaderCtrl::DispatchWndMsg);
    return NCWnd::DispatchWndMsg(Msg, wParam, lParam) ? 1 : 0;
    unguard;
}

INT NCHeaderCtrl::OnLButtonDown(WPARAM, LPARAM Point)
{
    guard(NCHeaderCtrl::OnLButtonDown);
    // Played before the enabled check, so that a disabled header still answers with its own sound.
    if (GConsoleWnd)
        GConsoleWnd->PlayConsoleSound(IsEnabled() ? HeaderClickSound : HeaderDisabledSound);
    if (!IsEnabled())
        return 1;
    const INT X = PointLParamX(Point);
    const INT Y = PointLParamY(Point);
    if (IsFocus(X, Y))
        VisualState = HVS_Pressed;
    // The pressed state is already set by now, so a header in a list that can't be resized still
    // reacts to clicks.
    NCListCtrl* List = ParentList();
    if (!List || !List->GetResizable())
        return 1;
    const INT Column = BorderColumnAt(X, Y, 0);
    if (Column < 0)
        return 1;
    NCObject::SetQvCursor(ResizeCursor, nullptr);
    // This message alone names the column. The later drag messages carry just X, so the receiver
    // has to remember the column from here.
    SendMessageToParent(WM_NC_NOTIFY, BorderDownID, Column);
    bDragging = 1;
    NCObject::SetDragCursorLock();
    SetCapture();
    return 1;
    unguard;
}

INT NCHeaderCtrl::OnMouseMove(WPARAM wParam, LPARAM Point)
{
    guard(NCHeaderCtrl::OnMouseMove);
    NCListCtrl* List = ParentList();
    if (!List)
        return 1;
    const INT X = PointLParamX(Point);
    const INT Y = PointLParamY(Point);
    if (IsMouseOver())
    {
        VisualState = (wParam & MK_LBUTTON) ? HVS_Pressed : HVS_Over;
        // Capturing while the pointer is over the header lets it receive the move that leaves it,
        // where the state returns to normal and the capture is released.
        SetCapture();
        if (!List->GetResizable())
            return 1;
    }
    else
    {
        VisualState = HVS_Normal;
        // During a resize the pointer may leave the header, so this path returns before
        // ReleaseCapture. Only the header that began the drag reports X.
        if (List->IsResizing())
        {
            if (bDragging)
                SendMessageToParent(WM_NC_NOTIFY, BorderDragID, X);
            return 1;
        }
        ReleaseCapture();
    }
    if (!List->IsResizing())
    {
        // Strict, because the pointer may be outside the header here and would otherwise count as
        // near an edge at any distance.
        if (BorderColumnAt(X, Y, 1) >= 0)
        {
            NCObject::SetQvCursor(ResizeCursor, nullptr);
            NCObject::SetDragCursorLock();
        }
        else
        {
            NCObject::ClearDragCursorLock();
        }
    }
    if (bDragging)
        SendMessageToParent(WM_NC_NOTIFY, BorderDragID, X);
    return 1;
    unguard;
}

INT NCHeaderCtrl::OnLButtonUp(WPARAM, LPARAM Point)
{
    guard(NCHeaderCtrl::OnLButtonUp);
    if (!IsEnabled())
        return 1;
    const INT X = PointLParamX(Point);
    const INT Y = PointLParamY(Point);
    // The cast keeps the low 16 bits, so an X of -5 becomes 65531. The point is stored before the
    // click event is sent.
    LastPointX = static_cast<WORD>(X);
    LastPointY = static_cast<WORD>(Y);
    NCListCtrl* List = ParentList();
    // Tested before BorderUpID goes out below, while the list can still report the resize, so that
    // letting go of a border over the header doesn't count as a click.
    if (List && IsFocus(X, Y) && bClickEnable && !List->IsResizing() && EventValue != -1)
        SendEventMessage(EventValue);
    VisualState = IsMouseOver() ? HVS_Over : HVS_Normal;
    if (bDragging)
    {
        bDragging = 0;
        ReleaseCapture();
        NCObject::ClearDragCursorLock();
        SendMessageToParent(WM_NC_NOTIFY, BorderUpID, 0);
    }
    return 1;
    unguard;
}

INT NCHeaderCtrl::OnLButtonDblClick(WPARAM, LPARAM Point)
{
    guard(NCHeaderCtrl::OnLButtonDblClick);
    if (!IsEnabled())
        return 1;
    VisualState = IsMouseOver() ? HVS_Over : HVS_Normal;
    const INT X = PointLParamX(Point);
    const INT Y = PointLParamY(Point);
    const NCRect Rect = GetWindowRect();
    if (static_cast<FLOAT>(Y) < Rect.Y || static_cast<FLOAT>(Y) > Rect.Y + Rect.Height)
        return 1;
    const INT HeaderX = static_cast<INT>(Rect.X);
    const INT HeaderRight = HeaderX + static_cast<INT>(Rect.Width);
    // Unlike BorderColumnAt, this accepts the right border of the last column. The left border of
    // column 0 gives -1, and nothing is sent.
    INT Column = -1;
    if (X >= HeaderX && X <= HeaderX + BorderZone)
        Column = ColumnIndex - 1;
    else if (X >= HeaderRight - BorderZone && X <= HeaderRight)
        Column = ColumnIndex;
    if (Column >= 0)
        SendMessageToParent(WM_NC_NOTIFY, BorderDblClickID, Column);
    return 1;
    unguard;
}

INT NCHeaderCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCHeaderCtrl::OnPaint);
    if (NCWindowBase* Parent = GetParentWnd())
        Device->SetBaseClip(1, Parent->GetWindowRect());
    // From here on, drawing coordinates are relative to the header's top left corner, until the
    // origin is reset at the end.
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    // State indexes the texture arrays, so a value outside the range is drawn as normal.
    const INT State = VisualState >= HVS_Normal && VisualState <= HVS_Over ? VisualState : HVS_Normal;
    UTexture* Single = m_SingleTextures[State];
    if (State == HVS_Over && !Single)
        Single = m_SingleTextures[HVS_Normal];
    if (Single)
    {
        Device->DrawStretchedTexture(0, 0, Width, Height, 0, 0, HeaderSingleSourceWidth, HeaderSingleSourceHeight,
                                     Single, HeaderAlpha);
    }
    else
    {
        // The ends keep their width and the middle takes the rest: at a width of 100 the parts
        // start at 0, 8 and 92 and are 8, 84 and 8 wide.
        const INT PartX[HP_Count] = {0, HeaderPartSourceWidth, Width - HeaderPartSourceWidth};
        const INT PartWidth[HP_Count] = {HeaderPartSourceWidth, Width - 2 * HeaderPartSourceWidth,
                                         HeaderPartSourceWidth};
        for (INT Part = 0; Part < HP_Count; ++Part)
        {
            UTexture* Texture = m_PartTextures[State][Part];
            if (State == HVS_Over && !Texture)
                Texture = m_PartTextures[HVS_Normal][Part];
            if (Texture)
                Device->DrawStretchedTexture(PartX[Part], 0, PartWidth[Part], Height, 0, 0, HeaderPartSourceWidth,
                                             HeaderPartSourceHeight, Texture, HeaderAlpha);
        }
    }
    if (Caption >= 0)
    {
        // An index of 10000 or more, or absent game data, gives an empty text, which is measured
        // but not drawn. A negative Caption skips the whole block.
        const FString Text =
            Caption < HeaderMaxCaption && GQvGameData ? GQvGameData->GetSystemString(Caption) : FString();
        // A copy, so that the caption color doesn't change the font info the pointer refers to.
        FontDrawInfo Font = *GetFontDrawInfo();
        Font.Color = CaptionColor;
        FTextSize Size;
        NCGDevice::GetTextSizeTTF(*Text, Size, &Font, 0, 0, nullptr, 0);
        // With a header 100 wide and a text 40 wide, alignment 1 starts at 30 and alignment 2 at
        // 60. Other values start at TextOffset.
        INT X = TextOffset;
        if (Alignment == 1)
            X = static_cast<INT>(m_fWidth * 0.5f - Size.Width / 2.f);
        else if (Alignment == 2)
            X = static_cast<INT>(m_fWidth - Size.Width);
        const INT Y = static_cast<INT>(m_fHeight * 0.5f - Size.Height / 2.f);
        if (Text.Len() > 0)
            Device->DrawTextW(X, Y, *Text, &Font, 0);
    }
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}
