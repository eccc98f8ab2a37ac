// The cash shop, attendance and reward request natives: the values each request reaches the
// network object with, the edition's missing new-products mark, and the shop's one-time set-up.
#include "RequestNativesTest.h"

#include "UserRecord.h"
#include "WorldPlayer.h"

// Compares the requests that reach the network object with the values a script passed, mostly
// through tables handed to ExpectSends. The remaining tests prepare what a native reads besides
// its arguments: the player's name and a message for presents, the server type and the
// configuration. Those that change shared state put it back at their end.
class CashShopRequestNativesTest : public RequestNativesTest
{
};

TEST_F(CashShopRequestNativesTest, EachNativeSendsItsValuesInOrder)
{
    // Not all values travel on: the second value of RequestZB_ProductInfo and the one of
    // RequestZB_GamePoint are dropped, while a count of 0 is sent as it is. The byte 200 is above
    // 127, so it must not turn negative on the way.
    ExpectSends({
        {TEXT("RequestZB_ProductList"), Ints({2}), {TEXT("RequestZB_ProductList 2")}},
        {TEXT("RequestZB_ProductInfo"), Ints({31, 1}), {TEXT("RequestZB_ProductInfo 31")}},
        {TEXT("RequestZB_RecentProductList"), {}, {TEXT("RequestZB_RecentProductList")}},
        {TEXT("RequestZB_AddBasketProductInfo"), Ints({31}), {TEXT("RequestZB_AddBasketProductInfo 31")}},
        {TEXT("RequestZB_DeleteBasketProductInfo"), Ints({31}), {TEXT("RequestZB_DeleteBasketProductInfo 31")}},
        {TEXT("RequestZB_BuyProduct"), Ints({31, 2}), {TEXT("RequestZB_BuyProduct 31|2")}},
        {TEXT("RequestZB_BuyProduct"), Ints({31, 0}), {TEXT("RequestZB_BuyProduct 31|0")}},
        {TEXT("RequestZB_GamePoint"), Ints({0}), {TEXT("RequestZB_GamePoint")}},
        {TEXT("RequestZB_GamePoint"), Ints({-99}), {TEXT("RequestZB_GamePoint")}},
        {TEXT("RequestZB_EventRankerList"), Ints({1, 2, 3}), {TEXT("RequestZB_EventRankerList 1|2|3")}},
        {TEXT("RequestZB_MinigameInsertScore"), Ints({4100}), {TEXT("RequestZB_MinigameInsertScore 4100")}},
        {TEXT("RequestZB_MinigameLoadScores"), {}, {TEXT("RequestZB_MinigameLoadScores")}},
        {TEXT("RequestAccountAttendanceInfo"), {}, {TEXT("RequestAccountAttendanceInfo")}},
        {TEXT("RequestAccountAttendanceReward"), [](FScriptCall& Call) { Call.Byte(200); },
         {TEXT("RequestAccountAttendanceReward 200")}},
        {TEXT("RequestAttendanceWndOpen"), {}, {TEXT("RequestVipAttendanceItemList")}},
        {TEXT("RequestAttendanceCheck"), {}, {TEXT("RequestVipAttendanceCheck")}},
        {TEXT("RequestCardReward"), Ints({12}), {TEXT("RequestCardReward 12")}},
        {TEXT("RequestEntireCardRewardList"), {}, {TEXT("RequestEntireCardRewardList")}},
        {TEXT("RequestCastleWarSeasonReward"), Ints({3}), {TEXT("RequestCastleWarSeasonReward 3")}},
    });
}

TEST_F(CashShopRequestNativesTest, APresentCarriesBothTextsAndTheConsolesSenderLine)
{
    // Both objects live on the stack and are tied together by the id 100, under which the world
    // view keeps a pointer to Player.
    User Player;
    FWorldPlayerPawn PlayerBody;
    Player.ID = 100;
    Player.Name = TEXT("Odrin");
    Engine.GetWorldView()->Users.Set(100, &Player);
    PlayerBody.Place(Engine, 100);
    // The sender line is this message with the player's name in place of $s1, and it goes between
    // the receiver and the script's own text.
    FQvSystemMsgData Sender;
    Sender.Format = TEXT("A present from $s1");
    GQvGameData->SetSystemMsgData(6065, Sender);
    ExpectSends({
        {TEXT("RequestZB_PresentBuyProduct"),
         [](FScriptCall& Call) { Call.Int(31).Int(1).String(TEXT("Talsa")).String(TEXT("Enjoy")); },
         {TEXT("RequestZB_PresentBuyProduct 31|1|Talsa|A present from Odrin|Enjoy")}},
        // A count below 1 goes as the script gives it.
        {TEXT("RequestZB_PresentBuyProduct"),
         [](FScriptCall& Call) { Call.Int(31).Int(0).String(TEXT("Talsa")).String(TEXT("Enjoy")); },
         {TEXT("RequestZB_PresentBuyProduct 31|0|Talsa|A present from Odrin|Enjoy")}},
    });
    // The world view still points at the local Player, so the entry has to go before the test ends
    // and the pointer is left dangling.
    Engine.GetWorldView()->Users.Empty();
    Engine.GetWorldView()->PlayerID = 0;
    SetPlayerPawn(Engine, nullptr);
}

TEST_F(CashShopRequestNativesTest, TheNewProductsMarkIsNotAskedForOnTheEditionServer)
{
    const struct
    {
        INT ServerType;
        TArray<FString> Expected;
    } Cases[] = {
        {1, {TEXT("RequestZB_NewIConCashBtnWnd")}},
        {2, {}},
    };
    for (const auto& Case : Cases)
    {
        GQvServerType = Case.ServerType;
        ExpectSends({{TEXT("RequestZB_CashShopNewICon"), {}, Case.Expected}});
    }
    // The server type is global, so leaving it at 2 would carry over into later tests.
    GQvServerType = 0;
}

TEST_F(CashShopRequestNativesTest, TheCategoryIndexSetsTheShopUpOnce)
{
    // One is taken off the size so that the literal's closing zero is not read as part of the
    // file.
    const char Ini[] = "[PrimeShop]\nUsePrimeShop=0\n";
    GConfig->LoadFileFromBuffer(TEXT("qv.ini"), Ini, sizeof(Ini) - 1);
    // Starts at a value that is neither answer, so a native that wrote no result would be noticed.
    INT First = -7;
    Run(TEXT("RequestZb_CashShopCateoryIndex"), {}, &First);
    EXPECT_EQ(First, 1);
    // The first call answered 1 and did the set-up; a repeat finds it done and answers 0.
    INT Second = -7;
    Run(TEXT("RequestZb_CashShopCateoryIndex"), {}, &Second);
    EXPECT_EQ(Second, 0);
}
