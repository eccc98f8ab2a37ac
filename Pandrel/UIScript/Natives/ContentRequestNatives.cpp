// The content request natives of UUIScript: the curious house, the dominion war, instance zone
// waiting times, one-day rewards, the to-do list, the PvP and raid records, the Darede cube rank
// and the tutorial marks.
#include "Binding/RequestNative.h"
#include "Binding/UIScript.h"
#include "GameData.h"

// Turns script calls into requests on the network object or the console window. Nearly all of them
// return nothing to the script; only the one-day reward description and period write a result,
// taken at once from the loaded game data without sending a request. Simple network requests are
// identified by a name string, while others have a typed method of their own. Three of the four
// to-do list requests first ask the console whether the list is in use.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestJoinCuriousHouse)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestLeaveCuriousHouse)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestObservingListCuriousHouse)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestObservingCuriousHouse)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestLeaveObservingCuriousHouse)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestJoinDominionWar)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestInzoneWaitingTime)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestOneDayRewardDesc)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestOneDayRewardPeriod)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestOneDayRewardItemList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestOneDayRewardReceive)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestTodoListHTML)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestTodoListInzone)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestTodoListRecommand)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestTodoListOneDayReward)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestPVPMatchRecord)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestRaidRecord)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestStartShowDaredeCubeRank)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestStopShowDaredeCubeRank)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestTutorialMarkPressed)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestTutorialQuestionMarkPressed)

namespace
{
// The page kinds of the to-do list operation.
constexpr INT TodoListRecommendationPage = 1;
// The page kind is chosen here and goes ahead of the script's own value, so script can't ask for
// one page through another page's native.
constexpr INT TodoListInstanceZonePage = 2;
// This page is requested with the kind alone; its native takes no value from script.
constexpr INT TodoListOneDayRewardPage = 9;

// Reads nothing but the end of the parameters and runs Operation on the network object.
void RunNetworkOperation(FFrame& Stack, const TCHAR* Operation)
{
    // The lambda copies the pointer, not the text. The callers pass string literals, which live as
    // long as the program, so the pointer can't go stale.
    RunNetworkRequest<>(Stack, [Operation](UNetworkHandler& Network) { Network.Request(Operation); });
}

// Reads a reward id, finishes, and answers a text of the game data's one-day reward of that id
// (empty when there is none).
void ReturnOneDayRewardText(FFrame& Stack, void* const Result, FString FQvOneDayRewardData::*Text)
{
    // The id is read and the parameters are finished before the game data is looked at, so the
    // frame is left in order even when there is no data.
    const INT RewardID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Missing game data and an unknown id both leave Reward null. The script gets an empty string
    // for either, the same as for a reward whose text is empty.
    const FQvOneDayRewardData* Reward = GQvGameData ? GQvGameData->GetOneDayRewardSystem(RewardID) : nullptr;
    // Text picks the member to return, which lets description and period share this function. Both
    // branches yield an FString by value, so the reward data itself is not handed out.
    ReturnValue<FString>(Result, Reward ? Reward->*Text : FString());
}
}

void UUIScript::execRequestJoinCuriousHouse(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestJoinCuriousHouse);
    // The name string is all that identifies the request. The compiler can't check it, so a
    // misspelling would still build.
    RunNetworkOperation(Stack, TEXT("RequestJoinCuriousHouse"));
    unguard;
}

void UUIScript::execRequestLeaveCuriousHouse(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestLeaveCuriousHouse);
    RunNetworkOperation(Stack, TEXT("RequestLeaveCuriousHouse"));
    unguard;
}

void UUIScript::execRequestObservingListCuriousHouse(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestObservingListCuriousHouse);
    RunNetworkOperation(Stack, TEXT("RequestObservingListCuriousHouse"));
    unguard;
}

void UUIScript::execRequestObservingCuriousHouse(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestObservingCuriousHouse);
    // Observing carries a number, so it can't use RunNetworkOperation, which sends a name only;
    // RequestWithValue takes the name and the number together.
    RunNetworkRequest<INT>(Stack, [](UNetworkHandler& Network, INT Value) {
        Network.RequestWithValue(TEXT("RequestObservingCuriousHouse"), Value);
    });
    unguard;
}

void UUIScript::execRequestLeaveObservingCuriousHouse(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestLeaveObservingCuriousHouse);
    // Leaving as an observer is an operation of its own, separate from RequestLeaveCuriousHouse.
    RunNetworkOperation(Stack, TEXT("RequestLeaveObservingCuriousHouse"));
    unguard;
}

void UUIScript::execRequestJoinDominionWar(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestJoinDominionWar);
    RunConsoleRequest<INT, INT, INT, INT>(
        Stack, [](NConsoleWnd& Console, INT First, INT Second, INT Third, INT Fourth) {
            // All four values are of the same type and are passed in script order. Swapping two of
            // them would compile without a warning and change the request.
            Console.RequestJoinDominionWar(First, Second, Third, Fourth);
        });
    unguard;
}

void UUIScript::execRequestInzoneWaitingTime(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestInzoneWaitingTime);
    // The value is optional and becomes 1 when script leaves it out. The native therefore reads it
    // by hand, since the type list of RunNetworkRequest has no place for a default.
    const INT Value = ReadParam<INT>(Stack, 1);
    FinishParams(Stack);
    if (UNetworkHandler* Network = GetRequestNetwork())
        Network->RequestWithValue(TEXT("RequestInzoneWaitingTime"), Value);
    unguard;
}

void UUIScript::execRequestOneDayRewardDesc(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execRequestOneDayRewardDesc);
    // Nothing is sent: despite the name, the text comes from local game data and is there as soon
    // as the call returns.
    ReturnOneDayRewardText(Stack, Result, &FQvOneDayRewardData::Description);
    unguard;
}

void UUIScript::execRequestOneDayRewardPeriod(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execRequestOneDayRewardPeriod);
    ReturnOneDayRewardText(Stack, Result, &FQvOneDayRewardData::Period);
    unguard;
}

void UUIScript::execRequestOneDayRewardItemList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestOneDayRewardItemList);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT RewardID) {
        // Unlike the description and the period, the item list is asked of the console and nothing
        // is returned from this call.
        Console.RequestOneDayRewardItemList(RewardID);
    });
    unguard;
}

void UUIScript::execRequestOneDayRewardReceive(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestOneDayRewardReceive);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT RewardID) {
        Console.RequestOneDayRewardReceive(RewardID);
    });
    unguard;
}

void UUIScript::execRequestTodoListHTML(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestTodoListHTML);
    // The second value comes as text and is turned into a number by appAtoi: "12" is sent as 12,
    // and text that does not begin with a number is sent as 0. The test for the list sits inside
    // the lambda, so the parameters are consumed even when the request is dropped.
    RunConsoleRequest<INT, FString>(Stack, [](NConsoleWnd& Console, INT Value, const FString& Text) {
        if (Console.IsUseTodoList())
            Console.RequestTodoListHTML(Value, appAtoi(*Text));
    });
    unguard;
}

void UUIScript::execRequestTodoListInzone(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestTodoListInzone);
    // With the to-do list not in use the call ends silently, and script gets no sign that nothing
    // was requested.
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Value) {
        if (Console.IsUseTodoList())
            Console.RequestTodoListInzone(TodoListInstanceZonePage, Value);
    });
    unguard;
}

void UUIScript::execRequestTodoListRecommand(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestTodoListRecommand);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Value) {
        if (Console.IsUseTodoList())
            Console.RequestTodoListRecommand(TodoListRecommendationPage, Value);
    });
    unguard;
}

void UUIScript::execRequestTodoListOneDayReward(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestTodoListOneDayReward);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        // This request goes out without asking IsUseTodoList, unlike the other three of the to-do
        // list.
        Console.RequestTodoListOneDayReward(TodoListOneDayRewardPage);
    });
    unguard;
}

void UUIScript::execRequestPVPMatchRecord(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestPVPMatchRecord);
    RunNetworkOperation(Stack, TEXT("RequestPVPMatchRecord"));
    unguard;
}

void UUIScript::execRequestRaidRecord(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestRaidRecord);
    // The console's method has another name than the native: a raid record request ends in
    // RequestGetBossRecord.
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestGetBossRecord(); });
    unguard;
}

void UUIScript::execRequestStartShowDaredeCubeRank(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestStartShowDaredeCubeRank);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestStartShowDaredeCubeRank(); });
    unguard;
}

void UUIScript::execRequestStopShowDaredeCubeRank(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestStopShowDaredeCubeRank);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestStopShowDaredeCubeRank(); });
    unguard;
}

void UUIScript::execRequestTutorialMarkPressed(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestTutorialMarkPressed);
    // Here the network object has a typed method, so no name string is involved. The two numbers
    // keep the script's order.
    RunNetworkRequest<INT, INT>(Stack, [](UNetworkHandler& Network, INT First, INT Second) {
        Network.RequestTutorialMarkPressed(First, Second);
    });
    unguard;
}

void UUIScript::execRequestTutorialQuestionMarkPressed(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestTutorialQuestionMarkPressed);
    // The value is consumed only to keep the script frame in step; no request follows from it.
    ReadParam<INT>(Stack);
    FinishParams(Stack);
    unguard;
}
