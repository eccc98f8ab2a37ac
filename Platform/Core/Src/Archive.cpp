#include "Archive.h"

#include <cstring>

namespace
{
constexpr BYTE SignBit = 0x80;
constexpr BYTE FirstMoreBit = 0x40;
constexpr BYTE MoreBit = 0x80;
constexpr INT MaxCompactBytes = 5;

// The bytes are gathered first and written in one go.
void SaveCompactIndex(FArchive& Ar, INT Value)
{
    const UBOOL bNegative = Value < 0;
    QWORD Magnitude = bNegative ? static_cast<QWORD>(-static_cast<SQWORD>(Value)) : static_cast<QWORD>(Value);
    BYTE Bytes[MaxCompactBytes];
    Bytes[0] = static_cast<BYTE>((bNegative ? SignBit : 0) | (Magnitude & 0x3F));
    Magnitude >>= 6;
    if (Magnitude)
        Bytes[0] |= FirstMoreBit;
    INT Count = 1;
    while (Magnitude)
    {
        Bytes[Count] = static_cast<BYTE>(Magnitude & 0x7F);
        Magnitude >>= 7;
        if (Magnitude)
            Bytes[Count] |= MoreBit;
        ++Count;
    }
    Ar.ByteOrderSerialize(Bytes, Count);
}

// The bytes after a first byte that says more follow: rare in practice, so kept out of the
// one-byte path.
[[gnu::cold]] INT LoadCompactIndexTail(FArchive& Ar, BYTE First)
{
    const UBOOL bNegative = (First & SignBit) != 0;
    QWORD Magnitude = First & 0x3F;
    UBOOL bMore = 1;
    INT Shift = 6;
    for (INT Count = 1; bMore && !Ar.IsError(); ++Count)
    {
        if (Count == MaxCompactBytes)
        {
            Ar.SetError();
            return 0;
        }
        BYTE Byte = 0;
        Ar << Byte;
        Magnitude |= static_cast<QWORD>(Byte & 0x7F) << Shift;
        bMore = (Byte & MoreBit) != 0;
        Shift += 7;
    }
    const QWORD Limit = bNegative ? 0x80000000ull : 0x7FFFFFFFull;
    if (Ar.IsError() || Magnitude > Limit)
    {
        Ar.SetError();
        return 0;
    }
    return static_cast<INT>(bNegative ? -static_cast<SQWORD>(Magnitude) : static_cast<SQWORD>(Magnitude));
}

// The value whose first byte is First, the bytes after it read from Ar.
INT LoadCompactIndex(FArchive& Ar, BYTE First)
{
    // Most values (string lengths among them) fit the first byte.
    if (First & FirstMoreBit)
        return LoadCompactIndexTail(Ar, First);
    const INT Magnitude = First & 0x3F;
    return First & SignBit ? -Magnitude : Magnitude;
}

// A read past the end gives 0.
INT LoadCompactIndex(FArchive& Ar)
{
    BYTE First = 0;
    Ar << First;
    return LoadCompactIndex(Ar, First);
}

// The host is little-endian: the code units are written as they lie in memory.
void SaveString(FArchive& Ar, const FString& Value)
{
    const INT Count = Value.Len();
    // Nearly every string: a count below 64 in a single byte, and room for it all in a memory
    // writer.
    if (Count < FirstMoreBit)
    {
        if (BYTE* Room = Ar.TakeRoom(1 + Count * 2))
        {
            Room[0] = static_cast<BYTE>(Count);
            std::memcpy(Room + 1, *Value, static_cast<SIZE_T>(Count) * 2);
            return;
        }
    }
    SaveCompactIndex(Ar, Count);
    if (Count)
        Ar.ByteOrderSerialize(const_cast<TCHAR*>(*Value), Count * 2);
}

// The string of Count code units from an archive that does not hold its bytes in memory, through
// a small buffer, so that a short text costs one allocation at most; a count the archive cannot
// hold is refused here too.
void LoadStringInChunks(FArchive& Ar, FString& Value, INT Count)
{
    Value.Empty();
    if (Ar.IsError())
        return;
    // A forged count must not make us allocate more than the stream can hold.
    if (Count < 0 || Count > (Ar.TotalSize() - Ar.Tell()) / 2)
    {
        Ar.SetError();
        return;
    }
    constexpr INT ChunkUnits = 256;
    TCHAR Chunk[ChunkUnits];
    for (INT Done = 0; Done < Count && !Ar.IsError(); Done += ChunkUnits)
    {
        const INT Units = Count - Done < ChunkUnits ? Count - Done : ChunkUnits;
        Ar.ByteOrderSerialize(Chunk, Units * 2);
        Value.AppendChars(Chunk, Units);
    }
    if (Ar.IsError())
        Value.Empty();
}

// Any string but the usual one: a count of more than one byte or a negative one, or an archive that
// is not a memory reader (First is null then).
[[gnu::cold]] [[gnu::noinline]] void LoadUnusualString(FArchive& Ar, FString& Value, const BYTE* First)
{
    const INT Count = First ? LoadCompactIndex(Ar, *First) : LoadCompactIndex(Ar);
    // The host is little-endian: a memory reader's code units are copied straight into the string.
    // The count's bound keeps its byte count an INT; a larger one is refused with the others.
    const BYTE* Units = Count >= 0 && Count <= MAXINT / 2 ? Ar.TakeBytes(Count * 2) : nullptr;
    if (Units)
        Value.AssignChars(reinterpret_cast<const TCHAR*>(Units), Count);
    else
        LoadStringInChunks(Ar, Value, Count);
}

void LoadString(FArchive& Ar, FString& Value)
{
    // A memory reader's first byte is taken in place, without a copy through the stack.
    const BYTE* First = Ar.TakeBytes(1);
    // Nearly every string: a memory reader holds it, with a count below 64 in a single byte.
    if (First && *First < FirstMoreBit) [[likely]]
    {
        const INT Count = *First;
        if (const BYTE* Units = Ar.TakeBytes(Count * 2))
            Value.AssignChars(reinterpret_cast<const TCHAR*>(Units), Count);
        else
            LoadStringInChunks(Ar, Value, Count);
        return;
    }
    LoadUnusualString(Ar, Value, First);
}
}

FArchive& operator<<(FArchive& Ar, FCompactIndex& Index)
{
    if (Ar.IsLoading())
        Index.Value = LoadCompactIndex(Ar);
    else
        SaveCompactIndex(Ar, Index.Value);
    return Ar;
}

FArchive& operator<<(FArchive& Ar, FString& Value)
{
    if (Ar.IsLoading())
        LoadString(Ar, Value);
    else
        SaveString(Ar, Value);
    return Ar;
}

FMemoryReader::FMemoryReader(const BYTE* Data, INT Count)
{
    ArIsLoading = 1;
    SetBytes(Data, Count);
}

void FMemoryReader::SetBytes(const BYTE* Data, INT Count)
{
    Size = Data && Count > 0 ? Count : 0;
    Begin = Size ? Data : nullptr;
    ReadPos = Begin;
    ReadEnd = Begin + Size;
}

// Reached only for what ByteOrderSerialize cannot copy: a negative length, or more bytes than are
// left (and every read after an error).
void FMemoryReader::Serialize(void* Data, INT Length)
{
    if (Length >= 0 && Length <= ReadEnd - ReadPos)
    {
        ByteOrderSerialize(Data, Length);
        return;
    }
    SetError();
    if (Length > 0)
        std::memset(Data, 0, static_cast<SIZE_T>(Length));
}

FBufferReader::FBufferReader(TArray<BYTE> InBytes) : FMemoryReader(nullptr, 0), Bytes(std::move(InBytes))
{
    SetBytes(Bytes.GetData(), Bytes.Num());
}

FBufferReader::FBufferReader(const BYTE* Data, INT Count) : FMemoryReader(nullptr, 0)
{
    if (Data && Count > 0)
        Bytes.Append(Data, Count);
    SetBytes(Bytes.GetData(), Bytes.Num());
}

FBufferWriter::FBufferWriter(TArray<BYTE>& InBytes) : Bytes(InBytes)
{
    ArIsSaving = 1;
}

void FBufferWriter::Serialize(void* Data, INT Length)
{
    if (Length <= 0)
    {
        if (Length < 0)
            SetError();
        return;
    }
    Bytes.Append(static_cast<const BYTE*>(Data), Length);
}

FArrayWriter::FArrayWriter(INT Reserve)
{
    ArIsSaving = 1;
    Bytes.Reserve(Reserve);
    WritePos = WriteEnd = Bytes.GetData();
}

// Reached only for a value that does not fit the room left (or a negative length). The room is
// zeroed as it is taken, so it grows by a page, or by what the value needs.
void FArrayWriter::Serialize(void* Data, INT Length)
{
    if (Length <= 0)
    {
        if (Length < 0)
            SetError();
        return;
    }
    constexpr INT RoomStep = 4096;
    const INT Written = Tell();
    const INT Missing = Length - static_cast<INT>(WriteEnd - WritePos);
    Bytes.Add(Missing > RoomStep ? Missing : RoomStep);
    WritePos = Bytes.GetData() + Written;
    WriteEnd = Bytes.GetData() + Bytes.Num();
    ByteOrderSerialize(Data, Length);
}

TArray<BYTE> FArrayWriter::TakeWritten()
{
    const INT Written = Tell();
    Bytes.Remove(Written, Bytes.Num() - Written);
    TArray<BYTE> Taken = std::move(Bytes);
    Bytes.Empty();
    WritePos = WriteEnd = Bytes.GetData();
    return Taken;
}
