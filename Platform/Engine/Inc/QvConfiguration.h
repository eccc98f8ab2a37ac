// QvConfiguration: the engine's configuration singleton; the client options reach its actor
// clipping range.
#pragma once

#include "Singleton.h"

class CORE_API QvConfiguration : public TSingleton<QvConfiguration>
{
public:
    FLOAT GetActorCR() const { return ActorCR; }
    void SetActorCR(FLOAT Range) { ActorCR = Range; }

private:
    FLOAT ActorCR = 5.0f;
};
