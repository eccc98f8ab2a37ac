// NCFrameCtrl: drawing the pieces along the top or the left side, the big title bar's silhouettes
// and title. The drawing reaches outside the decoration by its margins.
#include "Controls/NCFrameCtrl.h"

#include "Window/NCGDevice.h"
#include "Texture.h"

namespace
{
constexpr BYTE PieceAlpha = 255;
// Used as both source and target size, so the silhouettes are drawn unscaled.
constexpr INT SilhouetteWidth = 88;
constexpr INT SilhouetteHeight = 25;

// Drops the fraction towards zero, so 86.5 becomes 86 and -0.5 becomes 0.
INT Truncate(FLOAT Value)
{
    return static_cast<INT>(Value);
}
}

void NCFrameCtrl::DrawPiece(NCGDevice* Device, INT Piece, INT X, INT Y, INT Width, INT Height)
{
    // The source is the piece's own size from its top left corner. The callers below give a
    // different target size only along the length of a tile, which is how tiles get stretched.
    Device->DrawTexture(X, Y, Width, Height, 0, 0, m_nPieceWidth[Piece], m_nPieceHeight[Piece], m_pPieces[Piece],
                        PieceAlpha, 0);
}

void NCFrameCtrl::BeginHorizontalPaint(NCGDevice* Device)
{
    const FLOAT MarginX = static_cast<FLOAT>(m_nMarginX);
    const FLOAT MarginY = static_cast<FLOAT>(m_nMarginY);
    Device->SetOrg(m_fX, m_fY);
    // The margin is added on both sides but only above, as the pieces don't reach below the bar. A
    // large bar at (100, 50), 300 by 28 with margins 8 and 10, is clipped to (92, 40) with size
    // 316 by 38.
    Device->SetClip(m_fX - MarginX, m_fY - MarginY, m_fWidth + 2.f * MarginX, m_fHeight + MarginY);
}

void NCFrameCtrl::EndPaint(NCGDevice* Device)
{
    // Flushed while the origin is still set; the origin then returns to zero so that it doesn't
    // shift what is drawn next.
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
}

// End pieces at both ends, the centre piece in the middle, each tile stretched over the gap
// between an end and the centre.
void NCFrameCtrl::DrawHorizontalPieces(NCGDevice* Device)
{
    const INT* W = m_nPieceWidth;
    const INT* H = m_nPieceHeight;
    const INT MX = m_nMarginX;
    const INT MY = m_nMarginY;
    // For the large look at width 300 the gap is (300 - 192) / 2 + 0.5 + 8 = 62.5, cut to 62. The
    // pieces then meet: end -8 to 24, tile to 86, centre to 214, tile to 276, end to 308. The
    // extra 0.5 matters for odd widths: at 301 the gap is 63, and without it a one pixel hole
    // would open before the last end.
    const INT Gap = Truncate((m_fWidth - static_cast<FLOAT>(2 * W[PIECE_FirstEnd] + W[PIECE_Centre])) * 0.5f + 0.5f +
                             static_cast<FLOAT>(MX));
    DrawPiece(Device, PIECE_FirstEnd, -MX, -MY, W[PIECE_FirstEnd], H[PIECE_FirstEnd]);
    DrawPiece(Device, PIECE_FirstTile, W[PIECE_FirstEnd] - MX, -MY, Gap, H[PIECE_FirstTile]);
    DrawPiece(Device, PIECE_SecondTile, Truncate(static_cast<FLOAT>(W[PIECE_Centre] / 2) + m_fWidth * 0.5f), -MY, Gap,
              H[PIECE_SecondTile]);
    // Drawn after the tiles, so it covers the pixel by which the first tile overlaps it at odd
    // widths.
    DrawPiece(Device, PIECE_Centre, Truncate((m_fWidth - static_cast<FLOAT>(W[PIECE_Centre])) * 0.5f), -MY,
              W[PIECE_Centre], H[PIECE_Centre]);
    DrawPiece(Device, PIECE_LastEnd, Truncate(m_fWidth - static_cast<FLOAT>(W[PIECE_LastEnd] - MX)), -MY,
              W[PIECE_LastEnd], H[PIECE_LastEnd]);
}

// The same along the left side: the last end on top, the first end at the bottom.
void NCFrameCtrl::DrawVerticalPieces(NCGDevice* Device)
{
    const INT* W = m_nPieceWidth;
    const INT* H = m_nPieceHeight;
    const INT MX = m_nMarginX;
    const INT MY = m_nMarginY;
    // For the small left look at height 300 this is (300 - 24) / 2 + 2 = 140. The pieces run from
    // -2 to 6, 146, 154, 294 and 302, two pixels beyond the bar at both ends.
    const INT Gap = Truncate((m_fHeight - static_cast<FLOAT>(2 * H[PIECE_FirstEnd] + H[PIECE_Centre])) * 0.5f +
                             static_cast<FLOAT>(MY));
    DrawPiece(Device, PIECE_LastEnd, -MX, -MY, W[PIECE_LastEnd], H[PIECE_LastEnd]);
    DrawPiece(Device, PIECE_FirstTile, -MX, H[PIECE_FirstEnd] - MY, W[PIECE_FirstTile], Gap);
    DrawPiece(Device, PIECE_SecondTile, -MX, Truncate(static_cast<FLOAT>(H[PIECE_Centre] / 2) + m_fHeight * 0.5f),
              W[PIECE_SecondTile], Gap);
    DrawPiece(Device, PIECE_Centre, -MX, Truncate((m_fHeight - static_cast<FLOAT>(H[PIECE_Centre])) * 0.5f),
              W[PIECE_Centre], H[PIECE_Centre]);
    DrawPiece(Device, PIECE_FirstEnd, -MX,
              Truncate(static_cast<FLOAT>(MY) + m_fHeight - static_cast<FLOAT>(H[PIECE_FirstEnd])), W[PIECE_FirstEnd],
              H[PIECE_FirstEnd]);
}

INT NCFrameCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCFrameCtrl::OnPaint);
    BeginHorizontalPaint(Device);
    // The flag controls only the pieces; the origin and the clip are set and reset either way.
    if (m_bDrawing)
        DrawHorizontalPieces(Device);
    EndPaint(Device);
    return 1;
    unguard;
}

// Centres the title in the bar and adds the caller's offset; the result is relative to the frame's
// origin. In a 300 by 28 bar, text of 100 by 13 with no offset lands at X = 100 and Y = 14 - 6 + 2
// = 10, the half height being cut to a whole number.
void NCFrameCtrl::UpdateTitlePosition()
{
    guard(NCFrameCtrl::UpdateTitlePosition);
    m_bTitleDirty = 0;
    FTextSize Size;
    NCGDevice::GetTextSizeTTF(*m_strTitle, Size, GetFontDrawInfo(), 0, 0, nullptr, 0);
    m_TitlePosition.X = (m_fWidth - Size.Width) * 0.5f + m_TitleOffset.X;
    m_TitlePosition.Y =
        m_fHeight * 0.5f - static_cast<FLOAT>(static_cast<INT>(Size.Height) / 2) + 2.f + m_TitleOffset.Y;
    unguard;
}

INT NCSmallLeftsideFrameCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCSmallLeftsideFrameCtrl::OnPaint);
    const FLOAT MarginX = static_cast<FLOAT>(m_nMarginX);
    const FLOAT MarginY = static_cast<FLOAT>(m_nMarginY);
    Device->SetOrg(m_fX, m_fY);
    // The horizontal clip turned on its side: the margin counts at both the top and the bottom,
    // but only on the left.
    Device->SetClip(m_fX - MarginX, m_fY - MarginY, m_fWidth + MarginX, m_fHeight + 2.f * MarginY);
    if (m_bDrawing)
        DrawVerticalPieces(Device);
    EndPaint(Device);
    return 1;
    unguard;
}

INT NCBigTopFrameCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCBigTopFrameCtrl::OnPaint);
    NCFrameCtrl::OnPaint(Device);
    // Needed a second time because the base paint ended with EndPaint, which put the origin back
    // to zero.
    BeginHorizontalPaint(Device);
    // A bar below the minimum width goes without silhouettes, while its title is still drawn.
    if (m_fWidth >= static_cast<FLOAT>(SilhouetteMinWidth))
        DrawSilhouettes(Device);
    if (!m_strTitle.IsEmpty())
        DrawTitle(Device);
    EndPaint(Device);
    return 1;
    unguard;
}

void NCBigTopFrameCtrl::DrawSilhouettes(NCGDevice* Device)
{
    Device->DrawTexture(0, 0, SilhouetteWidth, SilhouetteHeight, 0, 0, SilhouetteWidth, SilhouetteHeight,
                        m_pLeftSilhouette, PieceAlpha, 0);
    Device->DrawTexture(Truncate(m_fWidth) - SilhouetteWidth, 0, SilhouetteWidth, SilhouetteHeight, 0, 0,
                        SilhouetteWidth, SilhouetteHeight, m_pRightSilhouette, PieceAlpha, 0);
}

void NCBigTopFrameCtrl::DrawTitle(NCGDevice* Device)
{
    // Text is measured here and not in the setters, so several changes between two paints cost one
    // measurement.
    if (m_bTitleDirty)
        UpdateTitlePosition();
    // A copy, so that the title's colour does not change the font settings the pointer refers to.
    FontDrawInfo Info = *GetFontDrawInfo();
    Info.Color = TitleColor;
    Device->DrawTextTTF(Truncate(m_TitlePosition.X), Truncate(m_TitlePosition.Y), *m_strTitle, &Info, 0, 0, nullptr,
                        PieceAlpha, nullptr);
}
