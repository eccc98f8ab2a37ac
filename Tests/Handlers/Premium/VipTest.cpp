// VIP and the lucky game: the status and product events with the product table's texts, signed
// bytes and numbered items, the lucky game's Flash object with its two lists, and the requests.
#include "PremiumTest.h"

// Plays the VIP and lucky game receivers and checks their text lines or Flash object, then the
// requests. Product messages carry prices, levels and items, while the name, description and icons
// come from the product table, which SetUp fills for product 70 alone. An id missing from that
// table raises no event.
class VipTest : public PremiumTest
{
protected:
    void SetUp() override
    {
        PremiumTest::SetUp();
        FQvProductData Cloak;
        Cloak.Name = TEXT("Star Cloak");
        Cloak.Description = TEXT("A cloak of stars");
        Cloak.IconName = TEXT("Icon.cloak");
        Cloak.IconPanelName = TEXT("Icon.panel");
        Shop().SetProductData(70, Cloak);
    }
};

TEST_F(VipTest, StatusAndProductReceiversRaiseTheirKeysInOrder)
{
    // The table's texts stand in the same place in both product lines, between the item count and
    // the numbered items.
    const FString Product = TEXT("ProductName=|Star Cloak| Desc=|A cloak of stars| Icon=|Icon.cloak| IconPanel=|Icon.panel|");
    // Points and coins are 64-bit and reach the event as text between bars: 6000000000 would not
    // fit an INT. Product 71 has no table entry, so its message raises nothing.
    PlayCases({
        {TEXT("ReciveVipInfoRemainTime"), {3600}, {TEXT("20151 RemainTimeUpdate=3600")}},
        {TEXT("ReciveVipInfo"), {3, SQWORD(6000000000LL), 60, SQWORD(7000000000LL), 2, SQWORD(1), SQWORD(2)},
         {TEXT("20150 CurrVipLevel=3 CurrVipPoint=|6000000000| RemainTime=60 NextVipPoint=|7000000000| PrevVipLevel=2 "
               "DisappearNextPoint=|1| DisappearPoint=|2|")}},
        {TEXT("ReciveVipProductListStart"), {SQWORD(10), SQWORD(20), SQWORD(30), 1, 2},
         {TEXT("20140 Zovuz=|10| GoldCoin=|20| SilverCoin=|30| UseVipCoinTab=1 ProductCount=2")}},
        {TEXT("ReciveVipProductListEnd"), {}, {TEXT("20142")}},
        {TEXT("ReciveVipLuckyGameInfo"), {1, 500, 1500}, {TEXT("20143 IsEventEnable=1 NormalPrice=500 PremiumPrice=1500")}},
        {TEXT("ReciveVipLuckyGameResult"), {1, 4, 0}, {TEXT("20145 BettingType=1 BonusID=4 Result=0")}},
        {TEXT("ReciveVipProductList"), {71, 100, 0, 1, 1, 1, 0, 5, 0}, {}},
    });
    // Category and the lowest VIP level are signed bytes: 0xFE gives -2 and 0x80 gives -128. The
    // closing 0 is the item count, so no item keys follow.
    Play(TEXT("ReciveVipProductList"), {70, 100, 200, 0xFE, 1, 2, 0x80, 5, 0});
    // The count of 2 is followed by pairs of item and amount, 57, 3 and 58, 4, which become keys
    // numbered from 1.
    Play(TEXT("ReciveVipProductList"), {70, 100, 200, 1, 1, 2, 1, 5, 2, 57, 3, 58, 4});
    EXPECT_TEXT_EQ(TakeLines(),
                   TArray<FString>({TEXT("20141 ProductID=70 Category=-2 PaymentType=1 Price=100 SecondPrice=200 "
                                         "ItemPanelType=2 MinVipLevel=-128 MaxVipLevel=5 ItemCount=0 ") + Product,
                                    TEXT("20141 ProductID=70 Category=1 PaymentType=1 Price=100 SecondPrice=200 "
                                         "ItemPanelType=2 MinVipLevel=1 MaxVipLevel=5 ItemCount=2 ") + Product +
                                        TEXT(" ItemID_1=57 ItemAmount_1=3 ItemID_2=58 ItemAmount_2=4")}));
}

TEST_F(VipTest, TheLuckyGamesListTakesTheNormalRewardsFromTheArray)
{
    // NormalRewardCount is the fourth value of the message, not the length of the array that ends
    // it: here it is 3 while both lists are empty.
    Play(TEXT("ReciveVipLuckyGameItemList"), {1, 2, 10, 3, 0, 0});
    EXPECT_EQ(LastFlash(), "20144 {BettingType=1 CurrPlayCount=2 MaxPlayCount=10 NormalRewardCount=3 BonusRewardCount=0}");
    // Two bonuses, then one normal reward of a quarter (in millionths) whose type and rate are bytes.
    Play(TEXT("ReciveVipLuckyGameItemList"),
         {2, 0, 10, 1, 2, 7, 1, 57, 5, 3, 10, 8, 0, 58, 1, 10, 20, 1, 90, 250000, 0xFF, 0x81});
    // The message brings the bonuses first, but the object holds the normal rewards before them.
    // The type 0xFF becomes -1 and the rate 0x81 becomes 129 - 256 = -127.
    EXPECT_EQ(LastFlash(), "20144 {BettingType=2 CurrPlayCount=0 MaxPlayCount=10 NormalRewardCount=1 NormalItemID_1=90 "
                           "NormalRate_1=-127 NormalProbability_1=0 NormalRewardType_1=-1 BonusRewardCount=2 "
                           "BonusID_1=7 Receiptable_1=1 BonusItemID_1=57 BonusItemAmount_1=5 PlayCount_1=3 "
                           "GoalCount_1=10 BonusID_2=8 Receiptable_2=0 BonusItemID_2=58 BonusItemAmount_2=1 "
                           "PlayCount_2=10 GoalCount_2=20}");
    // 250000 millionths are 0.25, which the text form above shows as 0, so the fraction is checked
    // on the member itself.
    Scaleform::GFx::Value Probability;
    ASSERT_TRUE(FindFlashMember(GFxUIManager::GetObj()->GetLastValueEvent().Params, "NormalProbability_1", Probability));
    EXPECT_FLOAT_EQ(static_cast<FLOAT>(Probability.GetNumber()), 0.25f);
}

TEST_F(VipTest, TheProductListAsksForTheLuckyGameFirst)
{
    Console->RequestVipInfo();
    Console->RequestVipLuckyGameItemList(2);
    Console->RequestVipLuckyGameBonus(2, 8);
    Console->RequestLuckyGameStartInfo(1);
    Console->RequestVipProductList();
    // Five calls give six requests, because RequestVipProductList sends RequestVipLuckyGameInfo
    // ahead of its own request.
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestVipInfo"), TEXT("RequestVipLuckyGameItemList 2"),
                                      TEXT("RequestVipLuckyGameBonus 2|8"), TEXT("RequestLuckyGameStartInfo 1"),
                                      TEXT("RequestVipLuckyGameInfo"), TEXT("RequestVipProductList")}));
}
