// USliderCtrlHandle and UUIAPI_SLIDERCTRL: the script natives of a slider control, through its
// handle or by the window's name (the API's first parameter). They do nothing while the window is
// not a slider; GetTotalTickCount then gives 0 and GetCurrentTick writes nothing.
#pragma once

#include "Handles/UUIAPI_WINDOW.h"
#include "Handles/UWindowHandle.h"

class PANDREL_API USliderCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(USliderCtrlHandle, UWindowHandle)

    // int ()
    void execGetCurrentTick(FFrame& Stack, void* const Result);
    // int ()
    void execGetTotalTickCount(FFrame& Stack, void* const Result);
    // bool (): whether the thumb is dragged; asks only the window the handle already holds.
    void execIsMouseScrolling(FFrame& Stack, void* const Result);
    // (int Tick)
    void execSetCurrentTick(FFrame& Stack, void* const Result);
    // (int Count)
    void execSetTotalTickCount(FFrame& Stack, void* const Result);
};

class PANDREL_API UUIAPI_SLIDERCTRL : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_SLIDERCTRL, UUIAPI_WINDOW)

    // The handle's natives of the same names, after the window's name.
    void execGetCurrentTick(FFrame& Stack, void* const Result);
    void execGetTotalTickCount(FFrame& Stack, void* const Result);
    void execSetCurrentTick(FFrame& Stack, void* const Result);
};
