// NCSliderCtrl: the track's layout, the thumb's place, snapping and paint.
#include "Controls/NCSliderCtrl.h"

#include "Binding/UIScript.h"
#include "Controls/NCPushButton.h"
#include "Controls/NCThumbButton.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

namespace
{
// Marks are drawn at their source size, and width and height are not swapped for a vertical
// slider.
constexpr INT TickMarkWidth = 3;
constexpr INT TickMarkHeight = 16;
constexpr BYTE TrackFullAlpha = 255;

INT PackedCoordinate(LPARAM Point, INT Vertical)
{
    const UINT Packed = static_cast<UINT>(Point);
    // The cast to a signed 16-bit value keeps coordinates left of or above the origin negative:
    // 0xFFFF becomes -1, not 65535.
    return static_cast<SWORD>(Vertical ? (Packed >> 16) & 0xFFFF : Packed & 0xFFFF);
}
}

// The left button's size along the track stands for both buttons; it is 0 before creation.
FLOAT NCSliderCtrl::StepButtonLength() const
{
    if (!m_pLeftButton)
        return 0.f;
    const NCRect Rect = m_pLeftButton->GetWindowRect();
    return m_nVertical ? Rect.Height : Rect.Width;
}

FLOAT NCSliderCtrl::ThumbLength() const
{
    if (!m_pThumb)
        return 0.f;
    const NCRect Rect = m_pThumb->GetWindowRect();
    return m_nVertical ? Rect.Height : Rect.Width;
}

// With length 200, step buttons of 16 and an inclusive thumb of 8, the track is 200 - 32 - 8 =
// 160, and 5 ticks lie 40 apart.
void NCSliderCtrl::CalcSliderVariable()
{
    m_nTrackLength = static_cast<INT>(Length() - 2.f * StepButtonLength());
    if (m_nThumbInclusive)
        m_nTrackLength -= static_cast<INT>(ThumbLength());
    // Ticks have one gap fewer than their count. A count of 1 or less would divide by zero or a
    // negative number, so the whole track serves as the spacing.
    m_fTickSpacing = m_nTotalTickCount > 1 ? static_cast<FLOAT>(m_nTrackLength) / static_cast<FLOAT>(m_nTotalTickCount - 1)
                                           : static_cast<FLOAT>(m_nTrackLength);
}

INT NCSliderCtrl::GetThumbPositionX() const
{
    // Along the track the thumb starts after the first step button: with a button of 16 and
    // spacing 40, tick 2 lies at 96.
    if (!m_nVertical)
        return static_cast<INT>(StepButtonLength() + static_cast<FLOAT>(m_nCurrentTick) * m_fTickSpacing);
    const FLOAT Width = m_pThumb ? m_pThumb->GetWindowRect().Width : 0.f;
    // Across the track the thumb is centred, whatever the tick.
    return static_cast<INT>((m_fWidth - Width) * 0.5f);
}

// Mirrors GetThumbPositionX with the axes exchanged.
INT NCSliderCtrl::GetThumbPositionY() const
{
    if (m_nVertical)
        return static_cast<INT>(StepButtonLength() + static_cast<FLOAT>(m_nCurrentTick) * m_fTickSpacing);
    const FLOAT Height = m_pThumb ? m_pThumb->GetWindowRect().Height : 0.f;
    return static_cast<INT>((m_fHeight - Height) * 0.5f);
}

void NCSliderCtrl::RepositionCurrentTick()
{
    guard(NCSliderCtrl::RepositionCurrentTick);
    // Has to come first: both position getters read the spacing computed here.
    CalcSliderVariable();
    if (m_pThumb)
    {
        // The former anchor is dropped before one of the two forms below is set, since the mode
        // may have changed in between.
        m_pThumb->ClearAnchor();
        const NCPoint Offset{static_cast<FLOAT>(GetThumbPositionX()), static_cast<FLOAT>(GetThumbPositionY())};
        if (m_nThumbInclusive)
            m_pThumb->SetAnchor(ANCHOR_TopLeft, Offset);
        else
            m_pThumb->SetAnchor(ANCHOR_TopCenter, ANCHOR_TopLeft, this, Offset);
    }
    // Sent even when there is no thumb or the tick has not changed.
    if (UUIScript* Script = GetUIScript())
        Script->eventOnModifyCurrentTickSliderCtrl(m_strName, m_nCurrentTick);
    unguard;
}

// The step buttons' length is not taken off the coordinate: with step buttons the snap is offset
// from the drawn stops by their size.
INT NCSliderCtrl::OnScrollMove(INT Coordinate)
{
    guard(NCSliderCtrl::OnScrollMove);
    const FLOAT Start = m_nVertical ? m_fY : m_fX;
    const INT Distance = static_cast<INT>(static_cast<FLOAT>(Coordinate) - Start);
    // Spacing is zero before the first layout or on a track with no length; 1 avoids the division
    // by zero.
    const FLOAT Spacing = m_fTickSpacing == 0.f ? 1.f : m_fTickSpacing;
    // Snaps to the nearest tick: distance 110 at spacing 40 is 2.75, so tick 3. SetCurrentTick
    // clamps results beyond either end.
    SetCurrentTick(appRound(static_cast<FLOAT>(Distance) / Spacing));
    return 1;
    unguard;
}

INT NCSliderCtrl::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCSliderCtrl::DispatchWndMsg);
    if (NControl::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    // The thumb reports its movement by this notification, with its control ID in wParam and the
    // coordinate in lParam.
    if (Msg == WM_NC_NOTIFY && static_cast<INT>(wParam) == ThumbIdentity)
        return OnScrollMove(static_cast<INT>(lParam)) != 0;
    return 0;
    unguard;
}

INT NCSliderCtrl::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCSliderCtrl::OnLButtonDown);
    NControl::OnLButtonDown(wParam, Point);
    // A press on the track moves the thumb straight to the nearest tick.
    OnScrollMove(PackedCoordinate(Point, m_nVertical));
    return 1;
    unguard;
}

INT NCSliderCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCSliderCtrl::OnPaint);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    UTexture* Back = m_bEnable ? m_pBackTexture : m_pDisabledBackTexture;
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    if (Back)
        Device->DrawTexture(0, 0, Width, Height, 0, 0, Width, Height, Back, TrackFullAlpha, 0);
    if (m_pTickTexture)
    {
        // The first and last tick get no mark, so two ticks or fewer draw none.
        for (INT Tick = 1; Tick <= m_nTotalTickCount - 2; ++Tick)
        {
            // One pixel back centres the 3-pixel mark on its tick: at spacing 40 the first covers
            // 39 to 41.
            const INT At = static_cast<INT>(static_cast<FLOAT>(Tick) * m_fTickSpacing - 1.f);
            Device->DrawTexture(m_nVertical ? 0 : At, m_nVertical ? At : 0, TickMarkWidth, TickMarkHeight, 0, 0,
                                TickMarkWidth, TickMarkHeight, m_pTickTexture, TrackFullAlpha, 0);
        }
    }
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}
