// UAnimTextureHandle: the script handle of an animated texture control. Besides the texture
// natives it plays, pauses, stops and loops the animation; its own natives do nothing on a plain
// texture control.
#pragma once

#include "Handles/UTextureHandle.h"

class PANDREL_API UAnimTextureHandle : public UTextureHandle
{
    DECLARE_SCRIPT_CLASS(UAnimTextureHandle, UTextureHandle)

    void execPause(FFrame& Stack, void* const Result);
    // The animation runs and the control ticks.
    void execPlay(FFrame& Stack, void* const Result);
    // (int Count): -1 plays for ever; below -1 counts as 0.
    void execSetLoopCount(FFrame& Stack, void* const Result);
    // (float Speed): the factor applied to the elapsed time.
    void execSetTimes(FFrame& Stack, void* const Result);
    void execStop(FFrame& Stack, void* const Result);
};
