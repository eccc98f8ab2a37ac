// NCScrollWnd: scrolling by the buttons, the slider, the keys and the wheel. Every move stays
// within the minimum offset and 0.
#include "Controls/NCScrollWnd.h"

#include "Controls/NCSliderBar.h"

#include <algorithm>

namespace
{
constexpr WPARAM PageUpKey = 0x21;
constexpr WPARAM PageDownKey = 0x22;
constexpr WPARAM UpKey = 0x26;
constexpr WPARAM DownKey = 0x28;

// A slider position in content pixels as the offset that shows it.
INT SliderPositionFor(FLOAT OffsetY)
{
    return static_cast<INT>(-OffsetY);
}
}

FLOAT NCScrollWnd::ClampOffset(FLOAT OffsetY) const
{
    return std::clamp(OffsetY, static_cast<FLOAT>(m_nMinOffset), 0.f);
}

void NCScrollWnd::ScrollTo(FLOAT NewOffsetY, UBOOL bMoveSlider)
{
    const FLOAT OldOffsetY = m_fScrollOffsetY;
    m_fScrollOffsetY = NewOffsetY;
    if (bMoveSlider && m_pSlider)
        m_pSlider->SetCurrentPos(SliderPositionFor(NewOffsetY));
    m_fLastDeltaY = OldOffsetY - NewOffsetY;
    RearrangeChildWnd();
    OnScrolled();
}

INT NCScrollWnd::OnUpBtnClick()
{
    guard(NCScrollWnd::OnUpBtnClick);
    const UBOOL bCanMove = m_fScrollOffsetY < 0.f;
    const FLOAT Step = static_cast<FLOAT>(m_nScrollUnit);
    ScrollTo(bCanMove ? std::min(m_fScrollOffsetY + Step, 0.f) : m_fScrollOffsetY, bCanMove);
    return 1;
    unguard;
}

INT NCScrollWnd::OnDownBtnClick()
{
    guard(NCScrollWnd::OnDownBtnClick);
    const FLOAT Minimum = static_cast<FLOAT>(m_nMinOffset);
    const UBOOL bCanMove = m_fScrollOffsetY > Minimum;
    const FLOAT Step = static_cast<FLOAT>(m_nScrollUnit);
    ScrollTo(bCanMove ? std::max(m_fScrollOffsetY - Step, Minimum) : m_fScrollOffsetY, bCanMove);
    return 1;
    unguard;
}

// The slider reports content pixels; the offset lands on the next whole scroll unit at or above
// them. A unit below 1 counts as 1 here, so that no position divides by it.
INT NCScrollWnd::OnScrollMove(INT SliderPosition)
{
    guard(NCScrollWnd::OnScrollMove);
    const INT Unit = std::max(m_nScrollUnit, 1);
    const SQWORD Units = (static_cast<SQWORD>(SliderPosition) + Unit - 1) / Unit;
    ScrollTo(ClampOffset(static_cast<FLOAT>(-(Units * Unit))), 0);
    m_bSkipNextWheel = 1;
    return 1;
    unguard;
}

INT NCScrollWnd::OnKeyDown(WPARAM Key, LPARAM lParam)
{
    guard(NCScrollWnd::OnKeyDown);
    const FLOAT Offset = m_fScrollOffsetY;
    const FLOAT Minimum = static_cast<FLOAT>(m_nMinOffset);
    FLOAT Step = 0.f;
    switch (Key)
    {
    case PageUpKey:
        Step = Offset < 0.f ? static_cast<FLOAT>(m_dwPageStep) : 0.f;
        break;
    case PageDownKey:
        Step = Offset > Minimum ? -static_cast<FLOAT>(m_dwPageStep) : 0.f;
        break;
    case UpKey:
        Step = Offset < 0.f ? static_cast<FLOAT>(m_nScrollUnit) : 0.f;
        break;
    case DownKey:
        Step = Offset > Minimum ? -static_cast<FLOAT>(m_nScrollUnit) : 0.f;
        break;
    default:
        return NCWnd::OnKeyDown(Key, lParam);
    }
    const FLOAT NewOffset = Step != 0.f ? ClampOffset(Offset + Step) : Offset;
    ScrollTo(NewOffset, NewOffset != static_cast<FLOAT>(static_cast<INT>(Offset)));
    NCWnd::OnKeyDown(Key, lParam);
    return 1;
    unguard;
}

// A notch moves three scroll units, or one when a script set the unit; then the first wheel
// event that could move after a slider move is swallowed.
INT NCScrollWnd::OnMouseWheel(WPARAM wParam, LPARAM)
{
    guard(NCScrollWnd::OnMouseWheel);
    const INT Notches = static_cast<SWORD>(static_cast<SWORD>((static_cast<UINT>(wParam) >> 16) & 0xFFFF) /
                                           WheelDeltaPerNotch);
    const UBOOL bCanMove = Notches > 0 ? m_fScrollOffsetY < 0.f : m_fScrollOffsetY > static_cast<FLOAT>(m_nMinOffset);
    FLOAT NewOffset = m_fScrollOffsetY;
    if (bCanMove)
    {
        INT Units = Notches * (m_bFixedUnitWheel ? 1 : UnitsPerNotch);
        if (m_bFixedUnitWheel)
        {
            if (m_bSkipNextWheel)
                Units = 0;
            m_bSkipNextWheel = 0;
        }
        NewOffset = ClampOffset(m_fScrollOffsetY + static_cast<FLOAT>(Units * m_nScrollUnit));
    }
    ScrollTo(NewOffset, bCanMove);
    return 1;
    unguard;
}
