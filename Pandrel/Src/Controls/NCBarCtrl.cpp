/*
 * Draws a horizontal bar in two layers: a back across the full width and a front whose width
 * follows the current value over the maximum. Each layer is made of three textures, set by name.
 * SetValue only stores the pair; OnPaint passes it through shown values that are shared by the
 * bars in this file, and GetFillWidth turns those into pixels. Because of that sharing, a paint
 * must write the shown values before it reads them.
 */
#include "Controls/NCBarCtrl.h"

#include "GaugePieces.h"
#include "Globals.h"
#include "Handles/UBarHandle.h"
#include "Window/NCGDevice.h"

IMPLEMENT_SCRIPT_CLASS(NCBarCtrl)

namespace
{
constexpr BYTE BarAlpha = 255;
constexpr INT DemonstrationMaximum = 1000;

// The values the last bar painted showed, shared by every bar. A bar edited in the UI editor with
// the example animation on shows a demonstration instead of its own values: 0 to 999 out of 1000,
// a step per paint of any such bar.
INT GShownMaximum = 0;
INT GShownCurrent = 0;

// The demonstration counts on from whatever was shown last. If an ordinary bar showing 40 is
// painted in between, the next demonstration step is 41.
void ShowValues(UBOOL bDemonstration, INT Maximum, INT Current)
{
    if (!bDemonstration)
    {
        GShownMaximum = Maximum;
        GShownCurrent = Current;
        return;
    }
    GShownMaximum = DemonstrationMaximum;
    // 998 steps to 999 and 999 goes back to 0. A negative value or one of 1000 and more, left by
    // an ordinary bar, also restarts at 0.
    GShownCurrent = GShownCurrent >= 0 && GShownCurrent < DemonstrationMaximum - 1 ? GShownCurrent + 1 : 0;
}
}

NCBarCtrl::NCBarCtrl()
{
    SetBackTexture(TEXT("QvUI_CT1.Gauges.Gauge_Mp_BG_02"));
    SetForeTexture(TEXT("QvUI_CT1.Gauges.Gauge_Mp_02"));
    SetBackLeftTexture(TEXT("QvUI_CT1.Gauges.Gauge_Mp_BG_01"));
    SetForeLeftTexture(TEXT("QvUI_CT1.Gauges.Gauge_Mp_01"));
    SetBackRightTexture(TEXT("QvUI_CT1.Gauges.Gauge_Mp_BG_03"));
    SetForeRightTexture(TEXT("QvUI_CT1.Gauges.Gauge_Mp_03"));
}

void NCBarCtrl::SetValue(INT Maximum, INT Current)
{
    m_nMaximum = Maximum;
    m_nCurrent = Current;
}

void NCBarCtrl::GetValue(INT& Maximum, INT& Current) const
{
    Maximum = m_nMaximum;
    Current = m_nCurrent;
}

INT NCBarCtrl::GetFillWidth(FLOAT Width, INT Maximum, INT Current)
{
    // Avoids a division by zero; a cleared bar, 0 of 0, has an empty front.
    if (Maximum == 0)
        return 0;
    // A width of 200 with 250 of 1000 gives 50 pixels, and fractions are cut off. Multiplying in
    // DOUBLE keeps large values from overflowing an INT.
    return static_cast<INT>(static_cast<DOUBLE>(Width) * Current / Maximum);
}

void NCBarCtrl::SetForeLeftTexture(const FString& Name) { GaugePieces::SetSlot(m_pForeLeftTexture, Name); }
void NCBarCtrl::SetForeTexture(const FString& Name) { GaugePieces::SetSlot(m_pForeTexture, Name); }
void NCBarCtrl::SetForeRightTexture(const FString& Name) { GaugePieces::SetSlot(m_pForeRightTexture, Name); }
void NCBarCtrl::SetBackLeftTexture(const FString& Name) { GaugePieces::SetSlot(m_pBackLeftTexture, Name); }
void NCBarCtrl::SetBackTexture(const FString& Name) { GaugePieces::SetSlot(m_pBackTexture, Name); }
void NCBarCtrl::SetBackRightTexture(const FString& Name) { GaugePieces::SetSlot(m_pBackRightTexture, Name); }
FString NCBarCtrl::GetForeLeftTexture() const { return NWndUtil::GetTextureName(m_pForeLeftTexture); }
FString NCBarCtrl::GetForeTexture() const { return NWndUtil::GetTextureName(m_pForeTexture); }
FString NCBarCtrl::GetForeRightTexture() const { return NWndUtil::GetTextureName(m_pForeRightTexture); }
FString NCBarCtrl::GetBackLeftTexture() const { return NWndUtil::GetTextureName(m_pBackLeftTexture); }
FString NCBarCtrl::GetBackTexture() const { return NWndUtil::GetTextureName(m_pBackTexture); }
FString NCBarCtrl::GetBackRightTexture() const { return NWndUtil::GetTextureName(m_pBackRightTexture); }

void NCBarCtrl::Clear()
{
    SetValue(0, 0);
}

INT NCBarCtrl::OnDestroy()
{
    guard(NCBarCtrl::OnDestroy);
    Clear();
    NControl::OnDestroy();
    return 1;
    unguard;
}

void NCBarCtrl::CreateScriptHandle()
{
    guard(NCBarCtrl::CreateScriptHandle);
    CreateScriptHandleT<UBarHandle>();
    unguard;
}

INT NCBarCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCBarCtrl::OnPaint);
    // With the origin at the bar's corner, the pieces below are placed from 0.
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    const GaugePieces::FPieces Back{m_pBackLeftTexture, m_pBackTexture, m_pBackRightTexture};
    const GaugePieces::FPieces Fore{m_pForeLeftTexture, m_pForeTexture, m_pForeRightTexture};
    Back.Draw(Device, m_nUSize, m_nVSize, 0, Width, Height, Width, BarAlpha);
    // Has to come before the front is drawn, since that reads the shown values and not the
    // members.
    ShowValues(IsEditable() && GQvShowExampleAnimation, m_nMaximum, m_nCurrent);
    Fore.Draw(Device, m_nUSize, m_nVSize, 0, GetFillWidth(m_fWidth, GShownMaximum, GShownCurrent), Height, Width,
              BarAlpha);
    Device->Flush();
    // The origin goes back to zero after the flush, so that later painting doesn't start from this
    // bar's corner.
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}
