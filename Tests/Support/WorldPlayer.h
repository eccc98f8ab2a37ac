// FWorldPlayerPawn: the player's pawn in the engine's world view, with the player's object id, so
// that the console finds the player's record through the pawn as it does in the game. The world
// view forgets the pawn when it goes.
#pragma once

#include "Controller.h"
#include "UserRecord.h"
#include "WorldView.h"

struct FWorldPlayerPawn
{
    FWorldPlayerPawn() = default;
    FWorldPlayerPawn(FQvWorldView& World, INT ObjectID) { Place(World, ObjectID); }
    ~FWorldPlayerPawn()
    {
        if (World && World->PlayerPawn == &Pawn)
            World->PlayerPawn = nullptr;
    }
    FWorldPlayerPawn(const FWorldPlayerPawn&) = delete;
    FWorldPlayerPawn& operator=(const FWorldPlayerPawn&) = delete;

    // The pawn, given the object id, becomes the world's player pawn and the id its player's.
    void Place(FQvWorldView& InWorld, INT ObjectID)
    {
        World = &InWorld;
        Pawn.ObjectID = ObjectID;
        World->PlayerID = ObjectID;
        World->PlayerPawn = &Pawn;
    }

    // The player's controller selects the actor (null: nothing).
    void Select(APawn* Target)
    {
        Pawn.Controller = &Controller;
        Controller.Pawn = &Pawn;
        Controller.Target = Target;
    }

    FQvWorldView* World = nullptr;
    APawn Pawn;
    AController Controller;
};
