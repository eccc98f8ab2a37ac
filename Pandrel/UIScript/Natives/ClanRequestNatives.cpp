// The clan and alliance request natives of UUIScript: joining and leaving, members, grades and
// privileges, the academy, nicknames, wars, crests and emblems. Most pass their values to a console
// request at once; the dialog natives show a confirmation or an input dialog whose answer later
// reaches the native that sends; the war declarations by name go to the clan manager, which asks
// the scripts to confirm.
#include "Config.h"
#include "Globals.h"
#include "PledgeManagerBase.h"
#include "UserRecord.h"
#include "Binding/RequestNative.h"
#include "Binding/UIScript.h"
#include "Controls/NCDialogBoxInfo.h"
#include "Handlers/PledgeInfo.h"
#include "Window/NWndUtil.h"

#include <algorithm>

// Carries the scripts' clan and alliance actions to the console, in three ways. Direct requests
// read their parameters with RunConsoleRequest and pass them on, singly or packed into a
// QvParamStack whose push order is part of the request. Dialog natives send nothing themselves:
// they open a box known by its dialog id, and the action waits for the answer. War declarations by
// clan name or user id end in ClanNativesAskWar, which leaves the question to the clan manager.
// Missing consoles, players or records end a call quietly.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestAllianceRegisterCrestByFilePath)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanAskJoin)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanAskJoinByName)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanAssignPupil)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanDeletePupil)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanAuth)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestEditClanAuth)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanChangeGrade)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanGradeList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanMemberAuth)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanMemberInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanReorganizeMember)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanChangeNickName)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanExpelMember)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanLeave)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCreatePledge)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanDeclareWar)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanDeclareWarWithClanName)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanDeclareWarWithUserID)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanWarList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanWithdrawWar)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanWithdrawWarWithClanName)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanRegisterCrest)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanRegisterCrestByFilePath)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanRegisterEmblem)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanRegisterEmblemByFilePath)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanUnregisterCrest)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestClanUnregisterEmblem)

namespace
{
// These two values choose what RequestPledgePower does: the query goes out with a null privilege
// array, the set with a filled one.
constexpr INT PrivilegeQuery = 1;
constexpr INT PrivilegeSet = 2;
// Assigning and removing a pupil are one console request, told apart by this first argument.
constexpr INT AssignPupil = 1;
constexpr INT RemovePupil = 0;
// The clan master's bit among the state flags of the player's user record.
constexpr DWORD ClanMasterStateFlag = 0x40;
constexpr INT ClanMasterCannotLeaveMsg = 239;
// The second value of the expel and leave natives that picks the other wording.
constexpr INT OtherWording = -1;

// The dialogs of the clan natives: the dialog id and its system message.
struct FClanDialog
{
    // The id tells the dialogs apart when the answer comes; the message is only the text shown.
    INT DialogID;
    INT MessageID;
};
constexpr FClanDialog DeclareWarDialog = {18, 1531};
constexpr FClanDialog WithdrawWarDialog = {20, 1532};
constexpr FClanDialog RegisterCrestDialog = {17, 208};
// Shares message 208 with the crest dialog, so the dialog id is all that separates the two. It
// must stay distinct.
constexpr FClanDialog RegisterEmblemDialog = {66, 208};
constexpr FClanDialog UnregisterCrestDialog = {56, 1182};
constexpr FClanDialog UnregisterEmblemDialog = {67, 3157};
// Expelling and leaving have a bare id instead of an FClanDialog, because their message is chosen
// at run time from an FClanWording.
constexpr INT ExpelDialogID = 24;
constexpr INT LeaveDialogID = 26;

// Messages of the expel and leave dialogs: the other wording, the penalty-event one, the plain one.
struct FClanWording
{
    INT Other;
    INT PenaltyEvent;
    INT Plain;
};
// The values fill the fields by position: 1871 is the other wording, 4515 the penalty-event one
// and 69 the plain one. Reordering the struct's fields would swap the messages without a compile
// error.
constexpr FClanWording ExpelWording = {1871, 4515, 69};
constexpr FClanWording LeaveWording = {1876, 4514, 68};

// The penalty-event switch of the server type; a missing key is off.
bool ClanNativesPenaltyEventWording()
{
    UBOOL bOn = 0;
    // ST_VINTREL has a key of its own and every other server type reads the Live key. The switch
    // is read from the configuration on each call, so no value is kept here.
    GConfig->GetBool(TEXT("Localize"),
                     GQvServerType == ServerType::ST_VINTREL ? TEXT("UsePledgePenaltyEventMsgVintrel")
                                                        : TEXT("UsePledgePenaltyEventMsgLive"),
                     bOn);
    return bOn != 0;
}

// The script's value outranks the switch. For ExpelWording, -1 gives 1871 without reading the
// configuration; any other value gives 4515 with the switch on and 69 with it off.
INT ClanNativesWordingMessage(const FClanWording& Wording, INT Value)
{
    if (Value == OtherWording)
        return Wording.Other;
    return ClanNativesPenaltyEventWording() ? Wording.PenaltyEvent : Wording.Plain;
}

// A dialog of the clan natives: with an input line (edit type 0) or a plain confirmation.
void ClanNativesShowDialog(const FClanDialog& Dialog, bool bInputLine)
{
    if (!GConsoleWnd)
        return;
    // The box description is a local whose address is passed on, so it is valid only during the
    // ShowDialogBox call.
    NCDialogBoxInfo Info;
    Info.DialogID = Dialog.DialogID;
    // A plain confirmation leaves both edit fields as the constructor set them.
    if (bInputLine)
    {
        Info.bUseEditBox = 1;
        Info.EditType = 0;
    }
    Info.SetMessage(Dialog.MessageID);
    GConsoleWnd->ShowDialogBox(&Info);
}

void ClanNativesRunDialog(FFrame& Stack, const FClanDialog& Dialog, bool bInputLine)
{
    // These natives take no parameters, but the frame still has to be moved past the end of the
    // call before the dialog is shown.
    FinishParams(Stack);
    ClanNativesShowDialog(Dialog, bInputLine);
}

// A confirmation of the member or clan named: the name is the dialog's first target.
void ClanNativesShowNamedDialog(NConsoleWnd& Console, INT DialogID, INT MessageID, const FString& Name,
                                bool bReserveName)
{
    NCDialogBoxInfo Info;
    Info.DialogID = DialogID;
    Info.SetMessage(MessageID);
    // The name fills the first target and the other two stay blank, so a message used here can
    // name one member or clan.
    Info.SetTarget(*Name, TEXT(""), TEXT(""));
    // The expel native asks for this and the leave native does not: the expelled member's name
    // then also travels with the dialog as its reserved value.
    if (bReserveName)
        Info.SetReserved(*Name);
    Console.ShowDialogBox(&Info);
}

// A chosen picture file for upload: its path, then 0; always answers false (the upload shows its
// own messages).
void ClanNativesUpload(FFrame& Stack, void* const Result, void (NConsoleWnd::*Upload)(QvParamStack&))
{
    // Upload is a pointer to the console member that does the sending, captured by value; it is
    // what makes the ally crest, clan crest and clan emblem natives differ.
    RunConsoleRequest<FString>(Stack, [Upload](NConsoleWnd& Console, const FString& Path) {
        QvParamStack Request;
        Request.PushBack(Path);
        PushInt(Request, 0);
        (Console.*Upload)(Request);
    });
    // Written after RunConsoleRequest, which has to read the path from the frame first. A script
    // can learn nothing about the upload from this answer.
    ReturnBool(Result, false);
}

// The clan manager's war question for the named clan; nothing without a manager.
void ClanNativesAskWar(NConsoleWnd& Console, const FString& ClanName)
{
    QvPledgeManagerBase* Manager = Console.GetPledgeManager();
    if (!Manager)
        return;
    QvParamStack Request;
    Request.PushBack(ClanName);
    // The manager only asks here; no declaration is sent by this helper. Both natives that declare
    // war on a known clan end in this call.
    Manager->AskStartPledgeWar(Request);
}
}

void UUIScript::execRequestAllianceRegisterCrestByFilePath(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execRequestAllianceRegisterCrestByFilePath);
    ClanNativesUpload(Stack, Result, &NConsoleWnd::RequestSetAllyCrest);
    unguard;
}

void UUIScript::execRequestClanAskJoin(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanAskJoin);
    RunConsoleRequest<INT, INT>(Stack, [](NConsoleWnd& Console, INT First, INT Second) {
        // The two numbers are packed in the order the script gave them. The request sees only
        // positions in the stack, so swapping the pushes would swap their meaning.
        QvParamStack Request;
        PushInt(Request, First);
        PushInt(Request, Second);
        Console.RequestJoinPledge(Request);
    });
    unguard;
}

void UUIScript::execRequestClanAskJoinByName(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanAskJoinByName);
    RunConsoleRequest<FString, INT>(Stack, [](NConsoleWnd& Console, const FString& Name, INT Value) {
        Console.RequestJoinPledgeByName(Name, Value);
    });
    unguard;
}

void UUIScript::execRequestClanAssignPupil(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanAssignPupil);
    // The sponsor's name comes first and the pupil's second, both in the script call and in the
    // request; the removal native keeps the same order.
    RunConsoleRequest<FString, FString>(Stack, [](NConsoleWnd& Console, const FString& Sponsor, const FString& Pupil) {
        Console.RequestPledgeSetAcademyMasterPupil(AssignPupil, Sponsor, Pupil);
    });
    unguard;
}

void UUIScript::execRequestClanDeletePupil(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanDeletePupil);
    RunConsoleRequest<FString, FString>(Stack, [](NConsoleWnd& Console, const FString& Sponsor, const FString& Pupil) {
        Console.RequestPledgeSetAcademyMasterPupil(RemovePupil, Sponsor, Pupil);
    });
    unguard;
}

void UUIScript::execRequestClanAuth(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanAuth);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Grade) {
        // A query has no privileges to send, hence the null array; the set request in
        // RequestEditClanAuth uses the same method with a real one.
        Console.RequestPledgePower(Grade, PrivilegeQuery, nullptr);
    });
    unguard;
}

// Sends the full set of privileges for one grade. It reads the frame by hand because the script
// passes its array by reference through TOutParam, and so it also has to test the console itself.
void UUIScript::execRequestEditClanAuth(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestEditClanAuth);
    const INT Grade = ReadParam<INT>(Stack);
    TOutParam<TArray<INT>> Values(Stack);
    FinishParams(Stack);
    if (!GConsoleWnd)
        return;
    // Starts as all zeros, so that privileges beyond the end of a short script array are sent as
    // off.
    BYTE Privileges[UNetworkHandler::PledgePrivilegeCount] = {};
    // The smaller of the two sizes bounds the loop, so surplus script values are ignored. Any
    // nonzero value becomes 1: {1, 0, 5} is stored as 1, 0, 1, with zeros after it.
    for (INT Index = 0; Index < std::min(Values->Num(), UNetworkHandler::PledgePrivilegeCount); ++Index)
        Privileges[Index] = (*Values)[Index] != 0;
    GConsoleWnd->RequestPledgePower(Grade, PrivilegeSet, Privileges);
    unguard;
}

void UUIScript::execRequestClanChangeGrade(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanChangeGrade);
    RunConsoleRequest<FString, INT>(Stack, [](NConsoleWnd& Console, const FString& Member, INT Grade) {
        Console.RequestPledgeSetMemberPowerGrade(Member, Grade);
    });
    unguard;
}

void UUIScript::execRequestClanGradeList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanGradeList);
    // The empty type list stands for a native without parameters, so the lambda gets the console
    // alone.
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestPledgePowerGradeList(); });
    unguard;
}

void UUIScript::execRequestClanMemberAuth(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanMemberAuth);
    // The number precedes the name here, the reverse of RequestClanChangeGrade; the lambda's
    // parameters must follow the types listed for RunConsoleRequest.
    RunConsoleRequest<INT, FString>(Stack, [](NConsoleWnd& Console, INT Value, const FString& Member) {
        Console.RequestPledgeMemberPowerInfo(Value, Member);
    });
    unguard;
}

void UUIScript::execRequestClanMemberInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanMemberInfo);
    RunConsoleRequest<INT, FString>(Stack, [](NConsoleWnd& Console, INT Value, const FString& Member) {
        Console.RequestPledgeMemberInfo(Value, Member);
    });
    unguard;
}

void UUIScript::execRequestClanReorganizeMember(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanReorganizeMember);
    RunConsoleRequest<INT, FString, INT, FString>(
        Stack, [](NConsoleWnd& Console, INT First, const FString& FirstName, INT Second, const FString& SecondName) {
            // Number and name alternate, one pair after the other, and the pushes keep the order
            // in which the script passed them.
            QvParamStack Request;
            PushInt(Request, First);
            Request.PushBack(FirstName);
            PushInt(Request, Second);
            Request.PushBack(SecondName);
            Console.RequestPledgeReorganizeMember(Request);
        });
    unguard;
}

void UUIScript::execRequestClanChangeNickName(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanChangeNickName);
    RunConsoleRequest<FString, FString>(Stack, [](NConsoleWnd& Console, const FString& Member, const FString& Nickname) {
        // An invalid nickname ends the call without a message or a request.
        if (!NWndUtil::IsValidNickname(Nickname))
            return;
        QvParamStack Request;
        Request.PushBack(Member);
        // Line breaks are taken out after the check, so the check sees the nickname as typed while
        // the request gets a single line: "Red\nFox" is sent as "RedFox".
        Request.PushBack(Nickname.Substitute(TEXT("\n"), TEXT("")));
        Console.RequestGiveNickName(Request);
    });
    unguard;
}

void UUIScript::execRequestClanExpelMember(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanExpelMember);
    RunConsoleRequest<INT, FString>(Stack, [](NConsoleWnd& Console, INT Value, const FString& Member) {
        // Only the confirmation is opened here; no expulsion is requested by this native. Value
        // picks the wording and has no other effect.
        ClanNativesShowNamedDialog(Console, ExpelDialogID, ClanNativesWordingMessage(ExpelWording, Value), Member, true);
    });
    unguard;
}

void UUIScript::execRequestClanLeave(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanLeave);
    RunConsoleRequest<FString, INT>(Stack, [](NConsoleWnd& Console, const FString& ClanName, INT Value) {
        // The player's record is needed for the check below, so without one not even the dialog
        // appears.
        const User* Player = Console.GetPlayerInfo();
        if (!Player)
            return;
        // The flags are a bit set, so the bit is masked out and not compared: 0x41 & 0x40 is 0x40
        // and counts as master, 0x01 & 0x40 is 0. The master gets a system message in place of the
        // dialog.
        if (Player->StateFlags & ClanMasterStateFlag)
        {
            Console.AddSystemMessage(ClanMasterCannotLeaveMsg);
            return;
        }
        ClanNativesShowNamedDialog(Console, LeaveDialogID, ClanNativesWordingMessage(LeaveWording, Value), ClanName, false);
    });
    unguard;
}

void UUIScript::execRequestCreatePledge(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCreatePledge);
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& ClanName) {
        // Goes out at once, with no dialog in between and no check of the name here.
        Console.RequestCreatePledge(ClanName);
    });
    unguard;
}

void UUIScript::execRequestClanDeclareWar(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanDeclareWar);
    // The true asks for an input line: this native has no clan name to offer, so the user has to
    // type one.
    ClanNativesRunDialog(Stack, DeclareWarDialog, true);
    unguard;
}

void UUIScript::execRequestClanDeclareWarWithClanName(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanDeclareWarWithClanName);
    // The helper already has the parameters RunConsoleRequest passes for one FString, so it can be
    // given directly without a lambda.
    RunConsoleRequest<FString>(Stack, &ClanNativesAskWar);
    unguard;
}

void UUIScript::execRequestClanDeclareWarWithUserID(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanDeclareWarWithUserID);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT UserID) {
        const User* Target = Console.GetUserDataInfo(UserID);
        // Goes from user to clan id to clan record, since the war question needs the clan's name.
        // An unknown user, one without a clan, or a clan whose record is not available ends the
        // call with nothing asked.
        const PledgeInfo* Clan = Target && Target->ClanID > 0 ? Console.GetPledgeInfo(Target->ClanID) : nullptr;
        if (Clan)
            ClanNativesAskWar(Console, Clan->Name);
    });
    unguard;
}

void UUIScript::execRequestClanWarList(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanWarList);
    RunConsoleRequest<INT, INT>(Stack, [](NConsoleWnd& Console, INT First, INT Second) {
        Console.RequestPledgeWarList(First, Second);
    });
    unguard;
}

void UUIScript::execRequestClanWithdrawWar(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanWithdrawWar);
    ClanNativesRunDialog(Stack, WithdrawWarDialog, true);
    unguard;
}

void UUIScript::execRequestClanWithdrawWarWithClanName(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanWithdrawWarWithClanName);
    // Unlike the declaration, a withdrawal by name skips the clan manager and its question, and is
    // sent straight to the console.
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& ClanName) {
        QvParamStack Request;
        Request.PushBack(ClanName);
        Console.RequestStopPledgeWar(Request);
    });
    unguard;
}

void UUIScript::execRequestClanRegisterCrest(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanRegisterCrest);
    ClanNativesRunDialog(Stack, RegisterCrestDialog, true);
    unguard;
}

void UUIScript::execRequestClanRegisterCrestByFilePath(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execRequestClanRegisterCrestByFilePath);
    // The console member passed here decides the request; path handling and the constant false
    // answer come from ClanNativesUpload.
    ClanNativesUpload(Stack, Result, &NConsoleWnd::RequestSetPledgeCrest);
    unguard;
}

void UUIScript::execRequestClanRegisterEmblem(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanRegisterEmblem);
    ClanNativesRunDialog(Stack, RegisterEmblemDialog, true);
    unguard;
}

void UUIScript::execRequestClanRegisterEmblemByFilePath(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execRequestClanRegisterEmblemByFilePath);
    ClanNativesUpload(Stack, Result, &NConsoleWnd::RequestSetPledgeEmblem);
    unguard;
}

void UUIScript::execRequestClanUnregisterCrest(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanUnregisterCrest);
    // The false leaves out the input line: removing a crest needs only a yes or no, while
    // registering one needs typed input.
    ClanNativesRunDialog(Stack, UnregisterCrestDialog, false);
    unguard;
}

void UUIScript::execRequestClanUnregisterEmblem(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestClanUnregisterEmblem);
    ClanNativesRunDialog(Stack, UnregisterEmblemDialog, false);
    unguard;
}
