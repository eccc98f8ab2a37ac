// The private store natives of UUIScript: the item lists of the own sell and buy stores and of a
// purchase from or a sale to another player's store, and the stores' title messages.
//
// A list text's values are read afresh for every item: a missing optional value is 0, and an item
// without one of its required values (what it is, how many, at what price) is left out of the list
// and logged, so that no value of an earlier item or of the header is ever sent in its place. The
// count sent is the number of items that follow it.
#include "Binding/RequestNative.h"
#include "Binding/UIScript.h"

#include "Log.h"

#include <span>
#include <vector>

IMPLEMENT_SCRIPT_NATIVE(UUIScript, SendPrivateShopList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetPrivateShopMessage)

namespace
{
// One value of an item: its key pattern (with the item index), whether it is read as 64 bits, and
// whether an item without it is left out.
struct FStoreItemKey
{
    const TCHAR* Pattern;
    bool b64Bit;
    bool bRequired;
};

constexpr FStoreItemKey StoreServerID{TEXT("ServerID_%d"), false, true};
constexpr FStoreItemKey StoreClassID{TEXT("ClassID_%d"), false, true};
constexpr FStoreItemKey StoreCount{TEXT("Count_%d"), true, true};
constexpr FStoreItemKey StorePrice{TEXT("Price_%d"), true, true};
constexpr FStoreItemKey StoreEnchanted{TEXT("Enchanted_%d"), false, false};
constexpr FStoreItemKey StoreDamaged{TEXT("Damaged_%d"), false, false};
constexpr FStoreItemKey StoreRefineryOp1{TEXT("RefineryOp1_%d"), false, false};
constexpr FStoreItemKey StoreRefineryOp2{TEXT("RefineryOp2_%d"), false, false};
constexpr FStoreItemKey StoreLookChange{TEXT("LookChangeItemID_%d"), false, false};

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
    {TEXT("AttrAttackType_%d"), false, false},
    {TEXT("AttrAttackValue_%d"), false, false},
    {TEXT("AttrDefenseValueFire_%d"), false, false},
    {TEXT("AttrDefenseValueWater_%d"), false, false},
    {TEXT("AttrDefenseValueWind_%d"), false, false},
    {TEXT("AttrDefenseValueEarth_%d"), false, false},
    {TEXT("AttrDefenseValueHoly_%d"), false, false},
    {TEXT("AttrDefenseValueUnholy_%d"), false, false},
};
const FStoreItemKey StoreSellKeys[] = {StoreServerID, StoreClassID, StoreEnchanted, StoreDamaged, StoreCount, StorePrice, StoreRefineryOp1, StoreRefineryOp2, StoreLookChange};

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

// Reads the values of item Index in push order; false when a required one is missing.
bool ReadStoreItem(FListTextReader& List, const FStoreListLayout& Layout, INT Index, std::vector<SQWORD>& Values)
{
    bool bComplete = true;
    for (const FStoreItemKey& Key : Layout.ItemKeys)
    {
        const FString Name = FString::Printf(Key.Pattern, Index);
        SQWORD Value = 0;
        INT Narrow = 0;
        const UBOOL bFound = Key.b64Bit ? List.ReadInt64(*Name, Value) : List.ReadInt(*Name, Narrow);
        Values.push_back(Key.b64Bit ? Value : Narrow);
        if (!bFound && Key.bRequired)
        {
            debugf(NAME_Warning, TEXT("SendPrivateShopList %s: item %d has no %s and is left out"), Layout.Mode, Index,
                   *Name);
            bComplete = false;
        }
    }
    if (!Layout.bEnsoul)
        return bComplete;
    for (INT Slot = 1; Slot <= StoreEnsoulSlots; ++Slot)
    {
        const INT Options = List.ReadCount(*FString::Printf(TEXT("EnsoulOptionNum_%d_%d"), Index, Slot));
        std::vector<SQWORD> Ids;
        for (INT Option = 1; Option <= Options; ++Option)
        {
            INT Id = 0;
            if (List.ReadInt(*FString::Printf(TEXT("EnsoulOptionID_%d_%d_%d"), Index, Slot, Option), Id))
                Ids.push_back(Id);
        }
        Values.push_back(static_cast<SQWORD>(Ids.size()));
        Values.insert(Values.end(), Ids.begin(), Ids.end());
    }
    return bComplete;
}

// The header, the number of complete items and their values; false when a count of the text
// cannot be right.
bool FillStoreList(FListTextReader& List, const FStoreListLayout& Layout, INT ItemCount)
{
    QvParamStack& Request = List.GetStack();
    if (Layout.HeaderKey)
    {
        INT Header = 0;
        List.ReadInt(Layout.HeaderKey, Header);
        PushInt(Request, Header);
    }
    std::vector<SQWORD> Items;
    INT Kept = 0;
    for (INT Index = 0; Index < ItemCount; ++Index)
    {
        std::vector<SQWORD> Values;
        if (ReadStoreItem(List, Layout, Index, Values))
        {
            Items.insert(Items.end(), Values.begin(), Values.end());
            ++Kept;
        }
    }
    PushInt(Request, Kept);
    for (const SQWORD Value : Items)
        Request.PushBack(Value);
    return List.IsValid();
}
}

void UUIScript::execSendPrivateShopList(FFrame& Stack, void* const)
{
    guard(UUIScript::execSendPrivateShopList);
    const FString Mode = ReadParam<FString>(Stack);
    const FString Text = ReadParam<FString>(Stack);
    FinishParams(Stack);
    FListTextReader List(Text);
    const INT ItemCount = List.ReadCount(TEXT("num"));
    for (const FStoreListLayout& Layout : StoreListLayouts)
    {
        if (Mode == Layout.Mode)
        {
            if (FillStoreList(List, Layout, ItemCount) && GConsoleWnd)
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
