// The item request natives of UUIScript: an item put into a trade, destroyed or dropped, purchases
// from an NPC shop and of seeds, the buy/sell window's close, an item's attribute change,
// crystallization, and the pet's new name. Dropping and renaming check first.
#include "Binding/RequestNative.h"
#include "Binding/ScriptStructsItem.h"
#include "Binding/UIScript.h"
#include "UserRecord.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

// The script's values reach the console window in one of three forms: an item record, a list text
// turned into a parameter stack, or plain ids and counts. Changing an attribute, cancelling that
// and the crystallization estimate go to the network handler instead. None of these natives
// returns a result, so where a request is refused with a reason, the player learns it from a
// system message or the script from a UI event.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAddTradeItem)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestDestroyItem)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestDropItem)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestBuyItem)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestBuySeed)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestBuySellUIClose)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestChangeAttributeItem)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestChangeAttributeCancel)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCrystallizeEstimate)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCrystallizeItem)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCrystallizeItemCancel)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestChangePetName)

namespace
{
constexpr INT ItemActionDropBlockedMessage = 179;
// The pet's name: the characters kept of what the script gives, the longest name in bytes of the
// double-byte code page, the error event and its reasons (unusable name, too long).
constexpr INT ItemActionPetNameBufferLength = 800;
// Counted in bytes, so sixteen single-byte letters fit but only eight double-byte characters.
constexpr INT ItemActionMaxPetNameBytes = 16;
constexpr INT ItemActionPetNameErrorEvent = 1030;
constexpr INT ItemActionUnusablePetNameMessage = 591;
constexpr INT ItemActionPetNameTooLongMessage = 80;

// The console's record of an item: every field at its default but the server id and the count.
ItemSlotRecord ItemActionRecord(const FItemID& Item, const FINT64& Count)
{
    // Nothing else of the FItemID is carried over, so whoever takes the record has to identify the
    // item by its server id alone.
    ItemSlotRecord Record;
    Record.ServerID = Item.ServerID;
    Record.ItemNum = Count.Get();
    return Record;
}

// A shop purchase's list text: the merchant, the number of lines, then each line's item class id
// and 64-bit count.
void ItemActionFillPurchase(FListTextReader& List)
{
    // The order of these calls is the layout of the request, and both purchase natives depend on
    // it.
    List.PushInt(TEXT("merchant"));
    // The count read here also bounds the loop, whose keys are numbered from 0: a num of 2 reads
    // ClassID_0, Count_0, ClassID_1 and Count_1. With 0 the request holds only the merchant and
    // the count.
    const INT Count = List.PushCount(TEXT("num"));
    for (INT Index = 0; Index < Count; ++Index)
    {
        List.PushIntAt(TEXT("ClassID_%d"), Index);
        List.PushInt64At(TEXT("Count_%d"), Index);
    }
}

// A missing player or pawn counts as not blocked, so a caller that needs a player has to test for
// one itself, as the drop native does.
UBOOL ItemActionIsDropBlocked(NConsoleWnd& Console)
{
    const User* Player = Console.GetPlayerInfo();
    return Player && Player->Pawn && Player->Pawn->DropBlockState != 0;
}

// Reports through the UI event system, with the reason as a parameter text such as "ErrMsgNo=591";
// turning that number into words is left to whoever handles the event.
void ItemActionRaisePetNameError(INT MessageID)
{
    ExecuteUIEvent(ItemActionPetNameErrorEvent, FString::Printf(TEXT("ErrMsgNo=%d"), MessageID));
}
}

void UUIScript::execRequestAddTradeItem(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAddTradeItem);
    RunConsoleRequest<FItemID, FINT64>(Stack, [](NConsoleWnd& Console, const FItemID& Item, const FINT64& Count) {
        // Trading, destroying and dropping all describe the item with the same kind of record, so
        // a field added to ItemActionRecord reaches all three.
        Console.RequestAddTradeItem(ItemActionRecord(Item, Count));
    });
    unguard;
}

void UUIScript::execRequestDestroyItem(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestDestroyItem);
    RunConsoleRequest<FItemID, FINT64>(Stack, [](NConsoleWnd& Console, const FItemID& Item, const FINT64& Count) {
        Console.RequestDestroyItem(ItemActionRecord(Item, Count));
    });
    unguard;
}

void UUIScript::execRequestDropItem(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestDropItem);
    RunConsoleRequest<FItemID, FINT64, FVector>(
        Stack, [](NConsoleWnd& Console, const FItemID& Item, const FINT64& Count, const FVector& Location) {
            // Without a player the drop is given up silently. This has to precede the block test,
            // which would report a missing player as free to drop.
            if (!Console.GetPlayerInfo())
                return;
            if (ItemActionIsDropBlocked(Console))
            {
                // Unlike a missing player, a block is explained to the user before the request is
                // abandoned.
                Console.AddSystemMessage(ItemActionDropBlockedMessage);
                return;
            }
            Console.RequestDropItem(ItemActionRecord(Item, Count), Location.X, Location.Y, Location.Z);
        });
    unguard;
}

void UUIScript::execRequestBuyItem(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestBuyItem);
    // Goods and seeds share the list layout read by ItemActionFillPurchase; the two natives differ
    // only in the console request that gets the filled stack.
    SendListText(Stack, ItemActionFillPurchase, [](NConsoleWnd& Console, QvParamStack& Request) { Console.RequestBuyItem(Request); });
    unguard;
}

void UUIScript::execRequestBuySeed(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestBuySeed);
    SendListText(Stack, ItemActionFillPurchase, [](NConsoleWnd& Console, QvParamStack& Request) { Console.RequestBuySeed(Request); });
    unguard;
}

void UUIScript::execRequestBuySellUIClose(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestBuySellUIClose);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestBuySellUIClose(); });
    unguard;
}

void UUIScript::execRequestChangeAttributeItem(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestChangeAttributeItem);
    RunNetworkRequest<INT, INT, INT>(Stack, [](UNetworkHandler& Network, INT First, INT Second, INT Third) {
        // The three numbers are sent in the order the script passes them, under the request's
        // name, with no check here.
        Network.RequestWithInts(TEXT("RequestChangeAttributeItem"), {First, Second, Third});
    });
    unguard;
}

void UUIScript::execRequestChangeAttributeCancel(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestChangeAttributeCancel);
    RunNetworkRequest<>(Stack, [](UNetworkHandler& Network) { Network.Request(TEXT("RequestChangeAttributeCancel")); });
    unguard;
}

void UUIScript::execRequestCrystallizeEstimate(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCrystallizeEstimate);
    RunNetworkRequest<FItemID, FINT64>(Stack, [](UNetworkHandler& Network, const FItemID& Item, const FINT64& Count) {
        // The estimate is asked of the network handler directly, while the crystallization itself
        // and its cancelling go through the console window. Both the estimate and the real request
        // take the server id and the full 64-bit count.
        Network.RequestCrystallizeEstimate(Item.ServerID, Count.Get());
    });
    unguard;
}

void UUIScript::execRequestCrystallizeItem(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCrystallizeItem);
    RunConsoleRequest<FItemID, FINT64>(Stack, [](NConsoleWnd& Console, const FItemID& Item, const FINT64& Count) {
        Console.RequestCrystallizeItem(Item.ServerID, Count.Get());
    });
    unguard;
}

void UUIScript::execRequestCrystallizeItemCancel(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCrystallizeItemCancel);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestCrystallizeItemCancel(); });
    unguard;
}

void UUIScript::execRequestChangePetName(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestChangePetName);
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& Typed) {
        // At most 799 characters are kept, one fewer than the buffer length. The cut comes before
        // the checks, so the name that is tested is also the name that is sent.
        const FString Name = Typed.Left(ItemActionPetNameBufferLength - 1);
        // The first failing check decides the reason: a name that is both unusable and too long
        // reports only 591. The length is compared in bytes of the code page, and exactly 16 still
        // passes, so nine double-byte characters, 18 bytes, are refused while nine plain letters
        // are accepted. Only a name that passes both checks is requested.
        if (!Console.CheckUsableName(Name))
            ItemActionRaisePetNameError(ItemActionUnusablePetNameMessage);
        else if (NWndUtil::GetAnsiByteLength(Name) > ItemActionMaxPetNameBytes)
            ItemActionRaisePetNameError(ItemActionPetNameTooLongMessage);
        else
            Console.RequestChangePetName(*Name);
    });
    unguard;
}
