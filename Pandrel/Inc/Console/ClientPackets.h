// The module's client packets (namespace qv): each fills its fields and writes them, in the order
// declared, into the network object's packet stream. Classes of one layout share a base of that
// layout. The module only writes them; Read mirrors Write for the other side and for tests.
#pragma once

#include "Core.h"
#include "PacketStream.h"
#include "Binding/Package.h"

namespace qv
{
// int32 first value, int32 second value.
class PANDREL_API IntPairPacket : public network::IPacket
{
public:
    UBOOL Write(PacketStream& Stream) const override;
    UBOOL Read(PacketStream& Stream) override;
    INT nFirst = 0;
    INT nSecond = 0;
};

// int32 value.
class PANDREL_API IntPacket : public network::IPacket
{
public:
    UBOOL Write(PacketStream& Stream) const override;
    UBOOL Read(PacketStream& Stream) override;
    INT nValue = 0;
};

// int8 value.
class PANDREL_API Int8Packet : public network::IPacket
{
public:
    UBOOL Write(PacketStream& Stream) const override;
    UBOOL Read(PacketStream& Stream) override;
    INT nValue = 0;
};

// Wide text: a character name.
class PANDREL_API NamePacket : public network::IPacket
{
public:
    UBOOL Write(PacketStream& Stream) const override;
    UBOOL Read(PacketStream& Stream) override;
    FString strName;
};

class PANDREL_API C_EX_PLEDGE_ITEM_BUY final : public IntPairPacket {};
class PANDREL_API C_EX_PLEDGE_SKILL_ACTIVATE final : public IntPairPacket {};
class PANDREL_API C_EX_PLEDGE_SKILL_INFO final : public IntPairPacket {};
class PANDREL_API C_EX_ENCHANT_RETRY_TO_PUT_ITEMS_INFO final : public IntPairPacket {};
class PANDREL_API C_EX_UPGRADE_SYSTEM_REQUEST final : public IntPairPacket {};

class PANDREL_API C_EX_PLEDGE_ITEM_INFO final : public IntPacket {};
class PANDREL_API C_EX_PLEDGE_ITEM_ACTIVATE final : public IntPacket {};
class PANDREL_API C_EX_PLEDGE_MASTERY_SET final : public IntPacket {};
class PANDREL_API C_EX_PLEDGE_CONTRIBUTION_REWARD final : public IntPacket {};
class PANDREL_API C_EX_PLEDGE_MISSION_REWARD final : public IntPacket {};

class PANDREL_API C_EX_MATCHGROUP_ANSWER final : public Int8Packet {};
class PANDREL_API C_EX_PLEDGE_ANNOUNCE final : public Int8Packet {};
class PANDREL_API C_EX_PLEDGE_ITEM_LIST final : public Int8Packet {};
class PANDREL_API C_EX_PLEDGE_MASTERY_RESET final : public Int8Packet {};
class PANDREL_API C_EX_PLEDGE_MASTERY_INFO final : public Int8Packet {};
class PANDREL_API C_EX_PLEDGE_CONTRIBUTION_INFO final : public Int8Packet {};
class PANDREL_API C_EX_PLEDGE_CONTRIBUTION_RANK final : public Int8Packet {};

class PANDREL_API C_EX_MATCHGROUP_ASK final : public NamePacket {};
class PANDREL_API C_EX_MATCHGROUP_OUST final : public NamePacket {};
class PANDREL_API C_EX_MATCHGROUP_CHANGE_MASTER final : public NamePacket {};

// Wide text (the announcement), int8 value.
class PANDREL_API C_EX_PLEDGE_ANNOUNCE_SET final : public network::IPacket
{
public:
    UBOOL Write(PacketStream& Stream) const override;
    UBOOL Read(PacketStream& Stream) override;
    FString strAnnounce;
    INT nValue = 0;
};

// int64, int32, int64, int32, as the request's parameter stack gives them.
class PANDREL_API C_EX_SWAP_AGATHION_SLOT_ITEMS_INFO final : public network::IPacket
{
public:
    UBOOL Write(PacketStream& Stream) const override;
    UBOOL Read(PacketStream& Stream) override;
    SQWORD nFirst = 0;
    INT nSecond = 0;
    SQWORD nThird = 0;
    INT nFourth = 0;
};

// int32, int8, int32.
class PANDREL_API C_EX_DECO_NPC_SET final : public network::IPacket
{
public:
    UBOOL Write(PacketStream& Stream) const override;
    UBOOL Read(PacketStream& Stream) override;
    INT nFirst = 0;
    INT nSecond = 0;
    INT nThird = 0;
};

// int32 count, then the ids in list order.
class PANDREL_API C_EX_RAID_BOSS_SPAWN_INFO final : public network::IPacket
{
public:
    UBOOL Write(PacketStream& Stream) const override;
    UBOOL Read(PacketStream& Stream) override;
    TArray<INT> Ids;
};

// An item and its amount, in the alchemy packets.
struct FAlchemyItem
{
    INT nItemClassID = 0;
    SQWORD nAmount = 0;
    bool operator==(const FAlchemyItem&) const = default;
};

// int32 count, then count x {int32 item class id, int64 amount}.
class PANDREL_API C_AlchemyTryMixCube final : public network::IPacket
{
public:
    UBOOL Write(PacketStream& Stream) const override;
    UBOOL Read(PacketStream& Stream) override;
    TArray<FAlchemyItem> Items;
};

// int32 try count, a size-prefixed block {int32, int32}, then the item list as above.
class PANDREL_API C_AlchemyConversion final : public network::IPacket
{
public:
    UBOOL Write(PacketStream& Stream) const override;
    UBOOL Read(PacketStream& Stream) override;
    INT nTryCount = 0;
    INT nFirst = 0;
    INT nSecond = 0;
    TArray<FAlchemyItem> Items;
};

// int8 kind (0 "WindowsInfo.ini", 1 "ChatFilter.ini", 2 "Option.ini"), narrow text (the file).
class PANDREL_API CS_ClientINI final : public network::IPacket
{
public:
    UBOOL Write(PacketStream& Stream) const override;
    UBOOL Read(PacketStream& Stream) override;
    INT nKind = 0;
    TArray<ANSICHAR> Content;
};

// A UI event and how often it ran.
struct FExecutedUIEvent
{
    INT nEventID = 0;
    INT nCount = 0;
    bool operator==(const FExecutedUIEvent&) const = default;
};

// int32 count, then count x {int32 UI event id, int32 times executed}.
class PANDREL_API C_ExecutedUIEventsCount final : public network::IPacket
{
public:
    UBOOL Write(PacketStream& Stream) const override;
    UBOOL Read(PacketStream& Stream) override;
    TArray<FExecutedUIEvent> Events;
};
}
