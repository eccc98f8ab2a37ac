// The feature script classes of the competitive and group contents: the two-team event match
// (UEventMatchAPI), the olympiad (UOlympiadAPI), the hero tower (UHeroTowerAPI) and the command
// channel (UCommandChannelAPI). They keep no state. Source: UIScript/Natives/EventContentNatives.cpp.
#pragma once

#include "Binding/UIEventManager.h"

class PANDREL_API UEventMatchAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UEventMatchAPI, UUIEventManager)

    // Read from the console's event match cache; neutral answers without it.
    void execGetEventMatchData(FFrame& Stack, void* const Result);
    void execGetScore(FFrame& Stack, void* const Result);
    void execGetTeamName(FFrame& Stack, void* const Result);
    void execGetPartyMemberCount(FFrame& Stack, void* const Result);
    void execGetUserData(FFrame& Stack, void* const Result);
    // Marks the user the observer selected with the team's effect and clears the mark of the
    // team's other users.
    void execSetSelectedUser(FFrame& Stack, void* const Result);
    void execRequestEventMatchObserverEnd(FFrame& Stack, void* const Result);
};

class PANDREL_API UOlympiadAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(UOlympiadAPI, UObject)

    void execRequestOlympiadMatchList(FFrame& Stack, void* const Result);
    void execRequestOlympiadObserverEnd(FFrame& Stack, void* const Result);
};

class PANDREL_API UHeroTowerAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(UHeroTowerAPI, UObject)

    // Asks for the first record page of a class's hero matches, as a bypass to the server.
    void execRequestHeroMatchRecord(FFrame& Stack, void* const Result);
    // Posts the hero's words, cut to 1,023 characters and filtered.
    void execRequestWriteHeroWords(FFrame& Stack, void* const Result);
};

class PANDREL_API UCommandChannelAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(UCommandChannelAPI, UObject)

    void execRequestCommandChannelInfo(FFrame& Stack, void* const Result);
    void execRequestCommandChannelWithdraw(FFrame& Stack, void* const Result);
    void execRequestCommandChannelBanParty(FFrame& Stack, void* const Result);
    void execRequestCommandChannelPartyMembersInfo(FFrame& Stack, void* const Result);
};
