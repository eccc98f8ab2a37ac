// The item auction and consignment sale natives: the values the console's requests receive, the
// registration terms a premium item chooses, and the premium items listed from the inventory.
#include "FeatureNativesTest.h"

#include "ItemData.h"
#include "ItemRecords.h"
#include "Binding/MarketAPI.h"

// Calls script natives with prepared arguments and compares what comes out. A request native ends
// as one line of text, its values joined by "|", which ExpectSendsOn checks for each table row.
// The premium item listing sends nothing and answers with events instead, so its test first fills
// the global item table and the console's inventory, then listens, runs the native and reads the
// event parameters back. Registration builds the arguments that the register cases share, where
// just the last two values vary.
class MarketNativesTest : public FeatureNativesTest
{
protected:
    // The lambda captures both values by copy because it runs after this function has returned.
    static FArguments Registration(INT Period, INT PremiumItemID)
    {
        return [Period, PremiumItemID](FScriptCall& Call) {
            Call.Int(41).String(TEXT("Sword")).Struct(FINT64(5000000000LL)).Struct(FINT64(2)).Int(Period).Int(
                PremiumItemID);
        };
    }
};

// 5000000000 does not fit in 32 bits: cut down to them it would arrive as 705032704, so the
// expected text proves the whole value gets through.
TEST_F(MarketNativesTest, AuctionRequestsCarryTheBidAs64Bits)
{
    ExpectSendsOn<UAuctionAPI>({
        {TEXT("RequestInfoItemAuction"), Ints({7}), {TEXT("RequestInfoItemAuction 7")}},
        {TEXT("RequestBidItemAuction"), [](FScriptCall& Call) { Call.Int(7).Struct(FINT64(5000000000LL)); },
         {TEXT("RequestBidItemAuction 7|5000000000")}},
    });
}

// Without a premium item, periods 1 and -2 pass through unchanged, while 7 becomes 3. A known
// premium item overrides the period: 22353 turns 9 into 4 and 22354 turns 0 into 5. A negative
// item goes out as 0 and leaves the period alone, but the unknown 12345 also goes out as 0 and
// still turns period 1 into 3.
TEST_F(MarketNativesTest, ThePremiumItemChoosesTheRegistrationTerms)
{
    // Period kind, discount flag, premium item.
    ExpectSendsOn<UConsignmentSaleAPI>({
        {TEXT("RequestCommissionRegister"), Registration(1, 0),
         {TEXT("RequestCommissionRegister 41|Sword|5000000000|2|1|0|0")}},
        {TEXT("RequestCommissionRegister"), Registration(-2, -5),
         {TEXT("RequestCommissionRegister 41|Sword|5000000000|2|-2|0|0")}},
        {TEXT("RequestCommissionRegister"), Registration(1, 22351),
         {TEXT("RequestCommissionRegister 41|Sword|5000000000|2|3|1|22351")}},
        {TEXT("RequestCommissionRegister"), Registration(1, 22352),
         {TEXT("RequestCommissionRegister 41|Sword|5000000000|2|3|2|22352")}},
        {TEXT("RequestCommissionRegister"), Registration(9, 22353),
         {TEXT("RequestCommissionRegister 41|Sword|5000000000|2|4|0|22353")}},
        {TEXT("RequestCommissionRegister"), Registration(0, 22354),
         {TEXT("RequestCommissionRegister 41|Sword|5000000000|2|5|0|22354")}},
        {TEXT("RequestCommissionRegister"), Registration(7, 0),
         {TEXT("RequestCommissionRegister 41|Sword|5000000000|2|3|0|0")}},
        {TEXT("RequestCommissionRegister"), Registration(1, 12345),
         {TEXT("RequestCommissionRegister 41|Sword|5000000000|2|3|0|0")}},
    });
}

TEST_F(MarketNativesTest, ConsignmentRequests)
{
    // 1LL << 40 has no bits set in its lower half and -1 has all of them set, so a lost upper half
    // or a lost sign changes the text. The last row expects no request, since that list is built
    // from the inventory.
    ExpectSendsOn<UConsignmentSaleAPI>({
        {TEXT("RequestCommissionInfo"), Ints({12}), {TEXT("RequestCommissionInfo 12")}},
        {TEXT("RequestCommissionList"),
         [](FScriptCall& Call) { Call.Int(1).Int(-1).Int(3).Int(4).String(TEXT("blade")); },
         {TEXT("RequestCommissionList 1|-1|3|4|blade")}},
        {TEXT("RequestCommissionBuyInfo"), [](FScriptCall& Call) { Call.Struct(FINT64(1LL << 40)).Int(2); },
         {TEXT("RequestCommissionBuyInfo 1099511627776|2")}},
        {TEXT("RequestCommissionBuyItem"), [](FScriptCall& Call) { Call.Struct(FINT64(-1)).Int(2); },
         {TEXT("RequestCommissionBuyItem -1|2")}},
        {TEXT("RequestCommissionDelete"), [](FScriptCall& Call) { Call.Struct(FINT64(9)).Int(3).Int(4); },
         {TEXT("RequestCommissionDelete 9|3|4")}},
        {TEXT("RequestCommissionCancel"), {}, {TEXT("RequestCommissionCancel")}},
        {TEXT("RequestCommissionRegisteredItem"), {}, {TEXT("RequestCommissionRegisteredItem")}},
        {TEXT("RequestCommissionRegistrableItemList"), {}, {TEXT("RequestCommissionRegistrableItemList")}},
        {TEXT("RequestCommissionSellingPremiumItemList"), {}, {}},
    });
    EXPECT_EQ((CallOn<UConsignmentSaleAPI, INT>(TEXT("GetCommissionSellerID"))), 2670);
}

TEST_F(MarketNativesTest, ThePremiumItemsHeldAreListedInClassIDOrder)
{
    constexpr INT ListEvent = 5498;
    constexpr INT ItemEvent = 5499;
    GQvGameData->SetSystemString(5076, TEXT("Week Pass"));
    // The higher class ID goes in first, so a list in order of insertion would fail the checks
    // below.
    for (const INT ClassID : {22354, 22351})
    {
        FQvItemDataBase Row;
        Row.Name = TEXT("Premium");
        GQvItemData->SetItemData(ClassID, Row);
        ItemSlotRecord Record;
        Record.ServerID = ClassID - 22000;
        Record.ClassID = ClassID;
        Record.ItemNum = 1;
        Console->AddInventoryItem(Record);
    }
    Listen({ListEvent, ItemEvent});
    RunOn<UConsignmentSaleAPI>(TEXT("RequestCommissionSellingPremiumItemList"));
    // The list event comes once, with an empty parameter text; the items follow in events of their
    // own.
    EXPECT_TEXT_EQ(EventParams(ListEvent), TArray<FString>{FString()});
    const TArray<FString> Items = EventParams(ItemEvent);
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(Items.Num(), 2);
    EXPECT_TEXT_EQ(ParamValue(Items[0], TEXT("ID")), FString(TEXT("22351")));
    // The name is system string 5076, not the "Premium" of the item's own row.
    EXPECT_TEXT_EQ(ParamValue(Items[0], TEXT("Name")), FString(TEXT("Week Pass")));
    EXPECT_TEXT_EQ(ParamValue(Items[0], TEXT("Discount")), FString(TEXT("7")));
    EXPECT_TEXT_EQ(ParamValue(Items[1], TEXT("ID")), FString(TEXT("22354")));
    EXPECT_TEXT_EQ(ParamValue(Items[1], TEXT("Expired")), FString(TEXT("30")));
    // The same period kind that registering with 22354 sends.
    EXPECT_TEXT_EQ(ParamValue(Items[1], TEXT("Period")), FString(TEXT("5")));
    // The item table is global, so these rows would otherwise outlast the test.
    GQvItemData->Clear();
}
