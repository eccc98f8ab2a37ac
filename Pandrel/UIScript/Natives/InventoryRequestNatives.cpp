// The inventory request natives of UUIScript: the item list, using, unequipping and reordering
// items, agathion slots, dyes, the goods inventory, premium items and coupons.
#include "Binding/RequestNative.h"
#include "Binding/ScriptStructsItem.h"
#include "Binding/UIScript.h"
#include "UserRecord.h"

// Most natives here name their parameter types as template arguments and give a lambda, which
// receives the values read and the console window, or the network handler for premium items, and
// passes the request on. The types must match the script's parameters in number, kind and order.
// Two requests are reshaped on the way: unequipping may replace the script's slot mask, and saving
// the order merges two arrays into one list. No native here returns anything to the script, so a
// request that is dropped goes unnoticed there.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestItemList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestUseItem)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestUnequipItem)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSaveInventoryOrder)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSwapAgathionSlotItems)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestHennaEquip)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestHennaItemInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestHennaItemList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestHennaUnEquip)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestHennaUnEquipInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestHennaUnEquipList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestGoodsInventoryItemList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestGoodsInventoryItemDesc)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestUseGoodsInventoryItem)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestWithDrawPremiumItem)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestPCCafeCouponUse)

namespace
{
// The equipment slots whose worn item the unequip request names by its slot rather than by the
// mask the script gives: each mask is the bit of its slot.
constexpr INT UnequipCheckedSlots[] = {1, 2, 4, 5};

// The slot mask to unequip Item from: the bit of the checked slot that wears it, else ScriptMask.
SQWORD UnequipSlotMask(NConsoleWnd& Console, const FItemID& Item, SQWORD ScriptMask)
{
    // The slots are tried in the listed order and the first match wins: an item worn in slot 4
    // gives 1 << 4, that is 16, whatever mask the script sent. The 1 is widened before the shift
    // so that the result is a 64-bit mask like ScriptMask. Without a player record, or with the
    // item in none of these slots, the script's mask is used unchanged.
    if (const User* Player = Console.GetPlayerInfo())
        for (const INT Slot : UnequipCheckedSlots)
            if (Player->ItemServerIDs[Slot] == Item.ServerID)
                return SQWORD(1) << Slot;
    return ScriptMask;
}
}

void UUIScript::execRequestItemList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestItemList);
    // The empty template list means that the script passes no parameters; the lambda gets only the
    // console window.
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestItemList(); });
    unguard;
}

void UUIScript::execRequestUseItem(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestUseItem);
    RunConsoleRequest<FItemID>(Stack, [](NConsoleWnd& Console, const FItemID& Item) {
        // An item whose server id is below 1 is ignored without a message.
        if (Item.ServerID >= 1)
            Console.RequestUseItem(Item.ServerID);
    });
    unguard;
}

void UUIScript::execRequestUnequipItem(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestUnequipItem);
    RunConsoleRequest<FItemID, FINT64>(Stack, [](NConsoleWnd& Console, const FItemID& Item, const FINT64& Mask) {
        QvParamStack Request;
        // The mask is all the request carries. The item itself is not sent; it serves only to find
        // the slot.
        Request.PushBack(UnequipSlotMask(Console, Item, Mask.Get()));
        Console.RequestUnequipItem(Request);
    });
    unguard;
}

void UUIScript::execRequestSaveInventoryOrder(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSaveInventoryOrder);
    // Both arrays are bound as out parameters, though they are only read here.
    TOutParam<TArray<FItemID>> Items(Stack);
    TOutParam<TArray<INT>> Positions(Stack);
    FinishParams(Stack);
    // Items and positions belong together by index, so arrays of different lengths cannot be
    // paired and nothing is sent; the same goes for empty ones. The console window is tested here
    // because this native does not go through RunConsoleRequest.
    if (!GConsoleWnd || Items->Num() != Positions->Num() || Items->Num() == 0)
        return;
    // The pairs are flattened into one list, server id first: items 501 and 502 at positions 3 and
    // 0 give 501, 3, 502, 0.
    TArray<INT> Pairs;
    for (INT Index = 0; Index < Items->Num(); ++Index)
    {
        Pairs.AddItem((*Items)[Index].ServerID);
        Pairs.AddItem((*Positions)[Index]);
    }
    GConsoleWnd->RequestSaveInventoryOrder(Pairs);
    unguard;
}

void UUIScript::execRequestSwapAgathionSlotItems(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSwapAgathionSlotItems);
    // The script passes value, item, value, item, and the request keeps that order, with each item
    // reduced to its server id. The values go in as 64 bits and the ids through PushInt, so
    // neither the order nor the widths can change on this side alone.
    RunConsoleRequest<FINT64, FItemID, FINT64, FItemID>(
        Stack, [](NConsoleWnd& Console, const FINT64& FirstValue, const FItemID& FirstItem, const FINT64& SecondValue,
                  const FItemID& SecondItem) {
            QvParamStack Request;
            Request.PushBack(FirstValue.Get());
            PushInt(Request, FirstItem.ServerID);
            Request.PushBack(SecondValue.Get());
            PushInt(Request, SecondItem.ServerID);
            Console.RequestSwapAgathionSlotItems(Request);
        });
    unguard;
}

void UUIScript::execRequestHennaEquip(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestHennaEquip);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT HennaID) { Console.RequestHennaEquip(HennaID); });
    unguard;
}

void UUIScript::execRequestHennaItemInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestHennaItemInfo);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT HennaID) {
        // An id below 1 sends nothing. This is the only dye native here that filters its id; the
        // others pass it on as given.
        if (HennaID >= 1)
            Console.RequestHennaItemInfo(HennaID);
    });
    unguard;
}

void UUIScript::execRequestHennaItemList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestHennaItemList);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestHennaItemList(); });
    unguard;
}

void UUIScript::execRequestHennaUnEquip(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestHennaUnEquip);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT HennaID) { Console.RequestHennaUnEquip(HennaID); });
    unguard;
}

void UUIScript::execRequestHennaUnEquipInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestHennaUnEquipInfo);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT HennaID) { Console.RequestHennaUnEquipInfo(HennaID); });
    unguard;
}

void UUIScript::execRequestHennaUnEquipList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestHennaUnEquipList);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestHennaUnEquipList(); });
    unguard;
}

void UUIScript::execRequestGoodsInventoryItemList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestGoodsInventoryItemList);
    // The list and the description go to the goods inventory object reached through the console
    // window, while using an item is asked of the console window itself.
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.GetGoodsInventory().RequestItemList(); });
    unguard;
}

void UUIScript::execRequestGoodsInventoryItemDesc(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestGoodsInventoryItemDesc);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Index) {
        // This calls the goods inventory's own handler with the index, so what happens for an
        // index outside its list is decided there.
        Console.GetGoodsInventory().OnGoodsInventoryItemDesc(Index);
    });
    unguard;
}

void UUIScript::execRequestUseGoodsInventoryItem(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestUseGoodsInventoryItem);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Index) { Console.RequestUseGoodsInventoryItem(Index); });
    unguard;
}

void UUIScript::execRequestWithDrawPremiumItem(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestWithDrawPremiumItem);
    RunNetworkRequest<INT, FINT64>(Stack, [](UNetworkHandler& Network, INT First, const FINT64& Count) {
        // The request is named by a text and its arguments travel as texts too, in the order the
        // script gave them. The count is 64 bits wide and needs %I64d: 5000000000 would not
        // survive %d.
        Network.RequestWithArguments(TEXT("RequestWithDrawPremiumItem"),
                                     {appItoa(First), FString::Printf(TEXT("%I64d"), Count.Get())});
    });
    unguard;
}

void UUIScript::execRequestPCCafeCouponUse(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestPCCafeCouponUse);
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& Coupon) {
        // The coupon is handed over exactly as the script gave it; neither its length nor its
        // characters are looked at here.
        Console.RequestPCCafeCouponUse(Coupon);
    });
    unguard;
}
