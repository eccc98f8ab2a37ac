#include "Window/NUIStatsManager.h"

#include "Console/ClientPackets.h"

namespace
{
const TCHAR* const StatsFile = TEXT("UIStats.int");
const TCHAR* const StatsSection = TEXT("UIEventList");
}

NUIStatsManager::NUIStatsManager()
{
    GConfig->GetBool(StatsSection, TEXT("bUseSendingExecutedUIEventData"), m_bCountingAllowed, StatsFile);
    INT NumOfEvents = 0;
    GConfig->GetInt(StatsSection, TEXT("NumOfEvents"), NumOfEvents, StatsFile);
    for (INT Number = 1; Number <= NumOfEvents; ++Number)
    {
        INT EventID = 0;
        if (GConfig->GetInt(StatsSection, *FString::Printf(TEXT("UIEvent%d"), Number), EventID, StatsFile))
            m_Counts.Set(EventID, 0);
    }
}

void NUIStatsManager::CountExecutedUIEvent(INT EventID)
{
    if (!m_bCounting)
        return;
    if (INT* Count = m_Counts.Find(EventID))
    {
        ++*Count;
        m_bChanged = 1;
    }
}

void NUIStatsManager::GetExecutedUIEventData(qv::C_ExecutedUIEventsCount& Packet) const
{
    for (const auto& Pair : m_Counts)
    {
        if (Pair.Value != 0)
            Packet.Events.AddItem(qv::FExecutedUIEvent{Pair.Key, Pair.Value});
    }
}

void NUIStatsManager::StartCounting()
{
    for (auto& Pair : m_Counts)
        Pair.Value = 0;
    if (m_bCountingAllowed)
        m_bCounting = 1;
}
