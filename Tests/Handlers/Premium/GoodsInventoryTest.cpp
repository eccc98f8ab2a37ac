// The goods inventory's console side: the refresh cycle's states as the window and the server
// move them, the entries the server adds (the 26th refused, a premium entry holding one item),
// the selection across a reload, the use request and the goods icons.
#include "PremiumTest.h"

#include <functional>

// Drives the console's goods manager from both sides: server messages arrive through Play, and the
// window's calls mostly go to Goods() directly. The selection finds its entry again by two keys,
// while messages about contained items and the window's calls use an index, which can change with
// a reload.
class GoodsInventoryTest : public PremiumTest
{
protected:
    NCGoodsInventoryManager& Goods() { return Console->GetGoodsInventory(); }

    // A goods entry of the server's list with its two keys.
    void AddGoods(INT Key1, INT Key2, const TCHAR* Name)
    {
        // The two zeros before the 1 are the halves of the remaining time, and the 0 after it is
        // the gift flag.
        Play(TEXT("GoodsInventroyAddItem"),
             {Key1, Key2, 12, Name, TEXT("A box"), 0, 0, 1, 0, TEXT("Talsa"), TEXT("For you")});
    }
};

TEST_F(GoodsInventoryTest, TheRefreshCycleMovesWithTheWindowAndTheServer)
{
    struct FStep
    {
        const char* Name;
        std::function<void()> Act;
        INT State;
        std::initializer_list<const TCHAR*> Events;
        std::initializer_list<const TCHAR*> Sent;
    };
    // One run through the states, in which every step starts where the last ended: 3 while a list
    // is asked for, 4 with a list held, 2 after the server changed it and 0 after a failure. A
    // request goes out only on entering 3; asking again in 3 is silent, and asking in 4 raises the
    // held list again.
    const FStep Steps[] = {
        {"the window asks first", [&] { Goods().RequestItemList(); }, 3, {}, {TEXT("RequestGoodsInventoryItemList 1")}},
        {"the window asks again while asked", [&] { Goods().RequestItemList(); }, 3, {}, {}},
        {"the list arrives",
         [&] {
             // The three messages together raise the list a single time, with the new entry in it.
             Play(TEXT("GoodsInventroyClearItemList"), {});
             AddGoods(1, 2, TEXT("Spring Box"));
             Play(TEXT("GoodsInventroyItemListUpdated"), {});
         },
         4,
         {TEXT("5601 goodsCount=1 goodsType_0=1 goodsIconID_0=12 goodsName_0=|Spring Box| goodsCondition_0=0"),
          TEXT("5602 index=-1")},
         {}},
        {"the window asks for the list held",
         [&] { Goods().RequestItemList(); },
         4,
         {TEXT("5601 goodsCount=1 goodsType_0=1 goodsIconID_0=12 goodsName_0=|Spring Box| goodsCondition_0=0"),
          TEXT("5602 index=-1")},
         {}},
        {"a notice of another kind", [&] { Play(TEXT("GoodsInventroyChangedNoti"), {2}); }, 4, {}, {}},
        {"a notice for the window", [&] { Play(TEXT("GoodsInventroyChangedNoti"), {1}); }, 4, {TEXT("5603")}, {}},
        {"the server changed the list", [&] { Play(TEXT("GoodsInventroyChangedNoti"), {3}); }, 2, {}, {}},
        {"the window asks after the change", [&] { Goods().RequestItemList(); }, 3, {},
         {TEXT("RequestGoodsInventoryItemList 1")}},
        {"a result of success", [&] { Play(TEXT("GoodsInventroyResult"), {1}); }, 3, {TEXT("5604 Result=1")}, {}},
        {"a failure", [&] { Play(TEXT("GoodsInventroyResult"), {-4}); }, 0, {TEXT("5604 Result=-4")}, {}},
    };
    for (const FStep& Step : Steps)
    {
        // Requests are cleared by hand so that a step sees just its own; TakeLines does the same
        // for the events.
        Engine.GetNetworkHandler()->ClearRequests();
        Step.Act();
        EXPECT_EQ(Goods().GetState(), Step.State) << Step.Name;
        EXPECT_TEXT_EQ(TakeLines(), Lines(Step.Events)) << Step.Name;
        EXPECT_TEXT_EQ(Requests(), Lines(Step.Sent)) << Step.Name;
    }
    // The entry is gone by now although no clear message followed it.
    EXPECT_EQ(Goods().GetCount(), 0);
}

TEST_F(GoodsInventoryTest, TheTwentySixthEntryIsRefusedWithItsItems)
{
    for (INT Key = 0; Key < NCGoodsInventoryManager::MaxItems; ++Key)
        AddGoods(Key, 0, TEXT("Box"));
    EXPECT_EQ(Console->GoodsInventroyAddItem(99, 0, 12, TEXT("Extra"), FString(), 0, 0, 1, 0, FString(), FString()), -1);
    // 25 is the index the refused entry would have had. Neither its item nor the premium entry may
    // land in the last entry held, index 24.
    Play(TEXT("GoodsInventroyAddContainItem"), {25, 57, 1, 0});
    Play(TEXT("GoodsInventroyAddPremiumItem"), {98, 0, 0, TEXT("Talsa"), 57, 1, 0});
    EXPECT_EQ(Goods().GetCount(), NCGoodsInventoryManager::MaxItems);
    EXPECT_TEXT_EQ(Goods().GetItem(NCGoodsInventoryManager::MaxItems - 1).GoodsName, TEXT("Box"));
    EXPECT_EQ(Goods().GetItem(NCGoodsInventoryManager::MaxItems - 1).ContainItems.Num(), 0);
}

TEST_F(GoodsInventoryTest, APremiumEntryIsNamedAfterItsItemAndHoldsOnlyThatItem)
{
    AddItem(57, TEXT("Glow Stone"), TEXT("It glows."), TEXT("Icon.glow"));
    // The gift value 0x101 keeps its low byte, 1. Name, description and icon are made from item 57
    // and the amount 10, as the message brings no texts for them.
    Play(TEXT("GoodsInventroyAddPremiumItem"), {3, 4, 0x101, TEXT("Talsa"), 57, 10, 0});
    // Sent for the premium entry at index 0 and ignored. The plain entry at index 1 takes both its
    // items, even one unknown to the game data with an amount of -1.
    Play(TEXT("GoodsInventroyAddContainItem"), {0, 58, 2, 0});
    AddGoods(5, 6, TEXT("Spring Box"));
    Play(TEXT("GoodsInventroyAddContainItem"), {1, 57, 2, 0});
    Play(TEXT("GoodsInventroyAddContainItem"), {1, 58, -1, 0});
    const NCGoodsInventoryManager::FGoodsItem& Premium = Goods().GetItem(0);
    EXPECT_EQ(Premium.GoodsType, 0);
    EXPECT_TEXT_EQ(Premium.GoodsName, TEXT("Glow Stone X10"));
    EXPECT_TEXT_EQ(Premium.GoodsDesc, TEXT("It glows."));
    EXPECT_EQ(Premium.GoodsIconID, 57);
    EXPECT_EQ(Premium.Gift, 1);
    ASSERT_EQ(Premium.ContainItems.Num(), 1);
    EXPECT_EQ(Premium.ContainItems[0].ClassID, 57);
    EXPECT_EQ(Premium.ContainItems[0].Quantity, 10);
    const NCGoodsInventoryManager::FGoodsItem& Box = Goods().GetItem(1);
    ASSERT_EQ(Box.ContainItems.Num(), 2);
    EXPECT_EQ(Box.ContainItems[1].Quantity, -1);
}

// The gift flag arrives as a signed byte and keeps its sign, on both kinds of entry.
TEST_F(GoodsInventoryTest, TheGiftFlagIsASignedByte)
{
    AddItem(57, TEXT("Glow Stone"), TEXT("It glows."), TEXT("Icon.glow"));
    // Worked out on the low byte: 255 is 255 - 256 = -1, 0x101 leaves 1, and 0x80 is 128 - 256 =
    // -128.
    const struct
    {
        INT Sent;
        INT Shown;
    } Cases[] = {{0, 0}, {1, 1}, {-1, -1}, {255, -1}, {0x101, 1}, {0x80, -128}};
    for (const auto& Case : Cases)
    {
        // Clearing puts the plain entry at index 0 and the premium one at index 1 in every round.
        Play(TEXT("GoodsInventroyClearItemList"), {});
        Play(TEXT("GoodsInventroyAddItem"), {1, 2, 12, TEXT("Box"), TEXT(""), 0, 0, 1, Case.Sent, TEXT(""), TEXT("")});
        Play(TEXT("GoodsInventroyAddPremiumItem"), {3, 4, Case.Sent, TEXT("Talsa"), 57, 1, 0});
        for (INT Index = 0; Index < 2; ++Index)
        {
            TakeLines();
            Goods().OnGoodsInventoryItemDesc(Index);
            const TArray<FString> Raised = TakeLines();
            ASSERT_EQ(Raised.Num(), 1);
            // The space after the number matters: without it a search for -1 would also match
            // -128.
            EXPECT_NE(Raised[0].InStr(FString::Printf(TEXT(" goodsGift=%d "), Case.Shown)), INDEX_NONE)
                << Case.Sent << " " << Utf8(Raised[0]);
        }
    }
}

TEST_F(GoodsInventoryTest, ARemainingTimeBeyondTheCountDownIsNotCutToItsLowHalf)
{
    // The two numbers after the empty text are halves of one 64-bit time. 60 and 1 make more than
    // 4294967296, past the highest count of 2147483647, and stop there; the negative pair below
    // becomes 0.
    Play(TEXT("GoodsInventroyAddItem"), {1, 2, 12, TEXT("Box"), TEXT(""), 60, 1, 2, 0, TEXT(""), TEXT("")});
    Play(TEXT("GoodsInventroyAddItem"), {1, 3, 12, TEXT("Box"), TEXT(""), -5, -1, 2, 0, TEXT(""), TEXT("")});
    EXPECT_EQ(Goods().GetItem(0).Remain, static_cast<DOUBLE>(MAXINT));
    EXPECT_EQ(Goods().GetItem(1).Remain, 0.0);
}

TEST_F(GoodsInventoryTest, TheSelectionFollowsItsEntryThroughAReload)
{
    AddGoods(1, 1, TEXT("First"));
    // Shares its first key with the entry before it, and the third entry has the same two keys
    // swapped, so both must be compared in order.
    AddGoods(1, 2, TEXT("Second"));
    Goods().OnGoodsInventoryItemDesc(1);
    Play(TEXT("GoodsInventroyClearItemList"), {});
    AddGoods(1, 2, TEXT("Second"));
    AddGoods(2, 1, TEXT("Third"));
    Play(TEXT("GoodsInventroyItemListUpdated"), {});
    // The entry was selected at 1 and now stands at 0. The next reload lacks it, and the selection
    // falls to -1.
    EXPECT_EQ(Goods().GetSelectedIndex(), 0);
    Play(TEXT("GoodsInventroyClearItemList"), {});
    AddGoods(2, 1, TEXT("Third"));
    Play(TEXT("GoodsInventroyItemListUpdated"), {});
    EXPECT_EQ(Goods().GetSelectedIndex(), -1);
}

TEST_F(GoodsInventoryTest, TheUseRequestSendsTheEntrysKeysAndOneAndABadIndexNothing)
{
    AddGoods(-2, 7, TEXT("Box"));
    // One entry is held, so 1 is just past the end.
    Console->RequestUseGoodsInventoryItem(1);
    Console->RequestUseGoodsInventoryItem(-1);
    Console->RequestUseGoodsInventoryItem(0);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestUseGoodsInventoryItem 1|-2|7|1")}));
}

TEST_F(GoodsInventoryTest, GoodsIconsComeFromTheGameData)
{
    Shop().SetGoodsIconName(8, TEXT("Icon.gift_box"));
    EXPECT_TEXT_EQ(FString(*Console->GetGoodsIconName(8)), TEXT("Icon.gift_box"));
    // An id without a stored icon gives the none name.
    EXPECT_TRUE(Console->GetGoodsIconName(9).IsNone());
}
