/*
 * Applies the script class macro to NCDebugWnd and defines nothing else.
 */
#include "Tools/NCDebugWnd.h"

IMPLEMENT_SCRIPT_CLASS(NCDebugWnd)
