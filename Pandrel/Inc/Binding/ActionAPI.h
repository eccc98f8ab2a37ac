// UActionAPI: fills the action window: the player's own actions, the current pet's and those of
// the summoned companions, each computed from the engine's action table and the UI's caches and
// raised as a start event followed by one event per action. It keeps no state and sends nothing.
// Source: UIScript/Natives/ActionNatives.cpp.
#pragma once

#include "Binding/ScriptClass.h"

class PANDREL_API UActionAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(UActionAPI, UObject)

    // (int SocialIndex, out string Name): the name of the first basic social action of the index;
    // the name is left unchanged when there is none.
    void execGetActionNameBySocialIndex(FFrame& Stack, void* const Result);
    // The player's actions (1300, then 1310 each).
    void execRequestActionList(FFrame& Stack, void* const Result);
    // The current pet's actions (1320, then 1330 each).
    void execRequestPetActionList(FFrame& Stack, void* const Result);
    // (int SummonServerID): the common actions of the summon (1340, then 1350 each).
    void execRequestSummonedCommonActionList(FFrame& Stack, void* const Result);
    // The skill actions of every summon (1351, then 1352 for each fitting action and summon).
    void execRequestSummonedAllSkillActionList(FFrame& Stack, void* const Result);
};
