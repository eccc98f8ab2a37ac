// USceneNpcCtrlHandle: the script handle of the cut-scene editor's NPC control. Its own natives
// come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API USceneNpcCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(USceneNpcCtrlHandle, UWindowHandle)
};
