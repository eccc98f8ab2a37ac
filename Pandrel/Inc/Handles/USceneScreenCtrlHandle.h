// USceneScreenCtrlHandle: the script handle of the cut-scene editor's screen control (NCSceneScreenCtrl). Its natives
// move a step's data of the scene being edited into the control and back; they work on the
// control the handle is bound to only (no lookup by name) and do nothing without it.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API USceneScreenCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(USceneScreenCtrlHandle, UWindowHandle)

    // (int StepIndex)
    void execUpdateScreenData(FFrame& Stack, void* const Result);
    void execSaveScreenData(FFrame& Stack, void* const Result);
};
