/*
 * Checks how NWndUtil turns second counts into short texts and timestamps into date parts. The
 * text tests load their unit words into the game data first, since the fixture empties it around
 * every test. The last test also switches the process time zone and puts it back.
 */
#include "WindowUtilTest.h"

#include <cstdlib>
#include <ctime>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using FTimeTest = FWindowUtilTest;

TEST_F(FTimeTest, ConvertTimeToStringShowsTheWholeDaysHoursOrMinutes)
{
    SetTimeUnitWords();
    const std::pair<FLOAT, const char*> Cases[] = {
        {59.9f, "0M"}, {60.f, "1M"},       {3599.f, "59M"},   {3600.f, "1H"},
        {86399.f, "23H"}, {90000.f, "1D"}, {-0.5f, "0M"},     {3e9f, "34722D"},
    };
    for (const auto& [Seconds, Expected] : Cases)
        EXPECT_EQ(Utf8(NWndUtil::ConvertTimeToString(Seconds)), Expected) << Seconds;
}

TEST_F(FTimeTest, MakeTimeStrWritesTheLargestUnitOrDaysHoursAndMinutes)
{
    SetTimeUnitWords();
    struct FCase
    {
        SQWORD Seconds;
        const char* LargestUnit;
        const char* DaysHoursMinutes;
    };
    // Smaller remainders are dropped, not rounded: 90061 is 86400 + 3600 + 60 + 1, so the last
    // second vanishes from 1D 1H 1M.
    const FCase Cases[] = {
        {0, "0S", "0D 0H 0M"},
        {59, "59S", "0D 0H 0M"},
        {120, "2M", "0D 0H 2M"},
        {3661, "1H", "0D 1H 1M"},
        {86400, "1D", "1D 0H 0M"},
        {90061, "1D", "1D 1H 1M"},
        {3000000000LL, "34722D", "34722D 5H 20M"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Utf8(NWndUtil::MakeTimeStr(Case.Seconds, TIMETEXT_LargestUnit)), Case.LargestUnit) << Case.Seconds;
        EXPECT_EQ(Utf8(NWndUtil::MakeTimeStr(Case.Seconds, TIMETEXT_DaysHoursMinutes)), Case.DaysHoursMinutes)
            << Case.Seconds;
    }
}

TEST_F(FTimeTest, UnitWordsComeFromTheGameData)
{
    SetSystemStrings({{1109, "일"}, {1110, "시간"}, {1111, "분"}});
    EXPECT_EQ(Utf8(NWndUtil::MakeTimeStr(90061, TIMETEXT_DaysHoursMinutes)), "1일 1시간 1분");
}

TEST_F(FTimeTest, DifferencesAndLocalTimesHoldBeyond2038)
{
    const SQWORD Year2100 = 4102444800LL; // 2100-01-01 00:00:00 UTC
    // Subtraction must precede the conversion to FLOAT: floats this large are 256 apart, so 90
    // seconds would be lost.
    EXPECT_FLOAT_EQ(NWndUtil::GetDiffTime(Year2100, Year2100 - 90), 90.f);
    EXPECT_FLOAT_EQ(NWndUtil::GetDiffTime(0, 3600), -3600.f);

    const char* SavedZone = std::getenv("TZ");
    // Copied because setenv may invalidate the getenv pointer; nullopt keeps an unset TZ distinct
    // from an empty one.
    const std::optional<std::string> Saved = SavedZone ? std::optional<std::string>(SavedZone) : std::nullopt;
    setenv("TZ", "UTC", 1);
    tzset();

    INT Parts[6];
    const auto Split = [&Parts](SQWORD Time)
    {
        NWndUtil::ProcessTime(Time, Parts[0], Parts[1], Parts[2], Parts[3], Parts[4], Parts[5]);
        return std::vector<INT>(std::begin(Parts), std::end(Parts));
    };
    // Years count from 1900 and months from 0, but days from 1, so an all-zero result cannot be a
    // real date.
    EXPECT_EQ(Split(0), (std::vector<INT>{70, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Split(Year2100 + 3723), (std::vector<INT>{200, 0, 1, 1, 2, 3}));
    EXPECT_EQ(Split(INT64_MAX), (std::vector<INT>{0, 0, 0, 0, 0, 0})); // beyond what a year holds
    EXPECT_EQ(Split(-1), (std::vector<INT>{0, 0, 0, 0, 0, 0}));        // before 1970

    // EXPECT failures do not leave the test, so this restore still runs after one.
    if (Saved)
        setenv("TZ", Saved->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
