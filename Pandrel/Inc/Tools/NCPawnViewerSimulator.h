// NCPawnViewer_Simulator: the pawn viewer's crowd test page, which spawns test characters and has
// them use skills.
#pragma once

#include "Window/NCWnd.h"

class PANDREL_API NCPawnViewer_Simulator : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnViewer_Simulator, NCWnd)
};
