/*
 * Keeps the player's item records in separate lists for equipped, quest and ordinary items, and
 * owns the records in them. Changes come in through UpdateItem with a work type, and the record's
 * own fields decide which list it belongs to, so an update can move an item from one list to
 * another. AddEquipItem and DeleteEquipItem also keep the compare tooltips in step with the
 * equipped list. The queries scan the lists from the front and hand out indexes, sums or copies of
 * records.
 */
#include "GameData/NCInventoryManager.h"

#include "GameData.h"
#include "ItemData.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCTooltipManager.h"

namespace
{
constexpr SWORD QuestItemType = 3;
constexpr SWORD WeaponItemType = 0;
// Items that add teleport bookmark slots besides those of the bookmark etc-item type.
constexpr INT BookmarkSlotClassIDs[] = {13016, 13302, 20025};

NCTooltipManager* ConsoleTooltips()
{
    return GConsoleWnd ? GConsoleWnd->GetTooltipManager() : nullptr;
}
}

// The equipped flag is tested first, so an equipped quest item belongs to LIST_Equip and not to
// LIST_Quest.
INT NCInventoryManager::ListKindOf(const ItemSlotRecord& Record)
{
    return Record.Equipped ? LIST_Equip : Record.ItemType == QuestItemType ? LIST_Quest : LIST_Inventory;
}

// Meant for a server id not held yet: the record is appended without a search, and lookups by id
// return the first match.
void NCInventoryManager::AddItem(const ItemSlotRecord& Record)
{
    Append(ListKindOf(Record), Record);
    AddDisabledItemList(Record);
}

void NCInventoryManager::UpdateItem(INT WorkType, const ItemSlotRecord& Record)
{
    guard(NCInventoryManager::UpdateItem);
    switch (WorkType)
    {
    case WORK_Add:
        AddItem(Record);
        break;
    case WORK_Update:
        UpdateItem(Record);
        break;
    case WORK_Delete:
        DeleteItem(Record);
        break;
    default:
        debugf(NAME_Warning, TEXT("NCInventoryManager: item update of work type %d for server id %d ignored"), WorkType,
               Record.ServerID);
        break;
    }
    unguard;
}

void NCInventoryManager::UpdateItem(const ItemSlotRecord& Record)
{
    const INT Kind = ListKindOf(Record);
    if (Kind == LIST_Equip)
        UpdateEquipItem(Record);
    else if (Kind == LIST_Quest)
        UpdateQuestItem(Record);
    else
        UpdateInvenItem(Record);
}

// If the id is already in the target list, the record is overwritten in place and keeps its index.
// Otherwise it is removed from the Leaving list and appended to the target. For example, when an
// equipped item is taken off, its record arrives with Equipped at 0, is not found in
// LIST_Inventory, is deleted from LIST_Equip and is added to LIST_Inventory. An id found in
// neither list is simply added.
void NCInventoryManager::UpdateOrMove(INT Kind, INT Leaving, const ItemSlotRecord& Record)
{
    const INT Index = FindItem(Kind, Record.ServerID);
    if (Index != INDEX_NONE)
    {
        *m_Lists[Kind][Index] = Record;
        return;
    }
    // The equipped list goes through its own add and delete methods because these also update the
    // compare tooltips.
    if (Leaving == LIST_Equip)
        DeleteEquipItem(Record.ServerID);
    else
        DeleteItem(Leaving, Record.ServerID);
    if (Kind == LIST_Equip)
        AddEquipItem(Record);
    else
        Append(Kind, Record);
}

void NCInventoryManager::UpdateEquipItem(const ItemSlotRecord& Record)
{
    UpdateOrMove(LIST_Equip, LIST_Inventory, Record);
}

void NCInventoryManager::UpdateInvenItem(const ItemSlotRecord& Record)
{
    UpdateOrMove(LIST_Inventory, LIST_Equip, Record);
}

void NCInventoryManager::UpdateQuestItem(const ItemSlotRecord& Record)
{
    UpdateOrMove(LIST_Quest, LIST_Equip, Record);
}

// The list is worked out from the record passed in, so its Equipped and ItemType must agree with
// the stored copy; otherwise the search runs in another list and the stored record stays.
void NCInventoryManager::DeleteItem(const ItemSlotRecord& Record)
{
    const INT Kind = ListKindOf(Record);
    if (Kind == LIST_Equip)
        DeleteEquipItem(Record.ServerID);
    else
        DeleteItem(Kind, Record.ServerID);
}

void NCInventoryManager::AddEquipItem(const ItemSlotRecord& Record)
{
    Append(LIST_Equip, Record);
    if (NCTooltipManager* Tooltips = ConsoleTooltips())
        Tooltips->AddCompareTooltipItem(Record);
}

void NCInventoryManager::DeleteEquipItem(INT ServerID)
{
    DeleteItem(LIST_Equip, ServerID);
    if (NCTooltipManager* Tooltips = ConsoleTooltips())
        Tooltips->DeleteCompareTooltipItem(ServerID);
}

// Frees the record before dropping its pointer from the list. Later records move down by one, so
// indexes taken earlier no longer hold. An unknown id does nothing.
void NCInventoryManager::DeleteItem(INT Kind, INT ServerID)
{
    const INT Index = FindItem(Kind, ServerID);
    if (Index == INDEX_NONE)
        return;
    delete m_Lists[Kind][Index];
    m_Lists[Kind].Remove(Index);
}

void NCInventoryManager::Clear()
{
    for (TArray<ItemSlotRecord*>& List : m_Lists)
    {
        for (ItemSlotRecord* Record : List)
            delete Record;
        List.Empty();
    }
    m_UsabilityMode = 0;
    m_UsabilityList.Empty();
    m_DisabledList.Empty();
    // Must be emptied together with m_DisabledList: an id left in this set would count as already
    // listed and would not be added again.
    m_DisabledClassIDs.clear();
    if (NCTooltipManager* Tooltips = ConsoleTooltips())
        Tooltips->CompareTooltipClear();
}

void NCInventoryManager::SetItemUsability(INT Mode, const TArray<INT>& ClassIDs)
{
    m_UsabilityMode = Mode;
    m_UsabilityList = ClassIDs;
}

void NCInventoryManager::AddDisabledItemList(const ItemSlotRecord& Record)
{
    // The insert succeeds only for a class id not yet in the set, so two unusable records of the
    // same class give one list entry, and the list keeps the order of arrival.
    if (Record.Usable == 0 && m_DisabledClassIDs.insert(Record.ClassID).second)
        m_DisabledList.AddItem(Record.ClassID);
}

// Copies just the two energy values, so the rest of the stored record is not touched by whatever
// else the incoming one holds. Quest items are not searched.
void NCInventoryManager::UpdateEnergyItem(const ItemSlotRecord& Record)
{
    for (const INT Kind : {LIST_Inventory, LIST_Equip})
    {
        const INT Index = FindItem(Kind, Record.ServerID);
        if (Index == INDEX_NONE)
            continue;
        m_Lists[Kind][Index]->CurrentEnergy = Record.CurrentEnergy;
        m_Lists[Kind][Index]->MaxEnergy = Record.MaxEnergy;
    }
}

const TArray<ItemSlotRecord*>* NCInventoryManager::GetItemList(INT Kind) const
{
    return Kind >= 0 && Kind < LIST_Count ? &m_Lists[Kind] : nullptr;
}

// Shared by the lookups by server id and by class id, with the field to compare passed as a member
// pointer. Gives -1 for a kind out of range as well as for no match, which callers test as
// INDEX_NONE.
INT NCInventoryManager::FindFirst(INT Kind, INT ItemSlotRecord::*Field, INT Value) const
{
    if (Kind < 0 || Kind >= LIST_Count)
        return -1;
    for (INT Index = 0; Index < m_Lists[Kind].Num(); ++Index)
    {
        if (m_Lists[Kind][Index]->*Field == Value)
            return Index;
    }
    return -1;
}

INT NCInventoryManager::FindItem(INT Kind, INT ServerID) const
{
    return FindFirst(Kind, &ItemSlotRecord::ServerID, ServerID);
}

INT NCInventoryManager::FindItemByClassID(INT Kind, INT ClassID) const
{
    return FindFirst(Kind, &ItemSlotRecord::ClassID, ClassID);
}

// Appends to Out without emptying it, and returns the number of indexes added by this call rather
// than the size of Out.
INT NCInventoryManager::MultiFindItemByClassID(INT Kind, INT ClassID, TArray<INT>& Out) const
{
    const TArray<ItemSlotRecord*>* List = GetItemList(Kind);
    if (!List)
        return 0;
    INT Appended = 0;
    for (INT Index = 0; Index < List->Num(); ++Index)
    {
        if ((*List)[Index]->ClassID == ClassID)
        {
            Out.AddItem(Index);
            ++Appended;
        }
    }
    return Appended;
}

UBOOL NCInventoryManager::GetListItem(INT Kind, INT Index, ItemSlotRecord& Out) const
{
    if (!m_Lists[Kind].IsValidIndex(Index))
        return 0;
    Out = *m_Lists[Kind][Index];
    return 1;
}

// Searches the inventory first, then the equipped and quest lists, so an item held in several of
// them is reported from the earliest.
UBOOL NCInventoryManager::FindAnyItemByClassID(INT ClassID, ItemSlotRecord& Out) const
{
    for (const INT Kind : {LIST_Inventory, LIST_Equip, LIST_Quest})
    {
        const INT Index = FindItemByClassID(Kind, ClassID);
        if (Index != INDEX_NONE)
        {
            Out = *m_Lists[Kind][Index];
            return 1;
        }
    }
    return 0;
}

UBOOL NCInventoryManager::GetItemEnergy(INT ServerID, INT& Energy, INT& MaxEnergy) const
{
    for (const INT Kind : {LIST_Inventory, LIST_Equip})
    {
        const INT Index = FindItem(Kind, ServerID);
        if (Index != INDEX_NONE)
        {
            Energy = m_Lists[Kind][Index]->CurrentEnergy;
            MaxEnergy = m_Lists[Kind][Index]->MaxEnergy;
            return 1;
        }
    }
    // With no such item the outputs keep the caller's values, and these decide the result: passing
    // in -1 and 0 gives 0, while 5 and 10 give 1.
    return Energy > -1 && MaxEnergy > 0;
}

// Adds up the stack sizes in the console window's manager, so stacks of 3 and 5 give 8. Equipped
// items are not counted, and without a console window the count is 0.
SQWORD NCInventoryManager::GetItemCount(INT ClassID)
{
    const NCInventoryManager* Manager = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    if (!Manager)
        return 0;
    SQWORD Count = 0;
    for (const INT Kind : {LIST_Quest, LIST_Inventory})
    {
        for (const ItemSlotRecord* Record : Manager->m_Lists[Kind])
        {
            if (Record->ClassID == ClassID)
                Count += Record->ItemNum;
        }
    }
    return Count;
}

template <typename FPredicate>
SQWORD NCInventoryManager::SumInventory(FPredicate Counts) const
{
    SQWORD Sum = 0;
    for (const ItemSlotRecord* Record : m_Lists[LIST_Inventory])
    {
        if (Counts(*Record))
            Sum += Record->ItemNum;
    }
    return Sum;
}

SQWORD NCInventoryManager::GetZovuz() const
{
    return SumInventory([](const ItemSlotRecord& Record) { return Record.ClassID == ZovuzClassID; });
}

INT NCInventoryManager::GetTeleportFlagCount() const
{
    INT Count = 0;
    for (const ItemSlotRecord* Record : m_Lists[LIST_Inventory])
    {
        if (Record->ClassID == TeleportFlagClassID)
            Count += static_cast<INT>(Record->ItemNum);
    }
    return Count;
}

INT NCInventoryManager::GetTelePortBookMarkCount() const
{
    INT Count = 0;
    for (const ItemSlotRecord* Record : m_Lists[LIST_Inventory])
    {
        const FQvItemDataBase* Item = GQvItemData->GetItemData(Record->ClassID);
        // Item data may be absent for a class id; the record can then still count through the
        // fixed ids below.
        UBOOL bBookmark = Item && Item->ItemKind == QVITEM_Etc && Item->EtcItemType == TeleportBookmarkEtcType;
        // The flag is only ever combined by or, so a record that matches both the item type and a
        // fixed id is still counted once.
        for (const INT ClassID : BookmarkSlotClassIDs)
            bBookmark = bBookmark || Record->ClassID == ClassID;
        if (bBookmark)
            Count += static_cast<INT>(Record->ItemNum);
    }
    return Count;
}

UBOOL NCInventoryManager::GetEquipedWeapon(ItemSlotRecord& Out) const
{
    for (const ItemSlotRecord* Record : m_Lists[LIST_Equip])
    {
        if (Record->ItemType == WeaponItemType)
        {
            Out = *Record;
            return 1;
        }
    }
    return 0;
}

INT NCInventoryManager::GetServerID(INT ClassID) const
{
    ItemSlotRecord Found;
    return FindAnyItemByClassID(ClassID, Found) ? Found.ServerID : 0;
}

void NCInventoryManager::GetItemUsability(INT& Mode, TArray<INT>& ClassIDs) const
{
    Mode = m_UsabilityMode;
    ClassIDs = m_UsabilityList;
}

// Values up to 4 stay as they are, 5 to 7 share grade 5, and anything above 7 becomes 6. So 4
// gives 4, 6 gives 5 and 8 gives 6.
INT NCInventoryManager::CrystalToGrade(INT CrystalType)
{
    if (CrystalType > 7)
        return 6;
    return CrystalType >= 5 ? 5 : CrystalType;
}

// Picks from the inventory the record of the wanted shot kind with the lowest SortOrder. Kinds 1
// and 2 must match the grade and hold at least MinCount, kinds 3 and 4 need the count alone, and
// other kinds need neither. Out is written only on success.
UBOOL NCInventoryManager::FindSoulSortWithCrystal(INT ShotKind, INT CrystalType, ItemSlotRecord& Out, INT MinCount) const
{
    if (ShotKind == -1)
        return 0;
    const INT Grade = CrystalToGrade(CrystalType);
    const ItemSlotRecord* Best = nullptr;
    INT BestKey = MAXINT;
    for (const ItemSlotRecord* Record : m_Lists[LIST_Inventory])
    {
        const FQvItemDataBase* Item = GQvItemData->GetItemData(Record->ClassID);
        if (!Item)
            continue;
        const UBOOL bGraded = ShotKind == 1 || ShotKind == 2;
        const UBOOL bCounted = bGraded || ShotKind == 3 || ShotKind == 4;
        // Both sides are compared as grades, so a crystal type of 5 accepts a shot of crystal type
        // 7.
        if (bGraded && CrystalToGrade(Item->CrystalType) != Grade)
            continue;
        if (bCounted && Record->ItemNum < static_cast<SQWORD>(MinCount))
            continue;
        // The strict comparison keeps the earlier record on a tie: sort orders 30, 10 and 10
        // select the second record.
        if (NConsoleWnd::GetSoulShotType(Record->ClassID) == ShotKind && Item->SortOrder < BestKey)
        {
            Best = Record;
            BestKey = Item->SortOrder;
        }
    }
    if (!Best)
        return 0;
    Out = *Best;
    return 1;
}
