/*
 * Registers UWindowHandle as a script class through the macro below.
 */
#include "UWindowHandle.h"

IMPLEMENT_SCRIPT_CLASS(UWindowHandle)
