// USSAOAPI: the graphics option windows set the engine's screen-space ambient occlusion. Each
// native stores its one value unchanged in the engine's configuration object, fetched at every
// call; nothing is checked, kept or sent.
#pragma once

#include "Binding/ScriptClass.h"

class PANDREL_API USSAOAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(USSAOAPI, UObject)

    // (int)
    void execSSAO_Level(FFrame& Stack, void* const Result);
    void execSSAO_Blend(FFrame& Stack, void* const Result);
    // (float)
    void execSSAO_Strength(FFrame& Stack, void* const Result);
    void execSSAO_MaxIntensity(FFrame& Stack, void* const Result);
    void execSSAO_FadeFront(FFrame& Stack, void* const Result);
    void execSSAO_DepthDifference(FFrame& Stack, void* const Result);
    void execSSAO_NoiseScale(FFrame& Stack, void* const Result);
    void execSSAO_SampleDistance(FFrame& Stack, void* const Result);
    void execSSAO_BlurIntensity(FFrame& Stack, void* const Result);
    void execSSAO_BlurDepthDifference(FFrame& Stack, void* const Result);
    void execSSAO_BlurNormalDifference(FFrame& Stack, void* const Result);
};
