// The Steam friends interface as the module calls it. The stand-in has one friend to speak of:
// the player, whose persona name a test (or the host) sets.
#pragma once

#include "CoreTypes.h"

class CORE_API ISteamFriends
{
public:
    virtual ~ISteamFriends() = default;
    // The player's display name in the system's code page (UTF-8 here); never null.
    virtual const char* GetPersonaName() = 0;
};

// The interface, or null while Steam is not running.
CORE_API ISteamFriends* SteamFriends();

// Stand-in control: Steam runs with this persona name; null stops it (no interface).
CORE_API void SteamStub_SetPersonaName(const char* Name);
