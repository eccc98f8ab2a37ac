// NCInvenWeightWnd: the gauge's textures, its pending change, its values from the player's or
// the pet's record (or the UI editor's demonstration), the bar, the overlay, the percentage and
// the tooltip.
#include "ItemWindows/NCInvenWeightWnd.h"

#include "Console/NConsoleWnd.h"
#include "PetRecord.h"
#include "UserRecord.h"
#include "Window/NCGDevice.h"
#include "Window/NCTooltip.h"
#include "Window/NCTooltipManager.h"
#include "Window/NWndUtil.h"

#include <algorithm>
#include <limits>

IMPLEMENT_SCRIPT_CLASS(NCInvenWeightWnd)

namespace
{
constexpr INT DeviceDigitKind = 1;
constexpr INT DeviceDigitCell = 8;
// The device's digits take a transparency: none, so the percentage is drawn at full alpha.
constexpr BYTE OpaqueDigits = 0;
constexpr SQWORD DemoMaximum = 1000;
constexpr SQWORD DemoHoldWeight = 200;
constexpr SQWORD DemoHoldChange = 300;
constexpr INT TooltipOffset = 3;

UTexture* LoadIfNamed(const FString& Name)
{
    // An empty name gives null, which is how a setter clears a texture.
    return Name.Len() > 0 ? NWndUtil::LoadTexture(Name, 1) : nullptr;
}

// A + B kept within the 64-bit range. A wrapping sum would be signed overflow (undefined), and a
// huge addition wrapped to a negative value would show as a pending removal.
SQWORD SaturatingAdd(SQWORD A, SQWORD B)
{
    SQWORD Sum = 0;
    // The builtin reports overflow instead of wrapping. A sum can overflow only when both operands
    // have the same sign, so the sign of B tells which limit to return: the maximum plus 5 stays
    // at the maximum.
    if (!__builtin_add_overflow(A, B, &Sum))
        return Sum;
    return B > 0 ? std::numeric_limits<SQWORD>::max() : std::numeric_limits<SQWORD>::min();
}
}

// Upper bounds belong to the lower level: exactly 50 percent is level 0, 50.1 is level 1 and
// exactly 100 is still level 3.
INT NCInvenWeightWnd::GetLevel(FLOAT Percent)
{
    if (Percent <= 50.f)
        return 0;
    if (Percent <= 66.6f)
        return 1;
    if (Percent <= 80.f)
        return 2;
    return Percent <= 100.f ? 3 : 4;
}

// Textures.

void NCInvenWeightWnd::LoadLevels(FLevelParts& Parts, const FString (&Prefixes)[3])
{
    for (INT Part = 0; Part < 3; ++Part)
    {
        for (INT Level = 0; Level < LevelCount; ++Level)
            Parts[Part][Level] = Prefixes[Part].Len() > 0
                                     ? NWndUtil::LoadTexture(FString::Printf(TEXT("%s%d"), *Prefixes[Part], Level + 1), 1)
                                     : nullptr;
    }
}

void NCInvenWeightWnd::GetPrefixes(const FLevelParts& Parts, FString& Left, FString& Mid, FString& Right)
{
    FString* Prefixes[3] = {&Left, &Mid, &Right};
    for (INT Part = 0; Part < 3; ++Part)
    {
        // Undoes the naming of LoadLevels by cutting the final digit from the level 0 name. A part
        // without a texture leaves the caller's string as it was.
        if (Parts[Part][0])
        {
            const FString Name = NWndUtil::GetTextureName(Parts[Part][0]);
            *Prefixes[Part] = Name.Left(Name.Len() - 1);
        }
    }
}

void NCInvenWeightWnd::LoadParts(FParts& Parts, const FString (&Names)[3])
{
    // Parts are indexed left, middle, right here and in the level tables, and the gauge drawing
    // relies on that order.
    for (INT Part = 0; Part < 3; ++Part)
        Parts[Part] = LoadIfNamed(Names[Part]);
}

void NCInvenWeightWnd::GetNames(const FParts& Parts, FString& Left, FString& Mid, FString& Right)
{
    Left = NWndUtil::GetTextureName(Parts[0]);
    Mid = NWndUtil::GetTextureName(Parts[1]);
    Right = NWndUtil::GetTextureName(Parts[2]);
}

void NCInvenWeightWnd::SetTextureStep(const FString& Left, const FString& Mid, const FString& Right)
{
    LoadLevels(m_Step, {Left, Mid, Right});
}

void NCInvenWeightWnd::SetTextureBack(const FString& Left, const FString& Mid, const FString& Right)
{
    LoadLevels(m_Back, {Left, Mid, Right});
}

void NCInvenWeightWnd::GetTextureStep(FString& Left, FString& Mid, FString& Right) const
{
    GetPrefixes(m_Step, Left, Mid, Right);
}

void NCInvenWeightWnd::GetTextureBack(FString& Left, FString& Mid, FString& Right) const
{
    GetPrefixes(m_Back, Left, Mid, Right);
}

void NCInvenWeightWnd::SetTextureWarn(const FString& Left, const FString& Mid, const FString& Right)
{
    LoadParts(m_Warn, {Left, Mid, Right});
}

void NCInvenWeightWnd::SetTextureAdded(const FString& Left, const FString& Mid, const FString& Right)
{
    LoadParts(m_Added, {Left, Mid, Right});
}

void NCInvenWeightWnd::GetTextureWarn(FString& Left, FString& Mid, FString& Right) const
{
    GetNames(m_Warn, Left, Mid, Right);
}

void NCInvenWeightWnd::GetTextureAdded(FString& Left, FString& Mid, FString& Right) const
{
    GetNames(m_Added, Left, Mid, Right);
}

void NCInvenWeightWnd::SetGaugeFontTextureName(const FString& Name)
{
    m_pFontTexture = LoadIfNamed(Name);
}

FString NCInvenWeightWnd::GetGaugeFontTextureName() const
{
    return NWndUtil::GetTextureName(m_pFontTexture);
}

void NCInvenWeightWnd::SetGaugeFontSize(INT Width, INT Height)
{
    m_nFontWidth = Width;
    m_nFontHeight = Height;
}

void NCInvenWeightWnd::GetGaugeFontSize(INT& Width, INT& Height) const
{
    Width = m_nFontWidth;
    Height = m_nFontHeight;
}

// The pending change.

void NCInvenWeightWnd::AddWeight(SQWORD Amount)
{
    guard(NCInvenWeightWnd::AddWeight);
    // The sum stays pending and is limited to what the bar can show only in UpdateShownValues, so
    // a large addition followed by an equal reduction cancels out unless the 64-bit limit was hit.
    m_nAddedWeight = SaturatingAdd(m_nAddedWeight, Amount);
    unguard;
}

void NCInvenWeightWnd::ReduceWeight(SQWORD Amount)
{
    // The unwind log has known this method under this spelling.
    guard(NCInvenWeidhtWnd::ReduceWeight);
    // The lowest 64-bit value has no positive counterpart and negating it would overflow, so the
    // highest value stands in for it.
    const SQWORD Negated = Amount == std::numeric_limits<SQWORD>::min() ? std::numeric_limits<SQWORD>::max() : -Amount;
    m_nAddedWeight = SaturatingAdd(m_nAddedWeight, Negated);
    unguard;
}

// Creation and painting.

INT NCInvenWeightWnd::OnCreate()
{
    guard(NCInvenWeightWnd::OnCreate);
    const INT Result = NCWnd::OnCreate();
    AddWindowStyle(NCWS_CustomTooltip);
    // Defaults fill in the middle parts alone, and only where nothing was set before creation.
    // Level 0 decides for the whole step set. The background gets no default.
    if (!m_Step[1][0])
    {
        for (INT Level = 0; Level < LevelCount; ++Level)
            m_Step[1][Level] = NWndUtil::LoadTexture(FString::Printf(DefaultStepMid, Level + 1), 1);
    }
    if (!m_Warn[1])
        m_Warn[1] = NWndUtil::LoadTexture(DefaultWarnMid, 1);
    if (!m_Added[1])
        m_Added[1] = NWndUtil::LoadTexture(DefaultAddedMid, 1);
    return Result;
    unguard;
}

UBOOL NCInvenWeightWnd::ReadWeights(SQWORD& Current, SQWORD& Maximum) const
{
    // On failure the outputs are not touched, so callers set them to zero first.
    if (!GConsoleWnd)
        return 0;
    if (m_bTargetPet)
    {
        const PetInfo* Pet = GConsoleWnd->GetPetInfo();
        if (!Pet)
            return 0;
        Current = Pet->CurrentWeight;
        Maximum = Pet->MaxWeight;
        return 1;
    }
    const User* Player = GConsoleWnd->GetPlayerInfo();
    if (!Player)
        return 0;
    Current = Player->CurrentWeight;
    Maximum = Player->MaxWeight;
    return 1;
}

// The editor's demonstration fills the bar a unit a paint and holds at 200 while the overlay
// grows; a record gives the weight within 0 and the maximum, and the player's pending change kept
// so that the weight with it stays within them too.
void NCInvenWeightWnd::UpdateShownValues()
{
    if ((m_dwStyle & NCWS_Editable) && GQvShowExampleAnimation)
    {
        m_nMaxWeight = DemoMaximum;
        // The counter advances only while the weight is exactly 200. The first 299 paints there
        // return with a growing overlay; the 300th clears it and moves the weight on to 201.
        if (m_nShownWeight == DemoHoldWeight && ++m_nShownChange < DemoHoldChange)
            return;
        m_nShownChange = 0;
        // After reaching 1000 the bar starts again from 0.
        m_nShownWeight = m_nShownWeight < DemoMaximum ? m_nShownWeight + 1 : 0;
        return;
    }
    SQWORD Current = 0;
    SQWORD Maximum = 0;
    // Without a record the values from the last successful paint remain on show.
    if (!ReadWeights(Current, Maximum))
        return;
    m_nMaxWeight = Maximum;
    // The inner limit keeps the upper bound from falling below zero, since clamp is undefined when
    // its bounds are reversed. A weight of 1200 against a maximum of 1000 shows as 1000.
    m_nShownWeight = std::clamp<SQWORD>(Current, 0, std::max<SQWORD>(Maximum, 0));
    // At 700 of 1000, a pending 500 is shown as 300 and a pending -900 as -700. The stored pending
    // change itself is not altered. A negative maximum makes both bounds zero rather than
    // reversing them.
    m_nShownChange = m_bTargetPet ? 0 : std::clamp(m_nAddedWeight, -m_nShownWeight, std::max<SQWORD>(Maximum - m_nShownWeight, -m_nShownWeight));
}

INT NCInvenWeightWnd::OnPaint(NCGDevice* Device)
{
    guard(NCInvenWeightWnd::OnPaint);
    // Must run before anything is measured, because the ratio, the level and the overlay all use
    // the values it sets.
    UpdateShownValues();
    const NCRect Rect = GetWindowRect();
    Device->SetOrg(Rect.X, Rect.Y);
    Device->SetClip(Rect);
    const INT Width = static_cast<INT>(m_fWidth);
    // A maximum of zero gives an empty bar instead of a division by zero. For a width of 200 and
    // 250 of 1000, the ratio is 0.25, the percentage 25, the filled length 50 and the level 0.
    const FLOAT Ratio = m_nMaxWeight != 0 ? static_cast<FLOAT>(m_nShownWeight) / static_cast<FLOAT>(m_nMaxWeight) : 0.f;
    const FLOAT Percent = Ratio * 100.f;
    const INT Filled = m_nMaxWeight != 0 ? static_cast<INT>(static_cast<FLOAT>(Width) * Ratio) : 0;
    const INT Level = GetLevel(Percent);
    const INT Height = static_cast<INT>(m_fHeight);
    // Background and bar use the same level, so their looks change together. The background spans
    // the full width; the bar drawn over it ends at the filled length.
    NWndUtil::DrawGauge(Device, m_Back[0][Level], m_Back[1][Level], m_Back[2][Level], m_nTextureWidth,
                        m_nTextureHeight, 0, Width, Height, Width, 255);
    NWndUtil::DrawGauge(Device, m_Step[0][Level], m_Step[1][Level], m_Step[2][Level], m_nTextureWidth,
                        m_nTextureHeight, 0, Filled, Height, Width, 255);
    // Drawn after the bar so that a reduction covers its filled end, and before the percentage so
    // that the digits stay on top.
    DrawOverlay(Device, Width, Filled);
    DrawPercent(Device, Percent);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

// An addition beyond the filled part (the warning look when it fills the bar), a reduction over
// the filled part it takes away; nothing without a maximum.
void NCInvenWeightWnd::DrawOverlay(NCGDevice* Device, INT Width, INT Filled)
{
    if (m_nShownChange == 0 || m_nMaxWeight <= 0)
        return;
    // The length carries the sign of the change, and the product is formed in floating point
    // because in 64-bit integers it could overflow. For a width of 200 and a maximum of 1000, a
    // change of 300 gives 60 and a change of -100 gives -20.
    const INT Length = static_cast<INT>(static_cast<DOUBLE>(Width) * static_cast<DOUBLE>(m_nShownChange) /
                                        static_cast<DOUBLE>(m_nMaxWeight));
    // The sum cannot overflow, as the shown change was already limited to the room left. At 700 of
    // 1000, a change of 300 reaches the maximum and takes the warning look.
    const UBOOL bWarn = m_nShownChange > 0 && m_nShownWeight + m_nShownChange >= m_nMaxWeight;
    const FParts& Parts = bWarn ? m_Warn : m_Added;
    // The start must be the smaller position. With 50 filled, an addition of length 60 covers 50
    // to 110, and a reduction of length -20 covers 30 to 50.
    const INT Start = m_nShownChange > 0 ? Filled : Filled + Length;
    const INT End = m_nShownChange > 0 ? Filled + Length : Filled;
    NWndUtil::DrawGauge(Device, Parts[0], Parts[1], Parts[2], m_nTextureWidth, m_nTextureHeight, Start, End,
                        static_cast<INT>(m_fHeight), Width, 255);
}

void NCInvenWeightWnd::DrawPercent(NCGDevice* Device, FLOAT Percent)
{
    const FString Text = FString::Printf(TEXT("%.2f%s"), Percent, TEXT("%"));
    // The custom font needs its texture and both cell sizes; if one is missing, the device's own
    // digits are used with their 8 pixel cell.
    const UBOOL bOwnFont = m_pFontTexture && m_nFontWidth > 0 && m_nFontHeight > 0;
    const INT CellWidth = bOwnFont ? m_nFontWidth : DeviceDigitCell;
    const INT CellHeight = bOwnFont ? m_nFontHeight : DeviceDigitCell;
    // Centres the text by cell count, relative to the window's origin set in OnPaint. "25.00%" has
    // 6 cells of 8, so in a width of 200 it starts at 100 - 24 = 76.
    const INT X = static_cast<INT>(m_fWidth * 0.5f - static_cast<FLOAT>(Text.Len() * CellWidth / 2));
    const INT Y = static_cast<INT>(m_fHeight * 0.5f - static_cast<FLOAT>(CellHeight / 2));
    if (bOwnFont)
        Device->DrawSpecialDigit(m_pFontTexture, m_nFontWidth, m_nFontHeight, X, Y, 0, *Text, 0);
    else
        Device->DrawSpecialDigit(DeviceDigitKind, X, Y, FColor::FromDWORD(TextColor), *Text, OpaqueDigits);
}

INT NCInvenWeightWnd::OnPostPaint(NCGDevice* Device)
{
    guard(NCInvenWeightWnd::OnPostPaint);
    const NCRect Rect = GetWindowRect();
    Device->SetOrg(Rect.X, Rect.Y);
    Device->SetClip(Rect);
    // The player's record is required even for a pet gauge. This test also guarantees the console
    // that DrawWeightTooltip uses without checking.
    if (GConsoleWnd && GConsoleWnd->GetPlayerInfo())
        DrawWeightTooltip(Device, Rect);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

// Rebuilt on every post paint. A pet gauge without a pet record has no text: its description is
// left empty, and an empty description draws nothing.
void NCInvenWeightWnd::DrawWeightTooltip(NCGDevice* Device, const NCRect& Rect)
{
    TooltipInfo* Info = GetTooltipInfo();
    // Emptied first so that the previous paint's content does not carry over.
    if (Info)
        Info->Clear();
    FString Text;
    SQWORD Current = 0;
    SQWORD Maximum = 0;
    // Uses the record's own numbers, not the limited ones of the bar: an overloaded player reads
    // [1200]/[1000] while the bar stops at full. The pending change is not included.
    if (ReadWeights(Current, Maximum))
        Text = FString::Printf(TEXT("[%d]/[%d]"), static_cast<INT>(Current), static_cast<INT>(Maximum));
    if (NCTooltipManager* Manager = GConsoleWnd->GetTooltipManager())
        Manager->MakeTooltipInfo(Text, Info, 0);
    if (m_pTooltip)
        m_pTooltip->DrawSimpleTooltip(Device, Info, TooltipOffset, TooltipOffset, Rect.X, Rect.Y);
}
