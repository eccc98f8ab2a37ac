// The pawn viewer's pages that tune a simulation mesh: its forces and its offset.
#pragma once

#include "Window/NCWnd.h"

class PANDREL_API NCPawnViewer_SimulationMeshForce : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnViewer_SimulationMeshForce, NCWnd)
};

class PANDREL_API NCPawnViewer_SimulationMeshOffset : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnViewer_SimulationMeshOffset, NCWnd)
};
