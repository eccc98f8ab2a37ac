// The natives of UQuestAPI (the quest window), UTutorialAPI (the tutorials seen) and UPetitionAPI
// (petitions to the game masters).
#include "Binding/QuestAPI.h"

#include "Binding/RequestNative.h"
#include "GameData/NCDataManager.h"
#include "Handlers/WorldEventIDs.h"
#include "Window/UIEvent.h"

IMPLEMENT_SCRIPT_CLASS(UPetitionAPI)
IMPLEMENT_SCRIPT_CLASS(UQuestAPI)
IMPLEMENT_SCRIPT_CLASS(UTutorialAPI)

IMPLEMENT_SCRIPT_NATIVE(UPetitionAPI, RequestPetition)
IMPLEMENT_SCRIPT_NATIVE(UPetitionAPI, RequestPetitionCancel)
IMPLEMENT_SCRIPT_NATIVE(UPetitionAPI, RequestPetitionFeedBack)
IMPLEMENT_SCRIPT_NATIVE(UQuestAPI, RequestDestroyQuest)
IMPLEMENT_SCRIPT_NATIVE(UQuestAPI, RequestQuestList)
IMPLEMENT_SCRIPT_NATIVE(UTutorialAPI, RequestExSetTutorial)

void UQuestAPI::execRequestDestroyQuest(FFrame& Stack, void* const)
{
    guard(UQuestAPI::execRequestDestroyQuest);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT QuestID) { Console.RequestDestroyQuest(QuestID); });
    unguard;
}

void UQuestAPI::execRequestQuestList(FFrame& Stack, void* const)
{
    guard(UQuestAPI::execRequestQuestList);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        ExecuteUIEvent(QuestListStartEvent, FString());
        Console.SendQuestList();
        ExecuteUIEvent(QuestListEndEvent, FString());
    });
    unguard;
}

void UTutorialAPI::execRequestExSetTutorial(FFrame& Stack, void* const)
{
    guard(UTutorialAPI::execRequestExSetTutorial);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Index) {
        if (Index < 0)
            return;
        QvParamStack Values;
        PushInt(Values, Index);
        Console.RequestExSetTutorial(Values);
        // Marks past the last of the 1,024 are sent but not kept.
        if (NCDataManager* Data = Console.GetDataManager())
            Data->TutorialListMark(Index);
    });
    unguard;
}

void UPetitionAPI::execRequestPetition(FFrame& Stack, void* const)
{
    guard(UPetitionAPI::execRequestPetition);
    RunConsoleRequest<FString, INT>(Stack, [](NConsoleWnd& Console, const FString& Text, INT Kind) {
        Console.RequestPetition(Text, Kind);
    });
    unguard;
}

void UPetitionAPI::execRequestPetitionCancel(FFrame& Stack, void* const)
{
    guard(UPetitionAPI::execRequestPetitionCancel);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestPetitionCancel(); });
    unguard;
}

void UPetitionAPI::execRequestPetitionFeedBack(FFrame& Stack, void* const)
{
    guard(UPetitionAPI::execRequestPetitionFeedBack);
    RunConsoleRequest<INT, FString>(Stack, [](NConsoleWnd& Console, INT Rating, const FString& Text) {
        QvParamStack Values;
        PushInt(Values, Rating);
        Values.PushBack(Text);
        Console.RequestPetitionFeedBack(Values);
    });
    unguard;
}
