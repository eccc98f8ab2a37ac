/*
 * Registers URadioButtonHandle as a script class and binds no natives to it.
 */
#include "Handles/URadioButtonHandle.h"

IMPLEMENT_SCRIPT_CLASS(URadioButtonHandle)
