/*
 * Plays a short frame animation whenever a watched value changes to something other than zero.
 * Update starts the clock, and GetTransitionMaterial picks the frame for the time passed, or null
 * once the effect is over. All instances share Frames, which a constructor fills if it is still
 * empty.
 */
#include "Handlers/NCMacroItemTransition.h"

#include "Texture.h"
#include "Time.h"
#include "Window/NWndUtil.h"

#include <algorithm>

TArray<UTexture*> NCMacroItemTransition::Frames;

namespace
{
// The host keeps textures with this flag loaded.
constexpr DWORD FrameKeptFlag = 0x4000000;
}

NCMacroItemTransition::NCMacroItemTransition()
{
    if (Frames.Num() == 0)
        LoadFrames();
}

// The frames in order, up to the first that cannot be found.
void NCMacroItemTransition::LoadFrames()
{
    for (INT Index = 1; Index <= MaxFrameCount; ++Index)
    {
        const FString Name = FString::Printf(TEXT("Qv_SkillTime.CooltimeEnd.CooltimeEnd00%d"), Index);
        UTexture* Frame = NWndUtil::LoadTexture(Name, 0);
        if (!Frame)
            break;
        Frame->ObjectFlags |= FrameKeptFlag;
        Frames.AddItem(Frame);
    }
}

void NCMacroItemTransition::StartTransitionEffect()
{
    m_ActiveDuration = m_Duration;
    // Without frames there is nothing to walk; one step covers the whole effect.
    m_FrameTime = Frames.Num() > 0 ? m_Duration / Frames.Num() : m_Duration;
    m_StartTime = appSecondsQPC();
    m_bRunning = 1;
}

void NCMacroItemTransition::Update(INT Value)
{
    // Only a change counts, so passing the same value again does not restart the effect. A change
    // to 0 is remembered but leaves a running effect alone.
    if (Value == m_LastValue)
        return;
    if (Value != 0)
        StartTransitionEffect();
    m_LastValue = Value;
}

void NCMacroItemTransition::PreSetMaterial(DOUBLE Elapsed)
{
    if (!m_bRunning)
        return;
    DOUBLE Start = 0.0;
    const INT Count = Frames.Num();
    for (INT Index = 0; Index < Count; ++Index)
    {
        // With 10 frames over 1 second, 0.25 falls in the third. The last frame has no upper end,
        // so rounding in the sums leaves no gap.
        if (Elapsed >= Start && (Elapsed < Start + m_FrameTime || Index == Count - 1))
        {
            m_CurrentMaterial = Frames[Index];
            return;
        }
        Start += m_FrameTime;
    }
}

UTexture* NCMacroItemTransition::GetTransitionMaterial()
{
    const DOUBLE Now = appSecondsQPC();
    if (Now > m_StartTime + m_ActiveDuration)
    {
        m_bRunning = 0;
        return nullptr;
    }
    PreSetMaterial(std::max(0.0, Now - m_StartTime));
    return m_CurrentMaterial;
}
