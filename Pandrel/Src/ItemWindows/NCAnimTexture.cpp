#include "ItemWindows/NCAnimTexture.h"

#include "Binding/ScriptClass.h"
#include "Window/NCObject.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <unordered_set>

IMPLEMENT_SCRIPT_CLASS(NCAnimTexture)

void NCAnimTexture::InternalConstructor(void* Memory)
{
    if (!Memory)
        return;
    try
    {
        ::new (Memory) NCAnimTexture(nullptr);
    }
    catch (...)
    {
        GMalloc->Free(Memory);
        throw;
    }
}

NCAnimTexture::NCAnimTexture(UTexture* Frame)
    : UTexture(Frame ? Frame->GetName() : FString(),
               Frame ? FImage(Frame->GetUSize(), Frame->GetVSize()) : FImage())
{
    if (Frame)
        FrameRate = Frame->FrameRate;
}

void NCAnimTexture::SetStartTex(UTexture* Frame)
{
    m_pStart = Frame;
    m_pLast = nullptr;
    // Without a start frame every step is a whole pass.
    m_PassLength = 1;
    std::unordered_set<const UTexture*> Passed;
    for (UTexture* Walk = Frame; Walk; Walk = Walk->AnimNext)
    {
        Passed.insert(Walk);
        if (!Walk->AnimNext || Passed.count(Walk->AnimNext))
        {
            m_pLast = Walk;
            m_PassLength = static_cast<INT>(Passed.size());
            break;
        }
    }
    SetCurrentTex(m_pStart);
}

void NCAnimTexture::SetCurrentTex(UTexture* Frame)
{
    m_pCurrent = Frame;
    AnimCur = Frame;
}

void NCAnimTexture::Play()
{
    Accumulator = 0.f;
    m_State = ANIM_Playing;
}

void NCAnimTexture::Stop()
{
    m_State = ANIM_Stopped;
    SetCurrentTex(m_pStart);
}

void NCAnimTexture::IncreaseLoopCount()
{
    if (m_LoopCount == -1)
        return;
    if (m_LoopCount < 2)
        m_State = ANIM_Stopped;
    else
        --m_LoopCount;
}

void NCAnimTexture::SetTimes(FLOAT Speed)
{
    m_Speed = Speed;
}

// A frame of a few periods takes them off one at a time, in floats as the engine's textures do; a
// longer one counts its steps at once and carries the rest, so that a huge speed costs no more
// than a small one.
void NCAnimTexture::Tick(FLOAT)
{
    constexpr INT StepsTakenOneByOne = 4096;
    // A frame rate that is no number (from a damaged package) plays as the slowest one.
    const FLOAT Rate = std::isnan(FrameRate) ? MinFrameRate : std::clamp(FrameRate, MinFrameRate, MaxFrameRate);
    const FLOAT Period = 1.f / Rate;
    const FLOAT Elapsed = NCObject::GetDeltaTime();
    const FLOAT Sum = Accumulator + Elapsed * m_Speed;
    if (std::isfinite(Sum) && Sum < Period * StepsTakenOneByOne)
    {
        INT Steps = 0;
        for (Accumulator = Sum; Accumulator >= Period && Steps < StepsTakenOneByOne; Accumulator -= Period)
            ++Steps;
        Advance(Steps);
        return;
    }
    const DOUBLE Time = static_cast<DOUBLE>(Accumulator) + static_cast<DOUBLE>(Elapsed) * m_Speed;
    if (!std::isfinite(Time))
        return;
    Accumulator = static_cast<FLOAT>(std::fmod(Time, static_cast<DOUBLE>(Period)));
    Advance(std::floor(Time / Period));
}

// Whole passes from the start frame are taken together: an endless animation only keeps its place
// in the pass, a counted one lowers its count by the passes that leave it playing. The frames of
// the pass it stands in, and of the pass that stops it, are stepped one by one.
void NCAnimTexture::Advance(DOUBLE Steps)
{
    while (Steps >= 1.0 && m_State == ANIM_Playing)
    {
        if (m_pCurrent == m_pStart && Steps >= m_PassLength)
        {
            const DOUBLE Passes = std::floor(Steps / m_PassLength);
            if (m_LoopCount == -1)
            {
                Steps = std::fmod(Steps, static_cast<DOUBLE>(m_PassLength));
                continue;
            }
            const DOUBLE Counted = std::min(Passes, static_cast<DOUBLE>(std::max(m_LoopCount - 1, 0)));
            if (Counted >= 1.0)
            {
                m_LoopCount -= static_cast<INT>(Counted);
                Steps -= Counted * m_PassLength;
                continue;
            }
        }
        UTexture* const Before = m_pCurrent;
        ConstantTimeTick();
        Steps -= 1.0;
        // A frame that leads nowhere holds the animation where it is.
        if (m_pCurrent == Before && Before != m_pStart)
            return;
    }
    if (Steps >= 1.0)
        ConstantTimeTick();
}

void NCAnimTexture::ConstantTimeTick()
{
    if (m_State == ANIM_Stopped)
        SetCurrentTex(m_pStart);
    else if (m_State == ANIM_Playing)
    {
        if (m_pCurrent == m_pLast)
        {
            SetCurrentTex(m_pStart);
            IncreaseLoopCount();
        }
        else if (m_pCurrent)
            SetCurrentTex(m_pCurrent->AnimNext);
    }
}

FColor NCAnimTexture::Sample(FLOAT U, FLOAT V) const
{
    return m_pCurrent ? m_pCurrent->Sample(U, V) : FColor(0, 0, 0, 0);
}
