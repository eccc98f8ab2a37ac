// The console's receivers and requests of a trade between two players: the request from another
// player, the opening of the trade window, the items each side puts up, the partner's
// confirmation and the end. Nothing is cached here.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

namespace
{
// The relation bits of the trade partner, from bit 0 up.
constexpr const TCHAR* RelationKeys[] = {TEXT("IsFriend"), TEXT("IsPledge"), TEXT("IsMentoring"), TEXT("IsAlliance"),
                                         TEXT("IsGM")};

// Shared by the three item receivers of the trade window, which use one event and differ only in
// the "destination" word.
void RaiseTradeItem(const ItemSlotRecord& Record, const TCHAR* Destination)
{
    NCParam Param;
    // A record that cannot be turned into parameters raises no event, so the window never gets an
    // item with only a destination.
    if (!NWndUtil::ItemInfoToNCParam(Record, Param))
        return;
    Param.AddParam(TEXT("destination"), FString(Destination));
    ExecuteUIEvent(TradeItemEvent, Param.GetText());
}

// The trade's change kinds: 2 is a delete and 3 an update, the other way round from the
// inventory's work types.
const TCHAR* TradeChangeWord(INT Kind)
{
    // A kind outside 1 to 3 gives null, which the caller takes as a sign to leave the word out.
    switch (Kind)
    {
    case 1:
        return TEXT("add");
    case 2:
        return TEXT("delete");
    case 3:
        return TEXT("update");
    default:
        return nullptr;
    }
}
}

// Either asks the player or refuses on the spot, depending on whether the requester is known to
// this client.
void NConsoleWnd::ReceiveTradeDemand(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveTradeDemand);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveTradeDemand"));
    const INT RequesterID = Values.ReadInt();
    // If the id could not be read there is nobody to ask about, so neither an event nor a refusal
    // follows.
    if (!Values.IsValid())
        return;
    // The window is given only the id, so the player is asked only when user data exists for it.
    if (GetUserDataInfo(RequesterID))
    {
        RaiseIntEvent(TradeDemandEvent, TEXT("targetID"), RequesterID);
        return;
    }
    // An unknown requester is answered with a single 0 without involving the player, through the
    // same method that sends the script's answer.
    QvParamStack Refusal;
    Refusal.PushBack(static_cast<SQWORD>(0));
    AnswerTradeRequest(Refusal);
    unguard;
}

void NConsoleWnd::ReceiveTradeStart(INT PartnerID, INT RelationBits, INT PartnerLevel)
{
    guard(NConsoleWnd::ReceiveTradeStart);
    // The item list is prepared before the start event, ahead of the inventory items that
    // AddTradeInventoryItem brings.
    RaiseEmptyEvent(ItemListPrepareEvent);
    NCParam Param;
    Param.AddParam(TEXT("targetID"), PartnerID);
    // Every key is written, set or not. RelationBits of 5 is binary 101 and gives IsFriend 1,
    // IsPledge 0, IsMentoring 1, IsAlliance 0 and IsGM 0; bits above the fifth are ignored. A new
    // key must be appended to keep the positions.
    for (INT Bit = 0; Bit < INT(std::size(RelationKeys)); ++Bit)
        Param.AddParam(RelationKeys[Bit], (RelationBits >> Bit) & 1);
    // Takes the low byte as a signed value, so 85 stays 85.
    Param.AddParam(TEXT("TargetLevel"), INT(static_cast<signed char>(PartnerLevel)));
    ExecuteUIEvent(TradeStartEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::AddTradeInventoryItem(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::AddTradeInventoryItem);
    RaiseTradeItem(Record, TEXT("inventoryList"));
    unguard;
}

void NConsoleWnd::AddTradeOwnItem(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::AddTradeOwnItem);
    RaiseTradeItem(Record, TEXT("myList"));
    unguard;
}

void NConsoleWnd::AddTradeOtherItem(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::AddTradeOtherItem);
    RaiseTradeItem(Record, TEXT("otherList"));
    unguard;
}

void NConsoleWnd::UpdateTradeInventoryItem(INT Kind, const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::UpdateTradeInventoryItem);
    NCParam Param;
    if (!NWndUtil::ItemInfoToNCParam(Record, Param))
        return;
    // Kind 3 adds "update"; kind 7 adds no "type" key, yet the event is still raised with the
    // item.
    if (const TCHAR* Word = TradeChangeWord(Kind))
        Param.AddParam(TEXT("type"), FString(Word));
    ExecuteUIEvent(TradeInventoryUpdateEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::TradePressOtherOk()
{
    guard(NConsoleWnd::TradePressOtherOk);
    RaiseEmptyEvent(TradeOtherOkEvent);
    unguard;
}

// The argument is ignored, but it stays in the signature because the receiver entry takes its
// expected arguments from there.
void NConsoleWnd::ReceiveTradeDoneMsg(INT)
{
    guard(NConsoleWnd::ReceiveTradeDoneMsg);
    RaiseEmptyEvent(TradeDoneEvent);
    unguard;
}

void NConsoleWnd::AnswerTradeRequest(QvParamStack& Stack)
{
    guard(NConsoleWnd::AnswerTradeRequest);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("AnswerTradeRequest"), Stack);
    unguard;
}

// Uses a handler method of its own that takes the whole record, not a stack of values like
// AnswerTradeRequest.
void NConsoleWnd::RequestAddTradeItem(ItemSlotRecord Record)
{
    guard(NConsoleWnd::RequestAddTradeItem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestAddTradeItem(Record);
    unguard;
}

void NConsoleWnd::RequestTradeDone(INT Value)
{
    guard(NConsoleWnd::RequestTradeDone);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestTradeDone(Value);
    unguard;
}

namespace
{
const UBOOL TradeReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // Written out by hand because the method reads the raw stack itself. The lambda's
             // last argument is left unnamed, since ReceiveTradeDemand supplies its own name for
             // reading.
             FReceiverEntry{TEXT("ReceiveTradeDemand"), TEXT("i"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR*) {
                                Console.ReceiveTradeDemand(Stack);
                            }},
             ArgsReceiver<&NConsoleWnd::ReceiveTradeStart>(TEXT("ReceiveTradeStart")),
             ArgsReceiver<&NConsoleWnd::AddTradeInventoryItem>(TEXT("AddTradeInventoryItem")),
             ArgsReceiver<&NConsoleWnd::AddTradeOwnItem>(TEXT("AddTradeOwnItem")),
             ArgsReceiver<&NConsoleWnd::AddTradeOtherItem>(TEXT("AddTradeOtherItem")),
             ArgsReceiver<&NConsoleWnd::UpdateTradeInventoryItem>(TEXT("UpdateTradeInventoryItem")),
             ArgsReceiver<&NConsoleWnd::TradePressOtherOk>(TEXT("TradePressOtherOk")),
             ArgsReceiver<&NConsoleWnd::ReceiveTradeDoneMsg>(TEXT("ReceiveTradeDoneMsg")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
