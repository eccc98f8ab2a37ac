// NCTooltipManager: the tooltip manager, owned by the console. Tooltips come with the window
// system's tooltip services.
#pragma once

#include "Core.h"

class NCTooltipManager
{
public:
    DECLARE_GMALLOC_NEW

    // Rebuilds the item tooltips' texts after a language change; none are kept yet.
    void ResetItemLanguage() {}
};
