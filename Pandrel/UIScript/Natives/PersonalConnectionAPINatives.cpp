// The natives of UPersonalConnectionAPI (friends, the block list, in-zone party history, friend
// chat, mentoring) and of UPostWndAPI (the mail window's contacts and lists).
#include "Binding/PersonalConnectionAPI.h"

#include "Binding/RequestNative.h"
#include "Handlers/NPersonalConnectionDataManager.h"
#include "PledgeManagerBase.h"

// Forwards script calls about friends, blocked names, mentoring and mail contacts to the console
// window and the managers it owns. Most natives pick an NConsoleWnd member function and hand it to
// a helper in the unnamed namespace; the helper fixes the parameter types, and RunConsoleRequest
// passes the values on. Three natives use the personal connection data manager instead, and both
// clan member natives share one helper that goes through the clan manager. Natives that read the
// stack themselves read their parameters in script order and call FinishParams before doing any
// work. Nothing is stored here between calls.
IMPLEMENT_SCRIPT_CLASS(UPersonalConnectionAPI)
IMPLEMENT_SCRIPT_CLASS(UPostWndAPI)

IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, ConfirmMenteeAdd)
IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, GetFriendServerID)
IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, RequestAddBlock)
IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, RequestAddFriend)
IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, RequestBlockDetailInfo)
IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, RequestBlockInfoList)
IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, RequestFriendChat)
IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, RequestFriendDetailInfo)
IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, RequestFriendInfoList)
IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, RequestInzonePartyInfoHistory)
IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, RequestMenteeAdd)
IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, RequestMentorCancel)
IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, RequestMentorList)
IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, RequestPledgeMemberList)
IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, RequestRemoveBlock)
IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, RequestRemoveFriend)
IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, RequestUpdateBlockMemo)
IMPLEMENT_SCRIPT_NATIVE(UPersonalConnectionAPI, RequestUpdateFriendMemo)
IMPLEMENT_SCRIPT_NATIVE(UPostWndAPI, RequestAddingPostFriend)
IMPLEMENT_SCRIPT_NATIVE(UPostWndAPI, RequestDeletingPostFriend)
IMPLEMENT_SCRIPT_NATIVE(UPostWndAPI, RequestFriendList)
IMPLEMENT_SCRIPT_NATIVE(UPostWndAPI, RequestPledgeMemberList)
IMPLEMENT_SCRIPT_NATIVE(UPostWndAPI, RequestPostFriendList)

namespace
{
// Null while GConsoleWnd is null, so each caller tests the pointer before using it. It is fetched
// again on each call and not cached, which keeps it in step with the current console.
NPersonalConnectionDataManager* PersonalConnections()
{
    return GConsoleWnd ? GConsoleWnd->GetPersonalConnectionData() : nullptr;
}

// A request without parameters.
void SendConnectionRequest(FFrame& Stack, INT (NConsoleWnd::*Request)())
{
    // The empty type list says that the script passes nothing. The member pointer is captured by
    // value, and the INT the request returns is dropped, so the script learns nothing of the
    // outcome from the call itself.
    RunConsoleRequest<>(Stack, [Request](NConsoleWnd& Console) { (Console.*Request)(); });
}

// A request that takes one name.
void SendConnectionName(FFrame& Stack, INT (NConsoleWnd::*Request)(const FString&))
{
    // The template arguments are the script's parameter types, and the lambda takes the same types
    // in the same order after the console. The name goes on as received, with no check for an
    // empty one.
    RunConsoleRequest<FString>(Stack, [Request](NConsoleWnd& Console, const FString& Name) { (Console.*Request)(Name); });
}

// A request that takes a name and a memo.
void SendConnectionMemo(FFrame& Stack, INT (NConsoleWnd::*Request)(const FString&, const FString&))
{
    // Both parameters are strings, so the compiler cannot notice if they are swapped. The friend
    // memo and the block memo natives both rely on the name coming first and the memo second.
    RunConsoleRequest<FString, FString>(Stack, [Request](NConsoleWnd& Console, const FString& Name, const FString& Memo) {
        (Console.*Request)(Name, Memo);
    });
}

// A request that takes the characters of one name.
void SendConnectionNameText(FFrame& Stack, INT (NConsoleWnd::*Request)(const TCHAR*))
{
    // The mail contact requests take a character pointer, so their member pointers do not fit
    // SendConnectionName. The characters belong to Name, and the pointer must not be used after
    // Name is gone.
    RunConsoleRequest<FString>(Stack, [Request](NConsoleWnd& Console, const FString& Name) { (Console.*Request)(*Name); });
}

// The clan's other members as UI event 5000, while the console has a clan manager.
void RaisePledgeMemberList(FFrame& Stack)
{
    // Serves the native of the same name in both classes, so a change here reaches both. With no
    // clan manager the call ends quietly and no list is requested.
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        if (QvPledgeManagerBase* Pledge = Console.GetPledgeManager())
            Pledge->RequestPledgeMemberList();
    });
}
}

void UPersonalConnectionAPI::execRequestFriendInfoList(FFrame& Stack, void* const)
{
    // guard and unguard open and close one block, so they must stay paired within a native. The
    // argument is the name shown in the engine's error trace and has to be changed by hand when a
    // native is copied or renamed.
    guard(UPersonalConnectionAPI::execRequestFriendInfoList);
    SendConnectionRequest(Stack, &NConsoleWnd::RequestFriendInfoList);
    unguard;
}

void UPersonalConnectionAPI::execRequestAddFriend(FFrame& Stack, void* const)
{
    guard(UPersonalConnectionAPI::execRequestAddFriend);
    SendConnectionName(Stack, &NConsoleWnd::RequestAddFriend);
    unguard;
}

void UPersonalConnectionAPI::execRequestRemoveFriend(FFrame& Stack, void* const)
{
    guard(UPersonalConnectionAPI::execRequestRemoveFriend);
    SendConnectionName(Stack, &NConsoleWnd::RequestRemoveFriend);
    unguard;
}

void UPersonalConnectionAPI::execRequestFriendDetailInfo(FFrame& Stack, void* const)
{
    guard(UPersonalConnectionAPI::execRequestFriendDetailInfo);
    SendConnectionName(Stack, &NConsoleWnd::RequestFriendDetailInfo);
    unguard;
}

void UPersonalConnectionAPI::execRequestUpdateFriendMemo(FFrame& Stack, void* const)
{
    guard(UPersonalConnectionAPI::execRequestUpdateFriendMemo);
    SendConnectionMemo(Stack, &NConsoleWnd::RequestUpdateFriendMemo);
    unguard;
}

// Reads the stack itself because it returns a value and asks the data manager, not the console.
// The script receives 0 when there is no manager to ask.
void UPersonalConnectionAPI::execGetFriendServerID(FFrame& Stack, void* const Result)
{
    guard(UPersonalConnectionAPI::execGetFriendServerID);
    const FString Name = ReadParam<FString>(Stack);
    // Closes the parameter list. It has to follow the last ReadParam, and it runs whether or not a
    // manager exists, so the script continues from the right place on both paths.
    FinishParams(Stack);
    const NPersonalConnectionDataManager* Connections = PersonalConnections();
    ReturnValue<INT>(Result, Connections ? Connections->GetFriendServerID(Name) : 0);
    unguard;
}

void UPersonalConnectionAPI::execRequestFriendChat(FFrame& Stack, void* const)
{
    guard(UPersonalConnectionAPI::execRequestFriendChat);
    // The name is read before the manager is looked up: a chat request that goes nowhere must
    // still consume its parameter.
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (NPersonalConnectionDataManager* Connections = PersonalConnections())
        Connections->RequestFriendChat(Name);
    unguard;
}

void UPersonalConnectionAPI::execRequestAddBlock(FFrame& Stack, void* const)
{
    guard(UPersonalConnectionAPI::execRequestAddBlock);
    SendConnectionName(Stack, &NConsoleWnd::RequestAddBlock);
    unguard;
}

void UPersonalConnectionAPI::execRequestRemoveBlock(FFrame& Stack, void* const)
{
    guard(UPersonalConnectionAPI::execRequestRemoveBlock);
    SendConnectionName(Stack, &NConsoleWnd::RequestRemoveBlock);
    unguard;
}

void UPersonalConnectionAPI::execRequestBlockInfoList(FFrame& Stack, void* const)
{
    guard(UPersonalConnectionAPI::execRequestBlockInfoList);
    // The names differ here: the script's RequestBlockInfoList is served by the console's
    // RequestBlockList.
    SendConnectionRequest(Stack, &NConsoleWnd::RequestBlockList);
    unguard;
}

void UPersonalConnectionAPI::execRequestBlockDetailInfo(FFrame& Stack, void* const)
{
    guard(UPersonalConnectionAPI::execRequestBlockDetailInfo);
    SendConnectionName(Stack, &NConsoleWnd::RequestBlockDetailInfo);
    unguard;
}

void UPersonalConnectionAPI::execRequestUpdateBlockMemo(FFrame& Stack, void* const)
{
    guard(UPersonalConnectionAPI::execRequestUpdateBlockMemo);
    SendConnectionMemo(Stack, &NConsoleWnd::RequestUpdateBlockMemo);
    unguard;
}

void UPersonalConnectionAPI::execRequestInzonePartyInfoHistory(FFrame& Stack, void* const)
{
    guard(UPersonalConnectionAPI::execRequestInzonePartyInfoHistory);
    SendConnectionRequest(Stack, &NConsoleWnd::RequestInzonePartyInfoHistory);
    unguard;
}

void UPersonalConnectionAPI::execRequestMenteeAdd(FFrame& Stack, void* const)
{
    guard(UPersonalConnectionAPI::execRequestMenteeAdd);
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& Name) {
        // An empty name is dropped without any sign to the script. The friend and block natives
        // make no such test and pass on whatever they receive.
        if (!Name.IsEmpty())
            Console.RequestMenteeAdd(Name);
    });
    unguard;
}

void UPersonalConnectionAPI::execConfirmMenteeAdd(FFrame& Stack, void* const)
{
    guard(UPersonalConnectionAPI::execConfirmMenteeAdd);
    // Takes a string and a number, which none of the helpers covers, so it has its own lambda.
    // Answer goes on as the raw INT, not reduced to 0 or 1.
    RunConsoleRequest<FString, INT>(Stack, [](NConsoleWnd& Console, const FString& Mentor, INT Answer) {
        Console.ConfirmMenteeAdd(Mentor, Answer);
    });
    unguard;
}

void UPersonalConnectionAPI::execRequestMentorCancel(FFrame& Stack, void* const)
{
    guard(UPersonalConnectionAPI::execRequestMentorCancel);
    // The number comes first and the name second, the reverse of ConfirmMenteeAdd. The type list,
    // the lambda's parameters and the script's declaration must all keep this order, or a string
    // would be read as a number.
    RunConsoleRequest<INT, FString>(Stack, [](NConsoleWnd& Console, INT Value, const FString& Name) {
        Console.RequestMentorCancel(Value, Name);
    });
    unguard;
}

void UPersonalConnectionAPI::execRequestMentorList(FFrame& Stack, void* const)
{
    guard(UPersonalConnectionAPI::execRequestMentorList);
    SendConnectionRequest(Stack, &NConsoleWnd::RequestMentorList);
    unguard;
}

void UPersonalConnectionAPI::execRequestPledgeMemberList(FFrame& Stack, void* const)
{
    guard(UPersonalConnectionAPI::execRequestPledgeMemberList);
    RaisePledgeMemberList(Stack);
    unguard;
}

void UPostWndAPI::execRequestPostFriendList(FFrame& Stack, void* const)
{
    guard(UPostWndAPI::execRequestPostFriendList);
    SendConnectionRequest(Stack, &NConsoleWnd::RequestPostFriendList);
    unguard;
}

void UPostWndAPI::execRequestAddingPostFriend(FFrame& Stack, void* const)
{
    guard(UPostWndAPI::execRequestAddingPostFriend);
    // Uses the character pointer helper because this request, like the deleting one, takes const
    // TCHAR* and not an FString.
    SendConnectionNameText(Stack, &NConsoleWnd::RequestAddingPostFriend);
    unguard;
}

void UPostWndAPI::execRequestDeletingPostFriend(FFrame& Stack, void* const)
{
    guard(UPostWndAPI::execRequestDeletingPostFriend);
    SendConnectionNameText(Stack, &NConsoleWnd::RequestDeletingPostFriend);
    unguard;
}

void UPostWndAPI::execRequestFriendList(FFrame& Stack, void* const)
{
    guard(UPostWndAPI::execRequestFriendList);
    // There are no parameters to read, but the empty list must still be closed, and this happens
    // before the manager test so that it is done on both paths.
    FinishParams(Stack);
    if (NPersonalConnectionDataManager* Connections = PersonalConnections())
        Connections->SendUIEventFriendListForPostBox();
    unguard;
}

void UPostWndAPI::execRequestPledgeMemberList(FFrame& Stack, void* const)
{
    guard(UPostWndAPI::execRequestPledgeMemberList);
    RaisePledgeMemberList(Stack);
    unguard;
}
