// NCComboBox: the header (background by state, the selected entry) and the open list.
#include "Controls/NCComboBox.h"

#include "Controls/NCButton.h"
#include "Texture.h"
#include "Window/NCGDevice.h"

namespace
{
constexpr INT ComboCapWidth = 8;
constexpr INT ComboPieceRegionHeight = 17;
constexpr INT ComboIconWidth = 19;
constexpr INT ComboIconHeight = 15;
constexpr INT ComboIconShift = 18;
constexpr INT ComboButtonMargin = 16;

// The three pieces of a header background across the width.
void DrawComboPieces(NCGDevice* Device, UTexture* const (&Pieces)[3], INT Width, INT Top, INT Height)
{
    // The caps keep their width of 8 and the middle takes the rest: a width of 100 gives pieces at
    // 0, 8 and 92, with widths 8, 84 and 8.
    const INT Lefts[] = {0, ComboCapWidth, Width - ComboCapWidth};
    const INT Widths[] = {ComboCapWidth, Width - 2 * ComboCapWidth, ComboCapWidth};
    for (INT Piece = 0; Piece < 3; ++Piece)
        Device->DrawTexture(Lefts[Piece], Top, Widths[Piece], Height, 0, 0, ComboCapWidth, ComboPieceRegionHeight,
                            Pieces[Piece], static_cast<BYTE>(255), 0);
}
}

INT NCComboBox::OnPaint(NCGDevice* Device)
{
    guard(NCComboBox::OnPaint);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    const UBOOL bButtonFocused = m_pExpandButton && m_pExpandButton->IsFocused();
    // Loss of focus is noticed here, at the next paint, and closes the list. Focus on the expand
    // button counts as the combo's own; otherwise a click on it could close the list it had just
    // opened.
    if (m_bExpanded && !IsFocused() && !bButtonFocused)
        SetExpandMode(0);
    PaintHeader(Device);
    Device->Flush();
    // PaintHeader leaves the clip narrowed for its text, also when it returns early, so the full
    // window has to be restored before the list is drawn.
    Device->SetClip(GetWindowRect());
    if (m_bExpanded)
        PaintExpandList(Device);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

void NCComboBox::PaintHeader(NCGDevice* Device)
{
    // A copy, so that the disabled and per-entry colours do not leak into the shared font
    // settings.
    FontDrawInfo Font = *GetFontDrawInfo();
    const INT Width = static_cast<INT>(m_fWidth);
    const INT HalfRow = m_nRowHeight / 2;
    // Centres a band one row high in the header: a header of 20 and a row of 16 start it at 2.
    const INT Top = m_nHeaderHeight / 2 - HalfRow;
    Font.Color = TextColor;
    if (!IsEnabled())
    {
        DrawComboPieces(Device, m_pDisabledBack, Width, Top, m_nRowHeight);
        Font.Color = DisabledTextColor;
    }
    else if (IsFocused() && !m_bExpanded)
    {
        DrawComboPieces(Device, m_pFocusBack, Width, Top, m_nRowHeight);
        if (m_pFocusHighlight)
            Device->DrawStretchedTexture(2, 2, Width - 18, static_cast<INT>(m_fHeight) - 4, 0, 0,
                                         m_pFocusHighlight->GetUSize(),
                                         m_pFocusHighlight->GetVSize(), m_pFocusHighlight, 255);
    }
    else
    {
        DrawComboPieces(Device, m_pNormalBack, Width, Top, m_nRowHeight);
    }
    Device->Flush();
    NCRect TextClip = GetWindowRect();
    // Keeps long text from running under the expand button.
    TextClip.Width -= ComboButtonMargin;
    Device->SetClip(TextClip);
    const ComboElem* Item = GetItem(m_nSelected);
    // No selection, or a selected index past the end after a removal, leaves the header as bare
    // background.
    if (!Item)
        return;
    if (Item->m_bHasColor)
        Font.Color = Item->m_dwColor;
    // Continuing with a band top of 2 and a row of 16, a letter height of 10 gives 2 + (8 - 5) =
    // 5.
    const INT TextY = Top + (HalfRow - m_nLetterHeight / 2);
    INT TextX = m_nTextMargin;
    if (Item->m_pIcon)
    {
        Device->DrawTexture(m_nTextMargin - 3, TextY - 1, ComboIconWidth, ComboIconHeight, 0, 0, ComboIconWidth,
                            ComboIconHeight, Item->m_pIcon, static_cast<BYTE>(255), 0);
        // The icon covers 19 pixels from three left of the margin, so it ends at margin + 16; the
        // shift of 18 leaves two pixels before the text.
        TextX += ComboIconShift;
    }
    Device->DrawTextW(TextX, TextY, *Item->GetShownString(), &Font, 0);
}

void NCComboBox::PaintExpandList(NCGDevice* Device)
{
    const INT Width = static_cast<INT>(m_fWidth);
    const INT ListHeight = m_nHeaderHeight + (m_Items.Num() - 1) * m_nRowHeight;
    Device->DrawTexture(0, m_nHeaderHeight, Width, ListHeight, 0, 0, Width, ListHeight, m_pListBack,
                        static_cast<BYTE>(255), 0);
    NCRect Clip = GetWindowRect();
    Clip.Width -= 1.f;
    Device->SetClip(Clip);
    const INT Centre = m_nRowHeight / 2 - m_nLetterHeight / 2;
    FontDrawInfo Font = *GetFontDrawInfo();
    for (INT Index = 0; Index < m_Items.Num(); ++Index)
    {
        const ComboElem* Item = &m_Items[Index];
        // OnMouseMove divides by the same header and row heights to find the hovered entry; the
        // two must change together or the highlight will not sit under the pointer.
        const INT Y = m_nHeaderHeight + Index * m_nRowHeight;
        if (Index == m_nHover)
        {
            // The left piece ends at Width - 31, exactly where the right one begins. The right
            // piece reaches one pixel past the window, and the clip cuts it off.
            Device->DrawStretchedTexture(1, Y, Width - 32, 16, 0, 0, 16, 13, m_pHoverLeft, 255);
            Device->DrawStretchedTexture(Width - 31, Y, 32, 16, 0, 0, 32, 13, m_pHoverRight, 255);
        }
        // Set afresh for each row, so one entry's own colour does not carry over to the next.
        Font.Color = Item->m_bHasColor ? Item->m_dwColor : TextColor;
        INT IconShift = 0;
        if (Item->m_pIcon)
        {
            m_nGapUnit = IconGapUnit;
            Device->DrawTexture(m_nTextMargin + Item->m_nGap * IconGapUnit - 3, Y + Centre - 1, ComboIconWidth,
                                ComboIconHeight, 0, 0, ComboIconWidth, ComboIconHeight, Item->m_pIcon,
                                static_cast<BYTE>(255), 0);
            IconShift = ComboIconShift;
        }
        Device->DrawTextW(m_nGapUnit * Item->m_nGap + m_nTextMargin + IconShift, Y + Centre, *Item->GetShownString(),
                          &Font, 0);
    }
    Device->Flush();
}
