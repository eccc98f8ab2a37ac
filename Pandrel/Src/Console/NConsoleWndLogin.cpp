// The console's side of logging in: the login requests, the receivers of the login server's
// answers up to the server list, the agreement and warning notices, the version check, the
// platform login's time-out and the single-sign-on shop page.
#include "Config.h"
#include "GameData.h"
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "ServerManager.h"
#include "SteamFriends.h"
#include "Time.h"
#include "Console/LoginEventIDs.h"
#include "Console/NCLoginWnd.h"
#include "Console/NCNoticeWnd.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCDialogBoxInfo.h"
#include "Controls/NCModalessDialogBox.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/NCConsole.h"
#include "Window/NCParam.h"
#include "Window/NSystemMessageManager.h"
#include "Window/UIEvent.h"

namespace
{
// System message numbers, looked up through the game data or handed to a dialog box by number.
constexpr INT LoginOTPMessage = 6837;
constexpr INT CardKeyPromptMessage = 1237;
constexpr INT TelephoneAuthMessage = 3106;
constexpr INT VersionMismatchMessage = 88;
constexpr INT VersionMismatchKeptMessage = 89;
constexpr INT ExitClientMessage = 6825;
constexpr INT SSOFailedMessage = 4334;
constexpr INT LoginTimeOutFirstMessage = 461;
constexpr INT LoginTimeOutSecondMessage = 462;
// Dialog ids tell the boxes apart once they are open. The first two show the same message and
// differ only in this id.
constexpr INT EulaRefusedDialogID = 73;
constexpr INT ExitClientDialogID = 74;
constexpr INT SSOFailedDialogID = 76;
// In seconds, the unit of appSecondsQPC.
constexpr DOUBLE LoginStatusTimeOut = 10.0;
constexpr INT LoginChineseLanguage = 4;
const TCHAR* const LoginMainIni = TEXT("qv.ini");

// Gives an empty string while the game data is not there, so callers can format or send the result
// without a test of their own.
FString LoginMessageText(INT Id)
{
    return GQvGameData ? GQvGameData->GetSystemMsgFormat(Id) : FString();
}

void RaiseLoginMessage(INT EventID, const TCHAR* Key, const FString& Text)
{
    NCParam Param;
    Param.AddParam(Key, Text);
    ExecuteUIEvent(EventID, Param.GetText());
}

// The caller's DialogID is the only difference between the exit dialogs, so whoever handles the
// answer must go by the id and not by the text.
void ShowLoginExitDialog(NConsoleWnd& Console, INT DialogID)
{
    NCDialogBoxInfo Info;
    Info.DialogID = DialogID;
    Info.bFirstDialog = 1;
    Info.SetMessage(ExitClientMessage);
    Console.ShowDialogBox(&Info);
}
}

// Like the other plain requests here, it passes the handler's answer on and returns 0 when there
// is no engine, so 0 can also mean that nothing was sent.
INT NConsoleWnd::RequestAuthCardKeyLogin(INT SecurityCard, INT CardNumber)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestAuthCardKeyLogin(SecurityCard, CardNumber) : 0;
}

INT NConsoleWnd::RequestGoogleOTPLogin(INT First, INT Second)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestGoogleOTPLogin(First, Second) : 0;
}

INT NConsoleWnd::RequestQueueTicket()
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestQueueTicket() : 0;
}

// The return to the login screen does not depend on the engine: without one only the cancel
// request is skipped. EulaAgree also uses this when the agreement is refused.
void NConsoleWnd::CancelWaitingQueueTicket()
{
    guard(NConsoleWnd::CancelWaitingQueueTicket);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestLoginCancel();
    SetState(QCS_Login);
    SetUIState(TEXT("LoginState"), 0);
    unguard;
}

INT NConsoleWnd::RequestCaptchaAnswer(SQWORD TransactionID, INT Answer)
{
    if (!m_pEngine)
        return 0;
    // The handler takes the 64-bit id as two INTs, low half first. For example, 0x0000000500000007
    // is sent as 7 and then 5. A low half above 0x7FFFFFFF turns negative but keeps its bits.
    return m_pEngine->GetNetworkHandler()->RequestCaptchaAnswer(static_cast<INT>(TransactionID & 0xFFFFFFFF),
                                                                static_cast<INT>(TransactionID >> 32), Answer);
}

INT NConsoleWnd::RequestRefreshCaptchaImage(SQWORD TransactionID)
{
    if (!m_pEngine)
        return 0;
    // Must split the id in the same order as RequestCaptchaAnswer, low half and then high half, or
    // the two requests would name different transactions.
    return m_pEngine->GetNetworkHandler()->RequestRefreshCaptchaImage(static_cast<INT>(TransactionID & 0xFFFFFFFF),
                                                                      static_cast<INT>(TransactionID >> 32));
}

INT NConsoleWnd::RequestPIAgreement()
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestPIAgreement() : 0;
}

INT NConsoleWnd::RequestPIAgreementCheck()
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestPIAgreementCheck() : 0;
}

INT NConsoleWnd::RequestSSOAuthnToken()
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestSSOAuthnToken() : 0;
}

void NConsoleWnd::ShowExitClientDialog()
{
    ShowLoginExitDialog(*this, ExitClientDialogID);
}

void NConsoleWnd::ShowEulaRefusedExitDialog()
{
    ShowLoginExitDialog(*this, EulaRefusedDialogID);
}

// Agreement leads to the server list, with the warning notice in its place for a user that
// ServerManager marks as bad. Refusal either offers to exit or goes back to the login screen.
void NConsoleWnd::EulaAgree(UBOOL bAgree)
{
    guard(NConsoleWnd::EulaAgree);
    if (bAgree)
    {
        if (ServerManager::GetObjPtr()->IsBadUser())
            ShowWarnNotice();
        else
            RequestServerList();
        return;
    }
    // With a token or Steam login there is no login screen to go back to, so refusing leads to the
    // exit dialog.
    if (GQvUseTokenAutoLogin || GQvUseSteamUI)
        ShowEulaRefusedExitDialog();
    else
        CancelWaitingQueueTicket();
    unguard;
}

void NConsoleWnd::GoogleOTPLoginStart()
{
    guard(NConsoleWnd::GoogleOTPLoginStart);
    check(m_pConsole);
    SetUIState(TEXT("LOGINWAITSTATE"), 0);
    RaiseLoginMessage(OneTimePasswordLoginEvent, TEXT("Msg"), LoginMessageText(LoginOTPMessage));
    unguard;
}

// The order matters: the windows must exist before the card key window is used, and ServerManager
// must hold the card data before the prompt is built from it.
void NConsoleWnd::CardKeyLoginStart(INT SecurityCard, INT CardKey)
{
    guard(NConsoleWnd::CardKeyLoginStart);
    check(m_pConsole);
    CreateLoginWindows();
    // CreateLoginWindows has to have filled this pointer; it is used directly on the next line.
    check(m_pCardKeyLoginWnd);
    m_pCardKeyLoginWnd->SetCardKeyLoginState(SecurityCard, CardKey);
    ServerManager* Servers = ServerManager::GetObjPtr();
    Servers->SetSecurityCardInfo(SecurityCard, CardKey);
    FString Prompt;
    // The number in the prompt comes from getcard_key, not straight from the CardKey argument, so
    // SetSecurityCardInfo has to run first.
    NSystemMessageManager::GetObjPtr()->GetSystemMsgWithParamNumber(CardKeyPromptMessage, Servers->getcard_key(), Prompt);
    RaiseLoginMessage(CardKeyLoginEvent, TEXT("Msg"), Prompt);
    SetUIState(TEXT("CardKeyLoginState"), 0);
    unguard;
}

void NConsoleWnd::StartTelephoneAuth()
{
    guard(NConsoleWnd::StartTelephoneAuth);
    check(m_pConsole);
    SetUIState(TEXT("TelephoneAuthState"), 0);
    RaiseLoginMessage(TelephoneAuthEvent, TEXT("WaitMsg"), LoginMessageText(TelephoneAuthMessage));
    unguard;
}

void NConsoleWnd::OnReceiveQueueTicket(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveQueueTicket);
    // Each Top call takes the next value, so the result must be read before the waiter count. Keep
    // the reads in separate statements: as arguments of one call their order would be unspecified.
    const INT Result = static_cast<INT>(Stack.Top());
    const INT WaiterCount = static_cast<INT>(Stack.Top());
    NCParam Param;
    Param.AddParam(TEXT("nResult"), Result);
    Param.AddParam(TEXT("nWaiterCount"), WaiterCount);
    ExecuteUIEvent(QueueTicketEvent, Param.GetText());
    unguard;
}

// The transaction id goes to the UI as one 64-bit number; it is split into halves only when an
// answer or a refresh is sent.
void NConsoleWnd::SetBotCaptchaInfo(SQWORD TransactionID, INT TryCount, INT RemainTime)
{
    guard(NConsoleWnd::SetBotCaptchaInfo);
    NCParam Param;
    Param.AddParam(TEXT("TransactionID"), TransactionID);
    Param.AddParam(TEXT("TryCount"), TryCount);
    Param.AddParam(TEXT("RemainTime"), RemainTime);
    ExecuteUIEvent(BotCaptchaInfoEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReceiveBotCaptchaResult(INT Result)
{
    guard(NConsoleWnd::ReceiveBotCaptchaResult);
    NCParam Param;
    Param.AddParam(TEXT("Result"), Result);
    ExecuteUIEvent(BotCaptchaResultEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ShowPIAgreement()
{
    guard(NConsoleWnd::ShowPIAgreement);
    SetUIState(TEXT("PIAgreementState"), 0);
    unguard;
}

void NConsoleWnd::ShowEula()
{
    guard(NConsoleWnd::ShowEula);
    SetUIState(TEXT("EulaMsgState"), 0);
    ExecuteUIEvent(EulaEvent, FString());
    unguard;
}

// Takes three values, as its registration text "iii" declares. A result of 0 is the mismatch, and
// the QvVersionCheck setting decides whether it ends the connection or only brings up a message.
void NConsoleWnd::ReceiveVersionCheck(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveVersionCheck);
    // The cast keeps the low 8 bits only, so a value of 256 would also count as 0.
    const BYTE Result = static_cast<BYTE>(Stack.Top());
    const INT ServerNo = static_cast<INT>(Stack.Top());
    // The third value is taken off and not used.
    Stack.Top();
    // Checking is the default: if the ini has no such key, GetBool leaves the 1 in place.
    UBOOL bCheck = 1;
    GConfig->GetBool(TEXT("URL"), TEXT("QvVersionCheck"), bCheck, LoginMainIni);
    // With the check on, the client logs out and shows message 88. With it off, the connection
    // stays and message 89 is shown.
    if (Result == 0)
    {
        if (bCheck && m_pEngine)
            m_pEngine->GetNetworkHandler()->RequestLogout();
        SendMessageToUIMessageWnd(LoginMessageText(bCheck ? VersionMismatchMessage : VersionMismatchKeptMessage));
    }
    // Stored whatever the result was, including after a mismatch.
    m_nServerNo = ServerNo;
    unguard;
}

// Decides what stands between the login and the server list: a pending GM server change, an
// agreement to accept, or nothing. Each of the early branches returns, so the list is requested
// here only when none of them applies.
void NConsoleWnd::ReceiveNotice(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveNotice);
    // A GM server change shows no notices. It moves to its state 4 and leaves the values on the
    // stack unread.
    if (IsGMChangeServerPending())
    {
        SetGMChangeServerState(4);
        return;
    }
    ServerManager* Servers = ServerManager::GetObjPtr();
    // The warn type comes first on the stack and the forbidden server flag second. Both are stored
    // before any branch below, because EulaAgree later asks ServerManager about the user.
    Servers->SetWarnType(static_cast<INT>(Stack.Top()));
    Servers->SetForbiddenServerFlag(Stack.Top());
    if (GQvGameData && !GQvGameData->GetEulaText(0).IsEmpty())
    {
        SetState(QCS_Login);
        // With the PI agreement in use and language 0, only the check is requested here. The next
        // screen then waits for an answer, such as a call to the registered ShowPIAgreement or
        // ShowEula.
        if (GQvUsePIAgreement && GLanguageType == 0)
            RequestPIAgreementCheck();
        else
            ShowEula();
        return;
    }
    if (GLanguageType == LoginChineseLanguage)
    {
        CreateLoginWindows();
        SetUIState(TEXT("ChinaWarnMsgState"), 0);
        SetUIState(TEXT("EulaMsgState"), 0);
        NCParam Param;
        Param.AddParam(TEXT("EulaTxt1"), GQvGameData ? GQvGameData->GetEulaText(0) : FString());
        Param.AddParam(TEXT("EulaTxt2"), GQvGameData ? GQvGameData->GetEulaText(1) : FString());
        ExecuteUIEvent(TwoEulaTextsEvent, Param.GetText());
        SetState(QCS_Login);
        return;
    }
    // There is no agreement to wait for, so the list is opened and requested at once instead of
    // through EulaAgree.
    SetUIState(TEXT("ServerListState"), 0);
    RequestServerList();
    unguard;
}

void NConsoleWnd::ShowWarnNotice()
{
    guard(NConsoleWnd::ShowWarnNotice);
    if (!GQvGameData || GQvGameData->GetWarningText().IsEmpty())
        return;
    // Called before m_pWarningWnd is used, since this is the call that prepares the login windows.
    // The pointer is still tested afterwards.
    CreateLoginWindows();
    SetUIState(TEXT("WarnMsgState"), 0);
    if (m_pWarningWnd)
        m_pWarningWnd->SetWarningText(*GQvGameData->GetWarningText());
    unguard;
}

INT NConsoleWnd::IsUseOTP() const
{
    return (GLanguageType == 0 || GQvUseGlobalOTP) ? 1 : 0;
}

// Opens the waiting period that CheckZQLoginStatus measures. A negative start time means that no
// wait is running.
void NConsoleWnd::StartLoginStatusWait()
{
    m_dLoginStartTime = appSecondsQPC();
}

// Meant to be called repeatedly: 1 means the login status has reached 3 or 4, and 0 means still
// waiting, not waiting at all, or just timed out.
INT NConsoleWnd::CheckZQLoginStatus()
{
    guard(NConsoleWnd::CheckZQLoginStatus);
    if (m_dLoginStartTime < 0.0)
        return 0;
    const INT Status = m_pEngine ? m_pEngine->GetNetworkHandler()->GetLoginStatus() : 0;
    // Tested before the clock, so a login that completes after the limit still counts if no
    // earlier call has timed it out.
    if (Status == 3 || Status == 4)
        return 1;
    // With a start at 100.0, a call at 109.0 keeps waiting, and one at 110.5 gives up because 10.5
    // exceeds 10.0.
    if (appSecondsQPC() - m_dLoginStartTime > LoginStatusTimeOut)
    {
        // Ends the wait before the refusal is raised, so later calls return 0 at the top and the
        // user is not refused a second time.
        m_dLoginStartTime = -1.0;
        const FString Text = FString::Printf(TEXT("%s - %s"), *LoginMessageText(LoginTimeOutFirstMessage),
                                             *LoginMessageText(LoginTimeOutSecondMessage));
        RefuseLogOn_ZQ(-1, *Text);
    }
    return 0;
    unguard;
}

// Clears the lobby's pawn and characters and logs out for every kind of login; only the return to
// the login screen is limited to those that have one.
void NConsoleWnd::GotoLogin()
{
    guard(NConsoleWnd::GotoLogin);
    DeleteCharacterViewportUserPawn();
    ClearAllLobbyCharacter();
    // Has to stay ahead of RequestLogout, while the session has not yet been asked to end.
    SendDataWhileLogout();
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestLogout();
    // A token or platform login has no login screen to return to: no cancel, the UI stays.
    if (GQvUseTokenAutoLogin || GQvUseSteamUI)
        return;
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestLoginCancel();
    // The camera is moved as if coming from QCS_None, whatever the current state is, and before
    // SetState changes it.
    MoveCameraByState(QCS_None, QCS_Login);
    SetState(QCS_Login);
    SetUIState(TEXT("LoginState"), 0);
    SetEnvTypeByState(QCS_Login);
    unguard;
}

// Encodes the UTF-8 bytes of the text as a form value, with lowercase hex digits. For example, "a
// b/é" becomes "a+b%2f%c3%a9", where the accented letter takes two bytes and so two escapes.
FString NConsoleWnd::EncodeURLComponent(const FString& Text)
{
    static const char Digits[] = "0123456789abcdef";
    FString Encoded;
    // The bytes are read as unsigned, so those above 127 stay positive and index Digits correctly
    // below.
    for (const unsigned char Byte : Text.ToUtf8())
    {
        // Only ASCII letters and digits pass unchanged. Marks such as '-', '_' and '.' are escaped
        // too, so "_" becomes "%5f".
        if ((Byte >= 'A' && Byte <= 'Z') || (Byte >= 'a' && Byte <= 'z') || (Byte >= '0' && Byte <= '9'))
            Encoded += static_cast<TCHAR>(Byte);
        else if (Byte == ' ')
            Encoded += TEXT("+");
        else
        {
            // The high four bits give the first digit and the low four the second: '/' is 47,
            // which splits into 2 and 15 and is written "%2f".
            Encoded += TEXT("%");
            Encoded += static_cast<TCHAR>(Digits[Byte >> 4]);
            Encoded += static_cast<TCHAR>(Digits[Byte & 15]);
        }
    }
    return Encoded;
}

// Nests one address inside another, so the inner one is encoded as a whole. PageBase is used as it
// stands and must already be a valid start of an address.
FString NConsoleWnd::MakeSSOShopAddress(const FString& PageBase, const FString& Token, const FString& ReturnBase,
                                        const FString& SteamID)
{
    const FString ReturnAddress =
        ReturnBase + TEXT("/steam/buyMarzet?steamId=") + SteamID + TEXT("&game=qvr2");
    // Without the encoding, the '&' before "game" would end return_url and start a parameter of
    // the shop page. Encoded as "%26", it stays part of the return address.
    return PageBase + TEXT("/game/sso?authn_token=") + EncodeURLComponent(Token) + TEXT("&return_url=") +
           EncodeURLComponent(ReturnAddress);
}

void NConsoleWnd::ReceiveSSOAuthnToken(const FSSOAuthnToken& Record)
{
    guard(NConsoleWnd::ReceiveSSOAuthnToken);
    ISteamFriends* Friends = SteamFriends();
    // The page needs both a valid token and the Steam friends interface, which opens the overlay.
    // If either is missing, the failure dialog is shown instead.
    if (!Record.bValid || !Friends)
    {
        NCDialogBoxInfo Info;
        Info.DialogID = SSOFailedDialogID;
        Info.bFirstDialog = 1;
        Info.SetMessage(SSOFailedMessage);
        ShowDialogBox(&Info);
        return;
    }
    // Stays empty without an engine, in which case the return address carries an empty steamId.
    FString SteamID;
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->GetSteamID(SteamID);
    FString PageBase;
    FString ReturnBase;
    GConfig->GetString(TEXT("URL"), TEXT("QvInGameShopChargeBtnUrlForSteam"), PageBase, LoginMainIni);
    GConfig->GetString(TEXT("URL"), TEXT("QvInGameShopChargeBtnUrlForSteamR"), ReturnBase, LoginMainIni);
    const FString Address = MakeSSOShopAddress(PageBase, Record.Token, ReturnBase, SteamID);
    // The temporary UTF-8 text lives until the end of this statement, so the pointer is good for
    // this call only.
    Friends->ActivateGameOverlayToWebPage(Address.ToUtf8().c_str());
    unguard;
}

namespace
{
// The login server's answers, as the engine calls the console with them.
const UBOOL LoginReceiversRegistered = [] {
    // The entries live only as long as this loop, so a reference to one must not be kept after it.
    for (const FReceiverEntry& Entry : {
             // The text is the name the receiver is registered under, so renaming a method does
             // not change it. For a StackReceiver the second text must match the number and order
             // of the values the method takes off the stack.
             ArgsReceiver<&NConsoleWnd::GoogleOTPLoginStart>(TEXT("GoogleOTPLoginStart")),
             ArgsReceiver<&NConsoleWnd::CardKeyLoginStart>(TEXT("CardKeyLoginStart")),
             ArgsReceiver<&NConsoleWnd::StartTelephoneAuth>(TEXT("StartTelephoneAuth")),
             StackReceiver<&NConsoleWnd::OnReceiveQueueTicket>(TEXT("OnReceiveQueueTicket"), TEXT("ii")),
             ArgsReceiver<&NConsoleWnd::SetBotCaptchaInfo>(TEXT("SetBotCaptchaInfo")),
             ArgsReceiver<&NConsoleWnd::ReceiveBotCaptchaResult>(TEXT("ReceiveBotCaptchaResult")),
             ArgsReceiver<&NConsoleWnd::ShowPIAgreement>(TEXT("ShowPIAgreement")),
             ArgsReceiver<&NConsoleWnd::ShowEula>(TEXT("ShowEula")),
             StackReceiver<&NConsoleWnd::ReceiveVersionCheck>(TEXT("ReceiveVersionCheck"), TEXT("iii")),
             StackReceiver<&NConsoleWnd::ReceiveNotice>(TEXT("ReceiveNotice"), TEXT("il")),
             // The token record: its valid flag, then the token.
             FReceiverEntry{TEXT("ReceiveSSOAuthnToken"), TEXT("it"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                                // The reads must follow the order of "it", the flag before the
                                // token.
                                NCReceiverValues Values(Stack, QualifiedName);
                                FSSOAuthnToken Record;
                                Record.bValid = Values.ReadInt();
                                Record.Token = Values.ReadText();
                                // This tells whether the values could be read, which is separate
                                // from Record.bValid. A readable record with a cleared flag still
                                // reaches the console, which then shows the failure dialog.
                                if (Values.IsValid())
                                    Console.ReceiveSSOAuthnToken(Record);
                            }},
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
