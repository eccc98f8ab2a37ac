// The host's network log switches: whether network logging is on, the device its lines go to,
// and the log's time precision. Reset with the host settings globals.
#pragma once

#include "CoreTypes.h"
#include "Log.h"

CORE_API extern UBOOL GIsQvNetLog;
// Where the network log's lines go; none (null) until network logging is switched on.
CORE_API extern FOutputDevice* GNetworkLog;
CORE_API extern UBOOL GQvLogTimePrecision;

CORE_API void appResetNetLogGlobals();
