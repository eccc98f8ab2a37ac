// The inventory receivers: the inventory cache they keep, the events the inventory windows hear
// with their keys in order, the period countdowns they start, and the pet's inventory.
#include "ItemHandlerTest.h"

#include "FlashParams.h"
#include "Flash/GFxUIManager.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "GameData/NCPeriodItemManager.h"
#include "Tools/NCPawnCreateWnd.h"
#include "Window/NCConsole.h"

// Feeds item records and lists to the inventory receivers and checks two results of each message:
// the state left in the cache or manager, and the events raised for the windows. A list start
// empties the cache, adds fill it, and later updates change single items, so the order of the Play
// calls inside a test matters. Items without game data and messages with too few values are the
// recurring negative cases. The class itself only adds a short way to the console's inventory
// manager.
class InventoryReceiversTest : public ItemHandlerTest
{
protected:
    NCInventoryManager& Inventory() { return *Console->GetInventoryManager(); }
};

TEST_F(InventoryReceiversTest, AListReplacesTheCacheAndAnnouncesEachStep)
{
    // An item from before the list, there to show that the list start empties the cache.
    Play(TEXT("AddInventoryItem"), {AsValue(Item(1, ZovuzID))});
    Recorder.Clear();
    ItemSlotRecord Equipped = Item(21, SwordID);
    Equipped.Equipped = 1;
    // The value 0 comes back as Open=0 in the second of the two events this call raises.
    Play(TEXT("ReceiveItemList"), {0});
    EXPECT_EQ(Inventory().GetInvenItemCount(), 0);
    Play(TEXT("AddInventoryItem"), {AsValue(Item(20, ZovuzID, SQWORD(5000000000)))});
    Play(TEXT("AddInventoryItem"), {AsValue(Equipped)});
    // An item without game data gets no event and no place in the cache, so the final lines hold
    // two adds for three messages.
    Play(TEXT("AddInventoryItem"), {AsValue(Item(22, UnknownID))});
    Play(TEXT("EndItemList"), {});
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({Line(2570), Line(2580, TEXT("Open=0")), Line(2600, Keys(Item(20, ZovuzID, SQWORD(5000000000)))),
                                            Line(2600, Keys(Equipped)), Line(2620)}));
    // Worn items are counted apart from carried ones: of items 20 and 21, one falls in each count.
    EXPECT_EQ(Inventory().GetInvenItemCount(), 1);
    EXPECT_EQ(Inventory().GetEquipItemCount(), 1);
    // The amount is read from the cached item's count and is above the 32-bit range, so it must
    // stay 64-bit all the way.
    EXPECT_EQ(Inventory().GetZovuz(), SQWORD(5000000000));
    EXPECT_EQ(Inventory().FindInvenItem(22), -1);
}

TEST_F(InventoryReceiversTest, UpdatesByWorkTypeCarryTheTypeFirstAndTheOrderLast)
{
    // The order value of 4 makes the last key visible: the sword's lines must end in Order=4.
    ItemSlotRecord Sword = Item(30, SwordID);
    Sword.Order = 4;
    const struct
    {
        INT WorkType;
        ItemSlotRecord Record;
        const TCHAR* Word;
        // The number of carried items after the row. The rows share one inventory and depend on
        // their order: the sword is added by its update (1), item 31 joins it (2), the sword is
        // deleted (1), and the last two rows change nothing.
        INT Inventory;
    } Cases[] = {
        // An update of an item not held adds it.
        {2, Sword, TEXT("update"), 1},
        {1, Item(31, ZovuzID, 7), TEXT("add"), 2},
        {3, Sword, TEXT("delete"), 1},
        {4, Item(31, ZovuzID), nullptr, 1},
        {1, Item(32, UnknownID), nullptr, 1},
    };
    for (const auto& Case : Cases)
    {
        Recorder.Clear();
        Play(TEXT("UpdateInventoryItem"), {Case.WorkType, AsValue(Case.Record)});
        // A null word stands for an update that must raise no event, either because work type 4 is
        // not handled or because the item has no game data.
        const FString Expected = Case.Word ? Line(2610, FString::Printf(TEXT("type=|%s| "), Case.Word) +
                                                            Keys(Case.Record) +
                                                            FString::Printf(TEXT(" Order=%d"), Case.Record.Order))
                                           : FString();
        EXPECT_TEXT_EQ(Recorder.Lines(), Case.Word ? Lines({Expected}) : TArray<FString>()) << Case.WorkType;
        EXPECT_EQ(Inventory().GetInvenItemCount(), Case.Inventory) << Case.WorkType;
    }
}

TEST_F(InventoryReceiversTest, PeriodItemsCountDownAlsoWhenTheItemIsIgnored)
{
    // The class has no game data, so the item gets no event. Its countdown starts all the same,
    // because it is keyed by server id and not by the cached item.
    ItemSlotRecord Timed = Item(40, UnknownID);
    Timed.CurrentPeriod = 3600;
    Play(TEXT("AddInventoryItem"), {AsValue(Timed)});
    EXPECT_EQ(Recorder.Events.Num(), 0);
    EXPECT_EQ(NCPeriodItemManager::GetObjPtr()->RemainPeriodSecond(40), 3600);
    // A record without a period must not leave an entry behind.
    Play(TEXT("AddInventoryItem"), {AsValue(Item(41, SwordID))});
    EXPECT_FALSE(NCPeriodItemManager::GetObjPtr()->IsExistPeriodItem(41));
    // A negative period is held at 0 and never reported as negative time.
    Play(TEXT("UpdatePeriodItem"), {42, -5});
    EXPECT_EQ(NCPeriodItemManager::GetObjPtr()->RemainPeriodSecond(42), 0);
}

TEST_F(InventoryReceiversTest, UsabilityListsReachTheCacheWithinTheirCount)
{
    // The order is mode, number of class ids, then the ids.
    Play(TEXT("SetItemUsability"), {1, 2, SwordID, ZovuzID});
    INT Mode = 0;
    TArray<INT> ClassIDs;
    Inventory().GetItemUsability(Mode, ClassIDs);
    EXPECT_EQ(Mode, 1);
    EXPECT_EQ(ClassIDs.Num(), 2);
    // A count beyond the values that follow changes nothing.
    Play(TEXT("SetItemUsability"), {0, 3, SwordID});
    Inventory().GetItemUsability(Mode, ClassIDs);
    // The refused message carried mode 0, so a mode that is still 1 shows that nothing of it was
    // taken over.
    EXPECT_EQ(Mode, 1);
}

TEST_F(InventoryReceiversTest, StorageLimitsReachScriptsAndFlashUnderTheSameNames)
{
    Play(TEXT("OnExStorageMaxCountPacket"), {80, 100, 200, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_TEXT_EQ(Recorder.Lines(),
                   Lines({Line(2070, TEXT("inventory=80 warehousePrivate=100 warehouseClan=200 privateShopSell=4 "
                                          "privateShopBuy=5 dwarvenRecipe=6 recipe=7 extrabelt=8 questItem=9 "
                                          "dwarvenRecipeShop=10 recipeShop=11"))}));
    const auto& Flash = GFxUIManager::GetObj()->GetLastValueEvent();
    EXPECT_EQ(Flash.EventID, 2070);
    Scaleform::GFx::Value Member;
    // Asserted because the value read on the next line means nothing if the member was not found.
    ASSERT_TRUE(FindFlashMember(Flash.Params, "recipeShop", Member));
    EXPECT_EQ(Member.GetInt(), 11);
    Recorder.Clear();
    // Two of the eleven limits are not enough, and no event with partial values goes out.
    Play(TEXT("OnExStorageMaxCountPacket"), {80, 100});
    EXPECT_EQ(Recorder.Events.Num(), 0);
}

TEST_F(InventoryReceiversTest, TheZoneTitleShowsOnlyInTheGameWithTheNamesGiven)
{
    // Outside the game state the title is dropped, not kept for later: entering the state below
    // does not bring it back.
    Play(TEXT("ShowZoneTitle"), {TEXT("Ashford"), TEXT(""), TEXT("")});
    EXPECT_EQ(Recorder.Events.Num(), 0);
    // A state changes at once only on a later frame than the last change.
    ++GTicks;
    Console->SetUIState(TEXT("GamingState"), 1);
    // The state name comes back in upper case. The remaining checks depend on this state, so the
    // test stops here if the change did not happen.
    ASSERT_TEXT_EQ(Console->GetUIState(), FString(TEXT("GAMINGSTATE")));
    Recorder.Clear();
    // Empty sub-zone names leave their keys out altogether instead of sending them empty.
    Play(TEXT("ShowZoneTitle"), {TEXT("Ashford"), TEXT(""), TEXT("")});
    Play(TEXT("ShowZoneTitle"), {TEXT("Ashford"), TEXT("Harbour"), TEXT("Pier")});
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({Line(2420, TEXT("ZoneName=|Ashford|")),
                                            Line(2420, TEXT("ZoneName=|Ashford| SubZoneName1=|Harbour| SubZoneName2=|Pier|"))}));
}

// Each block of recommended values replaces the one before; a short block is refused.
TEST_F(InventoryReceiversTest, EachRecommendationBlockReplacesTheCharacterCreationWindowsValues)
{
    auto* Window = static_cast<NCPawnCreateWnd*>(Console->GetConsole()->GetNativeWindows().PawnCreateWnd);
    ASSERT_NE(Window, nullptr);
    // Fills a block with consecutive numbers, so a shifted or swapped value shows up: Block(100)
    // is 100, 101, 102 and so on. Block(-20) also covers negative values.
    const auto Block = [](INT First) {
        NCPawnCreateWnd::FRecommendedValues Values;
        for (INT Index = 0; Index < NCPawnCreateWnd::RecommendedValueCount; ++Index)
            Values[Index] = First + Index;
        return Values;
    };
    // The stack is built by hand because Play takes an initializer list, while a block is an array
    // filled at run time.
    const auto PlayBlock = [this](const NCPawnCreateWnd::FRecommendedValues& Values) {
        QvParamStack Stack;
        for (const INT Value : Values)
            Stack.PushBack(static_cast<SQWORD>(Value));
        ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("AddRecommandedData"), Stack));
    };
    PlayBlock(Block(100));
    PlayBlock(Block(-20));
    Play(TEXT("EndRecommandedData"), {});
    EXPECT_EQ(Window->GetRecommandedData(), Block(-20));
    // Two values are too few for a block, so the window keeps the one from before.
    Play(TEXT("AddRecommandedData"), {7, 8});
    EXPECT_EQ(Window->GetRecommandedData(), Block(-20));
    EXPECT_EQ(Recorder.Events.Num(), 0);
}

// Item 50 is there to be cleared by the list start. The unknown item 52 raises nothing, so three
// lines are left. Unlike the player's inventory, which puts a word first, a pet update carries its
// work type as a number after the item's keys.
TEST_F(InventoryReceiversTest, ThePetInventoryFollowsItsListAndChanges)
{
    NCDataManager& Data = *Console->GetDataManager();
    Play(TEXT("AddPetInventoryItem"), {AsValue(Item(50, ZovuzID))});
    Recorder.Clear();
    Play(TEXT("ReceivePetItemList"), {});
    EXPECT_EQ(Data.PetInventoryGetCount(), 0);
    Play(TEXT("AddPetInventoryItem"), {AsValue(Item(51, SwordID))});
    Play(TEXT("UpdatePetInventoryItem"), {2, AsValue(Item(51, SwordID))});
    Play(TEXT("UpdatePetInventoryItem"), {1, AsValue(Item(52, UnknownID))});
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({Line(1060), Line(1070, Keys(Item(51, SwordID))),
                                            Line(1080, Keys(Item(51, SwordID)) + TEXT(" WorkType=2"))}));
    EXPECT_NE(Data.PetInventoryFindItem(51), nullptr);
}
