/*
 * Turns second counts into display text and time stamps into calendar fields. Spans are split by
 * integer division into days, hours and minutes, and UnitText joins each number to its unit word
 * from the game data. The text functions differ in which units they show and in how they treat
 * zeros and spans under a minute. No state is kept here, but GQvGameData must be set before any
 * text is made.
 */
#include "Window/NWndUtil.h"

#include "Window/NSystemMessageManager.h"

#include <cmath>
#include <ctime>

namespace
{
constexpr SQWORD SecondsPerMinute = 60;
constexpr SQWORD SecondsPerHour = 3600;
constexpr SQWORD SecondsPerDay = 86400;

// A number directly followed by the word of its unit.
FString UnitText(SQWORD Number, EQvTimeUnit Unit)
{
    return FString::Printf(TEXT("%I64d%s"), Number, *GQvGameData->GetTimeUnitWord(Unit));
}

FString LargestUnitText(SQWORD Seconds)
{
    const SQWORD Days = Seconds / SecondsPerDay;
    // The remainder is taken before the division: 93784 seconds give 1 day, 2 hours, 3 minutes and
    // 4 seconds.
    const SQWORD Hours = Seconds % SecondsPerDay / SecondsPerHour;
    const SQWORD Minutes = Seconds % SecondsPerHour / SecondsPerMinute;
    if (Days > 0)
        return UnitText(Days, QVTIME_Day);
    if (Hours > 0)
        return UnitText(Hours, QVTIME_Hour);
    if (Minutes > 0)
        return UnitText(Minutes, QVTIME_Minute);
    return UnitText(Seconds % SecondsPerMinute, QVTIME_Second);
}

FString DaysHoursMinutesText(SQWORD Seconds)
{
    // Units of 0 are written too, and leftover seconds are dropped.
    return UnitText(Seconds / SecondsPerDay, QVTIME_Day) + TEXT(" ") +
           UnitText(Seconds % SecondsPerDay / SecondsPerHour, QVTIME_Hour) + TEXT(" ") +
           UnitText(Seconds % SecondsPerHour / SecondsPerMinute, QVTIME_Minute);
}
}

SQWORD NWndUtil::TruncateToInt64(FLOAT Value)
{
    // NaN fails both comparisons below, and casting it or a value out of range to an integer is
    // undefined, so these cases are settled before the cast.
    if (std::isnan(Value))
        return 0;
    if (Value >= 9.2e18f)
        return INT64_MAX;
    if (Value <= -9.2e18f)
        return INT64_MIN;
    return static_cast<SQWORD>(Value);
}

FString NWndUtil::ConvertTimeToString(FLOAT Seconds)
{
    const SQWORD Whole = TruncateToInt64(Seconds);
    if (Whole >= SecondsPerDay)
        return UnitText(Whole / SecondsPerDay, QVTIME_Day);
    if (Whole >= SecondsPerHour)
        return UnitText(Whole / SecondsPerHour, QVTIME_Hour);
    // Anything under an hour is given in minutes, so 59 seconds show as 0 minutes.
    return UnitText(Whole / SecondsPerMinute, QVTIME_Minute);
}

FString NWndUtil::MakeTimeStr(SQWORD Seconds, ETimeTextForm Form)
{
    return Form == TIMETEXT_LargestUnit ? LargestUnitText(Seconds) : DaysHoursMinutesText(Seconds);
}

FLOAT NWndUtil::GetDiffTime(SQWORD A, SQWORD B)
{
    // Positive when A is later than B. A FLOAT holds whole seconds exactly only up to 16777216,
    // about 194 days.
    return static_cast<FLOAT>(std::difftime(static_cast<std::time_t>(A), static_cast<std::time_t>(B)));
}

void NWndUtil::ProcessTime(SQWORD Time, INT& Year, INT& Month, INT& Day, INT& Hour, INT& Minute, INT& Second)
{
    // A time before 1970 does not convert, as on the host: all six fields are 0.
    const std::time_t Value = static_cast<std::time_t>(Time);
    std::tm Parts{};
    if (Time < 0 || !localtime_r(&Value, &Parts))
        Parts = std::tm{};
    // The fields keep the counting of std::tm, in local time: the year counts from 1900 and the
    // month from 0, so January 2000 gives 100 and 0.
    Year = Parts.tm_year;
    Month = Parts.tm_mon;
    Day = Parts.tm_mday;
    Hour = Parts.tm_hour;
    Minute = Parts.tm_min;
    Second = Parts.tm_sec;
}

FString NWndUtil::MakeToppingBuffTimeStr(SQWORD Seconds)
{
    FString Out;
    // Past this return at least one unit is above 0, so Out cannot stay empty although zero units
    // are left out below.
    if (Seconds < SecondsPerMinute)
    {
        NSystemMessageManager::MakeFullSystemMsg(Out, GQvGameData->GetLessThanMinuteFormat(), TEXT("1"), FString(),
                                                 FString(), FString(), FString());
        return Out;
    }
    const SQWORD Days = Seconds / SecondsPerDay;
    const SQWORD Hours = Seconds % SecondsPerDay / SecondsPerHour;
    const SQWORD Minutes = Seconds % SecondsPerHour / SecondsPerMinute;
    if (Days > 0)
        Out += UnitText(Days, QVTIME_Day) + TEXT(" ");
    if (Hours > 0)
        Out += UnitText(Hours, QVTIME_Hour) + TEXT(" ");
    if (Minutes > 0)
        Out += UnitText(Minutes, QVTIME_Minute);
    return Out;
}
