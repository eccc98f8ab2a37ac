// The inventory request natives: the plain requests and the dye requests with their checks, the
// unequip slot taken from the equipment worn, the inventory order joined into pairs, the agathion
// swap packet and the goods inventory.
#include "RequestNativesTest.h"

#include "UserRecord.h"
#include "WorldPlayer.h"
#include "Binding/ScriptStructsItem.h"

// Checks which inventory calls turn into requests and how script values are reshaped on the way:
// item ids reduced to server ids, slots to bit masks, two arrays to pairs, and 64-bit values to
// packet bytes. Most tests compare the recorded request text, while the agathion swap compares raw
// bytes. The unequip test also puts a player into the world view, since the result depends on the
// equipment worn.
class InventoryRequestNativesTest : public RequestNativesTest
{
protected:
    static FItemID Item(INT ClassID, INT ServerID)
    {
        FItemID ID;
        ID.ClassID = ClassID;
        ID.ServerID = ServerID;
        return ID;
    }

    // Captures by value, so the filler stays usable after this function has returned.
    static FArguments ItemArgument(INT ClassID, INT ServerID)
    {
        return [=](FScriptCall& Call) { Call.Struct(Item(ClassID, ServerID)); };
    }
};

TEST_F(InventoryRequestNativesTest, PlainAndCheckedRequests)
{
    // An item is named by its server id alone, so class id 57 never shows up and a server id of 0
    // sends nothing. Zero is not refused everywhere: RequestHennaItemInfo drops it, but
    // RequestHennaUnEquipInfo sends it.
    ExpectSends({
        {TEXT("RequestItemList"), {}, {TEXT("RequestItemList")}},
        {TEXT("RequestUseItem"), ItemArgument(57, 0), {}},
        {TEXT("RequestUseItem"), ItemArgument(57, 88), {TEXT("RequestUseItem 88|0")}},
        {TEXT("RequestHennaEquip"), Ints({5}), {TEXT("RequestHennaEquip 5")}},
        {TEXT("RequestHennaItemInfo"), Ints({0}), {}},
        {TEXT("RequestHennaItemInfo"), Ints({3}), {TEXT("RequestHennaItemInfo 3")}},
        {TEXT("RequestHennaItemList"), {}, {TEXT("RequestHennaItemList")}},
        {TEXT("RequestHennaUnEquip"), Ints({4}), {TEXT("RequestHennaUnEquip 4")}},
        {TEXT("RequestHennaUnEquipInfo"), Ints({0}), {TEXT("RequestHennaUnEquipInfo 0")}},
        {TEXT("RequestHennaUnEquipList"), {}, {TEXT("RequestHennaUnEquipList")}},
        {TEXT("RequestPCCafeCouponUse"), Text(TEXT("AB-12")), {TEXT("RequestPCCafeCouponUse AB-12")}},
        {TEXT("RequestUseGoodsInventoryItem"), Ints({0}), {}},
        {TEXT("RequestGoodsInventoryItemList"), {}, {TEXT("RequestGoodsInventoryItemList 1")}},
    });
}

TEST_F(InventoryRequestNativesTest, UnequipNamesTheSlotThatWearsTheItem)
{
    // 0x40 is 64. With no player in the world yet, the script's own mask goes out unchanged.
    const FINT64 ScriptMask(0x40);
    const auto Unequip = [&](INT ServerID) {
        Run(TEXT("RequestUnequipItem"), [&](FScriptCall& Call) { Call.Struct(Item(57, ServerID)).Struct(ScriptMask); });
        return Sent();
    };
    EXPECT_TEXT_EQ(Unequip(500), TArray<FString>{TEXT("RequestUnequipItem 64")});

    User Player;
    FWorldPlayerPawn PlayerBody;
    // The index at which the worn item's server id is found becomes the bit: index 4 gives 1 << 4
    // = 16 and index 1 gives 2, whatever mask the script passed. For index 6 both agree on 64.
    Player.ItemServerIDs[1] = 300;
    Player.ItemServerIDs[4] = 500;
    Player.ItemServerIDs[6] = 600;
    PlayerBody.Place(Engine, 42);
    Engine.GetWorldView()->Users.Set(42, &Player);
    EXPECT_TEXT_EQ(Unequip(500), TArray<FString>{TEXT("RequestUnequipItem 16")});
    EXPECT_TEXT_EQ(Unequip(300), TArray<FString>{TEXT("RequestUnequipItem 2")});
    EXPECT_TEXT_EQ(Unequip(600), TArray<FString>{TEXT("RequestUnequipItem 64")});
    // Users holds a pointer to the local Player, so the entry has to go before the function
    // returns.
    Engine.GetWorldView()->Users.Remove(42);
}

TEST_F(InventoryRequestNativesTest, TheInventoryOrderGoesAsPairsOnlyForArraysOfOneLength)
{
    // The count comes first, then server id and position in turn: 2|88|7|89|3. Arrays of unequal
    // length send nothing, and neither do two empty ones.
    const struct
    {
        TArray<FItemID> Items;
        TArray<INT> Positions;
        TArray<FString> Expected;
    } Cases[] = {
        {{Item(1, 88), Item(2, 89), Item(3, 90)}, {0, 1}, {}},
        {{}, {}, {}},
        {{Item(1, 88)}, {4}, {TEXT("RequestSaveInventoryOrder 1|88|4")}},
        {{Item(1, 88), Item(2, 89)}, {7, 3}, {TEXT("RequestSaveInventoryOrder 2|88|7|89|3")}},
    };
    // Taken by copy because the table is const, and Variable is handed arrays that can be written
    // to.
    for (auto Case : Cases)
    {
        Run(TEXT("RequestSaveInventoryOrder"),
            [&](FScriptCall& Call) { Call.Variable(Case.Items).Variable(Case.Positions); });
        EXPECT_TEXT_EQ(Sent(), Case.Expected);
    }
}

TEST_F(InventoryRequestNativesTest, TheAgathionSwapWritesItsPacket)
{
    Run(TEXT("RequestSwapAgathionSlotItems"), [&](FScriptCall& Call) {
        Call.Struct(FINT64((1LL << 32) | 2)).Struct(Item(10, 7)).Struct(FINT64(3)).Struct(Item(11, -1));
    });
    ASSERT_EQ(Network().GetRequests().Num(), 1);
    const FNetworkRequest& Request = Network().GetRequests()[0];
    EXPECT_TEXT_EQ(Request.Operation, FString(TEXT("RequestSwapAgathionSlotItems")));
    // Little-endian, 24 bytes: the first slot value as eight bytes with the low half first (2,
    // then 1), server id 7 as four, the second slot value 3 as eight, and server id -1 as four
    // 0xFF. The class ids 10 and 11 are not written.
    const TArray<BYTE> Expected = {2, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(Request.PacketBytes, Expected);
}

TEST_F(InventoryRequestNativesTest, AGoodsDescriptionForNoEntryRaisesOnlyTheIndex)
{
    // Two calls, one event: -1 is reported with its index alone, while 3, with no goods set up by
    // this test, raises nothing.
    Listen({5602});
    Run(TEXT("RequestGoodsInventoryItemDesc"), Ints({-1}));
    Run(TEXT("RequestGoodsInventoryItemDesc"), Ints({3}));
    EXPECT_TEXT_EQ(EventParams(5602), TArray<FString>{TEXT("index=-1")});
    EXPECT_EQ(Network().GetRequests().Num(), 0);
}
