/*
 * Defines the option globals from one list and can set them back to the same values.
 */
#include "OptionGlobals.h"

#define DEFINE_OPTION_GLOBAL(Type, Name, Value) Type Name = Value;
HOST_OPTION_GLOBALS(DEFINE_OPTION_GLOBAL)
#undef DEFINE_OPTION_GLOBAL

void appResetOptionGlobals()
{
#define RESET_OPTION_GLOBAL(Type, Name, Value) Name = Value;
    HOST_OPTION_GLOBALS(RESET_OPTION_GLOBAL)
#undef RESET_OPTION_GLOBAL
}
