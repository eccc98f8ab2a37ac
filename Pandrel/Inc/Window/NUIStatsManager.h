// NUIStatsManager: counts how often the UI events that "UIStats.int" lists are executed after the
// game start, for the server's statistics. Reads the file once, when it is first used, and never
// writes it. The console switches counting on when it asks for the game start and off when it has
// sent counts.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

namespace qv
{
class C_ExecutedUIEventsCount;
}

class PANDREL_API NUIStatsManager : public TSingleton<NUIStatsManager>
{
public:
    NUIStatsManager();
    ~NUIStatsManager() override;

    // Reads the listed event ids, each with a count of 0, and whether sending is wanted.
    void Init();
    // Forgets every listed id.
    void Clear() { m_Counts.Empty(); }
    // Sets every listed id's count to 0.
    void Reset();
    // Adds 1 to the count of a listed id while counting is on.
    void CountExecutedUIEvent(INT EventID);
    // Appends one (id, count) pair per listed event whose count is not 0, in list order.
    void GetExecutedUIEventData(qv::C_ExecutedUIEventsCount& Packet) const;
    // The count of a listed id, 0 for any other.
    INT GetCount(INT EventID) const { return m_Counts.FindRef(EventID); }

    // Counting switch and the file's wish to send: the console reads and writes them.
    UBOOL bCounting = 0;
    UBOOL bSendingWanted = 0;

private:
    TMap<INT, INT> m_Counts;
};
