/*
 * Checks the table of system strings and messages behind GQvGameData: importing it from
 * tab-separated text, reading it by id, and loading it from a file. Import skips a bad record,
 * logs its line number and goes on with the next, so one text can mix good and bad lines. Setters
 * and getters share the same id limits, and a revision number tells users of the texts that
 * something has changed.
 */
#include "WindowUtilTest.h"

#include <string>

using FGameDataTest = FWindowUtilTest;

TEST_F(FGameDataTest, ImportTakesGoodRecordsAndLogsEachBadLineWithItsNumber)
{
    const FString Table = FString::FromUtf8("# comment\r\n"
                                            "String\t1109\t days\r\n"
                                            "\n"
                                            "Message\t4360\t0\tless than $s1 min\n"
                                            "Message\t80\t8\tToo long\tbeep\tvoice\tscreen\tparam\n"
                                            "Strin\t1\tx\n"
                                            "String\t10000\ttoo far\n"
                                            "String\t12a\tx\n"
                                            "String\t5\n"
                                            "Message\t7\tkind\ttext\n"
                                            "Message\t8\t0\n"
                                            "String\t1110\t hours\textra\n"
                                            "String\t-1\tx\n"
                                            "String\t1111\t\n");
    FLogCapture Log;
    EXPECT_EQ(GQvGameData->ImportSystemTexts(Table, TEXT("Test.tsv")), 4);

    // The leading space belongs to the text and is kept, while the carriage return at the end of
    // the line is not.
    EXPECT_EQ(Utf8(GQvGameData->GetTimeUnitWord(QVTIME_Day)), " days");
    EXPECT_EQ(Utf8(GQvGameData->GetLessThanMinuteFormat()), "less than $s1 min");
    EXPECT_EQ(Utf8(GQvGameData->GetSystemString(1111)), "");
    const FQvSystemMsgData* Message = GQvGameData->GetSystemMsgData(80);
    ASSERT_NE(Message, nullptr);
    EXPECT_EQ(Message->Kind, 8);
    EXPECT_EQ(Utf8(Message->SoundName), "beep");
    EXPECT_EQ(Utf8(Message->VoiceName), "voice");
    EXPECT_EQ(Utf8(Message->ScreenMsg), "screen");
    EXPECT_EQ(Utf8(Message->ScreenMsgParam), "param");
    EXPECT_EQ(GQvGameData->GetSystemMsgData(7), nullptr);
    // The line with the extra field is dropped as a whole; its first text is not stored.
    EXPECT_EQ(Utf8(GQvGameData->GetSystemString(1110)), "");

    EXPECT_EQ(Log.Count(NAME_Warning), 8);
    for (const INT Line : {6, 7, 8, 9, 10, 11, 12, 13})
    {
        const FString Where = FString::Printf(TEXT("Test.tsv line %d:"), Line);
        EXPECT_TRUE(Log.Contains(*Where)) << Line;
    }
}

TEST_F(FGameDataTest, UndefinedIdsGiveEmptyTextsAndOutOfRangeSetsAreIgnored)
{
    FLogCapture Log;
    // The ids 10000 and -1 lie just outside the two ends of the range. Both calls warn and store
    // nothing.
    GQvGameData->SetSystemString(10000, TEXT("x"));
    GQvGameData->SetSystemMsgData(-1, FQvSystemMsgData{});
    EXPECT_EQ(Log.Count(NAME_Warning), 2);
    EXPECT_EQ(Utf8(GQvGameData->GetSystemString(10000)), "");
    EXPECT_EQ(Utf8(GQvGameData->GetSystemString(-5)), "");
    EXPECT_EQ(Utf8(GQvGameData->GetSystemMsgFormat(3)), "");
    EXPECT_EQ(GQvGameData->GetSystemMsgData(-1), nullptr);
}

TEST_F(FGameDataTest, EveryChangeOfTheTextsMovesTheRevision)
{
    DWORD Revision = GQvGameData->GetTextRevision();
    // Compares with the revision seen last and then remembers the new one, so each call tells only
    // of changes since the call before. The final check relies on this: with no change in between,
    // the revision stands still.
    const auto Moved = [&Revision]
    {
        const DWORD Now = GQvGameData->GetTextRevision();
        const bool bMoved = Now != Revision;
        Revision = Now;
        return bMoved;
    };
    GQvGameData->SetSystemString(1, TEXT("a"));
    EXPECT_TRUE(Moved());
    GQvGameData->SetSystemMsgData(1, FQvSystemMsgData{});
    EXPECT_TRUE(Moved());
    GQvGameData->Clear();
    EXPECT_TRUE(Moved());
    EXPECT_FALSE(Moved());
}

TEST_F(FGameDataTest, TheSampleTableLoadsCleanlyAndAMissingFileIsReported)
{
    FLogCapture Log;
    const FString Sample = appDataDir() * TEXT("GameData") * TEXT("SystemText.tsv");
    ASSERT_TRUE(GQvGameData->LoadSystemTexts(*Sample));
    // Counted before the missing file is tried, because that failure is written to the same
    // capture.
    EXPECT_EQ(Log.Count(NAME_Warning), 0);
    EXPECT_FALSE(GQvGameData->GetTimeUnitWord(QVTIME_Second).IsEmpty());
    EXPECT_FALSE(GQvGameData->GetLessThanMinuteFormat().IsEmpty());

    EXPECT_FALSE(GQvGameData->LoadSystemTexts(TEXT("/nonexistent/SystemText.tsv")));
    EXPECT_TRUE(Log.Contains(TEXT("cannot read the table /nonexistent/SystemText.tsv")));
}
