// NCInventoryManager: the player's inventory, quest items and equipped items, owned by the console,
// as three ordered lists of item records, with the server's item usability and the class ids that
// arrived unusable. The console's item receivers are its only writers; the shortcut bar, the shot
// logic, tooltips and the item natives read it. Look-ups scan from the front: the first match wins.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "ItemRecords.h"

#include <set>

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

    // The work types of an item update.
    enum EWorkType : INT
    {
        WORK_Add = 1,
        WORK_Update = 2,
        WORK_Delete = 3,
    };

    // The class ids of the currency and of the teleport flags and bookmark items.
    static constexpr INT ZovuzClassID = 57;
    static constexpr INT TeleportFlagClassID = 20033;
    static constexpr INT TeleportBookmarkEtcType = 36;

    NCInventoryManager() = default;
    ~NCInventoryManager() { Clear(); }
    NCInventoryManager(const NCInventoryManager&) = delete;
    NCInventoryManager& operator=(const NCInventoryManager&) = delete;

    // Writers.
    // A copy goes to the equip list when equipped, else to the quest list for a quest item, else
    // to the inventory list; an unusable item's class joins the disabled list.
    void AddItem(const ItemSlotRecord& Record);
    // Add, update or delete by the work type; another work type is logged and ignored.
    void UpdateItem(INT WorkType, const ItemSlotRecord& Record);
    // Copies over the kept record of the list the record belongs to, or moves it there from the
    // list it leaves (putting an item on or taking it off).
    void UpdateItem(const ItemSlotRecord& Record);
    void UpdateEquipItem(const ItemSlotRecord& Record);
    void UpdateInvenItem(const ItemSlotRecord& Record);
    void UpdateQuestItem(const ItemSlotRecord& Record);
    // Removes the server id from the list that the record's flags choose (not searched).
    void DeleteItem(const ItemSlotRecord& Record);
    void AddInvenItem(const ItemSlotRecord& Record) { Append(LIST_Inventory, Record); }
    void AddQuestItem(const ItemSlotRecord& Record) { Append(LIST_Quest, Record); }
    // Also registers the item with the compare tooltips.
    void AddEquipItem(const ItemSlotRecord& Record);
    void DeleteInvenItem(INT ServerID) { DeleteItem(LIST_Inventory, ServerID); }
    void DeleteQuestItem(INT ServerID) { DeleteItem(LIST_Quest, ServerID); }
    // Also removes the item from the compare tooltips.
    void DeleteEquipItem(INT ServerID);
    // Frees the first record with the server id; nothing when there is none.
    void DeleteItem(INT Kind, INT ServerID);
    // Frees every record and forgets the usability, the disabled classes and the compare items.
    void Clear();
    // Mode 1: the listed classes are usable and the others not; mode 0 the other way round.
    void SetItemUsability(INT Mode, const TArray<INT>& ClassIDs);
    void AddDisabledItemList(const ItemSlotRecord& Record);
    // Copies the energy of the record into the first inventory and the first equipped record of
    // its server id.
    void UpdateEnergyItem(const ItemSlotRecord& Record);

    // Readers.
    // The list, or null for a kind outside 0 to 2.
    const TArray<ItemSlotRecord*>* GetItemList(INT Kind) const;
    // The index of the first record with the server id (or class id) in the list; -1 when there
    // is none, or for a kind outside 0 to 2.
    INT FindItem(INT Kind, INT ServerID) const;
    INT FindItemByClassID(INT Kind, INT ClassID) const;
    INT FindInvenItem(INT ServerID) const { return FindItem(LIST_Inventory, ServerID); }
    INT FindQuestItem(INT ServerID) const { return FindItem(LIST_Quest, ServerID); }
    INT FindEquipItem(INT ServerID) const { return FindItem(LIST_Equip, ServerID); }
    INT FindInvenItemByClassID(INT ClassID) const { return FindItemByClassID(LIST_Inventory, ClassID); }
    INT FindQuestItemByClassID(INT ClassID) const { return FindItemByClassID(LIST_Quest, ClassID); }
    INT FindEquipItemByClassID(INT ClassID) const { return FindItemByClassID(LIST_Equip, ClassID); }
    // Appends the index of every record of the class to Out; returns how many it appended.
    INT MultiFindItemByClassID(INT Kind, INT ClassID, TArray<INT>& Out) const;
    // Copy the record at the index; false, and Out untouched, for an index outside the list.
    UBOOL GetInvenItem(INT Index, ItemSlotRecord& Out) const { return GetListItem(LIST_Inventory, Index, Out); }
    UBOOL GetQuestItem(INT Index, ItemSlotRecord& Out) const { return GetListItem(LIST_Quest, Index, Out); }
    UBOOL GetEquipItem(INT Index, ItemSlotRecord& Out) const { return GetListItem(LIST_Equip, Index, Out); }
    INT GetInvenItemCount() const { return m_Lists[LIST_Inventory].Num(); }
    INT GetQuestItemCount() const { return m_Lists[LIST_Quest].Num(); }
    INT GetEquipItemCount() const { return m_Lists[LIST_Equip].Num(); }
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
    // The currency carried.
    SQWORD GetZovuz() const;
    // The teleport flags, and the items that add teleport bookmark slots (low 32 bits of counts).
    INT GetTeleportFlagCount() const;
    INT GetTelePortBookMarkCount() const;
    // The first equipped weapon; false when none.
    UBOOL GetEquipedWeapon(ItemSlotRecord& Out) const;
    // The server id of the first record of the class (inventory, then equipped, then quest items);
    // 0 when none.
    INT GetServerID(INT ClassID) const;
    void GetItemUsability(INT& Mode, TArray<INT>& ClassIDs) const;
    const TArray<INT>& GetDisabledItemList() const { return m_DisabledList; }

    // The soulshot grade of a crystal type: above 7 gives 6, 5 to 7 give 5, the rest unchanged.
    static INT CrystalToGrade(INT CrystalType);
    // The inventory's shot item of the kind to load for a weapon of the crystal type, with at
    // least MinCount in the stack: the lowest sort order wins, the first of equal ones.
    UBOOL FindSoulSortWithCrystal(INT ShotKind, INT CrystalType, ItemSlotRecord& Out, INT MinCount) const;

private:
    static INT ListKindOf(const ItemSlotRecord& Record);
    void Append(INT Kind, const ItemSlotRecord& Record) { m_Lists[Kind].AddItem(new ItemSlotRecord(Record)); }
    // Copies over the kept record of the list, or removes the server id from Leaving and appends.
    void UpdateOrMove(INT Kind, INT Leaving, const ItemSlotRecord& Record);
    INT FindFirst(INT Kind, INT ItemSlotRecord::*Field, INT Value) const;
    UBOOL GetListItem(INT Kind, INT Index, ItemSlotRecord& Out) const;
    // The sum of the counts of the inventory records that Counts.
    template <typename FPredicate>
    SQWORD SumInventory(FPredicate Counts) const;

    TArray<ItemSlotRecord*> m_Lists[LIST_Count];
    INT m_UsabilityMode = 0;
    TArray<INT> m_UsabilityList;
    TArray<INT> m_DisabledList;
    // The class ids of m_DisabledList, so that an item list of any length adds them in N log N.
    std::set<INT, std::less<INT>, TStdAllocator<INT>> m_DisabledClassIDs;
};
