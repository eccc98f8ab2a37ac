// NCPledgeDataManager: the clan data holder, owned by the console: the clan units (eight after a
// Clear), a list of 12-byte entries and an index (-1 for none).
#pragma once

#include "Core.h"
#include "Binding/ScriptStructsCharacter.h"

class PANDREL_API NCPledgeDataManager
{
public:
    DECLARE_GMALLOC_NEW

    static constexpr INT ClanUnitCount = 8;

    struct FEntry
    {
        INT Values[3] = {};
    };

    NCPledgeDataManager() { Clear(); }
    void Clear();

    const TArray<FClanInfo>& GetClanInfos() const { return m_Clans; }
    const TArray<FEntry>& GetEntries() const { return m_Entries; }
    INT GetIndex() const { return m_Index; }

private:
    TArray<FClanInfo> m_Clans;
    TArray<FEntry> m_Entries;
    INT m_Index = -1;
};
