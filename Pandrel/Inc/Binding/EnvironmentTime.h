// The time of day that the sky and environment natives give the engine's environment manager:
// hours as a float become an hour and a minute byte.
#pragma once

#include "GameEngine.h"

#include <cmath>

// A time field: the value truncated toward zero, held to 0..255 (0 for a value that is not
// finite), so that no time of day wraps around the byte.
inline BYTE EnvironmentTimeField(DOUBLE Value)
{
    if (!std::isfinite(Value) || Value <= 0.0)
        return 0;
    return Value >= 255.0 ? 255 : static_cast<BYTE>(Value);
}

// The hour is the hours truncated, the minute the rest times 60 truncated, the second 0.
inline void SetEnvironmentTime(UGameEngine::FEnvManager& Environment, FLOAT Hours)
{
    BYTE Hour = EnvironmentTimeField(Hours);
    BYTE Minute = EnvironmentTimeField(static_cast<DOUBLE>(Hours - static_cast<FLOAT>(Hour)) * 60.0);
    FLOAT Second = 0.f;
    Environment.SetNTime(Hour, Minute, Second);
}
