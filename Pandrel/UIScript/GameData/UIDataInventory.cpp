// UUIDATA_INVENTORY: the player's items as the inventory cache holds them. Searches look through
// the inventory list, then the equipped list, then the quest list.
#include "GameData/UIDataClasses.h"

#include "ItemRecords.h"
#include "DataNatives.h"

using namespace DataNatives;

// Copies the player's item records from the inventory cache into script item structs and answers
// whether an item is held. Finding and listing both go through AppendItemInfo, which checks a list
// position and builds the script record, while the yes or no tests stop at the position the cache
// reports. The natives differ mainly in which lists they pass, in what order, and in whether they
// search by server id or class id. Without an inventory manager they answer 0 or false and leave
// the out parameters alone.
IMPLEMENT_SCRIPT_CLASS(UUIDATA_INVENTORY)

IMPLEMENT_SCRIPT_NATIVE(UUIDATA_INVENTORY, FindItem)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_INVENTORY, FindItemByClassID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_INVENTORY, GetAllEquipItem)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_INVENTORY, GetAllInvenItem)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_INVENTORY, GetAllItem)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_INVENTORY, GetAllQuestItem)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_INVENTORY, HasItem)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_INVENTORY, HasItemByClassID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_INVENTORY, IsEquipItem)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_INVENTORY, IsEquipItemByClassID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_INVENTORY, IsQuestItem)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_INVENTORY, IsQuestItemByClassID)

namespace
{
using EList = NCInventoryManager::EListKind;
// The order matters twice: FindItem returns the record of the first list that has the id, and
// FindItemByClassID appends its matches in this order.
constexpr EList SearchOrder[] = {NCInventoryManager::LIST_Inventory, NCInventoryManager::LIST_Equip,
                                 NCInventoryManager::LIST_Quest};
// This must equal the number of entries in SearchOrder, as it sizes the match array and bounds
// both loops of FindItemByClassID. The HasItem natives name the three entries one by one, so a
// further list has to be added there as well.
constexpr INT SearchListCount = 3;

// Appends the script record of the list's record at Index; false when the cache cannot fetch it.
UBOOL AppendItemInfo(const NCInventoryManager& Inventory, EList List, INT Index, TArray<FItemInfo>& Out)
{
    const TArray<ItemSlotRecord*>* Records = Inventory.GetItemList(List);
    // Each test guards the next: the list must exist before its index is checked, and the index
    // must be valid before the element is read. Nothing has been added to Out yet, so a failure
    // leaves it unchanged.
    if (!Records || !Records->IsValidIndex(Index) || !(*Records)[Index])
        return 0;
    // The temporary item is built from a copy of the slot record, not from the record in the
    // cache.
    const ItemSlotRecord Copy = *(*Records)[Index];
    FTempItem Item(Copy);
    // AddItem returns the index of the new element, so the item is copied straight into the place
    // just made at the end of Out.
    Item->Copy(Out[Out.AddItem(FItemInfo())]);
    return 1;
}

// The listing natives: appends every record of the lists in order; returns how many.
void ListItems(FFrame& Stack, void* const Result, std::initializer_list<EList> Lists)
{
    TOutParam<TArray<FItemInfo>> Items(Stack);
    FinishParams(Stack);
    // Counts only what this call adds, not the length of the array. If the script passes an array
    // of two items and three are appended, the result is 3 and the array holds five.
    INT Appended = 0;
    if (const NCInventoryManager* Inventory = InventoryManager())
    {
        for (EList List : Lists)
        {
            const TArray<ItemSlotRecord*>* Records = Inventory->GetItemList(List);
            // Testing Records in the loop condition skips a list the cache does not have.
            // AppendItemInfo answers 1 or 0, so the sum leaves out slots without a record: five
            // slots with one null add 4.
            for (INT Index = 0; Records && Index < Records->Num(); ++Index)
                Appended += AppendItemInfo(*Inventory, List, Index, *Items);
        }
    }
    ReturnValue<INT>(Result, Appended);
}

// The tests by one id: whether one of the lists holds a record with it.
void ReturnHeld(FFrame& Stack, void* const Result, std::initializer_list<EList> Lists, UBOOL bByClassID)
{
    const INT ID = ReadIntOnly(Stack);
    UBOOL bHeld = 0;
    if (const NCInventoryManager* Inventory = InventoryManager())
    {
        for (EList List : Lists)
        {
            // The same number means a class id or a server id depending on the flag, and -1 means
            // the list has no such item.
            const INT Index = bByClassID ? Inventory->FindItemByClassID(List, ID) : Inventory->FindItem(List, ID);
            // Once set, bHeld stays set. The remaining lists are still searched, but they cannot
            // change the answer.
            bHeld = bHeld || Index != -1;
        }
    }
    ReturnBool(Result, bHeld);
}
}

void UUIDATA_INVENTORY::execFindItem(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_INVENTORY::execFindItem);
    const INT ServerID = ReadParam<INT>(Stack);
    TOutParam<FItemInfo> Info(Stack);
    FinishParams(Stack);
    UBOOL bFound = 0;
    if (const NCInventoryManager* Inventory = InventoryManager())
    {
        for (EList List : SearchOrder)
        {
            const INT Index = Inventory->FindItem(List, ServerID);
            if (Index == -1)
                continue;
            // AppendItemInfo writes to an array, so a temporary one takes the single record. The
            // script's struct is written only after that worked.
            TArray<FItemInfo> Found;
            bFound = AppendItemInfo(*Inventory, List, Index, Found);
            if (bFound)
                *Info = Found[0];
            // The search ends at the first list that knows the id, even if its record could not be
            // built; the answer is then false and later lists are not tried.
            break;
        }
    }
    ReturnBool(Result, bFound);
    unguard;
}

void UUIDATA_INVENTORY::execFindItemByClassID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_INVENTORY::execFindItemByClassID);
    const INT ClassID = ReadParam<INT>(Stack);
    TOutParam<TArray<FItemInfo>> Items(Stack);
    FinishParams(Stack);
    INT Appended = 0;
    if (const NCInventoryManager* Inventory = InventoryManager())
    {
        // A match is an index into its own list and means nothing in another, so the matches are
        // kept apart by list. All three searches are done before the first record is built.
        TArray<INT> Matches[SearchListCount];
        for (INT Order = 0; Order < SearchListCount; ++Order)
            Inventory->MultiFindItemByClassID(SearchOrder[Order], ClassID, Matches[Order]);
        for (INT Order = 0; Order < SearchListCount; ++Order)
        {
            // An item class held in more than one list yields records from each, the inventory's
            // first, then the equipped ones, then the quest items.
            for (INT Index : Matches[Order])
                Appended += AppendItemInfo(*Inventory, SearchOrder[Order], Index, *Items);
        }
    }
    ReturnValue<INT>(Result, Appended);
    unguard;
}

void UUIDATA_INVENTORY::execGetAllEquipItem(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_INVENTORY::execGetAllEquipItem);
    ListItems(Stack, Result, {NCInventoryManager::LIST_Equip});
    unguard;
}

void UUIDATA_INVENTORY::execGetAllInvenItem(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_INVENTORY::execGetAllInvenItem);
    ListItems(Stack, Result, {NCInventoryManager::LIST_Inventory});
    unguard;
}

void UUIDATA_INVENTORY::execGetAllQuestItem(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_INVENTORY::execGetAllQuestItem);
    ListItems(Stack, Result, {NCInventoryManager::LIST_Quest});
    unguard;
}

void UUIDATA_INVENTORY::execGetAllItem(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_INVENTORY::execGetAllItem);
    // The equipped items come first here, unlike in SearchOrder, so a script that relies on
    // positions sees them ahead of the inventory.
    ListItems(Stack, Result,
              {NCInventoryManager::LIST_Equip, NCInventoryManager::LIST_Inventory, NCInventoryManager::LIST_Quest});
    unguard;
}

void UUIDATA_INVENTORY::execHasItem(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_INVENTORY::execHasItem);
    // The last argument picks the kind of id: 0 searches by server id, as FindItem does, and 1 in
    // the next native by class id.
    ReturnHeld(Stack, Result, {SearchOrder[0], SearchOrder[1], SearchOrder[2]}, 0);
    unguard;
}

void UUIDATA_INVENTORY::execHasItemByClassID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_INVENTORY::execHasItemByClassID);
    ReturnHeld(Stack, Result, {SearchOrder[0], SearchOrder[1], SearchOrder[2]}, 1);
    unguard;
}

// The two equip tests read the inventory list, as the scripts expect of them.
void UUIDATA_INVENTORY::execIsEquipItem(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_INVENTORY::execIsEquipItem);
    ReturnHeld(Stack, Result, {NCInventoryManager::LIST_Inventory}, 0);
    unguard;
}

void UUIDATA_INVENTORY::execIsEquipItemByClassID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_INVENTORY::execIsEquipItemByClassID);
    ReturnHeld(Stack, Result, {NCInventoryManager::LIST_Inventory}, 1);
    unguard;
}

void UUIDATA_INVENTORY::execIsQuestItem(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_INVENTORY::execIsQuestItem);
    // Only the quest list is searched, so an item held in another list answers false.
    ReturnHeld(Stack, Result, {NCInventoryManager::LIST_Quest}, 0);
    unguard;
}

void UUIDATA_INVENTORY::execIsQuestItemByClassID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_INVENTORY::execIsQuestItemByClassID);
    ReturnHeld(Stack, Result, {NCInventoryManager::LIST_Quest}, 1);
    unguard;
}
