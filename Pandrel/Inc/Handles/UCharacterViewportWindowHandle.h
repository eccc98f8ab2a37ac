// UCharacterViewportWindowHandle: the script handle of a character viewport: it spawns, shows and
// hides the previewed NPC, plays its animations and effects, and sets the model's offset and scale
// and the camera. Every native does nothing on a window that is not a character viewport.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UCharacterViewportWindowHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UCharacterViewportWindowHandle, UWindowHandle)

    void execAutoAttacking(FFrame& Stack, void* const Result);
    void execEndRotation(FFrame& Stack, void* const Result);
    void execEndZoom(FFrame& Stack, void* const Result);
    void execHideNPC(FFrame& Stack, void* const Result);
    void execPlayAnimation(FFrame& Stack, void* const Result);
    void execPlayAttackAnimation(FFrame& Stack, void* const Result);
    void execSetCameraDistance(FFrame& Stack, void* const Result);
    void execSetCharacterOffset(FFrame& Stack, void* const Result);
    void execSetCharacterOffsetX(FFrame& Stack, void* const Result);
    void execSetCharacterOffsetY(FFrame& Stack, void* const Result);
    void execSetCharacterOffsetZ(FFrame& Stack, void* const Result);
    void execSetCharacterScale(FFrame& Stack, void* const Result);
    // (int Yaw): the current camera yaw.
    void execSetCurrentRotation(FFrame& Stack, void* const Result);
    void execSetDragRotationRate(FFrame& Stack, void* const Result);
    void execSetNPCInfo(FFrame& Stack, void* const Result);
    // (int PresetID): the game data's preset: kind 0 sets the NPC, kind 2 the view (spawn
    // duration, offsets cut to integers, scale, yaw, distance, auto attack), kind 1 both.
    void execSetNPCViewportData(FFrame& Stack, void* const Result);
    // (float Duration): stored in the viewport; so is SetUISound's (int).
    void execSetSpawnDuration(FFrame& Stack, void* const Result);
    void execSetUISound(FFrame& Stack, void* const Result);
    void execShowNPC(FFrame& Stack, void* const Result);
    void execSpawnEffect(FFrame& Stack, void* const Result);
    void execSpawnNPC(FFrame& Stack, void* const Result);
    void execStartRotation(FFrame& Stack, void* const Result);
    void execStartZoom(FFrame& Stack, void* const Result);
};
