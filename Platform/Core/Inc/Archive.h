// FArchive: the host's binary stream, one interface for both directions (IsLoading / IsSaving),
// with memory archives over a TArray<BYTE>. File archives come from GFileManager.
//
// Encodings, all little-endian and unaligned:
// - BYTE, SWORD/WORD, INT/DWORD, SQWORD/QWORD, FLOAT, DOUBLE: their 1, 2, 4 or 8 bytes
//   (FLOAT and DOUBLE as IEEE 754 bit patterns).
// - FCompactIndex: a signed 32-bit value in 1 to 5 bytes. First byte: bit 7 the sign, bit 6
//   "more bytes follow", bits 0-5 the lowest 6 bits of the magnitude. Each further byte: bit 7
//   "more bytes follow", bits 0-6 the next 7 bits of the magnitude. A fifth byte with bit 7 set,
//   or a magnitude outside the INT range, is an error.
// - FString: an FCompactIndex count of UTF-16 code units, then the code units as 2 bytes each;
//   no terminator. An empty string is the single byte 0.
//
// Reading past the end, or a count that is negative or larger than the bytes left, sets the
// error flag; the value read is then zero (an empty string), and every later read is zero too.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Malloc.h"
#include "String.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the archive encodings assume a little-endian host");

class CORE_API FArchive
{
public:
    DECLARE_GMALLOC_NEW
    virtual ~FArchive() = default;

    // Copies Length bytes from the stream into Data (loading) or from Data into the stream (saving).
    virtual void Serialize(void* Data, INT Length) = 0;
    virtual INT Tell() const = 0;
    virtual INT TotalSize() const = 0;
    // Ends the stream (a file writer writes out what it holds); false when anything failed.
    virtual UBOOL Close() { return !ArIsError; }

    // Serializes a value of Length bytes in little-endian byte order. Bytes a memory reader holds,
    // and bytes that fit the room a memory writer has left, are copied here, without a call.
    FArchive& ByteOrderSerialize(void* Data, INT Length)
    {
        if (Length >= 0 && Length <= ReadEnd - ReadPos) [[likely]]
        {
            std::memcpy(Data, ReadPos, static_cast<SIZE_T>(Length));
            ReadPos += Length;
        }
        else if (Length >= 0 && Length <= WriteEnd - WritePos)
        {
            std::memcpy(WritePos, Data, static_cast<SIZE_T>(Length));
            WritePos += Length;
        }
        else
            Serialize(Data, Length);
        return *this;
    }

    // The next Length bytes where a memory reader holds them, skipped over; null (and nothing
    // read) for any other archive, or when fewer are left.
    const BYTE* TakeBytes(INT Length)
    {
        if (Length < 0 || Length > ReadEnd - ReadPos)
            return nullptr;
        const BYTE* Bytes = ReadPos;
        ReadPos += Length;
        return Bytes;
    }

    // The next Length bytes of the room a memory writer has left, for the caller to fill, counted
    // as written; null (and nothing written) for any other archive, or when less room is left.
    BYTE* TakeRoom(INT Length)
    {
        if (Length < 0 || Length > WriteEnd - WritePos)
            return nullptr;
        BYTE* Room = WritePos;
        WritePos += Length;
        return Room;
    }

    UBOOL IsLoading() const { return ArIsLoading; }
    UBOOL IsSaving() const { return ArIsSaving; }
    UBOOL IsError() const { return ArIsError; }
    void SetError()
    {
        ArIsError = 1;
        ReadEnd = ReadPos;
    }

protected:
    UBOOL ArIsLoading = 0;
    UBOOL ArIsSaving = 0;
    UBOOL ArIsError = 0;
    // A memory reader's bytes not read yet; empty for every other archive and after an error.
    const BYTE* ReadPos = nullptr;
    const BYTE* ReadEnd = nullptr;
    // A memory writer's room not written yet; empty for every other archive.
    BYTE* WritePos = nullptr;
    BYTE* WriteEnd = nullptr;
};

// A signed 32-bit value stored in 1 to 5 bytes (see the encoding above).
struct FCompactIndex
{
    INT Value = 0;
};

inline FArchive& operator<<(FArchive& Ar, BYTE& Value) { return Ar.ByteOrderSerialize(&Value, sizeof(Value)); }
inline FArchive& operator<<(FArchive& Ar, SWORD& Value) { return Ar.ByteOrderSerialize(&Value, sizeof(Value)); }
inline FArchive& operator<<(FArchive& Ar, WORD& Value) { return Ar.ByteOrderSerialize(&Value, sizeof(Value)); }
inline FArchive& operator<<(FArchive& Ar, INT& Value) { return Ar.ByteOrderSerialize(&Value, sizeof(Value)); }
inline FArchive& operator<<(FArchive& Ar, DWORD& Value) { return Ar.ByteOrderSerialize(&Value, sizeof(Value)); }
inline FArchive& operator<<(FArchive& Ar, SQWORD& Value) { return Ar.ByteOrderSerialize(&Value, sizeof(Value)); }
inline FArchive& operator<<(FArchive& Ar, QWORD& Value) { return Ar.ByteOrderSerialize(&Value, sizeof(Value)); }
inline FArchive& operator<<(FArchive& Ar, FLOAT& Value) { return Ar.ByteOrderSerialize(&Value, sizeof(Value)); }
inline FArchive& operator<<(FArchive& Ar, DOUBLE& Value) { return Ar.ByteOrderSerialize(&Value, sizeof(Value)); }
CORE_API FArchive& operator<<(FArchive& Ar, FCompactIndex& Index);
CORE_API FArchive& operator<<(FArchive& Ar, FString& Value);

// Reads bytes that the caller owns and keeps alive while the reader lives.
class CORE_API FMemoryReader : public FArchive
{
public:
    FMemoryReader(const BYTE* Data, INT Count);
    FMemoryReader(const FMemoryReader&) = delete;
    FMemoryReader& operator=(const FMemoryReader&) = delete;

    void Serialize(void* Data, INT Length) override;
    INT Tell() const override { return static_cast<INT>(ReadPos - Begin); }
    INT TotalSize() const override { return Size; }

protected:
    // Points the reader at Count bytes from Data, none read yet.
    void SetBytes(const BYTE* Data, INT Count);

private:
    const BYTE* Begin = nullptr;
    INT Size = 0;
};

// Reads from its own copy of a byte array.
class CORE_API FBufferReader : public FMemoryReader
{
public:
    explicit FBufferReader(TArray<BYTE> InBytes);
    FBufferReader(const BYTE* Data, INT Count);

private:
    TArray<BYTE> Bytes;
};

// Appends to a byte array that the caller owns and keeps alive while the writer lives; the array
// holds every byte written as soon as it is written.
class CORE_API FBufferWriter : public FArchive
{
public:
    explicit FBufferWriter(TArray<BYTE>& InBytes);

    void Serialize(void* Data, INT Length) override;
    INT Tell() const override { return Bytes.Num(); }
    INT TotalSize() const override { return Bytes.Num(); }

private:
    TArray<BYTE>& Bytes;
};

// Writes into a byte array of its own, handed over whole at the end: values are copied into the
// room it holds without a call. The room is taken a page at a time, from the memory reserved at
// the start while it lasts.
class CORE_API FArrayWriter : public FArchive
{
public:
    // Reserve: the bytes expected.
    explicit FArrayWriter(INT Reserve);
    FArrayWriter(const FArrayWriter&) = delete;
    FArrayWriter& operator=(const FArrayWriter&) = delete;

    void Serialize(void* Data, INT Length) override;
    INT Tell() const override { return static_cast<INT>(WritePos - Bytes.GetData()); }
    INT TotalSize() const override { return Tell(); }
    // The bytes written, moved out; the writer starts again empty.
    TArray<BYTE> TakeWritten();

private:
    TArray<BYTE> Bytes;
};
