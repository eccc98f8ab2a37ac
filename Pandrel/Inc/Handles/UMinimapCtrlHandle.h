// UMinimapCtrlHandle: the script handle of a minimap. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UMinimapCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UMinimapCtrlHandle, UWindowHandle)
};
