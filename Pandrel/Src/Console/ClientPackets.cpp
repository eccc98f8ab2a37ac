/*
 * Writes client packets to a stream and reads them back. Every Write has a Read that takes the
 * same fields in the same order and widths, so the two must be changed together. The fields are
 * chained with &&, which fixes their order and stops at the first one that fails, so a packet may
 * be left partly written or filled. Packets with lists share two helpers that put the element
 * count first.
 */
#include "Console/ClientPackets.h"

namespace
{
// A list as its int32 count and then its elements; reading appends each element, and a count of
// 0 or less reads none.
template <typename T, typename WriteOne>
UBOOL ClientPacketWriteList(PacketStream& Stream, const TArray<T>& List, WriteOne Write)
{
    if (!Stream.WriteInt(List.Num()))
        return 0;
    for (const T& Element : List)
    {
        // A failed element ends the list at once, though the count already written still names the
        // full number.
        if (!Write(Element))
            return 0;
    }
    return 1;
}

template <typename T, typename ReadOne>
UBOOL ClientPacketReadList(PacketStream& Stream, TArray<T>& List, ReadOne Read)
{
    INT Count = 0;
    if (!Stream.ReadInt(Count))
        return 0;
    for (INT Index = 0; Index < Count; ++Index)
    {
        // Each element is read into a fresh local and added only once complete. After a failure
        // the list keeps the elements read before it, and the caller gets 0.
        T Element;
        if (!Read(Element))
            return 0;
        List.AddItem(Element);
    }
    return 1;
}

UBOOL ClientPacketWriteItems(PacketStream& Stream, const TArray<qv::FAlchemyItem>& Items)
{
    // Two items go out as the count 2, then ID, amount, ID, amount; the amount is 64 bits wide,
    // the ID an int.
    return ClientPacketWriteList(Stream, Items, [&](const qv::FAlchemyItem& Item)
                                 { return Stream.WriteInt(Item.nItemClassID) && Stream.WriteInt64(Item.nAmount); });
}

UBOOL ClientPacketReadItems(PacketStream& Stream, TArray<qv::FAlchemyItem>& Items)
{
    return ClientPacketReadList(Stream, Items, [&](qv::FAlchemyItem& Item)
                                { return Stream.ReadInt(Item.nItemClassID) && Stream.ReadInt64(Item.nAmount); });
}
}

namespace qv
{
UBOOL IntPairPacket::Write(PacketStream& Stream) const { return Stream.WriteIntPair(nFirst, nSecond); }
UBOOL IntPairPacket::Read(PacketStream& Stream) { return Stream.ReadIntPair(nFirst, nSecond); }

UBOOL IntPacket::Write(PacketStream& Stream) const { return Stream.WriteInt(nValue); }
UBOOL IntPacket::Read(PacketStream& Stream) { return Stream.ReadInt(nValue); }

UBOOL Int8Packet::Write(PacketStream& Stream) const { return Stream.WriteInt8(nValue); }
UBOOL Int8Packet::Read(PacketStream& Stream) { return Stream.ReadInt8(nValue); }

UBOOL NamePacket::Write(PacketStream& Stream) const { return Stream.WriteWString(strName); }
UBOOL NamePacket::Read(PacketStream& Stream) { return Stream.ReadWString(strName); }

UBOOL C_EX_PLEDGE_ANNOUNCE_SET::Write(PacketStream& Stream) const
{
    return Stream.WriteWString(strAnnounce) && Stream.WriteInt8(nValue);
}

UBOOL C_EX_PLEDGE_ANNOUNCE_SET::Read(PacketStream& Stream)
{
    return Stream.ReadWString(strAnnounce) && Stream.ReadInt8(nValue);
}

UBOOL C_EX_SWAP_AGATHION_SLOT_ITEMS_INFO::Write(PacketStream& Stream) const
{
    // Wide and narrow fields alternate here, so swapping two of them would shift the ones that
    // follow.
    return Stream.WriteInt64(nFirst) && Stream.WriteInt(nSecond) && Stream.WriteInt64(nThird) &&
           Stream.WriteInt(nFourth);
}

UBOOL C_EX_SWAP_AGATHION_SLOT_ITEMS_INFO::Read(PacketStream& Stream)
{
    return Stream.ReadInt64(nFirst) && Stream.ReadInt(nSecond) && Stream.ReadInt64(nThird) &&
           Stream.ReadInt(nFourth);
}

UBOOL C_EX_DECO_NPC_SET::Write(PacketStream& Stream) const
{
    // The middle field takes a single byte; reading it as an int would swallow part of nThird.
    return Stream.WriteInt(nFirst) && Stream.WriteInt8(nSecond) && Stream.WriteInt(nThird);
}

UBOOL C_EX_DECO_NPC_SET::Read(PacketStream& Stream)
{
    return Stream.ReadInt(nFirst) && Stream.ReadInt8(nSecond) && Stream.ReadInt(nThird);
}

UBOOL C_EX_RAID_BOSS_SPAWN_INFO::Write(PacketStream& Stream) const
{
    return ClientPacketWriteList(Stream, Ids, [&](INT Id) { return Stream.WriteInt(Id); });
}

UBOOL C_EX_RAID_BOSS_SPAWN_INFO::Read(PacketStream& Stream)
{
    return ClientPacketReadList(Stream, Ids, [&](INT& Id) { return Stream.ReadInt(Id); });
}

UBOOL C_AlchemyTryMixCube::Write(PacketStream& Stream) const { return ClientPacketWriteItems(Stream, Items); }
UBOOL C_AlchemyTryMixCube::Read(PacketStream& Stream) { return ClientPacketReadItems(Stream, Items); }

UBOOL C_AlchemyConversion::Write(PacketStream& Stream) const
{
    INT BlockStart = 0;
    // Only the pair lies inside the block; the try count comes before it and the items after it.
    // BeginBlockWrite sets BlockStart and EndBlockWrite needs that same value, so the two calls
    // must stay paired around the pair.
    return Stream.WriteInt(nTryCount) && Stream.BeginBlockWrite(BlockStart) && Stream.WriteIntPair(nFirst, nSecond) &&
           Stream.EndBlockWrite(BlockStart) && ClientPacketWriteItems(Stream, Items);
}

UBOOL C_AlchemyConversion::Read(PacketStream& Stream)
{
    INT BlockStart = 0, BlockSize = 0;
    // The block's start and size come from BeginBlockRead and go unchanged to EndBlockRead, which
    // must succeed before the items are read.
    return Stream.ReadInt(nTryCount) && Stream.BeginBlockRead(BlockStart, BlockSize) &&
           Stream.ReadIntPair(nFirst, nSecond) && Stream.EndBlockRead(BlockStart, BlockSize) &&
           ClientPacketReadItems(Stream, Items);
}

// The content goes through WriteString, not the WriteWString used for names and announcements, so
// the reader has to use ReadString.
UBOOL CS_ClientINI::Write(PacketStream& Stream) const { return Stream.WriteInt8(nKind) && Stream.WriteString(Content); }
UBOOL CS_ClientINI::Read(PacketStream& Stream) { return Stream.ReadInt8(nKind) && Stream.ReadString(Content); }

UBOOL C_ExecutedUIEventsCount::Write(PacketStream& Stream) const
{
    // Each event is one pair, its ID first and then its count.
    return ClientPacketWriteList(Stream, Events, [&](const FExecutedUIEvent& Event)
                                 { return Stream.WriteIntPair(Event.nEventID, Event.nCount); });
}

UBOOL C_ExecutedUIEventsCount::Read(PacketStream& Stream)
{
    return ClientPacketReadList(Stream, Events, [&](FExecutedUIEvent& Event)
                                { return Stream.ReadIntPair(Event.nEventID, Event.nCount); });
}
}
