// The receivers of the warehouse, freight, refunds, NPC shops, the manor, trade between players,
// the recipe book and recipe shops (with the offering they keep and their Flash events) and the
// commission trade: the events each raises, with their keys in order, and what the console keeps.
#include "ItemHandlerTest.h"

#include "Flash/GFxUIManager.h"
#include "FlashParams.h"
#include "GameData.h"
#include "GameData/NCInventoryManager.h"
#include "GameData/NCPeriodItemManager.h"
#include "Window/UIEventIDs.h"
#include "WorldView.h"

#include <string>

// Plays store, trade, recipe and commission messages into the console and compares the events
// raised, written as lines of id and keys, in the order they came. Other tests ask the console or
// the period item manager what was kept from earlier messages, or look at the answer sent to the
// server. The recorder collects across messages, so the tables clear it before each row.
// RecipeCommissionTest extends the base fixture with a known recipe and more event ids. Game data
// is a global object and has to be filled before the message that looks something up in it.
TEST_F(ItemHandlerTest, StoreListsRaiseTheirEventsWithTheirKeysInOrder)
{
    const ItemSlotRecord Sword = Item(20, SwordID);
    const ItemSlotRecord Unknown = Item(21, UnknownID);
    const FString SwordKeys = Keys(Sword);
    const struct
    {
        const TCHAR* Receiver;
        // Small fields are sign-extended from their own width: 0xFFFF becomes category=-1, 0xFFFE
        // becomes type=-2 and 0xFF becomes TargetLevel=-1. The second value of ReceiveTradeStart
        // holds flags from the lowest bit up: 0x1B is 11011 in binary, so friend, pledge, alliance
        // and GM are 1 and the third bit, mentoring, is 0.
        std::initializer_list<FStackValue> Values;
        // The order of the events counts as well as their text: 3280 and 2590, where raised, come
        // before the list event. Key order is not message order: the preview values {31, 50, 300}
        // give merchant=300, zovuz=50 and npc=31. An empty list means that nothing may be raised.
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

// A withdrawn item is tracked only if it has a remaining period and a known class, and then under
// its Reserved value, not its id. The first play has no period yet, the second has one, the third
// has one but an unknown class.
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
    // A fresh key is needed because 9100 is already tracked. The period is still 600, so only the
    // unknown class can keep 9101 out.
    Timed.Reserved = 9101;
    Play(TEXT("AddWithdrawItem"), {AsValue(Timed)});
    EXPECT_FALSE(NCPeriodItemManager::GetObjPtr()->IsExistWareHousePeriodItem(9101));
}

TEST_F(ItemHandlerTest, StackableListsAreKeptPerCategoryAndReplaced)
{
    EXPECT_FALSE(Console->HasStackableItemInInventory(1, ZovuzID));
    // A message holds a category, a count and that many class IDs: here category 1 with two
    // classes, ZovuzID and 1060.
    Play(TEXT("InventoryStackableItemList"), {1, 2, ZovuzID, 1060});
    Play(TEXT("WareHouseStackableItemList"), {0xFFFF, 1, 1463});
    EXPECT_TRUE(Console->HasStackableItemInInventory(1, ZovuzID));
    EXPECT_FALSE(Console->HasStackableItemInWareHouse(1, ZovuzID));
    EXPECT_TRUE(Console->HasStackableItemInWareHouse(-1, 1463));
    // The new list for category 1 replaces the old one instead of adding to it, so ZovuzID is gone
    // and 1060 remains.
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
    // The result is read as 32 bits: the low half of 0x100000000 is 0, which counts as a failure.
    // Taken as a 64-bit value it would no longer be 0.
    Play(TEXT("ReceiveWareHouseDonePacket"), {SQWORD(0x100000000)});
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({Line(ScriptMessageEvent, TEXT("Index=307"))}));
}

// The sender is looked up among the users of the world view. For a known one the script is told
// and no answer goes out yet; for an unknown one the refusal 0 is sent and the script hears
// nothing.
TEST_F(ItemHandlerTest, ATradeRequestFromAStrangerIsRefusedAtOnce)
{
    User Known;
    Known.ID = 90;
    Known.Name = TEXT("Mira");
    // The view gets the address of a local, so the entry has to be removed before the test ends.
    // The checks in between are EXPECTs, which do not return early and skip the removal.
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

namespace
{
class RecipeCommissionTest : public ItemHandlerTest
{
protected:
    static constexpr INT PotionRecipe = 12;
    static constexpr INT UnknownRecipe = 99;

    void SetUp() override
    {
        ItemHandlerTest::SetUp();
        FQvRecipeData Potion;
        Potion.Index = PotionRecipe;
        // Leaves 30 points up to 100, which is the most an offering adds in the tests below.
        Potion.SuccessRate = 70;
        GQvGameData->SetRecipeData(Potion);
        // Adds to what the base fixture already listens to: ShowCommission expects 2590, which is
        // not in this list.
        Recorder.Listen({780, 790, 800, 820, 830, 840, 850, 860, 870, 5490, 5492, 5495, 5498, 5499, 5500, 5510,
                         5520, 5535, 5540, 5550, 5560, 5570, 5571, 5572});
    }

    // Only the latest event can be read, so call this straight after the Play it checks.
    // Parameters are written in braces, and 64-bit values come without the bars of the script
    // lines.
    static std::string LastFlashEvent()
    {
        const auto& Event = GFxUIManager::GetObj()->GetLastValueEvent();
        return std::to_string(Event.EventID) + " " + DescribeFlashParams(Event.Params);
    }
};
}

TEST_F(RecipeCommissionTest, RecipeReceiversRaiseTheirEventsWithTheirKeysInOrder)
{
    const SQWORD Huge = SQWORD(3000000000);
    // Not every value ends up in a key: the 7 and 8 of ReceiveRecipeShopManageList and the 5 of
    // AddRecipeShopManageItem are absent from their events. The last value of
    // ReceiveRecipeItemMakeInfo is not shown either but must be present, as the short row near the
    // end proves.
    PlayCases({
        {TEXT("ReceiveRecipeBookItemList"), {1, 350}, {TEXT("820 Type=1 CurrentMP=350")}},
        {TEXT("AddRecipeBookItem"), {PotionRecipe}, {TEXT("830 RecipeID=12")}},
        {TEXT("AddRecipeBookItem2"), {PotionRecipe}, {}},
        {TEXT("ReceiveRecipeItemMakeInfo"), {PotionRecipe, 300, 400, 1, 0, 1, Huge},
         {TEXT("840 RecipeID=12 CurrentMP=300 MaxMP=400 MakingResult=1 Type=0 UseOffering=1")}},
        {TEXT("ReceiveRecipeShopManageList"), {1, 7, 8}, {TEXT("850 Type=1")}},
        {TEXT("AddRecipeShopManageItem"), {PotionRecipe, 5}, {TEXT("860 RecipeID=12")}},
        {TEXT("AddRecipeShopRegisterdItem"), {PotionRecipe, 1, Huge},
         {TEXT("870 RecipeID=12 CanbeMade=1 MakingFee=|3000000000|")}},
        {TEXT("ReceiveRecipeShopSellList"), {300, 120, 400, Huge},
         {TEXT("780 ServerID=300 CurrentMP=120 MaxMP=400 Zovuz=|3000000000|")}},
        {TEXT("ReceiveRecipeShopSellList2"), {300}, {}},
        {TEXT("AddRecipeShopSellItem"), {PotionRecipe, 0, 500}, {TEXT("790 RecipeID=12 CanbeMade=0 MakingFee=|500|")}},
        {TEXT("ReceiveRecipeShopItemInfo"), {300, PotionRecipe, 120, 400, 0, Huge, 1, 1000},
         {TEXT("800 MerchantID=300 RecipeID=12 CurrentMP=120 MaxMP=400 MakingResult=0 Zovuz=|3000000000| "
               "UseOffering=1")}},
        // Short messages raise nothing.
        {TEXT("ReceiveRecipeItemMakeInfo"), {PotionRecipe, 300, 400, 1, 0, 1}, {}},
        {TEXT("ReceiveRecipeShopItemInfo"), {300, PotionRecipe, 120, 400, 0, Huge, 1}, {}},
    });
}

// The script line of 800 ends in UseOffering=1, while the Flash version of the same message stops
// at Zovuz, whose value still has to pass in 64 bits.
TEST_F(RecipeCommissionTest, TheBookListAndAShopRecipeAlsoReachTheFlashWindowsWithoutTheOfferingFlag)
{
    Play(TEXT("ReceiveRecipeBookItemList"), {1, 350});
    EXPECT_EQ(LastFlashEvent(), "820 {Type=1 CurrentMP=350}");
    Play(TEXT("ReceiveRecipeShopItemInfo"), {300, PotionRecipe, 120, 400, 1, SQWORD(3000000000), 1, 1000});
    EXPECT_EQ(LastFlashEvent(), "800 {MerchantID=300 RecipeID=12 CurrentMP=120 MaxMP=400 MakingResult=1 Zovuz=3000000000}");
}

// Offerings are kept in two slots, 0 for the book and 1 for the shop, each filled by its own
// message. The expected rates fit the 30 points the recipe lacks to 100, times the amount offered,
// divided by the last value of the message: 30 * 500 / 1000 gives 15. A slot without a recipe
// gives 0.
TEST_F(RecipeCommissionTest, MakeInfoKeepsTheOfferingOfTheBookOrTheShop)
{
    Play(TEXT("ReceiveRecipeItemMakeInfo"), {PotionRecipe, 300, 400, 1, 0, 1, 1000});
    EXPECT_EQ(Console->GetRecipeOfferingID(0), PotionRecipe);
    EXPECT_EQ(Console->RefreshRecipeOfferingRate(500, 0), 15);
    EXPECT_EQ(Console->RefreshRecipeOfferingRate(500, 1), 0);

    Play(TEXT("ReceiveRecipeShopItemInfo"), {300, PotionRecipe, 120, 400, 0, 0, 1, 2000});
    EXPECT_EQ(Console->GetRecipeOfferingID(1), PotionRecipe);
    // 30 * 500 / 2000 is 7.5, and the fraction is dropped.
    EXPECT_EQ(Console->RefreshRecipeOfferingRate(500, 1), 7);
    // 30 * 5000 / 2000 would be 75; the rate stops at 30, which brings the recipe's 70 to 100.
    EXPECT_EQ(Console->RefreshRecipeOfferingRate(5000, 1), 30);

    // A recipe the game data lacks gives no extra rate, not the rate of the recipe shown before.
    Play(TEXT("ReceiveRecipeShopItemInfo"), {300, UnknownRecipe, 120, 400, 0, 0, 1, 1000});
    EXPECT_EQ(Console->GetRecipeOfferingID(1), UnknownRecipe);
    EXPECT_EQ(Console->RefreshRecipeOfferingRate(500, 1), 0);
}

// Result codes may be turned into a flag: a deletion with 1 gives Result=1, with 2 it gives
// Result=0, and a purchase with 2 gives Result=0 as well. ShowCommission raises 2590 ahead of 5490
// for 1, but not for 0.
TEST_F(RecipeCommissionTest, CommissionReceiversRaiseTheirEventsWithTheirKeysInOrder)
{
    const SQWORD Huge = SQWORD(3000000000);
    ItemSlotRecord Sword = Item(5100, SwordID);
    const FString SwordKeys = Keys(Sword);
    // Kept apart from the item keys because a list entry whose item class is unknown still raises
    // these keys alone, while an unknown registrable item raises nothing.
    const FString ListLine = FString(TEXT("5520 CommissionDBId=|3000000000| CommissionPrice=|250| "
                                          "CommissionItemType=1 PeriodType=2 ExpireTime=86400 SellerName=|Mira|"));
    const FString BuyInfo = FString(TEXT("5540 CommissionDBId=|3000000000| CommissionPrice=|250| CommissionItemType=1"));
    const struct
    {
        const TCHAR* Receiver;
        std::initializer_list<FStackValue> Values;
        std::initializer_list<FString> Expected;
    } Cases[] = {
        {TEXT("ShowCommission"), {1}, {Line(2590), Line(5490, TEXT("Result=1"))}},
        {TEXT("ShowCommission"), {0}, {Line(5490, TEXT("Result=0"))}},
        {TEXT("ResponseCommissionRegistrableItemCnt"), {4}, {Line(5492, TEXT("cnt=4"))}},
        {TEXT("ResponseCommissionRegistrableItemList"), {AsValue(Sword)}, {Line(5495, SwordKeys)}},
        {TEXT("ResponseCommissionRegistrableItemList"), {AsValue(Item(5101, UnknownID))}, {}},
        {TEXT("ResponseCommissionInfo"), {1, SwordID, Huge, 3, 7},
         {Line(5500, TEXT("Result=1 ClassID=1 prePrice=|3000000000| Amount=|3| Period=7"))}},
        {TEXT("ResponseCommissionListStart"), {1, 20, 2}, {Line(5510, TEXT("MoreThanMax=1 ItemCnt=20 ListType=2"))}},
        {TEXT("ResponseCommissionListEachItem"), {Huge, 250, 1, 2, 86400, TEXT("Mira"), AsValue(Sword)},
         {ListLine + TEXT(" ") + SwordKeys}},
        {TEXT("ResponseCommissionListEachItem"), {Huge, 250, 1, 2, 86400, TEXT("Mira"), AsValue(Item(5101, UnknownID))},
         {ListLine}},
        {TEXT("ResponseCommissionListSearchFail"), {3}, {Line(5535, TEXT("ErrorMsg=3"))}},
        {TEXT("ResponseCommissionBuyInfo"), {Huge, 250, 1, AsValue(Sword)}, {BuyInfo + TEXT(" ") + SwordKeys}},
        {TEXT("ResponseCommissionBuyInfo"), {Huge, 250, 1, AsValue(Item(5101, UnknownID))}, {BuyInfo}},
        {TEXT("ResponseCommissionBuyItem"), {2, 3, SwordID, Huge},
         {Line(5550, TEXT("Result=0 enchant=3 classId=1 Amount=|3000000000|"))}},
        {TEXT("ResponseCommissionDelete"), {1}, {Line(5560, TEXT("Result=1"))}},
        {TEXT("ResponseCommissionDelete"), {2}, {Line(5560, TEXT("Result=0"))}},
        {TEXT("ResponseCommissionRegister"), {1, 4100}, {Line(5570, TEXT("Result=1 MsgId=4100"))}},
        {TEXT("CommissionCloseWindow"), {}, {Line(5571)}},
        {TEXT("CommissionRegisterWindowClose"), {}, {Line(5572)}},
        // A line without its item changes nothing.
        {TEXT("ResponseCommissionListEachItem"), {Huge, 250, 1, 2, 86400, TEXT("Mira")}, {}},
    };
    for (const auto& Case : Cases)
    {
        Recorder.Clear();
        Play(Case.Receiver, Case.Values);
        EXPECT_TEXT_EQ(Recorder.Lines(), Lines(Case.Expected)) << Utf8(Case.Receiver);
    }
}

TEST_F(RecipeCommissionTest, ThePremiumItemListNamesTheHeldPremiumItemsInClassOrder)
{
    GQvGameData->SetSystemString(5076, TEXT("Short Ticket"));
    GQvGameData->SetSystemString(5079, TEXT("Long Ticket"));
    Console->SendCommissionSellingPremiumItemList();
    // TakeLines has to empty the recorder too: the next comparison expects 5498 once, not twice.
    EXPECT_TEXT_EQ(TakeLines(), Lines({Line(5498)}));
    // The higher class is added first, with a sword in between. The events still come in class
    // order, 22351 before 22354, and the sword is left out.
    Console->GetInventoryManager()->AddInvenItem(Item(601, 22354));
    Console->GetInventoryManager()->AddInvenItem(Item(602, SwordID));
    Console->GetInventoryManager()->AddInvenItem(Item(603, 22351));
    Console->SendCommissionSellingPremiumItemList();
    EXPECT_TEXT_EQ(TakeLines(),
                   Lines({Line(5498),
                          Line(5499, TEXT("ID=22351 Name=|Short Ticket| Discount=7 DiscountType=1 Expired=7 Period=3")),
                          Line(5499, TEXT("ID=22354 Name=|Long Ticket| Discount=10 DiscountType=0 Expired=30 Period=5"))}));
}

TEST_F(RecipeCommissionTest, TheOpeningNoticeAndTheRegistrationInfoReachOnlyTheScriptWindows)
{
    GQvSendMsgToGFX = 1;
    Recorder.ListenFlash({5490, 5500, 5560});
    Play(TEXT("ShowCommission"), {0});
    Play(TEXT("ResponseCommissionInfo"), {1, SwordID, 100, 3, 7});
    Play(TEXT("ResponseCommissionDelete"), {1});
    // The lines do not tell which window heard them. 5560 appears twice, once for the script and
    // once for Flash, which shows that the Flash listener works and that the single 5490 and 5500
    // are not due to a deaf one.
    EXPECT_TEXT_EQ(Recorder.Lines(),
                   Lines({Line(5490, TEXT("Result=0")),
                          Line(5500, TEXT("Result=1 ClassID=1 prePrice=|100| Amount=|3| Period=7")),
                          Line(5560, TEXT("Result=1")), Line(5560, TEXT("Result=1"))}));
}
