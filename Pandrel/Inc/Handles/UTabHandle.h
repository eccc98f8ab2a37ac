// UTabHandle: the script handle of a tab control. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UTabHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UTabHandle, UWindowHandle)
};
