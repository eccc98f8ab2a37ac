// NCInventoryManager: the player's inventory, equipped and quest items, owned by the console. The
// lists come with the item handlers.
#pragma once

#include "Core.h"

class NCInventoryManager
{
public:
    DECLARE_GMALLOC_NEW
};
