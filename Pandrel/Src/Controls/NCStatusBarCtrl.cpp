// NCStatusBarCtrl: values, regeneration, textures and scale marks.
#include "Controls/NCStatusBarCtrl.h"

#include "GameData.h"
#include "GaugePieces.h"
#include "Handles/UStatusBarHandle.h"
#include "Log.h"
#include "Texture.h"
#include "Time.h"

// Keeps the state of a gauge: its value and limits, a running regeneration, its textures and a
// list of scale marks. The value setters all end in SetValue, which works out the warning flag and
// charges elapsed time to the regeneration before storing the new numbers. SetRegenInfo starts a
// regeneration and CalcRegenTime uses it up, driven by value changes and not by a timer. Painting
// reads the stored results, so the flags for the overlays have to be kept right here.
IMPLEMENT_SCRIPT_CLASS(NCStatusBarCtrl)

namespace
{
constexpr const TCHAR* IndexOverflowed = TEXT("\tWarning : Index overflowed.");
constexpr const TCHAR* TextureNotFound = TEXT("\tWarning : Failed to find [%s].");
// Keeps two decimals of a percentage in whole numbers: a rate of 0.12345 becomes 1234 of 10000,
// shown as 12.34%.
constexpr DOUBLE ExpPercentScale = 10000.0;

}

NCStatusBarCtrl::NCStatusBarCtrl()
{
    SetForeTex(TEXT("QvUI_CT1.Gauges.Gauge_Mp_02"));
    SetForeLeftTex(TEXT("QvUI_CT1.Gauges.Gauge_Mp_01"));
    SetForeRightTex(TEXT("QvUI_CT1.Gauges.Gauge_Mp_03"));
    SetBackTex(TEXT("QvUI_CT1.Gauges.Gauge_Mp_Bg_02"));
    SetBackLeftTex(TEXT("QvUI_CT1.Gauges.Gauge_Mp_Bg_01"));
    SetBackRightTex(TEXT("QvUI_CT1.Gauges.Gauge_Mp_Bg_03"));
}

// Values and regeneration.

void NCStatusBarCtrl::SetPoint(SQWORD Current, SQWORD Maximum)
{
    // The stored minimum is passed through unchanged; in points mode the fill is measured from
    // zero and does not use it.
    SetValue(SBDM_Points, Current, m_nMinimum, Maximum);
}

void NCStatusBarCtrl::SetPointPercent(SQWORD Current, SQWORD Minimum, SQWORD Maximum)
{
    SetValue(SBDM_Percent, Current, Minimum, Maximum);
}

void NCStatusBarCtrl::SetPointExpPercentRate(DOUBLE Rate)
{
    SetPointPercent(static_cast<SQWORD>(Rate * ExpPercentScale), 0, static_cast<SQWORD>(ExpPercentScale));
}

void NCStatusBarCtrl::SetValue(EDisplayMode Mode, SQWORD Current, SQWORD Minimum, SQWORD Maximum)
{
    guard(NCStatusBarCtrl::SetValue);
    m_nDisplayMode = Mode;
    // Below three tenths of the maximum counts as low: under 300 for 1000. Dividing first avoids
    // overflow but rounds down, so 95 gives 27. The result replaces whatever UpdateWarningFlag
    // last set.
    m_bWarning = Current < 3 * (Maximum / 10);
    // Must be compared before m_nCurrent is overwritten, or no change would ever be seen.
    if (Current != m_nCurrent)
        CalcRegenTime();
    m_nCurrent = Current;
    m_nMaximum = Maximum;
    m_nMinimum = Minimum;
    // An empty gauge has nothing left to regenerate, so any pending amount is dropped.
    if (Current <= 0)
        InitRegenPoint();
    unguard;
}

void NCStatusBarCtrl::SetRegenInfo(INT Duration, INT StepCount, FLOAT Amount)
{
    // The cast selects the DOUBLE overload; without it this method would call itself.
    SetRegenInfo(Duration, StepCount, static_cast<DOUBLE>(Amount));
}

void NCStatusBarCtrl::SetRegenInfo(INT Duration, INT StepCount, DOUBLE Amount)
{
    guard(NCStatusBarCtrl::SetRegenInfo);
    // Without steps there is no rate to regenerate at.
    if (StepCount <= 0)
    {
        InitRegenPoint();
        return;
    }
    // Half the steps, rounded down, are taken off the duration: 5 steps take off 2 step lengths.
    m_dRegenRemainingTime = Duration - (StepCount / 2) * RegenStepSeconds;
    // The amount still to come is the remaining share of the full step time, applied to Amount.
    m_dRegenRemainingAmount = m_dRegenRemainingTime / (StepCount * RegenStepSeconds) * Amount;
    m_dRegenAmount = Amount;
    m_nRegenStepCount = StepCount;
    // Starting point for the elapsed time that CalcRegenTime measures.
    m_dRegenTimeStamp = appSecondsQPC();
    unguard;
}

// Uses up the regeneration for the time since the last update; only a changed value calls it.
void NCStatusBarCtrl::CalcRegenTime()
{
    // Nothing is running in these cases, and the last one also protects the division by the step
    // count.
    if (m_dRegenRemainingTime <= 0.0 || m_dRegenRemainingAmount < 0.0 || m_nRegenStepCount <= 0)
        return;
    const DOUBLE Now = appSecondsQPC();
    const DOUBLE Elapsed = Now - m_dRegenTimeStamp;
    m_dRegenRemainingTime -= Elapsed;
    // The rate is the amount spread over all steps: 60 over 6 steps of, say, 2 seconds is 5 a
    // second. SetRegenInfo used the same rate, so time and amount run out together.
    m_dRegenRemainingAmount -= m_dRegenAmount / m_nRegenStepCount / RegenStepSeconds * Elapsed;
    // Both are cleared as soon as one runs out, because OnPaint sizes the overlay from any
    // non-zero amount.
    if (m_dRegenRemainingTime <= 0.0 || m_dRegenRemainingAmount < 0.0)
    {
        m_dRegenRemainingTime = 0.0;
        m_dRegenRemainingAmount = 0.0;
    }
    // Moves the mark forward so that the next call charges only the time since this one.
    m_dRegenTimeStamp = Now;
}

// The time stamp may stay, as a zero remaining time stops CalcRegenTime before it is read, and
// SetRegenInfo sets a new one.
void NCStatusBarCtrl::InitRegenPoint()
{
    m_dRegenRemainingTime = 0.0;
    m_nRegenStepCount = 0;
    m_dRegenAmount = 0.0;
    m_dRegenRemainingAmount = 0.0;
}

// Appearance.

void NCStatusBarCtrl::SetTitleIndex(INT Index)
{
    // Zero and negative indices leave the title as it is, while an index past the table clears it.
    if (Index <= 0)
        return;
    if (Index >= FQvGameData::MaxSystemStrings)
    {
        m_strTitle.Empty();
        return;
    }
    // Without game data the text is empty, and an empty text keeps the former title.
    const FString Text = GQvGameData ? GQvGameData->GetSystemString(Index) : FString();
    if (Text.Len() > 0)
        m_strTitle = Text;
}

void NCStatusBarCtrl::SetUnit(const FString& Unit)
{
    // An empty unit is ignored, so a unit once set can be replaced but not removed.
    if (Unit.Len() > 0)
        m_strUnit = Unit;
}

void NCStatusBarCtrl::SetGaugeFontTextureName(const FString& Name)
{
    // Emptied first so that the old font cannot outlive a name that fails to load; painting then
    // uses the built-in digits.
    m_pDigitFontTexture = nullptr;
    GaugePieces::SetSlot(m_pDigitFontTexture, Name);
}

FString NCStatusBarCtrl::GetGaugeFontTextureName() const
{
    return NWndUtil::GetTextureName(m_pDigitFontTexture);
}

// Both sizes must be above zero for the configured font to count; otherwise HasDigitFont turns it
// down.
void NCStatusBarCtrl::SetGaugeFontSize(INT Width, INT Height)
{
    m_nDigitFontWidth = Width;
    m_nDigitFontHeight = Height;
}

void NCStatusBarCtrl::GetGaugeFontSize(INT& Width, INT& Height) const
{
    Width = m_nDigitFontWidth;
    Height = m_nDigitFontHeight;
}

void NCStatusBarCtrl::SetForeTex(const FString& Name) { GaugePieces::SetSlot(m_pForeTexture, Name); }
void NCStatusBarCtrl::SetForeLeftTex(const FString& Name) { GaugePieces::SetSlot(m_pForeLeftTexture, Name); }
void NCStatusBarCtrl::SetForeRightTex(const FString& Name) { GaugePieces::SetSlot(m_pForeRightTexture, Name); }
void NCStatusBarCtrl::SetBackTex(const FString& Name) { GaugePieces::SetSlot(m_pBackTexture, Name); }
void NCStatusBarCtrl::SetBackLeftTex(const FString& Name) { GaugePieces::SetSlot(m_pBackLeftTexture, Name); }
void NCStatusBarCtrl::SetBackRightTex(const FString& Name) { GaugePieces::SetSlot(m_pBackRightTexture, Name); }
void NCStatusBarCtrl::SetRegenLeftTex(const FString& Name) { GaugePieces::SetSlot(m_pRegenLeftTexture, Name); }
void NCStatusBarCtrl::SetRegenRightTex(const FString& Name) { GaugePieces::SetSlot(m_pRegenRightTexture, Name); }

void NCStatusBarCtrl::SetRegenTex(const FString& Name)
{
    GaugePieces::SetSlot(m_pRegenTexture, Name);
    // Follows the middle piece alone: the end pieces do not switch the overlay on.
    m_bRegenShown = m_pRegenTexture != nullptr;
}

// A stored warning texture turns the warning on; a cleared one turns it off once none is left.
void NCStatusBarCtrl::UpdateWarningFlag(UTexture* Stored)
{
    // One piece is enough to turn the flag on, and it takes all three being empty to turn it off.
    // The next SetValue decides anew from the numbers.
    if (Stored)
        m_bWarning = 1;
    else if (!m_pWarnTexture && !m_pWarnLeftTexture && !m_pWarnRightTexture)
        m_bWarning = 0;
}

void NCStatusBarCtrl::SetWarnTex(const FString& Name)
{
    GaugePieces::SetSlot(m_pWarnTexture, Name);
    // Passes what the slot holds after the call, not whether a name was given.
    UpdateWarningFlag(m_pWarnTexture);
}

void NCStatusBarCtrl::SetWarnLeftTex(const FString& Name)
{
    GaugePieces::SetSlot(m_pWarnLeftTexture, Name);
    UpdateWarningFlag(m_pWarnLeftTexture);
}

void NCStatusBarCtrl::SetWarnRightTex(const FString& Name)
{
    GaugePieces::SetSlot(m_pWarnRightTexture, Name);
    UpdateWarningFlag(m_pWarnRightTexture);
}

FString NCStatusBarCtrl::GetForeTex() const { return NWndUtil::GetTextureName(m_pForeTexture); }
FString NCStatusBarCtrl::GetForeLeftTex() const { return NWndUtil::GetTextureName(m_pForeLeftTexture); }
FString NCStatusBarCtrl::GetForeRightTex() const { return NWndUtil::GetTextureName(m_pForeRightTexture); }
FString NCStatusBarCtrl::GetBackTex() const { return NWndUtil::GetTextureName(m_pBackTexture); }
FString NCStatusBarCtrl::GetBackLeftTex() const { return NWndUtil::GetTextureName(m_pBackLeftTexture); }
FString NCStatusBarCtrl::GetBackRightTex() const { return NWndUtil::GetTextureName(m_pBackRightTexture); }
FString NCStatusBarCtrl::GetRegenLeftTex() const { return NWndUtil::GetTextureName(m_pRegenLeftTexture); }
FString NCStatusBarCtrl::GetRegenTex() const { return NWndUtil::GetTextureName(m_pRegenTexture); }
FString NCStatusBarCtrl::GetRegenRightTex() const { return NWndUtil::GetTextureName(m_pRegenRightTexture); }
FString NCStatusBarCtrl::GetWarnTex() const { return NWndUtil::GetTextureName(m_pWarnTexture); }
FString NCStatusBarCtrl::GetWarnLeftTex() const { return NWndUtil::GetTextureName(m_pWarnLeftTexture); }
FString NCStatusBarCtrl::GetWarnRightTex() const { return NWndUtil::GetTextureName(m_pWarnRightTexture); }

// Scale marks.

UBOOL NCStatusBarCtrl::CheckScaleMarkIndex(INT Index) const
{
    // Shared by the methods that take a mark index; a bad index is logged and the caller then
    // skips its access.
    if (m_ScaleMarks.IsValidIndex(Index))
        return 1;
    GWarn->Log(IndexOverflowed);
    return 0;
}

void NCStatusBarCtrl::AddGaugeTexture(const FString& Name, INT Count, INT MarkWidth, INT MarkHeight)
{
    guard(NCStatusBarCtrl::AddGaugeTexture);
    FScaleMark Mark{NCObject::LoadTexture(Name, 1), Count, MarkWidth, MarkHeight};
    // Checked before adding, so each mark in the list has a texture and a failed load uses up no
    // index.
    if (!Mark.Texture)
    {
        GWarn->Logf(TextureNotFound, *Name);
        return;
    }
    m_ScaleMarks.AddItem(Mark);
    unguard;
}

void NCStatusBarCtrl::RemoveGaugeTexture(INT Index)
{
    if (CheckScaleMarkIndex(Index))
        m_ScaleMarks.Remove(Index);
}

void NCStatusBarCtrl::SetGaugeTexture(const FString& Name, INT Index)
{
    guard(NCStatusBarCtrl::SetGaugeTexture);
    if (!CheckScaleMarkIndex(Index))
        return;
    UTexture* Texture = NCObject::LoadTexture(Name, 1);
    // On a failed load the mark keeps its former texture; its count and size are not touched in
    // either case.
    if (!Texture)
    {
        GWarn->Logf(TextureNotFound, *Name);
        return;
    }
    m_ScaleMarks[Index].Texture = Texture;
    unguard;
}

FString NCStatusBarCtrl::GetGaugeTextureName(INT Index) const
{
    // A bad index yields the text "Overflow" and not an empty name.
    return CheckScaleMarkIndex(Index) ? GaugePieces::ObjectName(m_ScaleMarks[Index].Texture) : FString(TEXT("Overflow"));
}

void NCStatusBarCtrl::SetGaugeTextureValue(INT Count, INT Index)
{
    if (CheckScaleMarkIndex(Index))
        m_ScaleMarks[Index].Count = Count;
}

INT NCStatusBarCtrl::GetGaugeTextureValue(INT Index) const
{
    // 0 is also returned for a bad index, so it does not by itself prove that the mark exists.
    return CheckScaleMarkIndex(Index) ? m_ScaleMarks[Index].Count : 0;
}

// Window slots.

INT NCStatusBarCtrl::OnTimer(INT)
{
    // Reports the timer as handled and advances nothing; the regeneration moves on only when
    // SetValue brings a changed value.
    return 1;
}

void NCStatusBarCtrl::CreateScriptHandle()
{
    guard(NCStatusBarCtrl::CreateScriptHandle);
    CreateScriptHandleT<UStatusBarHandle>();
    unguard;
}
