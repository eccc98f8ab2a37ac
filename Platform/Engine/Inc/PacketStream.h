// network::IPacket and PacketStream: the engine's client packet interface. The module fills a
// packet object and hands it to the network object, which asks it to write its body into a byte
// stream. Values are little-endian and unaligned; every operation checks the room left first, and
// a failed operation leaves the cursor where the last successful one put it.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"

class CORE_API PacketStream
{
public:
    // The longest text a 16-bit count can carry.
    static constexpr INT MaxTextLength = 32767;

    PacketStream(BYTE* InBegin, INT InCapacity) : Begin(InBegin), Capacity(InCapacity) {}

    UBOOL WriteInt8(INT Value);
    UBOOL ReadInt8(INT& Value);
    UBOOL WriteInt16(INT Value);
    UBOOL ReadInt16(INT& Value);
    UBOOL WriteInt(INT Value);
    UBOOL ReadInt(INT& Value);
    UBOOL WriteInt64(SQWORD Value);
    UBOOL ReadInt64(SQWORD& Value);
    UBOOL WriteIntPair(INT First, INT Second);
    UBOOL ReadIntPair(INT& First, INT& Second);
    UBOOL WriteBytes(const void* Data, INT Count);
    UBOOL ReadBytes(void* Data, INT Count);
    // Int16 count of UTF-16 code units, then the units; the count goes first, then the room for
    // the units is checked.
    UBOOL WriteWString(const FString& Text);
    UBOOL ReadWString(FString& Text);
    // Int16 count of bytes, then the bytes; nothing is written unless both fit.
    UBOOL WriteString(const TArray<ANSICHAR>& Text);
    UBOOL ReadString(TArray<ANSICHAR>& Text);

    // A size-prefixed block: an int16 size counted from the size field to the block's end. Writing
    // opens it with a placeholder and closes it by filling in the size; reading opens it and
    // closes it by moving to its end, so that fields unknown to the reader are skipped. Close
    // fails when the fields read went past the end or the end lies outside the buffer.
    UBOOL BeginBlockWrite(INT& Start);
    UBOOL EndBlockWrite(INT Start);
    UBOOL BeginBlockRead(INT& Start, INT& Size);
    UBOOL EndBlockRead(INT Start, INT Size);

    // Bytes from the beginning to the cursor.
    INT Tell() const { return Cursor; }
    INT GetCapacity() const { return Capacity; }

private:
    // The low Size bytes of a value, little-endian.
    UBOOL WriteUnsigned(QWORD Value, INT Size);
    UBOOL ReadUnsigned(QWORD& Value, INT Size);
    // Reads sizeof(TSigned) bytes and gives them as that signed type, widened into Value.
    template <typename TSigned, typename TValue>
    UBOOL ReadSigned(TValue& Value)
    {
        QWORD Bits = 0;
        if (!ReadUnsigned(Bits, sizeof(TSigned)))
            return 0;
        Value = static_cast<TSigned>(Bits);
        return 1;
    }
    UBOOL HasRoom(INT Count) const { return Count >= 0 && Cursor <= Capacity - Count; }

    BYTE* Begin;
    INT Capacity;
    INT Cursor = 0;
};

namespace network
{
class CORE_API IPacket
{
public:
    virtual ~IPacket() = default;
    // Writes the body into the stream; false at the first operation that did not fit.
    virtual UBOOL Write(PacketStream& Stream) const = 0;
    // Reads the body from the stream; false at the first operation that failed.
    virtual UBOOL Read(PacketStream& Stream) = 0;
};
}
