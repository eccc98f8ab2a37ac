// The natives of UArenaAPI: the match-group requests.
#include "Binding/ArenaAPI.h"

#include "Binding/RequestNative.h"
#include "Console/ClientPackets.h"
#include "NetworkHandler.h"

// Sends the match-group requests of the script to the network object. The natives take one of
// three paths: an operation without values, a packet with a user name, or a packet with an answer
// byte. Nothing is returned to the script and no state is kept here.
IMPLEMENT_SCRIPT_CLASS(UArenaAPI)
IMPLEMENT_SCRIPT_NATIVE(UArenaAPI, RequestMatchGroup)
IMPLEMENT_SCRIPT_NATIVE(UArenaAPI, RequestMatchGroupAsk)
IMPLEMENT_SCRIPT_NATIVE(UArenaAPI, RequestMatchGroupAnswer)
IMPLEMENT_SCRIPT_NATIVE(UArenaAPI, RequestMatchGroupWithdraw)
IMPLEMENT_SCRIPT_NATIVE(UArenaAPI, RequestMatchGroupOust)
IMPLEMENT_SCRIPT_NATIVE(UArenaAPI, RequestMatchGroupChangeMaster)

namespace
{
// Operation is captured as a pointer, which is enough because the callers pass string literals.
void ArenaSendPlain(FFrame& Stack, const TCHAR* Operation)
{
    RunNetworkRequest<>(Stack, [Operation](UNetworkHandler& Network) { Network.Request(Operation); });
}

// The match-group packet of the script's user name; nothing for an empty name.
template <typename PacketT>
void ArenaSendName(FFrame& Stack, const TCHAR* Operation)
{
    // The name is read from the script before the test, so an empty one still leaves the stack in
    // order.
    RunNetworkRequest<FString>(Stack, [Operation](UNetworkHandler& Network, const FString& Name) {
        if (Name.IsEmpty())
            return;
        // PacketT can be any packet type with a strName field that takes the name.
        PacketT Packet;
        Packet.strName = Name;
        Network.SendPacket(Operation, Packet);
    });
}
}

void UArenaAPI::execRequestMatchGroup(FFrame& Stack, void* const)
{
    guard(UArenaAPI::execRequestMatchGroup);
    ArenaSendPlain(Stack, TEXT("RequestExMatchGroup"));
    unguard;
}

void UArenaAPI::execRequestMatchGroupAsk(FFrame& Stack, void* const)
{
    guard(UArenaAPI::execRequestMatchGroupAsk);
    // The packet type and the operation text are chosen separately, so they have to be kept in
    // step by hand.
    ArenaSendName<qv::C_EX_MATCHGROUP_ASK>(Stack, TEXT("RequestExMatchGroupAsk"));
    unguard;
}

void UArenaAPI::execRequestMatchGroupAnswer(FFrame& Stack, void* const)
{
    guard(UArenaAPI::execRequestMatchGroupAnswer);
    RunNetworkRequest<INT>(Stack, [](UNetworkHandler& Network, INT Answer) {
        qv::C_EX_MATCHGROUP_ANSWER Packet;
        // The packet holds one byte, so only the low eight bits of the script's int travel: 1
        // stays 1, and 256 would become 0.
        Packet.nValue = static_cast<BYTE>(Answer);
        Network.SendPacket(TEXT("RequestExMatchGroupAnswer"), Packet);
    });
    unguard;
}

void UArenaAPI::execRequestMatchGroupWithdraw(FFrame& Stack, void* const)
{
    guard(UArenaAPI::execRequestMatchGroupWithdraw);
    ArenaSendPlain(Stack, TEXT("RequestExMatchGroupWithdraw"));
    unguard;
}

void UArenaAPI::execRequestMatchGroupOust(FFrame& Stack, void* const)
{
    guard(UArenaAPI::execRequestMatchGroupOust);
    // Differs from the ask request only in packet type and operation text; the empty name check is
    // shared.
    ArenaSendName<qv::C_EX_MATCHGROUP_OUST>(Stack, TEXT("RequestExMatchGroupOust"));
    unguard;
}

void UArenaAPI::execRequestMatchGroupChangeMaster(FFrame& Stack, void* const)
{
    guard(UArenaAPI::execRequestMatchGroupChangeMaster);
    ArenaSendName<qv::C_EX_MATCHGROUP_CHANGE_MASTER>(Stack, TEXT("RequestExMatchGroupChangeMaster"));
    unguard;
}
