// The social request natives of UUIScript: party and command-channel invitations, the party's
// looting rule, party matching, substitutes, mentoring, the clan's items, missions and wars, and a
// player's faction. The clan item and mission natives fill a client packet and send it themselves.
#include "Binding/RequestNative.h"
#include "Binding/UIScript.h"
#include "OptionGlobals.h"
#include "Console/ClientPackets.h"

// Sends the scripts' party, mentoring, clan and faction requests by one of two routes.
// RunConsoleRequest calls a method of the console window, with plain arguments or a QvParamStack,
// while RunNetworkRequest talks to the network handler, either with a packet or with an operation
// name and up to two ints. SendNameStack and SendIntPacket wrap the two shapes that recur on these
// routes. Which route a native takes can't be told from its name, so check the body before copying
// one as a pattern.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestInviteParty)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestInviteMpcc)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestPartyLootingModify)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestPartyLootingModifyAgreement)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestPartyMatchWaitList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestRegistPartySubstitute)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestRegistWaitingSubstitute)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestMenteeWaitingList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestPledgeItemList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestPledgeItemInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestPledgeItemActivate)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestPledgeItemBuy)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestPledgeMissionReward)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestPledgeMissionInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestPledgeWar)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSurrenderPledgeWar)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestUserFactionInfo)

namespace
{
// Reads one int, finishes, and sends it in a packet of type TPacket under Operation.
template <typename TPacket>
void SendIntPacket(FFrame& Stack, const TCHAR* Operation)
{
    // The packet type has to offer an nValue member that takes an INT, or the template does not
    // compile. Only the pointer to the operation name is captured, so the text must outlive the
    // call; the callers pass string literals, which do.
    RunNetworkRequest<INT>(Stack, [Operation](UNetworkHandler& Network, INT Value) {
        TPacket Packet;
        Packet.nValue = Value;
        Network.SendPacket(Operation, Packet);
    });
}

// Reads a name, finishes, and hands a stack of the name to Send on the console.
template <typename TSend>
void SendNameStack(FFrame& Stack, TSend&& Send)
{
    // Send is captured by reference, so the callback must be run before this function returns;
    // storing it for later would leave a dangling reference.
    RunConsoleRequest<FString>(Stack, [&Send](NConsoleWnd& Console, const FString& Name) {
        QvParamStack Request;
        // The name is pushed before Send is called, so it is the first value of the request and
        // whatever Send adds comes after it.
        Request.PushBack(Name);
        Send(Console, Request);
    });
}
}

void UUIScript::execRequestInviteParty(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestInviteParty);
    SendNameStack(Stack, [](NConsoleWnd& Console, QvParamStack& Request) {
        // The looting rule is not a script parameter but is read from the global option when the
        // invitation is made. The request is thus the name followed by the rule, and the rule has
        // to be pushed before the console call below.
        PushInt(Request, GQvPartyLooting);
        Console.RequestInviteParty(Request);
    });
    unguard;
}

void UUIScript::execRequestInviteMpcc(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestInviteMpcc);
    // The channel invitation passes the stack on as it is, with the name as its only value and no
    // looting rule.
    SendNameStack(Stack, [](NConsoleWnd& Console, QvParamStack& Request) { Console.RequestInviteMpcc(Request); });
    unguard;
}

void UUIScript::execRequestPartyLootingModify(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestPartyLootingModify);
    // The rule comes from the script here and not from GQvPartyLooting, and the global is left as
    // it was; this native only asks for the change.
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Rule) { Console.RequestPartyLootingModify(Rule); });
    unguard;
}

void UUIScript::execRequestPartyLootingModifyAgreement(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestPartyLootingModifyAgreement);
    // The answer is forwarded as the int the script gave, with no mapping to a bool or check of
    // its value.
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Answer) {
        Console.RequestPartyLootingModifyAgreement(Answer);
    });
    unguard;
}

void UUIScript::execRequestPartyMatchWaitList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestPartyMatchWaitList);
    // Five parameters are read, four ints and then a text. The four ints have the same type, so
    // swapping two of them would still compile and quietly change the request.
    RunConsoleRequest<INT, INT, INT, INT, FString>(
        Stack, [](NConsoleWnd& Console, INT First, INT Second, INT Third, INT Fourth, const FString& Text) {
            Console.RequestPartyMatchWaitList(First, Second, Third, Fourth, Text);
        });
    unguard;
}

void UUIScript::execRequestRegistPartySubstitute(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestRegistPartySubstitute);
    RunNetworkRequest<INT>(Stack, [](UNetworkHandler& Network, INT Value) {
        // This one goes to the network handler as a named operation with one value, while
        // execRequestRegistWaitingSubstitute just below goes through the console, despite the
        // similar names.
        Network.RequestWithValue(TEXT("RequestRegistPartySubstitute"), Value);
    });
    unguard;
}

void UUIScript::execRequestRegistWaitingSubstitute(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestRegistWaitingSubstitute);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Value) {
        Console.RequestRegistWaitingSubstitute(Value);
    });
    unguard;
}

void UUIScript::execRequestMenteeWaitingList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestMenteeWaitingList);
    RunConsoleRequest<INT, INT, INT>(Stack, [](NConsoleWnd& Console, INT First, INT Second, INT Third) {
        Console.RequestMenteeWaitingList(First, Second, Third);
    });
    unguard;
}

void UUIScript::execRequestPledgeItemList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestPledgeItemList);
    RunNetworkRequest<>(Stack, [](UNetworkHandler& Network) {
        // The list request sets no field; the packet itself is the whole message.
        qv::C_EX_PLEDGE_ITEM_LIST Packet;
        Network.SendPacket(TEXT("RequestExPledgeItemList"), Packet);
    });
    unguard;
}

void UUIScript::execRequestPledgeItemInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestPledgeItemInfo);
    // The template argument and the operation name have to be changed together: the first decides
    // what is sent and the second is the name it is sent under, and the compiler does not check
    // that they belong to each other.
    SendIntPacket<qv::C_EX_PLEDGE_ITEM_INFO>(Stack, TEXT("RequestExPledgeItemInfo"));
    unguard;
}

void UUIScript::execRequestPledgeItemActivate(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestPledgeItemActivate);
    SendIntPacket<qv::C_EX_PLEDGE_ITEM_ACTIVATE>(Stack, TEXT("RequestExPledgeItemActivate"));
    unguard;
}

void UUIScript::execRequestPledgeItemBuy(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestPledgeItemBuy);
    // SendIntPacket fills a single nValue, so the purchase with its two values builds its packet
    // here. The item id goes into nFirst and the second script value into nSecond; both are INT,
    // and a swap would not be noticed by the compiler.
    RunNetworkRequest<INT, INT>(Stack, [](UNetworkHandler& Network, INT ItemID, INT Second) {
        qv::C_EX_PLEDGE_ITEM_BUY Packet;
        Packet.nFirst = ItemID;
        Packet.nSecond = Second;
        Network.SendPacket(TEXT("RequestExPledgeItemBuy"), Packet);
    });
    unguard;
}

void UUIScript::execRequestPledgeMissionReward(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestPledgeMissionReward);
    SendIntPacket<qv::C_EX_PLEDGE_MISSION_REWARD>(Stack, TEXT("RequestExPledgeMissionReward"));
    unguard;
}

void UUIScript::execRequestPledgeMissionInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestPledgeMissionInfo);
    // Unlike the mission reward and the clan item requests, this one fills no packet and gives the
    // network handler only the operation's name.
    RunNetworkRequest<>(Stack, [](UNetworkHandler& Network) { Network.Request(TEXT("RequestPledgeMissionInfo")); });
    unguard;
}

void UUIScript::execRequestPledgeWar(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestPledgeWar);
    // The declaration of war sends the clan's name inside a parameter stack.
    SendNameStack(Stack, [](NConsoleWnd& Console, QvParamStack& Request) { Console.RequestPledgeWar(Request); });
    unguard;
}

void UUIScript::execRequestSurrenderPledgeWar(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSurrenderPledgeWar);
    // The surrender hands the name over directly as a string, without a stack, so SendNameStack
    // does not fit here although the script's parameter is the same.
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& ClanName) {
        Console.RequestSurrenderPledgeWarEX(ClanName);
    });
    unguard;
}

void UUIScript::execRequestUserFactionInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestUserFactionInfo);
    RunNetworkRequest<INT, INT>(Stack, [](UNetworkHandler& Network, INT First, INT Second) {
        // The two ints are passed in script order under the operation name, with no packet and no
        // check of their values.
        Network.RequestWithValues(TEXT("RequestUserFactionInfo"), First, Second);
    });
    unguard;
}
