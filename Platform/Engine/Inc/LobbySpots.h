// The lobby map's spots, from the game data: where each lobby character stands and which way it
// faces. Spot k belongs to lobby character k; the last spot is also the front spot to which the
// selected character walks. The host (or a test) may set other spots.
#pragma once

#include "CoreRecords.h"
#include "CoreTypes.h"

struct FLobbySpot
{
    FLOAT X = 0.f, Y = 0.f, Z = 0.f;
    FLOAT Yaw = 0.f;
    FVector Location() const { return FVector{X, Y, Z}; }
};

constexpr INT MAX_SELECT_SLOT_NUM = 8;
constexpr INT LobbyFrontSpot = MAX_SELECT_SLOT_NUM - 1;

CORE_API extern FLobbySpot GQvLobbySpots[MAX_SELECT_SLOT_NUM];
// Puts the start-up spots back.
CORE_API void appResetLobbySpots();
