#include "ItemWindows/NCItem.h"

IMPLEMENT_SCRIPT_CLASS(NCItem)
