// NCNpcViewerWnd: the NPC viewer, a developer tool window that shows the game's NPCs as models.
#pragma once

#include "Controls/NCFrameWnd.h"

class PANDREL_API NCNpcViewerWnd : public NCFrameWnd
{
    DECLARE_SCRIPT_CLASS(NCNpcViewerWnd, NCFrameWnd)
};
