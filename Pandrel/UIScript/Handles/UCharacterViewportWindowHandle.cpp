// UCharacterViewportWindowHandle: the character viewport's natives. Each forwards to one
// operation of the viewport; SetNPCViewportData applies a preset of the game data.
#include "Handles/UCharacterViewportWindowHandle.h"

#include "Binding/ScriptNative.h"
#include "GameData.h"
#include "ItemWindows/NCCharacterViewportWnd.h"
#include "WindowNatives.h"

// The names bound here are the ones script calls, and some differ from the viewport's:
// SetCurrentRotation ends in SetCurrentCameraYaw and AutoAttacking in SetAutoAttacking.
IMPLEMENT_SCRIPT_CLASS(UCharacterViewportWindowHandle)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, AutoAttacking)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, EndRotation)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, EndZoom)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, HideNPC)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, PlayAnimation)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, PlayAttackAnimation)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, SetCameraDistance)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, SetCharacterOffset)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, SetCharacterOffsetX)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, SetCharacterOffsetY)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, SetCharacterOffsetZ)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, SetCharacterScale)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, SetCurrentRotation)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, SetDragRotationRate)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, SetNPCInfo)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, SetNPCViewportData)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, SetSpawnDuration)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, SetUISound)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, ShowNPC)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, SpawnEffect)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, SpawnNPC)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, StartRotation)
IMPLEMENT_SCRIPT_NATIVE(UCharacterViewportWindowHandle, StartZoom)

using namespace WindowNatives;

namespace
{
// Kind 0 sets the NPC, kind 2 the view, kind 1 both; the offsets are cut toward zero.
void ApplyNpcViewportData(NCCharacterViewportWnd& Viewport, INT PresetID)
{
    // Absent game data and a lookup that gives no preset both end as null here, and the viewport
    // then keeps its current state.
    const FQvNpcViewportData* Preset = GQvGameData ? GQvGameData->GetNpcViewportData(PresetID) : nullptr;
    if (!Preset)
        return;
    // Traced by kind: 0 sets the NPC and returns at the next test; 1 sets the NPC and goes on to
    // the view; 2 skips this call and sets the view; 3 or any other number changes nothing.
    if (Preset->Kind == 0 || Preset->Kind == 1)
        Viewport.SetNPCInfo(Preset->NpcID);
    // Kind 0 stops here with its NPC set, so this function leaves the offsets, scale and camera as
    // they were.
    if (Preset->Kind != 1 && Preset->Kind != 2)
        return;
    // From here on the settings are replaced as a group: each one below is written from the
    // preset, zeros included, so values set earlier through the single natives for them do not
    // survive.
    Viewport.SetSpawnDuration(Preset->SpawnDuration);
    // The cast drops the fraction: 12.9 becomes 12 and -3.7 becomes -3. The script natives for
    // single axes pass whole numbers too.
    Viewport.SetCharacterOffsetX(static_cast<INT>(Preset->OffsetX));
    Viewport.SetCharacterOffsetY(static_cast<INT>(Preset->OffsetY));
    Viewport.SetCharacterOffsetZ(static_cast<INT>(Preset->OffsetZ));
    Viewport.SetCharacterScale(Preset->Scale);
    // The same viewport call that execSetCurrentRotation makes, so a later script call replaces
    // the preset's yaw.
    Viewport.SetCurrentCameraYaw(Preset->CameraYaw);
    Viewport.SetCameraDistance(Preset->CameraDistance);
    // Turns the stored flag into a plain true or false; any non-zero value counts as true.
    Viewport.SetAutoAttacking(Preset->bAutoAttacking != 0);
}
}

// RunOnControlWith reads one script parameter of the named type, here UBOOL, and passes it to the
// lambda together with the viewport. The type in the template argument and the one in the lambda
// must stay the same.
void UCharacterViewportWindowHandle::execAutoAttacking(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execAutoAttacking);
    RunOnControlWith<NCCharacterViewportWnd, UBOOL>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const UBOOL& Value) { V->SetAutoAttacking(Value); });
    unguard;
}

void UCharacterViewportWindowHandle::execEndRotation(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execEndRotation);
    RunOnControl<NCCharacterViewportWnd>(Stack, HandleWindow(this), [](NCCharacterViewportWnd* V) { V->EndRotation(); });
    unguard;
}

// Script passes no value, so the plain RunOnControl is enough; it still has to finish the script
// call's parameters.
void UCharacterViewportWindowHandle::execEndZoom(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execEndZoom);
    RunOnControl<NCCharacterViewportWnd>(Stack, HandleWindow(this), [](NCCharacterViewportWnd* V) { V->EndZoom(); });
    unguard;
}

// Takes a FLOAT, as execShowNPC does, and hands it to the viewport unchanged.
void UCharacterViewportWindowHandle::execHideNPC(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execHideNPC);
    RunOnControlWith<NCCharacterViewportWnd, FLOAT>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const FLOAT& Value) { V->HideNPC(Value); });
    unguard;
}

// The animation is chosen by number. No range is tested here, so the value reaches PlayAnimation
// just as script gave it.
void UCharacterViewportWindowHandle::execPlayAnimation(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execPlayAnimation);
    RunOnControlWith<NCCharacterViewportWnd, INT>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const INT& Value) { V->PlayAnimation(Value); });
    unguard;
}

// Same shape as execPlayAnimation, but it ends in a separate viewport method; the number is passed
// on untested as well.
void UCharacterViewportWindowHandle::execPlayAttackAnimation(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execPlayAttackAnimation);
    RunOnControlWith<NCCharacterViewportWnd, INT>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const INT& Value) { V->PlayAttackAnimation(Value); });
    unguard;
}

// The parameter is an INT, so script can set whole distances only. ApplyNpcViewportData calls the
// same setter.
void UCharacterViewportWindowHandle::execSetCameraDistance(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execSetCameraDistance);
    RunOnControlWith<NCCharacterViewportWnd, INT>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const INT& Value) { V->SetCameraDistance(Value); });
    unguard;
}

// Takes all three axes at once as an FVector, whose parts are floats, so unlike the X, Y and Z
// natives it can carry fractions to the viewport.
void UCharacterViewportWindowHandle::execSetCharacterOffset(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execSetCharacterOffset);
    RunOnControlWith<NCCharacterViewportWnd, FVector>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const FVector& Value) { V->SetCharacterOffset(Value); });
    unguard;
}

// Changes one axis with a whole number. ApplyNpcViewportData uses the same setter, so whichever of
// the two runs last decides.
void UCharacterViewportWindowHandle::execSetCharacterOffsetX(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execSetCharacterOffsetX);
    RunOnControlWith<NCCharacterViewportWnd, INT>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const INT& Value) { V->SetCharacterOffsetX(Value); });
    unguard;
}

void UCharacterViewportWindowHandle::execSetCharacterOffsetY(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execSetCharacterOffsetY);
    RunOnControlWith<NCCharacterViewportWnd, INT>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const INT& Value) { V->SetCharacterOffsetY(Value); });
    unguard;
}

void UCharacterViewportWindowHandle::execSetCharacterOffsetZ(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execSetCharacterOffsetZ);
    RunOnControlWith<NCCharacterViewportWnd, INT>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const INT& Value) { V->SetCharacterOffsetZ(Value); });
    unguard;
}

// The scale is read as a FLOAT, so script can give fractions such as 0.5.
void UCharacterViewportWindowHandle::execSetCharacterScale(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execSetCharacterScale);
    RunOnControlWith<NCCharacterViewportWnd, FLOAT>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const FLOAT& Value) { V->SetCharacterScale(Value); });
    unguard;
}

// Whatever the native's name suggests, the number goes to the camera yaw setter, the one a
// preset's CameraYaw goes to.
void UCharacterViewportWindowHandle::execSetCurrentRotation(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execSetCurrentRotation);
    RunOnControlWith<NCCharacterViewportWnd, INT>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const INT& Value) { V->SetCurrentCameraYaw(Value); });
    unguard;
}

void UCharacterViewportWindowHandle::execSetDragRotationRate(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execSetDragRotationRate);
    RunOnControlWith<NCCharacterViewportWnd, INT>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const INT& Value) { V->SetDragRotationRate(Value); });
    unguard;
}

// Calls the NPC setter alone, as a preset of kind 0 does; the offsets, scale and camera are not
// written here.
void UCharacterViewportWindowHandle::execSetNPCInfo(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execSetNPCInfo);
    RunOnControlWith<NCCharacterViewportWnd, INT>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const INT& Value) { V->SetNPCInfo(Value); });
    unguard;
}

// The parameter is a preset number, not an NPC number: the NPC comes from the preset's NpcID. *V
// is dereferenced without a test, which relies on RunOnControlWith calling the lambda with a real
// viewport.
void UCharacterViewportWindowHandle::execSetNPCViewportData(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execSetNPCViewportData);
    RunOnControlWith<NCCharacterViewportWnd, INT>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const INT& Value) { ApplyNpcViewportData(*V, Value); });
    unguard;
}

// A preset of kind 1 or 2 writes this duration too, so a value set here is replaced by the next
// such preset.
void UCharacterViewportWindowHandle::execSetSpawnDuration(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execSetSpawnDuration);
    RunOnControlWith<NCCharacterViewportWnd, FLOAT>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const FLOAT& Value) { V->SetSpawnDuration(Value); });
    unguard;
}

void UCharacterViewportWindowHandle::execSetUISound(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execSetUISound);
    RunOnControlWith<NCCharacterViewportWnd, INT>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const INT& Value) { V->SetUISound(Value); });
    unguard;
}

void UCharacterViewportWindowHandle::execShowNPC(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execShowNPC);
    RunOnControlWith<NCCharacterViewportWnd, FLOAT>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const FLOAT& Value) { V->ShowNPC(Value); });
    unguard;
}

// The effect is chosen by a string; the lambda takes it by reference, which spares another copy.
void UCharacterViewportWindowHandle::execSpawnEffect(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execSpawnEffect);
    RunOnControlWith<NCCharacterViewportWnd, FString>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const FString& Value) { V->SpawnEffect(Value); });
    unguard;
}

// Takes nothing from script, not even an NPC number; that is passed separately, by execSetNPCInfo
// or a preset.
void UCharacterViewportWindowHandle::execSpawnNPC(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execSpawnNPC);
    RunOnControl<NCCharacterViewportWnd>(Stack, HandleWindow(this), [](NCCharacterViewportWnd* V) { V->SpawnNPC(); });
    unguard;
}

// The script parameter is an INT used as a flag: 0 passes false, 1 or any other number passes
// true. execEndRotation is the matching end call.
void UCharacterViewportWindowHandle::execStartRotation(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execStartRotation);
    RunOnControlWith<NCCharacterViewportWnd, INT>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const INT& Value) { V->StartRotation(Value != 0); });
    unguard;
}

// Uses the same INT flag as execStartRotation: 0 gives false and, say, -1 gives true.
void UCharacterViewportWindowHandle::execStartZoom(FFrame& Stack, void* const)
{
    guard(UCharacterViewportWindowHandle::execStartZoom);
    RunOnControlWith<NCCharacterViewportWnd, INT>(Stack, HandleWindow(this),
                                                  [](NCCharacterViewportWnd* V, const INT& Value) { V->StartZoom(Value != 0); });
    unguard;
}
