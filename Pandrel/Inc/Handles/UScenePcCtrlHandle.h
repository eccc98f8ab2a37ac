// UScenePcCtrlHandle: the script handle of the cut-scene editor's player-character control. Its own
// natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UScenePcCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UScenePcCtrlHandle, UWindowHandle)
};
