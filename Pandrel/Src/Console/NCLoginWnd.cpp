// The native login windows: account login, waiting, security card, banner and the server
// selection frame.
#include "GameData.h"
#include "Console/LoginEventIDs.h"
#include "Console/NCLoginWnd.h"
#include "Console/NCServerSelectWnd.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCButton.h"
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "TextControls/NCEditBox.h"
#include "Window/NCGDevice.h"
#include "Window/NCParam.h"
#include "Window/NSystemMessageManager.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"
#include "Window/WindowMessages.h"

IMPLEMENT_SCRIPT_CLASS(NCAuthWnd)
IMPLEMENT_SCRIPT_CLASS(NCCardKeyLoginWnd)
IMPLEMENT_SCRIPT_CLASS(NCAuthWaitWnd)
IMPLEMENT_SCRIPT_CLASS(NCTelephoneAuthWaitWnd)
IMPLEMENT_SCRIPT_CLASS(NCLoginTextWnd)
IMPLEMENT_SCRIPT_CLASS(NCLoginServerWnd)

namespace
{
constexpr INT LoginCaption = 152;
constexpr INT CancelCaption = 153;
constexpr INT AccountLabel = 150;
constexpr INT PasswordLabel = 151;
constexpr INT OneTimePasswordLabel = 1473;
constexpr INT OneTimePasswordPlaceholder = 1912;
constexpr INT OneTimePasswordTooltip = 1903;
constexpr INT NoAccountMessage = 86;
constexpr INT NoPasswordMessage = 87;
constexpr INT RequestFailedMessage = 90;
constexpr INT NoCardNumberMessage = 1236;
constexpr INT CardKeyPromptMessage = 1237;
constexpr INT WaitCancelCaption = 1342;
constexpr INT LabelRight = 73;
constexpr INT LoginWndClickSound = 0;
constexpr FLOAT LoginButtonWidth = 98.f;
constexpr FLOAT LoginButtonHeight = 27.f;
constexpr INT CardNumberLength = 4;

// The login and cancel buttons at the bottom of the account and card key windows.
void AddLoginButtons(NCWnd* Window, NCButton*& Login, NCButton*& Cancel)
{
    // Both windows get their button IDs from NCAuthWnd, so the IDs that NCCardKeyLoginWnd switches
    // on must have the same values or its clicks go unanswered.
    Login = LoginWndLooks::AddButton(Window, NCAuthWnd::LoginButtonID, LoginCaption, LoginButtonWidth,
                                     LoginButtonHeight);
    Cancel = LoginWndLooks::AddButton(Window, NCAuthWnd::CancelButtonID, CancelCaption, LoginButtonWidth,
                                      LoginButtonHeight);
    // Either pointer is null if its registration was refused. Login spans x 31 to 129 and Cancel
    // starts at 131, which leaves a gap of 2.
    if (Login)
        Login->SetAnchor(ANCHOR_BottomLeft, NCPoint{31.f, -17.f});
    if (Cancel)
        Cancel->SetAnchor(ANCHOR_BottomLeft, NCPoint{131.f, -17.f});
}

FString EditBoxText(NCEditBox* Box)
{
    // A missing box and a missing buffer both read as empty text, which the login handlers treat
    // as nothing entered.
    const TCHAR* Text = Box ? Box->GetBuffer() : nullptr;
    return FString(Text ? Text : TEXT(""));
}

// Two system messages centred one under the other (the waiting windows).
void PaintCentredMessages(NCWnd* Window, NCGDevice* Device, INT First, INT Second)
{
    // The middle of the window, from which half the text width is taken: in a window 300 wide, a
    // text 120 wide starts at 150 - 60 = 90.
    const INT HalfWidth = static_cast<INT>(Window->GetWindowRect().Width) / 2;
    const INT Lines[] = {First, Second};
    const INT Tops[] = {38, 53};
    for (INT Index = 0; Index < 2; ++Index)
    {
        const FString Text = LoginWndLooks::SystemMessageText(Lines[Index]);
        FTextSize Size;
        // Measured with the same font info that draws the text, since a different font would put
        // the line off centre.
        NCGDevice::GetTextSizeTTF(*Text, Size, Window->GetFontDrawInfo(), 0, 0, nullptr, 0);
        Device->DrawTextTTF(HalfWidth - static_cast<INT>(Size.Width) / 2, Tops[Index], *Text, Window->GetFontDrawInfo(),
                            0, 0, nullptr, 255, nullptr);
    }
}

void CancelLogin()
{
    // Does nothing without a console window or an engine, so callers need no test before calling.
    if (GConsoleWnd && GConsoleWnd->GetEngine())
        GConsoleWnd->GetEngine()->GetNetworkHandler()->RequestLoginCancel();
}
}

NCButton* LoginWndLooks::AddButton(NCWnd* Parent, INT ControlID, INT CaptionStringID, FLOAT Width, FLOAT Height)
{
    auto* Button = new NCButton(ButtonNormal, ButtonPushed, 0);
    Button->SetControlID(ControlID);
    Button->SetPosition(0.f, 0.f, Width, Height);
    // A refused button is deleted here and reported as null. Once registered it is left to the
    // window tree, and the callers just keep a pointer to it.
    if (!Parent->RegisterChildWindow(Button, NCWS_Shown))
    {
        delete Button;
        return nullptr;
    }
    Button->SetButtonName(CaptionStringID);
    return Button;
}

NCEditBox* LoginWndLooks::AddEditBox(NCWnd* Parent, INT EditType, INT ControlID, FLOAT X, FLOAT Y, FLOAT Width,
                                     FLOAT Height)
{
    auto* Box = new NCEditBox(EditType, 0, 0, 0, 0, 0);
    Box->SetControlID(ControlID);
    // The same ownership rule as in AddButton: a refused box is deleted here, and callers must
    // expect null.
    if (!Parent->RegisterChildWindow(Box, NCWS_Shown))
    {
        delete Box;
        return nullptr;
    }
    Box->SetPosition(X, Y, Width, Height, 0, 0, 3);
    return Box;
}

void LoginWndLooks::PaintBackground(NCWnd* Window, NCGDevice* Device, UTexture* Texture)
{
    const NCRect Rect = Window->GetWindowRect();
    // Moves the origin to the window's corner, so the drawing that follows uses coordinates local
    // to the window. Each paint that calls this must finish with EndPaint, or the offset and clip
    // reach beyond this window's own drawing.
    Device->SetClip(Rect);
    Device->SetOrg(Rect.X, Rect.Y);
    Device->DrawStretchedTexture(0.f, 0.f, Rect.Width, Rect.Height, Texture, 0, 255);
}

void LoginWndLooks::EndPaint(NCGDevice* Device)
{
    // Undoes the origin set by PaintBackground before the queued drawing is flushed.
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
}

FString LoginWndLooks::SystemMessageText(INT Id)
{
    // Empty text stands in when there is no game data, so painting and messages go on without it.
    return GQvGameData ? GQvGameData->GetSystemMsgFormat(Id) : FString();
}

FString LoginWndLooks::SystemString(INT Id)
{
    return GQvGameData ? GQvGameData->GetSystemString(Id) : FString();
}

// NCAuthWnd

INT NCAuthWnd::OnCreate()
{
    guard(NCAuthWnd::OnCreate);
    NCWnd::OnCreate();
    m_pBackTex = LoadTexture(LoginWndLooks::Background, 1);
    // The three boxes sit in rows 22 apart, at 19, 41 and 63. OnPaint places its labels at 21, 43
    // and 65 to match, so moving a row means changing both places.
    m_pAccountBox = LoginWndLooks::AddEditBox(this, NCEditBox::EDIT_ID, AccountBoxID, 81.f, 19.f, 150.f, 17.f);
    m_pPasswordBox = LoginWndLooks::AddEditBox(this, NCEditBox::EDIT_Password, PasswordBoxID, 81.f, 41.f, 150.f, 17.f);
    // Narrower than the other two: it ends at 81 + 134 = 215, exactly where the help button is
    // anchored.
    m_pOneTimePasswordBox =
        LoginWndLooks::AddEditBox(this, NCEditBox::EDIT_Password, OneTimePasswordBoxID, 81.f, 63.f, 134.f, 17.f);
    if (m_pOneTimePasswordBox)
        m_pOneTimePasswordBox->SetDefaultString(LoginWndLooks::SystemMessageText(OneTimePasswordPlaceholder));
    m_pHelpButton = new NCButton(TEXT("QvUI_CH3.LoginWnd.aboutotpicon"), TEXT("QvUI_CH3.LoginWnd.aboutotpicon_down"), 0);
    m_pHelpButton->SetControlID(OneTimePasswordHelpID);
    m_pHelpButton->SetPosition(0.f, 0.f, 16.f, 16.f);
    // The anchor and tooltip are set only after registration succeeds; a refused button is deleted
    // and its pointer cleared, so later null tests hold.
    if (RegisterChildWindow(m_pHelpButton, 0x22))
    {
        m_pHelpButton->SetAnchor(ANCHOR_TopLeft, NCPoint{215.f, 64.f});
        m_pHelpButton->SetTooltipText(LoginWndLooks::SystemMessageText(OneTimePasswordTooltip));
    }
    else
    {
        delete m_pHelpButton;
        m_pHelpButton = nullptr;
    }
    // The one-time password controls are created in either mode and hidden when the mode is off,
    // so the tab order below has to leave them out in that case.
    ShowOneTimePasswordControls();
    AddLoginButtons(this, m_pLoginButton, m_pCancelButton);
    const UBOOL bOneTimePassword = GConsoleWnd && GConsoleWnd->IsUseOTP();
    SetTabOrder(m_pAccountBox, nullptr);
    if (m_pAccountBox && m_pPasswordBox)
    {
        // Builds a closed ring of next and previous boxes. With one-time passwords it runs
        // account, password, one-time password and back to account; without them it alternates
        // between account and password, so focus cannot land on the hidden box.
        NCWindowBase* AfterPassword = bOneTimePassword ? static_cast<NCWindowBase*>(m_pOneTimePasswordBox) : m_pAccountBox;
        NCWindowBase* BeforeAccount = bOneTimePassword ? static_cast<NCWindowBase*>(m_pOneTimePasswordBox) : m_pPasswordBox;
        m_pAccountBox->SetTabOrder(m_pPasswordBox, BeforeAccount);
        m_pPasswordBox->SetTabOrder(AfterPassword, m_pAccountBox);
        if (bOneTimePassword && m_pOneTimePasswordBox)
            m_pOneTimePasswordBox->SetTabOrder(m_pAccountBox, m_pPasswordBox);
    }
    return 1;
    unguard;
}

void NCAuthWnd::ShowOneTimePasswordControls()
{
    // This method hides the controls but does not show them again: with the mode on it leaves them
    // as they are. A missing console window counts as the mode being off.
    if (GConsoleWnd && GConsoleWnd->IsUseOTP())
        return;
    if (m_pOneTimePasswordBox)
        m_pOneTimePasswordBox->HideWindow();
    if (m_pHelpButton)
        m_pHelpButton->HideWindow();
}

INT NCAuthWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    // The base class goes first, and a message it reports as handled stops here.
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    // For a notification, wParam holds the ID of the control that sent it. The edit boxes also
    // pass a notification code in lParam, while the buttons need the ID alone.
    switch (static_cast<INT>(wParam))
    {
    case LoginButtonID:
        return OnLoginBtnClick() != 0;
    case CancelButtonID:
        return OnCancelBtnClick() != 0;
    case PasswordBoxID:
        return OnPasswordDone(static_cast<INT>(lParam)) != 0;
    case OneTimePasswordHelpID:
        return OnOneTimePasswordHelpBtnClick() != 0;
    case OneTimePasswordBoxID:
        return OnOneTimePasswordDone(static_cast<INT>(lParam)) != 0;
    default:
        return 0;
    }
}

void NCAuthWnd::ShowWindow()
{
    guard(NCAuthWnd::ShowWindow);
    // The 0 asks for an orderly exit and not an immediate one, so the code below still runs after
    // the request.
    if (GQvCmdLineLogin)
        appRequestExit(0);
    // With either of these login modes the base ShowWindow is not reached, so this window is not
    // shown and does not take the focus.
    if (GQvUseTokenAutoLogin || GQvUseSteamUI)
        return;
    NCWnd::ShowWindow();
    if (m_pAccountBox)
        m_pAccountBox->SetFocus();
    // Applied again on each showing, because the one-time password mode may have been turned off
    // since the window was created.
    ShowOneTimePasswordControls();
    unguard;
}

void NCAuthWnd::Clear()
{
    // The account name is kept on purpose of reuse: just the two secret fields are emptied, so a
    // retry needs only those typed again.
    if (m_pPasswordBox)
        m_pPasswordBox->Clear();
    if (m_pOneTimePasswordBox)
        m_pOneTimePasswordBox->Clear();
}

INT NCAuthWnd::OnPasswordDone(INT Value)
{
    // Finishing the entry in the box acts like a click on the login button. Other notification
    // codes are accepted without doing anything.
    if (Value == NCEditBox::NOTIFY_Complete)
        OnLoginBtnClick();
    return 1;
}

INT NCAuthWnd::OnOneTimePasswordDone(INT Value)
{
    // Finishing the one-time password submits the whole form too, through the same path as the
    // password box.
    return OnPasswordDone(Value);
}

INT NCAuthWnd::OnLoginBtnClick()
{
    guard(NCAuthWnd::OnLoginBtnClick);
    if (!GConsoleWnd)
        return 1;
    const FString Account = EditBoxText(m_pAccountBox);
    const FString Password = EditBoxText(m_pPasswordBox);
    // The fields are tested in order, so with both empty only the missing account is reported.
    // Either message leaves the user in this window with no request sent.
    if (Account.IsEmpty())
        GConsoleWnd->SendMessageToUIMessageWnd(LoginWndLooks::SystemMessageText(NoAccountMessage));
    else if (Password.IsEmpty())
        GConsoleWnd->SendMessageToUIMessageWnd(LoginWndLooks::SystemMessageText(NoPasswordMessage));
    else
    {
        // The code is sent as a number. An empty, hidden or missing box gives 0, and leading zeros
        // are dropped, so 012345 becomes 12345.
        const INT OneTimePassword = appAtoi(*EditBoxText(m_pOneTimePasswordBox));
        if (!GConsoleWnd->RequestAuthLogin(Account, Password, OneTimePassword))
            GConsoleWnd->SendMessageToUIMessageWnd(LoginWndLooks::SystemMessageText(RequestFailedMessage));
        GConsoleWnd->SetUIState(TEXT("LoginWaitState"), 0);
    }
    // Reached from all three branches, so the click is heard whether or not a request went out.
    GConsoleWnd->PlayConsoleSound(LoginWndClickSound);
    return 1;
    unguard;
}

INT NCAuthWnd::OnOneTimePasswordHelpBtnClick()
{
    guard(NCAuthWnd::OnOneTimePasswordHelpBtnClick);
    NCParam Param;
    // Server type 2 has its own text folder and the other types share one. Both paths are
    // relative, so they depend on the directory they are resolved from.
    Param.AddParam(TEXT("FilePath"), FString(GQvServerType == 2 ? TEXT("..\\Qvtext_Vintrel\\help_OTP.html")
                                                                : TEXT("..\\Qvtext\\help_OTP.html")));
    ExecuteUIEvent(OpenHelpPageEvent, Param.GetText());
    return 1;
    unguard;
}

INT NCAuthWnd::OnCancelBtnClick()
{
    appRequestExit(0);
    return 1;
}

INT NCAuthWnd::OnPaint(NCGDevice* Device)
{
    guard(NCAuthWnd::OnPaint);
    LoginWndLooks::PaintBackground(this, Device, m_pBackTex);
    const UBOOL bOneTimePassword = GConsoleWnd && GConsoleWnd->IsUseOTP();
    const INT Labels[] = {AccountLabel, PasswordLabel, OneTimePasswordLabel};
    const INT Tops[] = {21, 43, 65};
    // The third label is drawn just when one-time passwords are in use, in step with the box that
    // ShowOneTimePasswordControls hides.
    for (INT Index = 0; Index < (bOneTimePassword ? 3 : 2); ++Index)
    {
        const FString Text = LoginWndLooks::SystemString(Labels[Index]);
        // A label without text is skipped, and its row stays blank without shifting the others.
        if (Text.IsEmpty())
            continue;
        FTextSize Size;
        NCGDevice::GetTextSize(*Text, Size, 0);
        // Right-aligns the labels against x 73, a little left of the boxes at 81: a label 40 wide
        // starts at 33.
        Device->DrawTextTTF(LabelRight - static_cast<INT>(Size.Width), Tops[Index], *Text, GetFontDrawInfo(), 0, 0,
                            nullptr, 255, nullptr);
    }
    LoginWndLooks::EndPaint(Device);
    return 1;
    unguard;
}

INT NCAuthWnd::OnDestroy()
{
    // The children go away with the window, so the pointers are cleared before the base class
    // runs, and the null tests elsewhere cover late calls.
    m_pAccountBox = m_pPasswordBox = m_pOneTimePasswordBox = nullptr;
    m_pHelpButton = m_pLoginButton = m_pCancelButton = nullptr;
    return NCWnd::OnDestroy();
}

// NCCardKeyLoginWnd

INT NCCardKeyLoginWnd::OnCreate()
{
    guard(NCCardKeyLoginWnd::OnCreate);
    NCWnd::OnCreate();
    m_pBackTex = LoadTexture(LoginWndLooks::Background, 1);
    // Takes the place of the password row in the account window, with the prompt from OnPaint
    // drawn above it at 21.
    m_pCardNumberBox =
        LoginWndLooks::AddEditBox(this, NCEditBox::EDIT_Password, CardNumberBoxID, 81.f, 41.f, 150.f, 17.f);
    AddLoginButtons(this, m_pLoginButton, m_pCancelButton);
    return 1;
    unguard;
}

INT NCCardKeyLoginWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    switch (static_cast<INT>(wParam))
    {
    case LoginButtonID:
        return OnLoginBtnClick() != 0;
    case CancelButtonID:
        return OnCancelClick() != 0;
    case CardNumberBoxID:
        return OnPasswordDone(static_cast<INT>(lParam)) != 0;
    default:
        return 0;
    }
}

void NCCardKeyLoginWnd::SetCardKeyLoginState(INT SecurityCard, INT CardIndex)
{
    // The card value goes out with the login request, while the index is just shown in the prompt.
    // Both must be set before the user submits.
    m_nSecurityCard = SecurityCard;
    m_nCardIndex = CardIndex;
    // Digits typed for an earlier prompt would not fit the new index, so the box is emptied.
    Clear();
    if (m_pCardNumberBox)
        m_pCardNumberBox->SetFocus();
}

void NCCardKeyLoginWnd::ShowWindow()
{
    NCWnd::ShowWindow();
    // Each showing starts with an empty box, so a number from an earlier attempt is not left in
    // it.
    Clear();
    if (m_pCardNumberBox)
        m_pCardNumberBox->SetFocus();
}

void NCCardKeyLoginWnd::Clear()
{
    if (m_pCardNumberBox)
        m_pCardNumberBox->Clear();
}

INT NCCardKeyLoginWnd::ParseCardNumber(const FString& Text)
{
    // Exactly four digits are accepted: 0042 gives 42, while 42 is too short and gives -1. Valid
    // results lie between 0 and 9999, so -1 cannot be mistaken for one.
    if (Text.Len() != CardNumberLength)
        return -1;
    for (INT Index = 0; Index < Text.Len(); ++Index)
    {
        // Each character is checked because appAtoi stops at the first non-digit and would turn
        // 12a4 into 12.
        if (Text[Index] < TEXT('0') || Text[Index] > TEXT('9'))
            return -1;
    }
    return appAtoi(*Text);
}

INT NCCardKeyLoginWnd::OnPasswordDone(INT Value)
{
    if (Value == NCEditBox::NOTIFY_Complete)
        OnLoginBtnClick();
    return 1;
}

INT NCCardKeyLoginWnd::OnLoginBtnClick()
{
    guard(NCCardKeyLoginWnd::OnLoginBtnClick);
    if (!GConsoleWnd)
        return 1;
    const FString Entry = EditBoxText(m_pCardNumberBox);
    // An empty entry sends nothing and keeps the user in this window.
    if (Entry.IsEmpty())
        GConsoleWnd->SendMessageToUIMessageWnd(LoginWndLooks::SystemMessageText(NoCardNumberMessage));
    else
    {
        if (!GConsoleWnd->RequestAuthCardKeyLogin(m_nSecurityCard, ParseCardNumber(Entry)))
            GConsoleWnd->SendMessageToUIMessageWnd(LoginWndLooks::SystemMessageText(RequestFailedMessage));
        GConsoleWnd->SetUIState(TEXT("LoginWaitState"), 0);
    }
    GConsoleWnd->PlayConsoleSound(LoginWndClickSound);
    return 1;
    unguard;
}

INT NCCardKeyLoginWnd::OnCancelClick()
{
    // The pending login is cancelled first, then the interface goes back to the account window's
    // state.
    CancelLogin();
    if (GConsoleWnd)
        GConsoleWnd->SetUIState(TEXT("LoginState"), 0);
    return 1;
}

INT NCCardKeyLoginWnd::OnPaint(NCGDevice* Device)
{
    guard(NCCardKeyLoginWnd::OnPaint);
    LoginWndLooks::PaintBackground(this, Device, m_pBackTex);
    FString Prompt;
    // The prompt is rebuilt on each paint, so a new index from SetCardKeyLoginState shows up
    // without further work.
    NSystemMessageManager::GetObjPtr()->GetSystemMsgWithParamNumber(CardKeyPromptMessage, m_nCardIndex, Prompt);
    Device->DrawTextTTF(30, 21, *Prompt, GetFontDrawInfo(), 0, 0, nullptr, 255, nullptr);
    LoginWndLooks::EndPaint(Device);
    return 1;
    unguard;
}

INT NCCardKeyLoginWnd::OnDestroy()
{
    m_pCardNumberBox = nullptr;
    m_pLoginButton = m_pCancelButton = nullptr;
    // The console is told to let go of this window before the base class tears it down, so it does
    // not keep a stale pointer.
    if (GConsoleWnd)
        GConsoleWnd->ForgetLoginWindow(this);
    return NCWnd::OnDestroy();
}

// The waiting windows.

INT NCAuthWaitWnd::OnCreate()
{
    guard(NCAuthWaitWnd::OnCreate);
    NCWnd::OnCreate();
    m_pBackTex = LoadTexture(LoginWndLooks::Background, 1);
    NCButton* Cancel = LoginWndLooks::AddButton(this, CancelButtonID, WaitCancelCaption, 98.f, 25.f);
    // The login windows tolerate a missing button, but here the next line uses the pointer
    // directly, so a refused registration stops at this check.
    check(Cancel);
    Cancel->SetAnchor(ANCHOR_BottomCenter, NCPoint{0.f, -17.f});
    return 1;
    unguard;
}

INT NCAuthWaitWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    // The cancel button is the single control handled here; other messages the base class leaves
    // alone are reported as not handled.
    if (Msg == WM_NC_NOTIFY && static_cast<INT>(wParam) == CancelButtonID)
        return OnCancelBtnClick() != 0;
    return 0;
}

INT NCAuthWaitWnd::OnCancelBtnClick()
{
    guard(NCAuthWaitWnd::OnCancelBtnClick);
    // This gives up the waiting queue ticket and does not itself change the interface state.
    if (GConsoleWnd)
        GConsoleWnd->CancelWaitingQueueTicket();
    return 1;
    unguard;
}

INT NCAuthWaitWnd::OnPaint(NCGDevice* Device)
{
    guard(NCAuthWaitWnd::OnPaint);
    LoginWndLooks::PaintBackground(this, Device, m_pBackTex);
    PaintCentredMessages(this, Device, 2030, 2031);
    LoginWndLooks::EndPaint(Device);
    return 1;
    unguard;
}

INT NCTelephoneAuthWaitWnd::OnCreate()
{
    // Loads just the background that OnPaint needs; no cancel button is created here.
    m_pBackTex = LoadTexture(LoginWndLooks::Background, 1);
    return 1;
}

INT NCTelephoneAuthWaitWnd::OnPaint(NCGDevice* Device)
{
    guard(NCTelephoneAuthWaitWnd::OnPaint);
    LoginWndLooks::PaintBackground(this, Device, m_pBackTex);
    PaintCentredMessages(this, Device, 3106, 3107);
    LoginWndLooks::EndPaint(Device);
    return 1;
    unguard;
}

// NCLoginTextWnd

INT NCLoginTextWnd::OnCreate()
{
    NCWnd::OnCreate();
    // The texture name has to be set before the window is created, because it is not read again
    // later. With no name nothing is loaded, and OnPaint returns early while there is no texture.
    if (!m_strTextureName.IsEmpty())
        m_pBackTex = LoadTexture(m_strTextureName, 1);
    return 1;
}

void NCLoginTextWnd::SetWindowSize(FLOAT Width, FLOAT Height)
{
    // The base class resizes first, because the centring below reads the resulting width back from
    // the window rectangle.
    NCWnd::SetWindowSize(Width, Height);
    auto* Parent = Cast<NCWnd>(GetParentWnd());
    // Without a parent window there is nothing to centre in, so the new size is kept and the
    // position is left alone.
    if (!Parent)
        return;
    const NCRect ParentRect = Parent->GetWindowRect();
    // Centred across the parent with its top at 68 percent of the parent's height: a window 400
    // wide in a parent of 1024 by 768 goes to x 312 and y of about 522.
    SetPosition((ParentRect.Width - GetWindowRect().Width) * 0.5f, ParentRect.Height * 0.68f, 0.f, 0.f, 0, 0, 3);
}

INT NCLoginTextWnd::OnPaint(NCGDevice* Device)
{
    if (!m_pBackTex)
        return 1;
    LoginWndLooks::PaintBackground(this, Device, m_pBackTex);
    LoginWndLooks::EndPaint(Device);
    return 1;
}

// NCLoginServerWnd

INT NCLoginServerWnd::OnCreate()
{
    guard(NCLoginServerWnd::OnCreate);
    // The frame runs the window's own creation first, so that it has its tooltip record and
    // anchor like every other window.
    NCWnd::OnCreate();
    // The three panels form one column, each anchored to the one above it, so they must be created
    // in this order. If one is refused, creation stops there and the panels after it are not made,
    // yet the frame itself still succeeds.
    m_pServerSelectWnd = new NCServerSelectWnd;
    m_pServerSelectWnd->SetPosition(0.f, 0.f, 322.f, 325.f);
    if (!RegisterChildWindow(m_pServerSelectWnd, NCWS_Shown))
    {
        delete m_pServerSelectWnd;
        m_pServerSelectWnd = nullptr;
        return 1;
    }
    m_pServerSelectWnd->SetWindowTitle(449);
    // The offset centres the whole column and not just this panel. The heights and gaps add up to
    // 325 + 2 + 54 + 2 + 181 = 564, so the first panel's centre has to sit about (564 - 325) / 2 =
    // 119 above the middle.
    m_pServerSelectWnd->SetAnchor(ANCHOR_CenterCenter, NCPoint{0.f, -119.f});
    m_pServerFeatureWnd = new NCServerFeatureWnd;
    m_pServerFeatureWnd->SetPosition(0.f, 0.f, 322.f, 54.f);
    if (RegisterChildWindow(m_pServerFeatureWnd, NCWS_Shown))
    {
        m_pServerFeatureWnd->SetWindowTitle(602);
        // Pins this panel's top left corner 2 below the bottom left of the server list, so it
        // follows when the list moves.
        m_pServerFeatureWnd->SetAnchor(ANCHOR_TopLeft, ANCHOR_BottomLeft, m_pServerSelectWnd, NCPoint{0.f, 2.f});
    }
    else
    {
        delete m_pServerFeatureWnd;
        m_pServerFeatureWnd = nullptr;
        return 1;
    }
    m_pServerInfoWnd = new NCServerInfoWnd;
    m_pServerInfoWnd->SetPosition(0.f, 0.f, 322.f, 181.f);
    if (RegisterChildWindow(m_pServerInfoWnd, NCWS_Shown))
    {
        m_pServerInfoWnd->SetWindowTitle(857);
        m_pServerInfoWnd->SetAnchor(ANCHOR_TopLeft, ANCHOR_BottomLeft, m_pServerFeatureWnd, NCPoint{0.f, 2.f});
    }
    else
    {
        // Nothing is anchored to this last panel, so losing it leaves the two above it working.
        delete m_pServerInfoWnd;
        m_pServerInfoWnd = nullptr;
    }
    return 1;
    unguard;
}

INT NCLoginServerWnd::OnEnterState(WPARAM State)
{
    NCWnd::OnEnterState(State);
    // The help is loaded on every entry to the state and not at creation. The panel may be missing
    // if it or one above it was refused.
    if (m_pServerInfoWnd)
        m_pServerInfoWnd->LoadServerHelp();
    return 1;
}

void NCLoginServerWnd::Clear()
{
    // Just the server list is emptied; the feature and info panels keep what they show.
    if (m_pServerSelectWnd)
        m_pServerSelectWnd->Clear();
}

INT NCLoginServerWnd::OnDestroy()
{
    // Cleared before the base class runs, so Clear and OnEnterState find null and skip panels that
    // are going away.
    m_pServerSelectWnd = nullptr;
    m_pServerFeatureWnd = nullptr;
    m_pServerInfoWnd = nullptr;
    return NCWnd::OnDestroy();
}
