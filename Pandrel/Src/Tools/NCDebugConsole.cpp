#include "Tools/NCDebugConsole.h"

IMPLEMENT_SCRIPT_CLASS(NCDebugConsole)
