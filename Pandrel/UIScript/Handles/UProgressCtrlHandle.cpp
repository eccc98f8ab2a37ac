/*
 * Drives a progress control from script: starting, stopping, resuming and resetting it, and
 * setting its times and textures. The natives differ only in the parameters they read and the one
 * control call they make, which they pass as a lambda to a shared helper. RunOnProgress ends the
 * parameter list and resolves the control, so a native must read its own parameters before calling
 * it.
 */
#include "Handles/UProgressCtrlHandle.h"

#include "Binding/ScriptNative.h"
#include "Controls/NCProgressCtrl.h"

IMPLEMENT_SCRIPT_CLASS(UProgressCtrlHandle)
IMPLEMENT_SCRIPT_NATIVE(UProgressCtrlHandle, Reset)
IMPLEMENT_SCRIPT_NATIVE(UProgressCtrlHandle, Resume)
IMPLEMENT_SCRIPT_NATIVE(UProgressCtrlHandle, SetBackTex)
IMPLEMENT_SCRIPT_NATIVE(UProgressCtrlHandle, SetBarTex)
IMPLEMENT_SCRIPT_NATIVE(UProgressCtrlHandle, SetPos)
IMPLEMENT_SCRIPT_NATIVE(UProgressCtrlHandle, SetProgressTime)
IMPLEMENT_SCRIPT_NATIVE(UProgressCtrlHandle, Start)
IMPLEMENT_SCRIPT_NATIVE(UProgressCtrlHandle, Stop)

namespace
{
// A native without parameters that runs Action on the handle's progress control.
template <typename TAction>
void RunOnProgress(UProgressCtrlHandle* Handle, FFrame& Stack, TAction Action)
{
    // The list is ended before the control is resolved, so the stack is left in the same state
    // whether or not Action runs.
    FinishParams(Stack);
    if (NCProgressCtrl* Progress = Handle->ResolveTarget<NCProgressCtrl>())
        Action(Progress);
}

// A native with three texture names.
template <typename TAction>
void RunWithTextures(UProgressCtrlHandle* Handle, FFrame& Stack, TAction Action)
{
    // Separate statements fix the reading order as left, middle, right. As arguments of one call,
    // C++ would leave their order open and the names could be swapped.
    const FString Left = ReadParam<FString>(Stack);
    const FString Middle = ReadParam<FString>(Stack);
    const FString Right = ReadParam<FString>(Stack);
    // Capturing by reference is enough, since the lambda is called before this function returns
    // and the three strings are still alive.
    RunOnProgress(Handle, Stack, [&](NCProgressCtrl* Progress) { Action(Progress, Left, Middle, Right); });
}
}

void UProgressCtrlHandle::execReset(FFrame& Stack, void* const)
{
    guard(UProgressCtrlHandle::execReset);
    RunOnProgress(this, Stack, [](NCProgressCtrl* Progress) { Progress->Reset(); });
    unguard;
}

void UProgressCtrlHandle::execResume(FFrame& Stack, void* const)
{
    guard(UProgressCtrlHandle::execResume);
    RunOnProgress(this, Stack, [](NCProgressCtrl* Progress) { Progress->Resume(); });
    unguard;
}

void UProgressCtrlHandle::execStart(FFrame& Stack, void* const)
{
    guard(UProgressCtrlHandle::execStart);
    RunOnProgress(this, Stack, [](NCProgressCtrl* Progress) { Progress->Start(); });
    unguard;
}

void UProgressCtrlHandle::execStop(FFrame& Stack, void* const)
{
    guard(UProgressCtrlHandle::execStop);
    RunOnProgress(this, Stack, [](NCProgressCtrl* Progress) { Progress->Stop(); });
    unguard;
}

void UProgressCtrlHandle::execSetBackTex(FFrame& Stack, void* const)
{
    guard(UProgressCtrlHandle::execSetBackTex);
    RunWithTextures(this, Stack, [](NCProgressCtrl* Progress, const FString& L, const FString& M, const FString& R) {
        Progress->SetBackTexture(L, M, R);
    });
    unguard;
}

void UProgressCtrlHandle::execSetBarTex(FFrame& Stack, void* const)
{
    guard(UProgressCtrlHandle::execSetBarTex);
    RunWithTextures(this, Stack, [](NCProgressCtrl* Progress, const FString& L, const FString& M, const FString& R) {
        Progress->SetBarTexture(L, M, R);
    });
    unguard;
}

void UProgressCtrlHandle::execSetPos(FFrame& Stack, void* const)
{
    // Read before RunOnProgress, which ends the parameter list. The lambda captures the number by
    // value.
    const INT Remaining = ReadParam<INT>(Stack);
    guard(UProgressCtrlHandle::execSetPos);
    // The script's signed number becomes unsigned: 1500 stays 1500, while -1 would arrive as
    // 4294967295.
    RunOnProgress(this, Stack,
                  [Remaining](NCProgressCtrl* Progress) { Progress->SetPos(static_cast<DWORD>(Remaining)); });
    unguard;
}

void UProgressCtrlHandle::execSetProgressTime(FFrame& Stack, void* const)
{
    // Follows the same path as SetPos, with the same signed to unsigned conversion, but sets the
    // total time and not the position.
    const INT Total = ReadParam<INT>(Stack);
    guard(UProgressCtrlHandle::execSetProgressTime);
    RunOnProgress(this, Stack,
                  [Total](NCProgressCtrl* Progress) { Progress->SetProgressTime(static_cast<DWORD>(Total)); });
    unguard;
}
