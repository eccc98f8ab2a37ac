// NPersonalConnectionDataManager: friends, blocked players and the in-zone party, owned by the
// console. The lists come with the social handlers.
#pragma once

#include "Core.h"

class NPersonalConnectionDataManager
{
public:
    DECLARE_GMALLOC_NEW
};
