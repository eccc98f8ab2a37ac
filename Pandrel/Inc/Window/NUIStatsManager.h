// NUIStatsManager: counts the raised UI events that "UIStats.int" lists, for the server's
// statistics. Reads the file once at construction and never writes it.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class PANDREL_API NUIStatsManager : public TSingleton<NUIStatsManager>
{
public:
    NUIStatsManager();

    // Adds 1 to the count of a listed id while counting is on.
    void CountExecutedUIEvent(INT EventID);
    // Zeroes every count and switches counting on when the file allows it.
    void StartCounting();
    void StopCounting() { m_bCounting = 0; }

    UBOOL IsCountingAllowed() const { return m_bCountingAllowed; }
    UBOOL IsCounting() const { return m_bCounting; }
    // The count of a listed id, 0 for any other.
    INT GetCount(INT EventID) const { return m_Counts.FindRef(EventID); }

private:
    TMap<INT, INT> m_Counts;
    UBOOL m_bCountingAllowed = 0;
    UBOOL m_bCounting = 0;
};
