// The client packets: golden bodies, round trips, and the stream's limits.
#include "ExactText.h"
#include "NetworkHandler.h"
#include "Printers.h"
#include "Console/ClientPackets.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
using FBytes = std::vector<BYTE>;

// Keeps the result flag beside the bytes, because a failed write still leaves the fields that
// fitted, and the tests check both.
struct FWritten
{
    UBOOL bWritten;
    FBytes Bytes;
};

// Packet.Write runs on a stream over a buffer of exactly Capacity bytes, so a small Capacity is
// how a test makes a packet run out of room. The default of 4096 is ample for the golden packets.
FWritten WritePacket(const network::IPacket& Packet, INT Capacity = 4096)
{
    FBytes Buffer(Capacity);
    PacketStream Stream(Buffer.data(), Capacity);
    const UBOOL bWritten = Packet.Write(Stream);
    // Cuts the buffer to the cursor. Without this the result would carry the unused zero bytes up
    // to Capacity and match no expected body.
    Buffer.resize(Stream.Tell());
    return {bWritten, Buffer};
}

// T must be named by the caller, since it cannot be deduced from a lambda passed as a
// std::function. Fill sees the concrete class and its fields, while the caller gets only the
// IPacket interface.
template <typename T>
std::unique_ptr<network::IPacket> MakePacket(std::function<void(T&)> Fill)
{
    auto Packet = std::make_unique<T>();
    Fill(*Packet);
    return Packet;
}

// One row of the golden table. The two factories hide the packet's class, so packets of unrelated
// classes can share one vector and one loop.
struct FGoldenCase
{
    const char* Name;
    std::function<std::unique_ptr<network::IPacket>()> Make;
    // The whole body as it goes on the wire, with nothing before or after it.
    FBytes Expected;
    // A fresh packet of the class, for the round trip.
    std::function<std::unique_ptr<network::IPacket>()> MakeEmpty;
};

template <typename T>
FGoldenCase Golden(const char* Name, std::function<void(T&)> Fill, FBytes Expected)
{
    // Fill is captured by copy because the row outlives this call. The last lambda makes a
    // unique_ptr of T, which std::function converts to the interface pointer.
    return {Name, [Fill] { return MakePacket<T>(Fill); }, std::move(Expected), [] { return std::make_unique<T>(); }};
}

// Numbers are little-endian: 0x01020304 becomes 4, 3, 2, 1, and 258 becomes 2, 1, 0, 0 because 258
// is 2 + 1 * 256. Fields follow one another without padding, as the int, int8, int row shows with
// its 9 bytes.
std::vector<FGoldenCase> GoldenCases()
{
    using namespace qv;
    // Texts start with a 16-bit count of characters, not bytes: three wide characters give 3, 0
    // and then six bytes. Lists start with a 32-bit count. An item takes 12 bytes, a 4-byte id and
    // an 8-byte amount. In the conversion row the 10 is a block size that counts its own 2 bytes
    // plus two 4-byte fields; the try count before it and the list after it lie outside the block.
    return {
        Golden<C_EX_PLEDGE_ITEM_BUY>("int pair", [](auto& P) { P.nFirst = 0x01020304; P.nSecond = -2; },
                                     {4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF}),
        Golden<C_EX_PLEDGE_MISSION_REWARD>("int", [](auto& P) { P.nValue = 258; }, {2, 1, 0, 0}),
        Golden<C_EX_MATCHGROUP_ANSWER>("int8", [](auto& P) { P.nValue = -1; }, {0xFF}),
        Golden<C_EX_MATCHGROUP_ASK>("wide name", [](auto& P) { P.strName = TEXT("Ab\u00e9"); },
                                    {3, 0, 'A', 0, 'b', 0, 0xE9, 0}),
        Golden<C_EX_MATCHGROUP_OUST>("empty wide text", [](auto&) {}, {0, 0}),
        Golden<C_EX_PLEDGE_ANNOUNCE_SET>("announcement", [](auto& P) { P.strAnnounce = TEXT("Hi"); P.nValue = 1; },
                                         {2, 0, 'H', 0, 'i', 0, 1}),
        Golden<C_EX_SWAP_AGATHION_SLOT_ITEMS_INFO>(
            "int64 int32 int64 int32",
            [](auto& P) { P.nFirst = 0x0102030405060708LL; P.nSecond = 9; P.nThird = -1; P.nFourth = 10; },
            {8, 7, 6, 5, 4, 3, 2, 1, 9, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 10, 0, 0, 0}),
        Golden<C_EX_DECO_NPC_SET>("int int8 int", [](auto& P) { P.nFirst = 1; P.nSecond = 2; P.nThird = 3; },
                                  {1, 0, 0, 0, 2, 3, 0, 0, 0}),
        Golden<C_EX_RAID_BOSS_SPAWN_INFO>("id list", [](auto& P) { P.Ids = {7, 5}; },
                                          {2, 0, 0, 0, 7, 0, 0, 0, 5, 0, 0, 0}),
        Golden<C_AlchemyTryMixCube>("item list", [](auto& P) { P.Items = {{57, 3}}; },
                                    {1, 0, 0, 0, 57, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}),
        Golden<C_AlchemyConversion>("conversion with an empty list",
                                    [](auto& P) { P.nTryCount = 2; P.nFirst = 5; P.nSecond = 6; },
                                    {2, 0, 0, 0, 10, 0, 5, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0}),
        Golden<CS_ClientINI>("client ini", [](auto& P) { P.nKind = 2; P.Content = {'[', 'A', ']'}; },
                             {2, 3, 0, '[', 'A', ']'}),
        Golden<C_ExecutedUIEventsCount>("three counted events",
                                        [](auto& P) { P.Events = {{10, 1}, {20, 2}, {300, 3}}; },
                                        {3, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0, 20, 0, 0, 0,
                                         2, 0, 0, 0, 0x2C, 1, 0, 0, 3, 0, 0, 0}),
    };
}
}

TEST(ClientPacketsTest, EachLayoutWritesItsGoldenBytesAndReadsThemBack)
{
    for (const FGoldenCase& Case : GoldenCases())
    {
        SCOPED_TRACE(Case.Name);
        const auto Packet = Case.Make();
        const FWritten Written = WritePacket(*Packet);
        EXPECT_TRUE(Written.bWritten);
        // The fixed bytes are the real check of the layout. The round trip below would also pass
        // if Write and Read shared the same wrong order.
        EXPECT_EQ(Written.Bytes, Case.Expected);

        // Read into a fresh packet, it writes the same bytes again and uses every byte.
        FBytes Body = Written.Bytes;
        PacketStream Reader(Body.data(), static_cast<INT>(Body.size()));
        // The copy must start empty: list reads append, so reading back into the filled packet
        // would double its lists.
        const auto Copy = Case.MakeEmpty();
        EXPECT_TRUE(Copy->Read(Reader));
        // Catches a Read that succeeds but leaves trailing bytes unread.
        EXPECT_EQ(Reader.Tell(), static_cast<INT>(Body.size()));
        // Writing the copy again compares its fields through their bytes, so the loop needs no
        // comparison written for each class.
        EXPECT_EQ(WritePacket(*Copy).Bytes, Case.Expected);
    }
}

TEST(ClientPacketsTest, APacketThatDoesNotFitStopsAfterTheLastFieldThatFitted)
{
    qv::C_EX_DECO_NPC_SET Deco;
    Deco.nFirst = 1;
    Deco.nSecond = 2;
    Deco.nThird = 3;
    // The first int takes 4 bytes and the int8 takes 1, which leaves 2 of the 7. The third field
    // needs 4, so the write fails and the 5 bytes before it stay.
    const FWritten Short = WritePacket(Deco, 7);
    EXPECT_FALSE(Short.bWritten);
    EXPECT_EQ(Short.Bytes, (FBytes{1, 0, 0, 0, 2}));

    // A narrow text writes nothing unless count and text both fit; a wide text writes its count first.
    qv::CS_ClientINI Ini;
    Ini.nKind = 1;
    Ini.Content = {'a', 'b', 'c'};
    // After the kind byte 4 bytes are left, but the count and the three characters need 2 + 3 = 5,
    // so only the kind is written.
    EXPECT_EQ(WritePacket(Ini, 5).Bytes, (FBytes{1}));
    qv::C_EX_MATCHGROUP_ASK Ask;
    Ask.strName = TEXT("abc");
    // The count takes 2 of the 5 bytes. The text needs 6 and 3 are left, so the count stands alone
    // in the output.
    EXPECT_EQ(WritePacket(Ask, 5).Bytes, (FBytes{3, 0}));
}

TEST(ClientPacketsTest, ATextLongerThanSixteenBitsCountFailsWithoutWritingIt)
{
    qv::CS_ClientINI Ini;
    // Add takes a number of elements here and grows the content by that many; it does not append
    // the number as a value.
    Ini.Content.Add(PacketStream::MaxTextLength + 1);
    // The capacity is not what stops this write: the same 70000 bytes hold the longest allowed
    // text further down.
    const FWritten TooLong = WritePacket(Ini, 70000);
    EXPECT_FALSE(TooLong.bWritten);
    // The one byte is the kind, written before the text is refused. Neither the count nor any of
    // the text follows it.
    EXPECT_EQ(TooLong.Bytes.size(), 1u);

    // Emptied first because Add grows the array from its present size.
    Ini.Content.Empty();
    Ini.Content.Add(PacketStream::MaxTextLength);
    EXPECT_TRUE(WritePacket(Ini, 70000).bWritten);

    qv::C_EX_MATCHGROUP_ASK Ask;
    Ask.strName = FString(std::u16string(PacketStream::MaxTextLength + 1, u'x'));
    EXPECT_FALSE(WritePacket(Ask, 70000).bWritten);
}

TEST(ClientPacketsTest, TheConversionBlockSkipsFieldsAddedLaterAndRefusesATooSmallSize)
{
    struct FBlockCase
    {
        const char* Name;
        FBytes Body;
        UBOOL bRead;
    };
    // The size counts from its own first byte, at offset 4. With 14 the block ends at offset 18,
    // where the list count starts. A size of 6 is less than the 10 bytes the reader uses, and 0x40
    // would end the block at 68 in a body of 14 bytes. The last row's count is 0x7FFF, or 32767
    // items, with no bytes left for them.
    const FBlockCase Cases[] = {
        // The block's size is 14: four bytes the reader does not know are skipped, then the list.
        {"larger block", {1, 0, 0, 0, 14, 0, 5, 0, 0, 0, 6, 0, 0, 0, 9, 9, 9, 9, 0, 0, 0, 0}, 1},
        {"size smaller than the fields read", {1, 0, 0, 0, 6, 0, 5, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"block end past the buffer", {1, 0, 0, 0, 0x40, 0, 5, 0, 0, 0, 6, 0, 0, 0}, 0},
        {"count past the buffer", {1, 0, 0, 0, 10, 0, 5, 0, 0, 0, 6, 0, 0, 0, 0xFF, 0x7F, 0, 0}, 0},
    };
    for (const FBlockCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FBytes Body = Case.Body;
        PacketStream Reader(Body.data(), static_cast<INT>(Body.size()));
        qv::C_AlchemyConversion Packet;
        EXPECT_EQ(Packet.Read(Reader), Case.bRead);
        // Fields and cursor are checked only after a successful read; the test fixes no rule for
        // what a refused body leaves behind.
        if (Case.bRead)
        {
            EXPECT_EQ(Packet.nFirst, 5);
            EXPECT_EQ(Packet.nSecond, 6);
            // For the larger block this proves the skip: the cursor reaches 22 only if the four
            // extra bytes and the list count are both passed.
            EXPECT_EQ(Reader.Tell(), static_cast<INT>(Body.size()));
        }
    }
}

TEST(ClientPacketsTest, TheNetworkObjectRecordsThePacketBody)
{
    UNetworkHandler Network;
    qv::C_EX_PLEDGE_ITEM_INFO Packet;
    Packet.nValue = 7;
    EXPECT_TRUE(Network.SendPacket(TEXT("C_EX_PLEDGE_ITEM_INFO"), Packet));
    // ASSERT ends the test here if nothing was recorded, so the index below never reaches into an
    // empty list.
    ASSERT_EQ(Network.GetRequests().Num(), 1);
    const FNetworkRequest& Request = Network.GetRequests()[0];
    EXPECT_TEXT_EQ(Request.Operation, TEXT("C_EX_PLEDGE_ITEM_INFO"));
    EXPECT_TRUE(Request.bPacketWritten);
    EXPECT_EQ(Request.PacketBytes, (TArray<BYTE>{7, 0, 0, 0}));
}

namespace
{
// The bytes of a packet with its fields set to fixed values: 1 and 2, 7, or the name "x".
template <typename T>
FBytes ClientPacketFilledBytes()
{
    T Packet;
    // The branch is picked at compile time by the fields the class has, so the code for absent
    // fields is dropped. The pair test comes first, and a class with neither nSecond nor strName
    // must have nValue or the template does not compile.
    if constexpr (requires { Packet.nSecond; })
    {
        Packet.nFirst = 1;
        Packet.nSecond = 2;
    }
    else if constexpr (requires { Packet.strName; })
        Packet.strName = TEXT("x");
    else
        Packet.nValue = 7;
    return WritePacket(Packet).Bytes;
}

// T() value-initialises the packet, so a class without a constructor of its own starts with its
// numbers at zero rather than undefined.
template <typename T>
FBytes ClientPacketNewBytes()
{
    return WritePacket(T()).Bytes;
}
}

TEST(ClientPacketsTest, EveryClassWritesTheLayoutOfItsKind)
{
    using namespace qv;
    // The rows refer to these four bodies instead of copying them, so they must be declared before
    // the table and outlive it.
    const FBytes Pair = {1, 0, 0, 0, 2, 0, 0, 0};
    const FBytes Int = {7, 0, 0, 0};
    const FBytes Byte = {7};
    const FBytes Name = {1, 0, 'x', 0};
    // Each packet is written while the table is built; the loop only compares. The string is just
    // a label for a failure, so it must be kept in step with the template argument by hand.
    const struct
    {
        const char* Name;
        FBytes Written;
        const FBytes& Expected;
    } Cases[] = {
        {"C_EX_PLEDGE_ITEM_BUY", ClientPacketFilledBytes<C_EX_PLEDGE_ITEM_BUY>(), Pair},
        {"C_EX_PLEDGE_SKILL_ACTIVATE", ClientPacketFilledBytes<C_EX_PLEDGE_SKILL_ACTIVATE>(), Pair},
        {"C_EX_PLEDGE_SKILL_INFO", ClientPacketFilledBytes<C_EX_PLEDGE_SKILL_INFO>(), Pair},
        {"C_EX_ENCHANT_RETRY_TO_PUT_ITEMS_INFO", ClientPacketFilledBytes<C_EX_ENCHANT_RETRY_TO_PUT_ITEMS_INFO>(), Pair},
        {"C_EX_UPGRADE_SYSTEM_REQUEST", ClientPacketFilledBytes<C_EX_UPGRADE_SYSTEM_REQUEST>(), Pair},
        {"C_EX_PLEDGE_ITEM_INFO", ClientPacketFilledBytes<C_EX_PLEDGE_ITEM_INFO>(), Int},
        {"C_EX_PLEDGE_ITEM_ACTIVATE", ClientPacketFilledBytes<C_EX_PLEDGE_ITEM_ACTIVATE>(), Int},
        {"C_EX_PLEDGE_MASTERY_SET", ClientPacketFilledBytes<C_EX_PLEDGE_MASTERY_SET>(), Int},
        {"C_EX_PLEDGE_CONTRIBUTION_REWARD", ClientPacketFilledBytes<C_EX_PLEDGE_CONTRIBUTION_REWARD>(), Int},
        {"C_EX_PLEDGE_MISSION_REWARD", ClientPacketFilledBytes<C_EX_PLEDGE_MISSION_REWARD>(), Int},
        {"C_EX_MATCHGROUP_ANSWER", ClientPacketFilledBytes<C_EX_MATCHGROUP_ANSWER>(), Byte},
        {"C_EX_PLEDGE_ANNOUNCE", ClientPacketFilledBytes<C_EX_PLEDGE_ANNOUNCE>(), Byte},
        {"C_EX_PLEDGE_ITEM_LIST", ClientPacketFilledBytes<C_EX_PLEDGE_ITEM_LIST>(), Byte},
        {"C_EX_PLEDGE_MASTERY_RESET", ClientPacketFilledBytes<C_EX_PLEDGE_MASTERY_RESET>(), Byte},
        {"C_EX_PLEDGE_MASTERY_INFO", ClientPacketFilledBytes<C_EX_PLEDGE_MASTERY_INFO>(), Byte},
        {"C_EX_PLEDGE_CONTRIBUTION_INFO", ClientPacketFilledBytes<C_EX_PLEDGE_CONTRIBUTION_INFO>(), Byte},
        {"C_EX_PLEDGE_CONTRIBUTION_RANK", ClientPacketFilledBytes<C_EX_PLEDGE_CONTRIBUTION_RANK>(), Byte},
        {"C_EX_MATCHGROUP_ASK", ClientPacketFilledBytes<C_EX_MATCHGROUP_ASK>(), Name},
        {"C_EX_MATCHGROUP_OUST", ClientPacketFilledBytes<C_EX_MATCHGROUP_OUST>(), Name},
        {"C_EX_MATCHGROUP_CHANGE_MASTER", ClientPacketFilledBytes<C_EX_MATCHGROUP_CHANGE_MASTER>(), Name},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Case.Written, Case.Expected) << Case.Name;
}

TEST(ClientPacketsTest, NewPacketsHoldEmptyTextsAndLists)
{
    using namespace qv;
    // Even an empty text or list writes its count: 2 zero bytes for a text, 4 for a list. The
    // conversion still writes its block size of 10, as the size covers the two fields whatever
    // they hold.
    const struct
    {
        const char* Name;
        FBytes Written;
        FBytes Expected;
    } Cases[] = {
        {"name", ClientPacketNewBytes<C_EX_MATCHGROUP_CHANGE_MASTER>(), {0, 0}},
        {"announcement", ClientPacketNewBytes<C_EX_PLEDGE_ANNOUNCE_SET>(), {0, 0, 0}},
        {"id list", ClientPacketNewBytes<C_EX_RAID_BOSS_SPAWN_INFO>(), {0, 0, 0, 0}},
        {"item list", ClientPacketNewBytes<C_AlchemyTryMixCube>(), {0, 0, 0, 0}},
        {"conversion", ClientPacketNewBytes<C_AlchemyConversion>(),
         {0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"client ini", ClientPacketNewBytes<CS_ClientINI>(), {0, 0, 0}},
        {"event counts", ClientPacketNewBytes<C_ExecutedUIEventsCount>(), {0, 0, 0, 0}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Case.Written, Case.Expected) << Case.Name;
}

TEST(ClientPacketsTest, ReadsAppendToListsReplaceTextsAndStopAtTheBuffersEnd)
{
    // A list's elements are appended; a count of 0 or less reads none and succeeds.
    {
        // Two bodies in a row: a count of 1 with the id 5, then a count of -1. The first read
        // stops at offset 8, and the second takes just the 4 bytes of its count.
        FBytes Body = {1, 0, 0, 0, 5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
        PacketStream Reader(Body.data(), static_cast<INT>(Body.size()));
        qv::C_EX_RAID_BOSS_SPAWN_INFO Packet;
        Packet.Ids = {9};
        EXPECT_TRUE(Packet.Read(Reader));
        EXPECT_EQ(Packet.Ids, (TArray<INT>{9, 5}));
        EXPECT_TRUE(Packet.Read(Reader));
        EXPECT_EQ(Packet.Ids, (TArray<INT>{9, 5}));
        EXPECT_EQ(Reader.Tell(), 12);
    }
    // A text read replaces the old one; a count of 0 gives the empty text.
    {
        // The first text is only its zero count, 2 bytes. The second read continues from there
        // with a count of 2 and four bytes of characters.
        FBytes Body = {0, 0, 2, 0, 'O', 0, 'k', 0};
        PacketStream Reader(Body.data(), static_cast<INT>(Body.size()));
        qv::C_EX_MATCHGROUP_ASK Packet;
        Packet.strName = TEXT("Old");
        EXPECT_TRUE(Packet.Read(Reader));
        EXPECT_TEXT_EQ(Packet.strName, TEXT(""));
        EXPECT_TRUE(Packet.Read(Reader));
        EXPECT_TEXT_EQ(Packet.strName, TEXT("Ok"));
    }
    // A count that runs past the buffer fails, and the cursor stays after the count.
    {
        // Three wide characters need 6 bytes and 4 follow the count, so the read fails with the
        // cursor at 2.
        FBytes Body = {3, 0, 'a', 0, 'b', 0};
        PacketStream Reader(Body.data(), static_cast<INT>(Body.size()));
        qv::C_EX_MATCHGROUP_OUST Packet;
        EXPECT_FALSE(Packet.Read(Reader));
        EXPECT_EQ(Reader.Tell(), 2);
    }
    {
        // The kind is read, then a count of 4 with three characters left. Unlike the narrow write,
        // which leaves nothing of a text that does not fit, the read has already passed the count
        // and stops at 3.
        FBytes Body = {1, 4, 0, 'a', 'b', 'c'};
        PacketStream Reader(Body.data(), static_cast<INT>(Body.size()));
        qv::CS_ClientINI Packet;
        EXPECT_FALSE(Packet.Read(Reader));
        EXPECT_EQ(Packet.nKind, 1);
        EXPECT_EQ(Reader.Tell(), 3);
    }
}
