/*
 * Implements the script class NCConsole and holds no other logic.
 */
#include "NCConsole.h"

IMPLEMENT_SCRIPT_CLASS(NCConsole)
