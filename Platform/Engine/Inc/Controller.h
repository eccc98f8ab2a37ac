// AController: what drives a pawn in the world, as the lobby uses it: the class of the pawn it
// drives, the pawn, the lobby state the lobby's scenes read, and the walks it is sent on
// (MoveTo, recorded).
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Malloc.h"
#include "String.h"

class APawn;

class CORE_API AController
{
public:
    DECLARE_GMALLOC_NEW

    // One walk: where to and at which speed.
    struct FMove
    {
        FVector Target;
        FLOAT Speed = 0.f;
    };

    // Walks the pawn to the target (the engine's own path and focus arguments are not used by
    // the UI and are left out).
    void MoveTo(const FVector& Target, FLOAT Speed) { Moves.AddItem(FMove{Target, Speed}); }

    FString ClassName;
    FString PawnClassName;
    APawn* Pawn = nullptr;
    // The lobby state of the character (1 standing, 2 disciplined), and the flag after it.
    BYTE LobbyState = 0;
    BYTE LobbyFlag = 0;
    BYTE Role = 0;
    TArray<FMove> Moves;
    // The controller's flag word; KeepsDisguiseFlag: the character it drives keeps showing its
    // virtual name.
    static constexpr DWORD KeepsDisguiseFlag = 0x80000;
    // ReleasePawnFlag: the controller lets its pawn go (set before a test pawn is destroyed).
    static constexpr DWORD ReleasePawnFlag = 0x4;
    DWORD ControllerFlags = 0;
    // The actor the controller targets; null for none. Not owned. SetTarget is the engine's
    // operation that aims the controller at a pawn.
    APawn* Target = nullptr;
    void SetTarget(APawn* NewTarget) { Target = NewTarget; }
    // A preview's controller repeats attack animations.
    UBOOL bAutoAttack = 0;
    UBOOL IsPlayerController() const { return ClassName.Equals(TEXT("Engine.PlayerController")); }
    // Set: the pawn's store balloons are not shown.
    BYTE bBalloonSuppressed = 0;
    // Orders of the developer tools, recorded in Calls: the step before a magic action
    // ("PreMagicAction") and stopping the controller ("Stop"). The attack-order flags (in
    // ControllerFlags) mark a plain attack ordered by a tool.
    static constexpr DWORD AttackOrderFlags = 0x100000 | 0x200000;
    void PreMagicAction() { Calls.AddItem(TEXT("PreMagicAction")); }
    void Stop() { Calls.AddItem(TEXT("Stop")); }
    TArray<FString> Calls;
};
