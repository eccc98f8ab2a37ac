// The console's party matching receivers and requests: the room list, a room's information and
// members, the waiting room's list and the invitation to a room (dialog 69). Every receiver turns
// the server's values into one event; the console keeps no state here.
#include "Console/NConsoleWnd.h"
#include "Controls/NCDialogBoxInfo.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PartyEventIDs.h"
#include "OptionGlobals.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <algorithm>

namespace
{
// A room's values before its member list, and a listed member's values.
constexpr INT RoomHeadValues = 9;
// A class id and a name for each member of a listed room.
constexpr INT RoomMemberValues = 2;
// Six plain values and the count of restricted zones that follows them. The zones themselves vary
// in number and are not included.
constexpr INT PartyRoomMemberValues = 7;
// An inviter's second text longer than this is cut to its first 14 characters and "..".
constexpr INT MaxInviteTextLength = 16;
// Two less than MaxInviteTextLength, so that a cut text with its ".." is exactly 16 characters
// long. Change the two constants together.
constexpr INT CutInviteTextLength = 14;

// The restricted zones: the count under CountKey, then each zone under the key Format makes of
// its index (and Prefix's index, when Prefix is 0 or above).
void AddRestrictedZones(NCReceiverValues& Values, NCParam& Param, const TCHAR* CountKey, INT Prefix)
{
    // A zone takes one value. The count is added even when it is 0, so the event's handler finds
    // an explicit 0 under CountKey instead of a missing key.
    const INT Count = Values.ReadCount(1);
    Param.AddParam(CountKey, Count);
    for (INT Zone = 0; Zone < Count; ++Zone)
    {
        // Prefix 3 and zone 0 give RestrictZoneID_3_0; Prefix -1 and zone 0 give RestrictZoneID_0.
        // The first form keeps the zones of several members apart within one event.
        const FString Key = Prefix >= 0 ? FString::Printf(TEXT("RestrictZoneID_%d_%d"), Prefix, Zone)
                                        : FString::Printf(TEXT("RestrictZoneID_%d"), Zone);
        Param.AddParam(Key, Values.ReadInt());
    }
}
}

// Flattens a nested list into one parameter text: the page, the rooms with their members, then the
// totals. The keys carry the room's index, and a member's keys the member's index as well, such as
// MemberName_2_0 for the first member of the third room.
void NConsoleWnd::OnListPartyWaiting(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnListPartyWaiting);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnListPartyWaiting"));
    NCParam Param;
    Param.AddParam(TEXT("PageNum"), Values.ReadInt());
    // The nine values of a room are the eight read below and its member count. If a field is added
    // to a room, RoomHeadValues has to follow.
    const INT RoomCount = Values.ReadCount(RoomHeadValues);
    Param.AddParam(TEXT("RoomCount"), RoomCount);
    // Validity is tested again for each room, because a room's own member count decides where the
    // next room starts. Once a read has failed, the following rooms could not be placed.
    for (INT Room = 0; Room < RoomCount && Values.IsValid(); ++Room)
    {
        // One read per statement keeps the reads in message order. Two reads among the arguments
        // of a single call could run in either order.
        Param.AddParam(FString::Printf(TEXT("RoomNum_%d"), Room), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("Leader_%d"), Room), Values.ReadText());
        Param.AddParam(FString::Printf(TEXT("ZoneID_%d"), Room), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("MinLevel_%d"), Room), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("MaxLevel_%d"), Room), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("CurMember_%d"), Room), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("MaxMember_%d"), Room), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("RoomName_%d"), Room), Values.ReadText());
        const INT MemberCount = Values.ReadCount(RoomMemberValues);
        Param.AddParam(FString::Printf(TEXT("MemberCnt_%d"), Room), MemberCount);
        // The member count bounds this loop; a read that fails inside it is noticed by the outer
        // loop's test or by the final check.
        for (INT Member = 0; Member < MemberCount; ++Member)
        {
            Param.AddParam(FString::Printf(TEXT("MemberClassID_%d_%d"), Room, Member), Values.ReadInt());
            Param.AddParam(FString::Printf(TEXT("MemberName_%d_%d"), Room, Member), Values.ReadText());
        }
    }
    // The totals stand behind the last room, so they can be read correctly just when the rooms
    // before them were consumed in full.
    Param.AddParam(TEXT("TotalPartyCount"), Values.ReadInt());
    Param.AddParam(TEXT("TotalPartyMemberCount"), Values.ReadInt());
    // The parameters were filled while reading and may be incomplete at this point; a broken
    // message is dropped here as a whole.
    RaiseIfValid(Values, PartyRoomListEvent, Param);
    unguard;
}

void NConsoleWnd::OnStartPartyMatch()
{
    guard(NConsoleWnd::OnStartPartyMatch);
    ExecuteUIEvent(PartyMatchStartEvent, FString());
    unguard;
}

void NConsoleWnd::OnPartyRoomInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnPartyRoomInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnPartyRoomInfo"));
    NCParam Param;
    // This list sets both the order of the reads and the key each value gets. Moving a key would
    // label values wrongly without any error.
    for (const TCHAR* Key : {TEXT("RoomNum"), TEXT("MaxMember"), TEXT("MinLevel"), TEXT("MaxLevel"),
                             TEXT("LootingMethodID"), TEXT("ZoneID")})
        Param.AddParam(Key, Values.ReadInt());
    Param.AddParam(TEXT("RoomName"), Values.ReadText());
    RaiseIfValid(Values, PartyRoomInfoEvent, Param);
    unguard;
}

// The whole membership arrives as one event: the player's own membership type, the member count,
// then the members under indexed keys.
void NConsoleWnd::OnExPartyRoomMember(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExPartyRoomMember);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExPartyRoomMember"));
    NCParam Param;
    Param.AddParam(TEXT("MyMembershipType"), Values.ReadInt());
    const INT MemberCount = Values.ReadCount(PartyRoomMemberValues);
    Param.AddParam(TEXT("MemberCount"), MemberCount);
    for (INT Member = 0; Member < MemberCount && Values.IsValid(); ++Member)
    {
        Param.AddParam(FString::Printf(TEXT("MemberID_%d"), Member), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("MemberName_%d"), Member), Values.ReadText());
        Param.AddParam(FString::Printf(TEXT("ClassID_%d"), Member), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("Level_%d"), Member), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("ZoneID_%d"), Member), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("MembershipType_%d"), Member), Values.ReadInt());
        // The zones end a member's entry and must be consumed before the next MemberID is read.
        // The text behind the count key is a temporary that lives until this call is finished,
        // which is long enough for AddParam.
        AddRestrictedZones(Values, Param, *FString::Printf(TEXT("RestrictZoneCnt_%d"), Member), Member);
    }
    RaiseIfValid(Values, PartyRoomMembersEvent, Param);
    unguard;
}

void NConsoleWnd::OnExClosePartyRoom()
{
    guard(NConsoleWnd::OnExClosePartyRoom);
    ExecuteUIEvent(PartyRoomClosedEvent, FString());
    unguard;
}

// Carries a single member, so its keys have no index. UpdateType is passed on as it came; what
// changed is for the event's handler to decide.
void NConsoleWnd::OnExManagePartyRoomMember(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExManagePartyRoomMember);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExManagePartyRoomMember"));
    NCParam Param;
    Param.AddParam(TEXT("UpdateType"), Values.ReadInt());
    Param.AddParam(TEXT("MemberID"), Values.ReadInt());
    Param.AddParam(TEXT("MemberName"), Values.ReadText());
    for (const TCHAR* Key : {TEXT("ClassID"), TEXT("Level"), TEXT("ZoneID"), TEXT("MembershipType")})
        Param.AddParam(Key, Values.ReadInt());
    // -1 selects the zone keys without a member index.
    AddRestrictedZones(Values, Param, TEXT("RestrictZoneCnt"), -1);
    RaiseIfValid(Values, PartyRoomMemberChangedEvent, Param);
    unguard;
}

void NConsoleWnd::OnExPartyMatchingRoomHistory(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExPartyMatchingRoomHistory);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExPartyMatchingRoomHistory"));
    // Two values for each entry, the room's name and its master's.
    const INT Count = Values.ReadCount(2);
    NCParam Param;
    Param.AddParam(TEXT("Count"), Count);
    for (INT Entry = 0; Entry < Count; ++Entry)
    {
        Param.AddParam(FString::Printf(TEXT("RoomName_%d"), Entry), Values.ReadText());
        Param.AddParam(FString::Printf(TEXT("MasterName_%d"), Entry), Values.ReadText());
    }
    RaiseIfValid(Values, PartyRoomHistoryEvent, Param);
    unguard;
}

// The one receiver of this group that opens a dialog instead of raising an event.
void NConsoleWnd::OnExAskJoinPartyRoom(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExAskJoinPartyRoom);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExAskJoinPartyRoom"));
    const FString First = Values.ReadText();
    FString Second = Values.ReadText();
    // A text the server left out (a zero in its place) makes the message invalid: nothing shows.
    if (!Values.IsValid())
        return;
    // A second text of 16 characters stays whole; one of 17 becomes its first 14 and "..", 16 in
    // total. The first text is not shortened.
    if (Second.Len() > MaxInviteTextLength)
        Second = Second.Left(CutInviteTextLength) + TEXT("..");
    NCDialogBoxInfo Info;
    Info.DialogID = JoinPartyRoomDialogID;
    // Invitations ask in the modeless box, beside whatever the modal one shows.
    Info.bFirstDialog = 0;
    Info.bShowProgress = 1;
    Info.SetMessage(JoinPartyRoomMsg);
    // Pointers into the two local strings are passed, so the cut has to be done before this call
    // and the strings must stay unchanged until the dialog has been shown.
    Info.SetTarget(*First, *Second, nullptr);
    ShowDialogBox(&Info);
    unguard;
}

// Announces the two counts; the players come one by one through OnExListPartyMatchingWaitingRoom.
void NConsoleWnd::OnExListPartyMatchingWaitingRoomStart(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExListPartyMatchingWaitingRoomStart);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExListPartyMatchingWaitingRoomStart"));
    NCParam Param;
    Param.AddParam(TEXT("AllCount"), Values.ReadInt());
    Param.AddParam(TEXT("Count"), Values.ReadInt());
    RaiseIfValid(Values, PartyWaitingListStartEvent, Param);
    unguard;
}

// One message describes one waiting player and raises one event, so the keys carry no player
// index.
void NConsoleWnd::OnExListPartyMatchingWaitingRoom(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExListPartyMatchingWaitingRoom);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExListPartyMatchingWaitingRoom"));
    NCParam Param;
    Param.AddParam(TEXT("Name"), Values.ReadText());
    for (const TCHAR* Key : {TEXT("ClassID"), TEXT("Level"), TEXT("LocationZoneID")})
        Param.AddParam(Key, Values.ReadInt());
    AddRestrictedZones(Values, Param, TEXT("RestrictZoneCnt"), -1);
    RaiseIfValid(Values, PartyWaitingPlayerEvent, Param);
    unguard;
}

// The preprocessor splits a macro argument at commas outside parentheses. The braced list in
// RequestPartyMatchWaitList gets through because it stands inside the parentheses of the call.
#define NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

// Passes the caller's stack on as it is, without reading or checking it; the caller is responsible
// for the number and order of the values. The other requests here that take a stack do the same.
INT NConsoleWnd::RequestListPartyWating(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestListPartyWating);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestListPartyWating"), Stack));
    unguard;
}

// Unlike the requests that forward a stack, this one corrects its values and builds the stack
// itself.
INT NConsoleWnd::RequestManagePartyRoom(INT RoomNumber, INT MaxMembers, INT MinLevel, INT MaxLevel,
                                        const FString& RoomName)
{
    guard(NConsoleWnd::RequestManagePartyRoom);
    // The lower bound is settled first because the upper one is measured against it. Levels 0 and
    // -5 become 1 and 1; 40 and 20 become 40 and 40. There is no upper limit here.
    MinLevel = std::max(MinLevel, 1);
    MaxLevel = std::max(MaxLevel, MinLevel);
    // A copy, since the filter changes the text in place and the caller's name is const.
    FString Name = RoomName;
    // An empty name is replaced by the default text, which does not go through the filter; a typed
    // name does.
    if (Name.IsEmpty())
        Name = GQvGameData->GetSystemString(DefaultPartyRoomNameString);
    else
        FilterObsceneString(Name);
    QvParamStack Stack;
    // The looting method comes from a global, not from the caller, so a change to that setting
    // reaches the room with the next such request. The order of the five numbers, with the name
    // after them, is the layout of the request.
    for (const INT Value : {RoomNumber, MaxMembers, MinLevel, MaxLevel, GQvPartyLooting})
        Stack.PushBack(static_cast<SQWORD>(Value));
    Stack.PushBack(Name);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestManagePartyRoom"), Stack));
    unguard;
}

INT NConsoleWnd::RequestJoinPartyRoom(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestJoinPartyRoom);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestJoinPartyRoom"), Stack));
    unguard;
}

INT NConsoleWnd::RequestOustFromPartyRoom(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestOustFromPartyRoom);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestOustFromPartyRoom"), Stack));
    unguard;
}

INT NConsoleWnd::RequestDismissPartyRoom(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestDismissPartyRoom);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestDismissPartyRoom"), Stack));
    unguard;
}

INT NConsoleWnd::RequestWithdrawPartyRoom(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestWithdrawPartyRoom);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestWithdrawPartyRoom"), Stack));
    unguard;
}

INT NConsoleWnd::RequestAskJoinPartyRoom(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestAskJoinPartyRoom);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestAskJoinPartyRoom"), Stack));
    unguard;
}

INT NConsoleWnd::SendPartyMatchWaitListRequest(QvParamStack& Stack)
{
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("SendPartyMatchWaitListRequest"), Stack));
}

INT NConsoleWnd::RequestExitPartyMatchingWaitingRoom(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestExitPartyMatchingWaitingRoom);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestExitPartyMatchingWaitingRoom"), Stack));
    unguard;
}

INT NConsoleWnd::AnswerJoinPartyRoom(QvParamStack& Stack)
{
    guard(NConsoleWnd::AnswerJoinPartyRoom);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("AnswerJoinPartyRoom"), Stack));
    unguard;
}

// The argument list holds texts, so the four numbers are converted in their given order and the
// text goes last.
INT NConsoleWnd::RequestPartyMatchWaitList(INT First, INT Second, INT Third, INT Fourth, const FString& Text)
{
    guard(NConsoleWnd::RequestPartyMatchWaitList);
    return NETWORK_OR_ZERO(RequestWithArguments(
        TEXT("RequestPartyMatchWaitList"), {appItoa(First), appItoa(Second), appItoa(Third), appItoa(Fourth), Text}));
    unguard;
}

namespace
{
// Runs during the initialisation of globals, before any message can be looked up by name.
const UBOOL PartyMatchingReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // The letters before a + end with the first count. For OnExManagePartyRoomMember they
             // cover the update type and id, the name, four numbers and the zone count; the +
             // stands for the zones. A change to a receiver's reads needs the same change here.
             StackReceiver<&NConsoleWnd::OnListPartyWaiting>(TEXT("OnListPartyWaiting"), TEXT("ii+")),
             ArgsReceiver<&NConsoleWnd::OnStartPartyMatch>(TEXT("OnStartPartyMatch")),
             StackReceiver<&NConsoleWnd::OnPartyRoomInfo>(TEXT("OnPartyRoomInfo"), TEXT("iiiiiit")),
             StackReceiver<&NConsoleWnd::OnExPartyRoomMember>(TEXT("OnExPartyRoomMember"), TEXT("ii+")),
             ArgsReceiver<&NConsoleWnd::OnExClosePartyRoom>(TEXT("OnExClosePartyRoom")),
             StackReceiver<&NConsoleWnd::OnExManagePartyRoomMember>(TEXT("OnExManagePartyRoomMember"),
                                                                    TEXT("iitiiiii+")),
             StackReceiver<&NConsoleWnd::OnExPartyMatchingRoomHistory>(TEXT("OnExPartyMatchingRoomHistory"),
                                                                       TEXT("i+")),
             StackReceiver<&NConsoleWnd::OnExAskJoinPartyRoom>(TEXT("OnExAskJoinPartyRoom"), TEXT("tt")),
             StackReceiver<&NConsoleWnd::OnExListPartyMatchingWaitingRoomStart>(
                 TEXT("OnExListPartyMatchingWaitingRoomStart"), TEXT("ii")),
             StackReceiver<&NConsoleWnd::OnExListPartyMatchingWaitingRoom>(TEXT("OnExListPartyMatchingWaitingRoom"),
                                                                           TEXT("tiiii+")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
