// The receivers of the warehouse, freight, refunds, NPC shops, the manor and trade between
// players: the events each raises, with their keys in order, and what the console keeps.
#include "ItemHandlerTest.h"

#include "GameData/NCPeriodItemManager.h"
#include "GameData.h"
#include "Window/UIEventIDs.h"
#include "WorldView.h"

TEST_F(ItemHandlerTest, StoreListsRaiseTheirEventsWithTheirKeysInOrder)
{
    const ItemSlotRecord Sword = Item(20, SwordID);
    const ItemSlotRecord Unknown = Item(21, UnknownID);
    const FString SwordKeys = Keys(Sword);
    const struct
    {
        const TCHAR* Receiver;
        std::initializer_list<FStackValue> Values;
        std::initializer_list<FString> Expected;
    } Cases[] = {
        {TEXT("ReceiveDepositPacket"), {0xFFFF, SQWORD(6000000000), 3},
         {Line(3280), Line(2590), Line(2100, TEXT("category=-1 type=|deposit| zovuz=|6000000000| itemCount=3"))}},
        {TEXT("ReceiveWithdrawPacket"), {2, 10, 1},
         {Line(3280), Line(2100, TEXT("category=2 type=|withdraw| zovuz=|10| itemCount=1"))}},
        {TEXT("AddDepositItem"), {AsValue(Sword)}, {Line(2110, SwordKeys)}},
        {TEXT("AddDepositItem"), {AsValue(Unknown)}, {}},
        {TEXT("AddWithdrawItem"), {AsValue(Sword)}, {Line(2110, SwordKeys)}},
        {TEXT("DeleteWareHouseItem"), {AsValue(Sword)}, {Line(2111, SwordKeys)}},
        {TEXT("StartPackageToList"), {}, {Line(2140)}},
        {TEXT("AddPackageToList"), {77, TEXT("Mira")}, {Line(2150, TEXT("id=77 name=|Mira|"))}},
        {TEXT("StartSendableItemList"), {77, SQWORD(4294967296)}, {Line(2160, TEXT("zovuz=|4294967296| destinationID=77"))}},
        {TEXT("AddSendableItemList"), {AsValue(Sword)}, {Line(2170, SwordKeys)}},
        {TEXT("OnStartRefundList"), {2}, {Line(2080, TEXT("type=|refund| nInventoryItemCount=2"))}},
        {TEXT("OnAddRefundList"), {AsValue(Sword)}, {Line(2090, SwordKeys)}},
        {TEXT("OnEndTransactionList"), {0xFFFE}, {Line(2081, TEXT("type=-2"))}},
        {TEXT("ReceiveBuyPacket"), {SQWORD(3000000000), 300, 12},
         {Line(3280), Line(2590),
          Line(2080, TEXT("type=|buy| merchant=300 zovuz=|3000000000| nInventoryItemCount=12"))}},
        {TEXT("AddBuyItem"), {AsValue(Sword)}, {Line(2090, SwordKeys)}},
        {TEXT("AddBuyItem"), {AsValue(Unknown)}, {}},
        {TEXT("ReceiveSellPacket"), {12}, {Line(2080, TEXT("type=|sell| nInventoryItemCount=12"))}},
        {TEXT("AddSellItem"), {AsValue(Sword)}, {Line(2090, SwordKeys)}},
        {TEXT("ReceivePreviewPacket"), {31, 50, 300},
         {Line(3280), Line(2080, TEXT("type=|preview| merchant=300 zovuz=|50| npc=31"))}},
        {TEXT("AddPreviewItem"), {AsValue(Sword)}, {Line(2090, SwordKeys)}},
        {TEXT("ReceiveManorSellPacket"), {50, 5},
         {Line(3280), Line(2590), Line(2680, TEXT("type=|sell| merchant=5 zovuz=|50|"))}},
        {TEXT("AddManorSellItem"), {AsValue(Sword)}, {Line(2690, SwordKeys)}},
        {TEXT("ReceiveManorBuyPacket"), {50, 4, 5},
         {Line(3280), Line(2680, TEXT("type=|buy| merchant=5 zovuz=|50| inventoryItemCount=4"))}},
        {TEXT("AddManorBuyItem"), {AsValue(Sword)}, {Line(2690, SwordKeys)}},
        {TEXT("ReceiveTradeStart"), {90, 0x1B, 0xFF},
         {Line(2590), Line(1950, TEXT("targetID=90 IsFriend=1 IsPledge=1 IsMentoring=0 IsAlliance=1 IsGM=1 "
                                      "TargetLevel=-1"))}},
        {TEXT("AddTradeInventoryItem"), {AsValue(Sword)}, {Line(1960, SwordKeys + TEXT(" destination=|inventoryList|"))}},
        {TEXT("AddTradeOwnItem"), {AsValue(Sword)}, {Line(1960, SwordKeys + TEXT(" destination=|myList|"))}},
        {TEXT("AddTradeOtherItem"), {AsValue(Sword)}, {Line(1960, SwordKeys + TEXT(" destination=|otherList|"))}},
        {TEXT("AddTradeOtherItem"), {AsValue(Unknown)}, {}},
        {TEXT("UpdateTradeInventoryItem"), {2, AsValue(Sword)}, {Line(1990, SwordKeys + TEXT(" type=|delete|"))}},
        {TEXT("UpdateTradeInventoryItem"), {3, AsValue(Sword)}, {Line(1990, SwordKeys + TEXT(" type=|update|"))}},
        {TEXT("UpdateTradeInventoryItem"), {4, AsValue(Sword)}, {Line(1990, SwordKeys)}},
        {TEXT("TradePressOtherOk"), {}, {Line(1980)}},
        {TEXT("ReceiveTradeDoneMsg"), {0}, {Line(1970)}},
    };
    for (const auto& Case : Cases)
    {
        Recorder.Clear();
        Play(Case.Receiver, Case.Values);
        EXPECT_TEXT_EQ(Recorder.Lines(), Lines(Case.Expected)) << Utf8(Case.Receiver);
    }
}

TEST_F(ItemHandlerTest, WithdrawnPeriodItemsCountDownUnderTheirReservedValue)
{
    ItemSlotRecord Timed = Item(20, SwordID);
    Timed.Reserved = 9100;
    Play(TEXT("AddWithdrawItem"), {AsValue(Timed)});
    EXPECT_FALSE(NCPeriodItemManager::GetObjPtr()->IsExistWareHousePeriodItem(9100));
    Timed.CurrentPeriod = 600;
    Play(TEXT("AddWithdrawItem"), {AsValue(Timed)});
    EXPECT_EQ(NCPeriodItemManager::GetObjPtr()->RemainWareHousePeriodSecond(9100), 600);
    EXPECT_FALSE(NCPeriodItemManager::GetObjPtr()->IsExistWareHousePeriodItem(20));
    Timed.ClassID = UnknownID;
    Timed.Reserved = 9101;
    Play(TEXT("AddWithdrawItem"), {AsValue(Timed)});
    EXPECT_FALSE(NCPeriodItemManager::GetObjPtr()->IsExistWareHousePeriodItem(9101));
}

TEST_F(ItemHandlerTest, StackableListsAreKeptPerCategoryAndReplaced)
{
    EXPECT_FALSE(Console->HasStackableItemInInventory(1, ZovuzID));
    Play(TEXT("InventoryStackableItemList"), {1, 2, ZovuzID, 1060});
    Play(TEXT("WareHouseStackableItemList"), {0xFFFF, 1, 1463});
    EXPECT_TRUE(Console->HasStackableItemInInventory(1, ZovuzID));
    EXPECT_FALSE(Console->HasStackableItemInWareHouse(1, ZovuzID));
    EXPECT_TRUE(Console->HasStackableItemInWareHouse(-1, 1463));
    Play(TEXT("InventoryStackableItemList"), {1, 1, 1060});
    EXPECT_FALSE(Console->HasStackableItemInInventory(1, ZovuzID));
    EXPECT_TRUE(Console->HasStackableItemInInventory(1, 1060));
}

TEST_F(ItemHandlerTest, AFailedWarehouseTransactionShowsItsMessage)
{
    FQvSystemMsgData Failed;
    Failed.Format = TEXT("The transaction failed.");
    GQvGameData->SetSystemMsgData(WarehouseFailedMessage, Failed);
    Recorder.Listen({ScriptMessageEvent});
    Play(TEXT("ReceiveWareHouseDonePacket"), {1});
    EXPECT_EQ(Recorder.Events.Num(), 0);
    Play(TEXT("ReceiveWareHouseDonePacket"), {SQWORD(0x100000000)});
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({Line(ScriptMessageEvent, TEXT("Index=307"))}));
}

TEST_F(ItemHandlerTest, ATradeRequestFromAStrangerIsRefusedAtOnce)
{
    User Known;
    Known.ID = 90;
    Known.Name = TEXT("Mira");
    Engine.GetWorldView()->Users.Set(Known.ID, &Known);
    Play(TEXT("ReceiveTradeDemand"), {90});
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({Line(2000, TEXT("targetID=90"))}));
    EXPECT_EQ(Requests().Num(), 0);
    Recorder.Clear();
    Play(TEXT("ReceiveTradeDemand"), {91});
    EXPECT_EQ(Recorder.Events.Num(), 0);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("AnswerTradeRequest 0")}));
    Engine.GetWorldView()->Users.Remove(Known.ID);
}
