// NCModalessDialogBox: the game's question box: a message with an exclamation icon, OK and
// Cancel, an optional one-line edit field and an optional time-out. The root window keeps two
// (the first for the module's own questions, the second for those other players and the server
// ask); NConsoleWnd::ShowDialogBox fills one from an NCDialogBoxInfo. Every question gets exactly
// one answer: OK, Cancel, Enter, the edit field's notice, the time-out, a close request, or
// being replaced by the next question, and the dialog id selects what the answer does (a
// request to the server, ending the application, a follow-up question, a window notified).
#pragma once

#include "Window/NCWnd.h"

class NCButton;
class NCEditBox;
class NCProgressCtrl;
class UTexture;
struct NCDialogBoxInfo;

class PANDREL_API NCModalessDialogBox : public NControl
{
    DECLARE_SCRIPT_CLASS(NCModalessDialogBox, NControl)

public:
    static constexpr INT OKButtonID = 4100;
    static constexpr INT CancelButtonID = 4101;
    static constexpr INT EditFieldID = 5380;
    static constexpr INT ProgressBarID = 983262;
    // A child's request to close the box (the sender's id of 0x501).
    static constexpr INT CloseRequestID = static_cast<INT>(0xF000001D);
    // What dialog 44 sends its target window on OK.
    static constexpr UINT TargetConfirmMsg = 0xF0000010;
    static constexpr INT DefaultWidth = 319;
    static constexpr INT DefaultHeight = 143;
    static constexpr INT EnterKey = 13;

    NCModalessDialogBox();

    // Makes one of the root window's boxes, hidden, named Name, registered with Style, with the
    // captions of the two system strings. Null when the parent refuses it.
    static NCModalessDialogBox* Create(NCWindowBase* Parent, const TCHAR* Name, INT OKStringID, INT CancelStringID,
                                       DWORD Style = 0);

    // Virtual operations after those of NControl, in slot order.
    // Shows the box as modal: in the modal list until EndModal.
    virtual INT DoModal();
    virtual void EndModal();
    // Dialogs 18, 20 and 68 hide on a close request (1); others ignore it (0).
    virtual INT OnReceivedCloseUI();
    virtual INT OnOKBtnClick();
    virtual INT OnCancelBtnClick();
    // The edit field's notice: 1 is OK; 0 is OK for dialog 68, Cancel for the others.
    virtual INT OnDialogEditBox(INT Value);
    // No window makes the keypad this served; nothing.
    virtual INT OnCalcBtnClick();
    // The time-out ran out: Cancel.
    virtual INT OnProgressPopup();

    // Captions from system strings: above 9,999 an empty caption, an unknown id leaves it.
    void SetButtonName(INT OKStringID, INT CancelStringID);
    // Settles the question still pending (cancelled, or hidden with a refusal for dialog 53 with
    // reserved id 1510), then takes the new one from Info.
    void SetDialogBox(const NCDialogBoxInfo& Info);
    // Inserts Text at the edit field's caret when the field is in use.
    void SetEditBoxMsg(const FString& Text);
    // The buttons, edit field and time-out laid out for the dialog id.
    void ArrangeWnd();
    // Hides every box except the server-close question (28).
    void HideWindowExceptServerCloseDlg();
    NCWindowBase* GetTargetHandle() const { return m_pTargetWnd; }

    INT GetDialogID() const { return m_nDialogID; }
    const FString& GetMessage() const { return m_strMessage; }
    // The edit field's text (empty without the field).
    FString GetEditText();
    INT GetEditType() const;
    NCEditBox* GetEditBox() const { return m_pEditBox; }
    NCProgressCtrl* GetProgressBar() const { return m_pProgressBar; }
    UBOOL IsUsingEditBox() const { return m_bUseEditBox; }
    UBOOL IsShowingProgress() const { return m_bShowProgress; }
    // The time-out in use: 900,000 ms for dialogs 19 and 38, else the question's own.
    INT GetEffectiveProgressTime() const;
    NCButton* GetOKButton() const { return m_pOKButton; }
    NCButton* GetCancelButton() const { return m_pCancelButton; }
    const INT* GetReserved() const { return m_Reserved; }
    const FString& GetReservedString() const { return m_strReserved; }

    // Plays the sound and voice, lays out, and the first box goes to the head of the root's
    // children.
    void ShowWindow() override;
    // Answers a shown dialog 53 with a refusal unless an answer is running; then empties.
    void HideWindow() override;
    void Clear() override;
    void SetFocus() override;
    UBOOL IsHasEditAbility() override { return 1; }
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnKeyDown(WPARAM Key, LPARAM lParam) override;
    INT OnKeyUp(WPARAM Key, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;

private:
    // The action of the dialog id (AnswerOK / AnswerCancel, NCModalessDialogBoxAnswer.cpp); 0
    // when the box stays open.
    UBOOL AnswerOK();
    UBOOL AnswerCancel();
    // Sets the answering flag and stops the time-out, runs the answer, closes unless it stays.
    INT Answer(UBOOL bOK);
    // The console operation of a dialog whose answer is a single operation; always closes.
    UBOOL RunAnswerOperation(UBOOL bOK);
    UBOOL AnswerNameChange();
    // Dialog 71 answered without a new name: the lobby may start a game again.
    static void AllowLobbyGameStart();
    UBOOL AskFollowUp();
    // Enter does nothing for the questions Enter must not answer.
    UBOOL IsEnterIgnored() const;
    void AnswerEnter();
    // Shows the time-out bar and runs it from the start; hides it when the question has none.
    void StartProgress();
    void StopProgress();
    void MakeEditField();
    void MakeProgressBar();
    UBOOL IsFirstBox() const;
    static UBOOL IsServerClosePending();

    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pIconTexture = nullptr;
    UTexture* m_pGroupBoxTexture = nullptr;
    NCButton* m_pOKButton = nullptr;
    NCButton* m_pCancelButton = nullptr;
    NCProgressCtrl* m_pProgressBar = nullptr;
    NCEditBox* m_pEditBox = nullptr;
    INT m_nDialogID = -1;
    NCWindowBase* m_pTargetWnd = nullptr;
    UBOOL m_bUseEditBox = 0;
    UBOOL m_bShowProgress = 0;
    INT m_nProgressTime = 10000;
    UBOOL m_bEnterPressed = 0;
    UBOOL m_bAnswering = 0;
    INT m_nWidth = DefaultWidth;
    INT m_nHeight = DefaultHeight;
    FString m_strMessage;
    FString m_strReserved;
    INT m_Reserved[3] = {};
    FString m_strSound;
    FString m_strVoice;
};
