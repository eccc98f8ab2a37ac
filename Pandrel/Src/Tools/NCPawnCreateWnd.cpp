#include "Tools/NCPawnCreateWnd.h"

IMPLEMENT_SCRIPT_CLASS(NCPawnCreateWnd)
