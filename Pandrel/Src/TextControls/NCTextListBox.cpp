// NCListBox painting, and NCTextListBox: wrapped rows and their painting.
#include "TextControls/NCListBox.h"

#include "Controls/NCSliderBar.h"
#include "Handles/UTextListBoxHandle.h"
#include "Window/NCGDevice.h"
#include "Window/NCTooltip.h"
#include "Window/NWndUtil.h"
#include "Texture.h"

// Paints the visible rows of both list boxes and splits added text into wrapped rows. AddString
// cuts a text to the box width and appends one NCLBData per part, carrying its colour, indent,
// data and links. The painters then walk from m_iStartRow to ShownRowsEnd and place each row by
// its distance from the first visible one. The two classes use m_iLineGap differently: NCListBox
// adds it to RowHeight, while NCTextListBox takes it as the whole distance between rows.
IMPLEMENT_SCRIPT_CLASS(NCTextListBox)

namespace
{
// The room the list box's row texts leave for the scroll bar, and the width of its selection bar.
constexpr INT TextMargin = 15;
constexpr INT SelectionMargin = 18;
// Where a text list box's row text sits under the top of its line.
constexpr INT TextBaseline = 9;

DWORD AsWidth(INT Width)
{
    // Without the clamp, a box narrower than its margins would turn a negative width into a huge
    // unsigned one.
    return static_cast<DWORD>(std::max(Width, 0));
}
}

INT NCListBox::OnPaint(NCGDevice* Device)
{
    guard(NCListBox::OnPaint);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    const INT Width = static_cast<INT>(m_fWidth);
    if (m_pBackTexture)
        Device->DrawTexture(0, 0, Width, static_cast<INT>(m_fHeight), 0, 0, Width, static_cast<INT>(m_fHeight),
                            m_pBackTexture, 255, 1);
    const INT Pitch = RowHeight + m_iLineGap;
    for (INT Row = m_iStartRow; Row < ShownRowsEnd(); ++Row)
    {
        const INT Top = (Row - m_iStartRow) * Pitch;
        // Only the first part that fits is drawn, so a long text is cut rather than wrapped.
        const TCHAR* Shown = NCGDevice::DivideStringWithWidth(*RowAt(Row)->Text, AsWidth(Width - TextMargin));
        FontDrawInfo Font = *GetFontDrawInfo();
        Font.Color = RowAt(Row)->Color;
        if (Row == m_iPointedNum)
        {
            // The bar is drawn before the text so that it lies underneath. Font is a copy made for
            // this row, so the selected colour does not reach the next.
            Device->DrawRect(0, Top, Width - SelectionMargin, Pitch, FColor::FromDWORD(SelectedBackColor), 0);
            Font.Color = SelectedTextColor;
        }
        if (Shown)
            Device->DrawTextW(m_iOffsetX, Top + m_iOffsetY, Shown, &Font, 0);
    }
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

INT NCListBox::OnPostPaint(NCGDevice* Device)
{
    guard(NCListBox::OnPostPaint);
    // The pointed row may have been scrolled out of view, and then it has no place to show a
    // tooltip at.
    if (!m_pTooltip || m_iPointedNum < m_iStartRow || m_iPointedNum >= ShownRowsEnd())
        return 1;
    const TooltipInfo& Tooltip = RowAt(m_iPointedNum)->Tooltip;
    if (!Tooltip.GetDrawList() || Tooltip.GetDrawList()->Num() == 0)
        return 1;
    const NCRect Rect = GetWindowRect();
    Device->SetOrg(Rect.X, Rect.Y);
    Device->SetClip(Rect);
    // The top of the pointed row inside the box: start row 3 and pointed row 5 give two row
    // heights with their gaps.
    const FLOAT Top = static_cast<FLOAT>((m_iPointedNum - m_iStartRow) * (RowHeight + m_iLineGap));
    m_pTooltip->DrawTooltip(Device, &Tooltip, 0.f, Top, Rect.X, Rect.Y, Rect.Width,
                            Rect.Height);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

NCTextListBox::NCTextListBox(INT MaxRow, INT ShowRow, UBOOL bShowScroll, INT LinePitch) : NCListBox(MaxRow, ShowRow)
{
    m_bShowScroll = bShowScroll;
    m_iLineGap = LinePitch;
}

INT NCTextListBox::OnCreate()
{
    guard(NCTextListBox::OnCreate);
    NCListBox::OnCreate();
    // Set after the base class's OnCreate, so that these values are the ones that remain.
    m_iOffsetX = 0;
    m_iOffsetY = 0;
    return 1;
    unguard;
}

void NCTextListBox::CreateScriptHandle()
{
    guard(NCTextListBox::CreateScriptHandle);
    CreateScriptHandleT<UTextListBoxHandle>();
    unguard;
}

void NCTextListBox::SetScrollBarPosition(INT X, INT Y, INT Height)
{
    guard(NCTextListBox::SetScrollBarPosition);
    PlaceScrollBar(X, Y, Height, ANCHOR_TopLeft, ANCHOR_BottomLeft);
    unguard;
}

void NCTextListBox::AddString(const TCHAR* Text, DWORD Color, INT Data, INT OffsetX)
{
    guard(NCTextListBox::AddString);
    if (!Text)
        return;
    // The links of the text: each row takes those of its characters from the rest of the line.
    NCTextLink Remaining;
    Remaining.Make(this, NWndUtil::GetNewLineString(FString(Text)), 0);
    // Rows are cut from the text as the links hold it, so a row's length counts the same
    // characters in Remaining.
    const FString Shown = Remaining.GetFullText(0);
    const INT Width = static_cast<INT>(m_fWidth) - WrapMargin;
    const TCHAR* Part = NCGDevice::DivideStringWithWidth(*Shown, AsWidth(Width));
    // The first row has no indent; rows wrapped from it are moved right by OffsetX. The loop ends
    // when no part is left.
    for (INT Indent = 0; Part; Indent = OffsetX)
    {
        auto* Row = new NCLBData(FString(Part), Color, Indent, Data);
        // Left must come before Mid: it copies the links of this row's characters into the row,
        // and Mid then removes those characters from Remaining.
        Remaining.Left(this, Row->Text.Len(), &Row->Link, 0);
        Remaining.Mid(this, Row->Text.Len(), nullptr, 0);
        AppendRow(Row, 1);
        // Continues the division begun by DivideStringWithWidth, whose state NCGDevice keeps, so
        // no other text may be divided within this loop. The indent narrows the part: width 300
        // and OffsetX 20 leave 280.
        Part = NCGDevice::NextStringWithWidth(AsWidth(Width - OffsetX));
    }
    unguard;
}

INT NCTextListBox::OnPaint(NCGDevice* Device)
{
    guard(NCTextListBox::OnPaint);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    m_iOffsetX = TextOffsetX;
    FTextSize CharSize;
    NCGDevice::GetCharSize(TEXT('A'), CharSize, FONTID());
    const INT HalfCharHeight = static_cast<INT>(CharSize.Height) / 2;
    for (INT Row = m_iStartRow; Row < ShownRowsEnd(); ++Row)
    {
        const NCLBData& Data = *RowAt(Row);
        FontDrawInfo Font = *GetFontDrawInfo();
        Font.Color = Data.Color;
        // With a line gap of 14, a character height of 12 and no offset, the third visible row
        // gets 28 - 6 + 9 = 31.
        const INT Y = m_iLineGap * (Row - m_iStartRow) + m_iOffsetY - HalfCharHeight + TextBaseline;
        Device->DrawTextW(Data.OffsetX + m_iOffsetX, Y, *Data.Text, &Font, 0);
    }
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}
