#include "Tools/NCPawnViewerWnd.h"
#include "Tools/QvWordWrapperWnd.h"

IMPLEMENT_SCRIPT_CLASS(NCPawnViewerWnd)
IMPLEMENT_SCRIPT_CLASS(NCPawnView_ShortCutWnd)
IMPLEMENT_SCRIPT_CLASS(NCNpcViewerWnd)
IMPLEMENT_SCRIPT_CLASS(QvWordWrapperWnd)
