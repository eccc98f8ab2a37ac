// The teleport bookmark slots: their list event, the values of filled, empty and missing slots,
// and how a new slot count throws the old slots away.
#include "../GameDataTest.h"

#include "GameData/NCUserBookMarkManager.h"

namespace
{
// The icon number follows this prefix, padded to at least two digits: 7 becomes 07, while 123
// stays as it is.
constexpr TCHAR BookMarkTexturePrefix[] = TEXT("QvUI_CT1.teleportbookmark.TeleportBookMark_DF_Icon_");
constexpr INT BookMarkEvent = NCUserBookMarkManager::BookMarkListEvent;

class FBookMarkTest : public FGameDataConsoleTest
{
protected:
    // The manager comes from a static accessor and not from the fixture, so each test calls
    // initialize to set its own slot count before it reads any slot.
    NCUserBookMarkManager* BookMarks() { return NCUserBookMarkManager::GetObj(); }
};
}

TEST_F(FBookMarkTest, TheListNamesEachSlotByItsPlace)
{
    Recorder.Listen({BookMarkEvent});
    // Slots are numbered from 1 but the event's parameters from 0, so slot 2, the only one filled,
    // is reported under the suffix _1 with ClassID 2.
    BookMarks()->initialize(2, 0);
    BookMarks()->addBookMarkSlot(2, FVector{1.5f, -2.f, 3.f}, TEXT("Harbour"), 7, TEXT("Anchor"));
    BookMarks()->HandleBookMarkList();
    ASSERT_EQ(Recorder.Count(BookMarkEvent), 1);
    const FString Param = Recorder.Params(BookMarkEvent)[0];
    EXPECT_TEXT_EQ(ParamValue(Param, TEXT("Count")), TEXT("2"));
    EXPECT_TEXT_EQ(ParamValue(Param, TEXT("EmptySlot_0")), TEXT("1"));
    EXPECT_TEXT_EQ(ParamValue(Param, TEXT("ClassID_0")), TEXT(""));
    EXPECT_TEXT_EQ(ParamValue(Param, TEXT("EmptySlot_1")), TEXT("0"));
    EXPECT_TEXT_EQ(ParamValue(Param, TEXT("ClassID_1")), TEXT("2"));
    EXPECT_TEXT_EQ(ParamValue(Param, TEXT("SlotName_1")), TEXT("Harbour"));
    EXPECT_TEXT_EQ(ParamValue(Param, TEXT("IconID_1")), TEXT("7"));
    EXPECT_TEXT_EQ(ParamValue(Param, TEXT("IconName_1")), TEXT("Anchor"));
    FLOAT X = 0.f;
    FLOAT Y = 0.f;
    // The coordinates are read back as floats, so the check does not depend on how the numbers are
    // written in the text.
    ASSERT_TRUE(NCParam(Param).GetValue(FString(TEXT("XPos_1")), X));
    ASSERT_TRUE(NCParam(Param).GetValue(FString(TEXT("YPos_1")), Y));
    EXPECT_FLOAT_EQ(X, 1.5f);
    EXPECT_FLOAT_EQ(Y, -2.f);

    BookMarks()->initialize(0, 0);
    BookMarks()->HandleBookMarkList();
    // With no slots the second event must hold a count of 0 and nothing else, hence the comparison
    // of the whole text.
    NCParam CountOnly;
    CountOnly.AddParam(TEXT("Count"), 0);
    EXPECT_TEXT_EQ(Recorder.Params(BookMarkEvent)[1], CountOnly.GetText());
}

TEST_F(FBookMarkTest, SlotValuesOfFilledEmptyAndMissingSlots)
{
    BookMarks()->initialize(3, 0);
    BookMarks()->addBookMarkSlot(1, FVector{1.f, 2.f, 3.f}, TEXT("Home"), 7, TEXT("House"));
    BookMarks()->addBookMarkSlot(3, FVector{4.f, 5.f, 6.f}, TEXT("Far"), 123, TEXT("Star"));
    EXPECT_EQ(BookMarks()->getBookMarkPos(1), (FVector{1.f, 2.f, 3.f}));
    EXPECT_TEXT_EQ(BookMarks()->getBookMarkSlotTitle(1), TEXT("Home"));
    EXPECT_TEXT_EQ(BookMarks()->getBookMarkIconTitle(3), TEXT("Star"));
    EXPECT_TEXT_EQ(BookMarks()->getBookMarkIconTextureName(1), FString(BookMarkTexturePrefix) + TEXT("07"));
    EXPECT_TEXT_EQ(BookMarks()->getBookMarkIconTextureName(3), FString(BookMarkTexturePrefix) + TEXT("123"));
    // A slot never filled.
    EXPECT_EQ(BookMarks()->getBookMarkPos(2), FVector());
    // An empty slot inside the range still gets a texture name, with icon number 00, whereas a
    // slot outside the range gives an empty text.
    EXPECT_TEXT_EQ(BookMarks()->getBookMarkIconTextureName(2), FString(BookMarkTexturePrefix) + TEXT("00"));
    // Outside the slots.
    for (const INT N : {0, 4, -1})
    {
        BookMarks()->addBookMarkSlot(N, FVector{9.f, 9.f, 9.f}, TEXT("X"), 1, TEXT("X"));
        EXPECT_EQ(BookMarks()->getBookMarkPos(N), FVector());
        EXPECT_TEXT_EQ(BookMarks()->getBookMarkSlotTitle(N), TEXT(""));
        EXPECT_TEXT_EQ(BookMarks()->getBookMarkIconTextureName(N), TEXT(""));
    }
    // A new count, even the same, throws the filled slots away.
    BookMarks()->initialize(3, 0);
    EXPECT_TEXT_EQ(BookMarks()->getBookMarkSlotTitle(1), TEXT(""));
}

TEST_F(FBookMarkTest, NegativeAndOversizedCountsLeaveNoSlots)
{
    // The counts are a negative one, the first above the limit and the largest 32-bit signed
    // value.
    for (const INT Count : {-1, NCUserBookMarkManager::MaxSlots + 1, 0x7FFFFFFF})
    {
        // Three slots are made first, so a count of 0 afterwards shows that the refused call also
        // dropped the old slots.
        BookMarks()->initialize(3, 0);
        BookMarks()->initialize(Count, 0);
        EXPECT_EQ(BookMarks()->GetSlotCount(), 0) << Count;
    }
    // A long list is kept whole.
    BookMarks()->initialize(1001, 0);
    EXPECT_EQ(BookMarks()->GetSlotCount(), 1001);
    // As numbering starts at 1, the last slot's number equals the count.
    BookMarks()->addBookMarkSlot(1001, FVector(1.f, 2.f, 3.f), TEXT("Last"), 7, TEXT("Icon"));
    EXPECT_TEXT_EQ(BookMarks()->getBookMarkSlotTitle(1001), TEXT("Last"));
}
