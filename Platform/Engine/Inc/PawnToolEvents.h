// Pawn events that the developer tools raise on pawns they spawn: the pawn's entry into the world.
// The stand-in records it as "SpawnEnterEvent" in the pawn's Calls.
#pragma once

#include "UserRecord.h"

inline void PawnSpawnEnterEvent(APawn& Pawn)
{
    Pawn.Calls.AddItem(TEXT("SpawnEnterEvent"));
}

