/*
 * Works out which picture of a cool time sweep to show from the clock, then plays a short end
 * effect once the time is up. StartCoolTime sets the length and starting frame, and
 * UpdateCoolTime, also reached through CheckRunning, moves from sweep to end effect.
 * GetCurrentMaterial serves the sweep and GetEndTimeMaterial the effect. Both phases reuse the
 * same start time, run length and frame duration, so the two flags decide what those fields mean.
 * The frame textures are shared by all icons.
 */
#include "ItemWindows/NCCoolTimeIcon.h"

#include "Time.h"
#include "Texture.h"
#include "Window/NWndUtil.h"

#include <algorithm>
#include <cmath>

// Filled by the first icon constructed while the list is empty, and emptied by StaticExit; an icon
// constructed after that loads them again.
TArray<UTexture*> NCCoolTimeIcon::SweepFrames;
TArray<UTexture*> NCCoolTimeIcon::EndFrames;
UTexture* NCCoolTimeIcon::DigitMaterial = nullptr;

namespace
{
// Seconds after the end within which the end effect may still begin.
constexpr DOUBLE EndEffectGrace = 0.5;

// Appends the named frames in order; false at the first one that cannot be found or loaded.
bool LoadFrameList(TArray<UTexture*>& List, const TCHAR* Format, INT First, INT Last)
{
    for (INT Index = First; Index <= Last; ++Index)
    {
        UTexture* Frame = NWndUtil::LoadTexture(FString::Printf(Format, Index), 0);
        if (!Frame)
            return false;
        List.AddItem(Frame);
    }
    return true;
}

// The frame shown Elapsed seconds into a walk from Start: one frame per Duration, holding on
// the last; -1 when the list has nothing from Start on.
INT SelectFrame(INT Start, INT Count, DOUBLE Duration, DOUBLE Elapsed)
{
    if (Start < 0 || Start >= Count)
        return -1;
    if (Duration <= 0.0)
        return Count - 1;
    const DOUBLE Steps = std::floor(Elapsed / Duration);
    // The limit is applied in floating point, before the conversion, so a very long elapsed time
    // cannot overflow INT. From frame 5 of 10 at 0.5 seconds a frame, 1.2 seconds gives 5 + 2 = 7.
    return static_cast<INT>(std::min<DOUBLE>(Start + Steps, Count - 1));
}
}

NCCoolTimeIcon::NCCoolTimeIcon()
{
    if (SweepFrames.Num() == 0)
        LoadFrames();
}

void NCCoolTimeIcon::LoadFrames()
{
    // The end frames are tried only after the complete sweep has loaded.
    if (LoadFrameList(SweepFrames, TEXT("Qv_SkillTime.Rotation_Type.cooltime%d"), 0, SweepFrameCount - 1))
        LoadFrameList(EndFrames, TEXT("Qv_SkillTime.CooltimeEnd.CooltimeEnd00%d"), 1, EndFrameCount);
    if (!DigitMaterial)
        DigitMaterial = NWndUtil::LoadTexture(TEXT("BranchSys2.UI.ShortCutNumber"), 1);
}

void NCCoolTimeIcon::StaticExit()
{
    SweepFrames.Empty();
    EndFrames.Empty();
    DigitMaterial = nullptr;
}

DOUBLE NCCoolTimeIcon::ElapsedNow() const
{
    // A start time ahead of the clock counts as no time elapsed.
    return std::max(0.0, appSecondsQPC() - m_StartTime);
}

void NCCoolTimeIcon::Init(DOUBLE Total, DOUBLE Remaining)
{
    m_StartFrame = 0;
    m_Elapsed = 0.f;
    m_RunLength = Total;
    m_FrameDuration = SweepFrames.Num() > 0 ? Total / SweepFrames.Num() : 0.0;
    m_bStarted = 0;
    if (Remaining <= 0.0)
        Remaining = Total;
    // A zero total (or no frames) has no sweep to start part-way through.
    if (m_FrameDuration > 0.0)
        m_StartFrame = static_cast<INT>((Total - Remaining) / m_FrameDuration);
    m_RunLength = Remaining;
    m_StartTime = appSecondsQPC();
}

void NCCoolTimeIcon::StartCoolTime(DOUBLE Total, DOUBLE Remaining)
{
    Init(Total, Remaining);
    m_bStarted = 1;
    m_bEndEffect = 0;
}

void NCCoolTimeIcon::StartCoolTime(const NCCoolTimeIcon* Source)
{
    if (!Source)
        return;
    m_RunLength = Source->m_RunLength;
    m_FrameDuration = Source->m_FrameDuration;
    // The start time is copied, not taken anew, so this icon's sweep keeps step with the source's.
    m_StartTime = Source->m_StartTime;
    m_EndEffectLength = Source->m_EndEffectLength;
    m_StartFrame = Source->m_StartFrame;
    m_bStarted = 1;
    m_bEndEffect = 0;
}

void NCCoolTimeIcon::UpdateCoolTime()
{
    if (!m_bStarted)
        return;
    const DOUBLE Now = appSecondsQPC();
    const DOUBLE End = m_StartTime + m_RunLength;
    // The later limit is tested first. For an end at 110, a call at 110.3 starts the effect, while
    // one at 111 goes to EndCoolTime instead.
    if (Now > End + EndEffectGrace)
        EndCoolTime();
    else if (Now > End)
        EndCoolTimeStartEndEffect();
}

void NCCoolTimeIcon::EndCoolTimeStartEndEffect()
{
    m_bStarted = 0;
    EndEffectInit(m_EndEffectLength);
    m_bEndEffect = 1;
}

void NCCoolTimeIcon::EndEffectInit(DOUBLE Length)
{
    // Must be read before the run length is replaced by the effect's length; a cool time of zero
    // length asks for no sound.
    if (m_RunLength > 0.0)
        m_bEndSoundPending = 1;
    m_Elapsed = 0.f;
    m_RunLength = Length;
    m_FrameDuration = EndFrames.Num() > 0 ? Length / EndFrames.Num() : 0.0;
    m_bStarted = 0;
    m_StartTime = appSecondsQPC();
}

INT NCCoolTimeIcon::CheckRunning()
{
    UpdateCoolTime();
    return m_bStarted ? 1 : 0;
}

INT NCCoolTimeIcon::GetRemainingTime() const
{
    // A server's cool time may run past the INT range of seconds.
    return appSaturateToInt(m_StartTime + m_RunLength - appSecondsQPC());
}

FLOAT NCCoolTimeIcon::GetRemainingTimef() const
{
    return static_cast<FLOAT>(m_StartTime + m_RunLength - appSecondsQPC());
}

INT NCCoolTimeIcon::IsEnableDrawCoolTimeText() const
{
    // The unsigned cast turns a negative remainder into a huge number, so 0 to 60 seconds passes
    // and an expired time does not.
    return static_cast<DWORD>(GetRemainingTime()) <= 60 ? 1 : 0;
}

void NCCoolTimeIcon::PreSetMaterial(FLOAT Elapsed)
{
    m_Elapsed = Elapsed;
    // If no frame can be chosen, the previous material and frame number stay.
    INT Frame = -1;
    if (m_bStarted)
    {
        Frame = SelectFrame(m_StartFrame, SweepFrames.Num(), m_FrameDuration, Elapsed);
        if (Frame >= 0)
            m_CurrentMaterial = SweepFrames[Frame];
    }
    else if (m_bEndEffect)
    {
        Frame = SelectFrame(0, EndFrames.Num(), m_FrameDuration, Elapsed);
        if (Frame >= 0)
            m_CurrentMaterial = EndFrames[Frame];
    }
    if (Frame >= 0)
        m_CurrentFrame = Frame;
}

UTexture* NCCoolTimeIcon::GetCurrentMaterial()
{
    if (!m_bStarted)
        return nullptr;
    PreSetMaterial(static_cast<FLOAT>(ElapsedNow()));
    return m_CurrentMaterial;
}

UTexture* NCCoolTimeIcon::GetEndTimeMaterial()
{
    // By now the run length is that of the end effect; once it has passed, the effect is switched
    // off and there is nothing to draw.
    if (appSecondsQPC() > m_StartTime + m_RunLength)
    {
        m_bEndEffect = 0;
        return nullptr;
    }
    PreSetMaterial(static_cast<FLOAT>(ElapsedNow()));
    return m_CurrentMaterial;
}
