#include "SteamFriends.h"

#include <string>

namespace
{
class FSteamFriendsStub : public ISteamFriends
{
public:
    const char* GetPersonaName() override { return PersonaName.c_str(); }

    std::string PersonaName;
};

FSteamFriendsStub GFriends;
bool GRunning = false;
}

ISteamFriends* SteamFriends()
{
    return GRunning ? &GFriends : nullptr;
}

void SteamStub_SetPersonaName(const char* Name)
{
    GRunning = Name != nullptr;
    GFriends.PersonaName = Name ? Name : "";
}
