/*
 * Gives UI scripts playback control over a Flash control: loading a file, playing, pausing,
 * stopping, jumping to a frame and invoking a function in the movie. Each native finishes its
 * parameters first and then looks the control up anew through GetFlashCtrl, so no pointer is kept
 * between calls. Without a control, the natives that return something answer 0 or false, and the
 * others do nothing.
 */
#include "Handles/UFlashCtrlHandle.h"

#include "Binding/ScriptNative.h"
#include "Controls/NCFlashCtrl.h"

IMPLEMENT_SCRIPT_CLASS(UFlashCtrlHandle)
IMPLEMENT_SCRIPT_NATIVE(UFlashCtrlHandle, GetCurrentFrame)
IMPLEMENT_SCRIPT_NATIVE(UFlashCtrlHandle, GetTotalFrameCnt)
IMPLEMENT_SCRIPT_NATIVE(UFlashCtrlHandle, GotoFrame)
IMPLEMENT_SCRIPT_NATIVE(UFlashCtrlHandle, Invoke)
IMPLEMENT_SCRIPT_NATIVE(UFlashCtrlHandle, Pause)
IMPLEMENT_SCRIPT_NATIVE(UFlashCtrlHandle, Play)
IMPLEMENT_SCRIPT_NATIVE(UFlashCtrlHandle, SetFlashFile)
IMPLEMENT_SCRIPT_NATIVE(UFlashCtrlHandle, Stop)

NCFlashCtrl* UFlashCtrlHandle::GetFlashCtrl() const
{
    // Yields null when the target window is missing or is not a Flash control, so every caller
    // tests the result.
    return Cast<NCFlashCtrl>(GetTargetWnd());
}

void UFlashCtrlHandle::execGetCurrentFrame(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UFlashCtrlHandle::execGetCurrentFrame);
    NCFlashCtrl* Flash = GetFlashCtrl();
    // 0 is also the answer without a control, so it does not prove that a movie is at frame 0.
    ReturnValue<INT>(Result, Flash ? Flash->GetCurrentFrame() : 0);
    unguard;
}

void UFlashCtrlHandle::execGetTotalFrameCnt(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UFlashCtrlHandle::execGetTotalFrameCnt);
    NCFlashCtrl* Flash = GetFlashCtrl();
    ReturnValue<INT>(Result, Flash ? Flash->GetTotalFrameCnt() : 0);
    unguard;
}

void UFlashCtrlHandle::execGotoFrame(FFrame& Stack, void* const)
{
    const INT Frame = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UFlashCtrlHandle::execGotoFrame);
    // Frame is passed on unchecked; this native does not compare it with the total frame count.
    if (NCFlashCtrl* Flash = GetFlashCtrl())
        Flash->GotoFrame(Frame);
    unguard;
}

void UFlashCtrlHandle::execInvoke(FFrame& Stack, void* const Result)
{
    const FString Function = ReadParam<FString>(Stack);
    // Bound to the script's own map, not a copy, and taken second because the function name comes
    // first in the parameter order.
    TOutParam<FParamMap> Params(Stack);
    FinishParams(Stack);
    guard(UFlashCtrlHandle::execInvoke);
    NCFlashCtrl* Flash = GetFlashCtrl();
    ReturnValue<INT>(Result, Flash ? Flash->Invoke(Function, *Params) : 0);
    unguard;
}

void UFlashCtrlHandle::execPause(FFrame& Stack, void* const)
{
    FinishParams(Stack);
    guard(UFlashCtrlHandle::execPause);
    if (NCFlashCtrl* Flash = GetFlashCtrl())
        Flash->Pause();
    unguard;
}

void UFlashCtrlHandle::execPlay(FFrame& Stack, void* const)
{
    FinishParams(Stack);
    guard(UFlashCtrlHandle::execPlay);
    if (NCFlashCtrl* Flash = GetFlashCtrl())
        Flash->Play();
    unguard;
}

void UFlashCtrlHandle::execSetFlashFile(FFrame& Stack, void* const Result)
{
    const FString FileName = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UFlashCtrlHandle::execSetFlashFile);
    NCFlashCtrl* Flash = GetFlashCtrl();
    // False covers both a missing control and a file the control did not accept.
    ReturnBool(Result, Flash && Flash->SetFlashFile(FileName));
    unguard;
}

void UFlashCtrlHandle::execStop(FFrame& Stack, void* const)
{
    FinishParams(Stack);
    guard(UFlashCtrlHandle::execStop);
    if (NCFlashCtrl* Flash = GetFlashCtrl())
        Flash->Stop();
    unguard;
}
