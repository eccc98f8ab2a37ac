/*
 * Implements the script class NConsoleWnd and holds no other logic.
 */
#include "NConsoleWnd.h"

IMPLEMENT_SCRIPT_CLASS(NConsoleWnd)
