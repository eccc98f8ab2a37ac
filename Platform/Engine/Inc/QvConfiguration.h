// QvConfiguration: the engine's configuration singleton; the client options reach its actor
// clipping range, the display settings its depth-of-field and depth-buffer shadow switches, and the
// scripts its screen-space ambient occlusion values, which the renderer reads from here.
#pragma once

#include "Singleton.h"

class CORE_API QvConfiguration : public TSingleton<QvConfiguration>
{
public:
    FLOAT GetActorCR() const { return ActorCR; }
    void SetActorCR(FLOAT Range) { ActorCR = Range; }
    INT DOF = 0;
    INT DepthBufferShadow = 0;

    // The ambient-occlusion block, in the order the engine declares it.
    struct FSSAO
    {
        INT Level = 0;
        INT Blend = 0;
        FLOAT Strength = 0.f;
        FLOAT MaxIntensity = 0.f;
        FLOAT FadeFront = 0.f;
        FLOAT DepthDifference = 0.f;
        FLOAT NoiseScale = 0.f;
        FLOAT SampleDistance = 0.f;
        FLOAT BlurIntensity = 0.f;
        FLOAT BlurDepthDifference = 0.f;
        FLOAT BlurNormalDifference = 0.f;
    };
    FSSAO SSAO;

private:
    FLOAT ActorCR = 5.0f;
};
