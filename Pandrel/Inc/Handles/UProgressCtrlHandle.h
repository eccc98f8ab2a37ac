// UProgressCtrlHandle: the script handle of a progress control. Its natives do nothing while the
// handle's window is not a progress control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UProgressCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UProgressCtrlHandle, UWindowHandle)

    // (): elapsed 0, stopped.
    void execReset(FFrame& Stack, void* const Result);
    // (): runs again when stopped.
    void execResume(FFrame& Stack, void* const Result);
    // (string Left, string Middle, string Right)
    void execSetBackTex(FFrame& Stack, void* const Result);
    void execSetBarTex(FFrame& Stack, void* const Result);
    // (int Remaining): the elapsed time becomes the total less Remaining.
    void execSetPos(FFrame& Stack, void* const Result);
    // (int Milliseconds): the total time.
    void execSetProgressTime(FFrame& Stack, void* const Result);
    void execStart(FFrame& Stack, void* const Result);
    void execStop(FFrame& Stack, void* const Result);
};
