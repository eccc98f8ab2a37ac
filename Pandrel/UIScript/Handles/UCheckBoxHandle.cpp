#include "Handles/UCheckBoxHandle.h"

IMPLEMENT_SCRIPT_CLASS(UCheckBoxHandle)
