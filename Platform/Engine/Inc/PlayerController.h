// AQuorvanePlayerController: the local player's controller, as the UI reads it: its UI flags and
// its camera. The host (or a test) sets them.
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Malloc.h"
#include "Name.h"
#include "String.h"

class APawn;
class UViewport;

class AQuorvanePlayerController
{
public:
    DECLARE_GMALLOC_NEW

    // The UI flag bit that makes the UI inactive: it routes no mouse moves.
    static constexpr BYTE UIInactiveFlag = 0x20;

    UBOOL IsUIInactive() const { return (UIFlags & UIInactiveFlag) != 0; }

    // The control flag bits that keep the shortcut keys from the UI.
    static constexpr DWORD ShortcutBlockFlags = 0x400 | 0x800;
    DWORD ControlFlags = 0;

    BYTE UIFlags = 0;
    // The zone name shown is looked up again (after the game data's language changed); the calls
    // are counted.
    void InvalidateZoneName() { ++ZoneNameInvalidations; }
    INT ZoneNameInvalidations = 0;
    // How the player's pawn holds itself: 1 standing, other values sitting or lying.
    static constexpr BYTE StandingPosture = 1;
    BYTE Posture = StandingPosture;
    // Where the camera stands and looks, and its field of view in degrees.
    FVector Location;
    FRotator Rotation;
    FLOAT FovAngle = 90.f;
    // The yaw of the pawn the controller drives, when it drives one.
    UBOOL bHasPawn = 0;
    INT PawnYaw = 0;
    // The pawn the controller drives and the actor it targets; null for none. Not owned.
    APawn* Pawn = nullptr;
    APawn* Target = nullptr;
    // What the camera looks through: the controller itself (a free camera) or a pawn; each
    // change kept in ViewTargets as "Controller" or the pawn's object id.
    void SetViewTarget(const AQuorvanePlayerController*) { ViewTargets.AddItem(TEXT("Controller")); }
    void SetViewTarget(const APawn* Target);
    TArray<FString> ViewTargets;
    // The actor under the pointer as the controller last picked it; null for none. Not owned.
    APawn* PickedActor = nullptr;
    // The viewport the controller plays in; null for none. Not owned.
    UViewport* Player = nullptr;
    // The controller's own hiding of its pawn (observer modes): the last value asked.
    void HideMyPawn(INT bHide) { bPawnHidden = bHide; }
    INT bPawnHidden = 0;

    // The camera values that bound commands turn: roll, the three perspective values, the camera
    // speed, the view-height adjustment, and the camera-mode switch with its selection.
    INT Roll = 0;
    FLOAT Perspective[3] = {1.f, 1.f, 1.f};
    FLOAT CameraSpeed = 0.f;
    FLOAT ViewHeightAdjust = 0.f;
    UBOOL bCameraMode = 0;
    INT CameraModeSelection = 0;
    // The control flag that keeps the pawn from changing its air speed, the state flag that
    // forbids it, and the movement mode (0, 2 and 4 are on the ground).
    static constexpr DWORD AirSpeedLockControlFlag = 0x1000;
    static constexpr DWORD AirSpeedLockStateFlag = 0x80000;
    DWORD StateFlags = 0;
    BYTE MovementMode = 0;
    // The controlled pawn's maximum air speed; kept here, as the pawn's.
    FLOAT PawnMaxAirSpeed = 0.f;
    // The controller's own turning of its pawn: the mode (0x8000 turns the pawn back by itself)
    // and the range within which it does.
    INT AutoTurnMode = 0;
    FLOAT AutoTurnRange = 0.f;
    // The camera's farthest zoom and its two distances (the one asked and the one reached), and
    // the control flag of the attack mode the pawn viewer toggles.
    FLOAT MaxZoomDistance = 250.f;
    FLOAT CameraDistances[2] = {250.f, 250.f};
    static constexpr DWORD AttackModeFlag = 0x100000;

    // The lobby map's scene events, each kept as a line: "TriggerEvent <name> <with instigator>"
    // and "NextSceneEvent <first> <second> <value>".
    void eventTriggerEvent(FName EventName, const AQuorvanePlayerController* Instigator)
    {
        Events.AddItem(FString::Printf(TEXT("TriggerEvent %s %d"), *EventName, Instigator ? 1 : 0));
    }
    void eventNextSceneEvent(FName First, FName Second, DWORD Value)
    {
        Events.AddItem(FString::Printf(TEXT("NextSceneEvent %s %s %u"), *First, *Second, Value));
    }
    TArray<FString> Events;

    // Fly move: the controller's default group fixed for the flight and its own walk stopped,
    // each kept in MoveCalls ("SetFixedDefaultGroupNo 4 1", "ClearMoving").
    void SetFixedDefaultGroupNo(INT Group, INT bFixed)
    {
        MoveCalls.AddItem(FString::Printf(TEXT("SetFixedDefaultGroupNo %d %d"), Group, bFixed));
    }
    void ClearMoving() { MoveCalls.AddItem(TEXT("ClearMoving")); }
    TArray<FString> MoveCalls;

    // The pawn the controller takes over for the pawn viewer (each taking kept in MoveCalls as
    // "Possess <object id>").
    void Possess(APawn* NewPawn);
};
