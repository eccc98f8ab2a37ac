// The mail and petition request natives of UUIScript: sending, taking in and refusing mails, the
// lists and contents of received and sent mails, the items that can be attached, and the petition
// flows.
#include "Binding/RequestNative.h"
#include "Binding/ScriptStructsItem.h"
#include "Binding/UIScript.h"

// These natives take a script call's arguments off the script stack and hand them to the console
// window. Sending a mail is the one that builds something: it flattens the addressee, texts,
// attachment entries and closing 64-bit value into a single parameter stack. The others go through
// RunConsoleRequest, whose template arguments list the script parameters and whose lambda makes
// one console call with them. No native here writes a result for the script, and none keeps state
// between calls.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestSendPost)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestReceivePost)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestRejectPost)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestRequestReceivedPost)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestRequestReceivedPostList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestRequestSentPost)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestRequestSentPostList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestPostItemList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestShowPetitionAsMethod)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestShowNewUserPetition)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestShowStepTwo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestShowStepThree)

void UUIScript::execRequestSendPost(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestSendPost);
    // The arguments are read in the order the script passes them, so these reads cannot be
    // reordered. All of them are taken, and FinishParams called, before the console check below,
    // so that the script stack is fully consumed even when there is no console to send to.
    const FString Addressee = ReadParam<FString>(Stack);
    const INT Value = ReadParam<INT>(Stack);
    const FString FirstText = ReadParam<FString>(Stack);
    const FString SecondText = ReadParam<FString>(Stack);
    TOutParam<TArray<FPostEntry>> Entries(Stack);
    const FINT64 Last = ReadParam<FINT64>(Stack);
    FinishParams(Stack);
    if (!GConsoleWnd)
        return;
    QvParamStack Request;
    // The values are positional: addressee, value, two texts, entry count, the entries, then the
    // last value. The texts are pushed as they are, even when empty, so the positions after them
    // do not shift.
    Request.PushBack(Addressee);
    PushInt(Request, Value);
    Request.PushBack(FirstText);
    Request.PushBack(SecondText);
    // The count goes before the entries because their number varies and another value follows
    // them. Two entries give 5 values up to the count, 4 for the entries and 1 at the end, 10 in
    // all; with no entries the count is 0 and the last value follows it directly.
    PushInt(Request, Entries->Num());
    for (const FPostEntry& Entry : *Entries)
    {
        // An entry takes two places, its value first and then its 64-bit amount.
        PushInt(Request, Entry.Value);
        Request.PushBack(Entry.Amount.Get());
    }
    Request.PushBack(Last.Get());
    GConsoleWnd->RequestSendPost(Request);
    unguard;
}

void UUIScript::execRequestReceivePost(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestReceivePost);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT MailID) { Console.RequestReceivePost(MailID); });
    unguard;
}

void UUIScript::execRequestRejectPost(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestRejectPost);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT MailID) { Console.RequestRejectPost(MailID); });
    unguard;
}

void UUIScript::execRequestRequestReceivedPost(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestRequestReceivedPost);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT MailID) { Console.RequestRequestReceivedPost(MailID); });
    unguard;
}

void UUIScript::execRequestRequestReceivedPostList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestRequestReceivedPostList);
    // With no script parameters the template list is empty and the lambda receives just the
    // console.
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestRequestReceivedPostList(); });
    unguard;
}

void UUIScript::execRequestRequestSentPost(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestRequestSentPost);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT MailID) { Console.RequestRequestSentPost(MailID); });
    unguard;
}

void UUIScript::execRequestRequestSentPostList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestRequestSentPostList);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestRequestSentPostList(); });
    unguard;
}

void UUIScript::execRequestPostItemList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestPostItemList);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestPostItemList(); });
    unguard;
}

void UUIScript::execRequestShowPetitionAsMethod(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestShowPetitionAsMethod);
    // The script passes nothing here, while the console's method takes a pointer, which is given
    // as null.
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestPetitionAsMethod(nullptr); });
    unguard;
}

void UUIScript::execRequestShowNewUserPetition(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestShowNewUserPetition);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestShowNewUserPetition(); });
    unguard;
}

void UUIScript::execRequestShowStepTwo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestShowStepTwo);
    // The script's number is passed on unchecked, as in the next step's native.
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Value) { Console.RequestShowStepTwo(Value); });
    unguard;
}

void UUIScript::execRequestShowStepThree(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestShowStepThree);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Value) { Console.RequestShowStepThree(Value); });
    unguard;
}
