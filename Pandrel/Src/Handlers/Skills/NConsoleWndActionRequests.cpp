// NConsoleWnd: the thin requests of trade, party, friends, block list, command channel, duels and
// titles: one network request each, recorded under the operation's own name; the network
// object's result, 0 without an engine.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"

namespace
{
// The block list's request kinds.
constexpr INT BlockAdd = 0;
constexpr INT BlockRemove = 1;
constexpr INT BlockListKind = 2;
constexpr INT BlockKind3 = 3;
constexpr INT BlockKind4 = 4;

QvParamStack BlockStack(INT Kind, const FString* Name)
{
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(Kind));
    if (Name)
        Stack.PushBack(*Name);
    return Stack;
}
}

#define NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

INT NConsoleWnd::RequestTrade(INT ObjectID)
{
    return NETWORK_OR_ZERO(RequestTrade(ObjectID));
}

INT NConsoleWnd::RequestInviteParty(QvParamStack& Stack)
{
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestInviteParty"), Stack));
}

INT NConsoleWnd::RequestWithdrawParty()
{
    return NETWORK_OR_ZERO(Request(TEXT("RequestWithdrawParty")));
}

INT NConsoleWnd::RequestDismissPartyMember(QvParamStack& Stack)
{
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestDismissPartyMember"), Stack));
}

INT NConsoleWnd::RequestChangePartyLeader(QvParamStack& Stack)
{
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestChangePartyLeader"), Stack));
}

INT NConsoleWnd::RequestInviteMpcc(QvParamStack& Stack)
{
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestInviteMpcc"), Stack));
}

INT NConsoleWnd::RequestCommandChannelBanParty(QvParamStack& Stack)
{
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestCommandChannelBanParty"), Stack));
}

INT NConsoleWnd::RequestCommandChannelAction(INT Value)
{
    return NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestCommandChannelAction"), Value));
}

INT NConsoleWnd::RequestFriendInfoList()
{
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->Request(TEXT("RequestFriendInfoList"));
    return 1;
}

INT NConsoleWnd::RequestAddFriend(const FString& Name)
{
    return NETWORK_OR_ZERO(RequestAddFriend(Name));
}

INT NConsoleWnd::RequestRemoveFriend(const FString& Name)
{
    QvParamStack Stack;
    Stack.PushBack(Name);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestRemoveFriend"), Stack));
}

INT NConsoleWnd::RequestBlockList()
{
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestBlock"), BlockStack(BlockListKind, nullptr)));
}

INT NConsoleWnd::RequestAddBlock(const FString& Name)
{
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestBlock"), BlockStack(BlockAdd, &Name)));
}

INT NConsoleWnd::RequestRemoveBlock(const FString& Name)
{
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestBlock"), BlockStack(BlockRemove, &Name)));
}

INT NConsoleWnd::RequestBlockKind3()
{
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestBlock"), BlockStack(BlockKind3, nullptr)));
}

INT NConsoleWnd::RequestBlockKind4()
{
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestBlock"), BlockStack(BlockKind4, nullptr)));
}

INT NConsoleWnd::RequestPetitionCancel()
{
    return NETWORK_OR_ZERO(Request(TEXT("RequestPetitionCancel")));
}

INT NConsoleWnd::RequestByChatCommand3()
{
    return NETWORK_OR_ZERO(Request(TEXT("RequestByChatCommand3")));
}

INT NConsoleWnd::RequestByChatCommand35()
{
    return NETWORK_OR_ZERO(Request(TEXT("RequestByChatCommand35")));
}

INT NConsoleWnd::RequestByChatCommand53()
{
    return NETWORK_OR_ZERO(Request(TEXT("RequestByChatCommand53")));
}

INT NConsoleWnd::RequestByChatCommand30(INT Value)
{
    return NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestByChatCommand30"), Value));
}

INT NConsoleWnd::RequestDelAllyCrest()
{
    return NETWORK_OR_ZERO(RequestWithValues(TEXT("RequestDelAllyCrest"), 0, 0));
}

INT NConsoleWnd::RequestGiveNickName(QvParamStack& Stack)
{
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestGiveNickName"), Stack));
}

INT NConsoleWnd::RequestRegistWaitingSubstitute(INT)
{
    return 0;
}

INT NConsoleWnd::RequstZB_LectureMark(INT CommandID, INT bOn)
{
    return NETWORK_OR_ZERO(RequestWithValues(TEXT("RequstZB_LectureMark"), CommandID, bOn));
}

INT NConsoleWnd::RequestByChatCommand114(INT Value)
{
    return NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestByChatCommand114"), Value));
}

INT NConsoleWnd::RequestByChatCommand162()
{
    return NETWORK_OR_ZERO(Request(TEXT("RequestByChatCommand162")));
}

INT NConsoleWnd::RequestByChatCommand164()
{
    return NETWORK_OR_ZERO(Request(TEXT("RequestByChatCommand164")));
}

INT NConsoleWnd::RequestResetNickname()
{
    return NETWORK_OR_ZERO(Request(TEXT("RequestResetNickname")));
}

INT NConsoleWnd::RequestSurrenderPledgeWarEX(const FString& ClanName)
{
    QvParamStack Stack;
    Stack.PushBack(ClanName);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestSurrenderPledgeWarEX"), Stack));
}

INT NConsoleWnd::RequestDuelStart(QvParamStack& Stack)
{
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestDuelStart"), Stack));
}

INT NConsoleWnd::RequestDuelSurrender()
{
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestDuelSurrender"), QvParamStack()));
}

#undef NETWORK_OR_ZERO
