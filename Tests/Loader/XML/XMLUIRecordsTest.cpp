/*
 * Streams the four XMLUI record types into a byte array and back, and compares the bytes as well
 * as the field values. Saved turns a record into bytes and LoadedExactly reads them into a fresh
 * record, so a round trip is save, load, save again and compare. Further tests pin the byte
 * layout, the values constructors leave for what was not given, and how a relative length becomes
 * a whole number.
 */
#include "ExactText.h"
#include "Core.h"
#include "Loader/XMLUIRecords.h"

#include <gtest/gtest.h>


namespace
{
template <typename T>
TArray<BYTE> Saved(T& Record)
{
    TArray<BYTE> Bytes;
    FBufferWriter Writer(Bytes);
    Writer << Record;
    return Bytes;
}

// Reads the bytes into Record and tells whether exactly all of them were taken.
template <typename T>
bool LoadedExactly(const TArray<BYTE>& Bytes, T& Record)
{
    FBufferReader Reader(Bytes);
    Reader << Record;
    // The error flag alone would miss a record that reads too little; comparing the position with
    // the total catches leftover bytes.
    return !Reader.IsError() && Reader.Tell() == Reader.TotalSize();
}
}

TEST(XMLUIRecordsTest, EveryRecordRoundTripsByteForByte)
{
    XMLUIAbsoluteSize Absolute(300, -2);
    XMLUIRelativeSize Relative(0.5f, 1.25f, -20, 7, TEXT("Parent.Child"));
    XMLUIPosition Position(5, 9, TEXT("Größe"), -4.5f, 12.0f);
    XMLUIFontInfo Font(TEXT("Title"), TEXT("GameFont"), 0xFF112233u, 2);

    XMLUIAbsoluteSize AbsoluteRead;
    XMLUIRelativeSize RelativeRead;
    XMLUIPosition PositionRead;
    XMLUIFontInfo FontRead;

    const TArray<BYTE> AbsoluteBytes = Saved(Absolute);
    ASSERT_TRUE(LoadedExactly(AbsoluteBytes, AbsoluteRead));
    // Saving the copy again compares every streamed field at once; the getters below catch a value
    // that is lost the same way in both directions.
    EXPECT_EQ(Saved(AbsoluteRead), AbsoluteBytes);
    EXPECT_EQ(AbsoluteRead.GetWidth(), 300);
    EXPECT_EQ(AbsoluteRead.GetHeight(), -2);

    const TArray<BYTE> RelativeBytes = Saved(Relative);
    ASSERT_TRUE(LoadedExactly(RelativeBytes, RelativeRead));
    EXPECT_EQ(Saved(RelativeRead), RelativeBytes);
    EXPECT_TEXT_EQ(RelativeRead.m_strRelativeTo, TEXT("Parent.Child"));
    EXPECT_EQ(RelativeRead.m_fHeightRate, 1.25f);
    EXPECT_EQ(RelativeRead.m_iOffsetWidth, -20);

    const TArray<BYTE> PositionBytes = Saved(Position);
    ASSERT_TRUE(LoadedExactly(PositionBytes, PositionRead));
    EXPECT_EQ(Saved(PositionRead), PositionBytes);
    EXPECT_TEXT_EQ(PositionRead.m_strRelativeTo, TEXT("Größe"));
    EXPECT_EQ(PositionRead.m_fOffsetX, -4.5f);

    const TArray<BYTE> FontBytes = Saved(Font);
    ASSERT_TRUE(LoadedExactly(FontBytes, FontRead));
    EXPECT_EQ(Saved(FontRead), FontBytes);
    EXPECT_EQ(FontRead.m_dwColor, 0xFF112233u);
    EXPECT_EQ(FontRead.m_iLineType, 2);
}

TEST(XMLUIRecordsTest, LayoutsAreLittleEndianFieldsInOrder)
{
    XMLUIAbsoluteSize Absolute(0x01020304, -1);
    // The low byte comes first, so 0x01020304 gives 4, 3, 2, 1, and -1 gives four 0xFF bytes.
    EXPECT_EQ(Saved(Absolute), TArray<BYTE>({4, 3, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF}));

    // Anchor and relative point, the string (count 1, one UTF-16 unit), offsets 1.0 and -2.0.
    XMLUIPosition Position(1, 9, TEXT("A"), 1.0f, -2.0f);
    EXPECT_EQ(Saved(Position), TArray<BYTE>({1, 0, 0, 0, 9, 0, 0, 0, 1, 'A', 0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0}));

    // A size serves its concrete kind, without the kind itself.
    XMLUIRelativeSize Relative(1.0f, 0.0f, 0, 0, FString());
    XMLUISize& AsAbsolute = Absolute;
    XMLUISize& AsRelative = Relative;
    EXPECT_EQ(Saved(AsAbsolute).Num(), 8);
    EXPECT_EQ(Saved(AsRelative), Saved(Relative));
    // The empty string still costs its one count byte; two rates and two offsets of four bytes
    // make 17.
    EXPECT_EQ(Saved(AsRelative).Num(), 1 + 4 * 4);
}

TEST(XMLUIRecordsTest, ConstructorsMarkWhatIsNotGiven)
{
    const XMLUIPosition Position;
    EXPECT_TEXT_EQ(Position.m_strRelativeTo, TEXT("undefined"));
    EXPECT_EQ(Position.m_fOffsetX, -9999.0f);
    EXPECT_EQ(Position.m_fOffsetY, -9999.0f);
    EXPECT_EQ(Position.m_iAnchorPoint, 0);

    const XMLUIRelativeSize Missing(0.5f, 0.5f, -9999, -9999, FString());
    // An offset of -9999 stands for "not given" and is stored as 0, whereas the position above
    // keeps its -9999.
    EXPECT_EQ(Missing.m_iOffsetWidth, 0);
    EXPECT_EQ(Missing.m_iOffsetHeight, 0);
    EXPECT_EQ(Missing.GetKind(), XMLUISize::KIND_Relative);
    EXPECT_EQ(XMLUIAbsoluteSize().GetKind(), XMLUISize::KIND_Absolute);
}

TEST(XMLUIRecordsTest, RelativeLengthsTruncateTowardZeroWithoutClamping)
{
    // The cut comes after the offset is added: 150.5 - 200 = -49.5 gives -49, where rounding down
    // or cutting 150.5 first would give -50.
    EXPECT_EQ(XMLUIRelativeSize::Resolve(0.5f, 301.0f, 10), 160);
    EXPECT_EQ(XMLUIRelativeSize::Resolve(1.0f, 10.0f, -20), -10);
    EXPECT_EQ(XMLUIRelativeSize::Resolve(0.5f, 301.0f, -200), -49);

    // Without the reference window the length is plain 0; the offset of 5 is not applied either.
    XMLUIRelativeSize NoReference(1.0f, 1.0f, 5, 5, TEXT("NoSuchWindow"));
    EXPECT_EQ(NoReference.GetWidth(), 0);
    EXPECT_EQ(NoReference.GetHeight(), 0);
}
