// The natives of UQuestAPI (the quest window and its quest target), UTutorialAPI (the tutorials
// seen) and UPetitionAPI (petitions to the game masters).
#include "Binding/QuestAPI.h"

#include "Binding/RequestNative.h"
#include "GameData.h"
#include "GameData/NCDataManager.h"
#include "Handlers/WorldEventIDs.h"
#include "NetworkHandler.h"
#include "Window/UIEvent.h"

// Takes script calls about quests, tutorials and petitions, reads their arguments off the script
// stack and turns them into calls on the console window. The type list given to RunConsoleRequest
// names the arguments in the order the script passes them, and the lambda receives them in that
// same order after the console, so the two have to change together. The quest target native does
// more than forward: it also stores the quest level in the data manager, works out the target's
// zone and reports that zone through the network handler.
IMPLEMENT_SCRIPT_CLASS(UPetitionAPI)
IMPLEMENT_SCRIPT_CLASS(UQuestAPI)
IMPLEMENT_SCRIPT_CLASS(UTutorialAPI)

IMPLEMENT_SCRIPT_NATIVE(UPetitionAPI, RequestPetition)
IMPLEMENT_SCRIPT_NATIVE(UPetitionAPI, RequestPetitionCancel)
IMPLEMENT_SCRIPT_NATIVE(UPetitionAPI, RequestPetitionFeedBack)
IMPLEMENT_SCRIPT_NATIVE(UQuestAPI, RequestDestroyQuest)
IMPLEMENT_SCRIPT_NATIVE(UQuestAPI, RequestQuestList)
IMPLEMENT_SCRIPT_NATIVE(UQuestAPI, SetQuestTargetInfo)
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
        // The two events enclose the call, so the order of the three steps matters: whatever
        // SendQuestList raises while it runs reaches the script after the start event and before
        // the end event.
        ExecuteUIEvent(QuestListStartEvent, FString());
        Console.SendQuestList();
        ExecuteUIEvent(QuestListEndEvent, FString());
    });
    unguard;
}

namespace
{
// The label colour is shared by the three captions of the debug line; the other three colours each
// belong to one value, so that the values stand apart from their captions.
constexpr DWORD QuestTargetLabelColor = 0xFFB09B79;
constexpr DWORD QuestTargetZoneColor = 0xFF00FF00;
constexpr DWORD QuestTargetQuestColor = 0xFFFFFF00;
constexpr DWORD QuestTargetPositionColor = 0xFF00FFFF;

// The quest target's values as one chat line, while its debug display is on.
void PrintQuestTargetDebug(NConsoleWnd& Console, INT Zone, INT QuestID, INT QuestLevel, const FVector& Position)
{
    // The pieces are added from left to right and shown together by the final PrintStyledMessage.
    // Zone 5, quest 12 at level 3 and position (1, 2, 3) give "ZondID : 5 QuestID/Level : 12 / 3
    // TargetPos : (1.0, 2.0, 3.0)".
    Console.AddStyledMessage(TEXT("ZondID : "), 1, QuestTargetLabelColor, 1);
    Console.AddStyledMessage(FString::Printf(TEXT("%d "), Zone), 3, QuestTargetZoneColor, 1);
    Console.AddStyledMessage(TEXT("QuestID/Level : "), 1, QuestTargetLabelColor, 1);
    Console.AddStyledMessage(FString::Printf(TEXT("%d / %d "), QuestID, QuestLevel), 3, QuestTargetQuestColor, 1);
    Console.AddStyledMessage(TEXT("TargetPos : "), 1, QuestTargetLabelColor, 1);
    Console.AddStyledMessage(FString::Printf(TEXT("(%.1f, %.1f, %.1f)"), Position.X, Position.Y, Position.Z), 3,
                             QuestTargetPositionColor, 1);
    Console.PrintStyledMessage();
}
}

void UQuestAPI::execSetQuestTargetInfo(FFrame& Stack, void* const)
{
    guard(UQuestAPI::execSetQuestTargetInfo);
    RunConsoleRequest<UBOOL, UBOOL, UBOOL, FString, FVector, INT, INT>(
        Stack, [](NConsoleWnd& Console, UBOOL bOn, UBOOL bShowInRadar, UBOOL bShowArrow, const FString& Name,
                  const FVector& Position, INT QuestID, INT QuestLevel) {
            Console.SetQuestOn(bOn);
            Console.SetShowTargetInRadar(bShowInRadar);
            Console.SetShowArrow(bShowArrow);
            Console.SetTargetName(Name);
            Console.SetTargetPos(Position);
            Console.SetQuestID(QuestID);
            NCDataManager* Data = Console.GetDataManager();
            // The level is kept in the data manager, not in the console like the values above.
            // Without a data manager it is not stored, but the zone is still sent.
            if (Data)
                Data->QuestLevel = QuestLevel;
            // The condition groups as (bOn && GQvGameData), so a target that is switched off, or a
            // client without game data, skips the lookup and gives INDEX_NONE, which is -1.
            const INT Zone = bOn && GQvGameData ? GQvGameData->GetZoneID(Position) : INDEX_NONE;
            // This runs for a target switched off as well, so that the receiver gets -1 in place
            // of the earlier zone.
            if (UNetworkHandler* Network = GetRequestNetwork())
                Network->RequestWithValue(TEXT("SendQuestTargetZone"), Zone);
            if (Data && Data->IsShowQuestDebugInfo(0))
                PrintQuestTargetDebug(Console, Zone, QuestID, QuestLevel, Position);
        });
    unguard;
}

void UTutorialAPI::execRequestExSetTutorial(FFrame& Stack, void* const)
{
    guard(UTutorialAPI::execRequestExSetTutorial);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Index) {
        // A negative index ends the call before anything is sent or marked; 0 is the lowest index
        // that goes through.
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
        // The rating has to be pushed before the text, since the stack carries its values by
        // position and not by name.
        PushInt(Values, Rating);
        Values.PushBack(Text);
        Console.RequestPetitionFeedBack(Values);
    });
    unguard;
}
