// NCListBox: rows, scrolling, hit tests, clicks and the scroll bar's parts.
#include "TextControls/NCListBox.h"

#include "Binding/UIScript.h"
#include "Controls/NCPushButton.h"
#include "Controls/NCSliderBar.h"
#include "Controls/ScrollParts.h"
#include "Console/NConsoleWnd.h"
#include "Handles/UListBoxHandle.h"
#include "Window/NCTooltipManager.h"
#include "Window/NWndUtil.h"
#include "Window/WindowMessages.h"

// Keeps a bounded, scrolling list of text rows that the control owns, and reports clicks on them
// to the UI script. A new row goes through AppendRow, which drops the oldest once the limit is
// reached and then updates the scroll range. The buttons and the wheel use ScrollTo, which moves
// both the first visible row and the slider, while the slider's own moves arrive at OnScrollMove.
// Hit tests count from that first visible row, and the click handlers share their result in
// m_iPointedNum. The scroll bar's parts are made in OnCreate and forgotten in OnDestroy.
IMPLEMENT_SCRIPT_CLASS(NCListBox)

namespace
{
constexpr INT ButtonRepeatInterval = 200;
constexpr INT WheelDeltaPerNotch = 120;
constexpr FLOAT ButtonExtent = static_cast<FLOAT>(NCListBox::ScrollBarWidth);

NCPoint Offset(INT X, INT Y)
{
    return NCPoint{static_cast<FLOAT>(X), static_cast<FLOAT>(Y)};
}

// The signed coordinates packed in a mouse message's point.
}

NCListBox::NCListBox(INT MaxRow, INT ShowRow) : m_iShowRow(ShowRow), m_iMaxRow(MaxRow)
{
}

// A stored count of -1 means that the number of visible rows follows the control's height, so it
// can change whenever the control is resized.
INT NCListBox::GetShowRow() const
{
    return m_iShowRow == -1 ? static_cast<INT>(m_fHeight) / RowHeight : m_iShowRow;
}

void NCListBox::SetDrawOffset(INT X, INT Y)
{
    m_iOffsetX = X;
    m_iOffsetY = Y;
}

const NCLBData* NCListBox::GetRow(INT Index) const
{
    return Index >= 0 && Index < GetRowCount() ? RowAt(Index) : nullptr;
}

// A missing row and a row with empty text give the same answer, an emptied Text and -1, so the
// result is never 0.
INT NCListBox::GetText(INT Index, FString& Text) const
{
    const NCLBData* Row = GetRow(Index);
    if (!Row || Row->Text.IsEmpty())
    {
        Text = FString();
        return -1;
    }
    Text = Row->Text;
    return Text.Len();
}

INT NCListBox::GetItemData(INT Index) const
{
    const NCLBData* Row = GetRow(Index);
    return Row ? Row->Data : -1;
}

void NCListBox::SetShowScroll(UBOOL bShow)
{
    m_bShowScroll = bShow;
    NWndUtil::ShowWindows({m_pUpButton, m_pDownButton, m_pSliderBar}, bShow);
}

void NCListBox::SetScrollButtonTime()
{
    if (m_pUpButton)
        m_pUpButton->SetRepeatInterval(ButtonRepeatInterval);
    if (m_pDownButton)
        m_pDownButton->SetRepeatInterval(ButtonRepeatInterval);
}

void NCListBox::InitScrollBarSize()
{
    SetScrollButtonTime();
    if (!m_pSliderBar)
        return;
    m_pSliderBar->SetMaxRange(m_iStartRow, GetShowRow());
    m_pSliderBar->SetCurrentPos(m_iStartRow);
}

void NCListBox::RemoveLine()
{
    if (GetRowCount() == 0)
        return;
    delete RowAt(0);
    ++m_iFirstRow;
    // Removed rows leave dead slots at the front, which are cut off only once they fill half the
    // array, so dropping a row rarely shifts the rest. In a full list of 100 rows this happens at
    // the 99th removal, when 99 of 198 slots are dead.
    if (m_iFirstRow * 2 >= m_Rows.Num())
    {
        m_Rows.Remove(0, m_iFirstRow);
        m_iFirstRow = 0;
    }
}

void NCListBox::DeleteRows()
{
    for (INT Index = 0; Index < GetRowCount(); ++Index)
        delete RowAt(Index);
    m_Rows.Empty();
    m_iFirstRow = 0;
}

void NCListBox::SetStartRow(INT Row)
{
    m_iStartRow = Row;
    UpdateTextLink();
}

void NCListBox::UpdateTextLink()
{
    // Scrolling changes where each row is drawn, so links placed for the former position are
    // hidden.
    for (INT Index = 0; Index < GetRowCount(); ++Index)
        RowAt(Index)->Link.DrawOff();
}

INT NCListBox::OnCreate()
{
    guard(NCListBox::OnCreate);
    NControl::OnCreate();
    m_pTextSelectTex = NCObject::LoadTexture(TEXT("QvUI_CH3.ListCtrl.TextSelect"), 1);
    m_pTextSelectTex2 = NCObject::LoadTexture(TEXT("QvUI_CH3.ListCtrl.TextSelect2"), 1);
    m_pTextBackLineTex = NCObject::LoadTexture(TEXT("QvUI_ch3.etc.textbackline"), 1);
    const FScrollParts Parts = FScrollParts::Make(this, UpButtonID, DownButtonID, SliderID);
    m_pUpButton = Parts.Up;
    m_pDownButton = Parts.Down;
    m_pSliderBar = Parts.Slider;
    // The parts must exist by now, because PlaceScrollBar skips null ones. Offsets set before
    // creation were stored and take effect here.
    PlaceScrollBar(m_iScrollBarOffsetX, m_iScrollBarOffsetY, m_iScrollBarOffsetHeight, ANCHOR_TopRight,
                   ANCHOR_BottomRight);
    SetShowScroll(m_bShowScroll);
    InitScrollBarSize();
    return 1;
    unguard;
}

void NCListBox::PlaceScrollBar(INT X, INT Y, INT Height, INT TopCorner, INT BottomCorner)
{
    m_iScrollBarOffsetX = X;
    m_iScrollBarOffsetY = Y;
    m_iScrollBarOffsetHeight = Height;
    if (m_pUpButton)
    {
        m_pUpButton->SetWindowSize(ButtonExtent, ButtonExtent);
        m_pUpButton->SetAnchor(TopCorner, Offset(X, Y));
    }
    if (m_pSliderBar)
    {
        // The slider spans the list's height less the top offset and the two buttons, adjusted by
        // Height, which also shifts the down button from the bottom corner. A negative Height
        // therefore shortens the slider and raises the button together.
        m_pSliderBar->SetWindowSizeRel(0.f, 1.f, ScrollBarWidth, Height - Y - 2 * ScrollBarWidth, nullptr);
        m_pSliderBar->SetAnchor(TopCorner, Offset(X, Y + ScrollBarWidth));
    }
    if (m_pDownButton)
    {
        m_pDownButton->SetWindowSize(ButtonExtent, ButtonExtent);
        m_pDownButton->SetAnchor(BottomCorner, Offset(X, Height));
    }
}

void NCListBox::SetScrollBarPosition(INT X, INT Y, INT Height)
{
    guard(NCListBox::SetScrollBarPosition);
    PlaceScrollBar(X, Y, Height, ANCHOR_TopRight, ANCHOR_BottomRight);
    unguard;
}

void NCListBox::GetScrollBarPosition(INT& X, INT& Y, INT& Height)
{
    X = m_iScrollBarOffsetX;
    Y = m_iScrollBarOffsetY;
    Height = m_iScrollBarOffsetHeight;
}

void NCListBox::ShowWindow()
{
    guard(NCListBox::ShowWindow);
    NControl::ShowWindow();
    SetShowScroll(m_bShowScroll);
    ResizeScrollBar();
    unguard;
}

void NCListBox::Clear()
{
    guard(NCListBox::Clear);
    DeleteRows();
    if (m_pSliderBar)
        m_pSliderBar->Clear();
    m_iPointedNum = -1;
    m_iStartRow = 0;
    // This needs its own reset, since UpdateScrollRange leaves the count alone when there are no
    // rows.
    m_iBottomRow = 0;
    unguard;
}

INT NCListBox::OnDestroy()
{
    guard(NCListBox::OnDestroy);
    DeleteRows();
    // The handle may have been pointed at another window since, and that target must be kept.
    if (m_pScriptHandle && m_pScriptHandle->GetTargetWnd() == this)
        m_pScriptHandle->SetTargetWnd(nullptr);
    m_pUpButton = m_pDownButton = nullptr;
    m_pSliderBar = nullptr;
    return NControl::OnDestroy();
    unguard;
}

void NCListBox::Destroy()
{
    guard(NCListBox::Destroy);
    DeleteRows();
    NControl::Destroy();
    unguard;
}

void NCListBox::CreateScriptHandle()
{
    guard(NCListBox::CreateScriptHandle);
    CreateScriptHandleT<UListBoxHandle>();
    unguard;
}

INT NCListBox::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCListBox::DispatchWndMsg);
    if (NControl::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    return Msg == WM_NC_NOTIFY ? DispatchScrollPartNotify(*this, wParam, lParam) : 0;
    unguard;
}

// Takes ownership of Row, which RemoveLine or DeleteRows later deletes. While there is room, the
// view moves down one row if asked: with 5 rows shown, the sixth makes the count 6 and the first
// visible row goes from 0 to 1. In a full list the first visible index stays put, because dropping
// the oldest row already moves the contents up by one.
void NCListBox::AppendRow(NCLBData* Row, UBOOL bFollowLastRow)
{
    if (m_iBottomRow < m_iMaxRow)
    {
        ++m_iBottomRow;
        if (bFollowLastRow && GetShowRow() < m_iBottomRow)
            ++m_iStartRow;
    }
    else
    {
        RemoveLine();
    }
    m_Rows.AddItem(Row);
    // List rows never show their links: only the new row's can be showing, which leaves the
    // others' hidden as they were, without a walk over every row on each append.
    UpdateScrollRange();
    Row->Link.DrawOff();
}

void NCListBox::AddString(const TCHAR* Text, DWORD Color, INT Data)
{
    guard(NCListBox::AddString);
    AppendRow(new NCLBData(FString(Text), Color, 0, Data), m_bShowLastLine);
    unguard;
}

void NCListBox::ResizeScrollBar()
{
    UpdateScrollRange();
    UpdateTextLink();
}

void NCListBox::UpdateScrollRange()
{
    if (GetRowCount() != 0)
        m_iBottomRow = GetRowCount();
    if (m_pSliderBar)
    {
        m_pSliderBar->SetMaxRange(m_iBottomRow, GetShowRow());
        m_pSliderBar->SetCurrentPos(m_iStartRow);
    }
}

void NCListBox::ScrollTo(INT StartRow)
{
    SetStartRow(StartRow);
    if (m_pSliderBar)
        m_pSliderBar->SetCurrentPos(m_iStartRow);
}

INT NCListBox::OnUpBtnClick()
{
    if (GetShowRow() < m_iBottomRow)
        ScrollTo(std::max(m_iStartRow - 1, 0));
    return 1;
}

INT NCListBox::OnDownBtnClick()
{
    const INT ShowRow = GetShowRow();
    if (ShowRow < m_iBottomRow)
        ScrollTo(std::min(m_iStartRow + 1, m_iBottomRow - ShowRow));
    return 1;
}

INT NCListBox::OnMouseWheel(WPARAM wParam, LPARAM)
{
    guard(NCListBox::OnMouseWheel);
    // The high word is a signed distance, so it is narrowed to 16 bits before dividing: 0xFF88 is
    // -120, which gives -1 and scrolls down one row. Less than a full notch rounds to 0.
    const INT Steps = static_cast<SWORD>((static_cast<UINT>(wParam) >> 16) & 0xFFFF) / WheelDeltaPerNotch;
    const INT ShowRow = GetShowRow();
    if (Steps > 0)
        ScrollTo(std::max(m_iStartRow - Steps, 0));
    else if (m_iBottomRow < ShowRow)
        ScrollTo(0);
    else
        ScrollTo(std::min(m_iStartRow - Steps, m_iBottomRow - ShowRow));
    return 1;
    unguard;
}

INT NCListBox::OnScrollMove(INT Position)
{
    // The slider is where this position came from, so only the rows follow it and ScrollTo is not
    // used.
    SetStartRow(Position);
    return 1;
}

void NCListBox::SetScrollPosition(INT Position)
{
    guard(NCListBox::SetScrollPosition);
    if (!m_pSliderBar)
        return;
    m_pSliderBar->SetCurrentPos(Position);
    m_pSliderBar->SendEventMessage(Position);
    unguard;
}

// Gives the index just past the last visible row. The row count is included in the minimum because
// m_iBottomRow is kept separately, and a loop up to this end must not index beyond the stored
// rows.
INT NCListBox::ShownRowsEnd() const
{
    return std::min(std::min(m_iStartRow + GetShowRow(), m_iBottomRow), GetRowCount());
}

// Returns the row under a point given in the same coordinates as m_fX and m_fY, or -1. A point
// outside the control leaves m_iPointedNum as it was, while one inside resets it first.
INT NCListBox::GetPointedNum(INT X, INT Y)
{
    const INT RelativeX = X - static_cast<INT>(m_fX);
    const INT RelativeY = Y - static_cast<INT>(m_fY);
    if (RelativeX < 0 || RelativeY < 0 || RelativeX > static_cast<INT>(m_fWidth) ||
        RelativeY > static_cast<INT>(m_fHeight))
        return -1;
    m_iPointedNum = -1;
    const INT Pitch = RowHeight + m_iLineGap;
    const INT End = std::min(m_iStartRow + GetShowRow(), m_iBottomRow);
    for (INT Row = m_iStartRow; Row < End; ++Row)
    {
        const INT Top = m_iOffsetY + (Row - m_iStartRow) * Pitch;
        // The line gap belongs to the row above it. With a pitch of 16, an offset of 4 and row 10
        // first, a relative Y of 40 lies between 36 and 52 and so hits row 12.
        if (Top <= RelativeY && RelativeY < Top + Pitch)
        {
            m_iPointedNum = Row;
            break;
        }
    }
    return m_iPointedNum;
}

INT NCListBox::OnLButtonDown(WPARAM, LPARAM Point)
{
    guard(NCListBox::OnLButtonDown);
    m_iPointedNum = GetPointedNum(PointLParamX(Point), PointLParamY(Point));
    // The hit test is bounded by m_iBottomRow, so the index is checked against the stored rows
    // before use.
    NCLBData* Row = m_iPointedNum >= 0 && m_iPointedNum < GetRowCount() ? RowAt(m_iPointedNum) : nullptr;
    if (!Row)
        return 1;
    // The script fills the row's tooltip from its text; the list then draws it while pointed at.
    Row->Tooltip.Clear();
    if (NCTooltipManager* Tooltips = GConsoleWnd ? GConsoleWnd->GetTooltipManager() : nullptr)
        Tooltips->MakeTooltipInfo(Row->Text, &Row->Tooltip, 0);
    AddWindowStyle(NCWS_CustomTooltip);
    SendEventMessage(m_iPointedNum);
    if (UUIScript* Script = GetUIScript())
        Script->eventOnLButtonClickListBoxItem(m_strName, m_iPointedNum);
    return 1;
    unguard;
}

INT NCListBox::OnRButtonDown(WPARAM, LPARAM)
{
    guard(NCListBox::OnRButtonDown);
    // No new hit test is made here: the script gets the row left by the last one, which may be -1.
    if (UUIScript* Script = GetUIScript())
        Script->eventOnRButtonClickListBoxItem(m_strName, m_iPointedNum);
    return 1;
    unguard;
}

INT NCListBox::OnLButtonDblClick(WPARAM, LPARAM)
{
    guard(NCListBox::OnLButtonDblClick);
    if (UUIScript* Script = GetUIScript())
        Script->eventOnDBClickListBoxItem(m_strName, m_iPointedNum);
    return 1;
    unguard;
}
