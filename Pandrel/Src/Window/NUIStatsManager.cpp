/*
 * Counts how often the events named in the UIStats configuration are executed, and adds the totals
 * to a packet on request. Init fills the map with the ids to watch, and the map doubles as the
 * filter: counting an id that is not in it does nothing.
 */
#include "Window/NUIStatsManager.h"

#include "Console/ClientPackets.h"

namespace
{
const TCHAR* const StatsFile = TEXT("UIStats.int");
const TCHAR* const StatsSection = TEXT("UIEventList");
}

NUIStatsManager::NUIStatsManager()
{
    Init();
}

NUIStatsManager::~NUIStatsManager()
{
    Clear();
}

void NUIStatsManager::Init()
{
    Clear();
    if (!GConfig->GetBool(StatsSection, TEXT("bUseSendingExecutedUIEventData"), bSendingWanted, StatsFile))
        bSendingWanted = 0;
    INT NumOfEvents = 0;
    GConfig->GetInt(StatsSection, TEXT("NumOfEvents"), NumOfEvents, StatsFile);
    // Entries are numbered from 1, so NumOfEvents = 3 reads UIEvent1 to UIEvent3. A missing number
    // is skipped, and without NumOfEvents the loop does not run.
    for (INT Number = 1; Number <= NumOfEvents; ++Number)
    {
        INT EventID = 0;
        if (GConfig->GetInt(StatsSection, *FString::Printf(TEXT("UIEvent%d"), Number), EventID, StatsFile))
            m_Counts.Set(EventID, 0);
    }
}

void NUIStatsManager::Reset()
{
    // Keeps the keys, because removing them would stop these ids from being counted until the next
    // Init.
    for (auto& Pair : m_Counts)
        Pair.Value = 0;
}

void NUIStatsManager::CountExecutedUIEvent(INT EventID)
{
    if (!bCounting)
        return;
    if (INT* Count = m_Counts.Find(EventID))
        ++*Count;
}

void NUIStatsManager::GetExecutedUIEventData(qv::C_ExecutedUIEventsCount& Packet) const
{
    for (const auto& Pair : m_Counts)
    {
        if (Pair.Value != 0)
            Packet.Events.AddItem(qv::FExecutedUIEvent{Pair.Key, Pair.Value});
    }
}
