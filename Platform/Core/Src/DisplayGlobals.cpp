/*
 * Defines the globals and resets them from one shared list of values.
 */
#include "DisplayGlobals.h"

#define DEFINE_DISPLAY_GLOBAL(Type, Name, Value) Type Name = Value;
HOST_DISPLAY_GLOBALS(DEFINE_DISPLAY_GLOBAL)
#undef DEFINE_DISPLAY_GLOBAL

void appResetDisplayGlobals()
{
// Type stays unused: a declaration here would only shadow the global.
#define RESET_DISPLAY_GLOBAL(Type, Name, Value) Name = Value;
    HOST_DISPLAY_GLOBALS(RESET_DISPLAY_GLOBAL)
#undef RESET_DISPLAY_GLOBAL
}
