// The private store natives of UUIScript: the item lists of the own sell and buy stores and of a
// purchase from or a sale to another player's store, and the stores' title messages.
//
// A list goes as the script wrote it: the header, the count as read, then for every index below the
// count the item's values and, in the modes that carry them, its ensoul options. A missing key is
// sent as 0. Each value is read afresh for its own item: a value held over from an earlier item,
// or from the header, would be sent as this item's id, count or price, a plainly wrong request,
// so no value carries over from one key to another.
#include "Binding/RequestNative.h"
#include "Binding/UIScript.h"

#include <span>

IMPLEMENT_SCRIPT_NATIVE(UUIScript, SendPrivateShopList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetPrivateShopMessage)

namespace
{
// One value of an item: its key pattern (with the item index) and whether it is read as 64 bits.
struct FStoreItemKey
{
    const TCHAR* Pattern;
    bool b64Bit;
};

constexpr FStoreItemKey StoreServerID{TEXT("ServerID_%d"), false};
constexpr FStoreItemKey StoreClassID{TEXT("ClassID_%d"), false};
constexpr FStoreItemKey StoreCount{TEXT("Count_%d"), true};
constexpr FStoreItemKey StorePrice{TEXT("Price_%d"), true};
constexpr FStoreItemKey StoreEnchanted{TEXT("Enchanted_%d"), false};
constexpr FStoreItemKey StoreDamaged{TEXT("Damaged_%d"), false};
constexpr FStoreItemKey StoreRefineryOp1{TEXT("RefineryOp1_%d"), false};
constexpr FStoreItemKey StoreRefineryOp2{TEXT("RefineryOp2_%d"), false};
constexpr FStoreItemKey StoreLookChange{TEXT("LookChangeItemID_%d"), false};

const FStoreItemKey StoreTradeKeys[] = {StoreServerID, StoreCount, StorePrice};
const FStoreItemKey StoreBuyListKeys[] = {
    StoreClassID,
    StoreEnchanted,
    StoreDamaged,
    StoreCount,
    StorePrice,
    StoreRefineryOp1,
    StoreRefineryOp2,
    StoreLookChange,
    {TEXT("AttrAttackType_%d"), false},
    {TEXT("AttrAttackValue_%d"), false},
    {TEXT("AttrDefenseValueFire_%d"), false},
    {TEXT("AttrDefenseValueWater_%d"), false},
    {TEXT("AttrDefenseValueWind_%d"), false},
    {TEXT("AttrDefenseValueEarth_%d"), false},
    {TEXT("AttrDefenseValueHoly_%d"), false},
    {TEXT("AttrDefenseValueUnholy_%d"), false},
};
const FStoreItemKey StoreSellKeys[] = {StoreServerID, StoreClassID,     StoreEnchanted,   StoreDamaged,   StoreCount,
                                       StorePrice,    StoreRefineryOp1, StoreRefineryOp2, StoreLookChange};

// The console operation a list goes to.
using FStoreRequest = INT (NConsoleWnd::*)(QvParamStack&);

// How a mode's list is laid out: the header key before the count (none for the own buy store),
// the values of each item in push order, and whether each item ends with its ensoul options.
struct FStoreListLayout
{
    const TCHAR* Mode;
    const TCHAR* HeaderKey;
    std::span<const FStoreItemKey> ItemKeys;
    bool bEnsoul;
    FStoreRequest Request;
};

const FStoreListLayout StoreListLayouts[] = {
    {TEXT("buy"), TEXT("merchantID"), StoreTradeKeys, false, &NConsoleWnd::SendPrivateStoreBuyList},
    {TEXT("buyList"), nullptr, StoreBuyListKeys, true, &NConsoleWnd::RequestPrivateStoreBuyListSet},
    {TEXT("sell"), TEXT("merchantID"), StoreSellKeys, true, &NConsoleWnd::RequestPrivateStoreSell},
    {TEXT("sellList"), TEXT("bulk"), StoreTradeKeys, false, &NConsoleWnd::RequestPrivateStoreSellListSet},
};

constexpr INT StoreEnsoulSlots = 2;

// The ensoul options of item Index: for each slot the number of options (0 for a negative one),
// then the option ids numbered from 1.
void PushStoreEnsoulOptions(FListTextReader& List, INT Index)
{
    QvParamStack& Request = List.GetStack();
    for (INT Slot = 1; Slot <= StoreEnsoulSlots; ++Slot)
    {
        INT Options = 0;
        List.ReadInt(*FString::Printf(TEXT("EnsoulOptionNum_%d_%d"), Index, Slot), Options);
        PushInt(Request, Options > 0 ? Options : 0);
        for (INT Option = 1; Option <= Options; ++Option)
            List.PushInt(*FString::Printf(TEXT("EnsoulOptionID_%d_%d_%d"), Index, Slot, Option));
    }
}

// The header, the count as read, and the values of every item below the count.
void FillStoreList(FListTextReader& List, const FStoreListLayout& Layout, INT ItemCount)
{
    if (Layout.HeaderKey)
        List.PushInt(Layout.HeaderKey);
    PushInt(List.GetStack(), ItemCount);
    for (INT Index = 0; Index < ItemCount; ++Index)
    {
        for (const FStoreItemKey& Key : Layout.ItemKeys)
        {
            if (Key.b64Bit)
                List.PushInt64At(Key.Pattern, Index);
            else
                List.PushIntAt(Key.Pattern, Index);
        }
        if (Layout.bEnsoul)
            PushStoreEnsoulOptions(List, Index);
    }
}
}

void UUIScript::execSendPrivateShopList(FFrame& Stack, void* const)
{
    guard(UUIScript::execSendPrivateShopList);
    const FString Mode = ReadParam<FString>(Stack);
    const FString Text = ReadParam<FString>(Stack);
    FinishParams(Stack);
    FListTextReader List(Text);
    // The count is read before the mode is looked at, so that its absence is reported in any mode.
    INT ItemCount = 0;
    List.ReadInt(TEXT("num"), ItemCount);
    for (const FStoreListLayout& Layout : StoreListLayouts)
    {
        if (Mode == Layout.Mode)
        {
            FillStoreList(List, Layout, ItemCount);
            if (GConsoleWnd)
                (GConsoleWnd->*Layout.Request)(List.GetStack());
            break;
        }
    }
    unguard;
}

void UUIScript::execSetPrivateShopMessage(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetPrivateShopMessage);
    RunConsoleRequest<FString, FString>(Stack, [](NConsoleWnd& Console, const FString& Mode, const FString& Message) {
        if (Mode == TEXT("sell"))
            Console.RequestPrivateStoreSellMessageSet(Message);
        else if (Mode == TEXT("buy"))
            Console.RequestPrivateStoreBuyMessageSet(Message);
        else if (Mode == TEXT("bulksell"))
            Console.SetPrivateStoreWholeMsg(Message);
    });
    unguard;
}
