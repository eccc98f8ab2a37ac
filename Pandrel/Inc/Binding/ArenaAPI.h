// UArenaAPI: the match-group requests of the arena windows' scripts, each sent to the engine's
// network object. Source: UIScript/Natives/ArenaAPINatives.cpp.
#pragma once

#include "Binding/ScriptClass.h"

class PANDREL_API UArenaAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(UArenaAPI, UObject)

    void execRequestMatchGroup(FFrame& Stack, void* const Result);
    // (string UserName): nothing for an empty name.
    void execRequestMatchGroupAsk(FFrame& Stack, void* const Result);
    // (int Answer): the packet carries the answer's low byte.
    void execRequestMatchGroupAnswer(FFrame& Stack, void* const Result);
    void execRequestMatchGroupWithdraw(FFrame& Stack, void* const Result);
    // (string UserName): nothing for an empty name.
    void execRequestMatchGroupOust(FFrame& Stack, void* const Result);
    // (string UserName): nothing for an empty name.
    void execRequestMatchGroupChangeMaster(FFrame& Stack, void* const Result);
};
