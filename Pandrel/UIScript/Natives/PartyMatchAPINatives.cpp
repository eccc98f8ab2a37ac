// The natives of UPartyMatchAPI (party rooms, their waiting list and the command channels' rooms)
// and of UUnionActionAPI, whose union actions the client does not carry out.
#include "Binding/PartyMatchAPI.h"

#include "Binding/RequestNative.h"
#include "Handlers/TargetingEventIDs.h"

// Forwards script calls about party rooms and command-channel rooms to the console window, apart
// from the matching history, which goes to the network handler by name. Console methods that take
// a value stack are mostly served by SendRoomInts and those without arguments by SendRoomRequest;
// calls with strings, fixed values or separate arguments use RunConsoleRequest and a lambda.
// Parameters must be read in the order the script declares them. The union natives share
// IgnoreUnionInts, and no native here writes a result for the script.
IMPLEMENT_SCRIPT_CLASS(UPartyMatchAPI)
IMPLEMENT_SCRIPT_CLASS(UUnionActionAPI)

IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestAskJoinPartyRoom)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestBanFromPartyRoom)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestDismissMpccRoom)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestDismissPartyRoom)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestExitPartyMatchingWaitingRoom)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestJoinMpccRoom)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestJoinPartyRoom)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestJoinPartyRoomAuto)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestListMpccWaiting)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestManageMpccRoom)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestManagePartyRoom)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestMpccPartymasterList)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestOpenPartyMatch)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestOustFromMpccRoom)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestPartyMatchWaitList)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestPartyMatchingHistory)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestPartyRoomList)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestWithdrawMpccRoom)
IMPLEMENT_SCRIPT_NATIVE(UPartyMatchAPI, RequestWithdrawPartyRoom)
IMPLEMENT_SCRIPT_NATIVE(UUnionActionAPI, RequestUnionAdjust)
IMPLEMENT_SCRIPT_NATIVE(UUnionActionAPI, RequestUnionChange)
IMPLEMENT_SCRIPT_NATIVE(UUnionActionAPI, RequestUnionJoin)
IMPLEMENT_SCRIPT_NATIVE(UUnionActionAPI, RequestUnionRequest)
IMPLEMENT_SCRIPT_NATIVE(UUnionActionAPI, RequestUnionStart)
IMPLEMENT_SCRIPT_NATIVE(UUnionActionAPI, RequestUnionSummon)
IMPLEMENT_SCRIPT_NATIVE(UUnionActionAPI, RequestUnionWithdraw)

namespace
{
// The longest party-room title sent; a longer one is cut before it is filtered.
constexpr INT MaxPartyRoomTitleLength = 1023;

using FStackRequest = INT (NConsoleWnd::*)(QvParamStack&);

// Reads Count integers, finishes, and sends them on a stack in parameter order.
void SendRoomInts(FFrame& Stack, INT Count, FStackRequest Request)
{
    // Reading and pushing happen one value at a time, so the stack keeps the script's order:
    // parameters 1, 20, 40 are pushed as 1, 20, 40. Count must match the integers the script
    // declares, or FinishParams would not meet the end of the list.
    QvParamStack Values;
    for (INT Index = 0; Index < Count; ++Index)
        PushInt(Values, ReadParam<INT>(Stack));
    FinishParams(Stack);
    // The console is tested after the parameters are consumed, so without one the request is
    // dropped while the script stack is still left in order. The request's INT result is not used.
    if (GConsoleWnd)
        (GConsoleWnd->*Request)(Values);
}

// A request without parameters of its own.
void SendRoomRequest(FFrame& Stack, INT (NConsoleWnd::*Request)())
{
    // For console methods that take no stack at all; the member pointer's type keeps them apart
    // from those that SendRoomInts serves.
    FinishParams(Stack);
    if (GConsoleWnd)
        (GConsoleWnd->*Request)();
}

// The union natives: parameters read, nothing done.
void IgnoreUnionInts(FFrame& Stack, INT Count)
{
    // The values are read and thrown away because each read moves the script stack on; skipping
    // them would leave arguments in front of FinishParams.
    for (INT Index = 0; Index < Count; ++Index)
        ReadParam<INT>(Stack);
    FinishParams(Stack);
}
}

void UPartyMatchAPI::execRequestPartyRoomList(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestPartyRoomList);
    // The method name is spelled as NConsoleWnd declares it, and the member pointer has to match
    // that spelling.
    SendRoomInts(Stack, 3, &NConsoleWnd::RequestListPartyWating);
    unguard;
}

void UPartyMatchAPI::execRequestManagePartyRoom(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestManagePartyRoom);
    // The type list gives the order in which the script's parameters are read, and it must agree
    // with the lambda's parameters after Console: four integers, then the title.
    RunConsoleRequest<INT, INT, INT, INT, FString>(
        Stack, [](NConsoleWnd& Console, INT Room, INT MaxMembers, INT MinLevel, INT MaxLevel, const FString& Title) {
            // Left makes a shortened copy and leaves Title as it is: a title of 1023 characters
            // passes whole, one of 1030 loses its last seven.
            Console.RequestManagePartyRoom(Room, MaxMembers, MinLevel, MaxLevel, Title.Left(MaxPartyRoomTitleLength));
        });
    unguard;
}

void UPartyMatchAPI::execRequestJoinPartyRoom(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestJoinPartyRoom);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Room) {
        QvParamStack Values;
        // The join request takes four values, and a chosen room fills just the first: room 7 is
        // pushed as 7, 0, 0, 0. The automatic join uses the same request with the room at zero.
        for (INT Value : {Room, 0, 0, 0})
            PushInt(Values, Value);
        Console.RequestJoinPartyRoom(Values);
    });
    unguard;
}

void UPartyMatchAPI::execRequestJoinPartyRoomAuto(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestJoinPartyRoomAuto);
    RunConsoleRequest<INT, INT, INT>(Stack, [](NConsoleWnd& Console, INT First, INT Second, INT Third) {
        // No room chosen: the server picks one by the three values, sent second, third, first.
        QvParamStack Values;
        // Script parameters 1, 2, 3 are pushed as 0, 2, 3, 1. The leading zero stands where
        // execRequestJoinPartyRoom puts its room number, so the four positions must stay aligned
        // between the two natives.
        for (INT Value : {0, Second, Third, First})
            PushInt(Values, Value);
        Console.RequestJoinPartyRoom(Values);
    });
    unguard;
}

void UPartyMatchAPI::execRequestAskJoinPartyRoom(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestAskJoinPartyRoom);
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& Name) {
        QvParamStack Values;
        // The name is pushed as a string, which is why this native builds its own stack:
        // SendRoomInts reads and pushes integers only.
        Values.PushBack(Name);
        Console.RequestAskJoinPartyRoom(Values);
    });
    unguard;
}

void UPartyMatchAPI::execRequestBanFromPartyRoom(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestBanFromPartyRoom);
    // The script's "ban" is the console's "oust"; the one integer is passed on unchanged.
    SendRoomInts(Stack, 1, &NConsoleWnd::RequestOustFromPartyRoom);
    unguard;
}

void UPartyMatchAPI::execRequestDismissPartyRoom(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestDismissPartyRoom);
    // A party room is dismissed with one integer from the script, whereas the command-channel
    // counterpart, execRequestDismissMpccRoom, takes no parameter.
    SendRoomInts(Stack, 1, &NConsoleWnd::RequestDismissPartyRoom);
    unguard;
}

void UPartyMatchAPI::execRequestWithdrawPartyRoom(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestWithdrawPartyRoom);
    SendRoomInts(Stack, 1, &NConsoleWnd::RequestWithdrawPartyRoom);
    unguard;
}

void UPartyMatchAPI::execRequestPartyMatchWaitList(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestPartyMatchWaitList);
    // Four integers are expected here, one more than the room list takes, and they are pushed in
    // script order.
    SendRoomInts(Stack, 4, &NConsoleWnd::SendPartyMatchWaitListRequest);
    unguard;
}

void UPartyMatchAPI::execRequestExitPartyMatchingWaitingRoom(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestExitPartyMatchingWaitingRoom);
    // A count of zero sends an empty stack. SendRoomRequest would not fit, because this console
    // method takes a stack parameter even though there is nothing to put in it.
    SendRoomInts(Stack, 0, &NConsoleWnd::RequestExitPartyMatchingWaitingRoom);
    unguard;
}

void UPartyMatchAPI::execRequestPartyMatchingHistory(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestPartyMatchingHistory);
    // Goes straight to the network handler as a named request without arguments, so the console
    // window's request methods play no part in it.
    RunNetworkRequest<>(Stack, [](UNetworkHandler& Network) { Network.Request(TEXT("RequestPartyMatchingHistory")); });
    unguard;
}

void UPartyMatchAPI::execRequestOpenPartyMatch(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestOpenPartyMatch);
    // Runs the party matching action through the console's UseAction instead of sending a room
    // request, so this native follows whatever that action does.
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.UseAction(ACTION_PartyMatching, 0, 0); });
    unguard;
}

void UPartyMatchAPI::execRequestListMpccWaiting(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestListMpccWaiting);
    RunConsoleRequest<INT, INT, INT>(Stack, [](NConsoleWnd& Console, INT First, INT Second, INT Third) {
        // The three values are passed as separate arguments, not on a stack, so the order of this
        // call is what fixes their meaning.
        Console.RequestListMpccWaiting(First, Second, Third);
    });
    unguard;
}

void UPartyMatchAPI::execRequestManageMpccRoom(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestManageMpccRoom);
    // Five integers come before the title, one more than for a party room. The title is handed on
    // whole; the cut to MaxPartyRoomTitleLength belongs to the party-room native.
    RunConsoleRequest<INT, INT, INT, INT, INT, FString>(
        Stack, [](NConsoleWnd& Console, INT First, INT Second, INT Third, INT Fourth, INT Fifth, const FString& Title) {
            Console.RequestManageMpccRoom(First, Second, Third, Fourth, Fifth, Title);
        });
    unguard;
}

void UPartyMatchAPI::execRequestJoinMpccRoom(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestJoinMpccRoom);
    RunConsoleRequest<INT, INT>(Stack, [](NConsoleWnd& Console, INT First, INT Second) {
        Console.RequestJoinMpccRoom(First, Second);
    });
    unguard;
}

void UPartyMatchAPI::execRequestOustFromMpccRoom(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestOustFromMpccRoom);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Member) { Console.RequestOustFromMpccRoom(Member); });
    unguard;
}

void UPartyMatchAPI::execRequestDismissMpccRoom(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestDismissMpccRoom);
    // This native and the two after it have no script parameters, so nothing in the call names a
    // room or a member.
    SendRoomRequest(Stack, &NConsoleWnd::RequestDismissMpccRoom);
    unguard;
}

void UPartyMatchAPI::execRequestWithdrawMpccRoom(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestWithdrawMpccRoom);
    SendRoomRequest(Stack, &NConsoleWnd::RequestWithdrawMpccRoom);
    unguard;
}

void UPartyMatchAPI::execRequestMpccPartymasterList(FFrame& Stack, void* const)
{
    guard(UPartyMatchAPI::execRequestMpccPartymasterList);
    SendRoomRequest(Stack, &NConsoleWnd::RequestMpccPartymasterList);
    unguard;
}

void UUnionActionAPI::execRequestUnionAdjust(FFrame& Stack, void* const)
{
    guard(UUnionActionAPI::execRequestUnionAdjust);
    // The count follows the script declaration: zero for adjust and withdraw, one for the other
    // union natives. It must change with the declaration even though the values are unused.
    IgnoreUnionInts(Stack, 0);
    unguard;
}

void UUnionActionAPI::execRequestUnionChange(FFrame& Stack, void* const)
{
    guard(UUnionActionAPI::execRequestUnionChange);
    IgnoreUnionInts(Stack, 1);
    unguard;
}

void UUnionActionAPI::execRequestUnionJoin(FFrame& Stack, void* const)
{
    guard(UUnionActionAPI::execRequestUnionJoin);
    IgnoreUnionInts(Stack, 1);
    unguard;
}

void UUnionActionAPI::execRequestUnionRequest(FFrame& Stack, void* const)
{
    guard(UUnionActionAPI::execRequestUnionRequest);
    IgnoreUnionInts(Stack, 1);
    unguard;
}

void UUnionActionAPI::execRequestUnionStart(FFrame& Stack, void* const)
{
    guard(UUnionActionAPI::execRequestUnionStart);
    IgnoreUnionInts(Stack, 1);
    unguard;
}

void UUnionActionAPI::execRequestUnionSummon(FFrame& Stack, void* const)
{
    guard(UUnionActionAPI::execRequestUnionSummon);
    IgnoreUnionInts(Stack, 1);
    unguard;
}

void UUnionActionAPI::execRequestUnionWithdraw(FFrame& Stack, void* const)
{
    guard(UUnionActionAPI::execRequestUnionWithdraw);
    IgnoreUnionInts(Stack, 0);
    unguard;
}
