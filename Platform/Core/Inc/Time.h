// The host clock. One source serves the monotonic seconds, the cycle counter and the local
// wall time; tests replace it with a fake clock that they set and advance.
#pragma once

#include "CoreTypes.h"

CORE_API extern DOUBLE GSecondsPerCycle;
// Frames ticked since start; the host advances it once per frame.
CORE_API extern QWORD GTicks;

CORE_API DOUBLE appSeconds();
CORE_API DOUBLE appSecondsQPC();
CORE_API DWORD appCycles();

// The local date and time now.
CORE_API void appLocalTime(INT& Year, INT& Month, INT& DayOfWeek, INT& Day, INT& Hour, INT& Min, INT& Sec,
                           INT& MSec);
// Splits a point in time (seconds since 1970-01-01 UTC, 64-bit) into local year, month, day, hour and minute.
CORE_API void appConvertIntToTime(SQWORD Time, INT& Year, INT& Month, INT& Day, INT& Hour, INT& Min);
// Seconds since 1970-01-01 UTC now.
CORE_API SQWORD appUnixTime();

// Fake clock for tests: monotonic seconds and the wall time (seconds since 1970) it starts from.
CORE_API void appUseFakeClock(DOUBLE Seconds, SQWORD UnixTime);
CORE_API void appAdvanceFakeClock(DOUBLE Seconds);
CORE_API void appUseRealClock();
