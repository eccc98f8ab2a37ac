// USliderCtrlHandle: the script handle of a slider control. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API USliderCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(USliderCtrlHandle, UWindowHandle)
};
