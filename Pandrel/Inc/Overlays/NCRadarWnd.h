// NCRadarWnd: the plain radar window of the "Radar" element. The engine canvas draws its
// background in a colour, one mark per target and its other radar marks; the background colour
// can fade towards a final colour on the UI timer FadeTimerID, 100 ms per tick, and UI event 80
// announces the end of a fade whose timer was recorded.
#pragma once

#include "Window/NCWnd.h"

class PANDREL_API NCRadarWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCRadarWnd, NCWnd)

public:
    static constexpr INT FadeTimerID = static_cast<INT>(0xFE000001);
    static constexpr INT FadeStepMs = 100;

    struct FTarget
    {
        INT X = 0;
        INT Y = 0;
        INT Unused = 0;
    };
    // A colour as three components from 0 to 255.
    struct FFadeColor
    {
        FLOAT R = 0.f;
        FLOAT G = 0.f;
        FLOAT B = 0.f;
    };

    NCRadarWnd() = default;

    // What the radar's owner sets: the targets, and a fade (time left, final colour, step per
    // tick, the timer to kill at its end; 0 for none). The owner starts the timer itself.
    TArray<FTarget>& GetTargets() { return m_Targets; }
    void SetFade(INT TimeLeftMs, const FFadeColor& Final, const FFadeColor& Step, INT TimerID);
    void SetCurrentColor(const FFadeColor& Color) { m_Current = Color; }
    const FFadeColor& GetCurrentColor() const { return m_Current; }
    const FFadeColor& GetFinalColor() const { return m_Final; }
    INT GetFadeTimeLeft() const { return m_nFadeTimeLeft; }

    void Clear() override { m_Targets.Empty(); }
    INT OnDestroy() override;
    INT OnTimer(INT TimerID) override;
    INT OnPaint(NCGDevice* Device) override;

private:
    TArray<FTarget> m_Targets;
    INT m_nFadeTimeLeft = 0;
    FFadeColor m_Current;
    FFadeColor m_Final;
    FFadeColor m_Step;
    INT m_nFadeTimerID = 0;
};
