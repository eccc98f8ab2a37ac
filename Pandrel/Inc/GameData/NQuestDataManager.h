// NQuestDataManager: the UI's door to the engine's quest records, a process-wide singleton. It
// looks a quest up by id and level through a one-record cache (valid while the server type
// stays), and walks the quest table quest by quest for the quest list and journal scripts.
#pragma once

#include "Core.h"
#include "GameData.h"
#include "Binding/Package.h"

class PANDREL_API NQuestDataManager : public TSingleton<NQuestDataManager>
{
public:
    ~NQuestDataManager() override { Clear(); }

    // The engine's record, or null (which leaves the cache as it was).
    const FQvQuestData* GetQuestData(INT QuestID, INT Level);
    // The first quest id of the table; -1 when it is empty.
    INT GetFirstID();
    // The next quest id, skipping the records of the current quest that follow it; -1 at the end
    // and before any GetFirstID.
    INT GetNextID();
    // Forgets the cached record and the walk.
    void Clear();

private:
    struct FQuestIterator
    {
        DECLARE_GMALLOC_NEW
        INT Position = 0;
    };

    static INT QuestIDAt(INT Position);

    const FQvQuestData* m_pLastRecord = nullptr;
    FQuestIterator* m_pIterator = nullptr;
    INT m_CachedServerType = 0;
};
