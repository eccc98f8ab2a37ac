// The time of day that the sky and environment natives give the engine's environment manager:
// hours as a float become an hour and a minute byte.
#pragma once

#include "GameEngine.h"

#include <cmath>

// A time field: the value truncated toward zero, of which the byte keeps the low 8 bits (as of a
// two's-complement integer), so 256.5 hours is hour 0. Taken with defined arithmetic for every
// value; one that is not finite has no integer and gives 0.
inline BYTE EnvironmentTimeField(DOUBLE Value)
{
    if (!std::isfinite(Value))
        return 0;
    // The remainder is exact and lies in -255..255.
    const INT LowPart = static_cast<INT>(std::fmod(std::trunc(Value), 256.0));
    return static_cast<BYTE>(LowPart & 0xFF);
}

// The hour is the hours truncated, the minute the fraction (in single precision) times 60
// truncated, the second 0.
inline void SetEnvironmentTime(UGameEngine::FEnvManager& Environment, FLOAT Hours)
{
    const FLOAT Whole = std::trunc(Hours);
    BYTE Hour = EnvironmentTimeField(Whole);
    BYTE Minute = EnvironmentTimeField(static_cast<DOUBLE>(Hours - Whole) * 60.0);
    FLOAT Second = 0.f;
    Environment.SetNTime(Hour, Minute, Second);
}
