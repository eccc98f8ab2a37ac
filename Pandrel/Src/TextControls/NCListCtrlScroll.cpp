// NCListCtrl: the scroll bars' parts and layout, row and column scrolling, and paging with the
// page browser.
#include "TextControls/NCListCtrl.h"

#include "Controls/NCPushButton.h"
#include "Controls/NCSliderBar.h"
#include "TextControls/NCHeaderCtrl.h"
#include "TextControls/NCPageBrowser.h"
#include "Window/NWndUtil.h"

#include <algorithm>

namespace
{
using ListScrollLook = FDefaultScrollBarTextures;
constexpr FLOAT ListScrollExtent = static_cast<FLOAT>(NCListCtrl::BarExtent);

NCPoint ListScrollOffset(INT X, INT Y)
{
    return NCPoint{static_cast<FLOAT>(X), static_cast<FLOAT>(Y)};
}

// Shows the part and anchors its point to the same point of its parent.
void ListScrollReanchor(NCWnd* Part, INT Point, INT X, INT Y)
{
    // The vertical bar's parts are not created under LCS_NoVerticalBar, so a null part is accepted
    // here.
    if (!Part)
        return;
    Part->ShowWindow();
    // The layout runs again whenever a bar appears or goes, so the previous anchor is cleared
    // before the new one is set.
    Part->ClearAnchor();
    Part->SetAnchor(Point, ListScrollOffset(X, Y));
}
}

// The parts.

void NCListCtrl::InitScrollBar()
{
    guard(NCListCtrl::InitScrollBar);
    if (!(m_nStyle & LCS_NoVerticalBar))
        CreateVerticalScrollBar();
    CreateHorizontalScrollBar();
    RearrangeScrollBar();
    InitScrollBarSize();
    unguard;
}

// Stacks the up button, slider and down button along the right edge below the header. The slider
// gets the height left after the header and two buttons, but at least 1, so a very low list does
// not give it a zero or negative height.
void NCListCtrl::CreateVerticalScrollBar()
{
    guard(NCListCtrl::CreateVerticalScrollBar);
    const NCRect Client = GetClientRect();
    const FLOAT Right = Client.Width - ListScrollExtent;
    const FLOAT Header = static_cast<FLOAT>(m_nHeaderHeight);
    m_pUpButton = new NCPushButton(ListScrollLook::Up, ListScrollLook::UpPushed);
    m_pUpButton->SetPosition(Right, Header, ListScrollExtent, ListScrollExtent);
    m_pDownButton = new NCPushButton(ListScrollLook::Down, ListScrollLook::DownPushed);
    m_pDownButton->SetPosition(Right, Client.Height - ListScrollExtent, ListScrollExtent, ListScrollExtent);
    m_pVerticalSlider =
        new NCSliderBar(ListScrollLook::ThumbTop, ListScrollLook::ThumbMiddle, ListScrollLook::ThumbBottom, 0);
    m_pVerticalSlider->SetPosition(Right, Header + ListScrollExtent, ListScrollExtent,
                                   std::max(Client.Height - 2 * ListScrollExtent - Header, 1.f));
    const struct
    {
        NControl* Part;
        INT Identity;
        const TCHAR* Suffix;
    } Parts[] = {{m_pUpButton, UpButtonID, TEXT(".UpBtn")},
                 {m_pDownButton, DownButtonID, TEXT(".DownBtn")},
                 {m_pVerticalSlider, VerticalSliderID, TEXT(".VSlider")}};
    for (const auto& Part : Parts)
    {
        Part.Part->SetControlID(Part.Identity);
        Part.Part->SetFullPathName(GetFullPathNameW() + Part.Suffix);
        RegisterChildWindow(Part.Part, 0);
    }
    unguard;
}

// Lays the left button, slider and right button along the bottom edge. A paged list moves them up
// by one bar extent, because InitPageBrowser anchors the browser at the bottom. AdjustHSB uses the
// same shift.
void NCListCtrl::CreateHorizontalScrollBar()
{
    guard(NCListCtrl::CreateHorizontalScrollBar);
    const NCRect Client = GetClientRect();
    const FLOAT Y = Client.Height - ListScrollExtent * ((m_nStyle & LCS_Paged) ? 2.f : 1.f);
    m_pLeftButton = new NCPushButton(TEXT("QvUI_CH3.ScrollBar.ScrollBarLeftBtn"),
                                     TEXT("QvUI_CH3.ScrollBar.ScrollBarLeftOnBtn"));
    m_pLeftButton->SetPosition(0.f, Y, ListScrollExtent, ListScrollExtent);
    m_pRightButton = new NCPushButton(TEXT("QvUI_CH3.ScrollBar.ScrollBarRightBtn"),
                                      TEXT("QvUI_CH3.ScrollBar.ScrollBarRightOnBtn"));
    m_pRightButton->SetPosition(Client.Width - ListScrollExtent, Y, ListScrollExtent, ListScrollExtent);
    m_pHorizontalSlider = new NCSliderBar(TEXT("QvUI_CH3.ScrollBar.HorizontalSliderBarLeft"),
                                          TEXT("QvUI_CH3.ScrollBar.HorizontalSliderBarCenter"),
                                          TEXT("QvUI_CH3.ScrollBar.HorizontalSliderBarRight"), 1);
    m_pHorizontalSlider->SetPosition(ListScrollExtent, Y, std::max(Client.Width - 2 * ListScrollExtent, 1.f),
                                     ListScrollExtent);
    const struct
    {
        NControl* Part;
        INT Identity;
        const TCHAR* Suffix;
    } Parts[] = {{m_pLeftButton, LeftButtonID, TEXT(".LeftBtn")},
                 {m_pRightButton, RightButtonID, TEXT(".RightBtn")},
                 {m_pHorizontalSlider, HorizontalSliderID, TEXT(".HSlider")}};
    for (const auto& Part : Parts)
    {
        Part.Part->SetControlID(Part.Identity);
        Part.Part->SetFullPathName(GetFullPathNameW() + Part.Suffix);
        RegisterChildWindow(Part.Part, 0);
    }
    unguard;
}

void NCListCtrl::SetScrollButtonTime()
{
    if (m_pUpButton && m_pDownButton)
    {
        m_pUpButton->SetRepeatInterval(ButtonRepeatInterval);
        m_pDownButton->SetRepeatInterval(ButtonRepeatInterval);
    }
    if (m_pLeftButton && m_pRightButton)
    {
        m_pLeftButton->SetRepeatInterval(ButtonRepeatInterval);
        m_pRightButton->SetRepeatInterval(ButtonRepeatInterval);
    }
}

// Gives the sliders their first values. The total row count and header width are not used yet;
// ResizeScrollBar passes them when rows are added or removed.
void NCListCtrl::InitScrollBarSize()
{
    SetScrollButtonTime();
    if (m_pVerticalSlider)
    {
        m_pVerticalSlider->SetMaxColumn(m_nStartRow, m_nShowRow);
        m_pVerticalSlider->SetCurrentColumn(m_nStartRow);
    }
    if (m_pHorizontalSlider)
    {
        m_pHorizontalSlider->SetMaxColumn(m_nHorizontalOffset, static_cast<INT>(m_fWidth));
        m_pHorizontalSlider->SetCurrentColumn(m_nHorizontalOffset);
    }
}

void NCListCtrl::InitPageBrowser()
{
    guard(NCListCtrl::InitPageBrowser);
    // Other styles get no page browser, which is why the paging methods test the pointer before
    // using it.
    if (!(m_nStyle & LCS_Paged))
        return;
    m_pPageBrowser = new NCPageBrowser;
    m_pPageBrowser->SetControlID(PageBrowserID);
    m_pPageBrowser->SetFullPathName(GetFullPathNameW() + TEXT(".PageBrowser"));
    m_pPageBrowser->SetPosition(0.f, 0.f, ListScrollExtent, ListScrollExtent);
    RegisterChildWindow(m_pPageBrowser, NCWS_Shown);
    m_pPageBrowser->SetAnchor(ANCHOR_BottomCenter, ListScrollOffset(0, 0));
    m_pPageBrowser->Init();
    unguard;
}

// Layout.

void NCListCtrl::ResizeScrollBar()
{
    guard(NCListCtrl::ResizeScrollBar);
    // Counted again from m_Rows, so code that adds or removes rows does not have to keep
    // m_nRowCount itself.
    m_nRowCount = m_Rows.Num();
    if (m_pVerticalSlider)
    {
        // The range is set before the position, so the slider gets the start row together with the
        // row count it belongs to.
        m_pVerticalSlider->SetMaxColumn(m_nRowCount, m_nShowRow);
        m_pVerticalSlider->SetCurrentColumn(m_nStartRow);
    }
    if (m_pHorizontalSlider)
    {
        m_pHorizontalSlider->SetMaxColumn(GetWidthOfAllHeader(), static_cast<INT>(m_fWidth));
        m_pHorizontalSlider->SetCurrentColumn(m_nHorizontalOffset);
    }
    unguard;
}

// Decides which bars are needed and lays them out only when that changes. The vertical bar depends
// on the row count against the page, the horizontal one on the total header width against the
// list. Showing or hiding the horizontal bar can also change m_nShowRow, so callers run
// ResizeScrollBar afterwards to pass the new page size to the slider.
void NCListCtrl::RearrangeScrollBar()
{
    guard(NCListCtrl::RearrangeScrollBar);
    m_nRowCount = m_Rows.Num();
    const INT bNeeded = m_nShowRow < m_nRowCount;
    if (bNeeded != m_bVerticalBar)
    {
        m_bVerticalBar = bNeeded;
        AdjustVSB(m_bHorizontalBar, bNeeded);
    }
    const INT HeadersWidth = GetWidthOfAllHeader();
    const INT Width = static_cast<INT>(m_fWidth);
    const UBOOL bPaged = (m_nStyle & LCS_Paged) != 0;
    if (HeadersWidth > Width && !m_bHorizontalBar)
    {
        m_bHorizontalBar = 1;
        // The bar takes the place of the page's last row; a page keeps at least one row.
        if (!bPaged && m_nShowRow > 1)
        {
            --m_nShowRow;
            // Remembers that a row was really given up, so that hiding the bar does not add one
            // that was never taken.
            m_bRowTakenByBar = 1;
            // Keeps the last row in view when the page shrinks. With 20 rows, a start of 10 and a
            // page going from 10 to 9, the sum 19 reaches 19 and the start becomes 11, showing
            // rows 11 to 19.
            if (m_nStartRow + m_nShowRow >= m_nRowCount - 1)
                m_nStartRow = std::max(m_nRowCount - m_nShowRow, 0);
        }
        AdjustHSB(1);
        // The vertical bar is laid out again because its length and its down button's place depend
        // on the horizontal bar.
        AdjustVSB(m_bHorizontalBar, m_bVerticalBar);
    }
    else if (HeadersWidth <= Width && m_bHorizontalBar)
    {
        m_nHorizontalOffset = 0;
        m_bHorizontalBar = 0;
        if (!bPaged && m_bRowTakenByBar)
        {
            ++m_nShowRow;
            m_bRowTakenByBar = 0;
            // The regained row would leave the page reaching past the end: with 20 rows, a start
            // of 11 and a page back at 10, the start becomes 10.
            if (m_nStartRow + m_nShowRow >= m_nRowCount)
                m_nStartRow = std::max(m_nRowCount - m_nShowRow, 0);
        }
        AdjustHSB(0);
        AdjustVSB(m_bHorizontalBar, m_bVerticalBar);
    }
    unguard;
}

void NCListCtrl::AdjustVSB(INT bHorizontalBar, INT bNeeded)
{
    guard(NCListCtrl::AdjustVSB);
    if (!bNeeded)
    {
        HideScrollBar();
        return;
    }
    ListScrollReanchor(m_pUpButton, ANCHOR_TopRight, 0, m_nHeaderHeight);
    ListScrollReanchor(m_pDownButton, ANCHOR_BottomRight, 0, bHorizontalBar ? -BarExtent : 0);
    if (m_pVerticalSlider)
    {
        // The slider takes the list's height less the header and the buttons, and less again when
        // the horizontal bar is there. For a height of 200 and a header of 20 that is 150, or 135
        // with the horizontal bar.
        m_pVerticalSlider->SetWindowSizeRel(0.f, 1.f, BarExtent, -((bHorizontalBar ? 45 : 30) + m_nHeaderHeight),
                                            nullptr);
        ListScrollReanchor(m_pVerticalSlider, ANCHOR_TopRight, 0, m_nHeaderHeight + BarExtent);
    }
    unguard;
}

void NCListCtrl::AdjustHSB(INT bShown)
{
    guard(NCListCtrl::AdjustHSB);
    if (!bShown)
    {
        NWndUtil::ShowWindows({m_pLeftButton, m_pRightButton, m_pHorizontalSlider}, 0);
        return;
    }
    const INT Dy = (m_nStyle & LCS_Paged) ? -BarExtent : 0;
    ListScrollReanchor(m_pLeftButton, ANCHOR_BottomLeft, 0, Dy);
    ListScrollReanchor(m_pRightButton, ANCHOR_BottomRight, 0, Dy);
    if (m_pHorizontalSlider)
    {
        m_pHorizontalSlider->SetWindowSizeRel(1.f, 0.f, -2 * BarExtent, BarExtent, nullptr);
        ListScrollReanchor(m_pHorizontalSlider, ANCHOR_BottomLeft, BarExtent, Dy);
    }
    unguard;
}

// Rows.

void NCListCtrl::SetVerticalSliderToStartRow()
{
    if (m_pVerticalSlider)
        m_pVerticalSlider->SetCurrentColumn(m_nStartRow);
}

// Scrolls up and stops at row 0, so callers may pass more rows than there are above;
// OnFirstPageBtnClick passes the whole row count. Nothing happens while all rows fit on one page.
void NCListCtrl::DecreaseStartRow(INT Rows)
{
    if (!IsEnabled() || m_nShowRow >= m_nRowCount)
        return;
    m_nStartRow = std::max(m_nStartRow - Rows, 0);
    SetVerticalSliderToStartRow();
}

void NCListCtrl::IncreaseStartRow()
{
    if (!IsEnabled() || m_nShowRow >= m_nRowCount)
        return;
    // The last allowed start fills the page to the end: 20 rows with 5 shown stop at 15.
    m_nStartRow = std::min(m_nStartRow + 1, m_nRowCount - m_nShowRow);
    SetVerticalSliderToStartRow();
}

// Unlike IncreaseStartRow, this does not limit the result, because a last page may be only partly
// filled. The caller has to make sure that the new start lies within the list, as
// OnNextPageBtnClick does.
void NCListCtrl::IncreaseStartRowPB(INT Rows)
{
    if (!IsEnabled() || m_nShowRow >= m_nRowCount)
        return;
    m_nStartRow += Rows;
    SetVerticalSliderToStartRow();
}

INT NCListCtrl::OnVerticalScrollMove(INT Position)
{
    // The slider is the source of this position, so it is not set again.
    m_nStartRow = Position;
    return 1;
}

INT NCListCtrl::OnUpBtnClick()
{
    DecreaseStartRow(1);
    return 1;
}

INT NCListCtrl::OnDownBtnClick()
{
    IncreaseStartRow();
    return 1;
}

// Columns.

INT NCListCtrl::OnHorizontalScrollMove(INT Position)
{
    // The cells follow at the next OnPaint, which starts from this offset, while the headers have
    // to be moved here.
    m_nHorizontalOffset = Position;
    MoveHeadersToOffset();
    return 1;
}

INT NCListCtrl::OnRightBtnClick()
{
    if (!IsEnabled())
        return 1;
    // The furthest offset brings the last column's right edge to the list's edge: headers of 500
    // in a width of 300 stop at 200. Headers of 250 would give -50, which the outer maximum turns
    // into 0.
    m_nHorizontalOffset =
        std::max(std::min(m_nHorizontalOffset + ColumnStep, GetWidthOfAllHeader() - static_cast<INT>(m_fWidth)), 0);
    MoveHeadersToOffset();
    // The slider is updated only while it is shown; ResizeScrollBar sets its position in any case.
    if (m_pHorizontalSlider && m_pHorizontalSlider->IsShowWindow(0))
        m_pHorizontalSlider->SetCurrentColumn(m_nHorizontalOffset);
    return 1;
}

INT NCListCtrl::OnLeftBtnClick()
{
    if (!IsEnabled())
        return 1;
    m_nHorizontalOffset = std::max(m_nHorizontalOffset - ColumnStep, 0);
    MoveHeadersToOffset();
    if (m_pHorizontalSlider && m_pHorizontalSlider->IsShowWindow(0))
        m_pHorizontalSlider->SetCurrentColumn(m_nHorizontalOffset);
    return 1;
}

// Paging.

UBOOL NCListCtrl::IsFirstPage() const
{
    return m_nStartRow == 0;
}

// True only when the start row is exactly the first row of the last page. With 23 rows and 10
// shown, 23 - 22 % 10 is 21, which matches a start of 20. For an empty list with the same page
// size, -1 % 10 is -1, so a start of 0 also counts as the last page. m_nShowRow must not be 0.
UBOOL NCListCtrl::IsLastPage() const
{
    return m_nStartRow + 1 == m_nRowCount - (m_nRowCount - 1) % m_nShowRow;
}

void NCListCtrl::CheckPBButtonEnable()
{
    if (!m_pPageBrowser)
        return;
    m_pPageBrowser->EnablePrevPage(!IsFirstPage());
    m_pPageBrowser->EnableNextPage(!IsLastPage());
}

// Brings the browser in line with the start row, page size and row count. m_nRowCount has to be
// current, so InsertData calls this only after the scroll bar methods have counted the rows.
void NCListCtrl::RecalculatePageBrowser()
{
    guard(NCListCtrl::RecalculatePageBrowser);
    if (!m_pPageBrowser)
        return;
    m_pPageBrowser->SetCurrentPageColor(m_nStartRow, m_nShowRow);
    m_pPageBrowser->RenumberingPageGroup();
    m_pPageBrowser->ResetShowPageNumber(m_nRowCount, m_nShowRow);
    CheckPBButtonEnable();
    unguard;
}

INT NCListCtrl::OnPageNumberClick(INT Page)
{
    // Page counts from 0: page 2 with 10 rows shown starts at row 20. It is not checked against
    // the row count.
    m_nStartRow = Page * m_nShowRow;
    if (m_pPageBrowser)
        m_pPageBrowser->SetCurrentPageColor(m_nStartRow, m_nShowRow);
    SetVerticalSliderToStartRow();
    CheckPBButtonEnable();
    return 1;
}

INT NCListCtrl::OnFirstPageBtnClick()
{
    // The row count is at least as large as the start row, so the limit in DecreaseStartRow leads
    // to row 0.
    DecreaseStartRow(m_nRowCount);
    RecalculatePageBrowser();
    return 1;
}

INT NCListCtrl::OnLastPageBtnClick()
{
    // Rounds the last row's index down to a page start: 23 rows with 10 shown give 22 - 2 = 20.
    // The maximum covers an empty list with a page of one row, where the result would be -1.
    m_nStartRow = std::max((m_nRowCount - 1) - (m_nRowCount - 1) % m_nShowRow, 0);
    if (m_pPageBrowser)
        m_pPageBrowser->SetCurrentPageColor(m_nStartRow, m_nShowRow);
    SetVerticalSliderToStartRow();
    RecalculatePageBrowser();
    return 1;
}

// Jumps to the first page of the next group, not to the next page. If a group held 10 pages of 5
// rows, a start of 35 would lead to 35 + 50 - 35 = 50. With only 45 rows that is past the end, so
// the last page, starting at 40, is shown instead.
INT NCListCtrl::OnNextPageBtnClick()
{
    const INT Group = NCPageBrowser::PagesPerGroup * m_nShowRow;
    const INT Next = m_nStartRow + Group - m_nStartRow % Group;
    if (Next >= m_nRowCount)
        return OnLastPageBtnClick();
    IncreaseStartRowPB(Next - m_nStartRow);
    RecalculatePageBrowser();
    return 1;
}

// Jumps to the last page of the previous group. With groups of 50 rows and pages of 5, a start of
// 60 goes back 5 + 10 rows to 45. Within the first group the step exceeds the start row, and
// DecreaseStartRow stops at 0.
INT NCListCtrl::OnPrevPageBtnClick()
{
    DecreaseStartRow(m_nShowRow + m_nStartRow % (NCPageBrowser::PagesPerGroup * m_nShowRow));
    RecalculatePageBrowser();
    return 1;
}
