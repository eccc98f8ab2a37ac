/*
 * Pins down the binary format of the archive classes, and how they fail, through GoogleTest cases.
 * Values go through the stream operators into a byte array. A test then either compares that array
 * with bytes written out by hand or loads it again through a reader and compares the values.
 * Damaged streams are fed straight to a reader, which must raise its error flag and hand back zero
 * or empty values. The helpers in the unnamed namespace build the expected bytes, save one value,
 * or write a long mixed sequence used to compare two writers.
 */
#include "ExactText.h"
#include "Core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// The call's parentheses keep the list's commas inside one macro argument; a bare braced list in
// EXPECT_EQ would be split by the preprocessor.
TArray<BYTE> Bytes(std::initializer_list<BYTE> List)
{
    return TArray<BYTE>(List);
}

// The type of T decides how many bytes are written, so callers spell it out where a literal would
// deduce another one: a plain -2 is an int, not the two-byte SWORD. The writer's error flag is not
// looked at here, so a failed write shows only as a difference in the bytes.
template <typename T>
TArray<BYTE> Saved(T Value)
{
    TArray<BYTE> Out;
    FBufferWriter Writer(Out);
    Writer << Value;
    return Out;
}

// Values of every kind: strings on both sides of the one-byte count and longer than a page,
// counts of every width, and enough of them to cross a writer's growth steps at odd offsets.
void WriteMixedValues(FArchive& Ar)
{
    for (INT Round = 0; Round < 300; ++Round)
    {
        BYTE Byte = static_cast<BYTE>(Round);
        INT Int = Round * 7919;
        DOUBLE Double = Round / 3.0;
        FString Text;
        // Lengths run from 0 to 69, and from 64 units on the count takes two bytes. Each fifth
        // unit is lifted by 0xAC00 (index 0 gives 0xAC41), so both bytes of a unit carry data.
        for (INT Index = 0; Index < Round % 70; ++Index)
            Text += static_cast<TCHAR>(0x41 + Index % 26 + (Index % 5 == 0 ? 0xAC00 : 0));
        // Odd rounds negate the cube, so both signs are written. The largest, 299 cubed, is
        // 26,730,899 and fits an INT.
        FCompactIndex Count{(Round % 2 ? -1 : 1) * Round * Round * Round};
        Ar << Byte << Int << Text << Count << Double;
    }
    FString Long;
    for (INT Index = 0; Index < 5000; ++Index)
        Long += static_cast<TCHAR>(0x30 + Index % 10);
    Ar << Long;
}
}

TEST(ArchiveTest, EveryTypeRoundTrips)
{
    BYTE Byte = 0xAB;
    SWORD Sword = -2;
    // Has the same bits as the SWORD -2 above, so the two differ only in how the sign is treated.
    WORD Word = 0xFFFE;
    INT Int = std::numeric_limits<INT>::min();
    DWORD Dword = 0xDEADBEEF;
    SQWORD Sqword = std::numeric_limits<SQWORD>::min();
    QWORD Qword = std::numeric_limits<QWORD>::max();
    FLOAT Float = -1.5f;
    // 0.1 has no exact binary form, so a detour through FLOAT would change it and fail the exact
    // comparison below.
    DOUBLE Double = 0.1;
    FString Empty;
    FString Wide(TEXT("Ω café 안녕 \U0001F600"));
    FCompactIndex Index{-123456};

    TArray<BYTE> Stream;
    FBufferWriter Writer(Stream);
    EXPECT_TRUE(Writer.IsSaving());
    EXPECT_FALSE(Writer.IsLoading());
    Writer << Byte << Sword << Word << Int << Dword << Sqword << Qword << Float << Double << Empty << Wide << Index;
    EXPECT_FALSE(Writer.IsError());

    BYTE Byte2 = 0;
    SWORD Sword2 = 0;
    WORD Word2 = 0;
    INT Int2 = 0;
    DWORD Dword2 = 0;
    SQWORD Sqword2 = 0;
    QWORD Qword2 = 0;
    FLOAT Float2 = 0;
    DOUBLE Double2 = 0;
    // Starts with text, so loading an empty string has to clear the target and not just leave it
    // alone.
    FString Empty2(TEXT("not empty"));
    FString Wide2;
    FCompactIndex Index2;
    FBufferReader Reader(Stream);
    EXPECT_TRUE(Reader.IsLoading());
    // The stream carries no type tags, so the order here must match the order of writing.
    Reader << Byte2 << Sword2 << Word2 << Int2 << Dword2 << Sqword2 << Qword2 << Float2 << Double2 << Empty2 << Wide2 << Index2;

    EXPECT_FALSE(Reader.IsError());
    EXPECT_EQ(Reader.Tell(), Reader.TotalSize());
    EXPECT_EQ(Byte2, Byte);
    EXPECT_EQ(Sword2, Sword);
    EXPECT_EQ(Word2, Word);
    EXPECT_EQ(Int2, Int);
    EXPECT_EQ(Dword2, Dword);
    EXPECT_EQ(Sqword2, Sqword);
    EXPECT_EQ(Qword2, Qword);
    EXPECT_EQ(Float2, Float);
    EXPECT_EQ(Double2, Double);
    EXPECT_TRUE(Empty2.IsEmpty());
    EXPECT_TEXT_EQ(Wide2, Wide);
    EXPECT_EQ(Index2.Value, Index.Value);
}

TEST(ArchiveTest, ValuesAreLittleEndianAndStringsAreCountedUtf16)
{
    EXPECT_EQ(Saved<INT>(0x01020304), Bytes({0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(Saved<SWORD>(-2), Bytes({0xFE, 0xFF}));
    EXPECT_EQ(Saved<FLOAT>(1.0f), Bytes({0x00, 0x00, 0x80, 0x3F}));
    EXPECT_EQ(Saved<SQWORD>(1), Bytes({1, 0, 0, 0, 0, 0, 0, 0}));
    // The count is of UTF-16 units, not bytes, and no terminator follows them.
    EXPECT_EQ(Saved(FString(TEXT("A\u00E9"))), Bytes({0x02, 0x41, 0x00, 0xE9, 0x00}));
    EXPECT_EQ(Saved(FString()), Bytes({0x00}));
}

TEST(ArchiveTest, CompactIndexEncodingAtEveryBoundary)
{
    struct FCase
    {
        INT Value;
        TArray<BYTE> Encoded;
    };
    // The first byte holds the sign in 0x80, a continuation flag in 0x40 and the low six bits of
    // the magnitude. Later bytes hold seven bits each, with 0x80 as the continuation flag. So 64
    // is 0x40 0x01 (0 + 1 * 64), and 8191 is 0x7F 0x7F (63 + 127 * 64). The INT minimum has
    // magnitude 2^31, which is 0x10 shifted left by 27 in the fifth byte.
    const FCase Cases[] = {
        {0, Bytes({0x00})},
        {1, Bytes({0x01})},
        {63, Bytes({0x3F})},
        {64, Bytes({0x40, 0x01})},
        {-1, Bytes({0x81})},
        {-63, Bytes({0xBF})},
        {-64, Bytes({0xC0, 0x01})},
        {8191, Bytes({0x7F, 0x7F})},
        {8192, Bytes({0x40, 0x80, 0x01})},
        {(1 << 20) - 1, Bytes({0x7F, 0xFF, 0x7F})},
        {1 << 20, Bytes({0x40, 0x80, 0x80, 0x01})},
        {std::numeric_limits<INT>::max(), Bytes({0x7F, 0xFF, 0xFF, 0xFF, 0x0F})},
        {std::numeric_limits<INT>::min(), Bytes({0xC0, 0x80, 0x80, 0x80, 0x10})},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Value);
        EXPECT_EQ(Saved(FCompactIndex{Case.Value}), Case.Encoded);
        FBufferReader Reader(Case.Encoded);
        // A starting value found in none of the cases, so a read that stores nothing is noticed,
        // also for 0.
        FCompactIndex Read{12345};
        Reader << Read;
        EXPECT_FALSE(Reader.IsError());
        EXPECT_EQ(Read.Value, Case.Value);
        EXPECT_EQ(Reader.Tell(), Case.Encoded.Num());
    }
}

TEST(ArchiveTest, ForgedCompactIndexIsAnError)
{
    const TArray<BYTE> Cases[] = {
        Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}), // a fifth byte that asks for a sixth
        Bytes({0x7F, 0xFF, 0xFF, 0xFF, 0x1F}),       // magnitude above the INT maximum
        Bytes({0xC1, 0x80, 0x80, 0x80, 0x10}),       // magnitude below the INT minimum
        Bytes({0x40}),                               // continuation missing
        Bytes({}),
    };
    for (const TArray<BYTE>& Case : Cases)
    {
        FBufferReader Reader(Case);
        FCompactIndex Read{99};
        Reader << Read;
        EXPECT_TRUE(Reader.IsError());
        EXPECT_EQ(Read.Value, 0);
    }
}

TEST(ArchiveTest, TruncatedInputSetsErrorAndReadsZero)
{
    // The array is a temporary that ends with this statement, so the reads below rely on the
    // reader holding its own bytes.
    FBufferReader Reader(Bytes({0x11, 0x22, 0x33}));
    INT Int = 0x55555555;
    Reader << Int;
    EXPECT_TRUE(Reader.IsError());
    EXPECT_EQ(Int, 0);

    // Once in error, even bytes that are there read as zero.
    BYTE Byte = 0x55;
    DOUBLE Double = 3.0;
    FString Text(TEXT("old"));
    Reader << Byte << Double << Text;
    EXPECT_EQ(Byte, 0);
    EXPECT_EQ(Double, 0.0);
    EXPECT_TRUE(Text.IsEmpty());
    EXPECT_LE(Reader.Tell(), Reader.TotalSize());
}

TEST(ArchiveTest, ForgedStringCountIsRefusedBeforeAnyUnitIsRead)
{
    struct FCase
    {
        TArray<BYTE> Stream;
        INT CountBytes;
    };
    // The first count, doubled to bytes, is 4,294,967,294 and does not fit an INT, so the check
    // against the bytes left must not overflow. In the last case two units need four bytes and
    // three remain.
    const FCase Cases[] = {
        {Bytes({0x7F, 0xFF, 0xFF, 0xFF, 0x0F, 0x41, 0x00}), 5}, // INT maximum units, one present
        {Bytes({0x03, 0x41, 0x00, 0x42, 0x00}), 1},             // three units, two present
        {Bytes({0x81, 0x41, 0x00}), 1},                         // negative count
        {Bytes({0x02, 0x41, 0x00, 0x42}), 1},                   // odd byte at the end
    };
    for (const FCase& Case : Cases)
    {
        FBufferReader Reader(Case.Stream);
        FString Text(TEXT("old"));
        Reader << Text;
        EXPECT_TRUE(Reader.IsError());
        EXPECT_TRUE(Text.IsEmpty());
        // The count was checked against the bytes left, so nothing was allocated for it.
        EXPECT_EQ(Reader.Tell(), Case.CountBytes);
    }
}

TEST(ArchiveTest, NegativeLengthIsAnError)
{
    BYTE Byte = 0;
    FBufferReader Reader(Bytes({1, 2}));
    // Calls Serialize directly, because the stream operators give the caller no way to pass a
    // length.
    Reader.Serialize(&Byte, -1);
    EXPECT_TRUE(Reader.IsError());

    TArray<BYTE> Out;
    FBufferWriter Writer(Out);
    Writer.Serialize(&Byte, -1);
    EXPECT_TRUE(Writer.IsError());
    EXPECT_EQ(Out.Num(), 0);
}

TEST(ArchiveTest, BufferWriterAppendsToTheCallersArray)
{
    TArray<BYTE> Out = Bytes({0xEE});
    FBufferWriter Writer(Out);
    WORD Word = 0x0102;
    Writer << Word;
    EXPECT_EQ(Out, Bytes({0xEE, 0x02, 0x01}));
    // The position counts the byte already in the array: 1 + 2 = 3.
    EXPECT_EQ(Writer.Tell(), 3);
    EXPECT_EQ(Writer.TotalSize(), 3);
}

TEST(ArchiveTest, ReaderFromRawBytesCopiesThem)
{
    BYTE Raw[] = {0x2A, 0x00, 0x00, 0x00};
    FBufferReader Reader(Raw, 4);
    // Changed after construction: a reader still looking at Raw would return 0, not 42.
    Raw[0] = 0;
    INT Value = 0;
    Reader << Value;
    EXPECT_EQ(Value, 42);
    EXPECT_FALSE(Reader.IsError());
}

TEST(ArchiveTest, MemoryReaderReadsTheCallersBytesInPlace)
{
    // Four bytes of INT, one of count and four of text end at offset 9. The single byte left is
    // too short for the second INT read.
    const TArray<BYTE> Stream = Bytes({0x2A, 0x00, 0x00, 0x00, 0x02, 0x41, 0x00, 0x42, 0x00, 0x07});
    FMemoryReader Reader(Stream.GetData(), Stream.Num());
    INT Value = 0;
    FString Text;
    Reader << Value << Text;
    EXPECT_EQ(Value, 42);
    EXPECT_TEXT_EQ(Text, FString(TEXT("AB")));
    EXPECT_EQ(Reader.Tell(), 9);
    EXPECT_EQ(Reader.TotalSize(), 10);

    // A read past the end is the same error as a buffer reader's.
    Reader << Value;
    EXPECT_TRUE(Reader.IsError());
    EXPECT_EQ(Value, 0);

    // A null pointer counts as an empty stream whatever size is given, so the read fails and the
    // pointer is not followed.
    FMemoryReader Nothing(nullptr, 4);
    BYTE Byte = 0x55;
    Nothing << Byte;
    EXPECT_EQ(Nothing.TotalSize(), 0);
    EXPECT_TRUE(Nothing.IsError());
    EXPECT_EQ(Byte, 0);
}

TEST(ArchiveTest, StringsOfAnyLengthRoundTrip)
{
    // Around the reader's chunk of 256 code units and the string's own short-text capacity.
    for (const INT Length : {1, 7, 8, 255, 256, 257, 512, 1000})
    {
        FString Text;
        // The pattern repeats every 78 units, which does not divide 256, so a chunk skipped or
        // read twice changes the text.
        for (INT Index = 0; Index < Length; ++Index)
            Text += static_cast<TCHAR>(0x41 + Index % 26 + (Index % 3 == 0 ? 0xAC00 : 0));
        TArray<BYTE> Stream = Saved(Text);
        FBufferReader Reader(Stream);
        FString Read;
        Reader << Read;
        EXPECT_FALSE(Reader.IsError()) << Length;
        EXPECT_EQ(Reader.Tell(), Reader.TotalSize()) << Length;
        EXPECT_TEXT_EQ(Read, Text) << Length;
    }
}

TEST(ArchiveTest, ArrayWriterWritesWhatABufferWriterWrites)
{
    TArray<BYTE> Expected;
    FBufferWriter Reference(Expected);
    WriteMixedValues(Reference);
    // Taken as bytes, 0, 5 and 4096 are outgrown, since the long string alone needs 10,002. The
    // last holds the whole output, which stays below 58,000.
    for (const INT Reserve : {0, 5, 4096, 1 << 20})
    {
        SCOPED_TRACE(Reserve);
        FArrayWriter Writer(Reserve);
        EXPECT_TRUE(Writer.IsSaving());
        WriteMixedValues(Writer);
        EXPECT_FALSE(Writer.IsError());
        EXPECT_EQ(Writer.Tell(), Expected.Num());
        EXPECT_EQ(Writer.TotalSize(), Expected.Num());
        // Position and size are checked before this call because taking the bytes resets them.
        EXPECT_EQ(Writer.TakeWritten(), Expected);

        // Once its bytes are taken, the writer starts again from nothing.
        EXPECT_EQ(Writer.Tell(), 0);
        INT Value = 0x01020304;
        Writer << Value;
        EXPECT_EQ(Writer.TakeWritten(), Bytes({0x04, 0x03, 0x02, 0x01}));

        BYTE Byte = 0;
        // Comes last because it puts the writer in error; the next round builds a new one.
        Writer.Serialize(&Byte, -1);
        EXPECT_TRUE(Writer.IsError());
        EXPECT_EQ(Writer.Tell(), 0);
    }
}
