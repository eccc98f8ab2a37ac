// The private store natives: each mode's list flattened value by value with its count as read,
// values read afresh for every item (a missing one is 0), and the store titles by mode.
#include "RequestNativesTest.h"

class PrivateStoreNativesTest : public RequestNativesTest
{
protected:
    static FArguments List(const TCHAR* Mode, const TCHAR* Text)
    {
        return [=](FScriptCall& Call) { Call.String(Mode).String(Text); };
    }
};

// Values of 64-bit keys come wrapped in the delimiter, as the scripts' parameter texts carry them.
#define WRAP(Digits) "\x7F" Digits "\x7F"

TEST_F(PrivateStoreNativesTest, EachModeSendsItsHeaderThenEveryItemInItsOrder)
{
    ExpectSends({
        {TEXT("SendPrivateShopList"),
         List(TEXT("sellList"), TEXT("bulk=1 num=2 ServerID_0=11 Count_0=" WRAP("3") " Price_0=" WRAP("5000000000")
                                     " ServerID_1=12 Count_1=" WRAP("1") " Price_1=" WRAP("0"))),
         {TEXT("RequestPrivateStoreSellListSet 1|2|11|3|5000000000|12|1|0")}},
        {TEXT("SendPrivateShopList"),
         List(TEXT("buy"), TEXT("merchantID=70 num=1 ServerID_0=101 Count_0=" WRAP("5") " Price_0=" WRAP("10"))),
         {TEXT("SendPrivateStoreBuyList 70|1|101|5|10")}},
        {TEXT("SendPrivateShopList"),
         List(TEXT("buyList"),
              TEXT("num=1 ClassID_0=57 Enchanted_0=3 Damaged_0=4 Count_0=" WRAP("2") " Price_0=" WRAP("2147483648")
                   " RefineryOp1_0=6 RefineryOp2_0=7 LookChangeItemID_0=8 AttrAttackType_0=9 AttrAttackValue_0=10 "
                   "AttrDefenseValueFire_0=11 AttrDefenseValueWater_0=12 AttrDefenseValueWind_0=13 "
                   "AttrDefenseValueEarth_0=14 AttrDefenseValueHoly_0=15 AttrDefenseValueUnholy_0=16 "
                   "EnsoulOptionNum_0_1=2 EnsoulOptionID_0_1_1=301 EnsoulOptionID_0_1_2=302 EnsoulOptionNum_0_2=0")),
         {TEXT("RequestPrivateStoreBuyListSet 1|57|3|4|2|2147483648|6|7|8|9|10|11|12|13|14|15|16|2|301|302|0")}},
        {TEXT("SendPrivateShopList"),
         List(TEXT("sell"), TEXT("merchantID=70 num=1 ServerID_0=101 ClassID_0=57 Enchanted_0=1 Damaged_0=2 Count_0="
                                 WRAP("4") " Price_0=" WRAP("9") " RefineryOp1_0=5 RefineryOp2_0=6 "
                                 "LookChangeItemID_0=7 EnsoulOptionNum_0_2=1 EnsoulOptionID_0_2_1=401")),
         {TEXT("RequestPrivateStoreSell 70|1|101|57|1|2|4|9|5|6|7|0|1|401")}},
    });
}

TEST_F(PrivateStoreNativesTest, AMissingValueIsZeroNotOneCarriedFromAnEarlierItemOrTheHeader)
{
    ExpectSends({
        // The first item has no server id: 0 is sent for it, not "bulk".
        {TEXT("SendPrivateShopList"),
         List(TEXT("sellList"), TEXT("bulk=1 num=2 Count_0=" WRAP("3") " Price_0=" WRAP("7") " ServerID_1=12 Count_1="
                                     WRAP("1") " Price_1=" WRAP("2"))),
         {TEXT("RequestPrivateStoreSellListSet 1|2|0|3|7|12|1|2")}},
        // The second item has no price: 0 is sent for it, not the first item's.
        {TEXT("SendPrivateShopList"),
         List(TEXT("buy"), TEXT("merchantID=70 num=2 ServerID_0=101 Count_0=" WRAP("5") " Price_0=" WRAP("10")
                                " ServerID_1=102 Count_1=" WRAP("6"))),
         {TEXT("SendPrivateStoreBuyList 70|2|101|5|10|102|6|0")}},
        // A missing option id is 0, not the id read before it.
        {TEXT("SendPrivateShopList"),
         List(TEXT("buyList"), TEXT("num=1 ClassID_0=5 Count_0=" WRAP("1") " Price_0=" WRAP("1") " EnsoulOptionNum_0_1=1 "
                                    "EnsoulOptionID_0_1_1=301 EnsoulOptionNum_0_2=2 EnsoulOptionID_0_2_2=302")),
         {TEXT("RequestPrivateStoreBuyListSet 1|5|0|0|1|1|0|0|0|0|0|0|0|0|0|0|0|1|301|2|0|302")}},
        // An optional value missing from the second item is 0, not the first item's.
        {TEXT("SendPrivateShopList"),
         List(TEXT("sell"), TEXT("merchantID=70 num=2 ServerID_0=101 ClassID_0=57 Enchanted_0=9 Count_0=" WRAP("1")
                                 " Price_0=" WRAP("1") " EnsoulOptionNum_0_1=1 EnsoulOptionID_0_1_1=301 "
                                 "ServerID_1=102 ClassID_1=58 Count_1=" WRAP("2") " Price_1=" WRAP("3"))),
         {TEXT("RequestPrivateStoreSell 70|2|101|57|9|0|1|1|0|0|0|1|301|0|102|58|0|0|2|3|0|0|0|0|0")}},
    });
}

TEST_F(PrivateStoreNativesTest, CountsAndModesDecideWhatIsSent)
{
    ExpectSends({
        {TEXT("SendPrivateShopList"), List(TEXT("sellList"), TEXT("bulk=0")), {TEXT("RequestPrivateStoreSellListSet 0|0")}},
        {TEXT("SendPrivateShopList"), List(TEXT("buyList"), TEXT("num=0 ClassID_0=5")),
         {TEXT("RequestPrivateStoreBuyListSet 0")}},
        // Items the count names but the text lacks are sent as zeros.
        {TEXT("SendPrivateShopList"), List(TEXT("buy"), TEXT("merchantID=70 num=2")),
         {TEXT("SendPrivateStoreBuyList 70|2|0|0|0|0|0|0")}},
        // A negative count goes as read, with no items; a negative option count sends 0.
        {TEXT("SendPrivateShopList"), List(TEXT("sellList"), TEXT("bulk=1 num=-1 ServerID_0=11")),
         {TEXT("RequestPrivateStoreSellListSet 1|-1")}},
        {TEXT("SendPrivateShopList"), List(TEXT("buyList"), TEXT("num=1 ClassID_0=5 EnsoulOptionNum_0_1=-2")),
         {TEXT("RequestPrivateStoreBuyListSet 1|5|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0")}},
        // A count of 0 and a price below 0 are the server's to judge.
        {TEXT("SendPrivateShopList"),
         List(TEXT("sellList"), TEXT("bulk=0 num=1 ServerID_0=11 Count_0=" WRAP("0") " Price_0=" WRAP("-5"))),
         {TEXT("RequestPrivateStoreSellListSet 0|1|11|0|-5")}},
        {TEXT("SendPrivateShopList"), List(TEXT("package"), TEXT("num=1 ServerID_0=1 Count_0=1 Price_0=1")), {}},
        {TEXT("SendPrivateShopList"), List(TEXT(""), TEXT("num=0")), {}},
    });
}

TEST_F(PrivateStoreNativesTest, TheTitleGoesToTheStoreOfTheMode)
{
    ExpectSends({
        {TEXT("SetPrivateShopMessage"), List(TEXT("sell"), TEXT("Cheap swords")),
         {TEXT("RequestPrivateStoreSellMessageSet Cheap swords")}},
        {TEXT("SetPrivateShopMessage"), List(TEXT("buy"), TEXT("Buying ore")),
         {TEXT("RequestPrivateStoreBuyMessageSet Buying ore")}},
        {TEXT("SetPrivateShopMessage"), List(TEXT("bulksell"), TEXT("All of it")),
         {TEXT("SetPrivateStoreWholeMsg All of it")}},
        {TEXT("SetPrivateShopMessage"), List(TEXT("sellList"), TEXT("Nothing")), {}},
    });
}
