// The formatting natives: numbers, durations, clock texts, money, powers and the shop's dates.
#include "QueryNativesTest.h"

#include "Time.h"
#include "Window/NWndUtil.h"

#include <limits>

// Calls the formatting natives with fixed arguments and compares the returned text or number. Unit
// and day names come from the string table, which the fixture and the week test fill with short
// words, so the expected texts don't depend on the real game data. Most expectations are literals,
// but the number in words and the parts of a date are taken from the host functions
// NWndUtil::ConvertNumToText and appConvertIntToTime.
class FormatNativesTest : public QueryNativesTest
{
protected:
    void SetUp() override
    {
        QueryNativesTest::SetUp();
        // These three entries are the units of ConvertTimeToString, which appends them to the
        // count without a space, as in "1hours".
        SetString(1109, TEXT("days"));
        SetString(1110, TEXT("hours"));
        SetString(1111, TEXT("minutes"));
    }
};

TEST_F(FormatNativesTest, TextsAreFormattedAsTheScriptsShowThem)
{
    // CeilingNum replaces the last digits with zeros and so rounds down: 999 with 1 gives 990. A
    // duration shows its largest unit alone, cut to a whole number: 86399 s is 23.99 h and gives
    // "23hours", 90000 s is 1.04 days and gives "1days", and anything below a minute is
    // "0minutes".
    const struct
    {
        const TCHAR* Native;
        FArguments Arguments;
        const TCHAR* Expected;
    } Cases[] = {
        {TEXT("CeilingNum"), [](FScriptCall& Call) { Call.String(TEXT("999")).Int(1); }, TEXT("990")},
        {TEXT("CeilingNum"), [](FScriptCall& Call) { Call.String(TEXT("999")).Int(0); }, TEXT("999")},
        {TEXT("CeilingNum"), [](FScriptCall& Call) { Call.String(TEXT("")).Int(2); }, TEXT("")},
        {TEXT("ConvertNumToText"), [](FScriptCall& Call) { Call.String(TEXT("")); }, TEXT("")},
        {TEXT("ConvertNumToTextNoZovuz"), [](FScriptCall& Call) { Call.String(TEXT("")); }, TEXT("")},
        {TEXT("ConvertTimeToString"), [](FScriptCall& Call) { Call.Float(59.9f); }, TEXT("0minutes")},
        {TEXT("ConvertTimeToString"), [](FScriptCall& Call) { Call.Float(3600.0f); }, TEXT("1hours")},
        {TEXT("ConvertTimeToString"), [](FScriptCall& Call) { Call.Float(86399.0f); }, TEXT("23hours")},
        {TEXT("ConvertTimeToString"), [](FScriptCall& Call) { Call.Float(90000.0f); }, TEXT("1days")},
        {TEXT("GetFormattedTimeStrMMHH"), [](FScriptCall& Call) { Call.Int(25).Int(75); }, TEXT("01:15")},
        {TEXT("GetFormattedTimeStrMMHH"), [](FScriptCall& Call) { Call.Int(-1).Int(5); }, TEXT("-1:05")},
        {TEXT("GetZovuzStr"), {}, TEXT("0")},
        {TEXT("ZB_ConvertTimeToStr"), [](FScriptCall& Call) { Call.Int(0).Int(0); }, TEXT("0/00/00 00:00")},
        {TEXT("ZB_ConvertTimeToStr"), [](FScriptCall& Call) { Call.Int(0).Int(1); }, TEXT("0/00/00")},
        {TEXT("ZB_ConvertTimeToStr"), [](FScriptCall& Call) { Call.Int(0).Int(3); }, TEXT("00/00")},
    };
    // In the clock texts 25 h wraps to 01 and 75 min to 15 with no carry into the hour, while -1
    // keeps its sign. The second argument of ZB_ConvertTimeToStr picks the form, and time 0 prints
    // zeros, not a calendar date.
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Utf8(Case.Native));
        EXPECT_TEXT_EQ(CallText(Case.Native, Case.Arguments), FString(Case.Expected));
    }
}

TEST_F(FormatNativesTest, ANumberInWordsIsTheConvertersText)
{
    FString Expected;
    NWndUtil::ConvertNumToText(Expected, TEXT("1234"), 1);
    // Two empty texts would compare equal, so the reference must have content first.
    ASSERT_FALSE(Expected.IsEmpty());
    EXPECT_TEXT_EQ(CallText(TEXT("ConvertNumToTextNoZovuz"), [](FScriptCall& Call) { Call.String(TEXT("1234")); }),
                   Expected);
}

TEST_F(FormatNativesTest, PowersTruncateTowardZeroAndHoldAtTheEndsOfAnInt)
{
    // 2^-1 is 0.5 and becomes 0. 2^40 doesn't fit in 32 bits and stops at the largest INT; the odd
    // exponent 41 keeps -2 negative, so it stops at the smallest.
    const struct
    {
        INT Base;
        INT Exponent;
        INT Expected;
    } Cases[] = {
        {2, -1, 0},
        {-2, 3, -8},
        {3, 4, 81},
        {2, 40, std::numeric_limits<INT>::max()},
        {-2, 41, std::numeric_limits<INT>::min()},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(CallInt(TEXT("ExpInt"), [&](FScriptCall& Call) { Call.Int(Case.Base).Int(Case.Exponent); }),
                  Case.Expected)
            << Case.Base << "^" << Case.Exponent;
    }
    // The float version keeps the fraction: 2^-2 is 0.25, which truncation would turn into 0.
    EXPECT_FLOAT_EQ(Call<FLOAT>(TEXT("ExpFloat"), [](FScriptCall& Call) { Call.Float(2.0f).Int(-2); }, 0.0f), 0.25f);
}

TEST_F(FormatNativesTest, TheDaysOfAnOfferAreNamedInWeekOrder)
{
    const TCHAR* Days[] = {TEXT("Mo"), TEXT("Tu"), TEXT("We"), TEXT("Th"), TEXT("Fr"), TEXT("Sa"), TEXT("Su")};
    // The seven names take the consecutive ids 5134 to 5140, Monday first.
    for (INT Day = 0; Day < 7; ++Day)
        SetString(5134 + Day, Days[Day]);
    // Bit 0 stands for Monday and bit 6 for Sunday: 5 is 1 + 4, hence "Mo,We". 128 is bit 7, which
    // names no day, so the text stays empty.
    const struct
    {
        INT Mask;
        const TCHAR* Expected;
    } Cases[] = {
        {5, TEXT("Mo,We")},
        {0, TEXT("")},
        {128, TEXT("")},
        {127, TEXT("Mo,Tu,We,Th,Fr,Sa,Su")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_TEXT_EQ(CallText(TEXT("ConvertZBCashShopDayWeek"), [&](FScriptCall& Call) { Call.Int(Case.Mask); }),
                       FString(Case.Expected))
            << Case.Mask;
    }
}

TEST_F(FormatNativesTest, APartOfADateOtherThanYearMonthOrDayLeavesTheResultAsItWas)
{
    INT Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0;
    // The expected parts come from the same conversion, 40 days in seconds, so the test holds
    // whatever time zone it applies.
    appConvertIntToTime(86400 * 40, Year, Month, Day, Hour, Minute);
    // Parts 3 and -1 lie just outside the valid range 0 to 2 on either side.
    const struct
    {
        INT Part;
        INT Expected;
    } Cases[] = {{0, Year}, {1, Month}, {2, Day}, {3, -7}, {-1, -7}};
    for (const auto& Case : Cases)
    {
        // CallInt presets the result to -7.
        EXPECT_EQ(CallInt(TEXT("ZB_GetDayType"), [&](FScriptCall& Call) { Call.Int(86400 * 40).Int(Case.Part); }),
                  Case.Expected)
            << "part " << Case.Part;
    }
}
