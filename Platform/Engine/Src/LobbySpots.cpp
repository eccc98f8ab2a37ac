#include "LobbySpots.h"

namespace
{
// A half circle of seven places facing the camera, and the front spot before them.
constexpr FLobbySpot LobbySpotsAtStart[MAX_SELECT_SLOT_NUM] = {
    {-300.f, -420.f, 0.f, 16384.f}, {-200.f, -300.f, 0.f, 16384.f}, {-100.f, -180.f, 0.f, 16384.f},
    {0.f, -60.f, 0.f, 16384.f},     {-100.f, 60.f, 0.f, 16384.f},   {-200.f, 180.f, 0.f, 16384.f},
    {-300.f, 300.f, 0.f, 16384.f},  {200.f, 0.f, 0.f, 32768.f},
};
}

FLobbySpot GQvLobbySpots[MAX_SELECT_SLOT_NUM] = {
    LobbySpotsAtStart[0], LobbySpotsAtStart[1], LobbySpotsAtStart[2], LobbySpotsAtStart[3],
    LobbySpotsAtStart[4], LobbySpotsAtStart[5], LobbySpotsAtStart[6], LobbySpotsAtStart[7],
};

void appResetLobbySpots()
{
    for (INT Index = 0; Index < MAX_SELECT_SLOT_NUM; ++Index)
        GQvLobbySpots[Index] = LobbySpotsAtStart[Index];
}
