// NCPledgeDataManager: the clan data, owned by the console. The data comes with the clan handlers.
#pragma once

#include "Core.h"

class NCPledgeDataManager
{
public:
    DECLARE_GMALLOC_NEW
};
