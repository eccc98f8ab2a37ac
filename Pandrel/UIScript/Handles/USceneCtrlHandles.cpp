// The handles of the cut-scene editor's item controls: two natives each, which hand a step index
// to the bound control.
#include "Binding/ScriptNative.h"
#include "Handles/USceneCameraCtrlHandle.h"
#include "Handles/USceneMusicCtrlHandle.h"
#include "Handles/USceneNpcCtrlHandle.h"
#include "Handles/UScenePcCtrlHandle.h"
#include "Handles/USceneScreenCtrlHandle.h"
#include "Tools/NCSceneCtrls.h"

// Each native named in this block is served by the method of the same name with an exec prefix:
// UpdateCameraData runs execUpdateCameraData. Renaming one side means renaming the other.
IMPLEMENT_SCRIPT_CLASS(USceneCameraCtrlHandle)
IMPLEMENT_SCRIPT_CLASS(USceneMusicCtrlHandle)
IMPLEMENT_SCRIPT_CLASS(USceneNpcCtrlHandle)
IMPLEMENT_SCRIPT_CLASS(UScenePcCtrlHandle)
IMPLEMENT_SCRIPT_CLASS(USceneScreenCtrlHandle)
IMPLEMENT_SCRIPT_NATIVE(USceneCameraCtrlHandle, UpdateCameraData)
IMPLEMENT_SCRIPT_NATIVE(USceneCameraCtrlHandle, SaveCameraData)
IMPLEMENT_SCRIPT_NATIVE(USceneMusicCtrlHandle, UpdateMusicData)
IMPLEMENT_SCRIPT_NATIVE(USceneMusicCtrlHandle, SaveMusicData)
IMPLEMENT_SCRIPT_NATIVE(USceneNpcCtrlHandle, UpdateNpcData)
IMPLEMENT_SCRIPT_NATIVE(USceneNpcCtrlHandle, SaveNpcData)
IMPLEMENT_SCRIPT_NATIVE(UScenePcCtrlHandle, UpdatePcData)
IMPLEMENT_SCRIPT_NATIVE(UScenePcCtrlHandle, SavePcData)
IMPLEMENT_SCRIPT_NATIVE(USceneScreenCtrlHandle, UpdateScreenData)
IMPLEMENT_SCRIPT_NATIVE(USceneScreenCtrlHandle, SaveScreenData)

namespace
{
// Reads the step index and gives it to Operation of the handle's bound window when that is a
// TCtrl; the window is not looked up by name.
template <typename TCtrl>
void RunOnSceneCtrl(UWindowHandle& Handle, FFrame& Stack, void (TCtrl::*Operation)(INT))
{
    // The index is handed on unchanged. There is no range check on this side, so a negative or too
    // large step reaches the control as it is.
    const INT Index = ReadParam<INT>(Stack);
    // The parameter list is closed before the window is tested, so the script's argument is
    // consumed even if nothing is done with it.
    FinishParams(Stack);
    // A bound window of another control type fails the cast, and the call then ends without
    // telling the script.
    if (TCtrl* Ctrl = Cast<TCtrl>(Handle.GetTargetWnd()))
        (Ctrl->*Operation)(Index);
}
}

// TCtrl is never written out: it is deduced from the class that declares the method behind the
// member pointer. If UpdateCameraData moved to a shared base class, the deduced type would become
// that base, and the cast would accept each control derived from it.
void USceneCameraCtrlHandle::execUpdateCameraData(FFrame& Stack, void* const)
{
    // guard opens a block that unguard closes and records the method name for the engine's call
    // trace on a failure, so the two must stay paired and the name should follow the method.
    guard(USceneCameraCtrlHandle::execUpdateCameraData);
    RunOnSceneCtrl(*this, Stack, &NCSceneCameraCtrl::UpdateCameraData);
    unguard;
}

// Saving takes the same path as updating, with the same kind of index; only the member pointer
// differs.
void USceneCameraCtrlHandle::execSaveCameraData(FFrame& Stack, void* const)
{
    guard(USceneCameraCtrlHandle::execSaveCameraData);
    RunOnSceneCtrl(*this, Stack, &NCSceneCameraCtrl::SaveCameraData);
    unguard;
}

void USceneMusicCtrlHandle::execUpdateMusicData(FFrame& Stack, void* const)
{
    guard(USceneMusicCtrlHandle::execUpdateMusicData);
    RunOnSceneCtrl(*this, Stack, &NCSceneMusicCtrl::UpdateMusicData);
    unguard;
}

void USceneMusicCtrlHandle::execSaveMusicData(FFrame& Stack, void* const)
{
    guard(USceneMusicCtrlHandle::execSaveMusicData);
    RunOnSceneCtrl(*this, Stack, &NCSceneMusicCtrl::SaveMusicData);
    unguard;
}

void USceneNpcCtrlHandle::execUpdateNpcData(FFrame& Stack, void* const)
{
    guard(USceneNpcCtrlHandle::execUpdateNpcData);
    RunOnSceneCtrl(*this, Stack, &NCSceneNpcCtrl::UpdateNpcData);
    unguard;
}

// The handle class does not limit the window type. The cast inside RunOnSceneCtrl does that, so a
// handle bound to a camera control saves nothing here.
void USceneNpcCtrlHandle::execSaveNpcData(FFrame& Stack, void* const)
{
    guard(USceneNpcCtrlHandle::execSaveNpcData);
    RunOnSceneCtrl(*this, Stack, &NCSceneNpcCtrl::SaveNpcData);
    unguard;
}

void UScenePcCtrlHandle::execUpdatePcData(FFrame& Stack, void* const)
{
    guard(UScenePcCtrlHandle::execUpdatePcData);
    RunOnSceneCtrl(*this, Stack, &NCScenePcCtrl::UpdatePcData);
    unguard;
}

void UScenePcCtrlHandle::execSavePcData(FFrame& Stack, void* const)
{
    guard(UScenePcCtrlHandle::execSavePcData);
    RunOnSceneCtrl(*this, Stack, &NCScenePcCtrl::SavePcData);
    unguard;
}

void USceneScreenCtrlHandle::execUpdateScreenData(FFrame& Stack, void* const)
{
    guard(USceneScreenCtrlHandle::execUpdateScreenData);
    RunOnSceneCtrl(*this, Stack, &NCSceneScreenCtrl::UpdateScreenData);
    unguard;
}

void USceneScreenCtrlHandle::execSaveScreenData(FFrame& Stack, void* const)
{
    guard(USceneScreenCtrlHandle::execSaveScreenData);
    RunOnSceneCtrl(*this, Stack, &NCSceneScreenCtrl::SaveScreenData);
    unguard;
}
