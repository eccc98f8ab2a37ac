// The target and world request natives of UUIScript: targeting the player or another player,
// dropping the target, the skill list, the minimap, the restart point after death, the end of the
// observer mode and the class change's vision movie.
#include "Binding/RequestNative.h"
#include "Binding/UIScript.h"

// Each native passes a lambda to RunConsoleRequest, and the template arguments there list the
// script parameters that the lambda receives after the console window. The script declaration must
// have the same types in the same order. Requests that need a payload build it in a QvParamStack
// local to the lambda.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSelfTarget)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestTargetUser)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestTargetCancel)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSkillList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestOpenMinimap)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestRestartPoint)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestObserverModeEnd)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestShowVisionMovie)

namespace
{
// The value the target-cancel request carries.
constexpr INT TargetCancelValue = 1;
// The class-change call that shows the vision movie.
constexpr INT VisionMovieCall = 1;
}

void UUIScript::execRequestSelfTarget(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSelfTarget);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestSelfTarget(); });
    unguard;
}

void UUIScript::execRequestTargetUser(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestTargetUser);
    // The single script parameter reaches the console as it is; zero and negative IDs are not
    // filtered here.
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT ObjectID) { Console.RequestTargetUser(ObjectID); });
    unguard;
}

void UUIScript::execRequestTargetCancel(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestTargetCancel);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        // Request is a local of the lambda, so the address passed below is valid only until the
        // lambda returns.
        QvParamStack Request;
        PushInt(Request, TargetCancelValue);
        Console.RequestTargetCancel(&Request);
    });
    unguard;
}

void UUIScript::execRequestSkillList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSkillList);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        // The stack stays empty, because the request has no arguments but the console method takes
        // a parameter stack.
        QvParamStack Request;
        Console.RequestSkillList(Request);
    });
    unguard;
}

void UUIScript::execRequestOpenMinimap(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestOpenMinimap);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        QvParamStack Request;
        Console.RequestOpenMinimap(Request);
    });
    unguard;
}

void UUIScript::execRequestRestartPoint(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestRestartPoint);
    RunConsoleRequest<INT, INT>(Stack, [](NConsoleWnd& Console, INT Point, INT Second) {
        // A negative Point drops the request before anything is built, while Second is not
        // checked: (-1, 5) sends nothing, (0, 5) sends 0 and 5.
        if (Point < 0)
            return;
        QvParamStack Request;
        // The values go in as Point, then Second. Both are INT, so swapping the pushes would still
        // compile but change the request.
        PushInt(Request, Point);
        PushInt(Request, Second);
        Console.RequestRestartPoint(&Request);
    });
    unguard;
}

void UUIScript::execRequestObserverModeEnd(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestObserverModeEnd);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        QvParamStack Request;
        Console.RequestObserverEndPacket(Request);
    });
    unguard;
}

void UUIScript::execRequestShowVisionMovie(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestShowVisionMovie);
    // The selector is passed directly as an argument, with no parameter stack.
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestCallToChangeClass(VisionMovieCall); });
    unguard;
}
