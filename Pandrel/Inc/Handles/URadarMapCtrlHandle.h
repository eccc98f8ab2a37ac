// URadarMapCtrlHandle: the script handle of a radar map. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API URadarMapCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(URadarMapCtrlHandle, UWindowHandle)
};
