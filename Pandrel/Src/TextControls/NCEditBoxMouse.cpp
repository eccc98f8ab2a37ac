// NCEditBox: the mouse. A click places the caret between the characters nearest the pointer and
// starts a selection that a drag with the button held extends; a double click selects all.
#include "TextControls/NCEditBox.h"

#include "TextControls/NCAutoCompleteWnd.h"
#include "TextControls/NCIME.h"
#include "TextControls/NCIMEManager.h"

#include <algorithm>

namespace
{
// Dragging within this distance of an edge scrolls.
constexpr INT DragScrollZone = 10;
}

INT NCEditBox::OnLButtonDown(WPARAM, LPARAM Point)
{
    guard(NCEditBox::OnLButtonDown);
    // A running composition is finished first, so the steps below work on settled text.
    if (m_pIMEManager && m_pIMEManager->GetIMEStatus() == NCIME::StatusComposing)
        m_pIMEManager->FinalizeString();
    // The pointer is made relative to the box's left edge, the same base as the caret position
    // that painting stores.
    const INT Distance = PointLParamX(Point) - static_cast<INT>(m_fX);
    INT Passed = 0;
    TArray<FString> Part;
    if (Distance < m_nCaretX)
    {
        // The positions are fetched again in each round because every step moves one across the
        // caret. The stored caret position stays fixed meanwhile, and Passed holds the distance
        // covered.
        for (GetPartPositions(1, Part); Part.Num() > 0; GetPartPositions(1, Part))
        {
            const INT Width = GetPositionTextWidth(Part.Last(), 0);
            // With the caret at 50, a click at 35 and characters 10 wide, the first test compares
            // 5 with 15 and steps. The second compares 15 with 15 and stops, leaving the caret at
            // 40. A refused step also ends the loop.
            if (Passed + Width / 2 >= m_nCaretX - Distance || !StepCaretLeft(1))
                break;
            Passed += Width;
        }
    }
    else if (Distance > m_nCaretX)
    {
        for (GetPartPositions(0, Part); Part.Num() > 0; GetPartPositions(0, Part))
        {
            const INT Width = GetPositionTextWidth(Part[0], 0);
            if (Distance - m_nCaretX < Width / 2 + Passed || !StepCaretRight(1))
                break;
            Passed += Width;
        }
    }
    m_bSelecting = 1;
    // A click that moves the caret by nothing has not cleared the old selection yet, so it is done
    // here.
    ClearSelection();
    return 1;
    unguard;
}

INT NCEditBox::OnMouseMove(WPARAM, LPARAM Point)
{
    guard(NCEditBox::OnMouseMove);
    if (!m_bSelecting)
        return 0;
    const INT Pointer = PointLParamX(Point) - static_cast<INT>(m_fX);
    const UBOOL bMasked = m_nEditType == EDIT_Password;
    const INT Total = GetTextLength() + m_strComposition.Len();
    // The selection is measured afresh from the caret on every move, so it shrinks as readily as
    // it grows when the pointer turns back.
    ClearSelection();
    if (Total < m_nShowStart)
        AdjustShowStartNum();
    TArray<FString> Part;
    if (Pointer < m_nCaretX)
    {
        GetPartPositions(1, Part);
        for (INT Index = Part.Num() - 1; Index >= 0 && m_nSelectionWidth < m_nCaretX - Pointer; --Index)
        {
            // A position counts whole as soon as the pointer reaches into it: with widths of 10, a
            // pointer 12 pixels away selects 2 positions, 20 wide.
            m_nSelectionWidth += GetPositionTextWidth(Part[Index], bMasked);
            --m_nSelectionLength;
        }
    }
    else if (Pointer > m_nCaretX)
    {
        INT Distance = Pointer - m_nCaretX;
        if (m_nCaretX == 0)
            Distance += GetStrWidth(m_strBack.Left(m_nShowStart)) - GetStrWidth(m_strFore);
        GetPartPositions(0, Part);
        for (INT Index = 0; Index < Part.Num() && m_nSelectionWidth < Distance; ++Index)
        {
            m_nSelectionWidth += GetPositionTextWidth(Part[Index], bMasked);
            ++m_nSelectionLength;
        }
    }
    // The limit comes before the text is cut at the show start below, which must lie within it.
    m_nShowStart = std::clamp(m_nShowStart, 0, Total);
    const INT Width = static_cast<INT>(m_fWidth);
    const FString Shown = (m_strFore + m_strComposition + m_strBack).Mid(m_nShowStart);
    // Each mouse message scrolls by one position at most, and to the right only while the text
    // still reaches the edge zone.
    if (Pointer > Width - DragScrollZone && GetStrWidth(Shown) > Width - DragScrollZone)
        ++m_nShowStart;
    else if (Pointer < DragScrollZone && m_nShowStart > 0)
        --m_nShowStart;
    return 1;
    unguard;
}

INT NCEditBox::OnMouseMoveWrapper(WPARAM wParam, LPARAM Point)
{
    return OnMouseMove(wParam, Point);
}

INT NCEditBox::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCEditBox::OnLButtonUp);
    // A release over the suggestion list belongs to the list, which closes when it has handled the
    // message.
    if (m_bAutoComplete && m_pAutoCompleteWnd &&
        m_pAutoCompleteWnd->IsInclude(PointLParamX(Point), PointLParamY(Point)))
    {
        if (m_pAutoCompleteWnd->DispatchWndMsg(WM_LBUTTONUP, wParam, Point))
            SetExpandMode(0);
        return 1;
    }
    // Only the dragging ends; the selection itself stays for the keys to use.
    m_bSelecting = 0;
    return 1;
    unguard;
}

INT NCEditBox::OnLButtonDblClick(WPARAM, LPARAM)
{
    guard(NCEditBox::OnLButtonDblClick);
    // Selecting waits for an idle input method, but the double-click event below is sent either
    // way.
    if (IsIMEIdle())
        AllSelect();
    SendEventMessage(NOTIFY_DoubleClick);
    return 1;
    unguard;
}
