// UFlashCtrlHandle: the script handle of a Flash control. Its natives use the window the handle
// was bound to when the control was created and never look the name up: an unbound handle acts
// as one without a window.
#pragma once

#include "Handles/UWindowHandle.h"

class NCFlashCtrl;

class PANDREL_API UFlashCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UFlashCtrlHandle, UWindowHandle)

    // The bound window when it is a Flash control, else null.
    NCFlashCtrl* GetFlashCtrl() const;

    // int (): 0 without the control.
    void execGetCurrentFrame(FFrame& Stack, void* const Result);
    void execGetTotalFrameCnt(FFrame& Stack, void* const Result);
    // (int Frame)
    void execGotoFrame(FFrame& Stack, void* const Result);
    // int (string Function, out FParamMap Params): 1, or 0 without the control; the map is read.
    void execInvoke(FFrame& Stack, void* const Result);
    void execPause(FFrame& Stack, void* const Result);
    void execPlay(FFrame& Stack, void* const Result);
    // bool (string FileName): whether the movie was loaded; false without the control.
    void execSetFlashFile(FFrame& Stack, void* const Result);
    void execStop(FFrame& Stack, void* const Result);
};
