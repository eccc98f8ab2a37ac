// UStatusBarHandle: the script handle of a status bar. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UStatusBarHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UStatusBarHandle, UWindowHandle)
};
