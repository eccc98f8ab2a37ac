// NCTimeMeasureManager: named timers for measuring the client's own work, owned by the console.
// The timers come with the developer tools.
#pragma once

#include "Core.h"

class NCTimeMeasureManager
{
public:
    DECLARE_GMALLOC_NEW
};
