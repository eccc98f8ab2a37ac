#include "Tools/NCPawnViewerSimulationMesh.h"

IMPLEMENT_SCRIPT_CLASS(NCPawnViewer_SimulationMesh)
