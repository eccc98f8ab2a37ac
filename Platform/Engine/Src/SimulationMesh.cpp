/*
 * Registers the simulation collision, notify, data, mesh and mesh instance classes with the object
 * system under the Engine package.
 */
#include "SimulationMesh.h"

IMPLEMENT_CLASS(USimulationCollision, 0, TEXT("Engine"))
IMPLEMENT_CLASS(USimulationSphereCollision, 0, TEXT("Engine"))
IMPLEMENT_CLASS(USimulationCylinderCollision, 0, TEXT("Engine"))
IMPLEMENT_CLASS(USimulationNotify, 0, TEXT("Engine"))
IMPLEMENT_CLASS(USimulationData, 0, TEXT("Engine"))
IMPLEMENT_CLASS(USimulationMesh, 0, TEXT("Engine"))
IMPLEMENT_CLASS(USimulationMeshInstance, 0, TEXT("Engine"))
