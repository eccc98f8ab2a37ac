/*
 * Finds quest records, remembering the last hit, and walks the quest table to list quest ids. A
 * walk starts with GetFirstID and goes on with GetNextID until -1. The manager keeps a single
 * position, so two walks can't be interleaved.
 */
#include "GameData/NQuestDataManager.h"

namespace
{
// Where the host's crash report places the check of the walk's allocation.
constexpr INT QuestIteratorCheckLine = 51;
}

const FQvQuestData* NQuestDataManager::GetQuestData(INT QuestID, INT Level)
{
    if (m_pLastRecord && m_pLastRecord->QuestID == QuestID && m_pLastRecord->Level == Level &&
        m_CachedServerType == GQvServerType)
        return m_pLastRecord;
    const FQvQuestData* Record = GQvGameData->GetQuestData(QuestID, Level);
    if (Record)
    {
        m_pLastRecord = Record;
        m_CachedServerType = GQvServerType;
    }
    return Record;
}

INT NQuestDataManager::QuestIDAt(INT Position)
{
    const auto& Table = GQvGameData->GetQuestTable();
    return Position < Table.Num() ? Table.begin()[Position].Value.QuestID : -1;
}

INT NQuestDataManager::GetFirstID()
{
    if (!m_pIterator)
    {
        m_pIterator = new FQuestIterator;
        if (!m_pIterator)
            appFailAssert("m_pIterator", "Src\\NQuestDataManager", QuestIteratorCheckLine);
    }
    m_pIterator->Position = 0;
    return QuestIDAt(0);
}

// Skips the whole run of entries with the current id: ids 5, 5, 7 give 5, then 7, then -1. Entries
// of one quest must be adjacent, or its id comes up again. Without a GetFirstID call before it,
// the answer is -1.
INT NQuestDataManager::GetNextID()
{
    const INT Count = GQvGameData->GetQuestTable().Num();
    if (!m_pIterator || m_pIterator->Position >= Count)
        return -1;
    const INT Current = QuestIDAt(m_pIterator->Position);
    do
        ++m_pIterator->Position;
    while (m_pIterator->Position < Count && QuestIDAt(m_pIterator->Position) == Current);
    return QuestIDAt(m_pIterator->Position);
}

void NQuestDataManager::Clear()
{
    m_pLastRecord = nullptr;
    delete m_pIterator;
    m_pIterator = nullptr;
}
