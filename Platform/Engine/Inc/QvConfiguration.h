// QvConfiguration: the engine's configuration singleton; the client options reach its actor
// clipping range, the display settings its depth-of-field and depth-buffer shadow switches.
#pragma once

#include "Singleton.h"

class CORE_API QvConfiguration : public TSingleton<QvConfiguration>
{
public:
    FLOAT GetActorCR() const { return ActorCR; }
    void SetActorCR(FLOAT Range) { ActorCR = Range; }
    INT DOF = 0;
    INT DepthBufferShadow = 0;

private:
    FLOAT ActorCR = 5.0f;
};
