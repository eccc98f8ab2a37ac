// The console's post (mail) receivers and requests: the received and sent mail lists, a letter
// with its items, the writing window's items and the letters' state changes. The console keeps
// no state here.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PartyEventIDs.h"
#include "Handlers/PostRecords.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// A letter of the received list (its sender, and whether it was returned) or of the sent list
// (its receiver).
void RaisePostListEntry(INT EventID, const FPostListEntry& Letter, UBOOL bReceived)
{
    // One builder serves both lists so that their entries keep the same keys. With bReceived set,
    // the name goes out as SenderName and Returnd is added; otherwise it goes out as ReceiverName
    // and bReturned is never read, which matters because a sent entry does not fill it.
    NCParam Param;
    Param.AddParam(TEXT("MailID"), Letter.MailID);
    Param.AddParam(TEXT("Title"), Letter.Title);
    Param.AddParam(bReceived ? TEXT("SenderName") : TEXT("ReceiverName"), Letter.Name);
    Param.AddParam(TEXT("Trade"), Letter.Trade);
    // The key spellings, here and in "Returnd", are part of what the event delivers. A reader
    // looks values up by key, so change a spelling only together with its readers.
    Param.AddParam(TEXT("NotOpend"), Letter.bNotOpened);
    Param.AddParam(TEXT("ReturnAble"), Letter.bReturnable);
    Param.AddParam(TEXT("WithItem"), Letter.bWithItem);
    if (bReceived)
        Param.AddParam(TEXT("Returnd"), Letter.bReturned);
    Param.AddParam(TEXT("SentBySystem"), Letter.bSentBySystem);
    Param.AddParam(TEXT("DiffTime"), Letter.DiffTime);
    ExecuteUIEvent(EventID, Param.GetText());
}
}

void NConsoleWnd::OnExMailArrivedPacket()
{
    guard(NConsoleWnd::OnExMailArrivedPacket);
    // The notice carries no mail number; the index is a constant 0. OnNoticePostArrived sends the
    // same parameter under a different event.
    RaiseIntEvent(MailArrivedEvent, TEXT("IdxMail"), 0);
    unguard;
}

void NConsoleWnd::OnNoticePostArrived()
{
    guard(NConsoleWnd::OnNoticePostArrived);
    RaiseIntEvent(PostArrivedEvent, TEXT("IdxMail"), 0);
    unguard;
}

void NConsoleWnd::OnStartReceivedPostList(INT Count)
{
    guard(NConsoleWnd::OnStartReceivedPostList);
    // A list reaches the interface as a start event with the count, one event for each entry, then
    // an end event. The count is only forwarded: nothing here compares it with the number of
    // entries that follow.
    RaiseIntEvent(ReceivedPostListStartEvent, TEXT("ReceivedMailCount"), Count);
    unguard;
}

void NConsoleWnd::OnAddReceivedPostList(const FPostListEntry& Letter)
{
    guard(NConsoleWnd::OnAddReceivedPostList);
    // The constant has to agree with the one given to PlayPostListEntry in the registration table.
    // That one decides whether bReturned is read, this one whether it is sent.
    RaisePostListEntry(ReceivedPostListEntryEvent, Letter, 1);
    unguard;
}

void NConsoleWnd::OnEndReceivedPostList()
{
    guard(NConsoleWnd::OnEndReceivedPostList);
    RaiseEmptyEvent(ReceivedPostListEndEvent);
    unguard;
}

void NConsoleWnd::OnReceivedMailCommisionValue(INT Commission, INT PerSlot)
{
    guard(NConsoleWnd::OnReceivedMailCommisionValue);
    NCParam Param;
    // "Commision" is the key's actual spelling, although the parameter beside it is spelled
    // differently.
    Param.AddParam(TEXT("Commision"), Commission);
    Param.AddParam(TEXT("PerSlot"), PerSlot);
    ExecuteUIEvent(PostCommissionEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnReplyReceivedPostStart(INT Trade, INT bReturned)
{
    guard(NConsoleWnd::OnReplyReceivedPostStart);
    NCParam Param;
    // A received letter is spread over three receivers: this one gives its trade kind and returned
    // flag, the next adds an item, and OnReplyReceivedPostEnd brings the texts and money. Nothing
    // is kept between them, so whoever handles the events must put the letter together.
    Param.AddParam(TEXT("Trade"), Trade);
    Param.AddParam(TEXT("Returnd"), bReturned);
    ExecuteUIEvent(ReceivedPostStartEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnReplyReceivedPostAddItem(const ItemSlotRecord& Item)
{
    guard(NConsoleWnd::OnReplyReceivedPostAddItem);
    // Each call raises one item event. The event does not name the letter, so an item belongs to
    // whichever letter was started before it.
    RaiseItemEvent(ReceivedPostItemEvent, Item);
    unguard;
}

void NConsoleWnd::OnReplyReceivedPostEnd(const FReceivedPostRecord& Letter)
{
    guard(NConsoleWnd::OnReplyReceivedPostEnd);
    NCParam Param;
    Param.AddParam(TEXT("MailID"), Letter.MailID);
    Param.AddParam(TEXT("SenderName"), Letter.SenderName);
    Param.AddParam(TEXT("SenderId"), Letter.SenderID);
    Param.AddParam(TEXT("Title"), Letter.Title);
    // The title and its system message number are both passed on, as are the content and its
    // number. Choosing between text and number is left to the event's reader.
    Param.AddParam(TEXT("TitleSystemMsgId"), Letter.TitleSystemMsgID);
    Param.AddParam(TEXT("Content"), Letter.Content);
    Param.AddParam(TEXT("ContentSystemMsgId"), Letter.ContentSystemMsgID);
    Param.AddParam(TEXT("TradeMoney"), Letter.TradeMoney);
    Param.AddParam(TEXT("ReturnAble"), Letter.bReturnable);
    Param.AddParam(TEXT("Sentbysystem"), Letter.bSentBySystem);
    Param.AddParam(TEXT("Enchant"), Letter.Enchant);
    Param.AddParam(TEXT("ClassID"), Letter.ClassID);
    // The keys pair with Letter.Attributes by position: index 0 is sent as attrFire, index 2 as
    // attrWind and index 5 as attrUnHoly. Reordering either side would label the values wrongly.
    const TCHAR* AttributeKeys[] = {TEXT("attrFire"), TEXT("attrWater"), TEXT("attrWind"),
                                    TEXT("attrEarth"), TEXT("attrHoly"), TEXT("attrUnHoly")};
    // The bound is the record's count and not the length of the key array, so raising
    // AttributeCount above six requires more keys here first.
    for (INT Index = 0; Index < FReceivedPostRecord::AttributeCount; ++Index)
        Param.AddParam(AttributeKeys[Index], Letter.Attributes[Index]);
    ExecuteUIEvent(ReceivedPostEndEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnStartSentPostList(INT Count)
{
    guard(NConsoleWnd::OnStartSentPostList);
    RaiseIntEvent(SentPostListStartEvent, TEXT("SentMailCount"), Count);
    unguard;
}

void NConsoleWnd::OnAddSentPostList(const FPostListEntry& Letter)
{
    guard(NConsoleWnd::OnAddSentPostList);
    // Passing 0 selects the ReceiverName key and leaves Returnd out.
    RaisePostListEntry(SentPostListEntryEvent, Letter, 0);
    unguard;
}

void NConsoleWnd::OnEndSentPostList()
{
    guard(NConsoleWnd::OnEndSentPostList);
    RaiseEmptyEvent(SentPostListEndEvent);
    unguard;
}

void NConsoleWnd::OnReplySentPostStart(INT Trade, INT bSentBySystem)
{
    guard(NConsoleWnd::OnReplySentPostStart);
    NCParam Param;
    Param.AddParam(TEXT("Trade"), Trade);
    // The key is "Sentbysystem" in the events for a single letter but "SentBySystem" in list
    // entries, so the two cannot be swapped in a case-sensitive lookup.
    Param.AddParam(TEXT("Sentbysystem"), bSentBySystem);
    ExecuteUIEvent(SentPostStartEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnReplySentPostEnd(INT MailID, const FString& ReceiverName, const FString& Title,
                                     const FString& Content, SQWORD TradeMoney, INT bNotOpened, INT bSentBySystem)
{
    guard(NConsoleWnd::OnReplySentPostEnd);
    NCParam Param;
    Param.AddParam(TEXT("MailID"), MailID);
    Param.AddParam(TEXT("ReceiverName"), ReceiverName);
    Param.AddParam(TEXT("Title"), Title);
    Param.AddParam(TEXT("Content"), Content);
    // The money is a 64-bit value and must stay one on its way into the parameter; an INT would
    // cut off amounts above 2147483647.
    Param.AddParam(TEXT("TradeMoney"), TradeMoney);
    Param.AddParam(TEXT("NotOpend"), bNotOpened);
    Param.AddParam(TEXT("Sentbysystem"), bSentBySystem);
    ExecuteUIEvent(SentPostEndEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnReplySentPostAddItem(const ItemSlotRecord& Item)
{
    guard(NConsoleWnd::OnReplySentPostAddItem);
    RaiseItemEvent(SentPostItemEvent, Item);
    unguard;
}

void NConsoleWnd::OnPostWriteOpen()
{
    guard(NConsoleWnd::OnPostWriteOpen);
    // The writing window's items follow the same pattern as a letter's: an open event, one event
    // for each item, then an end event, with no state held between them.
    RaiseEmptyEvent(PostWriteOpenEvent);
    unguard;
}

void NConsoleWnd::OnPostWriteAddItem(const ItemSlotRecord& Item)
{
    guard(NConsoleWnd::OnPostWriteAddItem);
    RaiseItemEvent(PostWriteItemEvent, Item);
    unguard;
}

void NConsoleWnd::OnPostWriteEnd()
{
    guard(NConsoleWnd::OnPostWriteEnd);
    RaiseEmptyEvent(PostWriteEndEvent);
    unguard;
}

void NConsoleWnd::OnDeleteReceivedPost(INT MailID)
{
    guard(NConsoleWnd::OnDeleteReceivedPost);
    // This and the five receivers after it report a change to one letter, identified only by its
    // mail ID. The list is not touched here; the event number tells the interface both which list
    // is meant and what happened.
    RaiseIntEvent(ReceivedPostDeletedEvent, TEXT("MailID"), MailID);
    unguard;
}

void NConsoleWnd::OnOpenStateReceivedPost(INT MailID)
{
    guard(NConsoleWnd::OnOpenStateReceivedPost);
    RaiseIntEvent(ReceivedPostOpenedEvent, TEXT("MailID"), MailID);
    unguard;
}

void NConsoleWnd::OnReceivedStateReceivedPost(INT MailID)
{
    guard(NConsoleWnd::OnReceivedStateReceivedPost);
    // Separate from the opened event above: a letter can be reported as opened and, independently,
    // as received.
    RaiseIntEvent(ReceivedPostTakenEvent, TEXT("MailID"), MailID);
    unguard;
}

void NConsoleWnd::OnDeleteSentPost(INT MailID)
{
    guard(NConsoleWnd::OnDeleteSentPost);
    RaiseIntEvent(SentPostDeletedEvent, TEXT("MailID"), MailID);
    unguard;
}

void NConsoleWnd::OnOpenStateSentPost(INT MailID)
{
    guard(NConsoleWnd::OnOpenStateSentPost);
    RaiseIntEvent(SentPostOpenedEvent, TEXT("MailID"), MailID);
    unguard;
}

void NConsoleWnd::OnReceivedStateSentPost(INT MailID)
{
    guard(NConsoleWnd::OnReceivedStateSentPost);
    RaiseIntEvent(SentPostTakenEvent, TEXT("MailID"), MailID);
    unguard;
}

void NConsoleWnd::OnReplyWritePost(INT bSuccess)
{
    guard(NConsoleWnd::OnReplyWritePost);
    // The result is forwarded for success and failure alike, and no system message is added here.
    RaiseIntEvent(WritePostReplyEvent, TEXT("Success"), bSuccess);
    unguard;
}

// Every request below returns through this macro, so each yields 0 when there is no engine and
// otherwise the handler's own result.
#define NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

INT NConsoleWnd::RequestSendPost(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestSendPost);
    // The stack is handed on unread. Its layout is a matter between the caller and the network
    // handler, and a wrong one is not noticed here.
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestSendPost"), Stack));
    unguard;
}

INT NConsoleWnd::RequestRequestReceivedPostList()
{
    guard(NConsoleWnd::RequestRequestReceivedPostList);
    // The returned INT is not the list. The letters arrive separately through
    // OnStartReceivedPostList, OnAddReceivedPostList and OnEndReceivedPostList.
    return NETWORK_OR_ZERO(Request(TEXT("RequestRequestReceivedPostList")));
    unguard;
}

INT NConsoleWnd::RequestDeleteReceivedPost(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestDeleteReceivedPost);
    // Deleting takes a whole stack, unlike the requests below that name a single letter by its ID.
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestDeleteReceivedPost"), Stack));
    unguard;
}

INT NConsoleWnd::RequestRequestReceivedPost(INT MailID)
{
    guard(NConsoleWnd::RequestRequestReceivedPost);
    return NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestRequestReceivedPost"), MailID));
    unguard;
}

INT NConsoleWnd::RequestReceivePost(INT MailID)
{
    guard(NConsoleWnd::RequestReceivePost);
    // A different request from RequestRequestReceivedPost despite the similar name. The quoted
    // text is what tells them apart for the handler, so the two must not be merged.
    return NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestReceivePost"), MailID));
    unguard;
}

INT NConsoleWnd::RequestRejectPost(INT MailID)
{
    guard(NConsoleWnd::RequestRejectPost);
    return NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestRejectPost"), MailID));
    unguard;
}

INT NConsoleWnd::RequestRequestSentPostList()
{
    guard(NConsoleWnd::RequestRequestSentPostList);
    return NETWORK_OR_ZERO(Request(TEXT("RequestRequestSentPostList")));
    unguard;
}

INT NConsoleWnd::RequestDeleteSentPost(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestDeleteSentPost);
    // Mirrors RequestDeleteReceivedPost for the sent list; the two lists use separate request
    // names, so the caller must choose the right one.
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestDeleteSentPost"), Stack));
    unguard;
}

INT NConsoleWnd::RequestRequestSentPost(INT MailID)
{
    guard(NConsoleWnd::RequestRequestSentPost);
    return NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestRequestSentPost"), MailID));
    unguard;
}

INT NConsoleWnd::RequestCancelSentPost(INT MailID)
{
    guard(NConsoleWnd::RequestCancelSentPost);
    return NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestCancelSentPost"), MailID));
    unguard;
}

INT NConsoleWnd::RequestPostItemList()
{
    guard(NConsoleWnd::RequestPostItemList);
    return NETWORK_OR_ZERO(Request(TEXT("RequestPostItemList")));
    unguard;
}

namespace
{
// A list entry as a message: mail id, title, name, trade, the time difference (a float, which
// reaches the receiver as decimal text), then the flags (four for a received letter, three for a
// sent one).
template <void (NConsoleWnd::*Receiver)(const FPostListEntry&), UBOOL bReceived>
void PlayPostListEntry(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    // The reads must follow the registered layout position by position. For a received letter
    // "ittidiiiii" has ten values, for a sent one "ittidiiii" has nine, the difference being the
    // returned flag.
    NCReceiverValues Values(Stack, Name);
    FPostListEntry Letter;
    Letter.MailID = Values.ReadInt();
    Letter.Title = Values.ReadText();
    Letter.Name = Values.ReadText();
    Letter.Trade = Values.ReadInt();
    // The time difference is read here, before the flags, although RaisePostListEntry sends it
    // last. Message order and parameter order are independent.
    Letter.DiffTime = Values.ReadDecimal();
    Letter.bNotOpened = Values.ReadInt();
    Letter.bReturnable = Values.ReadInt();
    Letter.bWithItem = Values.ReadInt();
    // bReceived is a template constant, fixed by each table entry. If it were wrong for a sent
    // letter, this read would take the sent-by-system flag, and the next read would find no value
    // left.
    if (bReceived)
        Letter.bReturned = Values.ReadInt();
    Letter.bSentBySystem = Values.ReadInt();
    // All fields are read before the single check, so a message that fails at any of them never
    // reaches the receiver half filled.
    if (Values.IsValid())
        (Console.*Receiver)(Letter);
}

// The letter's record as a message, its fields in order.
void PlayReceivedPostEnd(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    // The eighteen values of "itititiliiiiiiiiii" are seven alternating numbers and texts, the
    // 64-bit money at "l", four more numbers and six attributes.
    NCReceiverValues Values(Stack, Name);
    FReceivedPostRecord Letter;
    Letter.MailID = Values.ReadInt();
    Letter.SenderName = Values.ReadText();
    Letter.SenderID = Values.ReadInt();
    Letter.Title = Values.ReadText();
    Letter.TitleSystemMsgID = Values.ReadInt();
    Letter.Content = Values.ReadText();
    Letter.ContentSystemMsgID = Values.ReadInt();
    Letter.TradeMoney = Values.ReadInt64();
    Letter.bReturnable = Values.ReadInt();
    Letter.bSentBySystem = Values.ReadInt();
    Letter.Enchant = Values.ReadInt();
    Letter.ClassID = Values.ReadInt();
    // Taken by reference so that each value lands in the record. The loop reads as many numbers as
    // the array holds, so a change to its size also needs a change to the trailing "i" letters of
    // the layout.
    for (INT& Attribute : Letter.Attributes)
        Attribute = Values.ReadInt();
    if (Values.IsValid())
        Console.OnReplyReceivedPostEnd(Letter);
}

// Runs once while this file's globals are initialized; the constant itself carries no further
// meaning.
const UBOOL PostReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // The two list receivers and the received letter's end take a record, so they have
             // hand-written entries that name a layout and a function to fill it. The other rows
             // use ArgsReceiver, which is given no layout, as those methods take their values as
             // typed parameters.
             ArgsReceiver<&NConsoleWnd::OnExMailArrivedPacket>(TEXT("OnExMailArrivedPacket")),
             ArgsReceiver<&NConsoleWnd::OnNoticePostArrived>(TEXT("OnNoticePostArrived")),
             ArgsReceiver<&NConsoleWnd::OnStartReceivedPostList>(TEXT("OnStartReceivedPostList")),
             FReceiverEntry{TEXT("OnAddReceivedPostList"), TEXT("ittidiiiii"),
                            PlayPostListEntry<&NConsoleWnd::OnAddReceivedPostList, 1>},
             ArgsReceiver<&NConsoleWnd::OnEndReceivedPostList>(TEXT("OnEndReceivedPostList")),
             ArgsReceiver<&NConsoleWnd::OnReceivedMailCommisionValue>(TEXT("OnReceivedMailCommisionValue")),
             ArgsReceiver<&NConsoleWnd::OnReplyReceivedPostStart>(TEXT("OnReplyReceivedPostStart")),
             ArgsReceiver<&NConsoleWnd::OnReplyReceivedPostAddItem>(TEXT("OnReplyReceivedPostAddItem")),
             FReceiverEntry{TEXT("OnReplyReceivedPostEnd"), TEXT("itititiliiiiiiiiii"), PlayReceivedPostEnd},
             ArgsReceiver<&NConsoleWnd::OnStartSentPostList>(TEXT("OnStartSentPostList")),
             FReceiverEntry{TEXT("OnAddSentPostList"), TEXT("ittidiiii"),
                            PlayPostListEntry<&NConsoleWnd::OnAddSentPostList, 0>},
             ArgsReceiver<&NConsoleWnd::OnEndSentPostList>(TEXT("OnEndSentPostList")),
             ArgsReceiver<&NConsoleWnd::OnReplySentPostStart>(TEXT("OnReplySentPostStart")),
             ArgsReceiver<&NConsoleWnd::OnReplySentPostEnd>(TEXT("OnReplySentPostEnd")),
             ArgsReceiver<&NConsoleWnd::OnReplySentPostAddItem>(TEXT("OnReplySentPostAddItem")),
             ArgsReceiver<&NConsoleWnd::OnPostWriteOpen>(TEXT("OnPostWriteOpen")),
             ArgsReceiver<&NConsoleWnd::OnPostWriteAddItem>(TEXT("OnPostWriteAddItem")),
             ArgsReceiver<&NConsoleWnd::OnPostWriteEnd>(TEXT("OnPostWriteEnd")),
             ArgsReceiver<&NConsoleWnd::OnDeleteReceivedPost>(TEXT("OnDeleteReceivedPost")),
             ArgsReceiver<&NConsoleWnd::OnOpenStateReceivedPost>(TEXT("OnOpenStateReceivedPost")),
             ArgsReceiver<&NConsoleWnd::OnReceivedStateReceivedPost>(TEXT("OnReceivedStateReceivedPost")),
             ArgsReceiver<&NConsoleWnd::OnDeleteSentPost>(TEXT("OnDeleteSentPost")),
             ArgsReceiver<&NConsoleWnd::OnOpenStateSentPost>(TEXT("OnOpenStateSentPost")),
             ArgsReceiver<&NConsoleWnd::OnReceivedStateSentPost>(TEXT("OnReceivedStateSentPost")),
             ArgsReceiver<&NConsoleWnd::OnReplyWritePost>(TEXT("OnReplyWritePost")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
