// The host log's second hook: an output device that gets every line the host log writes, after
// the log itself, for developer windows that list log lines. None by default; a line that the
// hook logs in turn does not come back to it.
#pragma once

#include "Log.h"

CORE_API extern FOutputDevice* GLogHook2;
