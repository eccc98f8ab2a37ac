/*
 * Holds three network log globals and resets them to their initial values.
 */
#include "NetLog.h"

UBOOL GIsQvNetLog = 0;
FOutputDevice* GNetworkLog = nullptr;
UBOOL GQvLogTimePrecision = 0;

void appResetNetLogGlobals()
{
    GIsQvNetLog = 0;
    GNetworkLog = nullptr;
    GQvLogTimePrecision = 0;
}
