// FWorldPlayerPawn: the player's pawn as the engine has it (the first viewport's actor's), with
// the player's object id in the engine's world view, so that the console finds the player's
// record through the pawn as it does in the game. The viewport's actor lets the pawn go when it
// goes.
#pragma once

#include "Controller.h"
#include "PlayerPawn.h"
#include "UserRecord.h"
#include "WorldView.h"

struct FWorldPlayerPawn
{
    FWorldPlayerPawn() = default;
    FWorldPlayerPawn(UGameEngine& Engine, INT ObjectID) { Place(Engine, ObjectID); }
    ~FWorldPlayerPawn()
    {
        UViewport* Viewport = Engine ? Engine->GetFirstViewport() : nullptr;
        if (Viewport && Viewport->Actor && Viewport->Actor->Pawn == &Pawn)
            SetPlayerPawn(*Engine, nullptr);
    }
    FWorldPlayerPawn(const FWorldPlayerPawn&) = delete;
    FWorldPlayerPawn& operator=(const FWorldPlayerPawn&) = delete;

    // The pawn, given the object id, becomes the player's pawn and the id its player's.
    void Place(UGameEngine& InEngine, INT ObjectID)
    {
        Engine = &InEngine;
        Pawn.ObjectID = ObjectID;
        Engine->GetWorldView()->PlayerID = ObjectID;
        SetPlayerPawn(*Engine, &Pawn);
    }

    // The player's controller selects the actor (null: nothing).
    void Select(APawn* Target)
    {
        Pawn.Controller = &Controller;
        Controller.Pawn = &Pawn;
        Controller.Target = Target;
    }

    UGameEngine* Engine = nullptr;
    APawn Pawn;
    AController Controller;
};
