// The handle classes of the controls whose natives are still to come: each registers here until
// its control brings its natives and its own source.
#include "Handles/UWebBrowserHandle.h"

IMPLEMENT_SCRIPT_CLASS(UWebBrowserHandle)
