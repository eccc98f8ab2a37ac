// The console's party membership receivers: the invitation and its answer, joining, leaving,
// ousting and dismissing, the looting scheme, the membership information and the master's
// hand-over, with the requests that answer or change them.
#include "Console/NConsoleWnd.h"
#include "Controls/NCDialogBoxInfo.h"
#include "Flash/GFxUIManager.h"
#include "GameData/NCDataManager.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PartyEventIDs.h"
#include "OptionGlobals.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// The answers to a party invitation.
constexpr INT AnswerDecline = 0;
constexpr INT AnswerAccept = 1;
// Keeps the automatic refusal sent under the ignore option distinct from an ordinary decline,
// which is 0.
constexpr INT AnswerIgnored = -1;

// Goes straight to the Flash manager instead of through ExecuteUIEvent. Receivers that have
// nothing to report pass an empty NCParam.
void RaiseFlash(INT EventID, const NCParam& Param)
{
    GFxUIManager::GetObjPtr()->ExecuteUIEvent(EventID, Param.GetText());
}

FString LootingTypeText(INT LootingType)
{
    // The type comes from a message, so both bounds are tested before it indexes the table. The
    // size is cast to INT to keep the comparison signed. A type of -1, or one equal to the number
    // of entries, gives an empty string.
    if (LootingType < 0 || LootingType >= static_cast<INT>(std::size(LootingTypeStrings)))
        return FString();
    return GQvGameData->GetSystemString(LootingTypeStrings[LootingType]);
}

QvParamStack AnswerStack(INT Answer)
{
    // AnswerJoinParty takes a stack rather than a number, so an answer made by the console itself
    // is wrapped here as a single 64-bit value.
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(Answer));
    return Stack;
}
}

INT NConsoleWnd::IsPartyMember(INT CreatureID)
{
    guard(NConsoleWnd::IsPartyMember);
    // The conditional covers the whole && expression: without a data manager the result is 0, and
    // whatever the manager returns is reduced to 0 or 1.
    return m_pDataManager && m_pDataManager->IsPartyMember(CreatureID) ? 1 : 0;
    unguard;
}

// An invitation ends in one of three ways: answered at once with -1 when invitations are ignored,
// answered at once with 0 when the inviter's name comes out empty, or shown as a dialog. Only the
// dialog path leaves the answer open.
void NConsoleWnd::ReceiveAskJoinParty(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveAskJoinParty);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveAskJoinParty"));
    // Values are read by position, so the inviter has to be taken before the looting type. The
    // name is converted here because both the system message and the dialog show the converted
    // form.
    const FString Inviter = GQvGameData->ConvertWorldIDToWorldStr(Values.ReadText());
    if (GIgnorePartyInviting)
    {
        // This path needs only the name and returns before the looting type is read, so it makes
        // its own validity check. A malformed message is neither answered nor reported.
        if (!Values.IsValid())
            return;
        QvParamStack Answer = AnswerStack(AnswerIgnored);
        AnswerJoinParty(Answer);
        FString Line;
        // The inviter fills the first place of the message format; the remaining places are left
        // empty.
        MakeFullSystemMsg(Line, GQvGameData->GetSystemMsgFormat(PartyInviteIgnoredMsg), Inviter, FString(),
                          FString(), FString(), FString());
        AddSystemMessage(Line, -1, 0);
        return;
    }
    const INT LootingType = Values.ReadInt();
    if (!Values.IsValid())
        return;
    // With no name there is nobody to show in the dialog, so the invitation is declined instead of
    // being left unanswered.
    if (Inviter.IsEmpty())
    {
        QvParamStack Answer = AnswerStack(AnswerDecline);
        AnswerJoinParty(Answer);
        return;
    }
    NCDialogBoxInfo Info;
    Info.DialogID = JoinPartyDialogID;
    // Invitations ask in the modeless box, beside whatever the modal one shows.
    Info.bFirstDialog = 0;
    Info.bShowProgress = 1;
    // Held in a named local so that the pointer passed to SetMessage stays valid until
    // ShowDialogBox has run. An unknown looting type gives an empty message, and the dialog still
    // opens.
    const FString Message = LootingTypeText(LootingType);
    Info.SetMessage(*Message);
    Info.SetTarget(*Inviter, nullptr, nullptr);
    ShowDialogBox(&Info);
    unguard;
}

void NConsoleWnd::ReceiveJoinParty(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveJoinParty);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveJoinParty"));
    // The result selects the outcome: 0 is a failure, 1 joined as master, 2 joined as member. Any
    // other number passes without a message or an event.
    const INT Result = Values.ReadInt();
    const INT LootingType = Values.ReadInt();
    if (!Values.IsValid())
        return;
    NCParam Param;
    Param.AddParam(TEXT("Lootingtype"), LootingType);
    if (Result == 0)
    {
        // The failure line appears only while the player's party still has room. When the count
        // has reached PartyFullMemberCount, a result of 0 is silent.
        if (GetPartyMemberCount() < PartyFullMemberCount)
            AddSystemMessage(PartyJoinFailedMsg);
    }
    else if (Result == 1)
        RaiseFlash(PartyJoinedAsMasterFlashEvent, Param);
    else if (Result == 2)
        RaiseFlash(PartyJoinedAsMemberFlashEvent, Param);
    unguard;
}

void NConsoleWnd::ReceiveWithdrawalParty(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveWithdrawalParty);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveWithdrawalParty"));
    const INT Result = Values.ReadInt();
    if (!Values.IsValid())
        return;
    // Any result other than 0 counts as having left, and only then is the Flash interface told. A
    // failure just adds a system message, so the interface keeps its current party state.
    if (Result != 0)
    {
        AddSystemMessage(PartyWithdrawnMsg);
        RaiseFlash(PartyWithdrawnFlashEvent, NCParam());
    }
    else
        AddSystemMessage(PartyWithdrawFailedMsg);
    unguard;
}

void NConsoleWnd::ReceiveOustPartyMember(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveOustPartyMember);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveOustPartyMember"));
    const INT Result = Values.ReadInt();
    // Success is silent here; only a valid message with result 0 produces a line.
    if (Values.IsValid() && Result == 0)
        AddSystemMessage(PartyOustFailedMsg);
    unguard;
}

void NConsoleWnd::ReceiveOustPartyMessage()
{
    guard(NConsoleWnd::ReceiveOustPartyMessage);
    AddSystemMessage(PartyOustedMsg);
    RaiseFlash(PartyOustedFlashEvent, NCParam());
    unguard;
}

void NConsoleWnd::ReceiveDismissParty()
{
}

void NConsoleWnd::ReceiveDismissPartyMessage()
{
    guard(NConsoleWnd::ReceiveDismissPartyMessage);
    AddSystemMessage(PartyDismissedMsg);
    RaiseFlash(PartyDismissedFlashEvent, NCParam());
    unguard;
}

void NConsoleWnd::SetPartyMaster(INT MasterID)
{
    guard(NConsoleWnd::SetPartyMaster);
    // The master is recorded only on the local player's own relation flags, so without player
    // information there is nothing to update.
    User* Player = GetPlayerInfo();
    if (!Player)
        return;
    // Both branches touch the leader bit alone and keep the other bits of Relations[1]. Clearing
    // it matters as much as setting it: when the master's ID changes from the player's to someone
    // else's, the player stops being marked as leader.
    if (MasterID == Player->ID)
        Player->Relations[1] |= User::PartyLeaderRelation;
    else
        Player->Relations[1] &= ~User::PartyLeaderRelation;
    unguard;
}

void NConsoleWnd::OnReceivePartyLootingModify(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceivePartyLootingModify);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnReceivePartyLootingModify"));
    // Leader first, then scheme, matching the "ti" layout registered below. The scheme goes on as
    // a number, not as text from LootingTypeText.
    const FString Leader = Values.ReadText();
    const INT Scheme = Values.ReadInt();
    if (!Values.IsValid())
        return;
    NCParam Param;
    Param.AddParam(TEXT("LeaderName"), Leader);
    Param.AddParam(TEXT("LootingScheme"), Scheme);
    RaiseFlash(PartyLootingModifyEvent, Param);
    unguard;
}

void NConsoleWnd::OnReceivePartyLootingHasModified(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceivePartyLootingHasModified);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnReceivePartyLootingHasModified"));
    // The scheme is forwarded whether or not the change succeeded, so the event's reader has to
    // look at IsSuccess before using it.
    const INT bSuccess = Values.ReadInt();
    const INT Scheme = Values.ReadInt();
    if (!Values.IsValid())
        return;
    NCParam Param;
    Param.AddParam(TEXT("IsSuccess"), bSuccess);
    Param.AddParam(TEXT("LootingScheme"), Scheme);
    RaiseFlash(PartyLootingModifiedEvent, Param);
    unguard;
}

void NConsoleWnd::OnReceiveMembershipInfo(INT MemberType)
{
    guard(NConsoleWnd::OnReceiveMembershipInfo);
    NCParam Param;
    Param.AddParam(TEXT("Membertype"), MemberType);
    // Unlike its neighbours, this event goes through ExecuteUIEvent and not RaiseFlash.
    ExecuteUIEvent(PartyMembershipEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnReceiveHandOverPartyMaster(INT Flag)
{
    guard(NConsoleWnd::OnReceiveHandOverPartyMaster);
    // Only 0 means refused; any other flag raises the hand-over event. Neither event carries
    // values.
    RaiseFlash(Flag == 0 ? PartyHandOverRefusedFlashEvent : PartyHandOverFlashEvent, NCParam());
    unguard;
}

// Call is pasted after the arrow, so it must be a complete method call on the network handler.
// Without an engine the call and its arguments are not evaluated and the result is 0, which a
// caller cannot tell from a 0 returned by the handler.
#define NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

INT NConsoleWnd::AnswerJoinParty(QvParamStack& Stack)
{
    guard(NConsoleWnd::AnswerJoinParty);
    // ReceiveAskJoinParty also uses this for its automatic answers, so a change to the expected
    // stack must be matched in AnswerStack.
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("AnswerJoinParty"), Stack));
    unguard;
}

INT NConsoleWnd::RequestPartyLootingModify(INT Scheme)
{
    guard(NConsoleWnd::RequestPartyLootingModify);
    return NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestPartyLootingModify"), Scheme));
    unguard;
}

INT NConsoleWnd::RequestPartyLootingModifyAgreement(INT Answer)
{
    guard(NConsoleWnd::RequestPartyLootingModifyAgreement);
    return NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestPartyLootingModifyAgreement"), Answer));
    unguard;
}

INT NConsoleWnd::RequestAskMemberShip()
{
    guard(NConsoleWnd::RequestAskMemberShip);
    return NETWORK_OR_ZERO(Request(TEXT("RequestAskMemberShip")));
    unguard;
}

namespace
{
// The variable exists only so that its initializer runs at program start and registers the
// receivers. The order relative to globals of other source files is not fixed, so the entries
// should not depend on them.
const UBOOL PartyMembershipReceiversRegistered = [] {
    // The braced list needs one common element type, so each helper has to yield an
    // FReceiverEntry. In a layout string, "t" stands for a ReadText and "i" for a ReadInt, in
    // reading order; changing a receiver's reads means changing its string too.
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::IsPartyMember>(TEXT("IsPartyMember")),
             StackReceiver<&NConsoleWnd::ReceiveAskJoinParty>(TEXT("ReceiveAskJoinParty"), TEXT("ti")),
             StackReceiver<&NConsoleWnd::ReceiveJoinParty>(TEXT("ReceiveJoinParty"), TEXT("ii")),
             StackReceiver<&NConsoleWnd::ReceiveWithdrawalParty>(TEXT("ReceiveWithdrawalParty"), TEXT("i")),
             StackReceiver<&NConsoleWnd::ReceiveOustPartyMember>(TEXT("ReceiveOustPartyMember"), TEXT("i")),
             ArgsReceiver<&NConsoleWnd::ReceiveOustPartyMessage>(TEXT("ReceiveOustPartyMessage")),
             ArgsReceiver<&NConsoleWnd::ReceiveDismissParty>(TEXT("ReceiveDismissParty")),
             ArgsReceiver<&NConsoleWnd::ReceiveDismissPartyMessage>(TEXT("ReceiveDismissPartyMessage")),
             ArgsReceiver<&NConsoleWnd::SetPartyMaster>(TEXT("SetPartyMaster")),
             StackReceiver<&NConsoleWnd::OnReceivePartyLootingModify>(TEXT("OnReceivePartyLootingModify"), TEXT("ti")),
             StackReceiver<&NConsoleWnd::OnReceivePartyLootingHasModified>(TEXT("OnReceivePartyLootingHasModified"),
                                                                          TEXT("ii")),
             ArgsReceiver<&NConsoleWnd::OnReceiveMembershipInfo>(TEXT("OnReceiveMembershipInfo")),
             ArgsReceiver<&NConsoleWnd::OnReceiveHandOverPartyMaster>(TEXT("OnReceiveHandOverPartyMaster")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
