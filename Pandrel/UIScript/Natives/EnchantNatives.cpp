// The natives of the enchanting windows: the requests of the older enchant window, the attribute
// and item-lock windows (UEnchantAPI), and the two-material combining window (UNewEnchantAPI),
// which answers from the engine's combination table which items fit its material places.
#include "Binding/EnchantAPI.h"
#include "Binding/RequestNative.h"
#include "Binding/ScriptStructsItem.h"
#include "Console/ClientPackets.h"
#include "GameData.h"
#include "GameData/NCInventoryManager.h"
#include "ItemWindows/NCItem.h"

// Serves two script classes that differ in how much they check before sending. The UEnchantAPI
// natives pass item ids to the console or the network handler, and some first test for a real item
// or turn the empty item into a cancel. The UNewEnchantAPI queries search the combination table by
// an ordered pair of class ids, or filter an inventory list down to the items that still fit. Its
// requests then name the chosen items by server id, without a check. The selection lives with the
// script: each query receives the materials chosen so far as parameters, and nothing is stored
// here.
IMPLEMENT_SCRIPT_CLASS(UEnchantAPI)
IMPLEMENT_SCRIPT_NATIVE(UEnchantAPI, RequestEnchantItem)
IMPLEMENT_SCRIPT_NATIVE(UEnchantAPI, RequestEnchantItemAttribute)
IMPLEMENT_SCRIPT_NATIVE(UEnchantAPI, RequestExAddEnchantScrollItem)
IMPLEMENT_SCRIPT_NATIVE(UEnchantAPI, RequestExCancelEnchantItem)
IMPLEMENT_SCRIPT_NATIVE(UEnchantAPI, RequestExRemoveEnchantSupportItem)
IMPLEMENT_SCRIPT_NATIVE(UEnchantAPI, RequestExTryToPutEnchantSupportItem)
IMPLEMENT_SCRIPT_NATIVE(UEnchantAPI, RequestExTryToPutEnchantTargetItem)
IMPLEMENT_SCRIPT_NATIVE(UEnchantAPI, RequestRemoveAttribute)
IMPLEMENT_SCRIPT_NATIVE(UEnchantAPI, RequestLockedItem)
IMPLEMENT_SCRIPT_NATIVE(UEnchantAPI, RequestLockedItemCancel)
IMPLEMENT_SCRIPT_NATIVE(UEnchantAPI, RequestUnlockedItem)
IMPLEMENT_SCRIPT_NATIVE(UEnchantAPI, RequestUnlockedItemCancel)

IMPLEMENT_SCRIPT_CLASS(UNewEnchantAPI)
IMPLEMENT_SCRIPT_NATIVE(UNewEnchantAPI, IsNoFailResultEffectType)
IMPLEMENT_SCRIPT_NATIVE(UNewEnchantAPI, GetResultItemForEnchant)
IMPLEMENT_SCRIPT_NATIVE(UNewEnchantAPI, GetMaterialItemForEnchantFromEquip)
IMPLEMENT_SCRIPT_NATIVE(UNewEnchantAPI, GetMaterialItemForEnchantFromInven)
IMPLEMENT_SCRIPT_NATIVE(UNewEnchantAPI, RequestPushOne)
IMPLEMENT_SCRIPT_NATIVE(UNewEnchantAPI, RequestPushTwo)
IMPLEMENT_SCRIPT_NATIVE(UNewEnchantAPI, RequestRemoveOne)
IMPLEMENT_SCRIPT_NATIVE(UNewEnchantAPI, RequestRemoveTwo)
IMPLEMENT_SCRIPT_NATIVE(UNewEnchantAPI, RequestTryEnchant)
IMPLEMENT_SCRIPT_NATIVE(UNewEnchantAPI, RequestClose)
IMPLEMENT_SCRIPT_NATIVE(UNewEnchantAPI, RequestEnchantRetryPutItems)

namespace
{
// A real item instance has a server id of 1 or more; class id -1 names no item.
constexpr INT NoItemClassID = -1;

// Looks at the server id alone; the class id plays no part, so a server id of 0 or below is not
// real whatever class the item names.
UBOOL IsRealItem(const FItemID& Item)
{
    return Item.ServerID >= 1;
}

// Sends a request on an item that cancels with -1 for the empty item: Send(server id) for a real
// item, Cancel() for the empty one, nothing otherwise.
template <typename TSend, typename TCancel>
void SendItemOrCancel(const FItemID& Item, TSend&& Send, TCancel&& Cancel)
{
    // Callers read and finish their parameters before coming here, so leaving without a console
    // skips only the request.
    if (!GConsoleWnd)
        return;
    // The order of the tests matters: server id 5 with class id -1 is sent as a real item, not as
    // a cancel. Server id 0 with class id -1 cancels, while server id 0 with class id 57 matches
    // neither test and sends nothing.
    if (IsRealItem(Item))
        Send(*GConsoleWnd);
    else if (Item.ClassID == NoItemClassID)
        Cancel(*GConsoleWnd);
}

// The key the combination table stores a pair of materials under: the first id in the upper
// 32 bits, ORed with the second id sign-extended.
QWORD CombinationKey(INT First, INT Second)
{
    // The pair is ordered: 5 and 7 give 0x0000000500000007, while 7 and 5 give 0x0000000700000005.
    // Sign extension matters only for a negative second id: -1 sets all 64 bits, whatever the
    // first id is. Stored and searched pairs must both go through this function to compare equal.
    return (static_cast<QWORD>(static_cast<DWORD>(First)) << 32) | static_cast<QWORD>(static_cast<SQWORD>(Second));
}

// The first record stored under the pair's key; null without a table or record.
const FQvEnchantCombinationData* FindCombination(INT First, INT Second)
{
    // The returned pointer refers into this table and is not owned by the caller, so it must be
    // neither deleted nor kept past a change to the table.
    const TArray<FQvEnchantCombinationData>* Table = GQvGameData ? GQvGameData->GetEnchantCombinationTable() : nullptr;
    if (!Table)
        return nullptr;
    const QWORD Key = CombinationKey(First, Second);
    // A linear scan in table order, so of several records with the same key the earliest one wins.
    for (const FQvEnchantCombinationData& Record : *Table)
        if (CombinationKey(Record.FirstClassID, Record.SecondClassID) == Key)
            return &Record;
    return nullptr;
}

// Whether some record pairs the first material with the second (-1 for any second material).
UBOOL CombinationExists(INT First, INT Second)
{
    const TArray<FQvEnchantCombinationData>* Table = GQvGameData ? GQvGameData->GetEnchantCombinationTable() : nullptr;
    if (!Table)
        return 0;
    // Compares the ids directly instead of through CombinationKey, because -1 as the second id is
    // a wildcard here. With a single record (10, 20), the calls (10, -1) and (10, 20) succeed, but
    // (20, 10) fails, since the order of the pair counts.
    for (const FQvEnchantCombinationData& Record : *Table)
        if (Record.FirstClassID == First && (Second == NoItemClassID || Record.SecondClassID == Second))
            return 1;
    return 0;
}

// Whether an item of the class may go into the next material place, with the first material A
// and the second B chosen so far (-1 for not chosen).
UBOOL IsMaterialCandidate(INT ClassID, INT First, INT Second)
{
    // Take the records (10, 20) and (10, 30). With nothing chosen, class 10 fits because it opens
    // a pair, while 20 and 30 do not.
    if (First == NoItemClassID)
        return CombinationExists(ClassID, NoItemClassID);
    // With 10 chosen first, classes 20 and 30 fit, as each completes a record that starts with 10.
    if (Second == NoItemClassID)
        return CombinationExists(First, ClassID);
    // With both places filled the table is no longer asked: for 10 and 20, just items of those two
    // classes still pass.
    return ClassID == First || ClassID == Second;
}

// The material selection over one item list of the inventory cache: the array is emptied, every
// unlocked candidate appended once in list order; the number of elements.
INT SelectMaterialItems(INT First, INT Second, NCInventoryManager::EListKind List, TArray<FItemInfo>& Out)
{
    // Emptied before any early return, so without a console, inventory or list the script gets an
    // empty array along with the count 0, not the result of an earlier call.
    Out.Empty();
    NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    const TArray<ItemSlotRecord*>* Records = Inventory ? Inventory->GetItemList(List) : nullptr;
    if (!Records)
        return 0;
    for (const ItemSlotRecord* Record : *Records)
    {
        // The cheap tests come first; the candidate test may walk the whole combination table for
        // each record.
        if (!Record || Record->SecurityLock != 0 || !IsMaterialCandidate(Record->ClassID, First, Second))
            continue;
        // A temporary item is built from the record just to fill the script's struct. AddItem
        // returns the index of the new element, Copy writes into that element, and the temporary
        // is deleted in the same pass, so it must not be referred to afterwards.
        NCItem* Item = new NCItem(*Record);
        Item->Copy(Out[Out.AddItem(FItemInfo())]);
        delete Item;
    }
    return Out.Num();
}

// Shared body of the two material queries, which differ only in the list they name. The reads
// follow the script's parameter order: first material, second material, then the array, which is
// filled through the reference after the parameters are finished.
void RunMaterialSelection(FFrame& Stack, void* const Result, NCInventoryManager::EListKind List)
{
    const INT First = ReadParam<INT>(Stack);
    const INT Second = ReadParam<INT>(Stack);
    TOutParam<TArray<FItemInfo>> Items(Stack);
    FinishParams(Stack);
    ReturnValue<INT>(Result, SelectMaterialItems(First, Second, List, *Items));
}

// A request on one item's server id, passed unchecked.
void RunServerIDRequest(FFrame& Stack, void (NConsoleWnd::*Request)(INT))
{
    // Unlike SendItemOrCancel, this has no IsRealItem test, so an id of 0 or -1 goes out as it is.
    // The four push and remove natives use it and differ only in the member pointer they hand
    // over.
    RunConsoleRequest<FItemID>(Stack, [Request](NConsoleWnd& Console, const FItemID& Item) {
        (Console.*Request)(Item.ServerID);
    });
}
}

void UEnchantAPI::execRequestEnchantItem(FFrame& Stack, void* const)
{
    guard(UEnchantAPI::execRequestEnchantItem);
    const FItemID Item = ReadParam<FItemID>(Stack);
    const FItemID Second = ReadParam<FItemID>(Stack);
    FinishParams(Stack);
    // Only the first item decides between sending and cancelling; the server id of the second goes
    // along untested. The cancel is the same request with -1 in place of the server id and 0 as
    // the second value.
    SendItemOrCancel(
        Item, [&](NConsoleWnd& Console) { Console.RequestEnchantItem(Item.ServerID, Second.ServerID); },
        [](NConsoleWnd& Console) { Console.RequestEnchantItem(NoItemClassID, 0); });
    unguard;
}

void UEnchantAPI::execRequestEnchantItemAttribute(FFrame& Stack, void* const)
{
    guard(UEnchantAPI::execRequestEnchantItemAttribute);
    const FItemID Item = ReadParam<FItemID>(Stack);
    // The script's 64-bit value arrives wrapped in FINT64, and Get unwraps it for the console
    // call. The cancel form sends -1 and 0 and ignores this value.
    const FINT64 Value = ReadParam<FINT64>(Stack);
    FinishParams(Stack);
    SendItemOrCancel(
        Item, [&](NConsoleWnd& Console) { Console.RequestEnchantItemAttribute(Item.ServerID, Value.Get()); },
        [](NConsoleWnd& Console) { Console.RequestEnchantItemAttribute(NoItemClassID, 0); });
    unguard;
}

void UEnchantAPI::execRequestExAddEnchantScrollItem(FFrame& Stack, void* const)
{
    guard(UEnchantAPI::execRequestExAddEnchantScrollItem);
    // Neither id is tested here, in contrast to the two TryToPut requests, which drop items that
    // are not real.
    RunConsoleRequest<FItemID, FItemID>(Stack, [](NConsoleWnd& Console, const FItemID& First, const FItemID& Second) {
        Console.RequestExAddEnchantScrollItem(First.ServerID, Second.ServerID);
    });
    unguard;
}

void UEnchantAPI::execRequestExCancelEnchantItem(FFrame& Stack, void* const)
{
    guard(UEnchantAPI::execRequestExCancelEnchantItem);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestExCancelEnchantItem(); });
    unguard;
}

void UEnchantAPI::execRequestExRemoveEnchantSupportItem(FFrame& Stack, void* const)
{
    guard(UEnchantAPI::execRequestExRemoveEnchantSupportItem);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestExRemoveEnchantSupportItem(); });
    unguard;
}

void UEnchantAPI::execRequestExTryToPutEnchantSupportItem(FFrame& Stack, void* const)
{
    guard(UEnchantAPI::execRequestExTryToPutEnchantSupportItem);
    RunConsoleRequest<FItemID, FItemID>(Stack, [](NConsoleWnd& Console, const FItemID& First, const FItemID& Second) {
        // Both items must be real; if either is not, the request is dropped without any sign to
        // the script, as the native returns no value.
        if (IsRealItem(First) && IsRealItem(Second))
            Console.RequestExTryToPutEnchantSupportItem(First.ServerID, Second.ServerID);
    });
    unguard;
}

void UEnchantAPI::execRequestExTryToPutEnchantTargetItem(FFrame& Stack, void* const)
{
    guard(UEnchantAPI::execRequestExTryToPutEnchantTargetItem);
    RunConsoleRequest<FItemID>(Stack, [](NConsoleWnd& Console, const FItemID& Item) {
        if (IsRealItem(Item))
            Console.RequestExTryToPutEnchantTargetItem(Item.ServerID);
    });
    unguard;
}

void UEnchantAPI::execRequestRemoveAttribute(FFrame& Stack, void* const)
{
    guard(UEnchantAPI::execRequestRemoveAttribute);
    RunConsoleRequest<FItemID, INT>(Stack, [](NConsoleWnd& Console, const FItemID& Item, INT Attribute) {
        // Only the item is tested. The attribute number is passed on with no range check, and
        // there is no cancel form for the empty item.
        if (IsRealItem(Item))
            Console.RequestRemoveItemAttribute(Item.ServerID, Attribute);
    });
    unguard;
}

void UEnchantAPI::execRequestLockedItem(FFrame& Stack, void* const)
{
    guard(UEnchantAPI::execRequestLockedItem);
    // The lock requests take a bare int from the script instead of an FItemID, so no class id is
    // at hand to tell the empty item apart. They reach the network handler by operation name, and
    // the text in the literal selects the operation.
    RunNetworkRequest<INT>(Stack, [](UNetworkHandler& Network, INT ServerID) {
        Network.RequestWithValue(TEXT("RequestLockedItem"), ServerID);
    });
    unguard;
}

void UEnchantAPI::execRequestLockedItemCancel(FFrame& Stack, void* const)
{
    guard(UEnchantAPI::execRequestLockedItemCancel);
    RunNetworkRequest<>(Stack, [](UNetworkHandler& Network) { Network.Request(TEXT("RequestLockedItemCancel")); });
    unguard;
}

void UEnchantAPI::execRequestUnlockedItem(FFrame& Stack, void* const)
{
    guard(UEnchantAPI::execRequestUnlockedItem);
    RunNetworkRequest<INT>(Stack, [](UNetworkHandler& Network, INT ServerID) {
        Network.RequestWithValue(TEXT("RequestUnlockedItem"), ServerID);
    });
    unguard;
}

void UEnchantAPI::execRequestUnlockedItemCancel(FFrame& Stack, void* const)
{
    guard(UEnchantAPI::execRequestUnlockedItemCancel);
    RunNetworkRequest<>(Stack, [](UNetworkHandler& Network) { Network.Request(TEXT("RequestUnlockedItemCancel")); });
    unguard;
}

void UNewEnchantAPI::execIsNoFailResultEffectType(FFrame& Stack, void* const Result)
{
    guard(UNewEnchantAPI::execIsNoFailResultEffectType);
    const INT First = ReadParam<INT>(Stack);
    const INT Second = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const FQvEnchantCombinationData* Record = FindCombination(First, Second);
    // A pair without a record answers false, just like a record whose flag is off; the script
    // cannot tell the two apart from this result.
    ReturnBool(Result, Record && Record->bNoFailResultEffect);
    unguard;
}

void UNewEnchantAPI::execGetResultItemForEnchant(FFrame& Stack, void* const Result)
{
    guard(UNewEnchantAPI::execGetResultItemForEnchant);
    const INT First = ReadParam<INT>(Stack);
    const INT Second = ReadParam<INT>(Stack);
    // The four references must be bound in this order, since each one takes the next parameter off
    // the script frame.
    TOutParam<INT> Result1(Stack);
    TOutParam<INT> Result2(Stack);
    TOutParam<INT> Result3(Stack);
    TOutParam<INT> Result4(Stack);
    FinishParams(Stack);
    const FQvEnchantCombinationData* Record = FindCombination(First, Second);
    // Without a record the four outputs keep whatever the script had in them. The return value is
    // what tells the script whether they were written.
    if (Record)
    {
        *Result1 = Record->Result[0];
        *Result2 = Record->Result[1];
        *Result3 = Record->Result[2];
        *Result4 = Record->Result[3];
    }
    ReturnBool(Result, Record != nullptr);
    unguard;
}

void UNewEnchantAPI::execGetMaterialItemForEnchantFromEquip(FFrame& Stack, void* const Result)
{
    guard(UNewEnchantAPI::execGetMaterialItemForEnchantFromEquip);
    RunMaterialSelection(Stack, Result, NCInventoryManager::LIST_Equip);
    unguard;
}

void UNewEnchantAPI::execGetMaterialItemForEnchantFromInven(FFrame& Stack, void* const Result)
{
    guard(UNewEnchantAPI::execGetMaterialItemForEnchantFromInven);
    RunMaterialSelection(Stack, Result, NCInventoryManager::LIST_Inventory);
    unguard;
}

void UNewEnchantAPI::execRequestPushOne(FFrame& Stack, void* const)
{
    guard(UNewEnchantAPI::execRequestPushOne);
    RunServerIDRequest(Stack, &NConsoleWnd::RequestNewEnchantPushOne);
    unguard;
}

void UNewEnchantAPI::execRequestPushTwo(FFrame& Stack, void* const)
{
    guard(UNewEnchantAPI::execRequestPushTwo);
    RunServerIDRequest(Stack, &NConsoleWnd::RequestNewEnchantPushTwo);
    unguard;
}

void UNewEnchantAPI::execRequestRemoveOne(FFrame& Stack, void* const)
{
    guard(UNewEnchantAPI::execRequestRemoveOne);
    RunServerIDRequest(Stack, &NConsoleWnd::RequestNewEnchantRemoveOne);
    unguard;
}

void UNewEnchantAPI::execRequestRemoveTwo(FFrame& Stack, void* const)
{
    guard(UNewEnchantAPI::execRequestRemoveTwo);
    RunServerIDRequest(Stack, &NConsoleWnd::RequestNewEnchantRemoveTwo);
    unguard;
}

void UNewEnchantAPI::execRequestTryEnchant(FFrame& Stack, void* const)
{
    guard(UNewEnchantAPI::execRequestTryEnchant);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestNewEnchantTry(); });
    unguard;
}

void UNewEnchantAPI::execRequestClose(FFrame& Stack, void* const)
{
    guard(UNewEnchantAPI::execRequestClose);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestNewEnchantClose(); });
    unguard;
}

void UNewEnchantAPI::execRequestEnchantRetryPutItems(FFrame& Stack, void* const)
{
    guard(UNewEnchantAPI::execRequestEnchantRetryPutItems);
    RunConsoleRequest<INT, INT>(Stack, [](NConsoleWnd& Console, INT First, INT Second) {
        // The two ints travel in a packet structure instead of as plain arguments. It is a local
        // variable, so it lasts only until the lambda ends.
        qv::C_EX_ENCHANT_RETRY_TO_PUT_ITEMS_INFO Packet;
        Packet.nFirst = First;
        Packet.nSecond = Second;
        Console.RequestNewEnchantRetryToPutItems(Packet);
    });
    unguard;
}
