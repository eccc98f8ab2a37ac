// The real engine's libraries keep process-lifetime allocations (type registrations, caches,
// the display connection) that the leak checker would report at exit; leaks whose stack passes
// through them are not this module's.
#include "WebEngineLeakSuppressions.h"

extern "C" const char* __lsan_default_suppressions()
{
    return GWebEngineLeakSuppressions;
}
