#include "Tools/NCPawnViewShortCutWnd.h"

IMPLEMENT_SCRIPT_CLASS(NCPawnView_ShortCutWnd)
