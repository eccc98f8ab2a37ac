// NCListCtrl: construction, settings, columns and their resizing, notifications and the life cycle.
#include "TextControls/NCListCtrl.h"

#include "Controls/NCPushButton.h"
#include "Controls/NCSliderBar.h"
#include "Controls/NCStatusBarCtrl.h"
#include "GameData.h"
#include "Handles/UListCtrlHandle.h"
#include "TextControls/NCHeaderCtrl.h"
#include "TextControls/NCPageBrowser.h"
#include "Window/NCGDevice.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NWndUtil.h"
#include "Window/WindowMessages.h"

#include <algorithm>

// Runs a multi-column list whose headers can be dragged, fitted to their contents and clicked to
// sort. Headers are child windows chained by anchors, each to the one before it, so moving the
// first carries the others along. Their notifications arrive in DispatchWndMsg, and
// DispatchNotification routes them to the handlers, together with those of the scroll bars and the
// page browser. Width changes made through those handlers give the last column the remaining
// space, correct the horizontal offset and lay out the scroll bars again. Rows are owned here, and
// a row's gauge is a child window that must be destroyed before its row.
IMPLEMENT_SCRIPT_CLASS(NCListCtrl)

namespace
{
constexpr INT ListCtrlIconTextMargin = 26;
constexpr INT ListCtrlTextMargin = 10;
constexpr DWORD ListCtrlHeaderStyle = NCWS_Shown;

NCPoint ListCtrlOffset(INT X, INT Y)
{
    return NCPoint{static_cast<FLOAT>(X), static_cast<FLOAT>(Y)};
}

INT ListCtrlWidthOf(const NCWnd* Wnd)
{
    return static_cast<INT>(const_cast<NCWnd*>(Wnd)->GetWindowRect().Width);
}

INT ListCtrlHeightOf(const NCWnd* Wnd)
{
    return static_cast<INT>(const_cast<NCWnd*>(Wnd)->GetWindowRect().Height);
}
}

// Counts and heights below 1 fall back to the defaults, so later code can rely on at least one
// visible row and a positive row height. The two unnamed parameters are ignored.
NCListCtrl::NCListCtrl(INT MaxRow, INT ShowRow, INT, void*, INT Style, INT RowHeight, INT CompareTooltip)
    : m_nStyle(Style),
      m_nShowRow(ShowRow >= 1 ? ShowRow : DefaultShowRow),
      m_nMaxRow(MaxRow),
      m_nRowHeight(RowHeight >= 1 ? RowHeight : DefaultRowHeight),
      m_bCompareTooltip(CompareTooltip)
{
    Init();
}

void NCListCtrl::Init()
{
    m_bResizable = 1;
    m_nStartRow = m_nRowCount = m_nHorizontalOffset = m_bResizing = 0;
    // In all three fields -1 means none. For the resize column it also makes GetColumnCtrl return
    // null, so header moves without a pressed border resize nothing.
    m_nSelectedNum = m_nPointedNum = m_nResizeColumn = -1;
    m_bHorizontalBar = m_bVerticalBar = 0;
    m_fLastPointerX = m_fLastPointerY = -1.f;
    m_bSelectedRowTooltip = 1;
    m_bTooltipAtPointer = 0;
}

// Settings.

void NCListCtrl::EnablePageBrowser(INT bEnable)
{
    // The request is not remembered: before AddColumn has set up the page browser, this call has
    // no effect.
    if (m_pPageBrowser)
        m_pPageBrowser->SetEnable(bEnable);
}

void NCListCtrl::ShowScrollBar()
{
    NWndUtil::ShowWindows({m_pUpButton, m_pDownButton, m_pVerticalSlider}, 1);
}

void NCListCtrl::HideScrollBar()
{
    NWndUtil::ShowWindows({m_pUpButton, m_pDownButton, m_pVerticalSlider}, 0);
}

// Columns.

INT NCListCtrl::AddColumn(const NCLVColumn& Column)
{
    guard(NCListCtrl::AddColumn);
    auto* Header = new NCHeaderCtrl;
    Header->InsertData(Column);
    Header->SetControlID(NCHeaderCtrl::ClickID);
    // Both numbers must equal the header's place in m_Columns, because handlers look the column up
    // by the number a notification carries. The header is not yet in the array, so its count is
    // the right index.
    Header->ColumnIndex = Header->EventValue = m_Columns.Num();
    INT X = 0;
    // The new header starts where the declared widths before it end: after columns of 100 and 80
    // it is placed at 180.
    for (const NCHeaderCtrl* Existing : m_Columns)
        X += Existing->DeclaredWidth;
    Header->SetFullPathName(GetFullPathNameW() + FString::Printf(TEXT(".Header%d"), m_Columns.Num()));
    Header->SetPosition(static_cast<FLOAT>(X), 0.f, static_cast<FLOAT>(Column.Width),
                        static_cast<FLOAT>(Column.Height));
    RegisterChildWindow(Header, ListCtrlHeaderStyle);
    // Anchoring to the previous header's right edge keeps the columns adjacent when an earlier one
    // is resized or moved. The first header has no anchor and is the one that MoveHeadersToOffset
    // moves.
    if (m_Columns.Num() > 0)
        Header->SetAnchor(ANCHOR_TopLeft, ANCHOR_TopRight, m_Columns.Last(), ListCtrlOffset(0, 0));
    m_Columns.AddItem(Header);
    // Scroll bars are set up along with the first column, not in OnCreate, and later columns only
    // lay them out again for the new header height.
    if (!m_pVerticalSlider && !m_pHorizontalSlider)
        InitScrollBar();
    m_nHeaderHeight = Column.Height;
    RearrangeScrollBar();
    ResizeScrollBar();
    if (!m_pPageBrowser)
        InitPageBrowser();
    RecalculatePageBrowser();
    return 1;
    unguard;
}

void NCListCtrl::RemoveColumn(INT Index)
{
    guard(NCListCtrl::RemoveColumn);
    NCHeaderCtrl* Header = GetColumnCtrl(Index);
    if (!Header)
        return;
    // The headers after it are renumbered and chained again, so that none follows the removed one.
    for (NCHeaderCtrl* Following : m_Columns)
        Following->ClearAnchor();
    m_Columns.Remove(Index);
    DestroyChild(Header);
    for (INT Column = 0; Column < m_Columns.Num(); ++Column)
    {
        NCHeaderCtrl* Following = m_Columns[Column];
        Following->ColumnIndex = Following->EventValue = Column;
        if (Column > 0)
            Following->SetAnchor(ANCHOR_TopLeft, ANCHOR_TopRight, m_Columns[Column - 1], ListCtrlOffset(0, 0));
    }
    RearrangeHeader();
    if (!m_pVerticalSlider && !m_pHorizontalSlider)
        InitScrollBar();
    RearrangeScrollBar();
    ResizeScrollBar();
    unguard;
}

NCHeaderCtrl* NCListCtrl::GetColumnCtrl(INT Index) const
{
    return m_Columns.IsValidIndex(Index) ? m_Columns[Index] : nullptr;
}

void NCListCtrl::RearrangeHeader()
{
    guard(NCListCtrl::RearrangeHeader);
    FLOAT X = m_fX;
    for (NCHeaderCtrl* Header : m_Columns)
    {
        // Positions are relative to the list, so its own X is taken off again. Declared widths are
        // used here, not the current window widths.
        Header->SetPosition(X - m_fX, 0.f, static_cast<FLOAT>(Header->DeclaredWidth),
                            static_cast<FLOAT>(Header->DeclaredHeight));
        X += static_cast<FLOAT>(Header->DeclaredWidth);
    }
    unguard;
}

void NCListCtrl::SetHeaderHeight(INT Height)
{
    guard(NCListCtrl::SetHeaderHeight);
    if (Height < 1)
        return;
    for (NCHeaderCtrl* Header : m_Columns)
        Header->SetWindowSize(static_cast<FLOAT>(Header->DeclaredWidth), static_cast<FLOAT>(Height));
    m_nHeaderHeight = Height;
    RearrangeScrollBar();
    unguard;
}

void NCListCtrl::SetColumnWidth(INT Index, INT Width)
{
    guard(NCListCtrl::SetColumnWidth);
    NCHeaderCtrl* Header = GetColumnCtrl(Index);
    if (!Header)
        return;
    // Only the width changes, so the header's present height is read back and passed along.
    Header->SetWindowSize(static_cast<FLOAT>(Width), static_cast<FLOAT>(ListCtrlHeightOf(Header)));
    RearrangeScrollBar();
    ResizeScrollBar();
    unguard;
}

void NCListCtrl::SetColumnString(INT Index, INT Caption)
{
    if (NCHeaderCtrl* Header = GetColumnCtrl(Index))
        Header->Caption = Caption;
}

void NCListCtrl::SetHeaderAlignment(INT Index, INT Alignment)
{
    NCHeaderCtrl* Header = GetColumnCtrl(Index);
    // An alignment outside 0 to 2 is ignored and the former one stays.
    if (Header && Alignment >= 0 && Alignment <= 2)
        Header->Alignment = Alignment;
}

void NCListCtrl::SetHeaderTextOffset(INT Index, INT Offset)
{
    if (NCHeaderCtrl* Header = GetColumnCtrl(Index))
        Header->TextOffset = Offset;
}

INT NCListCtrl::GetWidthOfAllHeader() const
{
    INT Width = 0;
    for (const NCHeaderCtrl* Header : m_Columns)
        Width += ListCtrlWidthOf(Header);
    return Width;
}

// Gives the width left for the last column once the others have taken theirs: in a list 300 wide
// with columns of 100 and 80 before it, that is 120. The result is -1 without columns, and can
// also be negative when the other columns are wider than the list.
INT NCListCtrl::CalculateLastColumnWidth() const
{
    if (m_Columns.Num() == 0)
        return -1;
    INT Width = static_cast<INT>(m_fWidth);
    for (INT Column = 0; Column + 1 < m_Columns.Num(); ++Column)
        Width -= ListCtrlWidthOf(m_Columns[Column]);
    return Width;
}

// Widens a column to its widest cell, never below its declared width. The last column is refused
// because it takes whatever space is left. Text can be measured only with a graphics device, so
// nothing happens without one.
void NCListCtrl::SetColumnWidthOfList(INT Index)
{
    guard(NCListCtrl::SetColumnWidthOfList);
    NCVirtualWndMain* Main = GetMain();
    if (Index < 0 || Index >= m_Columns.Num() - 1 || !Main || !Main->GetGDevice())
        return;
    NCHeaderCtrl* Header = m_Columns[Index];
    const INT HeaderWidth = ListCtrlWidthOf(Header);
    INT Widest = Header->DeclaredWidth;
    for (const NCLVDataRecord* Row : m_Rows)
    {
        const NCLVData* Cell = Row->GetCell(Index);
        if (!Cell)
            continue;
        FTextSize TextSize;
        NCGDevice::GetTextSize(*Cell->Text, TextSize, 0);
        const INT TextWidth = static_cast<INT>(TextSize.Width);
        INT Need = 0;
        if (Cell->bHasIcon)
            Need = TextWidth + ListCtrlIconTextMargin;
        else
        {
            // This is the right edge of a texture centred in the column: a texture of 32 in a
            // header of 100 needs 32 + 50 - 16 = 66.
            if (Cell->MainTexture)
                Need = Cell->TextureWidth + HeaderWidth / 2 - Cell->TextureWidth / 2;
            // When this flag is set, its sum replaces the centred texture's need, since the parts
            // are then counted side by side.
            if (Cell->bNoTexture)
                Need = Cell->GetTextureListWidth() + Cell->TextureWidth + TextWidth + ListCtrlTextMargin;
        }
        Widest = std::max(Widest, Need);
    }
    Header->SetWindowSize(static_cast<FLOAT>(Widest), static_cast<FLOAT>(ListCtrlHeightOf(Header)));
    // Called directly rather than by a notification, to refit the last column, the horizontal
    // offset and the scroll bars to the new width.
    OnHeaderLButtonDblClick(0);
    unguard;
}

void NCListCtrl::MoveHeadersToOffset()
{
    // Moving the first header is enough, as the others are anchored one to the next.
    if (m_Columns.Num() > 0)
        m_Columns[0]->MoveWindowAbs(m_fX - static_cast<FLOAT>(m_nHorizontalOffset), m_fY, 0.f);
}

INT NCListCtrl::OnHeaderLButtonDblClick(INT)
{
    guard(NCListCtrl::OnHeaderLButtonDblClick);
    if (!IsEnabled() || !m_bResizable || m_Columns.Num() == 0)
        return 1;
    m_Columns.Last()->SetWindowSize(static_cast<FLOAT>(CalculateLastColumnWidth()),
                                    static_cast<FLOAT>(m_nHeaderHeight));
    // Over is the blank space that would show to the right of the last header. With a list 300
    // wide, an offset of 50 and headers totalling 300, it is 50, so the offset goes back to 0.
    const INT Over = static_cast<INT>(m_fWidth) + m_nHorizontalOffset - GetWidthOfAllHeader();
    if (Over > 0)
    {
        m_nHorizontalOffset = std::max(m_nHorizontalOffset - Over, 0);
        MoveHeadersToOffset();
    }
    RearrangeScrollBar();
    ResizeScrollBar();
    return 1;
    unguard;
}

INT NCListCtrl::OnHeaderLButtonDown(INT Column)
{
    if (IsEnabled())
    {
        // Starts a drag: OnHeaderMove resizes the column stored here until OnHeaderLButtonUp sets
        // it back to -1.
        m_bResizing = 1;
        m_nResizeColumn = Column;
    }
    return 1;
}

INT NCListCtrl::OnHeaderMove(INT PointerX)
{
    guard(NCListCtrl::OnHeaderMove);
    if (!IsEnabled() || !m_bResizable)
        return 1;
    if (NCHeaderCtrl* Header = GetColumnCtrl(m_nResizeColumn))
    {
        // The rectangle is read before any resizing, because the former width is needed below to
        // work out how much the column shrank.
        const NCRect Rect = Header->GetWindowRect();
        const INT HeaderX = static_cast<INT>(Rect.X);
        const INT HeaderWidth = static_cast<INT>(Rect.Width);
        const FLOAT HeaderHeight = Rect.Height;
        if (m_nColumnMinimumMode)
        {
            // A pointer left of the header counts as width 0. Without that test the negative
            // difference would wrap to a huge value in the unsigned WORD.
            WORD Width = static_cast<WORD>(PointerX > HeaderX ? PointerX - HeaderX : 0);
            const INT Minimum = Header->Caption >= 0 && GQvGameData
                                    ? GQvGameData->GetSystemString(Header->Caption).Len() * MinimumPixelsPerCaptionChar
                                    : 0;
            // The caption's length sets the smallest width. Without a caption or game data the
            // minimum is 0, and a resulting width of 0 leaves the header as it is.
            Width = static_cast<WORD>(std::max<INT>(Width, Minimum));
            if (Width != 0)
                Header->SetWindowSize(static_cast<FLOAT>(Width), HeaderHeight);
        }
        else
        {
            Header->SetWindowSize(static_cast<FLOAT>(PointerX - HeaderX), HeaderHeight);
        }
        m_Columns.Last()->SetWindowSize(static_cast<FLOAT>(CalculateLastColumnWidth()), HeaderHeight);
        // True when the view reaches past the last header, so the scrolled headers have to be
        // pulled back to fill it.
        if (m_nHorizontalOffset + static_cast<INT>(m_fWidth) > GetWidthOfAllHeader())
        {
            m_nHorizontalOffset = std::max(m_nHorizontalOffset - (HeaderWidth - (PointerX - HeaderX)), 0);
            FitHeaderToWidth(m_nResizeColumn);
        }
    }
    RearrangeScrollBar();
    ResizeScrollBar();
    return 1;
    unguard;
}

void NCListCtrl::FitHeaderToWidth(INT Column)
{
    guard(NCListCtrl::FitHeaderToWidth);
    NCHeaderCtrl* Header = GetColumnCtrl(Column);
    if (!Header)
        return;
    // The whole excess over the list's width is taken from this one column: with a list of 300 and
    // headers totalling 330, a column of 100 becomes 70. A negative excess widens it instead.
    const INT Over = GetWidthOfAllHeader() - static_cast<INT>(m_fWidth);
    const INT FormerWidth = ListCtrlWidthOf(Header);
    const FLOAT Height = static_cast<FLOAT>(ListCtrlHeightOf(Header));
    Header->SetWindowSize(static_cast<FLOAT>(FormerWidth - Over), Height);
    m_Columns.Last()->SetWindowSize(static_cast<FLOAT>(CalculateLastColumnWidth()), Height);
    m_nHorizontalOffset = Over > FormerWidth ? m_nHorizontalOffset - FormerWidth : 0;
    MoveHeadersToOffset();
    unguard;
}

INT NCListCtrl::OnHeaderLButtonUp()
{
    if (IsEnabled())
    {
        m_bResizing = 0;
        m_nResizeColumn = -1;
    }
    return 1;
}

INT NCListCtrl::OnMovePreviousHeader(INT Column)
{
    SetColumnWidthOfList(Column);
    return 1;
}

UBOOL NCListCtrl::IsCursorOnTheResizeZone(INT Column) const
{
    const NCHeaderCtrl* Header = GetColumnCtrl(Column);
    if (!Header)
        return 0;
    // The zone is a strip along the header's left edge, BorderZone wide with both ends included.
    // It is tested against the last point the header recorded, not the live cursor.
    const NCRect Rect = const_cast<NCHeaderCtrl*>(Header)->GetWindowRect();
    const FLOAT X = static_cast<FLOAT>(Header->LastPointX);
    const FLOAT Y = static_cast<FLOAT>(Header->LastPointY);
    return Y >= Rect.Y && Y <= Rect.Y + Rect.Height && X >= Rect.X &&
           X <= Rect.X + static_cast<FLOAT>(NCHeaderCtrl::BorderZone);
}

INT NCListCtrl::OnHeaderClick(INT Column)
{
    guard(NCListCtrl::OnHeaderClick);
    if (!IsEnabled())
        return 1;
    // The selection is stored as an index, which sorting makes stale, so the selected row's
    // pointer is taken first and looked up again afterwards.
    const NCLVDataRecord* Selected = GetSelectedData();
    // A press on the border belongs to resizing and must not sort the column as well.
    if (IsCursorOnTheResizeZone(Column))
        return 1;
    NCHeaderCtrl* Header = GetColumnCtrl(Column);
    if (!Header)
        return 1;
    Sort(Column);
    // Flipped after Sort, so that Sort still sees the former direction and the next click gets the
    // opposite one.
    Header->bAscend = !Header->bAscend;
    if (Selected)
    {
        INT Index = INDEX_NONE;
        if (m_Rows.FindItem(const_cast<NCLVDataRecord*>(Selected), Index))
            m_nSelectedNum = Index;
    }
    return 1;
    unguard;
}

// Notifications.

INT NCListCtrl::DispatchNotification(INT Identity, LPARAM Value)
{
    // The value's meaning depends on the sender: a column index for most header events, the
    // pointer's X for a border drag, and a position for the sliders.
    const INT Argument = static_cast<INT>(Value);
    switch (Identity)
    {
    case NCHeaderCtrl::ClickID:
        return OnHeaderClick(Argument);
    case NCHeaderCtrl::BorderDragID:
        return OnHeaderMove(Argument);
    case NCHeaderCtrl::BorderDownID:
        return OnHeaderLButtonDown(Argument);
    case NCHeaderCtrl::BorderUpID:
        return OnHeaderLButtonUp();
    case 0x0F0F00F9:
        return OnHeaderLButtonDblClick(Argument);
    case NCHeaderCtrl::BorderDblClickID:
        return OnMovePreviousHeader(Argument);
    case NCPageBrowser::PrevGroupID:
        return OnPrevPageBtnClick();
    case NCPageBrowser::NextGroupID:
        return OnNextPageBtnClick();
    case NCPageBrowser::FirstPageID:
        return OnFirstPageBtnClick();
    case NCPageBrowser::LastPageID:
        return OnLastPageBtnClick();
    case UpButtonID:
        return OnUpBtnClick();
    case DownButtonID:
        return OnDownBtnClick();
    case LeftButtonID:
        return OnLeftBtnClick();
    case RightButtonID:
        return OnRightBtnClick();
    case VerticalSliderID:
        return OnVerticalScrollMove(Argument);
    case HorizontalSliderID:
        return OnHorizontalScrollMove(Argument);
    default:
        return -1;
    }
}

INT NCListCtrl::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCListCtrl::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    INT Handled = 0;
    // An unknown identity comes back as -1, which is raised to 0 here so that it counts as
    // unhandled.
    if (Msg == WM_NC_NOTIFY)
        Handled = std::max(DispatchNotification(static_cast<INT>(wParam), lParam), 0);
    else if (Msg == NCPageBrowser::PageClickMessage)
        Handled = OnPageNumberClick(static_cast<INT>(wParam));
    return Handled ? 1 : 0;
    unguard;
}

// Life cycle.

void NCListCtrl::ShowWindow()
{
    guard(NCListCtrl::ShowWindow);
    NCWnd::ShowWindow();
    ResizeScrollBar();
    unguard;
}

void NCListCtrl::DestroyChild(NCWnd* Child)
{
    // The child is unregistered while it still exists, so the parent keeps no entry for a deleted
    // window.
    if (NCWndHandle* Handle = Child->GetHandle())
        UnRegisterChildWindow(Handle);
    delete Child;
}

void NCListCtrl::DestroyGauge(NCLVDataRecord& Row)
{
    NCLVData* Cell = Row.GetGaugeCell();
    if (!Cell || !Cell->Gauge)
        return;
    DestroyChild(Cell->Gauge);
    // Cleared so that a second call for the same row finds no gauge and does nothing.
    Cell->Gauge = nullptr;
}

void NCListCtrl::DestroyRows()
{
    for (NCLVDataRecord* Row : m_Rows)
    {
        // The gauge is reached through its row, so it has to go before the row is deleted.
        DestroyGauge(*Row);
        delete Row;
    }
    m_Rows.Empty();
}

// Clearing also destroys the rows' gauges and the header windows, which would otherwise stay
// drawn as children without a column behind them.
void NCListCtrl::Clear()
{
    guard(NCListCtrl::Clear);
    DestroyRows();
    // Right to left, so that no header outlives the one it is anchored to.
    for (INT Column = m_Columns.Num() - 1; Column >= 0; --Column)
        DestroyChild(m_Columns[Column]);
    m_Columns.Empty();
    for (NCSliderBar* Slider : {m_pVerticalSlider, m_pHorizontalSlider})
    {
        if (Slider)
            Slider->Clear();
    }
    m_nSelectedNum = m_nPointedNum = -1;
    m_nStartRow = m_nRowCount = 0;
    unguard;
}

INT NCListCtrl::OnDestroy()
{
    guard(NCListCtrl::OnDestroy);
    // Rows go first, while this window can still unregister their gauges. Headers, buttons and
    // sliders are only forgotten here, not deleted as Clear does with the headers.
    DestroyRows();
    m_Columns.Empty();
    m_pUpButton = m_pDownButton = m_pLeftButton = m_pRightButton = nullptr;
    m_pVerticalSlider = m_pHorizontalSlider = nullptr;
    m_pPageBrowser = nullptr;
    m_nSelectedNum = m_nPointedNum = -1;
    m_nHorizontalOffset = m_nStartRow = m_nRowCount = 0;
    if (m_pScriptHandle && m_pScriptHandle->GetTargetWnd() == this)
        m_pScriptHandle->SetTargetWnd(nullptr);
    return NControl::OnDestroy();
    unguard;
}

void NCListCtrl::CreateScriptHandle()
{
    guard(NCListCtrl::CreateScriptHandle);
    CreateScriptHandleT<UListCtrlHandle>();
    unguard;
}

INT NCListCtrl::OnCreate()
{
    guard(NCListCtrl::OnCreate);
    NControl::OnCreate();
    // Only textures are loaded at this point; the scroll bars and page browser wait for the first
    // column.
    m_pSelectTexture = NCObject::LoadTexture(TEXT("QvUI_CH3.ListCtrl.TextSelect"), 1);
    m_pSelectEndTexture = NCObject::LoadTexture(TEXT("QvUI_CH3.ListCtrl.TextSelect2"), 1);
    m_pStripeTexture = NCObject::LoadTexture(TEXT("QvUI_CH3.Etc.textbackline"), 1);
    return 1;
    unguard;
}
