// The request natives of UUIScript for party substitutes, duels, the post box, the membership
// query and the advertisement block list. None checks anything: each passes its values on as the
// script gives them.
#include "Binding/RequestNative.h"
#include "Binding/UIScript.h"

// Turns script calls into outgoing requests along two routes: operations of the network handler
// picked by a text name, and member functions of the console window. Each native first takes any
// parameters off the script frame in their declared order, then makes at most one request call.
// Two local helpers carry the natives that share a shape: three ints for the network route, and a
// by-reference list of post ids for the console route. Nothing is kept here between calls.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAcceptWaitingSubstitute)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestDeletePartySubstitute)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestExchangeSubstitute)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestDuelStart)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestDuelAnswerStart)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestDuelSurrender)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCancelSentPost)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestDeleteReceivedPost)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestDeleteSentPost)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAskMemberShip)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestBlockListForAD)

namespace
{
// Reads three ints and sends them, in order, by the network operation of that name.
void DuelPostSendThreeInts(FFrame& Stack, const TCHAR* Operation)
{
    // The lambda captures Operation as a pointer, not as a copy of the text. Both callers pass
    // TEXT literals, which live as long as the program; a temporary string buffer would not give
    // that guarantee.
    RunNetworkRequest<INT, INT, INT>(Stack, [Operation](UNetworkHandler& Network, INT First, INT Second, INT Third) {
        Network.RequestWithInts(Operation, {First, Second, Third});
    });
}

// Reads the post ids by reference and hands their count, then each id, to Send on the console.
void DuelPostSendPostIds(FFrame& Stack, INT (NConsoleWnd::*Send)(QvParamStack&))
{
    TOutParam<TArray<INT>> PostIds(Stack);
    // The parameter list is closed before the console test, so the script frame has been read to
    // its end even when the early return sends nothing.
    FinishParams(Stack);
    if (!GConsoleWnd)
        return;
    // The count is pushed ahead of the ids, so ids 11 and 12 become the sequence 2, 11, 12. An
    // empty array is still sent, as a lone 0.
    QvParamStack Request;
    PushInt(Request, PostIds->Num());
    for (INT Index = 0; Index < PostIds->Num(); ++Index)
        PushInt(Request, (*PostIds)(Index));
    (GConsoleWnd->*Send)(Request);
}
}

void UUIScript::execRequestAcceptWaitingSubstitute(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAcceptWaitingSubstitute);
    DuelPostSendThreeInts(Stack, TEXT("RequestAcceptWaitingSubstitute"));
    unguard;
}

void UUIScript::execRequestDeletePartySubstitute(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestDeletePartySubstitute);
    RunNetworkRequest<INT>(Stack, [](UNetworkHandler& Network, INT Value) {
        Network.RequestWithValue(TEXT("RequestDeletePartySubstitute"), Value);
    });
    unguard;
}

void UUIScript::execRequestExchangeSubstitute(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestExchangeSubstitute);
    DuelPostSendThreeInts(Stack, TEXT("RequestExchangeSubstitute"));
    unguard;
}

void UUIScript::execRequestDuelStart(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestDuelStart);
    // The console takes this request as a parameter stack, so the push order is its layout: the
    // name first, then the int.
    RunConsoleRequest<FString, INT>(Stack, [](NConsoleWnd& Console, const FString& TargetName, INT Value) {
        QvParamStack Request;
        Request.PushBack(TargetName);
        PushInt(Request, Value);
        Console.RequestDuelStart(Request);
    });
    unguard;
}

void UUIScript::execRequestDuelAnswerStart(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestDuelAnswerStart);
    // Also three ints, but DuelPostSendThreeInts does not fit: this request goes to the console as
    // plain arguments, not to a named network operation.
    RunConsoleRequest<INT, INT, INT>(Stack, [](NConsoleWnd& Console, INT First, INT Second, INT Third) {
        Console.RequestDuelAnswerStart(First, Second, Third);
    });
    unguard;
}

void UUIScript::execRequestDuelSurrender(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestDuelSurrender);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestDuelSurrender(); });
    unguard;
}

void UUIScript::execRequestCancelSentPost(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCancelSentPost);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT PostID) { Console.RequestCancelSentPost(PostID); });
    unguard;
}

void UUIScript::execRequestDeleteReceivedPost(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestDeleteReceivedPost);
    // The member pointer is all that separates this native from the sent-post one below; a target
    // must take a QvParamStack by reference to fit the helper.
    DuelPostSendPostIds(Stack, &NConsoleWnd::RequestDeleteReceivedPost);
    unguard;
}

void UUIScript::execRequestDeleteSentPost(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestDeleteSentPost);
    DuelPostSendPostIds(Stack, &NConsoleWnd::RequestDeleteSentPost);
    unguard;
}

void UUIScript::execRequestAskMemberShip(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestAskMemberShip);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestAskMemberShip(); });
    unguard;
}

void UUIScript::execRequestBlockListForAD(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestBlockListForAD);
    RunConsoleRequest<FString, FString>(Stack, [](NConsoleWnd& Console, const FString& First, const FString& Second) {
        Console.RequestBlockListForAD(First, Second);
    });
    unguard;
}
