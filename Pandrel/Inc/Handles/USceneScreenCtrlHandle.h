// USceneScreenCtrlHandle: the script handle of the cut-scene editor's screen control. Its own
// natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API USceneScreenCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(USceneScreenCtrlHandle, UWindowHandle)
};
