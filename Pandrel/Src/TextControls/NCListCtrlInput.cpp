// NCListCtrl: the row under the pointer, clicks, double clicks, the wheel and the selection.
#include "TextControls/NCListCtrl.h"

#include "Binding/UIScript.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <algorithm>

namespace
{
constexpr INT ListInputWheelDelta = 120;

}

// Turns a window point into a row index, or -1 when it lies outside the list, on the header or
// below the last row. Position counts rows on the page while Row counts them in the list, so with
// m_nStartRow 10 a point on the third visible row gives 12.
INT NCListCtrl::GetPointedNum(INT X, INT Y)
{
    const INT LocalX = static_cast<INT>(static_cast<FLOAT>(X) - m_fX);
    const INT LocalY = static_cast<INT>(static_cast<FLOAT>(Y) - m_fY);
    const INT Width = static_cast<INT>(m_fWidth);
    if (LocalX < 0 || LocalX > Width || LocalY < m_nHeaderHeight || LocalY > static_cast<INT>(m_fHeight))
        return -1;
    for (INT Position = 0, Row = m_nStartRow; Row < m_nStartRow + m_nShowRow && Row < m_nRowCount;
         ++Position, ++Row)
    {
        if (LocalX < Width && RowTop(Position) <= LocalY && LocalY < RowTop(Position + 1))
            return Row;
    }
    return -1;
}

INT NCListCtrl::OnMouseMove(WPARAM, LPARAM Point)
{
    guard(NCListCtrl::OnMouseMove);
    const INT X = PointLParamX(Point);
    const INT Y = PointLParamY(Point);
    // Kept because the wheel moves the rows without a mouse move: OnMouseWheel repeats the hit
    // test with this point, and the tooltip can be placed at it.
    m_fLastPointerX = static_cast<FLOAT>(X);
    m_fLastPointerY = static_cast<FLOAT>(Y);
    m_nPointedNum = GetPointedNum(X, Y);
    return 1;
    unguard;
}

INT NCListCtrl::OnMouseOut(WPARAM wParam, LPARAM lParam)
{
    guard(NCListCtrl::OnMouseOut);
    NControl::OnMouseOut(wParam, lParam);
    m_nPointedNum = -1;
    return 1;
    unguard;
}

INT NCListCtrl::OnMouseWheel(WPARAM wParam, LPARAM)
{
    guard(NCListCtrl::OnMouseWheel);
    if (!IsEnabled() || (m_nStyle & LCS_NoWheel))
        return 1;
    // The high word is a signed distance: 0xFF88 reads as -120 and gives -1 notch. Distances under
    // 120 divide to 0.
    const INT Notches = static_cast<SWORD>((static_cast<UINT>(wParam) >> 16) & 0xFFFF) / ListInputWheelDelta;
    // Positive notches scroll up and stop at row 0. Scrolling down stops once the last row reaches
    // the page's bottom: with 20 rows and 5 shown, one notch moves the start from 12 to 13, but
    // from 14 the test 20 - 14 - 1 > 5 fails and the start becomes 15.
    if (Notches > 0)
        m_nStartRow = m_nStartRow > Notches ? m_nStartRow - Notches : 0;
    else if (m_nRowCount - m_nStartRow + Notches > m_nShowRow)
        m_nStartRow -= Notches;
    else
        m_nStartRow = m_nRowCount >= m_nShowRow ? m_nRowCount - m_nShowRow : 0;
    SetVerticalSliderToStartRow();
    m_nPointedNum =
        GetPointedNum(static_cast<INT>(m_fLastPointerX), static_cast<INT>(m_fLastPointerY));
    return 1;
    unguard;
}

INT NCListCtrl::OnLButtonDown(WPARAM, LPARAM Point)
{
    guard(NCListCtrl::OnLButtonDown);
    if (!IsEnabled())
        return 1;
    const INT OldSelection = m_nSelectedNum;
    m_nSelectedNum = m_nPointedNum = GetPointedNum(PointLParamX(Point), PointLParamY(Point));
    // The event goes out only when a click takes the selection from a row to no row.
    if (OldSelection != -1 && m_nSelectedNum == -1)
    {
        NCParam Param;
        Param.AddParam(TEXT("ListCtrlName"), GetWindowName());
        ExecuteUIEvent(DeselectEvent, Param.GetText());
    }
    if (m_Rows.IsValidIndex(m_nSelectedNum))
    {
        if (UUIScript* Script = GetUIScript())
            Script->eventOnClickListCtrlRecord(GetWindowName());
    }
    return 1;
    unguard;
}

INT NCListCtrl::OnLButtonDblClick(WPARAM, LPARAM Point)
{
    guard(NCListCtrl::OnLButtonDblClick);
    if (!IsEnabled())
        return 1;
    m_nSelectedNum = m_nPointedNum = GetPointedNum(PointLParamX(Point), PointLParamY(Point));
    if (!m_Rows.IsValidIndex(m_nSelectedNum))
        return 1;
    SendEventMessage(m_nSelectedNum);
    if (UUIScript* Script = GetUIScript())
        Script->eventOnDBClickListCtrlRecord(GetWindowName());
    return 1;
    unguard;
}

void NCListCtrl::SetSelectedNum(INT Index, INT bScroll)
{
    guard(NCListCtrl::SetSelectedNum);
    // An index of -1 is accepted and clears the selection.
    if (Index < -1 || Index >= m_Rows.Num())
        return;
    m_nSelectedNum = Index;
    if (!bScroll)
        return;
    // A row past the first page is brought to the page's bottom: with 5 rows shown, index 7 starts
    // the page at 3.
    m_nStartRow = Index <= m_nShowRow - 1 ? 0 : Index - m_nShowRow + 1;
    ResizeScrollBar();
    unguard;
}
