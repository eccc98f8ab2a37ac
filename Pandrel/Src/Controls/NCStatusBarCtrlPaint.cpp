// NCStatusBarCtrl: painting. Background, regeneration overlay, fill and warning overlay are three-
// piece bars; the scale marks and the texts go on top.
#include "Controls/NCStatusBarCtrl.h"

#include "GaugePieces.h"
#include "Window/NCGDevice.h"

namespace
{
constexpr BYTE GaugeOpaqueAlpha = 255;
constexpr BYTE RegenAlpha = 128;
// The built-in digits: kind 1, 8 x 8 pixels a character.
constexpr INT BuiltInDigitKind = 1;
constexpr INT BuiltInDigitExtent = 8;
constexpr INT TitleX = 9;

// Rounded part of Width that Part takes of Whole (single precision); 0 for an empty whole.
INT ScaledWidth(FLOAT Part, FLOAT Whole, FLOAT Width)
{
    return Whole != 0.f ? static_cast<INT>(Part * Width / Whole + 0.5f) : 0;
}
}

INT NCStatusBarCtrl::GetFillWidth(FLOAT Width) const
{
    if (m_nCurrent == 0)
        return 0;
    if (m_nDisplayMode == SBDM_Points)
        return ScaledWidth(static_cast<FLOAT>(m_nCurrent), static_cast<FLOAT>(m_nMaximum), Width);
    if (m_nDisplayMode == SBDM_Percent)
        return ScaledWidth(static_cast<FLOAT>(m_nCurrent - m_nMinimum), static_cast<FLOAT>(m_nMaximum - m_nMinimum),
                           Width);
    return 0;
}

FString NCStatusBarCtrl::GetPointText() const
{
    // The values are printed whole: cut to their low 32 bits, a value of 2^31 or more would read
    // as a wrong number (negative, or a small remainder).
    if (m_nDisplayMode == SBDM_Points)
        return FString::Printf(TEXT("%I64d/%I64d"), m_nCurrent, m_nMaximum);
    const SQWORD Span = m_nMaximum - m_nMinimum;
    const FLOAT Percent =
        Span != 0 ? static_cast<FLOAT>(m_nCurrent - m_nMinimum) * 100.f / static_cast<FLOAT>(Span) : 0.f;
    return FString::Printf(TEXT("%.2f%s"), static_cast<DOUBLE>(Percent), TEXT("%"));
}

UBOOL NCStatusBarCtrl::HasDigitFont() const
{
    return m_pDigitFontTexture && m_nDigitFontWidth > 0 && m_nDigitFontHeight > 0;
}

INT NCStatusBarCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCStatusBarCtrl::OnPaint);
    Device->SetClip(GetWindowRect());
    Device->SetOrg(m_fX, m_fY);
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    const INT Fill = GetFillWidth(m_fWidth);
    const GaugePieces::FPieces Back{m_pBackLeftTexture, m_pBackTexture, m_pBackRightTexture};
    Back.Draw(Device, m_nBarWidth, m_nBarHeight, 0, Width, Height, Width, GaugeOpaqueAlpha);
    if (m_bRegenShown)
    {
        const INT Regen = m_dRegenRemainingAmount != 0.0
                              ? ScaledWidth(static_cast<FLOAT>(m_dRegenRemainingAmount),
                                            static_cast<FLOAT>(m_nMaximum), m_fWidth)
                              : 0;
        const GaugePieces::FPieces RegenPieces{m_pRegenLeftTexture, m_pRegenTexture, m_pRegenRightTexture};
        RegenPieces.Draw(Device, m_nBarWidth, m_nBarHeight, Fill, Fill + Regen, Height, Width, RegenAlpha);
    }
    const GaugePieces::FPieces Fore{m_pForeLeftTexture, m_pForeTexture, m_pForeRightTexture};
    Fore.Draw(Device, m_nBarWidth, m_nBarHeight, 0, Fill, Height, Width, GaugeOpaqueAlpha);
    if (m_bWarning)
    {
        const GaugePieces::FPieces Warn{m_pWarnLeftTexture, m_pWarnTexture, m_pWarnRightTexture};
        Warn.Draw(Device, m_nBarWidth, m_nBarHeight, 0, Fill, Height, Width, GaugeOpaqueAlpha);
    }
    DrawScaleMarks(Device, Width);
    DrawTexts(Device, m_fWidth, m_fHeight);
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}

void NCStatusBarCtrl::DrawScaleMarks(NCGDevice* Device, INT Width) const
{
    for (const FScaleMark& Mark : m_ScaleMarks)
        NWndUtil::DrawGaugeTicks(Device, Mark.Texture, Mark.Count, Mark.Width, Mark.Height, Width);
}

// The title at the left and the value text centred in what the title leaves. The built-in digits
// serve when no digit font is configured (in percent mode only the value text falls back).
void NCStatusBarCtrl::DrawTexts(NCGDevice* Device, FLOAT Width, FLOAT Height)
{
    const UBOOL bDigitFont = HasDigitFont();
    const INT TextHeight = bDigitFont ? m_nDigitFontHeight : BuiltInDigitExtent;
    const INT CharWidth = bDigitFont ? m_nDigitFontWidth : BuiltInDigitExtent;
    const INT Y = static_cast<INT>((Height - TextHeight) * 0.5f);
    const FColor Color = FColor::FromDWORD(TextColor);
    auto DrawDigits = [&](INT X, const FString& Text) {
        if (bDigitFont)
            Device->DrawSpecialDigit(m_pDigitFontTexture, m_nDigitFontWidth, m_nDigitFontHeight, X, Y, 0, *Text, 0);
        else
            Device->DrawSpecialDigit(BuiltInDigitKind, X, Y, Color, *Text, 0);
    };

    INT Centre = static_cast<INT>(Width * 0.5f);
    if (m_strTitle.Len() > 0)
    {
        const INT TitleWidth = m_strTitle.Len() * m_nDigitFontWidth;
        if (m_nDisplayMode == SBDM_Points)
            DrawDigits(TitleX, m_strTitle);
        else
            Device->DrawSpecialDigit(m_pDigitFontTexture, m_nDigitFontWidth, m_nDigitFontHeight, TitleX, Y, 0,
                                     *m_strTitle, 0);
        Centre = static_cast<INT>((Width - TitleWidth) * 0.5f + TitleWidth);
    }
    if (!m_bDrawPoint)
        return;
    const FString Text = GetPointText();
    const INT TextWidth = Text.Len() * CharWidth;
    if (m_nDisplayMode == SBDM_Points)
    {
        FTextSize UnitSize;
        Device->GetUnitSize(UnitSize, m_strUnit);
        const INT UnitWidth = static_cast<INT>(UnitSize.Width);
        const INT Half = (UnitWidth + TextWidth) / 2;
        DrawDigits(Centre - Half, Text);
        Device->DrawUnit(Centre + Half - UnitWidth, Y, m_strUnit, 0, 0);
    }
    else if (m_nDisplayMode == SBDM_Percent)
    {
        DrawDigits(Centre - TextWidth / 2, Text);
    }
}
