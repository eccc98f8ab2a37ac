// NConsoleWnd: the thin requests of trade, party, friends, block list, command channel, duels and
// titles: one network request each, recorded under the operation's own name; the network
// object's result, 0 without an engine.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"

namespace
{
// The block list's request kinds.
constexpr INT BlockAdd = 0;
// The kind is the first value of every block request and tells the five operations apart, since
// they share one request name.
constexpr INT BlockRemove = 1;
constexpr INT BlockListKind = 2;
constexpr INT BlockKind3 = 3;
constexpr INT BlockKind4 = 4;

// Builds the values of a block request: the kind first, then the name if one is given. A null name
// leaves the stack with the kind alone, as the list request and kinds 3 and 4 need.
QvParamStack BlockStack(INT Kind, const FString* Name)
{
    QvParamStack Stack;
    // Widened to 64 bits so that the number goes in as the stack's integer type.
    Stack.PushBack(static_cast<SQWORD>(Kind));
    if (Name)
        Stack.PushBack(*Name);
    return Stack;
}
}

// Without an engine the call is skipped as a whole, arguments included, so no stack is built for
// it. It reads m_pEngine and so works only inside the console's own methods; the definition is
// removed again at the end.
#define NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

// Calls a method of the network object made for trade, where most requests here go through the
// general ones and are told apart by a text.
INT NConsoleWnd::RequestTrade(INT ObjectID)
{
    guard(NConsoleWnd::RequestTrade);
    return NETWORK_OR_ZERO(RequestTrade(ObjectID));
    unguard;
}

// The caller's stack is handed on unread, so the number and order of its values are the caller's
// responsibility. The other requests that take a stack do the same.
INT NConsoleWnd::RequestInviteParty(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestInviteParty);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestInviteParty"), Stack));
    unguard;
}

INT NConsoleWnd::RequestWithdrawParty()
{
    guard(NConsoleWnd::RequestWithdrawParty);
    // The text identifies the request, not the C++ method that sends it. The compiler will not
    // notice a misspelling, so the two have to be kept in step by hand.
    return NETWORK_OR_ZERO(Request(TEXT("RequestWithdrawParty")));
    unguard;
}

INT NConsoleWnd::RequestDismissPartyMember(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestDismissPartyMember);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestDismissPartyMember"), Stack));
    unguard;
}

INT NConsoleWnd::RequestChangePartyLeader(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestChangePartyLeader);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestChangePartyLeader"), Stack));
    unguard;
}

INT NConsoleWnd::RequestInviteMpcc(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestInviteMpcc);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestInviteMpcc"), Stack));
    unguard;
}

INT NConsoleWnd::RequestCommandChannelBanParty(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestCommandChannelBanParty);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestCommandChannelBanParty"), Stack));
    unguard;
}

// The value is passed on unchanged and without a range check.
INT NConsoleWnd::RequestCommandChannelAction(INT Value)
{
    guard(NConsoleWnd::RequestCommandChannelAction);
    return NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestCommandChannelAction"), Value));
    unguard;
}

INT NConsoleWnd::RequestFriendInfoList()
{
    guard(NConsoleWnd::RequestFriendInfoList);
    // The network object's result is dropped, and the method returns 1 even without an engine. A
    // caller cannot tell from it whether the request was sent.
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->Request(TEXT("RequestFriendInfoList"));
    return 1;
    unguard;
}

// Adding a friend has its own network method that takes the name directly, whereas removal sends a
// general request with a stack.
INT NConsoleWnd::RequestAddFriend(const FString& Name)
{
    guard(NConsoleWnd::RequestAddFriend);
    return NETWORK_OR_ZERO(RequestAddFriend(Name));
    unguard;
}

INT NConsoleWnd::RequestRemoveFriend(const FString& Name)
{
    guard(NConsoleWnd::RequestRemoveFriend);
    // The caller gives only a name, so the stack the general request needs is built here with that
    // name as its single value.
    QvParamStack Stack;
    Stack.PushBack(Name);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestRemoveFriend"), Stack));
    unguard;
}

INT NConsoleWnd::RequestBlockList()
{
    guard(NConsoleWnd::RequestBlockList);
    // Asks for the list with the kind alone; adding and removing send the same request with a name
    // after it.
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestBlock"), BlockStack(BlockListKind, nullptr)));
    unguard;
}

INT NConsoleWnd::RequestAddBlock(const FString& Name)
{
    guard(NConsoleWnd::RequestAddBlock);
    // The name is passed by address only because BlockStack uses null to mean that there is none.
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestBlock"), BlockStack(BlockAdd, &Name)));
    unguard;
}

INT NConsoleWnd::RequestRemoveBlock(const FString& Name)
{
    guard(NConsoleWnd::RequestRemoveBlock);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestBlock"), BlockStack(BlockRemove, &Name)));
    unguard;
}

INT NConsoleWnd::RequestBlockKind3()
{
    guard(NConsoleWnd::RequestBlockKind3);
    // Sent without a name, like the list request; only the kind value differs.
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestBlock"), BlockStack(BlockKind3, nullptr)));
    unguard;
}

INT NConsoleWnd::RequestBlockKind4()
{
    guard(NConsoleWnd::RequestBlockKind4);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestBlock"), BlockStack(BlockKind4, nullptr)));
    unguard;
}

INT NConsoleWnd::RequestPetitionCancel()
{
    guard(NConsoleWnd::RequestPetitionCancel);
    return NETWORK_OR_ZERO(Request(TEXT("RequestPetitionCancel")));
    unguard;
}

INT NConsoleWnd::RequestByChatCommand3()
{
    guard(NConsoleWnd::RequestByChatCommand3);
    return NETWORK_OR_ZERO(Request(TEXT("RequestByChatCommand3")));
    unguard;
}

INT NConsoleWnd::RequestByChatCommand35()
{
    guard(NConsoleWnd::RequestByChatCommand35);
    return NETWORK_OR_ZERO(Request(TEXT("RequestByChatCommand35")));
    unguard;
}

INT NConsoleWnd::RequestByChatCommand53()
{
    guard(NConsoleWnd::RequestByChatCommand53);
    return NETWORK_OR_ZERO(Request(TEXT("RequestByChatCommand53")));
    unguard;
}

INT NConsoleWnd::RequestByChatCommand30(INT Value)
{
    guard(NConsoleWnd::RequestByChatCommand30);
    return NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestByChatCommand30"), Value));
    unguard;
}

INT NConsoleWnd::RequestDelAllyCrest()
{
    guard(NConsoleWnd::RequestDelAllyCrest);
    // Takes no arguments from the caller; the two values of the request are fixed at 0.
    return NETWORK_OR_ZERO(RequestWithValues(TEXT("RequestDelAllyCrest"), 0, 0));
    unguard;
}

INT NConsoleWnd::RequestGiveNickName(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestGiveNickName);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestGiveNickName"), Stack));
    unguard;
}

INT NConsoleWnd::RequestRegistWaitingSubstitute(INT)
{
    guard(NConsoleWnd::RequestRegistWaitingSubstitute);
    return 0;
    unguard;
}

INT NConsoleWnd::RequstZB_LectureMark(INT CommandID, INT bOn)
{
    // The text repeats the method's spelling exactly; correcting only one of them would break the
    // match between the two.
    return NETWORK_OR_ZERO(RequestWithValues(TEXT("RequstZB_LectureMark"), CommandID, bOn));
}

INT NConsoleWnd::RequestByChatCommand114(INT Value)
{
    guard(NConsoleWnd::RequestByChatCommand114);
    return NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestByChatCommand114"), Value));
    unguard;
}

INT NConsoleWnd::RequestByChatCommand162()
{
    guard(NConsoleWnd::RequestByChatCommand162);
    return NETWORK_OR_ZERO(Request(TEXT("RequestByChatCommand162")));
    unguard;
}

INT NConsoleWnd::RequestByChatCommand164()
{
    guard(NConsoleWnd::RequestByChatCommand164);
    return NETWORK_OR_ZERO(Request(TEXT("RequestByChatCommand164")));
    unguard;
}

INT NConsoleWnd::RequestResetNickname()
{
    guard(NConsoleWnd::RequestResetNickname);
    return NETWORK_OR_ZERO(Request(TEXT("RequestResetNickname")));
    unguard;
}

// Takes the clan by name and sends that as the single value of the request.
INT NConsoleWnd::RequestSurrenderPledgeWarEX(const FString& ClanName)
{
    guard(NConsoleWnd::RequestSurrenderPledgeWarEX);
    QvParamStack Stack;
    Stack.PushBack(ClanName);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestSurrenderPledgeWarEX"), Stack));
    unguard;
}

INT NConsoleWnd::RequestDuelStart(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestDuelStart);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestDuelStart"), Stack));
    unguard;
}

INT NConsoleWnd::RequestDuelSurrender()
{
    guard(NConsoleWnd::RequestDuelSurrender);
    // Sent as a request with an empty stack, where the other requests without values use Request.
    // The temporary stack lives until the call has returned.
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestDuelSurrender"), QvParamStack()));
    unguard;
}

#undef NETWORK_OR_ZERO
