// USceneMusicCtrlHandle: the script handle of the cut-scene editor's music control. Its own natives
// come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API USceneMusicCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(USceneMusicCtrlHandle, UWindowHandle)
};
