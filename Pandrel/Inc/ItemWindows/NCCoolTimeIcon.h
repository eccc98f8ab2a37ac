// NCCoolTimeIcon: the reuse-time overlay of one cool-time entry: a sweep over 360 pre-drawn
// frames while the cool time runs, then a half-second end flash. Every query reads the host clock
// (appSecondsQPC); nothing counts frames.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class UTexture;

class PANDREL_API NCCoolTimeIcon
{
public:
    DECLARE_GMALLOC_NEW

    static constexpr INT SweepFrameCount = 360;
    static constexpr INT EndFrameCount = 9;

    // Loads the class-wide frames while the sweep list is still empty.
    NCCoolTimeIcon();

    // A sweep of Total seconds with Remaining left (0 or less: the full total), started now.
    void StartCoolTime(DOUBLE Total, DOUBLE Remaining);
    // Restarts the display of another overlay's sweep (or this one's); null changes nothing.
    void StartCoolTime(const NCCoolTimeIcon* Source);
    // Sets up a sweep without starting it.
    void Init(DOUBLE Total, DOUBLE Remaining);
    void SetTime(DOUBLE FrameDuration) { m_FrameDuration = FrameDuration; }
    // Ends the sweep once its time is over: with the end flash when the end is less than half a
    // second ago, else at once.
    void UpdateCoolTime();
    void EndCoolTime() { m_bStarted = 0; }
    void EndCoolTimeStartEndEffect();
    void EndEffectInit(DOUBLE Length);
    INT CheckRunning();
    INT IsStarted() const { return m_bStarted; }
    INT IsEnded() const { return !m_bStarted; }
    INT IsEndEffect() const { return m_bEndEffect; }
    INT IsEndSoundPending() const { return m_bEndSoundPending; }
    void ClearEndSoundPending() { m_bEndSoundPending = 0; }
    // Seconds left, truncated toward zero (negative after the end).
    INT GetRemainingTime() const;
    FLOAT GetRemainingTimef() const;
    INT GetTotalTime() const { return appSaturateToInt(m_RunLength); }
    // The remaining seconds lie between 0 and 60.
    INT IsEnableDrawCoolTimeText() const;
    // The sweep frame for now; null when not started.
    UTexture* GetCurrentMaterial();
    // The end frame for now; null, and the end effect over, once it has run its length.
    UTexture* GetEndTimeMaterial();
    // Chooses the frame shown Elapsed seconds after the start.
    void PreSetMaterial(FLOAT Elapsed);
    // The index of the sweep frame now shown; -1 when none was chosen.
    INT GetCurrentFrameIndex() const { return m_CurrentFrame; }

    static UTexture* GetCooltimeDigitMaterial() { return DigitMaterial; }
    // Forgets the class-wide frames and digits (the textures stay with the host).
    static void StaticExit();
    static INT GetLoadedSweepFrameCount() { return SweepFrames.Num(); }

    INT ID = 0;
    INT ReuseGroup = 0;

private:
    static void LoadFrames();
    DOUBLE ElapsedNow() const;

    static TArray<UTexture*> SweepFrames;
    static TArray<UTexture*> EndFrames;
    static UTexture* DigitMaterial;

    UTexture* m_CurrentMaterial = nullptr;
    INT m_CurrentFrame = -1;
    FLOAT m_Elapsed = 0.f;
    DOUBLE m_RunLength = 0.0;
    DOUBLE m_StartTime = 0.0;
    DOUBLE m_EndEffectLength = 0.5;
    DOUBLE m_FrameDuration = 0.0;
    INT m_StartFrame = 0;
    INT m_bStarted = 0;
    INT m_bEndEffect = 0;
    INT m_bEndSoundPending = 0;
};
