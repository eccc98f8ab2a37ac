// NCInventoryManager: the player's inventory, quest items and equipped items, owned by the console,
// as three ordered lists of item records. Look-ups scan from the front: the first match wins. The
// item handlers fill the lists; the readers here are those the draw-item conditions need.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "ItemRecords.h"

class PANDREL_API NCInventoryManager
{
public:
    DECLARE_GMALLOC_NEW

    // The list kinds.
    enum EListKind : INT
    {
        LIST_Inventory = 0,
        LIST_Quest = 1,
        LIST_Equip = 2,
        LIST_Count = 3,
    };

    NCInventoryManager() = default;
    ~NCInventoryManager() { Clear(); }
    NCInventoryManager(const NCInventoryManager&) = delete;
    NCInventoryManager& operator=(const NCInventoryManager&) = delete;

    // A copy goes to the equip list when equipped, else to the quest list for a quest item, else
    // to the inventory list.
    void AddItem(const ItemSlotRecord& Record);
    // Frees every record.
    void Clear();

    // The index of the first record with the server id (or class id) in the list; -1 when there
    // is none, or for a kind outside 0 to 2.
    INT FindItem(INT Kind, INT ServerID) const;
    INT FindItemByClassID(INT Kind, INT ClassID) const;
    INT FindEquipItem(INT ServerID) const { return FindItem(LIST_Equip, ServerID); }
    INT FindEquipItemByClassID(INT ClassID) const { return FindItemByClassID(LIST_Equip, ClassID); }
    // Copies the record at the index; false, and Out untouched, for an index outside the list.
    UBOOL GetEquipItem(INT Index, ItemSlotRecord& Out) const;
    // Copies the first record of the class from the inventory, else the equipped items, else the
    // quest items; false, and Out untouched, when none holds it.
    UBOOL FindAnyItemByClassID(INT ClassID, ItemSlotRecord& Out) const;
    // The energy of the item with the server id, from the inventory list, else the equip list:
    // Energy and MaxEnergy set and true. Without such an item they stay as given, and the result
    // says whether they already show energy (Energy not below 0, MaxEnergy above 0).
    UBOOL GetItemEnergy(INT ServerID, INT& Energy, INT& MaxEnergy) const;
    // The count of the class over the inventory and quest lists (equipped items are not counted),
    // in the console's manager; 0 without one.
    static SQWORD GetItemCount(INT ClassID);

private:
    INT FindFirst(INT Kind, INT ItemSlotRecord::*Field, INT Value) const;

    TArray<ItemSlotRecord*> m_Lists[LIST_Count];
};
