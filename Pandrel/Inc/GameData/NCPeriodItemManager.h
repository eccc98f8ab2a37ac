// NCPeriodItemManager: the remaining periods of timed items, a process-wide singleton ticked once
// per frame. The items come with the item handlers.
#pragma once

#include "Core.h"

class NCPeriodItemManager : public TSingleton<NCPeriodItemManager>
{
public:
    static void Initialize() { GetObjPtr(); }
    // Counts the remaining periods down; there are no timed items yet.
    void Tick(FLOAT) {}
};
