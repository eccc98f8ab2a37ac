// The console's receivers and requests of friends, blocked players, the in-zone party history,
// friend chat and post friends. Lists arrive whole (begin, one message per entry, end) and raise
// their events once at the end; single answers update the lists first and then raise theirs.
#include "Console/NConsoleWnd.h"
#include "Controls/NCDialogBoxInfo.h"
#include "GameEngine.h"
#include "Handlers/FriendEventIDs.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/NPersonalConnectionDataManager.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

void NConsoleWnd::ReceiveFriendAddRequestResult(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveFriendAddRequestResult);
    // Without the connection data nothing can be stored, so the player gets no message either.
    if (!m_pPersonalConnectionData)
        return;
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveFriendAddRequestResult"));
    const INT bStored = m_pPersonalConnectionData->HandleReceiveFriendAddRequestResult(Values);
    // The handler reads the values, so validity is known only after it returns. For a malformed
    // message bStored says nothing about the friend, and no system message appears.
    if (Values.IsValid())
        AddSystemMessage(bStored ? FriendAddedMsg : FriendNotAddedMsg);
    unguard;
}

void NConsoleWnd::ReceiveFriendAddRequest(const FString& Name, INT Kind)
{
    guard(NConsoleWnd::ReceiveFriendAddRequest);
    NCDialogBoxInfo Info;
    // Invitations ask in the modeless box, beside whatever the modal one shows.
    Info.bFirstDialog = 0;
    Info.bShowProgress = 1;
    // Any other kind, unknown ones included, is shown as an ordinary invitation.
    if (Kind == FriendInviteKindFour)
    {
        Info.DialogID = FriendInviteKindFourDialog;
        Info.SetMessage(FriendInviteKindFourMsg);
        Info.SetTarget(*Name, *Name, nullptr);
    }
    else
    {
        Info.DialogID = FriendInviteDialog;
        Info.SetMessage(FriendInviteMsg);
        Info.SetTarget(*Name, nullptr, nullptr);
    }
    ShowDialogBox(&Info);
    unguard;
}

// Registered with the kinds "+", which fit any values, so the message is accepted by name and
// dropped without being read.
void NConsoleWnd::ReceiveFriendAdd(QvParamStack&)
{
}

// Ignored in the same way; the friend list is built by BeginFriendList, AddFriendList and
// EndFriendList.
void NConsoleWnd::ReceiveFriendList(QvParamStack&)
{
}

void NConsoleWnd::ReceiveFriendRemove(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveFriendRemove);
    // The name given here is what the log shows when a value turns out to be missing or of the
    // wrong kind.
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveFriendRemove"));
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->HandleReceiveFriendRemove(Values);
    unguard;
}

// Login, logout, level and class changes arrive with their values already unpacked, so these
// receivers need no NCReceiverValues and only pass the change on.
void NConsoleWnd::ReceiveFriendStatusLogin(const FString& Name)
{
    guard(NConsoleWnd::ReceiveFriendStatusLogin);
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->HandleReceiveFriendStatusLogin(Name);
    unguard;
}

// The unnamed number is part of the message but not used. It has to stay in the signature, because
// ArgsReceiver is given just the method and no text of kinds.
void NConsoleWnd::ReceiveFriendStatusLogout(const FString& Name, INT)
{
    guard(NConsoleWnd::ReceiveFriendStatusLogout);
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->HandleReceiveFriendStatusLogout(Name);
    unguard;
}

void NConsoleWnd::ReceiveFriendStatusLevel(const FString& Name, INT Level)
{
    guard(NConsoleWnd::ReceiveFriendStatusLevel);
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->HandleReceiveFriendStatusLevel(Name, Level);
    unguard;
}

void NConsoleWnd::ReceiveFriendStatusClassID(const FString& Name, INT ClassID)
{
    guard(NConsoleWnd::ReceiveFriendStatusClassID);
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->HandleReceiveFriendStatusClassID(Name, ClassID);
    unguard;
}

// The values are passed on unread: the handler takes them in the order of the kinds registered
// below, so the two must be changed together.
void NConsoleWnd::ReceiveFriendDetailInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveFriendDetailInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveFriendDetailInfo"));
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->HandleReceiveFriendDetailInfo(Values);
    unguard;
}

void NConsoleWnd::ReceiveBlockAddResult(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveBlockAddResult);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveBlockAddResult"));
    // The result code is the only value the registered kinds promise; what follows it is checked
    // by the handler as it reads.
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->HandleReceiveBlockAddResult(Values);
    unguard;
}

void NConsoleWnd::ReceiveBlockRemoveResult(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveBlockRemoveResult);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveBlockRemoveResult"));
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->HandleReceiveBlockRemoveResult(Values);
    unguard;
}

void NConsoleWnd::ReceiveBlockDetailInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveBlockDetailInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveBlockDetailInfo"));
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->HandleReceiveBlockDetailInfo(Values);
    unguard;
}

// Empties the list before the entries come; without it a second transfer would add to the first.
// No event is raised yet, so the UI keeps showing what it had.
void NConsoleWnd::BeginBlockList()
{
    guard(NConsoleWnd::BeginBlockList);
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->EmptyBlockList();
    unguard;
}

// One entry of the list. The UI hears nothing until EndBlockList, which spares it a redraw for
// each entry.
void NConsoleWnd::AddBlockList(QvParamStack& Stack)
{
    guard(NConsoleWnd::AddBlockList);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::AddBlockList"));
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->AddBlockOnBlockList(Values);
    unguard;
}

// Raises the event even when no entry came, so that an empty list reaches the UI as well.
void NConsoleWnd::EndBlockList()
{
    guard(NConsoleWnd::EndBlockList);
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->SendUIEventBlockList();
    unguard;
}

void NConsoleWnd::BeginInzonePartyHistory()
{
    guard(NConsoleWnd::BeginInzonePartyHistory);
    // Old parties go first: the history refuses an id it already holds, so leftovers would keep
    // their former type and date.
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->EmptyInzonePartyDataList();
    unguard;
}

void NConsoleWnd::AddInzonePartyHistory(QvParamStack& Stack)
{
    guard(NConsoleWnd::AddInzonePartyHistory);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::AddInzonePartyHistory"));
    // Entries need no particular order, as the history sorts its parties by date when it builds
    // the event.
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->AddInzonePartyMemberData(Values);
    unguard;
}

// Ends the transfer that BeginInzonePartyHistory started; this is the point at which the gathered
// parties reach the UI.
void NConsoleWnd::EndInzonePartyHistory()
{
    guard(NConsoleWnd::EndInzonePartyHistory);
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->SendUIEventInzonePartyHistory();
    unguard;
}

// The friend list follows the same three steps as the block list, and its entries count on this
// call having cleared the old ones.
void NConsoleWnd::BeginFriendList()
{
    guard(NConsoleWnd::BeginFriendList);
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->EmptyFriendList();
    unguard;
}

void NConsoleWnd::AddFriendList(QvParamStack& Stack)
{
    guard(NConsoleWnd::AddFriendList);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::AddFriendList"));
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->AddFriendOnFriendList(Values);
    unguard;
}

// Has to come after the last entry: a friend added later would not be in this event.
void NConsoleWnd::EndFriendList()
{
    guard(NConsoleWnd::EndFriendList);
    if (m_pPersonalConnectionData)
        m_pPersonalConnectionData->SendUIEventFriendList();
    unguard;
}

void NConsoleWnd::ReceiveFriendChat(INT Kind, const TCHAR* Name, const TCHAR* Text)
{
    guard(NConsoleWnd::ReceiveFriendChat);
    // Tested before the pointers are turned into strings below.
    if (!Name || !Text || !m_pPersonalConnectionData)
        return;
    // The filter changes the string in place, so it works on a copy of the text. It runs before
    // the hand-over, so the chat windows receive filtered text only.
    FString Filtered(Text);
    FilterObsceneString(Filtered);
    m_pPersonalConnectionData->HandleReceiveFriendChat(Kind, FString(Name), Filtered);
    unguard;
}

// Keeps no state: the answer goes straight to the UI as an event with the name and the result.
void NConsoleWnd::OnExConfirmAddingPostFriend(const FString& Name, INT Result)
{
    guard(NConsoleWnd::OnExConfirmAddingPostFriend);
    NCParam Param;
    Param.AddParam(TEXT("Name"), Name);
    Param.AddParam(TEXT("Result"), Result);
    ExecuteUIEvent(PostFriendConfirmEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnExReceiveShowPostFriend(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExReceiveShowPostFriend);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExReceiveShowPostFriend"));
    // ReadCount refuses a count larger than the values left, so the loop cannot be driven past the
    // end of the message.
    const INT Count = Values.ReadCount(1);
    TArray<FString> Names;
    for (INT Index = 0; Index < Count; ++Index)
        Names.AddItem(Values.ReadText());
    // All names are read before the event is built, so a message that is bad halfway raises no
    // event at all instead of a shortened list.
    if (!Values.IsValid())
        return;
    NCParam Param;
    // Two names give NUM=2, Name0 and Name1; the UI uses NUM to know how far to count.
    Param.AddParam(TEXT("NUM"), Count);
    for (INT Index = 0; Index < Count; ++Index)
        Param.AddParam(FString::Printf(TEXT("Name%d"), Index), Names[Index]);
    ExecuteUIEvent(PostFriendListEvent, Param.GetText());
    unguard;
}

// Requests.

INT NConsoleWnd::RequestFriendDetailInfo(const FString& Name)
{
    guard(NConsoleWnd::RequestFriendDetailInfo);
    // The request is looked up by this text, so a misspelling would not show when compiling.
    // Without an engine the result is 0.
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithTexts(TEXT("RequestFriendDetailInfo"), {Name}) : 0;
    unguard;
}

INT NConsoleWnd::RequestUpdateFriendMemo(const FString& Name, const FString& Memo)
{
    guard(NConsoleWnd::RequestUpdateFriendMemo);
    // The texts travel in the order of this list, the name before the memo.
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithTexts(TEXT("RequestUpdateFriendMemo"), {Name, Memo})
                     : 0;
    unguard;
}

INT NConsoleWnd::RequestBlockDetailInfo(const FString& Name)
{
    guard(NConsoleWnd::RequestBlockDetailInfo);
    // Unlike the friend's details, this asks no server: the connection data answers with a UI
    // event from what it holds.
    return m_pPersonalConnectionData ? m_pPersonalConnectionData->SendUIEventBlockDetailInfo(Name) : 0;
    unguard;
}

INT NConsoleWnd::RequestUpdateBlockMemo(const FString& Name, const FString& Memo)
{
    guard(NConsoleWnd::RequestUpdateBlockMemo);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithTexts(TEXT("RequestUpdateBlockMemo"), {Name, Memo})
                     : 0;
    unguard;
}

INT NConsoleWnd::RequestInzonePartyInfoHistory()
{
    guard(NConsoleWnd::RequestInzonePartyInfoHistory);
    // Request is the form for messages without values.
    return m_pEngine ? m_pEngine->GetNetworkHandler()->Request(TEXT("RequestInzonePartyInfoHistory")) : 0;
    unguard;
}

INT NConsoleWnd::NotifyRejectState(QvParamStack& Stack)
{
    // The stack is handed on as it came, so its values must already be in the order that the
    // request expects.
    return SendDialogRequest(TEXT("NotifyRejectState"), Stack);
}

INT NConsoleWnd::SendFriendChatMessage(const TCHAR* Name, const TCHAR* Text)
{
    // FriendChatManager::SendChatMessage returns this result to its caller, so 0 tells the chat
    // that nothing was sent.
    if (!m_pEngine || !Name || !Text)
        return 0;
    return m_pEngine->GetNetworkHandler()->RequestWithTexts(TEXT("SendFriendChatMessage"), {FString(Name), FString(Text)});
}

INT NConsoleWnd::RequestAddingPostFriend(const TCHAR* Name)
{
    guard(NConsoleWnd::RequestAddingPostFriend);
    // The null test must come before the FString is built from the pointer.
    if (!m_pEngine || !Name)
        return 0;
    return m_pEngine->GetNetworkHandler()->RequestWithTexts(TEXT("RequestAddingPostFriend"), {FString(Name)});
    unguard;
}

INT NConsoleWnd::RequestDeletingPostFriend(const TCHAR* Name)
{
    guard(NConsoleWnd::RequestDeletingPostFriend);
    // Returns 0 without sending anything, as RequestAddingPostFriend does.
    if (!m_pEngine || !Name)
        return 0;
    return m_pEngine->GetNetworkHandler()->RequestWithTexts(TEXT("RequestDeletingPostFriend"), {FString(Name)});
    unguard;
}

INT NConsoleWnd::RequestPostFriendList()
{
    guard(NConsoleWnd::RequestPostFriendList);
    // Needs the engine only, not the connection data: post friends go directly to the UI and are
    // not stored here.
    return m_pEngine ? m_pEngine->GetNetworkHandler()->Request(TEXT("RequestPostFriendList")) : 0;
    unguard;
}

INT NConsoleWnd::RequestBlockMemoInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestBlockMemoInfo);
    // The stack is passed through unread, as in NotifyRejectState.
    return SendDialogRequest(TEXT("RequestBlockMemoInfo"), Stack);
    unguard;
}

INT NConsoleWnd::RequestBlockListForAD(FString First, FString Second)
{
    guard(NConsoleWnd::RequestBlockListForAD);
    // Both texts are sent as they are, empty ones included, in the order of the parameters.
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithTexts(TEXT("RequestBlockListForAD"), {First, Second})
                     : 0;
    unguard;
}

namespace
{
// The friend chat message: its kind, the sender's name and the text.
void ReceiveFriendChatValues(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    // ReceiveFriendChat takes plain character pointers, so this function unpacks the message for
    // it. The pointers lead into the local strings and are good only until the call returns.
    NCReceiverValues Values(Stack, Name);
    const INT Kind = Values.ReadInt();
    const FString Sender = Values.ReadText();
    const FString Text = Values.ReadText();
    // One test after the three reads is enough, because a failed read leaves the message invalid
    // for the rest.
    if (Values.IsValid())
        Console.ReceiveFriendChat(Kind, *Sender, *Text);
}

// Exists only for its initialiser, which registers the receivers when the module is loaded. That
// works in any order of initialisation, since the registry builds its list on first use.
const UBOOL FriendReceiversRegistered = [] {
    // In the kinds, t, r and d stand for a text, other letters for a number, and + for anything
    // from there on: "tt" fits exactly two texts, "i+" a number and whatever follows. Each name
    // may be registered once only; the registry checks this when it sorts for a look-up.
    for (const FReceiverEntry& Entry : {
             // StackReceiver is for methods that read the stack themselves and so states their
             // kinds; ArgsReceiver is for methods that take the values as arguments. The friend
             // chat entry names its function directly because it fits neither.
             StackReceiver<&NConsoleWnd::ReceiveFriendAddRequestResult>(TEXT("ReceiveFriendAddRequestResult"), TEXT("i+")),
             ArgsReceiver<&NConsoleWnd::ReceiveFriendAddRequest>(TEXT("ReceiveFriendAddRequest")),
             StackReceiver<&NConsoleWnd::ReceiveFriendAdd>(TEXT("ReceiveFriendAdd"), TEXT("+")),
             StackReceiver<&NConsoleWnd::ReceiveFriendRemove>(TEXT("ReceiveFriendRemove"), TEXT("i+")),
             StackReceiver<&NConsoleWnd::ReceiveFriendList>(TEXT("ReceiveFriendList"), TEXT("+")),
             ArgsReceiver<&NConsoleWnd::ReceiveFriendStatusLogin>(TEXT("ReceiveFriendStatusLogin")),
             ArgsReceiver<&NConsoleWnd::ReceiveFriendStatusLogout>(TEXT("ReceiveFriendStatusLogout")),
             ArgsReceiver<&NConsoleWnd::ReceiveFriendStatusLevel>(TEXT("ReceiveFriendStatusLevel")),
             ArgsReceiver<&NConsoleWnd::ReceiveFriendStatusClassID>(TEXT("ReceiveFriendStatusClassID")),
             StackReceiver<&NConsoleWnd::ReceiveFriendDetailInfo>(TEXT("ReceiveFriendDetailInfo"), TEXT("itiiiiiiiiit")),
             StackReceiver<&NConsoleWnd::ReceiveBlockAddResult>(TEXT("ReceiveBlockAddResult"), TEXT("i+")),
             StackReceiver<&NConsoleWnd::ReceiveBlockRemoveResult>(TEXT("ReceiveBlockRemoveResult"), TEXT("i+")),
             StackReceiver<&NConsoleWnd::ReceiveBlockDetailInfo>(TEXT("ReceiveBlockDetailInfo"), TEXT("tt")),
             ArgsReceiver<&NConsoleWnd::BeginBlockList>(TEXT("BeginBlockList")),
             StackReceiver<&NConsoleWnd::AddBlockList>(TEXT("AddBlockList"), TEXT("tt")),
             ArgsReceiver<&NConsoleWnd::EndBlockList>(TEXT("EndBlockList")),
             ArgsReceiver<&NConsoleWnd::BeginInzonePartyHistory>(TEXT("BeginInzonePartyHistory")),
             StackReceiver<&NConsoleWnd::AddInzonePartyHistory>(TEXT("AddInzonePartyHistory"), TEXT("iiitii")),
             ArgsReceiver<&NConsoleWnd::EndInzonePartyHistory>(TEXT("EndInzonePartyHistory")),
             ArgsReceiver<&NConsoleWnd::BeginFriendList>(TEXT("BeginFriendList")),
             StackReceiver<&NConsoleWnd::AddFriendList>(TEXT("AddFriendList"), TEXT("itiiiit")),
             ArgsReceiver<&NConsoleWnd::EndFriendList>(TEXT("EndFriendList")),
             FReceiverEntry{TEXT("ReceiveFriendChat"), TEXT("itt"), &ReceiveFriendChatValues},
             ArgsReceiver<&NConsoleWnd::OnExConfirmAddingPostFriend>(TEXT("OnExConfirmAddingPostFriend")),
             StackReceiver<&NConsoleWnd::OnExReceiveShowPostFriend>(TEXT("OnExReceiveShowPostFriend"), TEXT("i+")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
