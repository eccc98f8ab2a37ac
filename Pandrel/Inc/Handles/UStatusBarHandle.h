// UStatusBarHandle and UUIAPI_STATUSBARCTRL: the script natives of a status bar, through its
// handle or by the window's name (the API's first parameter). They do nothing while the window is
// not a status bar.
#pragma once

#include "Handles/UUIAPI_WINDOW.h"
#include "Handles/UWindowHandle.h"

class PANDREL_API UStatusBarHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UStatusBarHandle, UWindowHandle)

    // (int Current, int Maximum): points mode, both widened with their sign.
    void execSetPoint(FFrame& Stack, void* const Result);
    // (float Rate): percent mode over 0 to 10000.
    void execSetPointExpPercentRate(FFrame& Stack, void* const Result);
    // (int64 Current, int64 Minimum, int64 Maximum): percent mode.
    void execSetPointPercent(FFrame& Stack, void* const Result);
    // (int Duration, int StepCount, float Amount)
    void execSetRegenInfo(FFrame& Stack, void* const Result);
};

class PANDREL_API UUIAPI_STATUSBARCTRL : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_STATUSBARCTRL, UUIAPI_WINDOW)

    // The handle's natives, after the window's name.
    void execSetPoint(FFrame& Stack, void* const Result);
    void execSetPointExpPercentRate(FFrame& Stack, void* const Result);
    void execSetPointPercent(FFrame& Stack, void* const Result);
    void execSetRegenInfo(FFrame& Stack, void* const Result);
};
