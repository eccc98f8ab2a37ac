// The multisell and private store receivers and requests: the events each receiver raises with
// their keys in order, and what each request hands to the engine's network object.
#include "ItemHandlerTest.h"
#include "PlayerPawn.h"

#include "Handlers/StoreEvents.h"
#include "UserRecord.h"
#include "WorldView.h"

#include <functional>

namespace
{
// Drives receivers through Play and reads back the events that Recorder heard, then drives
// requests through Sent and reads back the lines that reached the network object. The tests are
// mostly tables: a row names what to run, the values on its stack and the exact lines expected, so
// a changed key, a changed order or an extra event fails the comparison.
class TradeListReceiversTest : public ItemHandlerTest
{
protected:
    void SetUp() override
    {
        ItemHandlerTest::SetUp();
        // Both ids of a multisell pair are listened to, the base id and the one after it, so a
        // receiver that picks the wrong half of its pair shows up as a different line instead of
        // as silence.
        Recorder.Listen({MultiSellListBeginEvent, MultiSellListBeginEvent + 1, MultiSellListEntryEvent,
                         MultiSellListEntryEvent + 1, MultiSellListItemAEvent, MultiSellListItemAEvent + 1,
                         MultiSellListItemBEvent, MultiSellListItemBEvent + 1, MultiSellListEndEvent,
                         MultiSellListEndEvent + 1, MultiSellResultEvent, PrivateStoreListStartEvent,
                         PrivateStoreItemEvent, PrivateStoreBuyingResultEvent, PrivateStoreSellingResultEvent,
                         CalculatorEvent});
    }

    // Builds the expected keys with the same helper the item receivers are compared against. The
    // table therefore checks which arguments a receiver hands on, while the two direct checks at
    // the end of the multisell test look at the key text itself.
    static FString MultiSellKeys(INT InfoID, const ItemSlotRecord& Record, INT BuyType, INT VariantFlag)
    {
        NCParam Param;
        NWndUtil::MultiSellItemInfoToNCParam(InfoID, Record, Param, BuyType, VariantFlag);
        FString Text = Param.GetText();
        for (INT Index = 0; Index < Text.Len(); ++Index)
        {
            // Param text marks off its string values with 0x7F, while the expected lines are
            // written with a bar, so the two forms have to be brought together before they can be
            // compared.
            if (Text[Index] == 0x7F)
                Text[Index] = TEXT('|');
        }
        return Text;
    }

    // Runs the request and answers the lines it sent.
    TArray<FString> Sent(const std::function<void(NConsoleWnd&)>& Request)
    {
        // Requests left from an earlier call would otherwise be counted with the lines of this
        // one.
        Engine.GetNetworkHandler()->ClearRequests();
        Request(*Console);
        return Requests();
    }
};
}

TEST_F(TradeListReceiversTest, MultisellReceiversRaiseTheirEventPairWithTheirKeysInOrder)
{
    ItemSlotRecord Sword = Item(0, SwordID, 2);
    // A value that can be recognised in the text: the check after the loop looks for
    // Probability=35.
    Sword.MultiSellProbability = 35;
    // The six options are the bits of the fifth value, lowest first. 0x21 is 100001 in binary, so
    // bit 0 (ShowEnsoul) and bit 5 (ShowAll) are 1 and the four between them are 0.
    const FString Options = TEXT("ShowEnsoul=1 KeepEnsoul=0 KeepEnchant=0 ShapeShift=0 VariationItem=0 ShowAll=1");
    // In the begin rows the fourth value picks the event, 0 giving 2530 and 1 giving 2531.
    // ShowType keeps the low eight bits, so 0x1FF arrives as 255, and the last value is reduced to
    // a flag, so 7 becomes ShowVariationItem=1. The result row with 5000000000 shows that points
    // are carried in 64 bits.
    const struct
    {
        const TCHAR* Receiver;
        std::initializer_list<FStackValue> Values;
        // An empty list means that the receiver must raise nothing, not that the row goes
        // unchecked.
        std::initializer_list<FString> Expected;
    } Cases[] = {
        {TEXT("MultiSellInfoListBegin"), {501, 0x1FF, 1, 0, 0x21, 7},
         {Line(2530, TEXT("MultiSellGroupID=501 ShowType=255 Repeat=1 ShowVariationItem=1 ") + Options)}},
        {TEXT("MultiSellInfoListBegin"), {501, 2, 0, 1, 0x21, 0},
         {Line(2531, TEXT("MultiSellGroupID=501 ShowType=2 Repeat=0 ShowVariationItem=0 ") + Options)}},
        {TEXT("MultiSellInfoListEntry"), {9, -1, AsValue(Sword), 0}, {Line(2535, MultiSellKeys(9, Sword, -1, 0))}},
        {TEXT("MultiSellInfoListEntry"), {9, 0, AsValue(Sword), 1}, {Line(2536, MultiSellKeys(9, Sword, 0, 1))}},
        {TEXT("MultiSellInfoListItemA"), {9, AsValue(Sword), 1}, {Line(2541, MultiSellKeys(9, Sword, -1, 1))}},
        {TEXT("MultiSellInfoListItemB"), {9, AsValue(Sword), 0}, {Line(2550, MultiSellKeys(9, Sword, -1, 0))}},
        {TEXT("MultiSellInfoListEnd"), {0}, {Line(2560)}},
        {TEXT("MultiSellInfoListEnd"), {2}, {Line(2561)}},
        {TEXT("MultiSellResult"), {1, 0}, {Line(2565, TEXT("Success=1 NumPoint=0"))}},
        {TEXT("MultiSellResult"), {1, 2, 3, SQWORD(5000000000), 4, 6},
         {Line(2565, TEXT("Success=1 NumPoint=2 Type0=|3| Point0=|5000000000| Type1=|4| Point1=|6|"))}},
        // A count beyond the values that follow, or a negative one, changes nothing.
        {TEXT("MultiSellResult"), {1, 3, 3, 4}, {}},
        {TEXT("MultiSellResult"), {1, -1}, {}},
    };
    for (const auto& Case : Cases)
    {
        // Events pile up in the recorder, so a row has to start from an empty one to be compared
        // on its own.
        Recorder.Clear();
        Play(Case.Receiver, Case.Values);
        EXPECT_TEXT_EQ(Recorder.Lines(), Lines(Case.Expected)) << Utf8(Case.Receiver);
    }
    // The entry by class id carries the item's counts and, in the other variant, its probability.
    EXPECT_NE(MultiSellKeys(9, Sword, -1, 1).InStr(TEXT("Probability=35")), INDEX_NONE);
    // With 0 in place of -1 as the buy type, the class id key is left out altogether.
    EXPECT_EQ(MultiSellKeys(9, Sword, 0, 1).InStr(TEXT("ClassID")), INDEX_NONE);
}

TEST_F(TradeListReceiversTest, PrivateStoreReceiversNameTheirListAndPane)
{
    const ItemSlotRecord Sword = Item(20, SwordID);
    const ItemSlotRecord Shirt = Item(21, ShirtID);
    // Two ways for a record to name no item: a class id of -1 here, and an id outside the item
    // data below. The add receivers skip both without raising an event.
    const ItemSlotRecord Missing = Item(22, -1);
    const ItemSlotRecord Unknown = Item(23, UnknownID);
    // The line of an added item: the list it belongs to, the pane it goes in, then the item's own
    // keys.
    const auto StoreLine = [](const TCHAR* Type, const TCHAR* Target, const ItemSlotRecord& Record) {
        return Line(2130, FString::Printf(TEXT("type=|%s| target=|%s| "), Type, Target) + Keys(Record));
    };
    // The two manage receivers take a pair of records, the first for topList and the second for
    // bottomList, and drop a bad one without losing the other. Amounts are 64-bit: 3000000000 is
    // past the signed 32-bit range, and 4294967296 is 2 to the power 32, which would read as 0 if
    // cut to 32 bits. A start message with its last value missing raises nothing.
    const struct
    {
        const TCHAR* Receiver;
        std::initializer_list<FStackValue> Values;
        std::initializer_list<FString> Expected;
    } Cases[] = {
        {TEXT("StartPrivateStoreList"), {70, 1, SQWORD(3000000000), 12},
         {Line(2120, TEXT("type=|buy| userID=70 bulk=1 zovuz=|3000000000| nInventoryItemCount=12"))}},
        {TEXT("StartPrivateStoreManageList"), {70, 0, 50},
         {Line(2120, TEXT("type=|sellList| userID=70 bulk=0 zovuz=|50|"))}},
        {TEXT("StartPrivateStoreBuyList"), {70, 50, 4},
         {Line(2120, TEXT("type=|sell| userID=70 zovuz=|50| nInventoryItemCount=4"))}},
        {TEXT("StartPrivateStoreBuyManageList"), {70, 50}, {Line(2120, TEXT("type=|buyList| userID=70 zovuz=|50|"))}},
        {TEXT("StartPrivateStoreBuyManageList"), {70}, {}},
        {TEXT("AddPrivateStoreList"), {AsValue(Sword)}, {StoreLine(TEXT("buy"), TEXT("topList"), Sword)}},
        {TEXT("AddPrivateStoreList"), {AsValue(Missing)}, {}},
        {TEXT("AddPrivateStoreBuyList"), {AsValue(Sword)}, {StoreLine(TEXT("sell"), TEXT("topList"), Sword)}},
        {TEXT("AddPrivateStoreBuyList"), {AsValue(Unknown)}, {}},
        {TEXT("AddPrivateStoreManageList"), {AsValue(Sword), AsValue(Shirt)},
         {StoreLine(TEXT("sellList"), TEXT("topList"), Sword), StoreLine(TEXT("sellList"), TEXT("bottomList"), Shirt)}},
        {TEXT("AddPrivateStoreManageList"), {AsValue(Missing), AsValue(Shirt)},
         {StoreLine(TEXT("sellList"), TEXT("bottomList"), Shirt)}},
        {TEXT("AddPrivateStoreBuyManageList"), {AsValue(Sword), AsValue(Unknown)},
         {StoreLine(TEXT("buyList"), TEXT("topList"), Sword)}},
        {TEXT("OnReceiveExPrivateStoreBuyingResult"), {57, SQWORD(4294967296), TEXT("Mira")},
         {Line(10220, TEXT("ItemID=57 Amount=|4294967296| CharName=|Mira|"))}},
        {TEXT("OnReceiveExPrivateStoreSellingResult"), {57, 3, TEXT("Mira")},
         {Line(10221, TEXT("ItemID=57 Amount=|3| CharName=|Mira|"))}},
        {TEXT("ShowCalc"), {4393}, {Line(1700)}},
        {TEXT("ShowCalc"), {4392}, {}},
    };
    for (const auto& Case : Cases)
    {
        Recorder.Clear();
        Play(Case.Receiver, Case.Values);
        EXPECT_TEXT_EQ(Recorder.Lines(), Lines(Case.Expected)) << Utf8(Case.Receiver);
    }
}

TEST_F(TradeListReceiversTest, StoreListRequestsPassTheirStacksUnchanged)
{
    using FRequest = INT (NConsoleWnd::*)(QvParamStack&);
    // Too large for 32 bits, so the full digits in the sent line prove that the value was not
    // narrowed on the way.
    const SQWORD Huge = SQWORD(6000000000);
    // The rows include a 0, negative amounts and stacks of different lengths for the same request:
    // 19 and 20 values for the buy list, 13 and 14 for the sell. They are expected to go out as
    // they came, because these requests leave the judging to the server.
    const struct
    {
        // A pointer to the member function lets one loop call the different requests on the
        // console that Sent passes in.
        FRequest Request;
        std::initializer_list<FStackValue> Values;
        const TCHAR* Expected;
    } Cases[] = {
        {&NConsoleWnd::RequestPrivateStoreSellListSet, {1, 1, 101, 5, Huge},
         TEXT("RequestPrivateStoreSellListSet 1|1|101|5|6000000000")},
        {&NConsoleWnd::RequestPrivateStoreSellListSet, {0, 1, 101, 0, 10}, TEXT("RequestPrivateStoreSellListSet 0|1|101|0|10")},
        {&NConsoleWnd::RequestPrivateStoreSellListSet, {0, 1, 101, 5, -1}, TEXT("RequestPrivateStoreSellListSet 0|1|101|5|-1")},
        {&NConsoleWnd::RequestPrivateStoreSellListSet, {0, 2, 101, 5, 10}, TEXT("RequestPrivateStoreSellListSet 0|2|101|5|10")},
        {&NConsoleWnd::RequestPrivateStoreBuyListSet,
         {1, SwordID, 0, 0, 2, Huge, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 7, 0},
         TEXT("RequestPrivateStoreBuyListSet 1|1|0|0|2|6000000000|0|0|0|0|0|0|0|0|0|0|0|1|7|0")},
        {&NConsoleWnd::RequestPrivateStoreBuyListSet, {1, SwordID, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         TEXT("RequestPrivateStoreBuyListSet 1|1|0|0|0|10|0|0|0|0|0|0|0|0|0|0|0|0|0")},
        {&NConsoleWnd::RequestPrivateStoreBuyListSet, {1, SwordID, 0, 0, 2, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 7},
         TEXT("RequestPrivateStoreBuyListSet 1|1|0|0|2|10|0|0|0|0|0|0|0|0|0|0|0|2|7")},
        {&NConsoleWnd::RequestPrivateStoreSell, {70, 1, 101, SwordID, 0, 0, 3, 10, 0, 0, 0, 0, 0},
         TEXT("RequestPrivateStoreSell 70|1|101|1|0|0|3|10|0|0|0|0|0")},
        {&NConsoleWnd::RequestPrivateStoreSell, {70, 1, 101, SwordID, 0, 0, 3, -10, 0, 0, 0, 0, 0},
         TEXT("RequestPrivateStoreSell 70|1|101|1|0|0|3|-10|0|0|0|0|0")},
        {&NConsoleWnd::RequestPrivateStoreSell, {70, 1, 101, SwordID, 0, 0, 3, 10, 0, 0, 0, 0, 0, 5},
         TEXT("RequestPrivateStoreSell 70|1|101|1|0|0|3|10|0|0|0|0|0|5")},
    };
    for (const auto& Case : Cases)
    {
        // The requests take their stack by non-const reference, so it has to be a named object
        // that outlives the call.
        QvParamStack Stack = MakeStack(Case.Values);
        const TArray<FString> Lines = Sent([&](NConsoleWnd& Target) { (Target.*Case.Request)(Stack); });
        EXPECT_TEXT_EQ(Lines, TArray<FString>{Case.Expected}) << Utf8(Case.Expected);
    }
}

TEST_F(TradeListReceiversTest, BuyingFromAStoreReportsThePlayersPlaceFirst)
{
    APawn Pawn;
    Pawn.Location = FVector{100.f, -20.f, 3.f};
    SetPlayerPawn(Engine, &Pawn);
    QvParamStack Stack = MakeStack({70, 1, 101, 5, 10});
    // The order matters here: the move request comes first, with the pawn's location as both its
    // start and its end, and the purchase follows with its stack unchanged.
    EXPECT_TEXT_EQ(Sent([&](NConsoleWnd& Target) { Target.SendPrivateStoreBuyList(Stack); }),
                   TArray<FString>({TEXT("RequestMoveToLocation pawn|(100,-20,3)|(100,-20,3)|0|0|0|0"),
                                    TEXT("SendPrivateStoreBuyList 70|1|101|5|10")}));
    // A count of 0 is the server's to judge: it goes the same way.
    QvParamStack None = MakeStack({70, 1, 101, 0, 10});
    EXPECT_TEXT_EQ(Sent([&](NConsoleWnd& Target) { Target.SendPrivateStoreBuyList(None); }),
                   TArray<FString>({TEXT("RequestMoveToLocation pawn|(100,-20,3)|(100,-20,3)|0|0|0|0"),
                                    TEXT("SendPrivateStoreBuyList 70|1|101|0|10")}));
    // The pawn is a local of this test, so the engine must let go of it before it is destroyed.
    // The checks above are EXPECTs, which do not return early, so this line is reached even when
    // one of them fails.
    SetPlayerPawn(Engine, nullptr);
}

TEST_F(TradeListReceiversTest, PlainStoreRequestsAndTheInventoryOrder)
{
    // The inventory order is a flat list of pairs and goes out with the number of pairs in front:
    // four numbers give 2|101|1|102|2. Three numbers cannot be split into pairs and an empty list
    // has none, so neither sends a request.
    const struct
    {
        std::function<void(NConsoleWnd&)> Request;
        std::initializer_list<FString> Expected;
    } Cases[] = {
        {[](NConsoleWnd& C) { C.SetPrivateStoreWholeMsg(TEXT("All of it")); }, {TEXT("SetPrivateStoreWholeMsg All of it")}},
        {[](NConsoleWnd& C) { C.RequestPrivateStoreSellMessageSet(TEXT("Cheap")); },
         {TEXT("RequestPrivateStoreSellMessageSet Cheap")}},
        {[](NConsoleWnd& C) { C.RequestPrivateStoreBuyMessageSet(TEXT("Buying")); },
         {TEXT("RequestPrivateStoreBuyMessageSet Buying")}},
        {[](NConsoleWnd& C) { C.RequestPrivateStoreSellQuit(); }, {TEXT("RequestPrivateStoreSellQuit")}},
        {[](NConsoleWnd& C) { C.RequestPrivateStoreBuyQuit(); }, {TEXT("RequestPrivateStoreBuyQuit")}},
        {[](NConsoleWnd& C) { C.RequestSaveInventoryOrder(TArray<INT>{101, 1, 102, 2}); },
         {TEXT("RequestSaveInventoryOrder 2|101|1|102|2")}},
        {[](NConsoleWnd& C) { C.RequestSaveInventoryOrder(TArray<INT>{101, 1, 102}); }, {}},
        {[](NConsoleWnd& C) { C.RequestSaveInventoryOrder(TArray<INT>()); }, {}},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Sent(Case.Request), Lines(Case.Expected));
}

TEST_F(TradeListReceiversTest, TheConsumeTypeIsAnEtcItemsOwn)
{
    FQvItemDataBase Potion;
    Potion.ItemKind = QVITEM_Etc;
    Potion.ConsumeType = 2;
    GQvItemData->SetItemData(1061, Potion);
    // Copied from the potion so that the consume type stays 2. The kind is then the one
    // difference, and the 0 expected for this item can come from nothing else.
    FQvItemDataBase Sword = Potion;
    Sword.ItemKind = QVITEM_Weapon;
    GQvItemData->SetItemData(1062, Sword);
    EXPECT_EQ(NConsoleWnd::GetEtcItemConsumeType(1061), 2);
    EXPECT_EQ(NConsoleWnd::GetEtcItemConsumeType(1062), 0);
    // An id without item data answers 0, the same as an item of another kind.
    EXPECT_EQ(NConsoleWnd::GetEtcItemConsumeType(UnknownID), 0);
}
