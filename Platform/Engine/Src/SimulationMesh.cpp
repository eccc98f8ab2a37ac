#include "SimulationMesh.h"

IMPLEMENT_CLASS(UMesh, 0, TEXT("Engine"))
IMPLEMENT_CLASS(UMeshInstance, 0, TEXT("Engine"))
IMPLEMENT_CLASS(USimulationData, 0, TEXT("Engine"))
IMPLEMENT_CLASS(USimulationMesh, 0, TEXT("Engine"))
IMPLEMENT_CLASS(USimulationMeshInstance, 0, TEXT("Engine"))
