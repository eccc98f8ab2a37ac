#include "Globals.h"
#include "OptionGlobals.h"

#define DEFINE_HOST_GLOBAL(Type, Name, Value) Type Name = Value;
HOST_SETTINGS_GLOBALS(DEFINE_HOST_GLOBAL)
#undef DEFINE_HOST_GLOBAL

void appResetHostGlobals()
{
#define RESET_HOST_GLOBAL(Type, Name, Value) Name = Value;
    HOST_SETTINGS_GLOBALS(RESET_HOST_GLOBAL)
#undef RESET_HOST_GLOBAL
    appResetOptionGlobals();
}

void appRequestExit(UBOOL)
{
    GIsRequestingExit = 1;
}
