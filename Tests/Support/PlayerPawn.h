// SetPlayerPawn: the pawn becomes the player's pawn as the engine has it, the pawn of the first
// viewport's actor. A viewport without an actor is given the player's controller kept here
// (fresh each time); null takes the pawn away, and that controller with it.
#pragma once

#include "GameEngine.h"
#include "PlayerController.h"
#include "Viewport.h"

inline AQuorvanePlayerController& KeptPlayerController()
{
    static AQuorvanePlayerController Controller;
    return Controller;
}

inline void SetPlayerPawn(UGameEngine& Engine, APawn* Pawn)
{
    UViewport* Viewport = Engine.GetFirstViewport();
    if (!Viewport)
        return;
    AQuorvanePlayerController& Kept = KeptPlayerController();
    if (!Viewport->Actor && Pawn)
    {
        Kept = AQuorvanePlayerController();
        Viewport->Actor = &Kept;
    }
    if (Viewport->Actor)
        Viewport->Actor->Pawn = Pawn;
    if (!Pawn && Viewport->Actor == &Kept)
        Viewport->Actor = nullptr;
}
