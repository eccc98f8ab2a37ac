// NCCoolTimeIcon: the cool time of an icon's item, skill or action: the sweep that runs from the
// start of the re-use delay to its end, on the host's high-resolution clock. The id and reuse
// group say which icons share it.
#pragma once

#include "Core.h"

class PANDREL_API NCCoolTimeIcon
{
public:
    DECLARE_GMALLOC_NEW

    // Starts a cool time of Total seconds with Remaining left; a remaining of 0 or less starts it
    // whole.
    void StartCoolTime(FLOAT Total, FLOAT Remaining);
    // Takes over another icon's running cool time.
    void StartCoolTime(const NCCoolTimeIcon& Other);
    void EndCoolTime();
    // Ends the cool time when its time is over.
    void UpdateCoolTime();
    // Updates, then whether the cool time runs.
    UBOOL CheckRunning();
    UBOOL IsStarted() const { return m_bStarted; }
    UBOOL IsEnded() const { return m_bEnded; }
    FLOAT GetTotalTime() const { return m_fTotal; }
    // Whole seconds left; 0 when it does not run.
    INT GetRemainingTime() const;

    INT ID = 0;
    // -1 for no group.
    INT ReuseGroup = -1;

private:
    DOUBLE m_EndTime = 0.0;
    FLOAT m_fTotal = 0.f;
    UBOOL m_bStarted = 0;
    UBOOL m_bEnded = 0;
};
