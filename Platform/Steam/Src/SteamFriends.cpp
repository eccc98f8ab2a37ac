/*
 * Serves the friends interface from one static object, which holds a persona name and records each
 * web page asked for so that it can be read back by index.
 */
#include "SteamFriends.h"

#include <string>
#include <vector>

namespace
{
class FSteamFriendsStub : public ISteamFriends
{
public:
    const char* GetPersonaName() override { return PersonaName.c_str(); }

    void ActivateGameOverlayToWebPage(const char* Url) override { OpenedPages.emplace_back(Url ? Url : ""); }

    std::string PersonaName;
    std::vector<std::string> OpenedPages;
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
    // Null makes SteamFriends() return null; an empty name still counts as running.
    GRunning = Name != nullptr;
    GFriends.PersonaName = Name ? Name : "";
}

const char* SteamStub_GetOpenedPage(INT Index)
{
    if (Index < 0 || Index >= static_cast<INT>(GFriends.OpenedPages.size()))
        return nullptr;
    // The pointer is good only until the page list next changes.
    return GFriends.OpenedPages[static_cast<size_t>(Index)].c_str();
}

INT SteamStub_GetOpenedPageCount()
{
    return static_cast<INT>(GFriends.OpenedPages.size());
}

void SteamStub_ClearOpenedPages()
{
    GFriends.OpenedPages.clear();
}
