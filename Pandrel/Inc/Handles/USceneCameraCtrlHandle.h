// USceneCameraCtrlHandle: the script handle of the cut-scene editor's camera control. Its own
// natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API USceneCameraCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(USceneCameraCtrlHandle, UWindowHandle)
};
