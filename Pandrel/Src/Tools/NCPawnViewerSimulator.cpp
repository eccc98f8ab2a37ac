#include "Tools/NCPawnViewerSimulator.h"

IMPLEMENT_SCRIPT_CLASS(NCPawnViewer_Simulator)
