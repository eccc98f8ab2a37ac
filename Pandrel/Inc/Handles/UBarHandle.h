// UBarHandle: the script handle of a bar control. Its natives do nothing while the handle's
// window is not a bar; GetValue then leaves its out-parameters as they came.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UBarHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UBarHandle, UWindowHandle)

    // (): the maximum and the value become 0.
    void execClear(FFrame& Stack, void* const Result);
    // (out int Maximum, out int Value)
    void execGetValue(FFrame& Stack, void* const Result);
    // (int Part, string Texture): parts 0 to 5 are fore left, fore, fore right, back left, back
    // and back right; any other part changes nothing.
    void execSetTexture(FFrame& Stack, void* const Result);
    // (int Maximum, int Value)
    void execSetValue(FFrame& Stack, void* const Result);
};
