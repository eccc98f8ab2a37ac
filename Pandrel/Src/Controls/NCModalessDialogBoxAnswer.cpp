// NCModalessDialogBox: what OK and Cancel do for each dialog id. Requests go to the server
// through the console with their parameters in a parameter stack, in the order listed; typed and
// reserved texts travel as text entries.
#include "Controls/NCModalessDialogBox.h"

#include "Controls/NCDialogBoxInfo.h"
#include "Console/NCLobbyWnd.h"
#include "Console/NConsoleWnd.h"
#include "Window/NWndUtil.h"

namespace
{
// The parameters of an answer's request.
enum EAnswerArgs
{
    AA_Close,               // no request: the box only closes
    AA_None,                // the request without parameters
    AA_Answer,              // [1 for OK, 0 for Cancel]
    AA_EditText,            // [typed text]
    AA_EditTextZero,        // [typed text, 0]
    AA_ReservedTextAnswer,  // [reserved string as text, answer]
    AA_ReservedString,      // [reserved string]
    AA_ReservedID,          // [reserved id]
    AA_KindOneAnswer,       // [1, answer]
    AA_KindFourAnswer,      // [4, answer]
    AA_AnswerReservedID,    // [answer, reserved id]
    AA_Confirm,             // [reserved id, answer, reserved 3]
};

struct FDialogAnswer
{
    INT DialogID;
    const TCHAR* Request;
    EAnswerArgs OK;
    EAnswerArgs Cancel;
};

// The dialogs whose answers are one request each.
constexpr FDialogAnswer RequestAnswers[] = {
    {10, TEXT("AnswerJoinParty"), AA_Answer, AA_Answer},
    {14, TEXT("RequestAnswerJoinPledge"), AA_Answer, AA_Answer},
    {17, TEXT("RequestSetPledgeCrest"), AA_EditTextZero, AA_Close},
    {18, TEXT("AskStartPledgeWar"), AA_EditText, AA_Close},
    {19, TEXT("RequestReplyStartPledgeWar"), AA_ReservedTextAnswer, AA_ReservedTextAnswer},
    {20, TEXT("RequestStopPledgeWar"), AA_EditText, AA_Close},
    {21, TEXT("RequestReplyStopPledgeWar"), AA_ReservedTextAnswer, AA_Answer},
    {24, TEXT("RequestOustPledgeMember"), AA_ReservedString, AA_Close},
    {26, TEXT("RequestWithDrawalPledge"), AA_None, AA_Close},
    {28, TEXT("ContinueServerClose"), AA_None, AA_Close},
    {32, TEXT("RequestUseItem"), AA_ReservedID, AA_Close},
    {34, TEXT("RequestAllyCommandA"), AA_None, AA_Close},
    {35, TEXT("RequestAllyCommandB"), AA_None, AA_Close},
    {37, TEXT("AnswerJoinAlly"), AA_Answer, AA_Answer},
    {38, TEXT("ReplyStartAllianceWar"), AA_ReservedTextAnswer, AA_ReservedTextAnswer},
    {39, TEXT("ReplyStopAllianceWar"), AA_ReservedTextAnswer, AA_ReservedTextAnswer},
    {43, TEXT("NotifyRejectState"), AA_KindOneAnswer, AA_KindOneAnswer},
    {52, TEXT("RequestUseItem"), AA_ReservedID, AA_Close},
    {53, TEXT("SendConfirmDlg"), AA_Confirm, AA_Confirm},
    {56, TEXT("RequestDelPledgeCrest"), AA_None, AA_Close},
    {60, TEXT("RequestAllyCommandWithName"), AA_ReservedString, AA_Close},
    {64, TEXT("AnswerJoinMPCC"), AA_AnswerReservedID, AA_AnswerReservedID},
    {66, TEXT("RequestSetPledgeEmblem"), AA_EditTextZero, AA_Close},
    {67, TEXT("RequestDelPledgeEmblem"), AA_None, AA_Close},
    {68, TEXT("ApplyMatchedStore"), AA_EditText, AA_Close},
    {69, TEXT("AnswerJoinPartyRoom"), AA_Answer, AA_Answer},
    {72, TEXT("NotifyRejectState"), AA_KindFourAnswer, AA_KindFourAnswer},
};

const FDialogAnswer* FindRequestAnswer(INT DialogID)
{
    for (const FDialogAnswer& Entry : RequestAnswers)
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

UBOOL NCModalessDialogBox::SendRequestAnswer(UBOOL bOK)
{
    const FDialogAnswer* Entry = FindRequestAnswer(m_nDialogID);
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
    case AA_ReservedID:
        Stack.PushBack(m_Reserved[0]);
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
    GConsoleWnd->SendDialogRequest(Entry->Request, Stack);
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
            GConsoleWnd->SendDialogRequest(TEXT("RequestLogOut"), QvParamStack());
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
            GConsoleWnd->SendDialogRequest(TEXT("RequestLogOut"), QvParamStack());
        }
        appRequestExit(0);
        return 1;
    default:
        return SendRequestAnswer(1);
    }
    unguard;
}

UBOOL NCModalessDialogBox::AnswerCancel()
{
    if (m_nDialogID == NameChangeDialogID)
        AllowLobbyGameStart();
    return SendRequestAnswer(0);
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
// game again and the question stays; an invalid one is asked again in its place.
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
        m_nDialogID = -1;
        GConsoleWnd->OnExNeedToChangeName(Stack);
        return 0;
    }
    Stack.PushBack(m_Reserved[0]);
    Stack.PushBack(Typed);
    Stack.PushBack(m_Reserved[1]);
    GConsoleWnd->SendDialogRequest(TEXT("RequestChangeCharacterName"), Stack);
    return 1;
    unguard;
}
