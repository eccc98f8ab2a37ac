/*
 * Paints the radar and fades its background colour over time. SetFade stores the time, end colour
 * and step, OnTimer advances the colour and raises an event at the end, and OnPaint draws whatever
 * colour is current.
 */
#include "Overlays/NCRadarWnd.h"

#include "Console/NConsoleWnd.h"
#include "Window/NCGDevice.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

IMPLEMENT_SCRIPT_CLASS(NCRadarWnd)

namespace
{
BYTE ColorByte(FLOAT Component)
{
    return static_cast<BYTE>(static_cast<INT>(Component));
}
}

// Leaves m_Current alone, so the fade starts from the colour now shown.
void NCRadarWnd::SetFade(INT TimeLeftMs, const FFadeColor& Final, const FFadeColor& Step, INT TimerID)
{
    m_nFadeTimeLeft = TimeLeftMs;
    m_Final = Final;
    m_Step = Step;
    m_nFadeTimerID = TimerID;
}

INT NCRadarWnd::OnDestroy()
{
    guard(NCRadarWnd::OnDestroy);
    m_Targets.Empty();
    return NCWnd::OnDestroy();
    unguard;
}

INT NCRadarWnd::OnTimer(INT TimerID)
{
    guard(NCRadarWnd::OnTimer);
    if (TimerID != FadeTimerID)
        return 1;
    // If the step were 50 ms and 120 ms remained, the ticks would leave 70, 20 and -30: two colour
    // steps, then the jump to the exact final colour.
    m_nFadeTimeLeft -= FadeStepMs;
    if (m_nFadeTimeLeft >= 1)
    {
        m_Current.R += m_Step.R;
        m_Current.G += m_Step.G;
        m_Current.B += m_Step.B;
        return 1;
    }
    m_Current = m_Final;
    m_Final = FFadeColor{};
    m_nFadeTimeLeft = 0;
    if (m_nFadeTimerID)
    {
        NConsoleWnd::NKillTimer(m_nFadeTimerID, this);
        // Cleared before the event, so a SetFade made by its handler keeps its new timer.
        m_nFadeTimerID = 0;
        ExecuteUIEvent(RadarFadeEndEvent, FString());
    }
    return 1;
    unguard;
}

INT NCRadarWnd::OnPaint(NCGDevice* Device)
{
    guard(NCRadarWnd::OnPaint);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    // The background is opaque.
    Device->DrawRadarBack(FColor(ColorByte(m_Current.R), ColorByte(m_Current.G), ColorByte(m_Current.B), 255));
    for (const FTarget& Target : m_Targets)
        Device->DrawRadarTarget(Target.X, Target.Y);
    Device->DrawRadarEtc();
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}
