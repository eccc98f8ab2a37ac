/*
 * Registers URadioButtonHandle as a script class through the macro below.
 */
#include "URadioButtonHandle.h"

IMPLEMENT_SCRIPT_CLASS(URadioButtonHandle)
