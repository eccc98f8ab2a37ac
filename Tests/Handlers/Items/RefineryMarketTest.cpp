// The refinery receivers and requests, the air state notices of the Flash windows, and the
// private market's directory, list and requests.
#include "ItemHandlerTest.h"

#include "GameData/NCDataManager.h"

#include <functional>

namespace
{
// Plays refinery, air state and private market messages into the console and compares the events
// heard, and runs the matching requests and compares what the network handler recorded. SetUp
// makes the recorder listen as a script window; a test adds Flash listeners where it needs them.
// The market tests depend on order: merchants and items must be announced first, because later
// list lines and move requests carry only ids and take names and places from what was kept.
class RefineryMarketTest : public ItemHandlerTest
{
protected:
    void SetUp() override
    {
        // The test framework calls only this override, so without this line the base fixture would
        // not be set up.
        ItemHandlerTest::SetUp();
        Recorder.Listen({2760, 2770, 2780, 2790, 2800, 2810, 2820, 2830, 3420, 3430, 4860, 4861});
    }

    // Runs the request and answers the lines it sent.
    TArray<FString> Sent(const std::function<void(NConsoleWnd&)>& Request)
    {
        Engine.GetNetworkHandler()->ClearRequests();
        Request(*Console);
        return Requests();
    }
};
}

// Values that may exceed 32 bits are written between bars, the others plainly. The last row leaves
// out the third value of ReceiveRefineResult and expects no event at all, not one with a missing
// key.
TEST_F(RefineryMarketTest, RefineryReceiversRaiseTheirEventsWithTheirKeysInOrder)
{
    // Above the signed 32-bit limit of 2147483647; cut to 32 bits it would turn into -1294967296.
    const SQWORD Huge = SQWORD(3000000000);
    const struct
    {
        const TCHAR* Receiver;
        std::initializer_list<FStackValue> Values;
        std::initializer_list<FString> Expected;
    } Cases[] = {
        {TEXT("ReceiveShowRefineryInterface"), {}, {Line(2760)}},
        {TEXT("ReceiveConfirmTargetItemResult"), {20, SwordID, 1}, {Line(2770, TEXT("ServerID=20 ClassID=1 Result=1"))}},
        {TEXT("ReceiveConfirmRefinerItemResult"), {21, 8723, 2130, Huge, 1},
         {Line(2780, TEXT("ServerID=21 ClassID=8723 ClassID_1=2130 GemStoneCount=|3000000000| Result=1"))}},
        {TEXT("ReceiveConfirmGemStoneResult"), {22, 2130, Huge, 20, 0},
         {Line(2790, TEXT("ServerID=22 ClassID=2130 GemStoneCount=|3000000000| NecessaryGemStoneCount=|20| Result=0"))}},
        {TEXT("ReceiveRefineResult"), {16, 9, 1}, {Line(2800, TEXT("Option1=16 Option2=9 Result=1"))}},
        {TEXT("ReceiveShowRefineryCancelInterface"), {}, {Line(2810)}},
        {TEXT("ReceiveConfirmCancelItemResult"), {20, SwordID, 16, 9, Huge, 1},
         {Line(2820, TEXT("ServerID=20 ClassID=1 Option1=16 Option2=9 Zovuz=|3000000000| Result=1"))}},
        {TEXT("ReceiveRefineCancelResult"), {1}, {Line(2830, TEXT("Result=1"))}},
        {TEXT("ReceiveRefineResult"), {16, 9}, {}},
    };
    for (const auto& Case : Cases)
    {
        Recorder.Clear();
        Play(Case.Receiver, Case.Values);
        EXPECT_TEXT_EQ(Recorder.Lines(), Lines(Case.Expected)) << Utf8(Case.Receiver);
    }
}

// The gem stone count is not judged on the way out: 0 and -4 are sent just like 3000000000.
TEST_F(RefineryMarketTest, RefineryRequestsSendTheHeldIdsAndA64BitGemStoneCount)
{
    const SQWORD Huge = SQWORD(3000000000);
    const struct
    {
        std::function<void(NConsoleWnd&)> Request;
        std::initializer_list<FString> Expected;
    } Cases[] = {
        {[](NConsoleWnd& C) { C.RequestConfirmTargetItem(20); }, {TEXT("RequestConfirmTargetItem 20")}},
        {[](NConsoleWnd& C) { C.RequestConfirmRefinerItem(20, 21); }, {TEXT("RequestConfirmRefinerItem 20|21")}},
        {[&](NConsoleWnd& C) { C.RequestConfirmGemStone(20, 21, 22, Huge); },
         {TEXT("RequestConfirmGemStone 20|21|22|3000000000")}},
        {[&](NConsoleWnd& C) { C.RequestRefine(20, 21, 22, Huge); }, {TEXT("RequestRefine 20|21|22|3000000000")}},
        {[](NConsoleWnd& C) { C.RequestRefine(20, 21, 22, 0); }, {TEXT("RequestRefine 20|21|22|0")}},
        {[](NConsoleWnd& C) { C.RequestConfirmGemStone(20, 21, 22, -4); }, {TEXT("RequestConfirmGemStone 20|21|22|-4")}},
        {[](NConsoleWnd& C) { C.RequestConfirmCancelItem(20); }, {TEXT("RequestConfirmCancelItem 20")}},
        {[](NConsoleWnd& C) { C.RequestRefineCancel(20); }, {TEXT("RequestRefineCancel 20")}},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Sent(Case.Request), Lines(Case.Expected));
}

TEST_F(RefineryMarketTest, TheAirStateReachesOnlyTheFlashWindows)
{
    // SetUp already listens to both ids as a script window, so an event sent to both kinds of
    // window would give two lines instead of one.
    Recorder.ListenFlash({3420, 3430});
    Play(TEXT("AirStateOn"), {});
    Play(TEXT("AirStateOff"), {});
    // One event each: the script listening to both ids hears neither.
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({Line(3420), Line(3430)}));
}

TEST_F(RefineryMarketTest, MarketLinesNameTheMerchantAndItemFromTheDirectory)
{
    ItemSlotRecord Sword = Item(5100, SwordID);
    // Becomes the +3 in front of the item name in the expected line.
    Sword.Enchanted = 3;
    Play(TEXT("AddPrivateMarketMerchantInfo"), {300, TEXT("Mira"), TEXT("100"), TEXT("-200"), TEXT("0")});
    Play(TEXT("AddPrivateMarketItemInfo"), {AsValue(Sword)});
    Play(TEXT("OnShowPrivateMarketList"), {});
    Play(TEXT("OnAddPrivateMarketList"), {300, 5100, SQWORD(3000000000)});
    // Without the price the message is too short and adds no line.
    Play(TEXT("OnAddPrivateMarketList"), {300, 5100});
    EXPECT_TEXT_EQ(Recorder.Lines(),
                   Lines({Line(4860), Line(4861, TEXT("merchantName=|Mira| itemName=|+3 Short Sword| itemId=5100 "
                                                      "merchantId=300 price=|3000000000|"))}));
}

// Places arrive as text and lose their fraction towards zero: 100.9 gives 100, -200.9 gives -200
// and not -201, and 0.5 gives 0.
TEST_F(RefineryMarketTest, MovingToAMerchantSendsItsPlaceTruncated)
{
    Play(TEXT("AddPrivateMarketMerchantInfo"), {300, TEXT("Mira"), TEXT("100.9"), TEXT("-200.9"), TEXT("0.5")});
    EXPECT_TEXT_EQ(Sent([](NConsoleWnd& C) { C.RequestMoveToMerchant(300); }),
                   Lines({TEXT("RequestMoveToMerchant 300|100|-200|0")}));
    // Merchant 301 was not announced, so there is no place to send and no request goes out.
    EXPECT_EQ(Sent([](NConsoleWnd& C) { C.RequestMoveToMerchant(301); }).Num(), 0);
    // A place beyond what a 64-bit value holds is sent at the nearest limit.
    Play(TEXT("AddPrivateMarketMerchantInfo"), {302, TEXT("Oswin"), TEXT("2.5"), TEXT("1e30"), TEXT("-1e30")});
    // 1e30 is far above 9223372036854775807, and converting it directly to an integer is undefined
    // in C++, so the limit has to be applied before the conversion.
    EXPECT_TEXT_EQ(Sent([](NConsoleWnd& C) { C.RequestMoveToMerchant(302); }),
                   Lines({TEXT("RequestMoveToMerchant 302|2|9223372036854775807|-9223372036854775808")}));
    EXPECT_TEXT_EQ(Sent([](NConsoleWnd& C) { C.RequestRefreshPrivateMarketInfo(); }),
                   Lines({TEXT("RequestRefreshPrivateMarketInfo")}));
}
