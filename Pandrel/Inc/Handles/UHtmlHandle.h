// UHtmlHandle: the script handle of an HTML viewer. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UHtmlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UHtmlHandle, UWindowHandle)
};
