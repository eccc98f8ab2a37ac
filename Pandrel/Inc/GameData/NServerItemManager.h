// NServerItemManager: items the server describes for display only (such as items linked in chat),
// kept by server id as item objects so that a tooltip or a text link can show them later; a
// process-wide singleton. A record for a kept server id replaces the kept item; the last look-up
// is remembered.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NCItem;
struct ItemSlotRecord;

class PANDREL_API NServerItemManager : public TSingleton<NServerItemManager>
{
public:
    ~NServerItemManager() override { Clear(); }

    // Stores a new item of the record under its server id, deleting the item kept there before.
    void AddServerItemData(const ItemSlotRecord& Record);
    // The item kept for the server id, or null.
    NCItem* GetServerItemData(INT ServerID);
    // Deletes every item.
    void Clear();
    INT GetCount() const { return m_Items.Num(); }

private:
    TMap<INT, NCItem*> m_Items;
    INT m_LastServerID = 0;
    NCItem* m_pLastItem = nullptr;
};
