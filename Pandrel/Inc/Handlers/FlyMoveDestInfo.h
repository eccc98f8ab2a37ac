// FlyMoveDestInfo: one destination of the player's fly move, in the server's order: the move it
// belongs to, its id (LandingDestinationID for the landing point), a further id the server sends,
// its position, and the mark placed in the world towards it (null while none is shown).
#pragma once

#include "Actor.h"

struct FlyMoveDestInfo
{
    static constexpr INT LandingDestinationID = -1;

    INT MoveID = 0;
    INT DestinationID = 0;
    INT ExtraID = 0;
    FVector Position;
    AActor* Mark = nullptr;
};
