// NCConstantManager: the store of the UI definition's typed constants, owned by the console. The
// constants come with the definition loader.
#pragma once

#include "Core.h"

class NCConstantManager
{
public:
    DECLARE_GMALLOC_NEW
};
