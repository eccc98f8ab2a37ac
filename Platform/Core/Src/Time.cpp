/*
 * Gives elapsed seconds, cycles, Unix time and calendar parts, from the real clocks or from a fake
 * clock while one is active. appCycles and appLocalTime build on appSeconds and appUnixTime, so
 * they follow the switch too.
 */
#include "Time.h"

#include <chrono>
#include <ctime>

DOUBLE GSecondsPerCycle = 1.0 / 1000000.0;
QWORD GTicks = 0;

namespace
{
struct FFakeClock
{
    bool bActive = false;
    DOUBLE Seconds = 0;
    SQWORD UnixBase = 0;
};

FFakeClock GFakeClock;

DOUBLE RealSeconds()
{
    // Set on the first call, so real seconds count from then; the steady clock ignores changes to
    // the system time.
    static const auto Start = std::chrono::steady_clock::now();
    return std::chrono::duration<DOUBLE>(std::chrono::steady_clock::now() - Start).count();
}

void SplitLocal(SQWORD Time, std::tm& Out)
{
    const std::time_t Value = static_cast<std::time_t>(Time);
    // A failed conversion leaves zeroes, which the callers turn into year 1900, month 1, day 0.
    if (!localtime_r(&Value, &Out))
        Out = std::tm{};
}
}

DOUBLE appSeconds()
{
    return GFakeClock.bActive ? GFakeClock.Seconds : RealSeconds();
}

DOUBLE appSecondsQPC()
{
    return appSeconds();
}

DWORD appCycles()
{
    // With a cycle of one microsecond, 2.5 seconds gives 2500000; the narrowing to DWORD wraps
    // after about 71.6 minutes.
    return static_cast<DWORD>(static_cast<QWORD>(appSeconds() / GSecondsPerCycle));
}

SQWORD appUnixTime()
{
    // UnixBase is the Unix time at fake second 0: base 1000 with 2.75 seconds gives 1002.
    if (GFakeClock.bActive)
        return GFakeClock.UnixBase + static_cast<SQWORD>(GFakeClock.Seconds);
    return static_cast<SQWORD>(std::time(nullptr));
}

void appLocalTime(INT& Year, INT& Month, INT& DayOfWeek, INT& Day, INT& Hour, INT& Min, INT& Sec, INT& MSec)
{
    std::tm Parts{};
    SplitLocal(appUnixTime(), Parts);
    Year = Parts.tm_year + 1900;
    Month = Parts.tm_mon + 1;
    DayOfWeek = Parts.tm_wday;
    Day = Parts.tm_mday;
    Hour = Parts.tm_hour;
    Min = Parts.tm_min;
    Sec = Parts.tm_sec;
    const DOUBLE Seconds = appSeconds();
    MSec = static_cast<INT>((Seconds - static_cast<SQWORD>(Seconds)) * 1000.0);
}

void appConvertIntToTime(SQWORD Time, INT& Year, INT& Month, INT& Day, INT& Hour, INT& Min)
{
    std::tm Parts{};
    SplitLocal(Time, Parts);
    Year = Parts.tm_year + 1900;
    Month = Parts.tm_mon + 1;
    Day = Parts.tm_mday;
    Hour = Parts.tm_hour;
    Min = Parts.tm_min;
}

void appUseFakeClock(DOUBLE Seconds, SQWORD UnixTime)
{
    GFakeClock = FFakeClock{true, Seconds, UnixTime};
}

void appAdvanceFakeClock(DOUBLE Seconds)
{
    GFakeClock.Seconds += Seconds;
}

void appUseRealClock()
{
    GFakeClock = FFakeClock{};
}
