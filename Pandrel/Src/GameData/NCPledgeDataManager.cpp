/*
 * Resets the clan store to ClanUnitCount blank clans, no entries and index -1.
 */
#include "GameData/NCPledgeDataManager.h"

void NCPledgeDataManager::Clear()
{
    m_Clans.Empty();
    for (INT Unit = 0; Unit < ClanUnitCount; ++Unit)
        m_Clans.AddItem(FClanInfo());
    m_Entries.Empty();
    m_Index = -1;
}
