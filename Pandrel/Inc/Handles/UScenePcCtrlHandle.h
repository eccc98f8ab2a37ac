// UScenePcCtrlHandle: the script handle of the cut-scene editor's player-character control (NCScenePcCtrl). Its natives
// move a step's data of the scene being edited into the control and back; they work on the
// control the handle is bound to only (no lookup by name) and do nothing without it.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UScenePcCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UScenePcCtrlHandle, UWindowHandle)

    // (int StepIndex)
    void execUpdatePcData(FFrame& Stack, void* const Result);
    void execSavePcData(FFrame& Stack, void* const Result);
};
