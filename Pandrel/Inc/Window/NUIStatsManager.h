// NUIStatsManager: counts the raised UI events that "UIStats.int" lists, for the server's
// statistics. Reads the file once at construction and never writes it.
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

    // Adds 1 to the count of a listed id while counting is on, and marks the counts changed.
    void CountExecutedUIEvent(INT EventID);
    // Zeroes every count and switches counting on when the file allows it.
    void StartCounting();
    void StopCounting() { m_bCounting = 0; }

    UBOOL IsCountingAllowed() const { return m_bCountingAllowed; }
    UBOOL IsCounting() const { return m_bCounting; }
    // The count of a listed id, 0 for any other.
    INT GetCount(INT EventID) const { return m_Counts.FindRef(EventID); }

    // Appends one (id, count) pair per listed event whose count is not 0, in list order.
    void GetExecutedUIEventData(qv::C_ExecutedUIEventsCount& Packet) const;
    // Whether an event was counted since the last report.
    UBOOL IsChanged() const { return m_bChanged; }
    void ClearChanged() { m_bChanged = 0; }

private:
    TMap<INT, INT> m_Counts;
    UBOOL m_bCountingAllowed = 0;
    UBOOL m_bCounting = 0;
    UBOOL m_bChanged = 0;
};
