// USceneMusicCtrlHandle: the script handle of the cut-scene editor's music control (NCSceneMusicCtrl). Its natives
// move a step's data of the scene being edited into the control and back; they work on the
// control the handle is bound to only (no lookup by name) and do nothing without it.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API USceneMusicCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(USceneMusicCtrlHandle, UWindowHandle)

    // (int StepIndex)
    void execUpdateMusicData(FFrame& Stack, void* const Result);
    void execSaveMusicData(FFrame& Stack, void* const Result);
};
