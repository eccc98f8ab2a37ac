/*
 * Lets UI script drive a radar map control. Most natives read their parameters, close the
 * parameter list and forward the values to the radar map the handle resolves to, or do nothing
 * when there is none. Two natives go through the global console window instead: one passes it a
 * flag, the other asks its engine for objects and answers with UI events, not a return value.
 */
#include "Handles/URadarMapCtrlHandle.h"

#include "Binding/ScriptNative.h"
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Overlays/NCRadarMapCtrl.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

IMPLEMENT_SCRIPT_CLASS(URadarMapCtrlHandle)
IMPLEMENT_SCRIPT_NATIVE(URadarMapCtrlHandle, AddObject)
IMPLEMENT_SCRIPT_NATIVE(URadarMapCtrlHandle, DeleteObject)
IMPLEMENT_SCRIPT_NATIVE(URadarMapCtrlHandle, UpdateObject)
IMPLEMENT_SCRIPT_NATIVE(URadarMapCtrlHandle, SetEnableRotation)
IMPLEMENT_SCRIPT_NATIVE(URadarMapCtrlHandle, SetMagnification)
IMPLEMENT_SCRIPT_NATIVE(URadarMapCtrlHandle, SetMapInvisible)
IMPLEMENT_SCRIPT_NATIVE(URadarMapCtrlHandle, SwitchSingleMeshMode)
IMPLEMENT_SCRIPT_NATIVE(URadarMapCtrlHandle, RequestObjectAround)

namespace
{
// A native with one parameter of type T that it gives to Action with the handle's radar map.
template <typename T, typename TAction>
void RunOnRadarWith(URadarMapCtrlHandle* Handle, FFrame& Stack, TAction Action)
{
    // The value is read and the list closed before the radar is looked up, so the script's
    // arguments are consumed even when there is no radar. T must match the type the script
    // declares for the parameter.
    const T Value = ReadParam<T>(Stack);
    FinishParams(Stack);
    if (NCRadarMapCtrl* Radar = Handle->ResolveTarget<NCRadarMapCtrl>())
        Action(Radar, Value);
}
}

void URadarMapCtrlHandle::execAddObject(FFrame& Stack, void* const)
{
    // The reads must keep the script's parameter order. Swapping X and Y, for example, would still
    // compile but would exchange the coordinates.
    const INT ObjectID = ReadParam<INT>(Stack);
    const FString TypeName = ReadParam<FString>(Stack);
    const FString Tooltip = ReadParam<FString>(Stack);
    const INT X = ReadParam<INT>(Stack);
    const INT Y = ReadParam<INT>(Stack);
    const INT Z = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(URadarMapCtrlHandle::execAddObject);
    if (NCRadarMapCtrl* Radar = ResolveTarget<NCRadarMapCtrl>())
        Radar->AddObj(ObjectID, TypeName, Tooltip, X, Y, Z);
    unguard;
}

void URadarMapCtrlHandle::execDeleteObject(FFrame& Stack, void* const)
{
    guard(URadarMapCtrlHandle::execDeleteObject);
    RunOnRadarWith<INT>(this, Stack, [](NCRadarMapCtrl* Radar, INT ObjectID) { Radar->DeleteObj(ObjectID); });
    unguard;
}

void URadarMapCtrlHandle::execUpdateObject(FFrame& Stack, void* const)
{
    const INT ObjectID = ReadParam<INT>(Stack);
    const INT X = ReadParam<INT>(Stack);
    const INT Y = ReadParam<INT>(Stack);
    const INT Z = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(URadarMapCtrlHandle::execUpdateObject);
    if (NCRadarMapCtrl* Radar = ResolveTarget<NCRadarMapCtrl>())
        Radar->UpdateObj(ObjectID, X, Y, Z);
    unguard;
}

void URadarMapCtrlHandle::execSetEnableRotation(FFrame& Stack, void* const)
{
    guard(URadarMapCtrlHandle::execSetEnableRotation);
    RunOnRadarWith<UBOOL>(this, Stack, [](NCRadarMapCtrl* Radar, UBOOL bOn) { Radar->SetEnableRotation(bOn); });
    unguard;
}

void URadarMapCtrlHandle::execSetMagnification(FFrame& Stack, void* const)
{
    guard(URadarMapCtrlHandle::execSetMagnification);
    RunOnRadarWith<FLOAT>(this, Stack, [](NCRadarMapCtrl* Radar, FLOAT Rate) { Radar->SetMagnification(Rate); });
    unguard;
}

void URadarMapCtrlHandle::execSetMapInvisible(FFrame& Stack, void* const)
{
    guard(URadarMapCtrlHandle::execSetMapInvisible);
    RunOnRadarWith<UBOOL>(this, Stack, [](NCRadarMapCtrl* Radar, UBOOL bOn) { Radar->SetMapInvisible(bOn); });
    unguard;
}

void URadarMapCtrlHandle::execSwitchSingleMeshMode(FFrame& Stack, void* const)
{
    const UBOOL bOn = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    guard(URadarMapCtrlHandle::execSwitchSingleMeshMode);
    // The resolved window is not used afterwards: the flag goes to the console window, whether or
    // not the handle has a radar map as its target.
    ResolveTargetWnd();
    if (GConsoleWnd)
        GConsoleWnd->OnSwitchSingleMeshMode(bOn);
    unguard;
}

void URadarMapCtrlHandle::execRequestObjectAround(FFrame& Stack, void* const)
{
    const INT Type = ReadParam<INT>(Stack);
    const INT First = ReadParam<INT>(Stack);
    const INT Second = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(URadarMapCtrlHandle::execRequestObjectAround);
    ResolveTargetWnd();
    // A missing console window and a missing engine both end up as null here, and then no event is
    // sent.
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (!Engine)
        return;
    TArray<UGameEngine::FAroundObject> Found;
    // FLOAT holds whole numbers exactly only up to 16777216, so an INT of 16777217 would be passed
    // on as 16777216.
    Engine->GetObjectsAround(Type, static_cast<FLOAT>(First), static_cast<FLOAT>(Second), Found);
    for (const UGameEngine::FAroundObject& Object : Found)
    {
        // A new NCParam for each object keeps the fields of one out of the next event. Three found
        // objects give three events; an empty result gives none, and no event marks the end.
        NCParam Param;
        // This is the type the script asked for, echoed back, not a value read from the object.
        Param.AddParam(TEXT("Type"), Type);
        Param.AddParam(TEXT("ID"), Object.ID);
        Param.AddParam(TEXT("Name"), Object.Name);
        Param.AddParam(TEXT("X"), Object.Location.X);
        Param.AddParam(TEXT("Y"), Object.Location.Y);
        Param.AddParam(TEXT("Z"), Object.Location.Z);
        ExecuteUIEvent(RadarObjectAroundEvent, Param.GetText());
    }
    unguard;
}
