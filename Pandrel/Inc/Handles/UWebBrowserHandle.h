// UWebBrowserHandle: the script handle of a web browser control. Its own natives come with the
// control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UWebBrowserHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UWebBrowserHandle, UWindowHandle)
};
