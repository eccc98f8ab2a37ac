// URecipeAPI and URefineryAPI: the values each recipe-book, manufacturing-shop and refinery request
// reaches the network object with, the offerings and counts as 64-bit values, and the ids that
// send nothing.
#include "RequestNativesTest.h"

#include "ClassNatives.h"
#include "Binding/RecipeAPI.h"
#include "Binding/ScriptStructsItem.h"

#include <memory>

namespace
{
// The tests push recipe ids, item ids, offerings and list texts into the recipe and refinery
// natives and compare the requests with the expected value lists. Small builders make the script
// structs, and lambdas wrap them into argument fillers for the ExpectSends tables. Self starts at
// the URecipeAPI instance and is moved to the URefineryAPI one for the refinery rows. Item ids
// share one class id, and it is the server id that shows up in the requests.
FItemID RecipeItem(INT ServerID)
{
    FItemID ID;
    ID.ClassID = 900;
    ID.ServerID = ServerID;
    return ID;
}

// The count is split over two fields, the high half in OfferingValue2 and the low half in
// OfferingValue3. A count of 10 becomes 0 and 10, and 4294967296 becomes 1 and 0. With the fields
// swapped, 10 would be read as 42949672960.
FOfferingItemList Offer(INT Value, SQWORD Count)
{
    const FINT64 Halves(Count);
    FOfferingItemList Entry;
    Entry.OfferingValue1 = Value;
    Entry.OfferingValue2 = Halves.HighValue;
    Entry.OfferingValue3 = Halves.LowValue;
    return Entry;
}
}

class RecipeAPITest : public RequestNativesTest
{
protected:
    void SetUp() override
    {
        RequestNativesTest::SetUp();
        Self = Recipes.get();
    }

    static FArguments Recipe(INT ServerID)
    {
        return [=](FScriptCall& Call) { Call.Struct(RecipeItem(ServerID)); };
    }

    std::unique_ptr<URecipeAPI> Recipes = std::make_unique<URecipeAPI>();
    std::unique_ptr<URefineryAPI> Refinery = std::make_unique<URefineryAPI>();
};

TEST_F(RecipeAPITest, BookAndShopRequestsSendTheirIdsOnlyFromOne)
{
    // Ids of 0 and -1 are refused. The shop's make-info native takes two ids and is tried with
    // each of them at 0 in turn, since either one is enough to stop the request.
    ExpectSends({
        {TEXT("RequestRecipeBookOpen"), Ints({1}), {TEXT("RequestRecipeBookOpen 1")}},
        {TEXT("RequestRecipeItemDelete"), Recipe(44), {TEXT("RequestRecipeItemDelete 44")}},
        {TEXT("RequestRecipeItemDelete"), Recipe(0), {}},
        {TEXT("RequestRecipeItemMakeInfo"), Recipe(44), {TEXT("RequestRecipeItemMakeInfo 44")}},
        {TEXT("RequestRecipeItemMakeInfo"), Recipe(-1), {}},
        {TEXT("RequestRecipeShopSellList"), Ints({7}), {TEXT("RequestRecipeShopSellList 7")}},
        {TEXT("RequestRecipeShopSellList"), Ints({0}), {}},
        {TEXT("RequestRecipeShopMakeInfo"), Ints({7, 5}), {TEXT("RequestRecipeShopMakeInfo 7|5")}},
        {TEXT("RequestRecipeShopMakeInfo"), Ints({0, 5}), {}},
        {TEXT("RequestRecipeShopMakeInfo"), Ints({7, 0}), {}},
        {TEXT("RequestRecipeShopMessageSet"), Text(TEXT("Cheap swords")), {TEXT("RequestRecipeShopMessageSet Cheap swords")}},
        {TEXT("RequestRecipeShopManageQuit"), {}, {TEXT("RequestRecipeShopManageQuit")}},
    });
}

TEST_F(RecipeAPITest, OfferingsGoOutAsValueAndSixtyFourBitCount)
{
    TArray<FOfferingItemList> None;
    TArray<FOfferingItemList> Two;
    Two.AddItem(Offer(5, 10));
    Two.AddItem(Offer(6, 4294967296LL));
    // The offering is captured by reference, so the filler refers to the caller's array itself;
    // None and Two have to outlive the ExpectSends call.
    const auto MakeSelf = [](INT RecipeID, TArray<FOfferingItemList>& Offering) -> FArguments {
        return [=, &Offering](FScriptCall& Call) { Call.Int(RecipeID).Int(3).Variable(Offering); };
    };
    // The shop order: owner and recipe ids, the fee, a value and the offering.
    const auto MakeDoWithIds = [](INT OwnerID, INT RecipeID, TArray<FOfferingItemList>& Offering) -> FArguments {
        return [=, &Offering](FScriptCall& Call) {
            // The fee needs both halves: 5000000000 is high 1 and low 705032704.
            Call.Int(OwnerID).Int(RecipeID).Struct(FINT64(5000000000LL)).Int(2).Variable(Offering);
        };
    };
    // An empty offering doesn't stop a request, which then ends after the value before it. A
    // recipe or owner id of 0 does stop it, whatever is offered. The pairs follow without a count
    // of their own: 5|10|6|4294967296 are two entries.
    ExpectSends({
        {TEXT("RequestRecipeItemMakeSelf"), MakeSelf(9, None), {TEXT("RequestRecipeItemMakeSelf 9|3")}},
        {TEXT("RequestRecipeItemMakeSelf"), MakeSelf(9, Two), {TEXT("RequestRecipeItemMakeSelf 9|3|5|10|6|4294967296")}},
        {TEXT("RequestRecipeItemMakeSelf"), MakeSelf(0, Two), {}},
        {TEXT("RequestRecipeShopMakeDo"), MakeDoWithIds(7, 9, Two),
         {TEXT("RequestRecipeShopMakeDo 7|9|5000000000|2|5|10|6|4294967296")}},
        {TEXT("RequestRecipeShopMakeDo"), MakeDoWithIds(0, 9, Two), {}},
        {TEXT("RequestRecipeShopMakeDo"), MakeDoWithIds(7, 0, None), {}},
    });
    // The natives only read the script's array; its two entries are still there after all the
    // rows.
    EXPECT_EQ(Two.Num(), 2);
}

TEST_F(RecipeAPITest, TheShopListIsSentAsCountAndPairs)
{
    // The literals are split after \x7F because a hex escape takes in every hex digit that
    // follows, and "100" would become part of it. Max gives the number of pairs and goes out
    // first: Max=3 with just ServerID_0 sends 3, then 11 and five zeros.
    ExpectSends({
        {TEXT("RequestRecipeShopListSet"), Text(TEXT("Max=2 ServerID_0=11 Price_0=\x7F" "100\x7F ServerID_1=12 Price_1=\x7F" "5000000000\x7F")),
         {TEXT("RequestRecipeShopListSet 2|11|100|12|5000000000")}},
        {TEXT("RequestRecipeShopListSet"), Text(TEXT("Max=0")), {TEXT("RequestRecipeShopListSet 0")}},
        // A missing key sends 0 for its value.
        {TEXT("RequestRecipeShopListSet"), Text(TEXT("Max=1 ServerID_0=11 Other=1")), {TEXT("RequestRecipeShopListSet 1|11|0")}},
        // Entries past the text's keys are sent as zeros.
        {TEXT("RequestRecipeShopListSet"), Text(TEXT("Max=3 ServerID_0=11")),
         {TEXT("RequestRecipeShopListSet 3|11|0|0|0|0|0")}},
    });
}

TEST_F(RecipeAPITest, RefineryRequestsSendServerIdsAndTheGemStoneCount)
{
    Self = Refinery.get();
    const auto Items = [](std::initializer_list<INT> ServerIDs) -> FArguments {
        // The numbers are copied into a vector because an initializer_list doesn't own its
        // elements, and they would be gone by the time the filler runs.
        return [Copy = std::vector<INT>(ServerIDs)](FScriptCall& Call) {
            for (INT ServerID : Copy)
                Call.Struct(RecipeItem(ServerID));
        };
    };
    // The three items are pushed first and the count after them. The inner lambda holds copies of
    // both, so it stays valid after this one returns.
    const auto GemStones = [&](SQWORD Count) -> FArguments {
        const FArguments Three = Items({21, 22, 23});
        return [=](FScriptCall& Call) {
            Three(Call);
            Call.Struct(FINT64(Count));
        };
    };
    // The Confirm natives go out under a name with "Request" put in front, while the two refine
    // natives keep their own. Server ids are sent in the order the items were pushed.
    ExpectSends({
        {TEXT("ConfirmTargetItem"), Items({21}), {TEXT("RequestConfirmTargetItem 21")}},
        {TEXT("ConfirmRefinerItem"), Items({21, 22}), {TEXT("RequestConfirmRefinerItem 21|22")}},
        {TEXT("ConfirmGemStone"), GemStones(4294967296LL), {TEXT("RequestConfirmGemStone 21|22|23|4294967296")}},
        {TEXT("RequestRefine"), GemStones(25), {TEXT("RequestRefine 21|22|23|25")}},
        // A gem stone count below 1 goes as the script gives it.
        {TEXT("ConfirmGemStone"), GemStones(0), {TEXT("RequestConfirmGemStone 21|22|23|0")}},
        {TEXT("RequestRefine"), GemStones(-4), {TEXT("RequestRefine 21|22|23|-4")}},
        {TEXT("ConfirmCancelItem"), Items({21}), {TEXT("RequestConfirmCancelItem 21")}},
        {TEXT("RequestRefineCancel"), Items({21}), {TEXT("RequestRefineCancel 21")}},
    });
}

TEST_F(RecipeAPITest, BothClassesBindEveryNative)
{
    // The lookup is by name alone, so these checks need no arguments and send nothing.
    for (const TCHAR* Native :
         {TEXT("RequestRecipeBookOpen"), TEXT("RequestRecipeItemDelete"), TEXT("RequestRecipeItemMakeInfo"),
          TEXT("RequestRecipeItemMakeSelf"), TEXT("RequestRecipeShopListSet"), TEXT("RequestRecipeShopMakeDo"),
          TEXT("RequestRecipeShopMakeInfo"), TEXT("RequestRecipeShopManageQuit"), TEXT("RequestRecipeShopMessageSet"),
          TEXT("RequestRecipeShopSellList")})
        EXPECT_TRUE(TClassNatives<URecipeAPI>::Binds(Native)) << Utf8(Native);
    for (const TCHAR* Native : {TEXT("ConfirmCancelItem"), TEXT("ConfirmGemStone"), TEXT("ConfirmRefinerItem"),
                                TEXT("ConfirmTargetItem"), TEXT("RequestRefine"), TEXT("RequestRefineCancel")})
        EXPECT_TRUE(TClassNatives<URefineryAPI>::Binds(Native)) << Utf8(Native);
}
