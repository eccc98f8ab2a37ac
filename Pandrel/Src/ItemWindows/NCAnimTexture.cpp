#include "ItemWindows/NCAnimTexture.h"

#include "Binding/ScriptClass.h"
#include "Window/NCObject.h"

#include <algorithm>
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
    std::unordered_set<const UTexture*> Passed;
    for (UTexture* Walk = Frame; Walk; Walk = Walk->AnimNext)
    {
        Passed.insert(Walk);
        if (!Walk->AnimNext || Passed.count(Walk->AnimNext))
        {
            m_pLast = Walk;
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

void NCAnimTexture::Tick(FLOAT)
{
    const FLOAT Period = 1.f / std::clamp(FrameRate, MinFrameRate, MaxFrameRate);
    Accumulator += NCObject::GetDeltaTime() * m_Speed;
    while (Accumulator >= Period)
    {
        ConstantTimeTick();
        Accumulator -= Period;
    }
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
