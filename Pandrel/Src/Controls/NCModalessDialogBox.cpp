// NCModalessDialogBox: making the box, filling it with a question, showing, hiding, layout,
// messages, keys, the time-out and paint. The answers are in NCModalessDialogBoxAnswer.cpp.
#include "Controls/NCModalessDialogBox.h"

#include "GameData.h"
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "Controls/NCButton.h"
#include "Controls/NCDialogBox.h"
#include "Controls/NCDialogBoxInfo.h"
#include "Controls/NCProgressCtrl.h"
#include "TextControls/NCEditBox.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCConsole.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"
#include "Window/WindowMessages.h"

IMPLEMENT_SCRIPT_CLASS(NCModalessDialogBox)

namespace
{
constexpr const TCHAR* BoxGroupTexture = TEXT("QvUI_CT1.GroupBox.GroupBox_DF");
constexpr BYTE BoxAlpha = 255;
constexpr DWORD MessageColor = 0xFFDCDCDC;
constexpr INT ButtonWidth = 82;
constexpr INT ButtonHeight = 27;
constexpr INT ButtonsY = 106;
constexpr INT EditY = 78;
constexpr INT EditWidth = 163;
constexpr INT EditHeight = 17;
constexpr INT BarY = 86;
constexpr INT BarWidth = 284;
constexpr INT BarHeight = 7;
constexpr INT BarGap = 1;
constexpr INT BarTextureWidth = 4;
constexpr INT BarTextureHeight = 7;
constexpr const TCHAR* BarBackTextures[3] = {TEXT("QvUI_ct1.Gauges.Gauge_df_Attribute_Earth_bg_Left"),
                                             TEXT("QvUI_ct1.Gauges.Gauge_df_Attribute_Earth_bg_center"),
                                             TEXT("QvUI_ct1.Gauges.Gauge_df_Attribute_Earth_bg_Right")};
constexpr const TCHAR* BarTextures[3] = {TEXT("QvUI_ct1.Gauges.Gauge_df_Attribute_Earth_Left"),
                                         TEXT("QvUI_ct1.Gauges.Gauge_df_Attribute_Earth_center"),
                                         TEXT("QvUI_ct1.Gauges.Gauge_df_Attribute_Earth_right")};
constexpr INT LongProgressTime = 900000;
constexpr INT ConfirmDialogID = 53;
constexpr INT ServerCloseDialogID = 28;
// The confirmation that is hidden with a refusal rather than cancelled when a new question comes.
constexpr INT HiddenConfirmMsgID = 1510;

// These dialogs offer OK alone. ArrangeWnd asks twice, once to centre OK and once to hide Cancel,
// so an id added here changes both.
UBOOL IsSingleButton(INT DialogID)
{
    return DialogID == 28 || DialogID == 30 || DialogID == 63 || DialogID == 75 || DialogID == 76;
}

UBOOL HasLongProgress(INT DialogID)
{
    return DialogID == 19 || DialogID == 38;
}

FLOAT F(INT Value)
{
    return static_cast<FLOAT>(Value);
}

// Returns null when the box refuses the button, which is then deleted here; that is why the other
// methods test both button pointers. The y of 68 is provisional, since ArrangeWnd moves the
// buttons to ButtonsY each time the box is shown.
NCButton* MakeButton(NCModalessDialogBox* Box, const FString& Normal, const FString& Pushed, INT Identity, INT X)
{
    auto* Button = new NCButton(Normal, Pushed, 0);
    Button->SetControlID(Identity);
    Button->SetPosition(F(X), 68.f, F(ButtonWidth), F(ButtonHeight));
    if (Box->RegisterChildWindow(Button, NCWS_Shown))
        return Button;
    delete Button;
    return nullptr;
}
}

NCModalessDialogBox::NCModalessDialogBox() = default;

// Returns null without a parent, or when the parent refuses the box, which is then deleted here.
// The box starts centred: one 300 wide on a screen 1024 wide would begin at x 362.
NCModalessDialogBox* NCModalessDialogBox::Create(NCWindowBase* Parent, const TCHAR* Name, INT OKStringID,
                                                 INT CancelStringID, DWORD Style)
{
    guard(NCModalessDialogBox::Create);
    auto* Box = new NCModalessDialogBox;
    Box->SetWindowName(Name, 0);
    Box->SetPosition(F((GSEKScreenX - DefaultWidth) / 2), F((GSEKScreenY - DefaultHeight) / 2), F(DefaultWidth),
                     F(DefaultHeight), 1);
    if (!Parent || !Parent->RegisterChildWindow(Box, Style))
    {
        delete Box;
        return nullptr;
    }
    // Captions come last because SetButtonName skips a button that does not exist: called before
    // OnCreate has made the buttons, it would set nothing.
    Box->SetButtonName(OKStringID, CancelStringID);
    return Box;
    unguard;
}

INT NCModalessDialogBox::OnCreate()
{
    guard(NCModalessDialogBox::OnCreate);
    m_pBackTexture = LoadTexture(DialogBoxLooks::BackTexture, 1);
    m_pIconTexture = LoadTexture(DialogBoxLooks::IconTexture, 1);
    m_pGroupBoxTexture = LoadTexture(BoxGroupTexture, 1);
    // Both buttons look alike: the texture names are made once.
    const FString Normal(DialogBoxLooks::ButtonTexture);
    const FString Pushed(DialogBoxLooks::ButtonPushedTexture);
    // Each maker either registers its control or deletes it and leaves the member unset, and
    // creation still succeeds. Code that uses a child therefore has to allow for a null pointer.
    MakeEditField();
    MakeProgressBar();
    m_pOKButton = MakeButton(this, Normal, Pushed, OKButtonID, (m_nWidth - 156) / 2);
    m_pCancelButton = MakeButton(this, Normal, Pushed, CancelButtonID, (m_nWidth - 156) / 2 + 81);
    return 1;
    unguard;
}

// The typed answer: a number box until a question asks for another type.
void NCModalessDialogBox::MakeEditField()
{
    auto* Edit = new NCEditBox;
    Edit->SetType(NCEditBox::EDIT_Number);
    Edit->SetControlID(EditFieldID);
    Edit->SetPosition(F((m_nWidth - 156) / 2 - 3), F(EditY), F(EditWidth), F(EditHeight));
    if (RegisterChildWindow(Edit, NCWS_Shown))
        m_pEditBox = Edit;
    else
        delete Edit;
}

// The time-out: a bar that empties over the question's time and tells the box when it ran out.
void NCModalessDialogBox::MakeProgressBar()
{
    auto* Bar = new NCProgressCtrl;
    Bar->SetBackTexture(BarBackTextures[0], BarBackTextures[1], BarBackTextures[2]);
    Bar->SetBarTexture(BarTextures[0], BarTextures[1], BarTextures[2]);
    Bar->SetGap(BarGap);
    Bar->SetTextureSize(BarTextureWidth, BarTextureHeight);
    Bar->SetControlID(ProgressBarID);
    Bar->SetPosition(F((m_nWidth - 222) / 2 - 30), F(BarY), F(BarWidth), F(BarHeight));
    Bar->SetProgressTime(NCDialogBoxInfo::DefaultProgressTime);
    Bar->Reset();
    if (RegisterChildWindow(Bar, NCWS_Shown))
        m_pProgressBar = Bar;
    else
        delete Bar;
}

INT NCModalessDialogBox::OnDestroy()
{
    guard(NCModalessDialogBox::OnDestroy);
    // The pointers are dropped before the base class tears the window down, so a call arriving
    // meanwhile finds null, which the methods here test for, and not a control that is going away.
    m_pOKButton = m_pCancelButton = nullptr;
    m_pProgressBar = nullptr;
    m_pEditBox = nullptr;
    NCWnd::OnDestroy();
    return 1;
    unguard;
}

void NCModalessDialogBox::SetButtonName(INT OKStringID, INT CancelStringID)
{
    guard(NCModalessDialogBox::SetButtonName);
    const auto SetCaption = [](NCButton* Button, INT StringID)
    {
        // An id past the end of the system messages skips the look-up, so the table is not read
        // beyond its last entry, and the id goes to the button as it is. An id inside the table
        // whose string is empty leaves the caption unchanged.
        const UBOOL bEmpty = StringID > FQvGameData::MaxSystemMessages - 1;
        if (Button && (bEmpty || !GQvGameData->GetSystemString(StringID).IsEmpty()))
            Button->SetButtonName(StringID);
    };
    SetCaption(m_pOKButton, OKStringID);
    SetCaption(m_pCancelButton, CancelStringID);
    unguard;
}

// Replaces whatever the box holds but does not show it; ShowWindow or DoModal does that. Clear
// runs before the new values are stored, so the empty texts and zero reserved values skipped below
// stay at their defaults and do not keep the previous question's.
void NCModalessDialogBox::SetDialogBox(const NCDialogBoxInfo& Info)
{
    guard(NCModalessDialogBox::SetDialogBox);
    // A waiting question is settled before its id is lost. Cancel runs the refusal listed for that
    // id, while the confirmation 1510 gets its refusal from HideWindow, which sends it only if the
    // box is visible. An id of -1 means nothing is waiting; AskFollowUp and AnswerNameChange set
    // it beforehand so that the question they raise does not cancel the current one.
    if (m_nDialogID == ConfirmDialogID && m_Reserved[0] == HiddenConfirmMsgID)
        HideWindow();
    else if (m_nDialogID != -1)
        OnCancelBtnClick();
    Clear();
    m_nDialogID = Info.DialogID;
    if (m_pEditBox)
        m_pEditBox->SetType(Info.EditType);
    m_bUseEditBox = Info.bUseEditBox;
    m_pTargetWnd = Info.TargetWnd;
    m_bShowProgress = Info.bShowProgress;
    if (m_bShowProgress)
        m_nProgressTime = Info.ProgressTime;
    // Has to follow the id, the progress flag and the time, because StartProgress reads all three,
    // the id through GetEffectiveProgressTime.
    StartProgress();
    m_strMessage = !Info.FormattedMessage.IsEmpty() ? Info.FormattedMessage : Info.Message;
    if (!Info.ReservedString.IsEmpty())
        m_strReserved = Info.ReservedString;
    for (INT Index = 0; Index < 3; ++Index)
    {
        if (Info.Reserved[Index] != 0)
            m_Reserved[Index] = Info.Reserved[Index];
    }
    m_strSound = Info.SoundName;
    m_strVoice = Info.VoiceName;
    if (m_bUseEditBox && !Info.EditText.IsEmpty())
        SetEditBoxMsg(Info.EditText);
    unguard;
}

void NCModalessDialogBox::SetEditBoxMsg(const FString& Text)
{
    if (m_bUseEditBox && m_pEditBox)
        m_pEditBox->AddString(*Text, 1);
}

FString NCModalessDialogBox::GetEditText()
{
    const TCHAR* Text = m_pEditBox ? m_pEditBox->GetBuffer() : nullptr;
    return Text ? FString(Text) : FString();
}

INT NCModalessDialogBox::GetEditType() const
{
    return m_pEditBox ? m_pEditBox->GetType() : NCDialogBoxInfo::DefaultEditType;
}

void NCModalessDialogBox::ShowWindow()
{
    guard(NCModalessDialogBox::ShowWindow);
    NCWnd::ShowWindow();
    if (GConsoleWnd)
    {
        GConsoleWnd->PlayConsoleSound(*m_strSound, 0);
        GConsoleWnd->PlayConsoleVoice(*m_strVoice);
    }
    // Runs after the base class has shown the window, so the hiding of controls this question does
    // not use has the last word.
    ArrangeWnd();
    if (IsFirstBox())
        GetParentWnd()->ForceSetHeadWindow(GetHandle());
    unguard;
}

void NCModalessDialogBox::ArrangeWnd()
{
    guard(NCModalessDialogBox::ArrangeWnd);
    SetWindowSize(F(m_nWidth), F(m_nHeight));
    // With a width of 340, a lone OK starts at 170 - 38 = 132. With two buttons OK starts at 93 -
    // 7 = 86 and ends at 168, and Cancel starts at 93 + 79 = 172, which leaves a gap of 4 between
    // them.
    const INT OKX = IsSingleButton(m_nDialogID) ? static_cast<INT>(F(m_nWidth) * 0.5f) - 38 : (m_nWidth - 154) / 2 - 7;
    if (m_pOKButton)
    {
        m_pOKButton->ShowWindow();
        m_pOKButton->SetPosition(F(OKX), F(ButtonsY), F(ButtonWidth), F(ButtonHeight));
    }
    if (m_pCancelButton)
    {
        m_pCancelButton->SetPosition(F((m_nWidth - 154) / 2 + 79), F(ButtonsY), F(ButtonWidth), F(ButtonHeight));
        if (IsSingleButton(m_nDialogID))
            m_pCancelButton->HideWindow();
        else
            m_pCancelButton->ShowWindow();
    }
    if (m_pEditBox)
        m_bUseEditBox ? m_pEditBox->ShowWindow() : m_pEditBox->HideWindow();
    if (m_pProgressBar)
    {
        m_pProgressBar->SetProgressTime(static_cast<DWORD>(GetEffectiveProgressTime()));
        m_bShowProgress ? m_pProgressBar->ShowWindow() : m_pProgressBar->HideWindow();
    }
    unguard;
}

// Dialogs 19 and 38 override the time their info carries: dialog 19 set up with 5000 still runs
// for 900000. StartProgress and ArrangeWnd both ask here, so showing the box does not change the
// time the bar was started with.
INT NCModalessDialogBox::GetEffectiveProgressTime() const
{
    return HasLongProgress(m_nDialogID) ? LongProgressTime : m_nProgressTime;
}

void NCModalessDialogBox::SetFocus()
{
    NCWnd::SetFocus();
    if (m_bUseEditBox && m_pEditBox)
        m_pEditBox->SetFocus();
}

INT NCModalessDialogBox::DoModal()
{
    guard(NCModalessDialogBox::DoModal);
    SetModal(1);
    ShowWindow();
    AddModalWindow(GetHandle());
    SetFocus();
    return 1;
    unguard;
}

// Undoes DoModal. The question is cleared on the way, through HideWindow, so anything still needed
// from the box must be read before this call.
void NCModalessDialogBox::EndModal()
{
    guard(NCModalessDialogBox::EndModal);
    SetModal(0);
    HideWindow();
    DeleteModalWindow(GetHandle());
    unguard;
}

void NCModalessDialogBox::HideWindow()
{
    guard(NCModalessDialogBox::HideWindow);
    // This check and the next read the id, and the second also the reserved values, so both must
    // run before Clear wipes them. IsServerClosePending is true only when a console exists, so the
    // call needs no test of its own.
    if (m_nDialogID == ServerCloseDialogID && IsServerClosePending())
        GConsoleWnd->ContinueServerClose();
    // Hiding a visible confirmation that has no answer yet counts as a refusal, sent as 0. The
    // flag m_bAnswering is set while Answer runs, so an operation that hides the box during an
    // answer does not send a second reply.
    if (m_nDialogID == ConfirmDialogID && IsShowWindow(0) && !m_bAnswering && GConsoleWnd)
        GConsoleWnd->SendConfirmDlg(m_Reserved[0], 0, m_Reserved[2]);
    Clear();
    NCWnd::HideWindow();
    unguard;
}

void NCModalessDialogBox::HideWindowExceptServerCloseDlg()
{
    if (m_nDialogID != ServerCloseDialogID)
        HideWindow();
}

// Brings the box back to holding no question, marked by the id -1. The sound and voice names are
// left alone, as SetDialogBox overwrites both for each new question.
void NCModalessDialogBox::Clear()
{
    guard(NCModalessDialogBox::Clear);
    StopProgress();
    m_nDialogID = -1;
    m_bUseEditBox = 0;
    m_pTargetWnd = nullptr;
    m_strMessage.Empty();
    m_bShowProgress = 0;
    m_nProgressTime = NCDialogBoxInfo::DefaultProgressTime;
    // Forgets a half-finished key stroke: if Enter went down for one question and another takes
    // its place, the release does not answer the new one.
    m_bEnterPressed = 0;
    m_strReserved.Empty();
    m_Reserved[0] = m_Reserved[1] = m_Reserved[2] = 0;
    if (m_pEditBox)
        m_pEditBox->Clear();
    unguard;
}

INT NCModalessDialogBox::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCModalessDialogBox::DispatchWndMsg);
    // The base class sees each message first, and one it handles goes no further. What remains is
    // the notices of child controls, whose id arrives in wParam; lParam is used only for the edit
    // field.
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    switch (static_cast<INT>(wParam))
    {
    case CloseRequestID:
        return OnReceivedCloseUI() != 0;
    case OKButtonID:
        return OnOKBtnClick() != 0;
    case CancelButtonID:
        return OnCancelBtnClick() != 0;
    case EditFieldID:
        return OnDialogEditBox(static_cast<INT>(lParam)) != 0;
    case ProgressBarID:
        return OnProgressPopup() != 0;
    default:
        return 0;
    }
    unguard;
}

// Only dialogs 18, 20 and 68 give way to a close request. Their Cancel runs no operation, so
// hiding the box directly loses no reply; for other ids the request is reported as not handled.
INT NCModalessDialogBox::OnReceivedCloseUI()
{
    if (m_nDialogID != 18 && m_nDialogID != 20 && m_nDialogID != 68)
        return 0;
    HideWindow();
    return 1;
}

INT NCModalessDialogBox::OnDialogEditBox(INT Value)
{
    // A notice of 1 accepts and 0 cancels, except that dialog 68 accepts on both. Other values
    // change nothing, yet the notice still counts as handled.
    if (Value == 1 || (Value == 0 && m_nDialogID == 68))
        OnOKBtnClick();
    else if (Value == 0)
        OnCancelBtnClick();
    return 1;
}

INT NCModalessDialogBox::OnCalcBtnClick()
{
    return 0;
}

// Running out of time is the same as pressing Cancel: a party invitation (10) left alone sends the
// answer 0.
INT NCModalessDialogBox::OnProgressPopup()
{
    OnCancelBtnClick();
    return 1;
}

INT NCModalessDialogBox::OnKeyDown(WPARAM Key, LPARAM lParam)
{
    if (Key == EnterKey)
        m_bEnterPressed = 1;
    return NCWnd::OnKeyDown(Key, lParam);
}

INT NCModalessDialogBox::OnKeyUp(WPARAM Key, LPARAM lParam)
{
    guard(NCModalessDialogBox::OnKeyUp);
    // Enter counts only when its press was also seen by this box, so the release of a key pressed
    // elsewhere answers nothing. The flag is reset before answering because the answer may put a
    // new question into the box.
    if (Key == EnterKey && m_bEnterPressed)
    {
        m_bEnterPressed = 0;
        if (!IsEnterIgnored())
            AnswerEnter();
    }
    return NCWnd::OnKeyUp(Key, lParam);
    unguard;
}

// Looks at the first reserved value, which for dialog 53 is the system message id being confirmed.
// For the ids listed, Enter neither accepts nor declines, and the question stays open.
UBOOL NCModalessDialogBox::IsEnterIgnored() const
{
    const INT Id = m_Reserved[0];
    if (m_nDialogID == ConfirmDialogID)
        return Id == HiddenConfirmMsgID || Id == 2306 || Id == 1842;
    return m_nDialogID == 30 && Id == 147;
}

// Enter accepts a typed answer and the single-button notices; it never accepts an invitation:
// a party invitation (10) ignores it, the other questions are declined.
void NCModalessDialogBox::AnswerEnter()
{
    if (m_bUseEditBox || m_nDialogID == 28 || m_nDialogID == 30 || m_nDialogID == 75)
        OnOKBtnClick();
    else if (m_nDialogID != 10)
        OnCancelBtnClick();
}

void NCModalessDialogBox::StartProgress()
{
    if (!m_pProgressBar)
        return;
    if (!m_bShowProgress)
    {
        m_pProgressBar->HideWindow();
        return;
    }
    m_pProgressBar->SetProgressTime(static_cast<DWORD>(GetEffectiveProgressTime()));
    m_pProgressBar->ShowWindow();
    // Reset comes before Start so that a bar stopped partway through an earlier question begins
    // this one afresh.
    m_pProgressBar->Reset();
    m_pProgressBar->Start();
}

void NCModalessDialogBox::StopProgress()
{
    if (m_pProgressBar)
        m_pProgressBar->Stop();
}

// The engine marks a server close as pending until the close is continued.
UBOOL NCModalessDialogBox::IsServerClosePending()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine && (Engine->GetNetworkHandler()->ServerCloseFlags & 1u);
}

// Only the box the console returns for index 1 counts as first; ShowWindow puts that one at the
// head of its parent's windows. Without a console no box is first.
UBOOL NCModalessDialogBox::IsFirstBox() const
{
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    return Root && Root->GetModalessDialogBox(1) == this;
}

INT NCModalessDialogBox::OnPaint(NCGDevice* Device)
{
    guard(NCModalessDialogBox::OnPaint);
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    Device->SetClip(GetWindowRect());
    // From here on coordinates are relative to the box, and the origin is put back to 0 at the end
    // so that later drawing is not shifted.
    Device->SetOrg(m_fX, m_fY);
    Device->DrawTexture(0, 0, Width, Height, 0, 0, Width, Height, m_pBackTexture, BoxAlpha, 0);
    Device->DrawStretchedTexture(10, 10, Width - 20, 91, 0, 0, Width - 20, 82, m_pGroupBoxTexture, BoxAlpha);
    constexpr INT Icon = DialogBoxLooks::IconExtent;
    Device->DrawTexture(17, 17, Icon, Icon, 0, 0, Icon, Icon, m_pIconTexture, BoxAlpha, 0);
    // A copy is coloured, so the font info that GetFontDrawInfo points to keeps its own colour.
    FontDrawInfo Font = *GetFontDrawInfo();
    Font.Color = MessageColor;
    const FString Message = NWndUtil::GetNewLineString(m_strMessage);
    // The text starts at 55, right of the icon, and its width of m_nWidth - 71 leaves a margin of
    // 16 on the right.
    Device->DrawTextTTF(55, 16, *Message, &Font, m_nWidth - 71, 0, nullptr, BoxAlpha, nullptr);
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}
