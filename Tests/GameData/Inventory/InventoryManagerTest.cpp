// The inventory cache: its three lists as the item receivers fill them, look-ups by server id and
// class id, the sums it answers and the shot item it picks.
#include "../GameDataTest.h"

#include "Log.h"
#include "GameData/NCInventoryManager.h"
#include "Window/NCTooltipManager.h"

namespace
{
// The tests feed server records into an NCInventoryManager and check which list each lands in,
// where it stands and what the sums make of it. The record's flags choose the list: Equipped for
// the equip list, item type 3 for the quest list, anything else for the inventory. UpdateItem
// combines adding, changing, moving and deleting, so the same flags also decide where it searches.
// Most tests use an inventory of their own, while those that involve tooltips or the static item
// count need the one owned by a started console.
ItemSlotRecord Equipped(ItemSlotRecord Slot, SWORD ItemType = 0)
{
    Slot.Equipped = 1;
    Slot.ItemType = ItemType;
    return Slot;
}

ItemSlotRecord QuestItem(ItemSlotRecord Slot)
{
    Slot.ItemType = 3;
    return Slot;
}

// The server ids of a list, in order.
TArray<INT> ServerIDs(const NCInventoryManager& Inventory, INT Kind)
{
    TArray<INT> IDs;
    // GetItemList answers null for an unknown kind, so the kind passed here must be one of the
    // three lists.
    for (const ItemSlotRecord* Slot : *Inventory.GetItemList(Kind))
        IDs.AddItem(Slot->ServerID);
    return IDs;
}
}

class FInventoryManagerTest : public FGameDataTest
{
protected:
    NCInventoryManager Inventory;
};

TEST_F(FInventoryManagerTest, AddChoosesTheListByTheRecordsFlags)
{
    Inventory.AddItem(Record(1, 100));
    Inventory.AddItem(Equipped(Record(2, 200)));
    Inventory.AddItem(QuestItem(Record(3, 300)));
    // Class 100 is already held under server id 1; a second server id makes a second entry and not
    // a larger count.
    Inventory.AddItem(Record(4, 100));
    EXPECT_EQ(ServerIDs(Inventory, NCInventoryManager::LIST_Inventory), (TArray<INT>{1, 4}));
    EXPECT_EQ(ServerIDs(Inventory, NCInventoryManager::LIST_Equip), (TArray<INT>{2}));
    EXPECT_EQ(ServerIDs(Inventory, NCInventoryManager::LIST_Quest), (TArray<INT>{3}));
    EXPECT_EQ(Inventory.GetItemList(3), nullptr);
    EXPECT_EQ(Inventory.GetItemList(-1), nullptr);
}

TEST_F(FInventoryManagerTest, LookUpsByServerIdAndClassIdFindTheFirstMatch)
{
    Inventory.AddItem(Record(1, 100));
    Inventory.AddItem(Record(2, 200));
    Inventory.AddItem(Record(3, 100));
    Inventory.AddItem(Equipped(Record(4, 100)));
    // The Find calls answer an index within one list and not a server id: item 2 stands at index
    // 1. Item 4 is equipped, so the inventory list gives -1 for it and the equip list gives 0.
    EXPECT_EQ(Inventory.FindInvenItem(2), 1);
    EXPECT_EQ(Inventory.FindInvenItem(4), -1);
    EXPECT_EQ(Inventory.FindEquipItem(4), 0);
    EXPECT_EQ(Inventory.FindInvenItemByClassID(100), 0);
    EXPECT_EQ(Inventory.FindQuestItemByClassID(100), -1);
    // An unknown list kind counts as not found.
    EXPECT_EQ(Inventory.FindItem(7, 1), -1);
    // Here the failure value is 0 and not -1, because the answer is a server id and not an index.
    EXPECT_EQ(Inventory.GetServerID(100), 1);
    EXPECT_EQ(Inventory.GetServerID(999), 0);

    // The 42 stays in front: the matches at indexes 0 and 2 are appended, and the result counts
    // just those two.
    TArray<INT> Found{42};
    EXPECT_EQ(Inventory.MultiFindItemByClassID(NCInventoryManager::LIST_Inventory, 100, Found), 2);
    EXPECT_EQ(Found, (TArray<INT>{42, 0, 2}));

    ItemSlotRecord Out = Record(77, 77);
    EXPECT_TRUE(Inventory.GetInvenItem(1, Out));
    EXPECT_EQ(Out.ServerID, 2);
    // The list holds three items, so 3 is the first index past its end. On failure the caller's
    // record keeps its 77.
    for (const INT Index : {-1, 3})
    {
        Out = Record(77, 77);
        EXPECT_FALSE(Inventory.GetInvenItem(Index, Out)) << Index;
        EXPECT_EQ(Out.ServerID, 77) << Index;
    }
}

TEST_F(FInventoryManagerTest, UpdatesCopyOverOrMoveTheItemBetweenLists)
{
    Inventory.AddItem(Record(1, 100, 5));
    Inventory.AddItem(Record(2, 200));

    // A count change stays in place.
    Inventory.UpdateItem(NCInventoryManager::WORK_Update, Record(1, 100, 9));
    ItemSlotRecord Out;
    ASSERT_TRUE(Inventory.GetInvenItem(0, Out));
    EXPECT_EQ(Out.ItemNum, 9);

    // Putting it on moves it to the end of the equip list; taking it off moves it back.
    Inventory.UpdateItem(NCInventoryManager::WORK_Update, Equipped(Record(1, 100, 9)));
    EXPECT_EQ(ServerIDs(Inventory, NCInventoryManager::LIST_Inventory), (TArray<INT>{2}));
    EXPECT_EQ(ServerIDs(Inventory, NCInventoryManager::LIST_Equip), (TArray<INT>{1}));
    Inventory.UpdateItem(NCInventoryManager::WORK_Update, Record(1, 100, 9));
    // Item 1 stood first before it was put on and now stands behind item 2, so an index found
    // earlier must be looked up again after such a move.
    EXPECT_EQ(ServerIDs(Inventory, NCInventoryManager::LIST_Inventory), (TArray<INT>{2, 1}));
    EXPECT_EQ(Inventory.GetEquipItemCount(), 0);

    // An update of an item no list holds adds it.
    Inventory.UpdateItem(NCInventoryManager::WORK_Update, QuestItem(Record(3, 300)));
    EXPECT_EQ(ServerIDs(Inventory, NCInventoryManager::LIST_Quest), (TArray<INT>{3}));
}

TEST_F(FInventoryManagerTest, DeleteUsesTheListTheRecordsFlagsChoose)
{
    Inventory.AddItem(Equipped(Record(1, 100)));
    Inventory.AddItem(Record(2, 200));
    // The record no longer says equipped: the inventory list is searched, and holds no item 1.
    Inventory.UpdateItem(NCInventoryManager::WORK_Delete, Record(1, 100));
    EXPECT_EQ(Inventory.GetEquipItemCount(), 1);
    // The record has to carry the flags the item is held under; the server id alone does not find
    // it.
    Inventory.UpdateItem(NCInventoryManager::WORK_Delete, Equipped(Record(1, 100)));
    EXPECT_EQ(Inventory.GetEquipItemCount(), 0);
    Inventory.UpdateItem(NCInventoryManager::WORK_Delete, Record(2, 200));
    EXPECT_EQ(Inventory.GetInvenItemCount(), 0);
}

TEST_F(FInventoryManagerTest, AnUnknownWorkTypeIsLoggedAndChangesNothing)
{
    // The capture has to exist before the call, since the warning is written during it.
    FLogCapture Log;
    Inventory.UpdateItem(4, Record(1, 100));
    EXPECT_EQ(Inventory.GetInvenItemCount(), 0);
    EXPECT_EQ(Log.Count(NAME_Warning), 1);
}

TEST_F(FInventoryManagerTest, SumsCountTheRightListsAcrossThirtyTwoBits)
{
    // 0xFFFFFFFF + 2 is 0x100000001, which a 32-bit sum would cut down to 1. The 100 on the
    // equipped record is left out.
    Inventory.AddItem(Record(1, NCInventoryManager::ZovuzClassID, 0xFFFFFFFFLL));
    Inventory.AddItem(Record(2, NCInventoryManager::ZovuzClassID, 2));
    Inventory.AddItem(Equipped(Record(3, NCInventoryManager::ZovuzClassID, 100)));
    EXPECT_EQ(Inventory.GetZovuz(), 0x100000001LL);

    Inventory.AddItem(Record(4, NCInventoryManager::TeleportFlagClassID, 3));
    EXPECT_EQ(Inventory.GetTeleportFlagCount(), 3);
    FQvItemDataBase Bookmark = ItemRow(TEXT("Bookmark"));
    Bookmark.EtcItemType = NCInventoryManager::TeleportBookmarkEtcType;
    GQvItemData->SetItemData(500, Bookmark);
    Inventory.AddItem(Record(5, 500, 2));
    // Class 13302 has no row in the item table here and still counts by its id, while class 500
    // counts by the type in its row: 2 + 1 gives 3.
    Inventory.AddItem(Record(6, 13302, 1));
    EXPECT_EQ(Inventory.GetTelePortBookMarkCount(), 3);
}

TEST_F(FInventoryManagerTest, EnergyIsCopiedIntoBothListsAndAnUnheldItemHasNone)
{
    ItemSlotRecord Energy = Record(1, 100);
    Inventory.AddItem(Energy);
    Energy.CurrentEnergy = 40;
    Energy.MaxEnergy = 100;
    // The energy update must copy the energy alone. The different count makes a copy of the whole
    // record visible, and the item's count is still 1 at the end.
    Energy.ItemNum = 99;
    Inventory.UpdateEnergyItem(Energy);
    INT Current = 0;
    INT Max = 100;
    ASSERT_TRUE(Inventory.GetItemEnergy(1, Current, Max));
    EXPECT_EQ(Current, 40);
    EXPECT_EQ(Max, 100);
    ItemSlotRecord Out;
    Inventory.GetInvenItem(0, Out);
    EXPECT_EQ(Out.ItemNum, 1);

    // Not held: the outputs stay, and the result says whether they show energy.
    Current = -1;
    EXPECT_FALSE(Inventory.GetItemEnergy(9, Current, Max));
    EXPECT_EQ(Current, -1);
    EXPECT_EQ(Max, 100);
}

TEST_F(FInventoryManagerTest, UnusableClassesAreListedOnceAndClearForgetsThemAndTheUsability)
{
    ItemSlotRecord Unusable = Record(1, 100);
    Unusable.Usable = 0;
    Inventory.AddItem(Unusable);
    // Another item of the same class: the list of disabled items holds class ids, so 100 must not
    // appear twice.
    Unusable.ServerID = 2;
    Inventory.AddItem(Unusable);
    Inventory.SetItemUsability(1, TArray<INT>{7, 8});
    EXPECT_EQ(Inventory.GetDisabledItemList(), (TArray<INT>{100}));

    Inventory.Clear();
    // Both outputs start with other values, so the 0 and the empty list must have been written by
    // the call.
    INT Mode = 5;
    TArray<INT> Usability{1};
    Inventory.GetItemUsability(Mode, Usability);
    EXPECT_EQ(Mode, 0);
    EXPECT_EQ(Usability.Num(), 0);
    EXPECT_EQ(Inventory.GetDisabledItemList().Num(), 0);
    EXPECT_EQ(Inventory.GetInvenItemCount(), 0);
    // Adding the class again after Clear must list it again. A leftover note that 100 was already
    // listed would keep it out.
    Inventory.AddItem(Unusable);
    EXPECT_EQ(Inventory.GetDisabledItemList(), (TArray<INT>{100}));
}

TEST_F(FInventoryManagerTest, CrystalTypesFoldIntoShotGrades)
{
    // The pairs stand at the edges of the folding: up to 4 the grade equals the crystal type, 5 to
    // 7 give 5, and 8 to 10 give 6.
    const std::pair<INT, INT> Cases[] = {{0, 0}, {4, 4}, {5, 5}, {7, 5}, {8, 6}, {10, 6}};
    for (const auto& [Crystal, Grade] : Cases)
        EXPECT_EQ(NCInventoryManager::CrystalToGrade(Crystal), Grade) << Crystal;
}

TEST_F(FInventoryManagerTest, TheShotToLoadIsOfTheGradeWithEnoughCountAndTheLowestSortOrder)
{
    // Sets the game data of one shot of type 1. The inventory's records carry no grade or order,
    // so the search has to read both from these rows.
    const auto Shot = [](INT ClassID, BYTE Crystal, INT Order) {
        FQvItemDataBase Row = ItemRow(TEXT("Shot"), QVITEM_Etc, Crystal);
        Row.SoulShotType = 1;
        Row.SortOrder = Order;
        GQvItemData->SetItemData(ClassID, Row);
    };
    Shot(10, 8, 5);
    Shot(11, 10, 3);
    Shot(12, 9, 3);
    // This one has a lower order than 10, 11 and 12 but crystal type 2, so a search that skipped
    // the grade check would pick it.
    Shot(13, 2, 1);
    Shot(14, 9, 0);
    Inventory.AddItem(Record(1, 10, 50));
    Inventory.AddItem(Record(2, 11, 50));
    Inventory.AddItem(Record(3, 12, 50));
    Inventory.AddItem(Record(4, 13, 50));
    Inventory.AddItem(Record(5, 14, 3));
    // Class 999 has no row in the item table, so the search has to pass over a held item without
    // game data.
    Inventory.AddItem(Record(6, 999, 50));

    ItemSlotRecord Out;
    // Crystal 9 folds to grade 6 like 8 and 10; of the two with order 3 the first wins; the one
    // of order 0 holds too few.
    ASSERT_TRUE(Inventory.FindSoulSortWithCrystal(1, 9, Out, 10));
    EXPECT_EQ(Out.ServerID, 2);
    // With a minimum of 1 the three shots of class 14 are enough, and its order 0 now beats the
    // two of order 3.
    ASSERT_TRUE(Inventory.FindSoulSortWithCrystal(1, 9, Out, 1));
    EXPECT_EQ(Out.ServerID, 5);
    // No row has shot type 2, and -1 is no type at all; both end without a match.
    EXPECT_FALSE(Inventory.FindSoulSortWithCrystal(2, 9, Out, 1));
    EXPECT_FALSE(Inventory.FindSoulSortWithCrystal(-1, 9, Out, 1));
}

// The compare tooltips follow what is put on and taken off.
class FInventoryCompareTest : public FGameDataConsoleTest
{
protected:
    // The count is read from the console's own tooltip manager, so the tests must change the
    // console's inventory and not a local one.
    INT CompareCount() const { return Console->GetTooltipManager()->GetCompareTooltipManager().GetEquipItems().Num(); }
};

TEST_F(FInventoryCompareTest, PuttingAnItemOnAddsItToTheCompareTooltipsAndTakingItOffRemovesIt)
{
    NCInventoryManager& Inventory = *Console->GetInventoryManager();
    ItemSlotRecord Sword = Record(1, 100);
    Sword.SlotBitType = 0x80;
    Inventory.AddItem(Sword);
    EXPECT_EQ(CompareCount(), 0);
    Inventory.UpdateItem(NCInventoryManager::WORK_Update, Equipped(Sword));
    EXPECT_EQ(CompareCount(), 1);
    Inventory.UpdateItem(NCInventoryManager::WORK_Update, Sword);
    EXPECT_EQ(CompareCount(), 0);
    // Put on once more so that Clear has an entry to remove; the count was 0 before this.
    Inventory.UpdateItem(NCInventoryManager::WORK_Update, Equipped(Sword));
    Inventory.Clear();
    EXPECT_EQ(CompareCount(), 0);
}

TEST_F(FInventoryCompareTest, TheItemCountReadsTheConsolesInventoryWithoutEquippedItems)
{
    NCInventoryManager& Inventory = *Console->GetInventoryManager();
    Inventory.AddItem(Record(1, 100, 3));
    Inventory.AddItem(QuestItem(Record(2, 100, 4)));
    Inventory.AddItem(Equipped(Record(3, 100, 50)));
    // The call is static and finds the inventory through the console. It adds the inventory and
    // quest lists, 3 + 4, and leaves out the 50 that are equipped.
    EXPECT_EQ(NCInventoryManager::GetItemCount(100), 7);
}
