// NCTextBox: painting the background, a single line (macro caption, special digits, cut with
// "..." or wrapped) and several lines.
#include "TextControls/NCTextBox.h"

#include "Texture.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

#include <algorithm>

namespace
{
constexpr BYTE TextBoxAlpha = 255;
constexpr const TCHAR* Ellipsis = TEXT("...");
}

INT NCTextBox::OnPaint(NCGDevice* Device)
{
    guard(NCTextBox::OnPaint);
    Device->SetClip(GetWindowRect());
    // Moves the origin to the window's corner, so the drawing below uses window coordinates. It is
    // put back to zero at the end, or later drawing would be shifted.
    Device->SetOrg(m_fX, m_fY);
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    Device->DrawTexture(0, 0, Width, Height, 0, 0, Width, Height, m_pBackTex, TextBoxAlpha, 0);
    if (!m_Text.IsEmpty())
    {
        // A text without escapes has a line count of 1 and no stored lines, so it has to be drawn
        // from m_Text.
        if (m_iLineNum < 2)
            PaintSingleLine(Device);
        else
            PaintMultiLine(Device);
    }
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}

void NCTextBox::PaintSingleLine(NCGDevice* Device)
{
    const FColor Color = FColor::FromDWORD(m_TextColor);
    if (m_iAlign == TBA_MacroIcon)
    {
        NWndUtil::DrawMacroText(Device, m_iTextX, m_iTextY, Color, m_Text);
        return;
    }
    if (m_iSpecialFontType != -1)
    {
        Device->DrawSpecialDigit(m_iSpecialFontType, m_iTextX, m_iTextY, Color, *m_Text, 0);
        return;
    }
    const INT WrapWidth = static_cast<INT>(m_fWidth);
    FString Shown = m_Text;
    if (m_iTextEllipsisWidth != -1 && MeasureText(Shown, 0).Width > static_cast<FLOAT>(m_iTextEllipsisWidth))
    {
        // The longest start of the text that fits with "..." after it, found by halving: a start
        // is never narrower than a shorter one. Nothing is drawn when not even "..." fits.
        auto Cut = [this](INT Kept) { return m_Text.Left(Kept) + Ellipsis; };
        auto Fits = [&](INT Kept) { return MeasureText(Cut(Kept), 0).Width <= static_cast<FLOAT>(m_iTextEllipsisWidth); };
        if (!Fits(0))
            return;
        INT Low = 0;
        // The whole text is already known to be too wide, so at least one character must go.
        INT High = m_Text.Len() - 1;
        while (Low < High)
        {
            // Rounds up so that the range shrinks each round: with Low 3 and High 4 the middle is
            // 4. Rounding down would give 3, and a fit there would leave Low unchanged and loop
            // forever.
            const INT Middle = Low + (High - Low + 1) / 2;
            if (Fits(Middle))
                Low = Middle;
            else
                High = Middle - 1;
        }
        Shown = Cut(Low);
    }
    Device->DrawTextTTF(m_iTextX, m_iTextY, *Shown, GetFontDrawInfo(), WrapWidth, 0, nullptr, TextBoxAlpha, nullptr);
}

void NCTextBox::PaintMultiLine(NCGDevice* Device)
{
    const INT Width = static_cast<INT>(m_fWidth);
    INT RowsDrawn = 0;
    INT SmallestX = MAXINT;
    for (INT Line = 0; Line < m_iLineNum && Line < m_LineTexts.Num(); ++Line)
    {
        const INT LineWidth = m_LineWidths[Line];
        INT X = 0;
        if (m_iAlign == TBA_Center)
            X = LineWidth > Width ? 0 : static_cast<INT>(static_cast<FLOAT>(Width) * 0.5f - static_cast<FLOAT>(LineWidth / 2));
        else if (m_iAlign == TBA_Right)
            X = Width - LineWidth;
        const INT Y = m_bAutoSize ? Line * m_iLineHeight : m_iLineHeight * RowsDrawn;
        INT LineBreaks = 0;
        Device->DrawTextTTF(X, Y + m_iTextY, *m_LineTexts[Line], GetFontDrawInfo(), Width, 0, nullptr, TextBoxAlpha,
                            &LineBreaks);
        // Counts the rows that wrapping added: at a line height of 12, a first line with one break
        // puts the next at 24 when auto size is off.
        RowsDrawn += 1 + LineBreaks;
        SmallestX = std::min(SmallestX, X);
    }
    if (m_bAutoSize && m_bNeedAutoSize)
    {
        // Cleared so that the window is adjusted once per text and not on each paint;
        // SetProperText sets the flag again.
        m_bNeedAutoSize = 0;
        MoveWindow(static_cast<FLOAT>(SmallestX == MAXINT ? 0 : SmallestX), 0.f, 0.f);
        SetWindowSize(static_cast<FLOAT>(m_iTextWidth), static_cast<FLOAT>(m_iTextHeight));
    }
}
