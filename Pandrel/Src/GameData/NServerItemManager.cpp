/*
 * Owns item objects keyed by server id and remembers the last one found for repeated lookups.
 * Adding an item under a known id deletes the old object and stores a new one, so callers must not
 * hold on to returned pointers.
 */
#include "GameData/NServerItemManager.h"

#include "ItemRecords.h"
#include "ItemWindows/NCItem.h"
#include "Window/NCObject.h"

NCItem* NServerItemManager::GetServerItemData(INT ServerID)
{
    if (m_pLastItem && m_LastServerID == ServerID)
        return m_pLastItem;
    NCItem** Found = m_Items.Find(ServerID);
    if (!Found)
        return nullptr;
    m_LastServerID = ServerID;
    m_pLastItem = *Found;
    return m_pLastItem;
}

void NServerItemManager::AddServerItemData(const ItemSlotRecord& Record)
{
    guard(NServerItemManager::AddServerItemData);
    if (NCItem* Old = GetServerItemData(Record.ServerID))
    {
        m_Items.Remove(Record.ServerID);
        delete Old;
    }
    auto* Item = Cast<NCItem>(UObject::StaticConstructObject(NCItem::StaticClass(), UObject::GetTransientPackage(),
                                                             FName(), 0, nullptr, GError, nullptr));
    check(Item);
    Item->SetFromItemRecord(Record);
    Item->SetFlags(RF_NativeObject);
    m_Items.Set(Item->ServerID, Item);
    // The search for the old item left it remembered, and it has since been deleted; the new
    // object must take its place, or the next lookup returns a dangling pointer.
    if (m_LastServerID == Item->ServerID)
        m_pLastItem = Item;
    unguard;
}

void NServerItemManager::Clear()
{
    for (auto& Pair : m_Items)
        delete Pair.Value;
    m_Items.Empty();
    m_LastServerID = 0;
    m_pLastItem = nullptr;
}
