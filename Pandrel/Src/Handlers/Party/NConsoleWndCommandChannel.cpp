// The console's command channel receivers and requests: the channel's opening, closing,
// information, parties and routing, the invitation (dialog 64), and the command channel matching
// rooms. The console keeps no state here.
#include "Console/NConsoleWnd.h"
#include "Controls/NCDialogBoxInfo.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PartyEventIDs.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// Values that follow the count for each member: name, server id and class id. It must equal the
// number of reads in one pass of the member loop; a count of 2 is followed by 6 values.
constexpr INT ChannelMemberValues = 3;
}

void NConsoleWnd::OnExOpenMPCC()
{
    // guard opens a block that unguard closes, so the two must stay paired in every function here,
    // even where a return leaves the body earlier.
    guard(NConsoleWnd::OnExOpenMPCC);
    ExecuteUIEvent(CommandChannelOpenEvent, FString());
    unguard;
}

void NConsoleWnd::OnExCloseMPCC()
{
    guard(NConsoleWnd::OnExCloseMPCC);
    ExecuteUIEvent(CommandChannelCloseEvent, FString());
    unguard;
}

// Turns the invitation into a dialog and returns without waiting for the player; nothing is sent
// to the server from here. Both values are read before the validity test, so a message that fails
// it shows no box at all.
void NConsoleWnd::OnExAskJoinMPCC(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExAskJoinMPCC);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExAskJoinMPCC"));
    const FString Inviter = Values.ReadText();
    const INT Kept = Values.ReadInt();
    // An inviter the server left out (a zero in its place) makes the message invalid.
    if (!Values.IsValid())
        return;
    NCDialogBoxInfo Info;
    Info.DialogID = JoinCommandChannelDialogID;
    // Invitations ask in the modeless box, beside whatever the modal one shows.
    Info.bFirstDialog = 0;
    Info.bShowProgress = 1;
    Info.SetMessage(JoinCommandChannelMsg);
    // The pointer leads into Inviter, a local that outlives the ShowDialogBox call but not this
    // function. The other two target texts are not used by this dialog.
    Info.SetTarget(*Inviter, nullptr, nullptr);
    // The number that came with the invitation travels in the first reserved place, unchanged; -1
    // fills the two places this dialog has no value for.
    Info.SetReserved(Kept, -1, -1);
    // Info is a local, so its address is good only during this call and can't be held for when the
    // player answers.
    ShowDialogBox(&Info);
    unguard;
}

void NConsoleWnd::OnExMultiPartyCommandChannelInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExMultiPartyCommandChannelInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExMultiPartyCommandChannelInfo"));
    Values.Restart();
    NCParam Param;
    Param.AddParam(TEXT("OwnerName"), Values.ReadText());
    // The order of the keys is the order in which the values are read, one per pass. After the
    // owner's name, the values 1, 3, 20 become RoutingType 1, PartyNum 3 and PartyMemberNum 20;
    // swapping two keys would swap their meaning without any error.
    for (const TCHAR* Key : {TEXT("RoutingType"), TEXT("PartyNum"), TEXT("PartyMemberNum")})
        Param.AddParam(Key, Values.ReadInt());
    // Validity is settled after the reads, because a short message shows itself only while it is
    // being read. Values goes along with the finished text for that reason.
    RaiseIfValid(Values, CommandChannelInfoEvent, Param);
    unguard;
}

// Describes one party per message. Nothing is gathered here, so a channel of several parties
// raises one event for each valid message, and whoever handles the events builds the list.
void NConsoleWnd::OnExMultiPartyCommandChannelInfoAddMember(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExMultiPartyCommandChannelInfoAddMember);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExMultiPartyCommandChannelInfoAddMember"));
    Values.Restart();
    NCParam Param;
    Param.AddParam(TEXT("MasterName"), Values.ReadText());
    // Each read stands in its own statement. Two reads among the arguments of one call could run
    // in either order, since C++ doesn't fix it, and the values could change places.
    Param.AddParam(TEXT("MasterID"), Values.ReadInt());
    Param.AddParam(TEXT("PartyNum"), Values.ReadInt());
    RaiseIfValid(Values, CommandChannelPartyEvent, Param);
    unguard;
}

void NConsoleWnd::OnExMultiPartyCommandChannelInfoAddPartyMember(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExMultiPartyCommandChannelInfoAddPartyMember);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExMultiPartyCommandChannelInfoAddPartyMember"));
    // The count leads the message and sets the number of passes below. With a count of 0 the loop
    // is skipped and the text holds MemberCount 0 alone.
    const INT Count = Values.ReadCount(ChannelMemberValues);
    NCParam Param;
    Param.AddParam(TEXT("MemberCount"), Count);
    for (INT Member = 0; Member < Count; ++Member)
    {
        // Member keys are numbered from 0: two members give Name_0, ServerID_0, ClassID_0, then
        // Name_1, ServerID_1, ClassID_1. The three reads must keep this order to stay in step with
        // the message.
        Param.AddParam(FString::Printf(TEXT("Name_%d"), Member), Values.ReadText());
        Param.AddParam(FString::Printf(TEXT("ServerID_%d"), Member), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("ClassID_%d"), Member), Values.ReadInt());
    }
    RaiseIfValid(Values, CommandChannelPartyMembersEvent, Param);
    unguard;
}

// Carries the summary of a single party, its master and its size, without the members themselves;
// those come through OnExMultiPartyCommandChannelInfoAddPartyMember.
void NConsoleWnd::OnExMPCCPartyInfoUpdate(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExMPCCPartyInfoUpdate);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExMPCCPartyInfoUpdate"));
    NCParam Param;
    Param.AddParam(TEXT("MasterName"), Values.ReadText());
    for (const TCHAR* Key : {TEXT("MasterID"), TEXT("MemberCount"), TEXT("Type")})
        Param.AddParam(Key, Values.ReadInt());
    RaiseIfValid(Values, CommandChannelPartyUpdateEvent, Param);
    unguard;
}

void NConsoleWnd::OnExSetMpccRouting(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExSetMpccRouting);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExSetMpccRouting"));
    Values.Restart();
    NCParam Param;
    Param.AddParam(TEXT("RoutingType"), Values.ReadInt());
    RaiseIfValid(Values, CommandChannelRoutingEvent, Param);
    unguard;
}

// Registered through ArgsReceiver, so the values arrive already unpacked and there is no validity
// test here. The same holds for the other receivers below that take plain parameters.
void NConsoleWnd::OnMpccRoomInfo(INT RoomNumber, INT MaxMembers, INT MinLevel, INT MaxLevel, INT PartyRouting,
                                 INT Location, const FString& Title)
{
    guard(NConsoleWnd::OnMpccRoomInfo);
    NCParam Param;
    Param.AddParam(TEXT("RoomNum"), RoomNumber);
    Param.AddParam(TEXT("MaxMemberLimit"), MaxMembers);
    Param.AddParam(TEXT("MinLevelLimit"), MinLevel);
    Param.AddParam(TEXT("MaxLevelLimit"), MaxLevel);
    Param.AddParam(TEXT("PartyRouting"), PartyRouting);
    Param.AddParam(TEXT("Location"), Location);
    Param.AddParam(TEXT("Title"), Title);
    ExecuteUIEvent(MpccRoomInfoEvent, Param.GetText());
    unguard;
}

// Gives the page and the count only. Rooms arrive one by one in OnListMpccWaitingRoomInfo and the
// totals in OnListMpccWaitingCount; as nothing links these calls here, the event's handler has to
// join them into one list.
void NConsoleWnd::OnListMpccWaitingStart(INT Page, INT ListCount)
{
    guard(NConsoleWnd::OnListMpccWaitingStart);
    NCParam Param;
    Param.AddParam(TEXT("Page"), Page);
    Param.AddParam(TEXT("listCount"), ListCount);
    ExecuteUIEvent(MpccWaitingStartEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnListMpccWaitingRoomInfo(INT RoomNumber, const FString& Title, INT Location, INT MinLevel,
                                            INT MaxLevel, INT CurrentMembers, INT MaxMembers,
                                            const FString& MasterName)
{
    guard(NConsoleWnd::OnListMpccWaitingRoomInfo);
    NCParam Param;
    Param.AddParam(TEXT("RoomNum"), RoomNumber);
    Param.AddParam(TEXT("Title"), Title);
    Param.AddParam(TEXT("Location"), Location);
    Param.AddParam(TEXT("MinLevelLimit"), MinLevel);
    Param.AddParam(TEXT("MaxLevelLimit"), MaxLevel);
    Param.AddParam(TEXT("CurrentJoinMemberCnt"), CurrentMembers);
    Param.AddParam(TEXT("MaxMemberLimit"), MaxMembers);
    Param.AddParam(TEXT("MasterName"), MasterName);
    ExecuteUIEvent(MpccWaitingRoomEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnListMpccWaitingCount(INT TotalPartyCount, INT TotalPartyMemberCount)
{
    guard(NConsoleWnd::OnListMpccWaitingCount);
    NCParam Param;
    Param.AddParam(TEXT("TotalPartyCount"), TotalPartyCount);
    Param.AddParam(TEXT("TotalPartyMemberCount"), TotalPartyMemberCount);
    ExecuteUIEvent(MpccWaitingCountEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnDissmissMpccRoom()
{
    guard(NConsoleWnd::OnDissmissMpccRoom);
    ExecuteUIEvent(MpccRoomDismissedEvent, FString());
    unguard;
}

// The kind of change is passed on as a bare number under Type, without being interpreted here, so
// an unknown kind still raises the event.
void NConsoleWnd::OnManageMpccRoomMemeber(INT ChangeType, INT MemberID, const FString& Name, INT Level, INT ClassID,
                                          INT Location, INT PartyRoomStatus)
{
    guard(NConsoleWnd::OnManageMpccRoomMemeber);
    NCParam Param;
    Param.AddParam(TEXT("Type"), ChangeType);
    Param.AddParam(TEXT("ID"), MemberID);
    Param.AddParam(TEXT("Name"), Name);
    Param.AddParam(TEXT("Level"), Level);
    // The keys classID and location begin in lower case here, while OnMpccRoomMemberInfo writes
    // ClassID and Location. Keep each event's own spelling when moving code between the two.
    Param.AddParam(TEXT("classID"), ClassID);
    Param.AddParam(TEXT("location"), Location);
    Param.AddParam(TEXT("partyRoomStatus"), PartyRoomStatus);
    ExecuteUIEvent(MpccRoomMemberChangedEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnMpccRoomMemberStart(INT MyPartyRoomStatus, INT MemberCount)
{
    guard(NConsoleWnd::OnMpccRoomMemberStart);
    NCParam Param;
    Param.AddParam(TEXT("MyPartyRoomStatus"), MyPartyRoomStatus);
    Param.AddParam(TEXT("MemberCount"), MemberCount);
    ExecuteUIEvent(MpccRoomMemberStartEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnMpccRoomMemberInfo(INT MemberID, const FString& Name, INT Level, INT ClassID, INT Location,
                                       INT PartyRoomStatus)
{
    guard(NConsoleWnd::OnMpccRoomMemberInfo);
    NCParam Param;
    Param.AddParam(TEXT("ID"), MemberID);
    Param.AddParam(TEXT("Name"), Name);
    Param.AddParam(TEXT("Level"), Level);
    Param.AddParam(TEXT("ClassID"), ClassID);
    Param.AddParam(TEXT("Location"), Location);
    Param.AddParam(TEXT("partyRoomStatus"), PartyRoomStatus);
    ExecuteUIEvent(MpccRoomMemberEvent, Param.GetText());
    unguard;
}

// An empty list still raises the event, with PartyMasterCnt 0, so the handler also learns that
// there are no names.
void NConsoleWnd::OnMpccPartyMasterList(const TArray<FString>& Names)
{
    guard(NConsoleWnd::OnMpccPartyMasterList);
    NCParam Param;
    Param.AddParam(TEXT("PartyMasterCnt"), Names.Num());
    // Keys count from 1 and have no underscore, unlike the member keys above: the names A and B
    // give PartyMasterCnt 2, Name1 A and Name2 B.
    for (INT Index = 0; Index < Names.Num(); ++Index)
        Param.AddParam(FString::Printf(TEXT("Name%d"), Index + 1), Names[Index]);
    ExecuteUIEvent(MpccPartyMasterListEvent, Param.GetText());
    unguard;
}

// Makes Call on the engine's network handler, or gives 0 when there is no engine. Call is pasted
// after the arrow, so it must be a member call of the handler, and its arguments are not evaluated
// without an engine. The use of m_pEngine ties the macro to members of this class.
#define NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

INT NConsoleWnd::RequestExMPCCShowPartyMembersInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestExMPCCShowPartyMembersInfo);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestExMPCCShowPartyMembersInfo"), Stack));
    unguard;
}

// The stack is handed on unread, so its values and their order are the caller's responsibility.
INT NConsoleWnd::AnswerJoinMPCC(QvParamStack& Stack)
{
    guard(NConsoleWnd::AnswerJoinMPCC);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("AnswerJoinMPCC"), Stack));
    unguard;
}

INT NConsoleWnd::RequestMpccPartymasterList()
{
    guard(NConsoleWnd::RequestMpccPartymasterList);
    return NETWORK_OR_ZERO(Request(TEXT("RequestMpccPartymasterList")));
    unguard;
}

INT NConsoleWnd::RequestWithdrawMpccRoom()
{
    guard(NConsoleWnd::RequestWithdrawMpccRoom);
    return NETWORK_OR_ZERO(Request(TEXT("RequestWithdrawMpccRoom")));
    unguard;
}

INT NConsoleWnd::RequestDismissMpccRoom()
{
    guard(NConsoleWnd::RequestDismissMpccRoom);
    return NETWORK_OR_ZERO(Request(TEXT("RequestDismissMpccRoom")));
    unguard;
}

INT NConsoleWnd::RequestOustFromMpccRoom(INT MemberID)
{
    guard(NConsoleWnd::RequestOustFromMpccRoom);
    return NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestOustFromMpccRoom"), MemberID));
    unguard;
}

INT NConsoleWnd::RequestJoinMpccRoom(INT First, INT Second)
{
    guard(NConsoleWnd::RequestJoinMpccRoom);
    return NETWORK_OR_ZERO(RequestWithValues(TEXT("RequestJoinMpccRoom"), First, Second));
    unguard;
}

// The first five numbers are sent in the order given, with the title last; no range is checked
// here.
INT NConsoleWnd::RequestManageMpccRoom(INT First, INT Second, INT Third, INT Fourth, INT Fifth, const FString& Title)
{
    guard(NConsoleWnd::RequestManageMpccRoom);
    // The list holds one type, text, so the numbers are converted to stand beside the title: six
    // entries in all. The commas don't split the macro's argument because the call's own
    // parentheses enclose them.
    return NETWORK_OR_ZERO(RequestWithArguments(TEXT("RequestManageMpccRoom"),
                                                {appItoa(First), appItoa(Second), appItoa(Third), appItoa(Fourth),
                                                 appItoa(Fifth), Title}));
    unguard;
}

INT NConsoleWnd::RequestListMpccWaiting(INT First, INT Second, INT Third)
{
    guard(NConsoleWnd::RequestListMpccWaiting);
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestListMpccWaiting"), {First, Second, Third}));
    unguard;
}

namespace
{
// The engine hands over the list of names; as a message, every value is one name.
void PlayPartyMasterList(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    // Name only labels the reader, as the function names do in the receivers above.
    NCReceiverValues Values(Stack, Name);
    TArray<FString> Names;
    // Both tests are needed: the first ends the loop after the last value, the second stops it at
    // a read that fails. Three good values give three names, and a message without values gives an
    // empty list.
    while (Values.Remaining() > 0 && Values.IsValid())
        Names.AddItem(Values.ReadText());
    // A list broken off by a bad value is dropped whole rather than delivered in part.
    if (Values.IsValid())
        Console.OnMpccPartyMasterList(Names);
}

// The constant exists for its initialiser, which registers the receivers while static objects are
// being set up. Register must therefore work that early, whichever source file is initialised
// first.
const UBOOL CommandChannelReceiversRegistered = [] {
    // The entries are temporaries that last until the loop ends, so a reference to Entry must not
    // be kept beyond it.
    for (const FReceiverEntry& Entry : {
             // A StackReceiver entry also states the layout its method reads: "ti" is the
             // inviter's text, then a number, and "i+" is a count followed by a varying number of
             // values. When a method's reads change, its layout must change with them.
             // ArgsReceiver entries need no such text.
             ArgsReceiver<&NConsoleWnd::OnExOpenMPCC>(TEXT("OnExOpenMPCC")),
             ArgsReceiver<&NConsoleWnd::OnExCloseMPCC>(TEXT("OnExCloseMPCC")),
             StackReceiver<&NConsoleWnd::OnExAskJoinMPCC>(TEXT("OnExAskJoinMPCC"), TEXT("ti")),
             StackReceiver<&NConsoleWnd::OnExMultiPartyCommandChannelInfo>(TEXT("OnExMultiPartyCommandChannelInfo"),
                                                                           TEXT("tiii")),
             StackReceiver<&NConsoleWnd::OnExMultiPartyCommandChannelInfoAddMember>(
                 TEXT("OnExMultiPartyCommandChannelInfoAddMember"), TEXT("tii")),
             StackReceiver<&NConsoleWnd::OnExMultiPartyCommandChannelInfoAddPartyMember>(
                 TEXT("OnExMultiPartyCommandChannelInfoAddPartyMember"), TEXT("i+")),
             StackReceiver<&NConsoleWnd::OnExMPCCPartyInfoUpdate>(TEXT("OnExMPCCPartyInfoUpdate"), TEXT("tiii")),
             StackReceiver<&NConsoleWnd::OnExSetMpccRouting>(TEXT("OnExSetMpccRouting"), TEXT("i")),
             ArgsReceiver<&NConsoleWnd::OnMpccRoomInfo>(TEXT("OnMpccRoomInfo")),
             ArgsReceiver<&NConsoleWnd::OnListMpccWaitingStart>(TEXT("OnListMpccWaitingStart")),
             ArgsReceiver<&NConsoleWnd::OnListMpccWaitingRoomInfo>(TEXT("OnListMpccWaitingRoomInfo")),
             ArgsReceiver<&NConsoleWnd::OnListMpccWaitingCount>(TEXT("OnListMpccWaitingCount")),
             ArgsReceiver<&NConsoleWnd::OnDissmissMpccRoom>(TEXT("OnDissmissMpccRoom")),
             ArgsReceiver<&NConsoleWnd::OnManageMpccRoomMemeber>(TEXT("OnManageMpccRoomMemeber")),
             ArgsReceiver<&NConsoleWnd::OnMpccRoomMemberStart>(TEXT("OnMpccRoomMemberStart")),
             ArgsReceiver<&NConsoleWnd::OnMpccRoomMemberInfo>(TEXT("OnMpccRoomMemberInfo")),
             FReceiverEntry{TEXT("OnMpccPartyMasterList"), TEXT("+"), PlayPartyMasterList},
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
