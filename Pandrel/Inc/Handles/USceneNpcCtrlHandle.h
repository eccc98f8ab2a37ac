// USceneNpcCtrlHandle: the script handle of the cut-scene editor's NPC control (NCSceneNpcCtrl). Its natives
// move a step's data of the scene being edited into the control and back; they work on the
// control the handle is bound to only (no lookup by name) and do nothing without it.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API USceneNpcCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(USceneNpcCtrlHandle, UWindowHandle)

    // (int StepIndex)
    void execUpdateNpcData(FFrame& Stack, void* const Result);
    void execSaveNpcData(FFrame& Stack, void* const Result);
};
