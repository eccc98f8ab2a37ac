#include "ItemWindows/NCCoolTimeIcon.h"

#include "Time.h"

void NCCoolTimeIcon::StartCoolTime(FLOAT Total, FLOAT Remaining)
{
    m_fTotal = Total;
    m_EndTime = appSecondsQPC() + (Remaining <= 0.f ? Total : Remaining);
    m_bStarted = 1;
    m_bEnded = 0;
}

void NCCoolTimeIcon::StartCoolTime(const NCCoolTimeIcon& Other)
{
    m_fTotal = Other.m_fTotal;
    m_EndTime = Other.m_EndTime;
    m_bStarted = 1;
    m_bEnded = 0;
}

void NCCoolTimeIcon::EndCoolTime()
{
    m_bStarted = 0;
    m_bEnded = 1;
}

void NCCoolTimeIcon::UpdateCoolTime()
{
    if (m_bStarted && appSecondsQPC() >= m_EndTime)
        EndCoolTime();
}

UBOOL NCCoolTimeIcon::CheckRunning()
{
    UpdateCoolTime();
    return m_bStarted;
}

INT NCCoolTimeIcon::GetRemainingTime() const
{
    return m_bStarted ? static_cast<INT>(m_EndTime - appSecondsQPC()) : 0;
}
