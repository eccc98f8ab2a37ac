#include "Tools/NCNpcViewerWnd.h"

IMPLEMENT_SCRIPT_CLASS(NCNpcViewerWnd)
