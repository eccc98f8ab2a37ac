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
    // Opens the address in the overlay's browser.
    virtual void ActivateGameOverlayToWebPage(const char* Url) = 0;
};

// The interface, or null while Steam is not running.
CORE_API ISteamFriends* SteamFriends();

// Stand-in control: Steam runs with this persona name; null stops it (no interface).
CORE_API void SteamStub_SetPersonaName(const char* Name);
// The addresses opened in the overlay, oldest first; and forgetting them.
CORE_API const char* SteamStub_GetOpenedPage(INT Index);
CORE_API INT SteamStub_GetOpenedPageCount();
CORE_API void SteamStub_ClearOpenedPages();
