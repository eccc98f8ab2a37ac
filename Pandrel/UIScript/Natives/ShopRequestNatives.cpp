// The trading request natives of UUIScript: multisell choices, NPC shops, the manor, packages,
// the warehouse, the own private store, private merchants and trade between players. The list
// natives flatten their list text into a parameter stack: the header values first, then each
// element's values in turn.
#include "Binding/RequestNative.h"
#include "Binding/UIScript.h"

// Turns script calls about shopping, storage and trade into requests on the console window. Most
// natives give SendListText two callbacks: the first names the keys to take from the list text and
// so fixes the order of the values, the second hands the filled QvParamStack to one console
// method. The values are told apart by their position, so a push that is added, dropped or moved
// here has to be matched by whatever reads the stack. The other natives take typed parameters
// through RunConsoleRequest.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestMultiSellChoose)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestPreviewItem)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestRefundItem)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSellItem)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestProcureCropList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetCrop)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSetSeed)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestPackageSend)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestPackageSendableItemList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestWarehouseDeposit)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestWarehouseWithdraw)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestQuitPrivateShop)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestMoveToMerchant)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestStartTrade)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestTradeDone)

namespace
{
// The two ensoul option sets of a multisell choice: each its count, then that many option ids.
constexpr INT MultiSellEnsoulSets = 2;
// The keys are walked from front to back, so the order of the rows is the order of the values in
// the request; sorting or inserting a row shifts the values after it. The eleven ints form one
// block between ItemCount and the ensoul sets.
const TCHAR* const MultiSellFixedInts[] = {
    TEXT("Enchant"),
    TEXT("RefineryOp1"),
    TEXT("RefineryOp2"),
    TEXT("AttrAttackType"),
    TEXT("AttrAttackValue"),
    TEXT("AttrDefenseValueFire"),
    TEXT("AttrDefenseValueWater"),
    TEXT("AttrDefenseValueWind"),
    TEXT("AttrDefenseValueEarth"),
    TEXT("AttrDefenseValueHoly"),
    TEXT("AttrDefenseValueUnholy"),
};

// A list of a count, then each element's 32-bit item id (read as 64 bits) and 64-bit count.
void FillItemCounts(FListTextReader& List)
{
    // The count goes onto the stack ahead of the elements, which tells a reader how many pairs
    // follow. With num=2 the stack gains 2, dbID0, count0, dbID1, count1, with the keys numbered
    // from 0; with num=0 the loop does not run and the count stands alone.
    const INT Count = List.PushCount(TEXT("num"));
    for (INT Index = 0; Index < Count; ++Index)
    {
        // The id is pushed as 32 bits and the count beside it as 64, so the two calls can't be
        // swapped or merged into one width without changing the layout of the pair.
        List.PushLow32At(TEXT("dbID%d"), Index);
        List.PushInt64At(TEXT("count%d"), Index);
    }
}
}

void UUIScript::execRequestMultiSellChoose(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestMultiSellChoose);
    SendListText(
        Stack,
        [](FListTextReader& List) {
            List.PushInt(TEXT("MultiSellGroupID"));
            List.PushInt(TEXT("MultiSellInfoID"));
            // The item count is the one 64-bit value in this request; the group, the info id and
            // the values after it are plain ints.
            List.PushInt64(TEXT("ItemCount"));
            for (const TCHAR* Key : MultiSellFixedInts)
                List.PushInt(Key);
            // Sets and options are numbered from 1 here, unlike the element keys of the other
            // lists, which start at 0. With EnsoulOptionNum_1=2 and EnsoulOptionNum_2=0 the loop
            // pushes 2, EnsoulOptionID_1_1, EnsoulOptionID_1_2 and then 0.
            for (INT Set = 1; Set <= MultiSellEnsoulSets; ++Set)
            {
                // Each set's count is pushed even when it has no options, because the second set
                // can only be found by skipping as many ids as the first count says.
                const INT Count = List.PushCountAt(TEXT("EnsoulOptionNum_%d"), Set);
                for (INT Option = 1; Option <= Count; ++Option)
                    List.PushInt(*FString::Printf(TEXT("EnsoulOptionID_%d_%d"), Set, Option));
            }
        },
        [](NConsoleWnd& Console, QvParamStack& Request) { Console.RequestMultiSellChoose(Request); });
    unguard;
}

void UUIScript::execRequestPreviewItem(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestPreviewItem);
    SendListText(
        Stack,
        [](FListTextReader& List) {
            List.PushInt(TEXT("npc"));
            List.PushInt(TEXT("merchant"));
            // Two header values come before the count, so with num=2 the stack holds npc,
            // merchant, 2, ClassID_0, ClassID_1.
            const INT Count = List.PushCount(TEXT("num"));
            for (INT Index = 0; Index < Count; ++Index)
                List.PushIntAt(TEXT("ClassID_%d"), Index);
        },
        [](NConsoleWnd& Console, QvParamStack& Request) { Console.RequestPreviewItem(Request); });
    unguard;
}

void UUIScript::execRequestRefundItem(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestRefundItem);
    SendListText(
        Stack,
        [](FListTextReader& List) {
            // The elements of a refund are bare indices from the index_ keys; no class id or
            // amount travels with them.
            List.PushInt(TEXT("merchant"));
            const INT Count = List.PushCount(TEXT("num"));
            for (INT Index = 0; Index < Count; ++Index)
                List.PushIntAt(TEXT("index_%d"), Index);
        },
        [](NConsoleWnd& Console, QvParamStack& Request) { Console.RequestRefundItem(Request); });
    unguard;
}

void UUIScript::execRequestSellItem(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSellItem);
    SendListText(
        Stack,
        [](FListTextReader& List) {
            List.PushInt(TEXT("merchant"));
            const INT Count = List.PushCount(TEXT("num"));
            // Three values are pushed for each item, two ints and a 64-bit amount. With num=2 the
            // request is the merchant, the count and six element values, eight in all.
            for (INT Index = 0; Index < Count; ++Index)
            {
                List.PushIntAt(TEXT("ServerID_%d"), Index);
                List.PushIntAt(TEXT("ClassID_%d"), Index);
                List.PushInt64At(TEXT("Count_%d"), Index);
            }
        },
        [](NConsoleWnd& Console, QvParamStack& Request) { Console.RequestSellItem(Request); });
    unguard;
}

void UUIScript::execRequestProcureCropList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestProcureCropList);
    SendListText(
        Stack,
        [](FListTextReader& List) {
            // This list has no header value before its count, unlike execRequestSetCrop, since the
            // manor is given per element by ManorID0, ManorID1 and so on. One request can
            // therefore name crops of several manors.
            const INT Count = List.PushCount(TEXT("CropCnt"));
            for (INT Index = 0; Index < Count; ++Index)
            {
                List.PushIntAt(TEXT("CropServerID%d"), Index);
                List.PushIntAt(TEXT("CropID%d"), Index);
                List.PushIntAt(TEXT("ManorID%d"), Index);
                List.PushInt64At(TEXT("SellCount%d"), Index);
            }
        },
        [](NConsoleWnd& Console, QvParamStack& Request) { Console.RequestProcureCropList(Request); });
    unguard;
}

void UUIScript::execRequestSetCrop(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetCrop);
    SendListText(
        Stack,
        [](FListTextReader& List) {
            // One manor id stands ahead of the count and applies to the whole list, so the
            // elements carry no manor of their own.
            List.PushInt(TEXT("ManorID"));
            const INT Count = List.PushCount(TEXT("CropCnt"));
            for (INT Index = 0; Index < Count; ++Index)
            {
                List.PushIntAt(TEXT("CropID%d"), Index);
                // The amount and the price are both 64-bit and sit between two ints, so an element
                // is laid out as int, 64-bit, 64-bit, int.
                List.PushInt64At(TEXT("BuyCnt%d"), Index);
                List.PushInt64At(TEXT("Price%d"), Index);
                List.PushIntAt(TEXT("ProcureType%d"), Index);
            }
        },
        [](NConsoleWnd& Console, QvParamStack& Request) { Console.RequestSetCrop(Request); });
    unguard;
}

void UUIScript::execRequestSetSeed(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSetSeed);
    SendListText(
        Stack,
        [](FListTextReader& List) {
            List.PushInt(TEXT("ManorID"));
            const INT Count = List.PushCount(TEXT("SeedCnt"));
            // With SeedCnt=1 the stack is ManorID, 1, SeedID0, TomorrowSalesVolume0,
            // TomorrowPrice0. The element is one value shorter than that of execRequestSetCrop,
            // which ends with a procure type.
            for (INT Index = 0; Index < Count; ++Index)
            {
                List.PushIntAt(TEXT("SeedID%d"), Index);
                List.PushInt64At(TEXT("TomorrowSalesVolume%d"), Index);
                List.PushInt64At(TEXT("TomorrowPrice%d"), Index);
            }
        },
        [](NConsoleWnd& Console, QvParamStack& Request) { Console.RequestSetSeed(Request); });
    unguard;
}

void UUIScript::execRequestPackageSend(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestPackageSend);
    SendListText(
        Stack,
        [](FListTextReader& List) {
            List.PushInt(TEXT("targetID"));
            // The target has to be pushed before this call, because FillItemCounts starts with the
            // count and everything after it is read as item pairs.
            FillItemCounts(List);
        },
        [](NConsoleWnd& Console, QvParamStack& Request) { Console.RequestPackageSend(Request); });
    unguard;
}

void UUIScript::execRequestPackageSendableItemList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestPackageSendableItemList);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Target) {
        // The script passes a plain int and no list text, so the stack is built by hand here with
        // the target as its only value.
        QvParamStack Request;
        PushInt(Request, Target);
        Console.RequestPackageSendableItemList(Request);
    });
    unguard;
}

void UUIScript::execRequestWarehouseDeposit(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestWarehouseDeposit);
    // FillItemCounts is the whole list callback, so the stack starts directly with the count.
    // Deposits, withdrawals and package sends share that function, and a change to its layout
    // alters all three requests.
    SendListText(Stack, FillItemCounts,
                 [](NConsoleWnd& Console, QvParamStack& Request) { Console.RequestWarehouseDeposit(Request); });
    unguard;
}

void UUIScript::execRequestWarehouseWithdraw(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestWarehouseWithdraw);
    SendListText(Stack, FillItemCounts,
                 [](NConsoleWnd& Console, QvParamStack& Request) { Console.RequestWarehouseWithdraw(Request); });
    unguard;
}

void UUIScript::execRequestQuitPrivateShop(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestQuitPrivateShop);
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& StoreKind) {
        // The store kind picks the quit request: "buy" ends the buying store, while "sell" and
        // "bulksell" both end the selling one. Another text, an empty one included, matches
        // neither branch and sends nothing.
        if (StoreKind == TEXT("buy"))
            Console.RequestPrivateStoreBuyQuit();
        else if (StoreKind == TEXT("sell") || StoreKind == TEXT("bulksell"))
            Console.RequestPrivateStoreSellQuit();
    });
    unguard;
}

void UUIScript::execRequestMoveToMerchant(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestMoveToMerchant);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT MerchantID) {
        Console.RequestMoveToMerchant(MerchantID);
    });
    unguard;
}

void UUIScript::execRequestStartTrade(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestStartTrade);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Target) { Console.RequestTrade(Target); });
    unguard;
}

void UUIScript::execRequestTradeDone(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestTradeDone);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Answer) { Console.RequestTradeDone(Answer); });
    unguard;
}
