// The system libraries that the tests reach keep process-lifetime allocations that the leak
// checker would report at exit: fontconfig (the font manager finds installed fonts through it) and,
// in the web tests, the real engine's libraries (type registrations, caches, the display
// connection). Leaks whose stack passes through them are not this module's.
#include "WebEngineLeakSuppressions.h"

extern "C" const char* __lsan_default_suppressions()
{
    return GWebEngineLeakSuppressions;
}
