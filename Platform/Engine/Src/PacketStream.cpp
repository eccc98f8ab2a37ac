/*
 * Reads and writes packet values in a buffer of fixed capacity, with one Cursor for both
 * directions. Integers are little-endian on every machine, and texts carry a two-byte length in
 * front. Values that do not fit make the call return 0, so callers have to check each result. A
 * block starts with its own size: the Begin call yields Start, which must be handed to the
 * matching End call.
 */
#include "PacketStream.h"

#include <cstring>

namespace
{
// Little-endian bytes of the low Size bytes of Value.
void PacketStreamPutLE(BYTE* Out, QWORD Value, INT Size)
{
    // Shifting instead of copying memory makes the order independent of the machine: 0x1234 in 2
    // bytes becomes 34 12.
    for (INT Index = 0; Index < Size; ++Index)
        Out[Index] = static_cast<BYTE>(Value >> (8 * Index));
}

QWORD PacketStreamGetLE(const BYTE* In, INT Size)
{
    QWORD Value = 0;
    // Each byte is widened before the shift; as a plain int it could not be shifted by 32 bits or
    // more.
    for (INT Index = 0; Index < Size; ++Index)
        Value |= static_cast<QWORD>(In[Index]) << (8 * Index);
    return Value;
}
}

UBOOL PacketStream::WriteBytes(const void* Data, INT Count)
{
    // A refused call changes neither the buffer nor Cursor.
    if (!HasRoom(Count))
        return 0;
    // An empty array may give a null pointer, which memcpy must not receive even for 0 bytes.
    if (Count > 0)
        std::memcpy(Begin + Cursor, Data, Count);
    Cursor += Count;
    return 1;
}

UBOOL PacketStream::ReadBytes(void* Data, INT Count)
{
    if (!HasRoom(Count))
        return 0;
    if (Count > 0)
        std::memcpy(Data, Begin + Cursor, Count);
    Cursor += Count;
    return 1;
}

UBOOL PacketStream::WriteUnsigned(QWORD Value, INT Size)
{
    // Room for the widest integer, so Size must not exceed 8.
    BYTE Bytes[8];
    PacketStreamPutLE(Bytes, Value, Size);
    return WriteBytes(Bytes, Size);
}

UBOOL PacketStream::ReadUnsigned(QWORD& Value, INT Size)
{
    BYTE Bytes[8];
    if (!ReadBytes(Bytes, Size))
        return 0;
    Value = PacketStreamGetLE(Bytes, Size);
    return 1;
}

// Only the low bytes are kept, without an error for values out of range: -1 becomes FF, and 300
// becomes 44.
UBOOL PacketStream::WriteInt8(INT Value) { return WriteUnsigned(static_cast<QWORD>(Value), 1); }
UBOOL PacketStream::WriteInt16(INT Value) { return WriteUnsigned(static_cast<QWORD>(Value), 2); }
UBOOL PacketStream::WriteInt(INT Value) { return WriteUnsigned(static_cast<QWORD>(Value), 4); }
UBOOL PacketStream::WriteInt64(SQWORD Value) { return WriteUnsigned(static_cast<QWORD>(Value), 8); }

// Each type has to be as wide as the write of the same name, or all later values would be read
// from the wrong place.
UBOOL PacketStream::ReadInt8(INT& Value) { return ReadSigned<int8_t>(Value); }
UBOOL PacketStream::ReadInt16(INT& Value) { return ReadSigned<int16_t>(Value); }
UBOOL PacketStream::ReadInt(INT& Value) { return ReadSigned<int32_t>(Value); }
UBOOL PacketStream::ReadInt64(SQWORD& Value) { return ReadSigned<int64_t>(Value); }

UBOOL PacketStream::WriteIntPair(INT First, INT Second)
{
    // If only the second value does not fit, the first stays written and Cursor stays after it.
    return WriteInt(First) && WriteInt(Second);
}

UBOOL PacketStream::ReadIntPair(INT& First, INT& Second)
{
    return ReadInt(First) && ReadInt(Second);
}

UBOOL PacketStream::WriteWString(const FString& Text)
{
    const INT Length = Text.Len();
    if (Length > MaxTextLength || !WriteInt16(Length))
        return 0;
    BYTE Unit[2];
    // The length counts 16-bit units, hence twice as many bytes. Checking them all here lets the
    // loop ignore the result of WriteBytes.
    if (!HasRoom(2 * Length))
        return 0;
    for (INT Index = 0; Index < Length; ++Index)
    {
        PacketStreamPutLE(Unit, static_cast<WORD>((*Text)[Index]), 2);
        WriteBytes(Unit, 2);
    }
    return 1;
}

UBOOL PacketStream::ReadWString(FString& Text)
{
    INT Length = 0;
    // The length comes from the packet, so it is checked against the bytes left before a string of
    // that size is allocated.
    if (!ReadInt16(Length) || Length < 0 || !HasRoom(2 * Length))
        return 0;
    std::u16string Units(Length, u'\0');
    for (INT Index = 0; Index < Length; ++Index)
    {
        Units[Index] = static_cast<TCHAR>(PacketStreamGetLE(Begin + Cursor, 2));
        Cursor += 2;
    }
    Text = FString(Units.c_str(), Length);
    return 1;
}

UBOOL PacketStream::WriteString(const TArray<ANSICHAR>& Text)
{
    const INT Length = Text.Num();
    // Length and text are checked together, so a text that does not fit leaves nothing behind.
    // Here the length counts bytes.
    if (Length > MaxTextLength || !HasRoom(2 + Length))
        return 0;
    return WriteInt16(Length) && WriteBytes(Text.GetData(), Length);
}

UBOOL PacketStream::ReadString(TArray<ANSICHAR>& Text)
{
    INT Length = 0;
    if (!ReadInt16(Length) || Length < 0 || !HasRoom(Length))
        return 0;
    // Add appends, so old contents must go first for the text to start at index 0.
    Text.Empty();
    Text.Add(Length);
    return ReadBytes(Text.GetData(), Length);
}

UBOOL PacketStream::BeginBlockWrite(INT& Start)
{
    // Start marks the size field, which holds 0 until EndBlockWrite knows the size.
    Start = Cursor;
    return WriteInt16(0);
}

UBOOL PacketStream::EndBlockWrite(INT Start)
{
    // The size includes its own two bytes: Start 10 and Cursor 20 store 10, for 8 bytes of
    // content. Cursor does not move.
    PacketStreamPutLE(Begin + Start, static_cast<QWORD>(Cursor - Start), 2);
    return 1;
}

UBOOL PacketStream::BeginBlockRead(INT& Start, INT& Size)
{
    Start = Cursor;
    return ReadInt16(Size);
}

UBOOL PacketStream::EndBlockRead(INT Start, INT Size)
{
    const INT End = Start + Size;
    // Fails if the reader has gone past the block or the block reaches beyond the buffer.
    // Otherwise Cursor jumps to the block's end, skipping whatever was left unread.
    if (Cursor > End || End > Capacity)
        return 0;
    Cursor = End;
    return 1;
}
