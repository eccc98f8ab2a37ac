#include "Html/QvWordWrapperWnd.h"

IMPLEMENT_SCRIPT_CLASS(QvWordWrapperWnd)
