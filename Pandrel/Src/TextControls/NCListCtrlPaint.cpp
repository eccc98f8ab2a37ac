// NCListCtrl: painting the stripes, the selection and the page of rows with their cells, and the
// pointed row's tooltip.
#include "TextControls/NCListCtrl.h"

#include "Console/NConsoleWnd.h"
#include "Controls/NCStatusBarCtrl.h"
#include "GameData/NCDataManager.h"
#include "ItemWindows/NCItem.h"
#include "TextControls/NCHeaderCtrl.h"
#include "Window/NCGDevice.h"
#include "Window/NCTooltip.h"
#include "Window/NCTooltipManager.h"

#include <algorithm>

namespace
{
constexpr BYTE ListPaintAlpha = 255;
constexpr INT ListPaintSelectionEndWidth = 32;
constexpr INT ListPaintSelectionMargin = 49;
constexpr INT ListPaintSelectionEndFromRight = 48;
constexpr INT ListPaintMainTextureGap = 5;
constexpr const TCHAR* ListPaintItemTooltipType = TEXT("InventoryWithIcon");

FTextSize ListPaintTextSize(const FString& Text, const FontDrawInfo* Font)
{
    FTextSize Size;
    NCGDevice::GetTextSizeTTF(*Text, Size, Font, 0, 0, nullptr, 0);
    return Size;
}

INT ListPaintTrunc(FLOAT Value)
{
    return static_cast<INT>(Value);
}
}

// Gives the distance from a column's left edge to its text. For a column of 100 and a text of 40,
// alignment 2 gives 30 and alignment 3 gives 60; alignment 1 is a fixed indent. A text wider than
// the column makes 2 and 3 negative, so it then starts left of the column.
INT NCListCtrl::GetAlignOffset(INT Align, INT Width, INT TextWidth)
{
    switch (Align)
    {
    case 1:
        return 10;
    case 2:
        return Width / 2 - TextWidth / 2;
    case 3:
        return Width - TextWidth;
    default:
        return 0;
    }
}

INT NCListCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCListCtrl::OnPaint);
    const NCRect Rect = GetWindowRect();
    Device->SetBaseClip(1, Rect);
    // From here on drawing coordinates count from the list's corner, while the clip rectangles
    // below still add m_fX and m_fY. The origin goes back to 0 at the end of the method.
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(Rect);
    const INT Width = ListPaintTrunc(m_fWidth);
    // The stripes belong to page positions, not to rows, so they stay in place while the list
    // scrolls and are drawn even where no row is left.
    for (INT Position = 1; Position <= m_nShowRow; Position += 2)
        Device->DrawTexture(0, RowTop(Position) - 1, Width, m_nRowHeight, 0, 0, 8, 15, m_pStripeTexture,
                            ListPaintAlpha, 0);
    INT Position = 0;
    for (INT Row = m_nStartRow; Row < m_nStartRow + m_nShowRow && Row <= m_nRowCount && Row < m_Rows.Num();
         ++Row, ++Position)
    {
        // Drawn before the cells so that their text and icons lie on top of it. It changes the
        // clip, which each painted cell then sets again for itself.
        if (Row == m_nSelectedNum)
            PaintSelectionTexture(Device, Position);
        NCLVDataRecord& Record = *m_Rows[Row];
        // Starting left of the list by the scroll offset shifts the columns together: with an
        // offset of 30 and a first column of 100, the second column begins at 70.
        INT X = -m_nHorizontalOffset;
        for (INT Column = 0; Column < Record.GetCellCount() && Column < m_Columns.Num(); ++Column)
        {
            NCHeaderCtrl* Header = m_Columns[Column];
            // A column whose header has the caption -1 is skipped without adding its width, so the
            // columns after it close the gap.
            if (Header->Caption == -1)
                continue;
            const INT ColumnWidth = ListPaintTrunc(Header->GetWindowRect().Width);
            Device->SetClip(m_fX + static_cast<FLOAT>(X), m_fY + static_cast<FLOAT>(RowTop(Position) - 1),
                            static_cast<FLOAT>(ColumnWidth), static_cast<FLOAT>(m_nRowHeight));
            DrawCell(Device, Record, Record.Cells[Column], X, Position, ColumnWidth);
            X += ColumnWidth;
            // Flushed cell by cell, before the next cell sets a different clip.
            Device->Flush();
        }
    }
    // Gauges are child windows that DrawCell shows and places. The loop above does not reach rows
    // off the page, so their gauges have to be hidden separately.
    HideOffPageGauges();
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

// Paints one cell in layers: first the texture list, then either the icon layout, which ends the
// cell, or the centred main texture. After the main texture a gauge or the text follows, but only
// if bNoTexture is set. X is the column's left edge after horizontal scrolling, and Position is
// the row's place on the page.
void NCListCtrl::DrawCell(NCGDevice* Device, NCLVDataRecord& Row, NCLVData& Cell, INT X, INT Position,
                          INT ColumnWidth)
{
    const INT Top = RowTop(Position);
    INT ListWidth = 0;
    for (const FLVTexture& Entry : Cell.TextureList)
    {
        if (!Entry.Texture)
            continue;
        // Centres the entry in the row before adding its own offset: a row height of 20, an entry
        // height of 16 and a Top of 40 give 42.
        const INT Y = ListPaintTrunc(static_cast<FLOAT>(m_nRowHeight - Entry.Height) * 0.5f +
                                     static_cast<FLOAT>(Entry.OffsetY + Top));
        // A UL or VL of zero falls back to the drawn size, so the texture is then shown unscaled
        // in that direction.
        Device->DrawTexture(X + Entry.OffsetX, Y, Entry.Width, Entry.Height, Entry.U, Entry.V,
                            Entry.UL ? Entry.UL : Entry.Width, Entry.VL ? Entry.VL : Entry.Height, Entry.Texture,
                            ListPaintAlpha, 0);
        // Only widths are summed. The entries are not laid side by side by this sum, since each
        // one is placed at X plus its own OffsetX; the sum moves the text or gauge to the right.
        ListWidth += Entry.Width;
    }
    if (Cell.bHasIcon)
    {
        if (Cell.bStringBeforeIcon)
            PaintColumnStringWithHasIcon(Device, Cell, X, Top, ColumnWidth);
        else
            PaintColumnHasIconWithString(Device, Cell, X, Top, ColumnWidth);
        return;
    }
    if (Cell.MainTexture)
    {
        const INT W = Cell.TextureWidth;
        const INT H = Cell.TextureHeight;
        Device->DrawTexture(ColumnWidth / 2 - W / 2 + X,
                            Position * m_nRowHeight + m_nRowHeight / 2 - H / 2 + m_nHeaderHeight, W, H, 0, 0, W, H,
                            Cell.MainTexture, ListPaintAlpha, 0);
    }
    if (!Cell.bNoTexture)
        return;
    // A copy, so that the cell's colour does not change the font info the control hands out for
    // other cells.
    FontDrawInfo Font = *GetFontDrawInfo();
    Font.Color = Cell.TextColor;
    const INT TextX = Cell.TextureWidth + ListWidth + X;
    if (Cell.Gauge)
    {
        // HideOffPageGauges may have hidden the gauge while its row was scrolled away, so it is
        // shown again when the row is back on the page.
        if (!Cell.Gauge->IsShowWindow(0))
            Cell.Gauge->ShowWindow();
        // The size comes from the row and the place from the cell, worked out again on each paint
        // because scrolling moves the row. With a row height of 20, a gauge height of 8 and a Top
        // of 40 the gauge sits at 45. It takes the place of the text.
        Cell.Gauge->SetPosition(static_cast<FLOAT>(TextX + ColumnWidth / 2 - Row.GaugeWidth / 2),
                                static_cast<FLOAT>((m_nRowHeight - Row.GaugeHeight) / 2 + Top - 1),
                                static_cast<FLOAT>(Row.GaugeWidth), static_cast<FLOAT>(Row.GaugeHeight));
        return;
    }
    const FTextSize Size = ListPaintTextSize(Cell.Text, &Font);
    Device->DrawTextW(TextX + GetAlignOffset(Cell.Align, ColumnWidth, ListPaintTrunc(Size.Width)),
                      ListPaintTrunc(static_cast<FLOAT>(m_nRowHeight - ListPaintTrunc(Size.Height)) * 0.5f) + Top,
                      *Cell.Text, &Font, 0);
}

void NCListCtrl::PaintSelectionTexture(NCGDevice* Device, INT PagePosition)
{
    // The clip may still be that of the last cell painted for the previous row, so it is widened
    // to the whole area below the header.
    Device->SetClip(m_fX, m_fY + static_cast<FLOAT>(m_nHeaderHeight), m_fWidth,
                    m_fHeight - static_cast<FLOAT>(m_nHeaderHeight));
    const INT Y = RowTop(PagePosition);
    // The body and the end piece meet without a gap: in a list 300 wide the body runs from 1 for
    // 251 pixels up to 252, which is where the end piece starts (300 - 48).
    Device->DrawStretchedTexture(1, Y, ListPaintTrunc(m_fWidth - ListPaintSelectionMargin), m_nRowHeight, 0, 0, 16, 16,
                                 m_pSelectTexture, ListPaintAlpha);
    Device->DrawStretchedTexture(ListPaintTrunc(m_fWidth - ListPaintSelectionEndFromRight), Y,
                                 ListPaintSelectionEndWidth, m_nRowHeight, 0, 0, 32, 16, m_pSelectEndTexture,
                                 ListPaintAlpha);
    Device->Flush();
}

void NCListCtrl::DrawOverlay(NCGDevice* Device, const NCLVData::FOverlay& Overlay, INT X, INT Y)
{
    if (!Overlay.Texture)
        return;
    // The first two values are the offset from the anchor, the next two the drawn size and the
    // last two the texture area that is used.
    const INT* Values = Overlay.Values;
    Device->DrawTexture(X + Values[0], Y + Values[1], Values[2], Values[3], 0, 0, Values[4], Values[5],
                        Overlay.Texture, ListPaintAlpha, 0);
}

// Lays out the text first and the main texture behind it, a fixed gap after the text's width.
// Overlay 0 goes beneath the main texture and the others above it, so the drawing order matters.
void NCListCtrl::PaintColumnStringWithHasIcon(NCGDevice* Device, const NCLVData& Cell, INT X, INT Top,
                                              INT ColumnWidth)
{
    const FIconCellLook Look = IconCellLook(Cell);
    const INT AnchorX = X + Cell.ContentOffsetX;
    INT AnchorY = Top + (m_nRowHeight - Look.Height) / 2 - 1;
    DrawOverlay(Device, Cell.Overlays[0], AnchorX, AnchorY);
    if (Cell.MainTexture)
    {
        // A texture of odd height is moved down one pixel. The overlays drawn after it share
        // AnchorY and move along, while overlay 0 has already been drawn one pixel higher.
        if (Look.Height % 2 != 0)
            ++AnchorY;
        Device->DrawTexture(AnchorX + Look.TextWidth + ListPaintMainTextureGap, AnchorY, Look.Width, Look.Height, 0, 0,
                            Cell.TextureUL, Cell.TextureVL, Cell.MainTexture, ListPaintAlpha, 0);
    }
    for (INT Overlay = 1; Overlay < NCLVData::OverlayCount; ++Overlay)
        DrawOverlay(Device, Cell.Overlays[Overlay], AnchorX, AnchorY);
    DrawIconCellText(Device, Cell, Look, AnchorX, AnchorX + Cell.TextOffsetX, Top, ColumnWidth);
}

void NCListCtrl::PaintColumnHasIconWithString(NCGDevice* Device, const NCLVData& Cell, INT X, INT Top,
                                              INT ColumnWidth)
{
    const FIconCellLook Look = IconCellLook(Cell);
    // With alignment 2 the text is centred and the icon hangs to its left: a column of 100, a text
    // of 40 and an icon of 16 put the icon at 14 and the text at 30, if TextOffsetX is 0. The
    // maximum keeps a long text from pushing the icon out of the column's left side.
    // ContentOffsetX counts only for the other alignments.
    const INT AnchorX = Cell.Align == 2 ? std::max(X, X + ColumnWidth / 2 - Look.TextWidth / 2 - Look.Width)
                                        : X + Cell.ContentOffsetX;
    const INT AnchorY = (m_nRowHeight - Look.Height) / 2 + Top - 1;
    DrawOverlay(Device, Cell.Overlays[0], AnchorX, AnchorY);
    if (Cell.MainTexture)
        Device->DrawTexture(AnchorX, AnchorY, Look.Width, Look.Height, 0, 0, Cell.TextureUL, Cell.TextureVL,
                            Cell.MainTexture, ListPaintAlpha, 0);
    for (INT Overlay = 1; Overlay < NCLVData::OverlayCount; ++Overlay)
        DrawOverlay(Device, Cell.Overlays[Overlay], AnchorX, AnchorY);
    DrawIconCellText(Device, Cell, Look, AnchorX, AnchorX + Cell.TextOffsetX + Look.Width, Top, ColumnWidth);
}

NCListCtrl::FIconCellLook NCListCtrl::IconCellLook(const NCLVData& Cell)
{
    FIconCellLook Look;
    // Without a main texture the size is zero, so the layouts reserve no room for the icon and the
    // text moves up to the anchor.
    Look.Width = Cell.MainTexture ? Cell.TextureWidth : 0;
    Look.Height = Cell.MainTexture ? Cell.TextureHeight : 0;
    Look.Font = *GetFontDrawInfo();
    Look.Font.Color = Cell.TextColor;
    const FTextSize Size = ListPaintTextSize(Cell.Text, &Look.Font);
    Look.TextWidth = ListPaintTrunc(Size.Width);
    Look.TextHeight = ListPaintTrunc(Size.Height);
    return Look;
}

// Without captions the text alone, centred in the row at PlainX; with them the text in the upper
// half, aligned, and the icon strip in the lower half.
void NCListCtrl::DrawIconCellText(NCGDevice* Device, const NCLVData& Cell, const FIconCellLook& Look, INT AnchorX,
                                  INT PlainX, INT Top, INT ColumnWidth)
{
    // The first caption alone chooses the layout; captions in later slots have no effect while
    // this one is empty.
    if (Cell.IconTexts[0].Len() == 0)
    {
        Device->DrawTextW(PlainX, Top + (m_nRowHeight - Look.TextHeight) / 2, *Cell.Text, &Look.Font, 0);
        return;
    }
    const INT TextX = AnchorX + Cell.TextOffsetX + Look.Width;
    // The text's bottom rests on the row's middle line: a row height of 40, a Top of 40 and a text
    // height of 12 put it at 48, ending at 60 where the icon strip begins.
    Device->DrawTextW(TextX + GetAlignOffset(Cell.Align, ColumnWidth, Look.TextWidth),
                      m_nRowHeight / 2 + Top - Look.TextHeight, *Cell.Text, &Look.Font, 0);
    DrawIconStrip(Device, Cell, TextX, Top, ColumnWidth);
}

// The icons and their captions in the row's lower half; captions do not push the next icon.
void NCListCtrl::DrawIconStrip(NCGDevice* Device, const NCLVData& Cell, INT X, INT Top, INT ColumnWidth)
{
    const INT Middle = Top + m_nRowHeight / 2;
    FontDrawInfo Font = *GetFontDrawInfo();
    Font.Color = Cell.IconTextColor;
    INT Offset = 0;
    for (INT Icon = 0; Icon < NCLVData::IconCount; ++Icon)
    {
        const FLVTexture& Texture = Cell.IconTextures[Icon];
        if (Texture.Texture)
            Device->DrawTexture(X + Offset + Texture.OffsetX, Middle + Texture.OffsetY, Texture.Width, Texture.Height,
                                Texture.U, Texture.V, Texture.UL, Texture.VL, Texture.Texture, ListPaintAlpha, 0);
        if (Cell.IconTexts[Icon].Len() > 0)
        {
            const INT CaptionWidth = ListPaintTrunc(ListPaintTextSize(Cell.IconTexts[Icon], &Font).Width);
            Device->DrawTextW(X + Offset + Texture.OffsetX + Texture.Width +
                                  GetAlignOffset(Cell.Align, ColumnWidth, CaptionWidth),
                              Middle + Texture.OffsetY - 1, *Cell.IconTexts[Icon], &Font, 0);
        }
        // The slot's offset and width count even when it has no texture. With an OffsetX of 2 and
        // a width of 16 in both slots, the second icon is drawn at 18 + 2 = 20.
        Offset += Texture.OffsetX + Texture.Width;
    }
}

// Goes through the whole list, not just the rows that left the page, so it needs no record of the
// previous start row.
void NCListCtrl::HideOffPageGauges()
{
    for (INT Row = 0; Row < m_Rows.Num(); ++Row)
    {
        if (Row >= m_nStartRow && Row < m_nStartRow + m_nShowRow)
            continue;
        NCLVData* Cell = m_Rows[Row]->GetGaugeCell();
        if (Cell && Cell->Gauge && Cell->Gauge->IsShowWindow(0))
            Cell->Gauge->HideWindow();
    }
}

// Tooltips.

INT NCListCtrl::OnPostPaint(NCGDevice* Device)
{
    guard(NCListCtrl::OnPostPaint);
    // A disabled list shows no tooltip.
    if (!IsEnabled())
        return 1;
    const NCRect Rect = GetWindowRect();
    Device->SetBaseClip(1, Rect);
    // OnPaint put the origin back to 0, so this separate pass has to set it again.
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(Rect);
    PaintPointedRowTooltip(Device);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

// The pointed row's tooltip. A list of the "InventoryWithIcon" type shows the private-market item
// its row's first value names (the header not counted in the tooltip's place); any other list
// shows the row's own description.
void NCListCtrl::PaintPointedRowTooltip(NCGDevice* Device)
{
    const INT Pointed = m_nPointedNum;
    // The pointed row can be out of date, since dragging the slider changes m_nStartRow without a
    // new hit test. It must therefore still be on the page and in the list. With
    // m_bSelectedRowTooltip set, it must also be the selected row.
    if (Pointed < 0 || Pointed >= m_nMaxRow || Pointed < m_nStartRow || Pointed >= m_nStartRow + m_nShowRow ||
        (m_bSelectedRowTooltip && Pointed != m_nSelectedNum) || !m_Rows.IsValidIndex(Pointed))
        return;
    const FString TooltipType = GetTooltipType();
    NCTooltipManager* Manager = GConsoleWnd ? GConsoleWnd->GetTooltipManager() : nullptr;
    if (!Manager)
        return;
    NCLVDataRecord* Row = m_Rows[Pointed];
    // The check above keeps the difference within the page and m_nShowRow above zero. With the
    // page starting at 10, pointed row 13 and a row height of 20, this gives 60.
    INT Y = (Pointed - m_nStartRow) % m_nShowRow * m_nRowHeight;
    TArray<TooltipInfo*> Compared;
    UBOOL bCompared = 0;
    TooltipInfo* Description = nullptr;
    if (TooltipType.Equals(ListPaintItemTooltipType))
    {
        NCDataManager* Data = GConsoleWnd->GetDataManager();
        NCItem* Item = Data ? Data->FindPriavteMarketItem(Row->Value1) : nullptr;
        if (!Item)
            return;
        // The comparison is tried first because its outcome is passed on to MakeTooltipInfo and
        // later picks the drawing call.
        bCompared = m_bCompareTooltip && NCTooltipManager::IsComparableTooltip(Item, this) &&
                    Manager->MakeCompareTooltipInfo(TooltipType, Item, Compared);
        if (!Manager->MakeTooltipInfo(Item, TooltipType, nullptr, bCompared ? 1 : 0))
            return;
        // Points into the item itself, so it is valid only as long as the item is; the other
        // branch points into the row in the same way.
        Description = &Item->Tooltip;
    }
    else
    {
        Y += m_nHeaderHeight;
        bCompared = m_bCompareTooltip && Manager->MakeCompareTooltipInfo(Row->Data, TooltipType, Compared);
        if (!Manager->MakeTooltipInfo(Row, TooltipType, bCompared ? 1 : 0))
            return;
        Description = &Row->Tooltip;
    }
    NCTooltip* Drawer = GetTooltip();
    if (!Drawer)
        return;
    // The pointer's place is counted from the list's left edge and never goes below 0.
    const INT X = m_bTooltipAtPointer ? std::max(ListPaintTrunc(m_fLastPointerX - m_fX), 0) : 0;
    if (bCompared)
        Drawer->DrawComparedTooltip(Device, Description, Compared, static_cast<FLOAT>(X), static_cast<FLOAT>(Y), m_fX,
                                    m_fY);
    else
        Drawer->DrawTooltip(Device, Description, static_cast<FLOAT>(X), static_cast<FLOAT>(Y), m_fX, m_fY, m_fWidth,
                            m_fHeight);
}
