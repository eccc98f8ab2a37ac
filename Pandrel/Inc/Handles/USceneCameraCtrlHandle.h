// USceneCameraCtrlHandle: the script handle of the cut-scene editor's camera control (NCSceneCameraCtrl). Its natives
// move a step's data of the scene being edited into the control and back; they work on the
// control the handle is bound to only (no lookup by name) and do nothing without it.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API USceneCameraCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(USceneCameraCtrlHandle, UWindowHandle)

    // (int StepIndex)
    void execUpdateCameraData(FFrame& Stack, void* const Result);
    void execSaveCameraData(FFrame& Stack, void* const Result);
};
