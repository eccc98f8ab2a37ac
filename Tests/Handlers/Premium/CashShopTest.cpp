// The cash shop: the one-time read of its switches and tabs over a matrix of ini files, its
// receivers with product and item texts from the game data, the product-info flag choosing the
// answers' event ids, energy copied onto carried and worn items, and the requests (purchases and
// presents send only what the player chose).
#include "PremiumTest.h"

#include "GameData/NCInventoryManager.h"

#include <string>
#include <vector>

// Puts one product, 31, and one item, 57, in the game data; other ids stand for entries the game
// lacks. Ini text goes straight into GConfig under a file's name. Receivers are played by name and
// requests go through SendCases, and both meet in the console, which keeps state between calls:
// the product-info flag and the mark that the tabs were read.
class CashShopTest : public PremiumTest
{
protected:
    void SetUp() override
    {
        PremiumTest::SetUp();
        // The country name is the prefix of the tab sections in localization.ini, so the ini texts
        // below must carry the same one.
        GCountryName = TEXT("Testland");
        FQvProductData Lantern;
        Lantern.Name = TEXT("Lantern Bundle");
        Lantern.Description = TEXT("Three lanterns");
        Lantern.MainSubject = TEXT("Lights");
        Lantern.IconName = TEXT("Icon.lantern");
        Shop().SetProductData(31, Lantern);
        AddItem(57, TEXT("Glow Stone"), TEXT("It glows."), TEXT("Icon.glow"));
    }

    static void SetIni(const TCHAR* File, const std::string& Text)
    {
        GConfig->LoadFileFromBuffer(File, Text.c_str(), static_cast<INT>(Text.size()));
    }

    // A product row of the lists: kind, id and byte-wide category, then the other values.
    void PlayProductRow(INT Kind, INT ProductID, INT Category)
    {
        QvParamStack Stack;
        // 0xF6 is the sale percentage sent as a byte: 246 - 256 = -10. The order here is not the
        // event's: the price 900 comes before the panel type 1 and the tab 4.
        for (const SQWORD Value : {Kind, ProductID, Category, 2, 900, 1, 4, 100, 200, 3, 9, 30, 21, 0, 50, 99, 0xF6, 20,
                                   85, 101, 1231, 7, 2})
            Stack.PushBack(Value);
        // An ASSERT in a helper ends the helper alone; the calling test is marked as failed but
        // goes on.
        ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("ZB_AddProductItem"), Stack));
    }
};

// One row of the ini matrix: the two files, the server type, the first read's result and events.
struct FCashShopIniCase
{
    // Also becomes the test's name through the generator at the end of the matrix, so it must be
    // unique and hold no spaces or punctuation.
    const char* Name;
    std::string QvIni;
    std::string Localization;
    INT ServerType;
    // Not a plain success value: a shop switched off gives 1, and tabs switched off give 0.
    INT FirstResult;
    std::vector<const TCHAR*> Events;
};

class CashShopIniTest : public CashShopTest, public ::testing::WithParamInterface<FCashShopIniCase>
{
};

TEST_P(CashShopIniTest, TheShopsSwitchesAndTabsAreReadOnce)
{
    const FCashShopIniCase& Case = GetParam();
    // Both files and the server type must be in place before the first read, because the second
    // call below raises nothing more.
    SetIni(TEXT("qv.ini"), Case.QvIni);
    SetIni(TEXT("localization.ini"), Case.Localization);
    GQvServerType = Case.ServerType;
    EXPECT_EQ(Console->InitZB_CashShop(), Case.FirstResult);
    TArray<FString> Expected;
    for (const TCHAR* Event : Case.Events)
        Expected.AddItem(Event);
    EXPECT_TEXT_EQ(TakeLines(), Expected);
    EXPECT_EQ(Console->InitZB_CashShop(), 0);
    EXPECT_EQ(Recorder.Lines().Num(), 0);
}

namespace
{
const std::string ShopOn = "[PrimeShop]\nUsePrimeShop=1\n";
const std::string EditionTabsOn = ShopOn + "[Localize]\nUseVintrelShopTabSetting=1\n";
// The first number acts as a switch and the other four become the event's values: 0 and -2 leave
// out tabs 1 and 9, while 5 and 3 keep tabs 2 and 4. Values missing from a kept tab read as 0, as
// tab 4 shows. There are nine places, so two tabs leave indexes 2 to 8 unused.
const std::string PlainTabs = "[Testland_CashShop_Cateory]\nTAB_SETTING=1\nTAB1=0,1,2,3,4\nTAB2=5,1,2,3,4\n"
                              "TAB4=3,7\nTAB9=-2,8,8,8,8\n";
// The plain section switches tabs on but lists none; the one tab sits in the edition's section.
// Which section was read thus shows in the number of unused places, 8 or 9.
const std::string EditionTabs = "[Testland_CashShop_Cateory]\nTAB_SETTING=1\n[Testland_CashShop_Cateory_Vintrel]\n"
                                "TAB_SETTING=1\nTAB3=9,6,6,6,6\n";
}

// The edition's section is read when its switch is on and the server type is 2. On type 1 the same
// files give the plain section, which has no tabs, so indexes 0 to 8 are all unused.
INSTANTIATE_TEST_SUITE_P(
    IniMatrix, CashShopIniTest,
    ::testing::Values(
        FCashShopIniCase{"ShopKeyMissing", "", PlainTabs, 1, 1, {}},
        FCashShopIniCase{"ShopOff", "[PrimeShop]\nUsePrimeShop=0\n", PlainTabs, 1, 1, {}},
        FCashShopIniCase{"TabsOff", ShopOn, "[Testland_CashShop_Cateory]\nTAB_SETTING=0\n", 1, 0, {}},
        FCashShopIniCase{"Tabs", ShopOn, PlainTabs, 1, 1,
                         {TEXT("9016"), TEXT("9011 Category=1 TabType=2 ShowTab=3 NameIndex=4"),
                          TEXT("9011 Category=7 TabType=0 ShowTab=0 NameIndex=0"), TEXT("9012 Index=2"),
                          TEXT("9012 Index=3"), TEXT("9012 Index=4"), TEXT("9012 Index=5"), TEXT("9012 Index=6"),
                          TEXT("9012 Index=7"), TEXT("9012 Index=8")}},
        FCashShopIniCase{"EditionTabs", EditionTabsOn, EditionTabs, 2, 1,
                         {TEXT("9016"), TEXT("9011 Category=6 TabType=6 ShowTab=6 NameIndex=6"), TEXT("9012 Index=1"),
                          TEXT("9012 Index=2"), TEXT("9012 Index=3"), TEXT("9012 Index=4"), TEXT("9012 Index=5"),
                          TEXT("9012 Index=6"), TEXT("9012 Index=7"), TEXT("9012 Index=8")}},
        FCashShopIniCase{"EditionSwitchOnTheLiveServer", EditionTabsOn, EditionTabs, 1, 1,
                         {TEXT("9016"), TEXT("9012 Index=0"), TEXT("9012 Index=1"), TEXT("9012 Index=2"),
                          TEXT("9012 Index=3"), TEXT("9012 Index=4"), TEXT("9012 Index=5"), TEXT("9012 Index=6"),
                          TEXT("9012 Index=7"), TEXT("9012 Index=8")}}),
    [](const ::testing::TestParamInfo<FCashShopIniCase>& Info) { return std::string(Info.param.Name); });

TEST_F(CashShopTest, AMissingTabSwitchLeavesTheReadToBeDoneAgain)
{
    SetIni(TEXT("qv.ini"), "[PrimeShop]\nUsePrimeShop=1\n");
    SetIni(TEXT("localization.ini"), "[Testland_CashShop_Cateory]\nTAB1=5,1,2,3,4\n");
    // A read already done also returns 0, so the result alone does not tell the two apart; the
    // success once the key is added does.
    EXPECT_EQ(Console->InitZB_CashShop(), 0);
    EXPECT_EQ(Console->InitZB_CashShop(), 0);
    EXPECT_EQ(Recorder.Lines().Num(), 0);
    SetIni(TEXT("localization.ini"), "[Testland_CashShop_Cateory]\nTAB_SETTING=1\nTAB1=5,1,2,3,4\n");
    EXPECT_EQ(Console->InitZB_CashShop(), 1);
    EXPECT_EQ(Recorder.Count(CashShopTabEvent), 1);
    EXPECT_EQ(Recorder.Count(CashShopTabUnusedEvent), 8);
}

TEST_F(CashShopTest, ReceiversRaiseTheirKeysWithTextsFromTheGameData)
{
    // Values choose events as well as fill them. With option 99 the product types 0, 1 and 2 have
    // an event of their own and 3 has none, while 98 passes both values on. A first value of -1
    // for an item adds its name and icon, 0 and 2 pick other events without them, and item 58,
    // absent from the game data, raises nothing. The premium state is a signed byte, so 0x80 reads
    // -128.
    PlayCases({
        {TEXT("SetZB_CashShopNewICon"), {1}, {TEXT("9015 NewIConAnim=1")}},
        {TEXT("ZB_SetGamePoint"), {SQWORD(5000000000LL)}, {TEXT("9050 GamePoint=|5000000000|")}},
        {TEXT("ZB_SetEventCoin"), {SQWORD(-1), SQWORD(12)}, {TEXT("9051 Zovuz=|-1| EventCoin=|12|")}},
        {TEXT("ZB_SetNewProductItem"), {0, 99}, {TEXT("9022")}},
        {TEXT("ZB_SetNewProductItem"), {1, 99}, {TEXT("9013")}},
        {TEXT("ZB_SetNewProductItem"), {2, 99}, {TEXT("9014")}},
        {TEXT("ZB_SetNewProductItem"), {3, 99}, {}},
        {TEXT("ZB_SetNewProductItem"), {3, 98}, {TEXT("9021 Option=98 ProductType=3")}},
        {TEXT("ZB_AddProductItemInfo"), {-1, 57, 3, 10, 1},
         {TEXT("9040 ID=57 Amount=3 ItemName=|Glow Stone| IconName=|Icon.glow| Desc=|It glows.| Weight=10 Trade=1")}},
        {TEXT("ZB_AddProductItemInfo"), {0, 57, 3, 10, 1}, {TEXT("9023 ID=57 Amount=3 Desc=|It glows.| Weight=10 Trade=1")}},
        {TEXT("ZB_AddProductItemInfo"), {2, 57, 3, 10, 1}, {TEXT("9028 ID=57 Amount=3 Desc=|It glows.| Weight=10 Trade=1")}},
        {TEXT("ZB_AddProductItemInfo"), {0, 58, 3, 10, 1}, {}},
        {TEXT("ZB_ResultBuyProduct"), {1, 5, 6}, {TEXT("9060 Result=1")}},
        {TEXT("ZB_ResultPresentBuyProduct"), {-3}, {TEXT("9061 Result=-3")}},
        {TEXT("ZB_SetPremiumState"), {0x80}, {TEXT("9080 PREMIUMSTATE=-128")}},
        {TEXT("ZB_SetEventBuffInfo"), {1, 2, 3, 4}, {TEXT("9091 Type=1 Value=2 Endtime=3 State=4")}},
        {TEXT("ZB_SetMinigameAllRanking"), {1, TEXT("Veyra"), 900}, {TEXT("9121 Ranking=1 CharName=|Veyra| Score=900")}},
        {TEXT("ZB_SetEventWnd"), {20091225, 0}, {TEXT("9110 Show=0")}},
        {TEXT("ZB_SetEventWnd"), {20100214, 1}, {TEXT("9130 Show=1")}},
        {TEXT("ZB_SetEventWnd"), {20200101, 1}, {}},
        {TEXT("ZB_ReceiveRestartEnableNpc"), {7}, {TEXT("9140 Npc=7")}},
    });
}

TEST_F(CashShopTest, ProductRowsCarryTheProductsTextsAndSignedBytes)
{
    // Kind 0 raises 9020 with the main subject and kind 1 raises 9025 without it. Kind 5, the
    // unknown product 32 and the id -31 raise nothing. The category is a signed byte, so 0xFF
    // reads -1.
    PlayProductRow(0, 31, 0xFF);
    PlayProductRow(1, 31, 1);
    PlayProductRow(5, 31, 1);
    PlayProductRow(0, 32, 1);
    PlayProductRow(0, -31, 1);
    const FString Row = TEXT("PaymentType=2 ShowTab=4 Price=900 ItemPanelType=1 ItemName=|Lantern Bundle| "
                             "IconName=|Icon.lantern| StartSale=100 EndSale=200 DayWeek=3 StartHour=9 StartMin=30 "
                             "EndHour=21 EndMin=0 Stock=50 MaxStock=99 SalePercent=-10 MinLevel=20 MaxLevel=85 "
                             "MinBirthday=101 MaxBirthday=1231 RestrictionDay=7 AvailableCount=2 Desc=|Three lanterns|");
    EXPECT_TEXT_EQ(TakeLines(), TArray<FString>({TEXT("9020 ID=31 Category=-1 ") + Row + TEXT(" MainSubject=|Lights|"),
                                                 TEXT("9025 ID=31 Category=1 ") + Row}));
}

TEST_F(CashShopTest, TheAnniversaryWindowIsAFlashObjectEvent)
{
    // This window's event goes out as a Flash object, so no text line may appear beside it.
    Play(TEXT("ZB_SetEventWnd"), {20131115, 1});
    EXPECT_EQ(LastFlash(), "9681 {Show=1}");
    EXPECT_EQ(Recorder.Lines().Num(), 0);
}

TEST_F(CashShopTest, TheLatestProductRequestsFlagChoosesTheAnswersEvents)
{
    // The flag stays in the console and is not part of the request, so the answers depend on the
    // last call: 1 gives 9031 and 9041, 0 gives 9030 and 9040. Running 1 before 0 shows that the
    // older flag is replaced.
    for (const INT Flag : {1, 0})
    {
        Console->RequestZB_ProductInfo(31, Flag);
        Play(TEXT("ZB_SetNewProductItemInfo"), {31, 900});
        Play(TEXT("ZB_AddProductItemInfo"), {9, 57, 1, 2, 0});
        const FString Info = Flag ? TEXT("9031") : TEXT("9030");
        const FString Item = Flag ? TEXT("9041") : TEXT("9040");
        EXPECT_TEXT_EQ(TakeLines(), TArray<FString>({Info + TEXT(" ID=31 Price=900 ItemName=|Lantern Bundle| Desc=|Three lanterns|"),
                                                     Item + TEXT(" ID=57 Amount=1 Desc=|It glows.| Weight=2 Trade=0")}));
    }
}

TEST_F(CashShopTest, PurchasesAndPresentsSendTheCountsGivenAndAPresentNeedsThePlayer)
{
    FQvSystemMsgData Sender;
    Sender.Format = TEXT("A present from $s1");
    // The text of the sender line: $s1 is filled with the player's name, and the result is sent
    // between the receiver's name and the letter.
    GQvGameData->SetSystemMsgData(6065, Sender);
    // No player, no name for the sender line: nothing is sent.
    Console->RequestZB_PresentBuyProduct(31, 1, TEXT("Talsa"), TEXT("Enjoy"));
    PlacePlayer(TEXT("Odrin"));
    // Counts of 0 and -1 go out as given. The product-info request carries the id without its
    // flag.
    SendCases({
        {[](NConsoleWnd& C) { C.RequestZB_BuyProduct(31, 2); }, TEXT("RequestZB_BuyProduct 31|2")},
        {[](NConsoleWnd& C) { C.RequestZB_BuyProduct(31, 0); }, TEXT("RequestZB_BuyProduct 31|0")},
        {[](NConsoleWnd& C) { C.RequestZB_PresentBuyProduct(31, 1, TEXT("Talsa"), TEXT("Enjoy")); },
         TEXT("RequestZB_PresentBuyProduct 31|1|Talsa|A present from Odrin|Enjoy")},
        {[](NConsoleWnd& C) { C.RequestZB_PresentBuyProduct(31, -1, TEXT("Talsa"), TEXT("Enjoy")); },
         TEXT("RequestZB_PresentBuyProduct 31|-1|Talsa|A present from Odrin|Enjoy")},
        {[](NConsoleWnd& C) { C.RequestZB_ProductList(2); }, TEXT("RequestZB_ProductList 2")},
        {[](NConsoleWnd& C) { C.RequestZB_ProductInfo(31, 1); }, TEXT("RequestZB_ProductInfo 31")},
        {[](NConsoleWnd& C) { C.RequestZB_AddBasketProductInfo(31); }, TEXT("RequestZB_AddBasketProductInfo 31")},
        {[](NConsoleWnd& C) { C.RequestZB_DeleteBasketProductInfo(31); }, TEXT("RequestZB_DeleteBasketProductInfo 31")},
        {[](NConsoleWnd& C) { C.RequestZB_GamePoint(); }, TEXT("RequestZB_GamePoint")},
        {[](NConsoleWnd& C) { C.RequestZB_NewIConCashBtnWnd(); }, TEXT("RequestZB_NewIConCashBtnWnd")},
        {[](NConsoleWnd& C) { C.RequestZB_RecentProductList(); }, TEXT("RequestZB_RecentProductList")},
        {[](NConsoleWnd& C) { C.RequestZB_MinigameLoadScores(); }, TEXT("RequestZB_MinigameLoadScores")},
        {[](NConsoleWnd& C) { C.RequestZB_MinigameInsertScore(4100); }, TEXT("RequestZB_MinigameInsertScore 4100")},
        {[](NConsoleWnd& C) { C.RequestZB_EventRankerList(1, 0, -2); }, TEXT("RequestZB_EventRankerList 1|0|-2")},
        {[](NConsoleWnd& C) { C.RequstZB_LectureMark(1001, 1); }, TEXT("RequstZB_LectureMark 1001|1")},
    });
}

TEST_F(CashShopTest, EnergyIsCopiedOntoTheCarriedAndTheWornItemOfItsServerID)
{
    struct FCase
    {
        const TCHAR* Record;
        INT Energy;
        INT MaxEnergy;
    };
    NCInventoryManager& Inventory = *Console->GetInventoryManager();
    // An energy of 0 is a real value and is stored; an energy of -1, a maximum of 0 and a server
    // id that no item has leave the old 7 and 50.
    for (const FCase& Case : {FCase{TEXT("serverID=5001 ZB_CurrentEnergy=30 ZB_MaxEnergy=100"), 30, 100},
                              FCase{TEXT("serverID=5001 ZB_CurrentEnergy=0 ZB_MaxEnergy=100"), 0, 100},
                              FCase{TEXT("serverID=5001 ZB_CurrentEnergy=-1 ZB_MaxEnergy=100"), 7, 50},
                              FCase{TEXT("serverID=5001 ZB_CurrentEnergy=30 ZB_MaxEnergy=0"), 7, 50},
                              FCase{TEXT("serverID=5009 ZB_CurrentEnergy=30 ZB_MaxEnergy=100"), 7, 50}})
    {
        // Starts every case from the same 7 of 50, or a value copied in an earlier case could pass
        // for this one's.
        Inventory.Clear();
        ItemSlotRecord Charged;
        Charged.ServerID = 5001;
        Charged.ClassID = 57;
        Charged.CurrentEnergy = 7;
        Charged.MaxEnergy = 50;
        Inventory.AddInvenItem(Charged);
        // The same server id sits in both lists, so an update that stopped at the first match
        // would fail on one of them.
        Inventory.AddEquipItem(Charged);
        Play(TEXT("ZB_UpdateEnergyItem"), {Case.Record});
        for (const INT Kind : {NCInventoryManager::LIST_Inventory, NCInventoryManager::LIST_Equip})
        {
            const ItemSlotRecord& Item = *(*Inventory.GetItemList(Kind))[0];
            EXPECT_EQ(Item.CurrentEnergy, Case.Energy) << Utf8(Case.Record);
            EXPECT_EQ(Item.MaxEnergy, Case.MaxEnergy) << Utf8(Case.Record);
            // The record names no class, so 57 must survive: the two energies are merged in
            // without replacing the item.
            EXPECT_EQ(Item.ClassID, 57);
        }
    }
    EXPECT_EQ(Recorder.Lines().Num(), 0);
}
