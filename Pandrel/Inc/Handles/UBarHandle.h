// UBarHandle: the script handle of a bar control. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UBarHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UBarHandle, UWindowHandle)
};
