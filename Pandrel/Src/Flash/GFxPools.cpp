/*
 * Hands out reusable movie values and short ids: both pools serve a released entry first and only
 * then advance a counter that marks how many entries have been in use since the last reset.
 */
#include "Flash/GFxUIManager.h"

Scaleform::GFx::Value* GFxUIManager::IGFxValueManager::AllocValue()
{
    if (!m_FreeIndices.IsEmpty())
        return m_Values[m_FreeIndices.Pop()];
    if (m_NextIndex >= m_Values.Num())
        Expand();
    return m_Values[m_NextIndex++];
}

void GFxUIManager::IGFxValueManager::DeallocValue(Scaleform::GFx::Value* Value)
{
    const INT Index = m_Values.FindItemIndex(Value);
    // Foreign pointers, slots not handed out yet and slots already free are ignored, so no index
    // enters the free list twice.
    if (Index == INDEX_NONE || Index >= m_NextIndex || m_FreeIndices.Contains(Index))
        return;
    Value->ReleaseManagedValue();
    m_FreeIndices.Push(Index);
}

void GFxUIManager::IGFxValueManager::Expand()
{
    for (INT Step = 0; Step < GrowthStep; ++Step)
        m_Values.AddItem(new Scaleform::GFx::Value());
}

void GFxUIManager::IGFxValueManager::Finalize()
{
    for (Scaleform::GFx::Value* Value : m_Values)
        delete Value;
    m_Values.Empty();
    m_FreeIndices.Empty();
    m_NextIndex = 0;
}

SWORD GFxUIManager::FShortIDPool::Alloc()
{
    if (!m_Free.IsEmpty())
        return m_Free.Pop();
    // With ids from 1, the last one given is 32766.
    check(m_Next < SHRT_MAX);
    return m_Next++;
}

void GFxUIManager::FShortIDPool::Release(SWORD ID)
{
    // A second release of one id would hand it out twice.
    if (ID <= 0 || ID >= m_Next || m_Free.Contains(ID))
    {
        debugf(NAME_Warning, TEXT("GFx id %d released while free"), ID);
        return;
    }
    m_Free.Push(ID);
}

void GFxUIManager::FShortIDPool::Reset()
{
    m_Next = 1;
    m_Free.Empty();
}
