// The item managers beside the inventory: timed items counted down by the frames of the host's
// clock, premium items waiting to be withdrawn, items the server describes for display, the goods
// list's selection and use data, and item names.
#include "../GameDataTest.h"

#include "Log.h"
#include "Time.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCGoodsInventoryManager.h"
#include "GameData/NCPeriodItemManager.h"
#include "GameData/NCPremiumItemManager.h"
#include "GameData/NItemDataManager.h"
#include "GameData/NServerItemManager.h"
#include "ItemWindows/NCItem.h"

using FItemManagersTest = FGameDataTest;

// Feeds the item managers a few records by hand and reads back what they keep, including what
// happens on a bad index, a repeated id or a countdown that runs out. The earlier tests work on
// the managers directly through GetObjPtr; the later ones use the console fixture, where Recorder
// catches the events meant for the windows. Item names and class data go into GQvItemData and
// GQvGameData before a manager builds a name from them. The last test fills several stores and
// restarts the console to see which of them survive.
TEST_F(FItemManagersTest, TimedItemsCountDownByTheFramesOfTheClock)
{
    appUseFakeClock(100.0, 0);
    NCPeriodItemManager* Periods = NCPeriodItemManager::GetObjPtr();
    Periods->UpdatePeriodItem(7, 3);
    Periods->UpdateWareHousePeriodItem(7, 1);
    // Read after the clock is faked, so the first frame is measured from 100.0 and not from real
    // time.
    DOUBLE Last = appSecondsQPC();
    const auto Frame = [&](DOUBLE Seconds) {
        appAdvanceFakeClock(Seconds);
        const DOUBLE Now = appSecondsQPC();
        // The difference is taken in DOUBLE and only then narrowed, so a large clock value costs
        // no precision. 100.0, 1.0 and 3.5 are exact in binary, which puts the first frame exactly
        // on the one-second limit.
        Periods->Tick(static_cast<FLOAT>(Now - Last));
        Last = Now;
    };
    // Two frames of exactly one second: nothing on the first, two seconds on the second.
    Frame(1.0);
    EXPECT_EQ(Periods->RemainPeriodSecond(7), 3);
    Frame(1.0);
    EXPECT_EQ(Periods->RemainPeriodSecond(7), 1);
    // Both countdowns lose the same 2 seconds: 3 - 2 = 1 in the inventory and 1 - 2 = -1 in the
    // warehouse.
    EXPECT_EQ(Periods->RemainWareHousePeriodSecond(7), -1);
    // A long frame takes its whole seconds at once; the item goes once below 0.
    Frame(3.5);
    EXPECT_FALSE(Periods->IsExistPeriodItem(7));
    // The checks above are EXPECT ones, which carry on after a failure, so the real clock is
    // restored for later tests even then.
    appUseRealClock();
}

// The same id can sit in both stores with separate countdowns: ticking the warehouse takes its 0
// to -1 and leaves the inventory's 0 alone. An item at 0 survives DeleteTimeOverPeriodItem, and
// only DeleteAllItem removes it.
TEST_F(FItemManagersTest, OnlyCountdownsBelowZeroAreDeletedAsTimeOver)
{
    NCPeriodItemManager* Periods = NCPeriodItemManager::GetObjPtr();
    Periods->UpdatePeriodItem(1, 0);
    Periods->UpdateWareHousePeriodItem(1, 0);
    Periods->TickWareHousePeriodItem(1.5f);
    EXPECT_EQ(Periods->RemainPeriodSecond(1), 0);
    EXPECT_EQ(Periods->RemainWareHousePeriodSecond(1), -1);
    Periods->DeleteTimeOverPeriodItem();
    EXPECT_TRUE(Periods->IsExistPeriodItem(1));
    Periods->DeleteAllItem();
    EXPECT_FALSE(Periods->IsExistPeriodItem(1));
}

// AddPremiumItem returns the entry's place, which is then the key for reading it. Each 64-bit
// value arrives as a low and a high half: -1 and 2 make 0x2FFFFFFFF, 0 and 1 make 0x100000000. The
// low half must be widened as unsigned; with its sign kept, -1 would fill the high half with ones
// and lose the 2.
TEST_F(FItemManagersTest, APremiumEntryIsFoundByItsPlaceWith64BitValuesFromTheirHalves)
{
    NCPremiumItemManager* Premium = NCPremiumItemManager::GetObjPtr();
    EXPECT_EQ(Premium->AddPremiumItem(1, 0, 0, 57, 5, 0, TEXT("Anna")), 0);
    EXPECT_EQ(Premium->AddPremiumItem(-1, 2, 1, 736, 0, 1, TEXT("Bob")), 1);
    SQWORD DBID = -7;
    INT ClassID = -7;
    SQWORD Amount = -7;
    Premium->GetWithDrawItemInfo(1, DBID, ClassID, Amount);
    EXPECT_EQ(DBID, 0x2FFFFFFFFLL);
    EXPECT_EQ(ClassID, 736);
    EXPECT_EQ(Amount, 0x100000000LL);
    // The places just outside the two entries, one on each side. The outputs go back to -7 each
    // time, so any write for a bad place would show.
    for (const INT Index : {-1, 2})
    {
        DBID = ClassID = Amount = -7;
        Premium->GetWithDrawItemInfo(Index, DBID, ClassID, Amount);
        EXPECT_EQ(DBID, -7) << Index;
        EXPECT_EQ(ClassID, -7) << Index;
        EXPECT_EQ(Amount, -7) << Index;
    }
    Premium->Initialize();
    EXPECT_EQ(Premium->GetCount(), 0);
}

TEST_F(FItemManagersTest, ALaterRecordForAServerIdReplacesTheKeptItem)
{
    GQvItemData->SetItemData(100, ItemRow(TEXT("Long Sword"), QVITEM_Weapon));
    NServerItemManager* Items = NServerItemManager::GetObjPtr();
    ItemSlotRecord Slot = Record(7, 100);
    Slot.Enchanted = 3;
    Items->AddServerItemData(Slot);
    NCItem* First = Items->GetServerItemData(7);
    ASSERT_NE(First, nullptr);
    EXPECT_TEXT_EQ(First->Name, TEXT("Long Sword"));
    EXPECT_EQ(First->Enchanted, 3);

    Slot.Enchanted = 9;
    Items->AddServerItemData(Slot);
    // The item is asked for again and First is not read from here on, so the test doesn't depend
    // on the old pointer outliving the replacement.
    NCItem* Second = Items->GetServerItemData(7);
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(Second->Enchanted, 9);
    EXPECT_EQ(Items->GetCount(), 1);
    EXPECT_EQ(Items->GetServerItemData(8), nullptr);

    Items->Clear();
    EXPECT_EQ(Items->GetServerItemData(7), nullptr);
}

TEST_F(FItemManagersTest, ItemNamesTakeTheRefineryPrefixOnlyWhenRefined)
{
    GQvItemData->SetItemData(5, ItemRow(TEXT("Bow")));
    // In this format $s1 takes the item name and $s2 the prefix, which gives "Refined Bow".
    GQvGameData->SetRefinedItemNames(TEXT("Refined"), TEXT("$s2 $s1"));
    const NItemDataManager* Names = NItemDataManager::GetObjPtr();
    EXPECT_TEXT_EQ(Names->GetItemName(-1), TEXT(""));
    EXPECT_TEXT_EQ(Names->GetRefineryItemName(5, 1), TEXT("Refined Bow"));
    EXPECT_TEXT_EQ(Names->GetRefineryItemName(5, 2), TEXT("Bow"));
    EXPECT_TEXT_EQ(Names->GetRefineryItemName(TEXT("Bow"), 0, 5), TEXT("Refined Bow"));
    EXPECT_TEXT_EQ(Names->GetRefineryItemName(TEXT("Bow"), -1, 0), TEXT("Bow"));
    // With an empty prefix the format is passed over: filling it in would leave a space before
    // Bow, and the plain name is expected.
    GQvGameData->SetRefinedItemNames(TEXT(""), TEXT("$s2 $s1"));
    EXPECT_TEXT_EQ(Names->GetRefineryItemName(5, 1), TEXT("Bow"));
}

// The premium list and the goods list reach the script windows.
class FItemEventsTest : public FGameDataConsoleTest
{
protected:
    static constexpr INT PremiumAlarm = 3460;
    static constexpr INT PremiumList = 3461;
    static constexpr INT GoodsDesc = 5602;
};

TEST_F(FItemEventsTest, ThePremiumListNamesEachEntryByItsPlace)
{
    Recorder.Listen({PremiumAlarm, PremiumList});
    NCPremiumItemManager* Premium = NCPremiumItemManager::GetObjPtr();
    // An empty list is still sent, so a window can learn that the count is 0.
    Premium->HandlePremiumItemList();
    Premium->AddPremiumItem(900, 0, 1, 57, 0, 1, TEXT("Anna"));
    Premium->HandlePremiumItemList();
    Premium->HandlePremiumItemAlarm();

    const TArray<FString> Lists = Recorder.Params(PremiumList);
    ASSERT_EQ(Lists.Num(), 2);
    EXPECT_TEXT_EQ(Lists[0], TEXT("ItemCount=0"));
    EXPECT_TEXT_EQ(ParamValue(Lists[1], TEXT("ItemCount")), TEXT("1"));
    EXPECT_TEXT_EQ(ParamValue(Lists[1], TEXT("ID_0")), TEXT("0"));
    EXPECT_TEXT_EQ(ParamValue(Lists[1], TEXT("Gift_0")), TEXT("1"));
    // The amount came as low half 0 and high half 1, so it is 1 * 2^32 and must be written out as
    // a 64-bit number.
    EXPECT_TEXT_EQ(ParamValue(Lists[1], TEXT("ItemAmount_0")), TEXT("4294967296"));
    EXPECT_TEXT_EQ(ParamValue(Lists[1], TEXT("SenderCharacter_0")), TEXT("Anna"));
    EXPECT_EQ(Recorder.Params(PremiumAlarm), (TArray<FString>{FString()}));
}

// The selection is remembered by type and server id and outlives ClearItemList, so
// UpdateSelectedIndex has to run after the new list is filled. Id 20 also appears with type 1 at
// place 0; a match on the id alone would stop there, while the right entry is at 1. With no match
// the index becomes -1.
TEST_F(FItemEventsTest, TheSelectionFollowsItsEntryIntoANewListOrEnds)
{
    Recorder.Listen({GoodsDesc});
    NCGoodsInventoryManager& Goods = Console->GetGoodsInventory();
    Goods.AddItem(1, 10, 0, TEXT("A"), FString(), 0, 1, 0, FString(), FString());
    Goods.AddItem(0, 20, 57, TEXT("B"), FString(), 0, 1, 0, FString(), FString());
    Goods.OnGoodsInventoryItemDesc(1);

    Goods.ClearItemList();
    Goods.AddItem(1, 20, 0, TEXT("Other type"), FString(), 0, 1, 0, FString(), FString());
    Goods.AddItem(0, 20, 57, TEXT("B"), FString(), 0, 1, 0, FString(), FString());
    Goods.UpdateSelectedIndex();
    EXPECT_EQ(Goods.GetSelectedIndex(), 1);

    Goods.ClearItemList();
    Goods.UpdateSelectedIndex();
    EXPECT_EQ(Goods.GetSelectedIndex(), -1);
    Goods.ItemListUpdated();
    const TArray<FString> Descs = Recorder.Params(GoodsDesc);
    ASSERT_EQ(Descs.Num(), 2);
    EXPECT_TEXT_EQ(ParamValue(Descs[1], TEXT("index")), TEXT("-1"));
}

TEST_F(FItemEventsTest, AGoodsUseNamesTheEntrysTypeServerIdAndOneAndABadIndexNothing)
{
    NCGoodsInventoryManager& Goods = Console->GetGoodsInventory();
    // This id needs more than 32 bits; cut to its low half it would read 1.
    Goods.AddItem(0, 0x500000001LL, 57, TEXT("B"), FString(), 0, 1, 0, FString(), FString());
    INT Type = -1;
    SQWORD ServerID = 0;
    SQWORD Quantity = 0;
    ASSERT_TRUE(Goods.IndexToServerData(0, Type, ServerID, Quantity));
    EXPECT_EQ(Type, 0);
    EXPECT_EQ(ServerID, 0x500000001LL);
    EXPECT_EQ(Quantity, 1);
    EXPECT_FALSE(Goods.IndexToServerData(1, Type, ServerID, Quantity));
    EXPECT_FALSE(Goods.IndexToServerData(-1, Type, ServerID, Quantity));
}

TEST_F(FItemEventsTest, ARefusedGoodsItemIsLoggedAndLeavesTheEntryAsItWas)
{
    NCGoodsInventoryManager& Goods = Console->GetGoodsInventory();
    const INT Premium = Goods.AddItem(0, 1, 57, TEXT("P"), FString(), 0, 1, 0, FString(), FString());
    // Opened after AddItem, so the count covers the three AddContainItem calls alone: one
    // accepted, two refused with a warning each.
    FLogCapture Log;
    Goods.AddContainItem(Premium, 57, 10);
    Goods.AddContainItem(Premium, 58, 10);
    Goods.AddContainItem(-1, 57, 10);
    EXPECT_EQ(Goods.GetItem(Premium).ContainItems.Num(), 1);
    EXPECT_EQ(Log.Count(NAME_Warning), 2);
}

// The stores are filled first, so an empty answer after the restart means cleared and not never
// set.
TEST_F(FItemEventsTest, ARestartForgetsTheServersItemsAndThePerGameCacheButKeepsVirtualNames)
{
    NServerItemManager::GetObjPtr()->AddServerItemData(Record(7, 100));
    Console->GetDataManager()->SetVirtualName(nullptr, TEXT("Knight"), TEXT("Anna"));
    MacroRecord Macro;
    Macro.MacroID = 1;
    Console->GetDataManager()->MacroAdd(Macro);
    Console->ClearDataForRestart();
    EXPECT_EQ(NServerItemManager::GetObjPtr()->GetServerItemData(7), nullptr);
    EXPECT_EQ(Console->GetDataManager()->MacroGetCount(), 0);
    EXPECT_TEXT_EQ(Console->GetDataManager()->VirtualNameGet(TEXT("Anna")), TEXT("Knight"));
}
