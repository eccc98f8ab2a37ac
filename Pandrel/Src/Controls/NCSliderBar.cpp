// NCSliderBar: the thumb's size and place, its drag and its paint. A track too short for the
// thumb (or none at all) leaves no room to move: the thumb stays at the start and no position is
// ever computed from an empty track.
#include "Controls/NCSliderBar.h"

#include "Window/NCGDevice.h"

#include <algorithm>

// Implements a scroll bar whose thumb length shows how much of a range one page covers.
// SetMaxColumn turns range and page size into the thumb length and the free track, and
// SetCurrentColumn turns a position into a thumb offset, so it relies on SetMaxColumn having run.
// A drag goes the other way: the press stores the grab offset, each move shifts the thumb, derives
// the position from it and sends it as an event. Thumb offsets are pixels from the window's own
// origin, which painting and hit testing share.
IMPLEMENT_SCRIPT_CLASS(NCSliderBar)

namespace
{
// Flag in a mouse message's wParam; OnMouseMove tests it on each move, so a drag whose release
// never arrived here does not go on with the button up.
constexpr WPARAM LeftButtonHeld = 0x0001;
// The thumb pieces: the end pieces are 8 long, all are 15 across.
constexpr INT PieceAcross = 15;
constexpr INT EndPieceLength = 8;
constexpr BYTE FullAlpha = 255;

UTexture* LoadPiece(const FString& Name)
{
    return NCObject::LoadTexture(Name, 1);
}
}

NCSliderBar::NCSliderBar() = default;

NCSliderBar::NCSliderBar(const FString& First, const FString& Middle, const FString& Last, UBOOL bHorizontal)
    : m_bHorizontal(bHorizontal), m_pFirstTexture(LoadPiece(First)), m_pMiddleTexture(LoadPiece(Middle)),
      m_pLastTexture(LoadPiece(Last))
{
}

// The thumb offset is not touched here. Since SetCurrentColumn scales by m_nFreeTrack, it has to
// be called after a change of range or page for the thumb to match.
void NCSliderBar::SetMaxColumn(INT Range, INT PageSize)
{
    guard(NCSliderBar::SetMaxColumn);
    m_nRange = Range;
    m_nPageSize = PageSize;
    const FLOAT Track = TrackLength();
    // The second test keeps zero or negative ranges away from the division below, even when the
    // page size is negative.
    if (Range > PageSize && Range > 0)
    {
        // The thumb takes the share of the track that the page takes of the range: page 20 of
        // range 100 on a track of 200 gives 40, leaving 160 free.
        m_nThumbLength = static_cast<INT>(static_cast<FLOAT>(PageSize) * Track / static_cast<FLOAT>(Range));
        NCWindowBase* Parent = GetParentWnd();
        // The bar comes back only under a visible parent, and only if it is hidden now.
        if (Parent && Parent->IsShowWindow(0) && !IsShowWindow(0))
            ShowWindow();
    }
    else
    {
        m_nThumbLength = static_cast<INT>(Track);
        HideWindow();
    }
    // The minimum also applies to the hidden bar. It can exceed a short track, which is why the
    // free track is clamped below.
    if (m_nThumbLength < MinThumbLength)
        m_nThumbLength = MinThumbLength;
    m_nFreeTrack = static_cast<INT>(Track - static_cast<FLOAT>(m_nThumbLength));
    if (m_nFreeTrack < 0)
        m_nFreeTrack = 0;
    unguard;
}

void NCSliderBar::SetCurrentColumn(INT Position)
{
    guard(NCSliderBar::SetCurrentColumn);
    m_nCurrentPos = Position;
    const INT Scrollable = m_nRange - m_nPageSize;
    // The product is taken in 64 bits so that a long range cannot overflow it. With 160 free,
    // range 100 and page 20, position 40 gives 160 * 40 / 80 = 80. Position itself is not clamped.
    m_nThumbPos = Scrollable > 0 ? static_cast<INT>(static_cast<SQWORD>(m_nFreeTrack) * Position / Scrollable) : 0;
    unguard;
}

void NCSliderBar::Clear()
{
    m_nThumbPos = 0;
    m_nCurrentPos = 0;
    m_nPageSize = 0;
    // A zero length makes OnPaint skip the thumb until SetMaxColumn computes a new one.
    m_nThumbLength = 0;
    m_nGrabOffset = 0;
    m_bDragging = 0;
}

// Subtracts the window's origin from the pointer coordinate, giving a value that compares directly
// with m_nThumbPos.
INT NCSliderBar::PointAlongTrack(LPARAM Point) const
{
    const UINT Packed = static_cast<UINT>(Point);
    if (m_bHorizontal)
        return static_cast<INT>(static_cast<FLOAT>(PointLParamX(Packed)) - m_fX);
    return static_cast<INT>(static_cast<FLOAT>(PointLParamY(Packed)) - m_fY);
}

INT NCSliderBar::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCSliderBar::OnLButtonDown);
    NCWnd::OnLButtonDown(wParam, Point);
    const INT Along = PointAlongTrack(Point);
    // Both edges count as the thumb. A press elsewhere on the track neither moves it nor starts a
    // drag.
    if (Along >= m_nThumbPos && Along <= m_nThumbPos + m_nThumbLength)
    {
        if (m_nRange > m_nPageSize)
            m_bDragging = 1;
        // Keeps the distance from the thumb's start to the pointer, so the thumb does not jump on
        // the first move: thumb at 80, press at 95, offset 15.
        m_nGrabOffset = Along - m_nThumbPos;
    }
    return 1;
    unguard;
}

// A pointer that ran past either end must come back to the grab point before the thumb follows.
INT NCSliderBar::OnMouseMove(WPARAM wParam, LPARAM Point)
{
    guard(NCSliderBar::OnMouseMove);
    // The free track is the divisor further down, so a bar without room has to leave here.
    if (!(wParam & LeftButtonHeld) || !m_bDragging || m_nFreeTrack <= 0)
        return 1;
    const INT Along = PointAlongTrack(Point);
    // Distance the thumb must travel to put the grab point under the pointer again: pointer 105,
    // offset 15, thumb 80 gives 10.
    const INT Delta = Along - m_nGrabOffset - m_nThumbPos;
    if (Delta == 0)
        return 1;
    if (m_nThumbPos <= 0 && Along < m_nGrabOffset)
        return 1;
    if (m_nThumbPos >= m_nFreeTrack && Along > m_nThumbPos + m_nGrabOffset)
        return 1;
    if (Delta > 0 && m_nThumbPos < m_nFreeTrack)
        m_nThumbPos = std::min(m_nThumbPos + Delta, m_nFreeTrack);
    else if (Delta < 0 && m_nThumbPos > 0)
        m_nThumbPos = std::max(m_nThumbPos + Delta, 0);
    else
        return 1;
    // Inverse of SetCurrentColumn, rounded down: thumb 90 of 160 with 80 scrollable gives 45.
    m_nCurrentPos = static_cast<INT>(static_cast<SQWORD>(m_nRange - m_nPageSize) * m_nThumbPos / m_nFreeTrack);
    SendEventMessage(m_nCurrentPos);
    return 1;
    unguard;
}

INT NCSliderBar::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCSliderBar::OnLButtonUp);
    NCWnd::OnLButtonUp(wParam, Point);
    m_bDragging = 0;
    m_nGrabOffset = 0;
    ActiveParent();
    return 1;
    unguard;
}

INT NCSliderBar::OnPaint(NCGDevice* Device)
{
    guard(NCSliderBar::OnPaint);
    // The origin moves to the window's corner so that the pieces can be drawn from 0; it is put
    // back after painting.
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    if (m_nThumbLength > 0)
    {
        if (m_bHorizontal)
            DrawHorizontal(Device);
        else
            DrawVertical(Device);
    }
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}

// The end pieces keep their size and the middle is stretched between them. A thumb at 80 of length
// 40 has its ends at 80 and 112 and a middle of 24 from 88.
void NCSliderBar::DrawVertical(NCGDevice* Device)
{
    const INT End = m_nThumbPos + m_nThumbLength - EndPieceLength;
    Device->DrawTexture(0, m_nThumbPos, PieceAcross, EndPieceLength, 0, 0, PieceAcross, EndPieceLength,
                        m_pFirstTexture, FullAlpha, 0);
    Device->DrawTexture(0, End, PieceAcross, EndPieceLength, 0, 0, PieceAcross, EndPieceLength, m_pLastTexture,
                        FullAlpha, 0);
    Device->DrawTexture(0, m_nThumbPos + EndPieceLength, PieceAcross, m_nThumbLength - 2 * EndPieceLength, 0, 0,
                        PieceAcross, EndPieceLength, m_pMiddleTexture, FullAlpha, 0);
}

void NCSliderBar::DrawHorizontal(NCGDevice* Device)
{
    const INT End = m_nThumbPos + m_nThumbLength - EndPieceLength;
    Device->DrawTexture(m_nThumbPos, 0, EndPieceLength, PieceAcross, 0, 0, EndPieceLength, PieceAcross,
                        m_pFirstTexture, FullAlpha, 0);
    Device->DrawTexture(End, 0, EndPieceLength, PieceAcross, 0, 0, EndPieceLength, PieceAcross, m_pLastTexture,
                        FullAlpha, 0);
    Device->DrawTexture(m_nThumbPos + EndPieceLength, 0, m_nThumbLength - 2 * EndPieceLength, PieceAcross, 0, 0,
                        EndPieceLength, PieceAcross, m_pMiddleTexture, FullAlpha, 0);
}
