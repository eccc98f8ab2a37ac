// NCTrackerManager: the UI editor's move-and-resize trackers, owned by the console and ticked once
// per frame. The trackers come with the developer tools.
#pragma once

#include "Core.h"

class NCTrackerManager
{
public:
    DECLARE_GMALLOC_NEW

    // Per-frame work of the attached trackers; none can be attached yet.
    void Tick() {}
};
