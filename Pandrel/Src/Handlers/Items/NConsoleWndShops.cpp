// The console's NPC shop and manor receivers and requests: each list opens with its start event
// (the "type" key tells the window which list comes) and brings one event per item; nothing is
// cached. Purchases and sales go back as one request whose stack the script filled.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

// Feeds the shop and manor windows and sends the player's orders back. A list arrives as a call
// that raises its start event, followed by one Add call for each item, and the item events do not
// say which list they belong to. The start call must therefore come before its items. Shop lists
// and manor lists use separate start and item events, while the "type" word separates the lists
// within each pair. Requests forward the script's stack unchanged and do nothing without an
// engine.
void NConsoleWnd::ReceiveBuyPacket(SQWORD Zovuz, INT MerchantID, INT ItemCount)
{
    guard(NConsoleWnd::ReceiveBuyPacket);
    RaiseEmptyEvent(ShopListPrepareEvent);
    RaiseEmptyEvent(ItemListPrepareEvent);
    NCParam Param;
    Param.AddParam(TEXT("type"), FString(TEXT("buy")));
    Param.AddParam(TEXT("merchant"), MerchantID);
    Param.AddParam(TEXT("zovuz"), Zovuz);
    Param.AddParam(TEXT("nInventoryItemCount"), ItemCount);
    ExecuteUIEvent(ShopListStartEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::AddBuyItem(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::AddBuyItem);
    RaiseItemEvent(ShopItemEvent, Record);
    unguard;
}

// Unlike the buy list, this raises no prepare events and carries neither merchant nor zovuz, so
// only the type and the item count reach the window.
void NConsoleWnd::ReceiveSellPacket(INT ItemCount)
{
    guard(NConsoleWnd::ReceiveSellPacket);
    NCParam Param;
    Param.AddParam(TEXT("type"), FString(TEXT("sell")));
    Param.AddParam(TEXT("nInventoryItemCount"), ItemCount);
    ExecuteUIEvent(ShopListStartEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::AddSellItem(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::AddSellItem);
    // The same event as for a bought item; the window can tell the two apart only by the "type" of
    // the last start event.
    RaiseItemEvent(ShopItemEvent, Record);
    unguard;
}

// Prepares the shop list but not the item list, and is the only one of these lists to add an "npc"
// key. NpcID comes first in the arguments although it is written last.
void NConsoleWnd::ReceivePreviewPacket(INT NpcID, SQWORD Zovuz, INT MerchantID)
{
    guard(NConsoleWnd::ReceivePreviewPacket);
    RaiseEmptyEvent(ShopListPrepareEvent);
    NCParam Param;
    Param.AddParam(TEXT("type"), FString(TEXT("preview")));
    Param.AddParam(TEXT("merchant"), MerchantID);
    Param.AddParam(TEXT("zovuz"), Zovuz);
    Param.AddParam(TEXT("npc"), NpcID);
    ExecuteUIEvent(ShopListStartEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::AddPreviewItem(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::AddPreviewItem);
    RaiseItemEvent(ShopItemEvent, Record);
    unguard;
}

// Here it is the sell list that prepares both lists, whereas among the shop lists the buy list
// does so.
void NConsoleWnd::ReceiveManorSellPacket(SQWORD Zovuz, INT MerchantID)
{
    guard(NConsoleWnd::ReceiveManorSellPacket);
    RaiseEmptyEvent(ShopListPrepareEvent);
    RaiseEmptyEvent(ItemListPrepareEvent);
    NCParam Param;
    Param.AddParam(TEXT("type"), FString(TEXT("sell")));
    Param.AddParam(TEXT("merchant"), MerchantID);
    Param.AddParam(TEXT("zovuz"), Zovuz);
    // The manor has its own start event, so its "sell" and "buy" are not confused with the shop's
    // words of the same spelling.
    ExecuteUIEvent(ManorListStartEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::AddManorSellItem(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::AddManorSellItem);
    RaiseItemEvent(ManorItemEvent, Record);
    unguard;
}

void NConsoleWnd::ReceiveManorBuyPacket(SQWORD Zovuz, INT ItemCount, INT MerchantID)
{
    guard(NConsoleWnd::ReceiveManorBuyPacket);
    RaiseEmptyEvent(ShopListPrepareEvent);
    NCParam Param;
    Param.AddParam(TEXT("type"), FString(TEXT("buy")));
    Param.AddParam(TEXT("merchant"), MerchantID);
    Param.AddParam(TEXT("zovuz"), Zovuz);
    // The key is "inventoryItemCount" here but "nInventoryItemCount" in the shop lists; the
    // spelling is part of what the window receives, so the two cannot be merged freely.
    Param.AddParam(TEXT("inventoryItemCount"), ItemCount);
    ExecuteUIEvent(ManorListStartEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::AddManorBuyItem(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::AddManorBuyItem);
    RaiseItemEvent(ManorItemEvent, Record);
    unguard;
}

// Returns nothing, so a caller is not told when the request is dropped for lack of an engine. The
// order of the values on the stack is entirely up to the script.
void NConsoleWnd::RequestBuyItem(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestBuyItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestBuyItem"), Stack);
    unguard;
}

void NConsoleWnd::RequestSellItem(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestSellItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestSellItem"), Stack);
    unguard;
}

void NConsoleWnd::RequestPreviewItem(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestPreviewItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestPreviewItem"), Stack);
    unguard;
}

// Takes the same stack path as the shop requests; just the request name marks it as a manor
// purchase.
void NConsoleWnd::RequestBuySeed(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestBuySeed);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestBuySeed"), Stack);
    unguard;
}

namespace
{
// Registration happens as a side effect of initializing this constant, before any message can be
// looked up by name.
const UBOOL ShopReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // The text is the name under which the receiver is registered, so renaming a method
             // does not by itself rename its message.
             ArgsReceiver<&NConsoleWnd::ReceiveBuyPacket>(TEXT("ReceiveBuyPacket")),
             ArgsReceiver<&NConsoleWnd::AddBuyItem>(TEXT("AddBuyItem")),
             ArgsReceiver<&NConsoleWnd::ReceiveSellPacket>(TEXT("ReceiveSellPacket")),
             ArgsReceiver<&NConsoleWnd::AddSellItem>(TEXT("AddSellItem")),
             ArgsReceiver<&NConsoleWnd::ReceivePreviewPacket>(TEXT("ReceivePreviewPacket")),
             ArgsReceiver<&NConsoleWnd::AddPreviewItem>(TEXT("AddPreviewItem")),
             ArgsReceiver<&NConsoleWnd::ReceiveManorSellPacket>(TEXT("ReceiveManorSellPacket")),
             ArgsReceiver<&NConsoleWnd::AddManorSellItem>(TEXT("AddManorSellItem")),
             ArgsReceiver<&NConsoleWnd::ReceiveManorBuyPacket>(TEXT("ReceiveManorBuyPacket")),
             ArgsReceiver<&NConsoleWnd::AddManorBuyItem>(TEXT("AddManorBuyItem")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
