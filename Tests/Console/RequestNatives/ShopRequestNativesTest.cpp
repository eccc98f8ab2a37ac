// The trading request natives: list texts flattened into the stacks the network object reads,
// value by value, and the private store's close by store kind.
#include "RequestNativesTest.h"

// Adds no members of its own and exists so that these tests form a suite under their own name.
// Each test hands one table to ExpectSends, which runs a row's native and takes the recorded lines
// through Sent(). As Sent() also forgets them, a row is compared only with what its own native
// sent.
class ShopRequestNativesTest : public RequestNativesTest
{
};

// Values of 64-bit keys come wrapped in the delimiter, as the scripts' parameter texts carry them.
#define WRAP(Digits) "\x7F" Digits "\x7F"

// The order of keys in a text does not decide the order of values sent. In the package row
// targetID stands after count0, yet the line begins with 9, then the count 1, then the element as
// id 44 and amount 2.
TEST_F(ShopRequestNativesTest, ListTextsAreFlattenedHeaderFirstThenEachElement)
{
    // Ids are cut to 32 bits while amounts keep 64. 4294967295 has all 32 low bits set and arrives
    // as -1, and 4294967308 is 2^32 + 12 and arrives as 12, but the amount 5000000000 arrives
    // whole. A count of 0 or below sends the header alone, so the elements present in the num=0
    // and CropCnt=-2 texts are not sent. RequestStartTrade is recorded under the operation name
    // RequestTrade.
    ExpectSends({
        {TEXT("RequestWarehouseDeposit"),
         Text(TEXT("num=2 dbID0=" WRAP("4294967295") " count0=" WRAP("5000000000") " dbID1=" WRAP("12") " count1=3")),
         {TEXT("RequestWarehouseDeposit 2|-1|5000000000|12|3")}},
        {TEXT("RequestWarehouseWithdraw"), Text(TEXT("num=1 dbID0=" WRAP("4294967308") " count0=" WRAP("7"))),
         {TEXT("RequestWarehouseWithdraw 1|12|7")}},
        {TEXT("RequestWarehouseDeposit"), Text(TEXT("num=0 dbID0=5 count0=5")), {TEXT("RequestWarehouseDeposit 0")}},
        {TEXT("RequestPackageSend"), Text(TEXT("num=1 count0=" WRAP("2") " targetID=9 dbID0=" WRAP("44"))),
         {TEXT("RequestPackageSend 9|1|44|2")}},
        {TEXT("RequestPreviewItem"), Text(TEXT("merchant=31 num=2 ClassID_0=100 ClassID_1=101 npc=30")),
         {TEXT("RequestPreviewItem 30|31|2|100|101")}},
        {TEXT("RequestRefundItem"), Text(TEXT("merchant=31 num=2 index_0=4 index_1=0")),
         {TEXT("RequestRefundItem 31|2|4|0")}},
        {TEXT("RequestSellItem"),
         Text(TEXT("merchant=31 num=1 ServerID_0=77 ClassID_0=57 Count_0=" WRAP("3000000000"))),
         {TEXT("RequestSellItem 31|1|77|57|3000000000")}},
        {TEXT("RequestProcureCropList"),
         Text(TEXT("CropCnt=1 CropServerID0=5 CropID0=6 ManorID0=7 SellCount0=" WRAP("8"))),
         {TEXT("RequestProcureCropList 1|5|6|7|8")}},
        {TEXT("RequestSetCrop"),
         Text(TEXT("ManorID=3 CropCnt=1 CropID0=6 BuyCnt0=" WRAP("10") " Price0=" WRAP("20") " ProcureType0=2")),
         {TEXT("RequestSetCrop 3|1|6|10|20|2")}},
        {TEXT("RequestSetCrop"), Text(TEXT("ManorID=3 CropCnt=-2 CropID0=6")), {TEXT("RequestSetCrop 3|-2")}},
        // Amounts and counts below 1 go as the script wrote them.
        {TEXT("RequestSellItem"), Text(TEXT("merchant=31 num=1 ServerID_0=77 ClassID_0=57 Count_0=" WRAP("0"))),
         {TEXT("RequestSellItem 31|1|77|57|0")}},
        {TEXT("RequestWarehouseWithdraw"), Text(TEXT("num=1 dbID0=" WRAP("12") " count0=" WRAP("-5"))),
         {TEXT("RequestWarehouseWithdraw 1|12|-5")}},
        {TEXT("RequestPackageSend"), Text(TEXT("targetID=9 num=-1")), {TEXT("RequestPackageSend 9|-1")}},
        {TEXT("RequestSetSeed"),
         Text(TEXT("ManorID=3 SeedCnt=1 SeedID0=9 TomorrowSalesVolume0=" WRAP("11") " TomorrowPrice0=" WRAP("12"))),
         {TEXT("RequestSetSeed 3|1|9|11|12")}},
        {TEXT("RequestPackageSendableItemList"), Ints({15}), {TEXT("RequestPackageSendableItemList 15")}},
        {TEXT("RequestStartTrade"), Ints({601}), {TEXT("RequestTrade 601")}},
        {TEXT("RequestTradeDone"), Ints({1}), {TEXT("RequestTradeDone 1")}},
    });
}

// Keys missing from the text still take their place as 0, so the receiver can read the fourteen
// values by position. After them each ensoul set is its count followed by that many ids, which is
// why the shortest line ends in 0|0.
TEST_F(ShopRequestNativesTest, AMultiSellChoiceSendsFourteenFixedValuesThenBothEnsoulSets)
{
    // The first row numbers its values so that a swap would show: 1, 2, the 64-bit item count,
    // then 3 to 13. In the second, ids are read from number 1 up to the count, so set 1 gives
    // 2|301|302, set 2 gives 1|401, and EnsoulOptionID_2_0=999 is left out. In the third, set 2
    // asks for three ids but has only the second, giving 3|0|402|0.
    ExpectSends({
        {TEXT("RequestMultiSellChoose"),
         Text(TEXT("MultiSellGroupID=1 MultiSellInfoID=2 ItemCount=" WRAP("6000000000") " Enchant=3 RefineryOp1=4 "
                   "RefineryOp2=5 AttrAttackType=6 AttrAttackValue=7 AttrDefenseValueFire=8 AttrDefenseValueWater=9 "
                   "AttrDefenseValueWind=10 AttrDefenseValueEarth=11 AttrDefenseValueHoly=12 "
                   "AttrDefenseValueUnholy=13")),
         {TEXT("RequestMultiSellChoose 1|2|6000000000|3|4|5|6|7|8|9|10|11|12|13|0|0")}},
        {TEXT("RequestMultiSellChoose"),
         Text(TEXT("EnsoulOptionNum_1=2 EnsoulOptionID_1_1=301 EnsoulOptionID_1_2=302 EnsoulOptionNum_2=1 "
                   "EnsoulOptionID_2_1=401 EnsoulOptionID_2_0=999")),
         {TEXT("RequestMultiSellChoose 0|0|0|0|0|0|0|0|0|0|0|0|0|0|2|301|302|1|401")}},
        // A set's ids the text lacks are sent as zeros; a negative count sends its count alone.
        {TEXT("RequestMultiSellChoose"), Text(TEXT("EnsoulOptionNum_1=-1 EnsoulOptionNum_2=3 EnsoulOptionID_2_2=402")),
         {TEXT("RequestMultiSellChoose 0|0|0|0|0|0|0|0|0|0|0|0|0|0|-1|3|0|402|0")}},
    });
}

// The kind is a word in the text, and two kinds can share one request.
TEST_F(ShopRequestNativesTest, TheOwnStoreClosesByItsKind)
{
    // Both "sell" and "bulksell" end in the sell quit. "package" and an empty text match no kind
    // and send nothing, which the empty expected lists check.
    ExpectSends({
        {TEXT("RequestQuitPrivateShop"), Text(TEXT("buy")), {TEXT("RequestPrivateStoreBuyQuit")}},
        {TEXT("RequestQuitPrivateShop"), Text(TEXT("sell")), {TEXT("RequestPrivateStoreSellQuit")}},
        {TEXT("RequestQuitPrivateShop"), Text(TEXT("bulksell")), {TEXT("RequestPrivateStoreSellQuit")}},
        {TEXT("RequestQuitPrivateShop"), Text(TEXT("package")), {}},
        {TEXT("RequestQuitPrivateShop"), Text(TEXT("")), {}},
    });
}
