// The console's private store receivers and requests: the store lists ("type" names the list:
// "buy" another player's sell store, "sell" another player's buy store, "sellList" and "buyList"
// the player's own stores being set up; "target" the pane), the results of a trade in another
// player's store, the store settings and trades, and the calculator notice, the inventory order
// and the consume type that the same windows use.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/StoreEvents.h"
#include "ItemData.h"
#include "UserRecord.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

namespace
{
// The list's type and target go in ahead of the item's own fields. If the item cannot be turned
// into parameters, no event is raised, so the window never sees a line with only those two keys.
void RaiseStoreItem(const TCHAR* Type, const TCHAR* Target, const ItemSlotRecord& Record)
{
    NCParam Param;
    Param.AddParam(TEXT("type"), FString(Type));
    Param.AddParam(TEXT("target"), FString(Target));
    if (NWndUtil::ItemInfoToNCParam(Record, Param))
        ExecuteUIEvent(PrivateStoreItemEvent, Param.GetText());
}

// The top list's item unless its class id is -1, then the bottom list's unless it has no game data.
void RaiseManagedItems(const TCHAR* Type, const ItemSlotRecord& Record, const ItemSlotRecord& Second)
{
    // The two records are tested apart, so one message can raise two events, one, or none. When
    // both pass, the top list's event comes first.
    if (Record.ClassID != -1)
        RaiseStoreItem(Type, TEXT("topList"), Record);
    // The sign is tested before the lookup, so -1 or any other negative id skips the bottom list
    // without asking the game data.
    if (Second.ClassID >= 0 && GQvItemData && GQvItemData->GetItemData(Second.ClassID))
        RaiseStoreItem(Type, TEXT("bottomList"), Second);
}

// A list start: "type", then each value of the message under its key (64-bit for "zovuz").
void RaiseListStart(QvParamStack& Stack, const TCHAR* Receiver, const TCHAR* Type,
                    std::initializer_list<const TCHAR*> Keys)
{
    // The keys are read strictly in the order given, one value each, so a caller's key list must
    // match both the message's layout and the type string it is registered with.
    NCReceiverValues Values(Stack, Receiver);
    NCParam Param;
    Param.AddParam(TEXT("type"), FString(Type));
    for (const TCHAR* Key : Keys)
    {
        // This key is matched by its exact text. Spelled otherwise in a key list, it would be read
        // as an int and the values after it would no longer line up.
        if (FString(Key).Equals(TEXT("zovuz")))
            Param.AddParam(Key, Values.ReadInt64());
        else
            Param.AddParam(Key, Values.ReadInt());
    }
    // Checked once, after the reads, so a message that is too short or of the wrong types starts
    // no list.
    if (Values.IsValid())
        ExecuteUIEvent(PrivateStoreListStartEvent, Param.GetText());
}

// Both trade results use the same three keys; only the event id tells buying from selling.
void RaiseTradeResult(INT EventID, INT ItemID, SQWORD Amount, const FString& CharName)
{
    NCParam Param;
    Param.AddParam(TEXT("ItemID"), ItemID);
    Param.AddParam(TEXT("Amount"), Amount);
    Param.AddParam(TEXT("CharName"), CharName);
    ExecuteUIEvent(EventID, Param.GetText());
}
}

// Four values, registered as "iili": the l is the 64-bit zovuz in third place.
void NConsoleWnd::StartPrivateStoreList(QvParamStack& Stack)
{
    guard(NConsoleWnd::StartPrivateStoreList);
    RaiseListStart(Stack, TEXT("NConsoleWnd::StartPrivateStoreList"), TEXT("buy"),
                   {TEXT("userID"), TEXT("bulk"), TEXT("zovuz"), TEXT("nInventoryItemCount")});
    unguard;
}

// Like the visitor's list but without the inventory count, so its type string is one letter
// shorter, "iil".
void NConsoleWnd::StartPrivateStoreManageList(QvParamStack& Stack)
{
    guard(NConsoleWnd::StartPrivateStoreManageList);
    RaiseListStart(Stack, TEXT("NConsoleWnd::StartPrivateStoreManageList"), TEXT("sellList"),
                   {TEXT("userID"), TEXT("bulk"), TEXT("zovuz")});
    unguard;
}

// This message has no bulk value, so the zovuz comes second and the type string is "ili".
void NConsoleWnd::StartPrivateStoreBuyList(QvParamStack& Stack)
{
    guard(NConsoleWnd::StartPrivateStoreBuyList);
    RaiseListStart(Stack, TEXT("NConsoleWnd::StartPrivateStoreBuyList"), TEXT("sell"),
                   {TEXT("userID"), TEXT("zovuz"), TEXT("nInventoryItemCount")});
    unguard;
}

// The shortest of the four starts: a user id and the zovuz, "il".
void NConsoleWnd::StartPrivateStoreBuyManageList(QvParamStack& Stack)
{
    guard(NConsoleWnd::StartPrivateStoreBuyManageList);
    RaiseListStart(Stack, TEXT("NConsoleWnd::StartPrivateStoreBuyManageList"), TEXT("buyList"),
                   {TEXT("userID"), TEXT("zovuz")});
    unguard;
}

void NConsoleWnd::AddPrivateStoreList(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::AddPrivateStoreList);
    // A class id of -1 marks a record without an item. Any other id goes on to RaiseStoreItem,
    // which still drops it if the conversion fails.
    if (Record.ClassID != -1)
        RaiseStoreItem(TEXT("buy"), TEXT("topList"), Record);
    unguard;
}

void NConsoleWnd::AddPrivateStoreBuyList(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::AddPrivateStoreBuyList);
    if (Record.ClassID != -1)
        RaiseStoreItem(TEXT("sell"), TEXT("topList"), Record);
    unguard;
}

// The first record is for the top list and the second for the bottom list; swapping them would put
// the items in the wrong panes.
void NConsoleWnd::AddPrivateStoreManageList(const ItemSlotRecord& Record, const ItemSlotRecord& Second)
{
    guard(NConsoleWnd::AddPrivateStoreManageList);
    RaiseManagedItems(TEXT("sellList"), Record, Second);
    unguard;
}

// Follows the same two-record rule as the sell list's items; only the type differs.
void NConsoleWnd::AddPrivateStoreBuyManageList(const ItemSlotRecord& Record, const ItemSlotRecord& Second)
{
    guard(NConsoleWnd::AddPrivateStoreBuyManageList);
    RaiseManagedItems(TEXT("buyList"), Record, Second);
    unguard;
}

void NConsoleWnd::OnReceiveExPrivateStoreBuyingResult(INT ItemID, SQWORD Amount, const FString& CharName)
{
    guard(NConsoleWnd::OnReceiveExPrivateStoreBuyingResult);
    RaiseTradeResult(PrivateStoreBuyingResultEvent, ItemID, Amount, CharName);
    unguard;
}

void NConsoleWnd::OnReceiveExPrivateStoreSellingResult(INT ItemID, SQWORD Amount, const FString& CharName)
{
    guard(NConsoleWnd::OnReceiveExPrivateStoreSellingResult);
    RaiseTradeResult(PrivateStoreSellingResultEvent, ItemID, Amount, CharName);
    unguard;
}

// Like the requests below, it returns 0 when there is no engine and otherwise whatever the network
// handler returns.
INT NConsoleWnd::SetPrivateStoreWholeMsg(const FString& Message)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithText(TEXT("SetPrivateStoreWholeMsg"), Message) : 0;
}

INT NConsoleWnd::RequestPrivateStoreSellMessageSet(const FString& Message)
{
    guard(NConsoleWnd::RequestPrivateStoreSellMessageSet);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithText(TEXT("RequestPrivateStoreSellMessageSet"), Message)
                     : 0;
    unguard;
}

INT NConsoleWnd::RequestPrivateStoreBuyMessageSet(const FString& Message)
{
    guard(NConsoleWnd::RequestPrivateStoreBuyMessageSet);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithText(TEXT("RequestPrivateStoreBuyMessageSet"), Message)
                     : 0;
    unguard;
}

INT NConsoleWnd::RequestPrivateStoreSellQuit()
{
    guard(NConsoleWnd::RequestPrivateStoreSellQuit);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->Request(TEXT("RequestPrivateStoreSellQuit")) : 0;
    unguard;
}

INT NConsoleWnd::RequestPrivateStoreBuyQuit()
{
    guard(NConsoleWnd::RequestPrivateStoreBuyQuit);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->Request(TEXT("RequestPrivateStoreBuyQuit")) : 0;
    unguard;
}

// The stack is handed on as the caller built it, with nothing added, so its values must already be
// in the order that the request expects.
INT NConsoleWnd::RequestPrivateStoreSellListSet(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestPrivateStoreSellListSet);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestPrivateStoreSellListSet"), Stack) : 0;
    unguard;
}

INT NConsoleWnd::RequestPrivateStoreBuyListSet(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestPrivateStoreBuyListSet);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestPrivateStoreBuyListSet"), Stack) : 0;
    unguard;
}

INT NConsoleWnd::RequestPrivateStoreSell(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestPrivateStoreSell);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestPrivateStoreSell"), Stack) : 0;
    unguard;
}

// Two requests go out, in this order: a move, then the purchase. Only the purchase's result is
// returned.
INT NConsoleWnd::SendPrivateStoreBuyList(QvParamStack& Stack)
{
    guard(NConsoleWnd::SendPrivateStoreBuyList);
    if (!m_pEngine)
        return 0;
    UNetworkHandler* Network = m_pEngine->GetNetworkHandler();
    // Both places are the pawn's current location, so the move covers no distance. Without a pawn
    // it is left out and the purchase is still sent.
    if (APawn* Pawn = GetPlayerSelfPawn())
        Network->RequestMoveToLocation(Pawn, Pawn->Location, Pawn->Location, 0, 0, 0, 0);
    return Network->RequestWithStack(TEXT("SendPrivateStoreBuyList"), Stack);
    unguard;
}

// Raises the event for one class id only; any other id is ignored without a message.
void NConsoleWnd::ShowCalc(INT ClassID)
{
    guard(NConsoleWnd::ShowCalc);
    if (ClassID == CalculatorClassID)
        ExecuteUIEvent(CalculatorEvent, FString());
    unguard;
}

// The values are a flat list of pairs. An empty list or an odd number of values is dropped before
// a stack is built, so half a pair is never sent.
void NConsoleWnd::RequestSaveInventoryOrder(const TArray<INT>& Values)
{
    guard(NConsoleWnd::RequestSaveInventoryOrder);
    if (!m_pEngine || Values.Num() < 1 || Values.Num() % 2 != 0)
        return;
    QvParamStack Stack;
    // The number of pairs goes first, then the values one by one: six values are sent as 3
    // followed by the six, seven entries in all.
    Stack.PushBack(static_cast<SQWORD>(Values.Num() / 2));
    for (INT Value : Values)
        Stack.PushBack(static_cast<SQWORD>(Value));
    m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestSaveInventoryOrder"), Stack);
    unguard;
}

// 0 is the answer for an unknown item, for an item of another kind and when there is no item data,
// so it cannot be told from a stored consume type of 0.
INT NConsoleWnd::GetEtcItemConsumeType(INT ClassID)
{
    const FQvItemDataBase* Data = GQvItemData ? GQvItemData->GetItemData(ClassID) : nullptr;
    return Data && Data->ItemKind == QVITEM_Etc ? Data->ConsumeType : 0;
}

namespace
{
// Runs during static initialization. The type strings of the list starts must change together with
// the key lists above: i for a key read as an int, l for the 64-bit zovuz. The requests are not
// listed, since they send messages and do not receive them.
const UBOOL PrivateStoreReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             StackReceiver<&NConsoleWnd::StartPrivateStoreList>(TEXT("StartPrivateStoreList"), TEXT("iili")),
             StackReceiver<&NConsoleWnd::StartPrivateStoreManageList>(TEXT("StartPrivateStoreManageList"), TEXT("iil")),
             StackReceiver<&NConsoleWnd::StartPrivateStoreBuyList>(TEXT("StartPrivateStoreBuyList"), TEXT("ili")),
             StackReceiver<&NConsoleWnd::StartPrivateStoreBuyManageList>(TEXT("StartPrivateStoreBuyManageList"),
                                                                          TEXT("il")),
             ArgsReceiver<&NConsoleWnd::AddPrivateStoreList>(TEXT("AddPrivateStoreList")),
             ArgsReceiver<&NConsoleWnd::AddPrivateStoreBuyList>(TEXT("AddPrivateStoreBuyList")),
             ArgsReceiver<&NConsoleWnd::AddPrivateStoreManageList>(TEXT("AddPrivateStoreManageList")),
             ArgsReceiver<&NConsoleWnd::AddPrivateStoreBuyManageList>(TEXT("AddPrivateStoreBuyManageList")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExPrivateStoreBuyingResult>(TEXT("OnReceiveExPrivateStoreBuyingResult")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExPrivateStoreSellingResult>(
                 TEXT("OnReceiveExPrivateStoreSellingResult")),
             ArgsReceiver<&NConsoleWnd::ShowCalc>(TEXT("ShowCalc")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
