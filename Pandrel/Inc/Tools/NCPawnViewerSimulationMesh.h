// NCPawnViewer_SimulationMesh: the pawn viewer's page for the cloth and hair simulation mesh of the
// viewed pawn.
#pragma once

#include "Window/NCWnd.h"

class PANDREL_API NCPawnViewer_SimulationMesh : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnViewer_SimulationMesh, NCWnd)
};
