// The console's dialog boxes: questions shown in the root window's modeless boxes, the warning
// box, and the answers they send to the server.
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "Controls/NCDialogBox.h"
#include "Controls/NCDialogBoxInfo.h"
#include "Controls/NCModalessDialogBox.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCConsole.h"

// Shows the question in one of the root window's two modeless boxes, picked by bFirstDialog, and
// returns 1 only when a box was shown. A message the caller has already formatted is used as it
// is; otherwise it is built from Message and the three targets and kept in Info.
INT NConsoleWnd::ShowDialogBox(NCDialogBoxInfo* Info)
{
    guard(NConsoleWnd::ShowDialogBox);
    if (!Info)
        return 0;
    if (Info->FormattedMessage.IsEmpty())
    {
        const TArray<FString> Targets = {Info->Targets[0], Info->Targets[1], Info->Targets[2]};
        MakeFullSystemMsg(Info->FormattedMessage, Info->Message, Targets, 1);
    }
    // Checked after the formatting, so only a question with neither text is turned down.
    if (Info->FormattedMessage.IsEmpty() && Info->Message.IsEmpty())
        return 0;
    NCModalessDialogBox* Box = m_pConsole ? m_pConsole->GetModalessDialogBox(Info->bFirstDialog) : nullptr;
    if (!Box)
        return 0;
    Box->SetDialogBox(*Info);
    Box->ShowWindow();
    Box->SetFocus();
    return 1;
    unguard;
}

void NConsoleWnd::ShowWarningMessage(const TCHAR* Text, INT bExit, INT SizeIndex)
{
    guard(NConsoleWnd::ShowWarningMessage);
    NCWarningDialogBox* Box = m_pConsole ? m_pConsole->GetWarningDialogBox() : nullptr;
    if (!Box)
        return;
    // Comes before the text check on purpose of order: a call with bExit and no text still marks
    // the box to exit on OK, without showing it.
    if (bExit)
        Box->SetExitOnOK(1);
    if (!Text)
        return;
    Box->SetWarningMessage(Text);
    Box->SetWarningSizeOnce(SizeIndex);
    Box->DoModal();
    Box->AddWindowStyle(NCWS_AlwaysOnTop);
    unguard;
}

INT NConsoleWnd::SendDialogRequest(const TCHAR* Request, const QvParamStack& Stack)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(Request, Stack) : 0;
}

// The values carry no names, only their order on the stack, so the three pushes must not be
// swapped.
INT NConsoleWnd::SendConfirmDlg(INT SystemMsgID, INT Answer, INT Reserved)
{
    QvParamStack Stack;
    Stack.PushBack(SystemMsgID);
    Stack.PushBack(Answer);
    Stack.PushBack(Reserved);
    return SendDialogRequest(TEXT("SendConfirmDlg"), Stack);
}

void NConsoleWnd::HideModalessDlgExceptServerClose()
{
    guard(NConsoleWnd::HideModalessDlgExceptServerClose);
    // Visits both modeless boxes, the first dialog's and the other; one that does not exist is
    // skipped.
    for (const UBOOL bFirst : {1, 0})
    {
        if (NCModalessDialogBox* Box = m_pConsole ? m_pConsole->GetModalessDialogBox(bFirst) : nullptr)
            Box->HideWindowExceptServerCloseDlg();
    }
    unguard;
}
