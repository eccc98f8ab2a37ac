// The item requests: what each hands to the engine's network object, unchanged, whatever the
// amounts, counts and ids are (the server judges them).
#include "ItemHandlerTest.h"

#include "Console/ClientPackets.h"

#include <functional>

// Calls the console's item requests one at a time and compares what the engine's network handler
// recorded with an expected line. One table holds requests that take a parameter stack, reached
// through member pointers; another holds requests with typed arguments, wrapped in callables. A
// request that sends a packet is checked by its bytes instead. The rows of a table share one
// console and run from top to bottom, so state set by a row is still there for the rows below it.
class ItemRequestsTest : public ItemHandlerTest
{
protected:
    // Runs the request and answers the line it sent, or "" when it sent nothing.
    FString Sent(const std::function<void(NConsoleWnd&)>& Request)
    {
        // The handler keeps adding to its record, so without this the lines of earlier rows would
        // be counted with this one and break the limit of one.
        Engine.GetNetworkHandler()->ClearRequests();
        Request(*Console);
        const TArray<FString> Sent = Requests();
        EXPECT_LE(Sent.Num(), 1);
        return Sent.Num() ? Sent[0] : FString();
    }
};

// Each row puts its values on a stack and expects them back in the same order, joined by bars.
// Nothing is checked against the leading count: {2, 101, 5} announces two entries, holds one and
// still goes out as 2|101|5. Negative amounts, an empty list and text in place of a number pass
// the same way.
TEST_F(ItemRequestsTest, StackRequestsPassTheirListsUnchanged)
{
    using FRequest = void (NConsoleWnd::*)(QvParamStack&);
    // Needs more than 32 bits: cut to the low 32 it would read 1705032704, so a narrowing on the
    // way shows in the sent line.
    const SQWORD Huge = SQWORD(6000000000);
    const struct
    {
        FRequest Request;
        // The arrays behind these lists live as long as Cases because the table is initialised as
        // an aggregate. Giving the struct a constructor would end that lifetime early and leave
        // the lists dangling.
        std::initializer_list<FStackValue> Values;
        const TCHAR* Expected;
    } Cases[] = {
        {&NConsoleWnd::RequestWarehouseDeposit, {2, 101, Huge, 102, 1}, TEXT("RequestWarehouseDeposit 2|101|6000000000|102|1")},
        {&NConsoleWnd::RequestWarehouseDeposit, {1, 101, 0}, TEXT("RequestWarehouseDeposit 1|101|0")},
        {&NConsoleWnd::RequestWarehouseDeposit, {2, 101, 5}, TEXT("RequestWarehouseDeposit 2|101|5")},
        {&NConsoleWnd::RequestWarehouseWithdraw, {1, 101, -3}, TEXT("RequestWarehouseWithdraw 1|101|-3")},
        {&NConsoleWnd::RequestWarehouseWithdraw, {0}, TEXT("RequestWarehouseWithdraw 0")},
        {&NConsoleWnd::RequestPackageSendableItemList, {77}, TEXT("RequestPackageSendableItemList 77")},
        {&NConsoleWnd::RequestPackageSendableItemList, {Huge}, TEXT("RequestPackageSendableItemList 6000000000")},
        {&NConsoleWnd::RequestPackageSend, {77, 1, 101, 9}, TEXT("RequestPackageSend 77|1|101|9")},
        {&NConsoleWnd::RequestPackageSend, {77, 1, 101, TEXT("nine")}, TEXT("RequestPackageSend 77|1|101|nine")},
        {&NConsoleWnd::RequestRefundItem, {300, 2, 0, 4}, TEXT("RequestRefundItem 300|2|0|4")},
        {&NConsoleWnd::RequestRefundItem, {300, 1, -1}, TEXT("RequestRefundItem 300|1|-1")},
        {&NConsoleWnd::RequestBuyItem, {300, 1, ZovuzID, Huge}, TEXT("RequestBuyItem 300|1|57|6000000000")},
        {&NConsoleWnd::RequestBuyItem, {300, -1}, TEXT("RequestBuyItem 300|-1")},
        {&NConsoleWnd::RequestSellItem, {300, 1, 20, SwordID, 1}, TEXT("RequestSellItem 300|1|20|1|1")},
        {&NConsoleWnd::RequestSellItem, {300, 1, 20, SwordID, -1}, TEXT("RequestSellItem 300|1|20|1|-1")},
        {&NConsoleWnd::RequestPreviewItem, {300, 31, 2, SwordID, ShirtID}, TEXT("RequestPreviewItem 300|31|2|1|10")},
        {&NConsoleWnd::RequestBuySeed, {5, 1, 5016, 3}, TEXT("RequestBuySeed 5|1|5016|3")},
        {&NConsoleWnd::RequestBuySeed, {5}, TEXT("RequestBuySeed 5")},
        {&NConsoleWnd::RequestUnequipItem, {0x4000}, TEXT("RequestUnequipItem 16384")},
        {&NConsoleWnd::AnswerTradeRequest, {1}, TEXT("AnswerTradeRequest 1")},
    };
    for (const auto& Case : Cases)
    {
        QvParamStack Stack = MakeStack(Case.Values);
        const FString Line = Sent([&Stack, &Case](NConsoleWnd& Target) { (Target.*Case.Request)(Stack); });
        EXPECT_TEXT_EQ(Line, FString(Case.Expected)) << Utf8(Case.Expected);
    }
}

// The argument lists differ from request to request, so each row wraps its call in a callable for
// Sent to run. Zero, negative and 64-bit amounts have to arrive as given; an amount of zero does
// not hold the request back.
TEST_F(ItemRequestsTest, DirectRequestsSendTheirValuesWhateverTheAmount)
{
    // Requests that take a whole item send its id and its amount, here 20|5000000000; the class ID
    // is not part of the line.
    ItemSlotRecord Stack = Item(20, ZovuzID, SQWORD(5000000000));
    ItemSlotRecord Nothing = Item(20, ZovuzID, 0);
    const struct
    {
        std::function<void(NConsoleWnd&)> Request;
        const TCHAR* Expected;
    } Cases[] = {
        {[](NConsoleWnd& C) { C.RequestItemList(); }, TEXT("RequestItemList")},
        {[](NConsoleWnd& C) { C.RequestUseItem(20); }, TEXT("RequestUseItem 20|0")},
        // On a server for adults only the player's PK mode goes with the use.
        {[](NConsoleWnd& C) {
             // Both settings must come before the use, which takes the mode as it stands at that
             // moment: 1 here, 0 in the row above. They are made on the shared console, so a use
             // that expects 0 belongs before this row.
             C.SetServerAgeLimit(1);
             C.EnablePKMode();
             C.RequestUseItem(20);
         },
         TEXT("RequestUseItem 20|1")},
        {[&](NConsoleWnd& C) { C.RequestDropItem(Stack, 1.5f, -2.f, 3.f); },
         TEXT("RequestDropItem 20|5000000000|1.5|-2.0|3.0")},
        {[&](NConsoleWnd& C) { C.RequestDropItem(Nothing, 0.f, 0.f, 0.f); }, TEXT("RequestDropItem 20|0|0.0|0.0|0.0")},
        {[&](NConsoleWnd& C) { C.RequestDestroyItem(Stack); }, TEXT("RequestDestroyItem 20|5000000000")},
        {[&](NConsoleWnd& C) { C.RequestDestroyItem(Nothing); }, TEXT("RequestDestroyItem 20|0")},
        {[](NConsoleWnd& C) { C.RequestCrystallizeItem(21, 1); }, TEXT("RequestCrystallizeItem 21|1")},
        {[](NConsoleWnd& C) { C.RequestCrystallizeItem(21, SQWORD(-4294967296)); },
         TEXT("RequestCrystallizeItem 21|-4294967296")},
        {[](NConsoleWnd& C) { C.RequestCrystallizeItemCancel(); }, TEXT("RequestCrystallizeItemCancel")},
        {[&](NConsoleWnd& C) { C.RequestAddTradeItem(Stack); }, TEXT("RequestAddTradeItem 20|5000000000")},
        {[&](NConsoleWnd& C) { C.RequestAddTradeItem(Nothing); }, TEXT("RequestAddTradeItem 20|0")},
        {[](NConsoleWnd& C) { C.RequestTradeDone(1); }, TEXT("RequestTradeDone 1")},
        {[](NConsoleWnd& C) { C.RequestEnchantItem(20, 21); }, TEXT("RequestEnchantItem 20|21")},
        {[](NConsoleWnd& C) { C.RequestExTryToPutEnchantTargetItem(20); }, TEXT("RequestExTryToPutEnchantTargetItem 20")},
        {[](NConsoleWnd& C) { C.RequestExTryToPutEnchantSupportItem(20, 21); },
         TEXT("RequestExTryToPutEnchantSupportItem 20|21")},
        {[](NConsoleWnd& C) { C.RequestExAddEnchantScrollItem(20, 21); }, TEXT("RequestExAddEnchantScrollItem 20|21")},
        {[](NConsoleWnd& C) { C.RequestExRemoveEnchantSupportItem(); }, TEXT("RequestExRemoveEnchantSupportItem")},
        {[](NConsoleWnd& C) { C.RequestExCancelEnchantItem(); }, TEXT("RequestExCancelEnchantItem")},
        {[](NConsoleWnd& C) { C.RequestNewEnchantPushOne(20); }, TEXT("RequestNewEnchantPushOne 20")},
        {[](NConsoleWnd& C) { C.RequestNewEnchantPushTwo(21); }, TEXT("RequestNewEnchantPushTwo 21")},
        {[](NConsoleWnd& C) { C.RequestNewEnchantRemoveOne(20); }, TEXT("RequestNewEnchantRemoveOne 20")},
        {[](NConsoleWnd& C) { C.RequestNewEnchantRemoveTwo(21); }, TEXT("RequestNewEnchantRemoveTwo 21")},
        {[](NConsoleWnd& C) { C.RequestNewEnchantTry(); }, TEXT("RequestNewEnchantTry")},
        {[](NConsoleWnd& C) { C.RequestNewEnchantClose(); }, TEXT("RequestNewEnchantClose")},
        {[](NConsoleWnd& C) { C.RequestEnchantItemAttribute(20, SQWORD(3000000000)); },
         TEXT("RequestEnchantItemAttribute 20|3000000000")},
        {[](NConsoleWnd& C) { C.RequestEnchantItemAttribute(20, 0); }, TEXT("RequestEnchantItemAttribute 20|0")},
        {[](NConsoleWnd& C) { C.RequestRemoveItemAttribute(20, 3); }, TEXT("RequestRemoveItemAttribute 20|3")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_TEXT_EQ(Sent(Case.Request), FString(Case.Expected)) << Utf8(Case.Expected);
    }
}

TEST_F(ItemRequestsTest, TheRetryPacketCarriesItsTwoIds)
{
    qv::C_EX_ENCHANT_RETRY_TO_PUT_ITEMS_INFO Packet;
    Packet.nFirst = 20;
    Packet.nSecond = 21;
    Console->RequestNewEnchantRetryToPutItems(Packet);
    // A reference into the handler's own list, so no request may be sent or cleared between here
    // and the last check.
    const FNetworkRequest& Request = Engine.GetNetworkHandler()->GetRequests().Last();
    EXPECT_TEXT_EQ(Request.Operation, FString(TEXT("RequestNewEnchantRetryToPutItems")));
    // The two ids as 32-bit values with the low byte first: 20 gives 20, 0, 0, 0 and 21 starts at
    // the fifth byte.
    const BYTE Expected[] = {20, 0, 0, 0, 21, 0, 0, 0};
    // ASSERT ends the test on a wrong size, so memcmp cannot read past the end of a shorter
    // packet.
    ASSERT_EQ(Request.PacketBytes.Num(), 8);
    EXPECT_EQ(memcmp(Request.PacketBytes.GetData(), Expected, 8), 0);
}
