#include "ItemData.h"

namespace
{
FQvItemDataTable GItemDataInstance;
}

FQvItemDataTable* GQvItemData = &GItemDataInstance;
