#include "Handles/UWindowHandle.h"

IMPLEMENT_SCRIPT_CLASS(UWindowHandle)
