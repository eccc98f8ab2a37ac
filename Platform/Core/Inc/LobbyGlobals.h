// Host globals of the lobby: the account's premium level as the scripts read it, the country
// code of the voice files, the to-do list switches per server type and whether the lobby asks for
// the secondary password (nonzero: it does). Tests set them directly
// and put them back with appResetLobbyGlobals.
#pragma once

#include "CoreTypes.h"
#include "String.h"

#define HOST_LOBBY_GLOBALS(X)            \
    X(INT, GQvUserPremiumLevel, 0)       \
    X(const TCHAR*, GCountryCode, TEXT("e")) \
    X(UBOOL, GQvUseTodoListVintrel, 0)   \
    X(UBOOL, GQvUseTodoListLive, 0)      \
    X(INT, GQvUseSecondaryAuth, 0)

#define DECLARE_LOBBY_GLOBAL(Type, Name, Value) CORE_API extern Type Name;
HOST_LOBBY_GLOBALS(DECLARE_LOBBY_GLOBAL)
#undef DECLARE_LOBBY_GLOBAL

CORE_API void appResetLobbyGlobals();
