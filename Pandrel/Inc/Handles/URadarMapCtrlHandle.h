// URadarMapCtrlHandle: the script handle of a round radar map (NCRadarMapCtrl). Its natives do
// nothing while the handle's window is not a radar map, except SwitchSingleMeshMode and
// RequestObjectAround, which do not need it.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API URadarMapCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(URadarMapCtrlHandle, UWindowHandle)

    // (int ObjectID, string TypeName, string Tooltip, int X, int Y, int Z)
    void execAddObject(FFrame& Stack, void* const Result);
    // (int ObjectID)
    void execDeleteObject(FFrame& Stack, void* const Result);
    // (int ObjectID, int X, int Y, int Z)
    void execUpdateObject(FFrame& Stack, void* const Result);
    // (bool)
    void execSetEnableRotation(FFrame& Stack, void* const Result);
    // (float)
    void execSetMagnification(FFrame& Stack, void* const Result);
    // (bool)
    void execSetMapInvisible(FFrame& Stack, void* const Result);
    // (bool): the console's single-mesh display mode.
    void execSwitchSingleMeshMode(FFrame& Stack, void* const Result);
    // (int Type, int A, int B): UI event 2970 per object around, with "Type", "ID", "Name", "X",
    // "Y" and "Z".
    void execRequestObjectAround(FFrame& Stack, void* const Result);
};
