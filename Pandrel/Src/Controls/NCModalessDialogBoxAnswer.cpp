// NCModalessDialogBox: what OK and Cancel do for each dialog id. Each answer calls the console
// operation its dialog names; requests that take values get them in a parameter stack, in the
// order listed, typed and reserved texts as text entries.
#include "Controls/NCModalessDialogBox.h"

#include "PledgeManagerBase.h"
#include "Controls/NCDialogBoxInfo.h"
#include "Console/NCLobbyWnd.h"
#include "Console/NConsoleWnd.h"
#include "Window/NWndUtil.h"

namespace
{
// The values an answer's operation takes.
enum EAnswerArgs
{
    AA_Close,               // no operation: the box only closes
    AA_None,                // the operation without values
    AA_Answer,              // [1 for OK, 0 for Cancel]
    AA_EditText,            // [typed text]
    AA_EditTextZero,        // [typed text, 0]
    AA_ReservedTextAnswer,  // [reserved string as text, answer]
    AA_ReservedString,      // [reserved string]
    AA_KindOneAnswer,       // [1, answer]
    AA_KindFourAnswer,      // [4, answer]
    AA_AnswerReservedID,    // [answer, reserved id]
    AA_Confirm,             // [reserved id, answer, reserved 3]
};

// A console operation an answer runs, with the stack of its values and the box answered.
using FAnswerOperation = void (*)(NConsoleWnd&, QvParamStack&, const NCModalessDialogBox&);

struct FDialogAnswer
{
    INT DialogID;
    FAnswerOperation Operation;
    EAnswerArgs OK;
    EAnswerArgs Cancel;
};

#define STACK_OPERATION(Name) [](NConsoleWnd& Console, QvParamStack& Stack, const NCModalessDialogBox&) { Console.Name(Stack); }
#define PLAIN_OPERATION(Name) [](NConsoleWnd& Console, QvParamStack&, const NCModalessDialogBox&) { Console.Name(); }

void AskStartPledgeWar(NConsoleWnd& Console, QvParamStack& Stack, const NCModalessDialogBox&)
{
    if (QvPledgeManagerBase* Pledges = Console.GetPledgeManager())
        Pledges->AskStartPledgeWar(Stack);
}

// The item the shortcut asked about, used in the player's PK mode.
void UseReservedItem(NConsoleWnd& Console, QvParamStack&, const NCModalessDialogBox& Box)
{
    Console.RequestUseItem(Box.GetReserved()[0]);
}

void ApplyMatchedStore(NConsoleWnd& Console, QvParamStack& Stack, const NCModalessDialogBox&)
{
    Console.ApplyMatchedStore(Stack.TopText());
}

void SendConfirm(NConsoleWnd& Console, QvParamStack& Stack, const NCModalessDialogBox&)
{
    const INT SystemMsgID = static_cast<INT>(Stack.Top());
    const INT Answer = static_cast<INT>(Stack.Top());
    Console.SendConfirmDlg(SystemMsgID, Answer, static_cast<INT>(Stack.Top()));
}

void ContinueServerClose(NConsoleWnd& Console, QvParamStack&, const NCModalessDialogBox&)
{
    Console.ContinueServerClose();
}

// The dialogs whose answers are one console operation each.
const FDialogAnswer OperationAnswers[] = {
    {10, STACK_OPERATION(AnswerJoinParty), AA_Answer, AA_Answer},
    {14, STACK_OPERATION(RequestAnswerJoinPledge), AA_Answer, AA_Answer},
    {17, STACK_OPERATION(RequestSetPledgeCrest), AA_EditTextZero, AA_Close},
    {18, AskStartPledgeWar, AA_EditText, AA_Close},
    {19, STACK_OPERATION(RequestReplyStartPledgeWar), AA_ReservedTextAnswer, AA_ReservedTextAnswer},
    {20, STACK_OPERATION(RequestStopPledgeWar), AA_EditText, AA_Close},
    {21, STACK_OPERATION(RequestReplyStopPledgeWar), AA_ReservedTextAnswer, AA_Answer},
    {24, STACK_OPERATION(RequestOustPledgeMember), AA_ReservedString, AA_Close},
    {26, PLAIN_OPERATION(RequestWithDrawalPledge), AA_None, AA_Close},
    {28, ContinueServerClose, AA_None, AA_Close},
    {32, UseReservedItem, AA_None, AA_Close},
    {34, PLAIN_OPERATION(RequestAllyCommandA), AA_None, AA_Close},
    {35, PLAIN_OPERATION(RequestAllyCommandB), AA_None, AA_Close},
    {37, STACK_OPERATION(AnswerJoinAlly), AA_Answer, AA_Answer},
    {38, STACK_OPERATION(ReplyStartAllianceWar), AA_ReservedTextAnswer, AA_ReservedTextAnswer},
    {39, STACK_OPERATION(ReplyStopAllianceWar), AA_ReservedTextAnswer, AA_ReservedTextAnswer},
    {43, STACK_OPERATION(NotifyRejectState), AA_KindOneAnswer, AA_KindOneAnswer},
    {52, UseReservedItem, AA_None, AA_Close},
    {53, SendConfirm, AA_Confirm, AA_Confirm},
    {56, PLAIN_OPERATION(RequestDelPledgeCrest), AA_None, AA_Close},
    {60, STACK_OPERATION(RequestAllyCommandWithName), AA_ReservedString, AA_Close},
    {64, STACK_OPERATION(AnswerJoinMPCC), AA_AnswerReservedID, AA_AnswerReservedID},
    {66, STACK_OPERATION(RequestSetPledgeEmblem), AA_EditTextZero, AA_Close},
    {67, PLAIN_OPERATION(RequestDelPledgeEmblem), AA_None, AA_Close},
    {68, ApplyMatchedStore, AA_EditText, AA_Close},
    {69, STACK_OPERATION(AnswerJoinPartyRoom), AA_Answer, AA_Answer},
    {72, STACK_OPERATION(NotifyRejectState), AA_KindFourAnswer, AA_KindFourAnswer},
};

#undef STACK_OPERATION
#undef PLAIN_OPERATION

const FDialogAnswer* FindOperationAnswer(INT DialogID)
{
    for (const FDialogAnswer& Entry : OperationAnswers)
    {
        if (Entry.DialogID == DialogID)
            return &Entry;
    }
    return nullptr;
}

// The name question of the lobby and of the game.
constexpr INT NameChangeDialogID = 71;

UBOOL IsOnlyConsoleOrReplay()
{
    return GIsOnlyQvConsole || GQvReplayMode;
}
}

INT NCModalessDialogBox::OnOKBtnClick()
{
    return Answer(1);
}

INT NCModalessDialogBox::OnCancelBtnClick()
{
    return Answer(0);
}

INT NCModalessDialogBox::Answer(UBOOL bOK)
{
    guard(NCModalessDialogBox::Answer);
    m_bAnswering = 1;
    StopProgress();
    const UBOOL bClose = bOK ? AnswerOK() : AnswerCancel();
    if (bClose)
    {
        Clear();
        if (IsModal())
            EndModal();
        else
            HideWindow();
    }
    m_bAnswering = 0;
    return 1;
    unguard;
}

UBOOL NCModalessDialogBox::RunAnswerOperation(UBOOL bOK)
{
    const FDialogAnswer* Entry = FindOperationAnswer(m_nDialogID);
    const EAnswerArgs Args = !Entry ? AA_Close : bOK ? Entry->OK : Entry->Cancel;
    if (Args == AA_Close || !GConsoleWnd)
        return 1;
    const INT Reply = bOK ? 1 : 0;
    QvParamStack Stack;
    switch (Args)
    {
    case AA_Answer:
        Stack.PushBack(Reply);
        break;
    case AA_EditText:
        Stack.PushBack(GetEditText());
        break;
    case AA_EditTextZero:
        Stack.PushBack(GetEditText());
        Stack.PushBack(SQWORD{0});
        break;
    case AA_ReservedTextAnswer:
        Stack.PushBack(m_strReserved);
        Stack.PushBack(Reply);
        break;
    case AA_ReservedString:
        Stack.PushBack(m_strReserved);
        break;
    case AA_KindOneAnswer:
    case AA_KindFourAnswer:
        Stack.PushBack(SQWORD{Args == AA_KindOneAnswer ? 1 : 4});
        Stack.PushBack(Reply);
        break;
    case AA_AnswerReservedID:
        Stack.PushBack(Reply);
        Stack.PushBack(m_Reserved[0]);
        break;
    case AA_Confirm:
        Stack.PushBack(m_Reserved[0]);
        Stack.PushBack(Reply);
        Stack.PushBack(m_Reserved[2]);
        break;
    default:
        break;
    }
    Entry->Operation(*GConsoleWnd, Stack, *this);
    return 1;
}

UBOOL NCModalessDialogBox::AnswerOK()
{
    guard(NCModalessDialogBox::AnswerOK);
    switch (m_nDialogID)
    {
    case 27:
        if (IsOnlyConsoleOrReplay())
            appRequestExit(0);
        else if (GConsoleWnd)
            GConsoleWnd->RequestLogOut();
        return 1;
    case 36:
        return AskFollowUp();
    case 44:
        if (m_pTargetWnd)
            NControl::SendMessageW(m_pTargetWnd->GetHandle(), TargetConfirmMsg, 0, 0);
        return 1;
    case 63:
        appRequestExit(0);
        return 1;
    case NameChangeDialogID:
        return AnswerNameChange();
    case 73:
    case 74:
    case 75:
        if (!IsOnlyConsoleOrReplay() && GConsoleWnd)
        {
            GConsoleWnd->HideModalessDlgExceptServerClose();
            GConsoleWnd->RequestLogOut();
        }
        appRequestExit(0);
        return 1;
    default:
        return RunAnswerOperation(1);
    }
    unguard;
}

UBOOL NCModalessDialogBox::AnswerCancel()
{
    if (m_nDialogID == NameChangeDialogID)
        AllowLobbyGameStart();
    return RunAnswerOperation(0);
}

void NCModalessDialogBox::AllowLobbyGameStart()
{
    if (NCLobbyWnd* Lobby = GConsoleWnd ? GConsoleWnd->GetLobbyWnd() : nullptr)
        Lobby->ClearGameStartRequest();
}

// Dialog 36: the typed name becomes a follow-up question (60) in this same box, which stays.
UBOOL NCModalessDialogBox::AskFollowUp()
{
    guard(NCModalessDialogBox::AskFollowUp);
    const FString Typed = GetEditText();
    if (Typed.IsEmpty() || !GConsoleWnd)
        return 1;
    NCDialogBoxInfo Info;
    Info.DialogID = 60;
    Info.bFirstDialog = 1;
    Info.bUseEditBox = 0;
    Info.TargetWnd = this;
    Info.SetReserved(*Typed);
    Info.SetMessage(1251);
    // The box now holds the follow-up; closing it would end that question instead.
    m_nDialogID = -1;
    GConsoleWnd->ShowDialogBox(&Info);
    return 0;
    unguard;
}

// Dialog 71: a valid new name is sent and the box closes. Without a name the lobby may start a
// game again and the question stays. An invalid one asks again (the name question of its kind 1,
// with the name first offered), which replaces this question in its box; where nothing asks
// again the box keeps it, emptied.
UBOOL NCModalessDialogBox::AnswerNameChange()
{
    guard(NCModalessDialogBox::AnswerNameChange);
    const FString Typed = GetEditText();
    if (Typed.IsEmpty())
    {
        AllowLobbyGameStart();
        return 0;
    }
    const INT bValid = m_Reserved[0] != 0 ? NWndUtil::CheckClanName(Typed) : NWndUtil::CheckCharacterName(Typed);
    if (!GConsoleWnd)
        return bValid;
    QvParamStack Stack;
    if (!bValid)
    {
        Stack.PushBack(m_Reserved[0]);
        Stack.PushBack(SQWORD{1});
        Stack.PushBack(m_strReserved);
        // The repeated question replaces this one rather than cancelling it.
        const INT Asked = m_nDialogID;
        m_nDialogID = -1;
        GConsoleWnd->OnExNeedToChangeName(Stack);
        if (m_nDialogID == -1)
        {
            m_nDialogID = Asked;
            if (m_pEditBox)
                m_pEditBox->SetString(TEXT(""));
        }
        return 0;
    }
    Stack.PushBack(m_Reserved[0]);
    Stack.PushBack(Typed);
    Stack.PushBack(m_Reserved[1]);
    GConsoleWnd->RequestChangeCharacterName(Stack);
    return 1;
    unguard;
}
