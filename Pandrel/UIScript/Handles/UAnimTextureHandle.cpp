// UAnimTextureHandle: the animated texture control's natives.
#include "Handles/UAnimTextureHandle.h"

#include "Binding/ScriptNative.h"
#include "ItemWindows/NCAnimTextureCtrl.h"
#include "WindowNatives.h"

// Registers the class and binds the native names to their exec methods, so a new native needs a
// line here besides its definition.
IMPLEMENT_SCRIPT_CLASS(UAnimTextureHandle)
IMPLEMENT_SCRIPT_NATIVE(UAnimTextureHandle, Pause)
IMPLEMENT_SCRIPT_NATIVE(UAnimTextureHandle, Play)
IMPLEMENT_SCRIPT_NATIVE(UAnimTextureHandle, SetLoopCount)
IMPLEMENT_SCRIPT_NATIVE(UAnimTextureHandle, SetTimes)
IMPLEMENT_SCRIPT_NATIVE(UAnimTextureHandle, Stop)

using namespace WindowNatives;

// Hands Stack over whole: RunOnControl finishes the parameters, so nothing here may read from
// Stack first. The lambda runs on the control that HandleWindow(this) leads to.
void UAnimTextureHandle::execPause(FFrame& Stack, void* const)
{
    guard(UAnimTextureHandle::execPause);
    RunOnControl<NCAnimTextureCtrl>(Stack, HandleWindow(this), [](NCAnimTextureCtrl* Anim) { Anim->Pause(); });
    unguard;
}

void UAnimTextureHandle::execPlay(FFrame& Stack, void* const)
{
    guard(UAnimTextureHandle::execPlay);
    RunOnControl<NCAnimTextureCtrl>(Stack, HandleWindow(this), [](NCAnimTextureCtrl* Anim) { Anim->Play(); });
    unguard;
}

// The INT template argument is the type the one script parameter is read as, so it has to match
// the script declaration and the lambda's second parameter.
void UAnimTextureHandle::execSetLoopCount(FFrame& Stack, void* const)
{
    guard(UAnimTextureHandle::execSetLoopCount);
    RunOnControlWith<NCAnimTextureCtrl, INT>(Stack, HandleWindow(this),
                                             [](NCAnimTextureCtrl* Anim, INT Count) { Anim->SetLoopCount(Count); });
    unguard;
}

// Same path as execSetLoopCount, but the parameter is read as a FLOAT, so fractions reach the
// control.
void UAnimTextureHandle::execSetTimes(FFrame& Stack, void* const)
{
    guard(UAnimTextureHandle::execSetTimes);
    RunOnControlWith<NCAnimTextureCtrl, FLOAT>(Stack, HandleWindow(this),
                                               [](NCAnimTextureCtrl* Anim, FLOAT Speed) { Anim->SetTimes(Speed); });
    unguard;
}

void UAnimTextureHandle::execStop(FFrame& Stack, void* const)
{
    guard(UAnimTextureHandle::execStop);
    RunOnControl<NCAnimTextureCtrl>(Stack, HandleWindow(this), [](NCAnimTextureCtrl* Anim) { Anim->Stop(); });
    unguard;
}
