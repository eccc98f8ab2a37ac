/*
 * Defines and resets the lobby globals from one macro list, which keeps their defaults the same.
 */
#include "LobbyGlobals.h"

#define DEFINE_LOBBY_GLOBAL(Type, Name, Value) Type Name = Value;
HOST_LOBBY_GLOBALS(DEFINE_LOBBY_GLOBAL)
#undef DEFINE_LOBBY_GLOBAL

void appResetLobbyGlobals()
{
#define RESET_LOBBY_GLOBAL(Type, Name, Value) Name = Value;
    HOST_LOBBY_GLOBALS(RESET_LOBBY_GLOBAL)
#undef RESET_LOBBY_GLOBAL
}
