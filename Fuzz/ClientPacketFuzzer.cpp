// Reads the input as a client packet: the first byte picks the class, the rest is the body. A body
// that reads must write again into no more bytes than it read, and those bytes must read back,
// whole, into a packet that writes the very same bytes.
#include "Console/ClientPackets.h"

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

namespace
{
using FMakePacket = std::unique_ptr<network::IPacket> (*)();

template <typename T>
std::unique_ptr<network::IPacket> MakeClientPacket()
{
    return std::make_unique<T>();
}

// One class of each layout: the classes of one layout share their Write and Read.
constexpr FMakePacket ClientPacketClasses[] = {
    &MakeClientPacket<qv::C_EX_PLEDGE_ITEM_BUY>,
    &MakeClientPacket<qv::C_EX_PLEDGE_ITEM_INFO>,
    &MakeClientPacket<qv::C_EX_MATCHGROUP_ANSWER>,
    &MakeClientPacket<qv::C_EX_MATCHGROUP_ASK>,
    &MakeClientPacket<qv::C_EX_PLEDGE_ANNOUNCE_SET>,
    &MakeClientPacket<qv::C_EX_SWAP_AGATHION_SLOT_ITEMS_INFO>,
    &MakeClientPacket<qv::C_EX_DECO_NPC_SET>,
    &MakeClientPacket<qv::C_EX_RAID_BOSS_SPAWN_INFO>,
    &MakeClientPacket<qv::C_AlchemyTryMixCube>,
    &MakeClientPacket<qv::C_AlchemyConversion>,
    &MakeClientPacket<qv::CS_ClientINI>,
    &MakeClientPacket<qv::C_ExecutedUIEventsCount>,
};

// The packet's body in a buffer of Capacity bytes; the process stops when it does not fit.
std::vector<BYTE> WriteWhole(const network::IPacket& Packet, INT Capacity)
{
    std::vector<BYTE> Buffer(Capacity);
    PacketStream Writer(Buffer.data(), Capacity);
    if (!Packet.Write(Writer))
        std::abort();
    Buffer.resize(Writer.Tell());
    return Buffer;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size == 0)
        return 0;
    const FMakePacket Make = ClientPacketClasses[Data[0] % std::size(ClientPacketClasses)];
    std::vector<BYTE> Body(Data + 1, Data + Size);
    PacketStream Reader(Body.data(), static_cast<INT>(Body.size()));
    const std::unique_ptr<network::IPacket> Packet = Make();
    if (!Packet->Read(Reader))
        return 0;
    if (Reader.Tell() < 0 || Reader.Tell() > static_cast<INT>(Body.size()))
        std::abort();

    std::vector<BYTE> Written = WriteWhole(*Packet, Reader.Tell());
    PacketStream Again(Written.data(), static_cast<INT>(Written.size()));
    const std::unique_ptr<network::IPacket> Copy = Make();
    if (!Copy->Read(Again) || Again.Tell() != static_cast<INT>(Written.size()))
        std::abort();
    if (WriteWhole(*Copy, static_cast<INT>(Written.size())) != Written)
        std::abort();
    return 0;
}
