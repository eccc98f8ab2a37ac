// UQuestAPI: the quest window gives up a quest, has the player's quest list replayed as UI
// events and sets the quest target that the radar and the 3D arrow follow. UTutorialAPI: a
// tutorial seen, told to the server and marked on the client.
// UPetitionAPI: a petition to the game masters sent or cancelled, and the player's feedback.
#pragma once

#include "Binding/ScriptClass.h"

class PANDREL_API UQuestAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(UQuestAPI, UObject)

    void execRequestDestroyQuest(FFrame& Stack, void* const Result);
    // UI event 700, the quest list's events 710, then 720; nothing is sent.
    void execRequestQuestList(FFrame& Stack, void* const Result);
    // (bool On, bool ShowInRadar, bool ShowArrow, string Name, vector Position, int QuestID,
    // int QuestLevel): sets the quest target and tells the engine the target's zone (-1 off).
    void execSetQuestTargetInfo(FFrame& Stack, void* const Result);
};

class PANDREL_API UTutorialAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(UTutorialAPI, UObject)

    // (int Index): nothing for a negative index.
    void execRequestExSetTutorial(FFrame& Stack, void* const Result);
};

class PANDREL_API UPetitionAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(UPetitionAPI, UObject)

    // (string Text, int Kind)
    void execRequestPetition(FFrame& Stack, void* const Result);
    void execRequestPetitionCancel(FFrame& Stack, void* const Result);
    // (int Rating, string Text)
    void execRequestPetitionFeedBack(FFrame& Stack, void* const Result);
};
