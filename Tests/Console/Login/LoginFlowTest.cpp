/*
 * Drives the console through the login sequence and checks the UI state, script events and network
 * requests that each step leaves behind. A test calls the console's entry point directly, in place
 * of a server answer or a user's choice, and then reads what the fixture recorded. Tests that
 * count events name them with Listen before the step that raises them. Table tests rebuild the
 * whole fixture for each row, so no state, language or agreement setting passes from one row to
 * the next.
 */
#include "LoginTest.h"

#include "Config.h"
#include "Log.h"
#include "SteamFriends.h"
#include "Time.h"
#include "Console/NCLoginWnd.h"
#include "Console/NCNoticeWnd.h"

namespace
{
// Turns UTF-8 bytes into an engine string, for the Korean prefix and the token character outside
// ASCII; plain texts use TEXT directly.
FString LoginText(const char* Utf8)
{
    return FString::FromUtf8(Utf8);
}
}

class LoginFlowTest : public LoginTest
{
};

TEST_F(LoginFlowTest, SecondFactorStartsPromptTheirScreens)
{
    SetMessage(6837, TEXT("Enter the one-time password"));
    SetMessage(1237, TEXT("Card cell $s1"));
    Listen({OneTimePasswordLoginEvent, CardKeyLoginEvent});

    Console->GoogleOTPLoginStart();
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("LOGINWAITSTATE"));
    // The count is asserted, not just expected, because the next line indexes the first recorded
    // parameter text.
    ASSERT_EQ(EventCount(OneTimePasswordLoginEvent), 1);
    EXPECT_TEXT_EQ(ParamValue(EventParams(OneTimePasswordLoginEvent)[0], TEXT("Msg")), TEXT("Enter the one-time password"));

    TickFrames(1);
    // The first argument ends as the security card value in ServerManager, the second as the card
    // index of the window and as the replacement for $s1. Two different numbers make an exchange
    // of them visible.
    Console->CardKeyLoginStart(7, 23);
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("CARDKEYLOGINSTATE"));
    ASSERT_EQ(EventCount(CardKeyLoginEvent), 1);
    EXPECT_TEXT_EQ(ParamValue(EventParams(CardKeyLoginEvent)[0], TEXT("Msg")), TEXT("Card cell 23"));
    ASSERT_NE(Console->GetCardKeyLoginWnd(), nullptr);
    EXPECT_EQ(Console->GetCardKeyLoginWnd()->GetCardIndex(), 23);
    EXPECT_EQ(ServerManager::GetObjPtr()->GetSecurityCardValue(), 7);
    EXPECT_TRUE(Console->GetCardKeyLoginWnd()->IsShowWindow(0));
}

TEST_F(LoginFlowTest, TheNoticeLeadsToTheAgreementOrTheServerList)
{
    struct FCase
    {
        const char* Name;
        const TCHAR* Eula;
        UBOOL bPIAgreement;
        INT Language;
        // Read directly after ReceiveNotice, while StateNextTick is read two frames later. The two
        // differ only in the last row, which passes through CHINAWARNMSGSTATE before it shows
        // EULAMSGSTATE.
        const TCHAR* StateAfter;
        const TCHAR* StateNextTick;
        TArray<FString> Requests;
        // The agreement event expected exactly once; 0 leaves the agreement events of that row
        // unchecked.
        INT AgreementEvent;
    };
    const FCase Cases[] = {
        {"no agreement", TEXT(""), 0, 0, TEXT("SERVERLISTSTATE"), TEXT("SERVERLISTSTATE"), {TEXT("RequestServerList")}, 0},
        {"agreement check", TEXT("Terms"), 1, 0, TEXT("LOGINSTATE"), TEXT("LOGINSTATE"), {TEXT("RequestPIAgreementCheck")}, 0},
        {"agreement shown", TEXT("Terms"), 1, 1, TEXT("EULAMSGSTATE"), TEXT("EULAMSGSTATE"), {}, EulaEvent},
        {"two agreements", TEXT(""), 0, 4, TEXT("CHINAWARNMSGSTATE"), TEXT("EULAMSGSTATE"), {}, TwoEulaTextsEvent},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // gtest sets the fixture up once per test, so every row ends the previous setup and starts
        // a new one; gtest's own TearDown then closes the last row's.
        TearDown();
        SetUp();
        Events.Empty();
        Listen({EulaEvent, TwoEulaTextsEvent});
        Console->SetUIState(TEXT("LoginState"), 0);
        TickFrames(1);
        // Drops whatever entering the login state recorded, so that Operations() below holds only
        // what ReceiveNotice sent.
        Network().ClearRequests();
        GQvGameData->SetEulaText(0, Case.Eula);
        GQvGameData->SetEulaText(1, TEXT("Second"));
        GQvUsePIAgreement = Case.bPIAgreement;
        GLanguageType = Case.Language;
        QvParamStack Stack;
        Stack.PushBack(2);
        // The mask has one bit per server ID: 0x6 sets bits 1 and 2, so server 1 is forbidden and
        // server 3, whose bit is 0x8, is not. The 2 pushed before it is the warn type.
        Stack.PushBack(0x6);
        Console->ReceiveNotice(Stack);

        EXPECT_TEXT_EQ(Console->GetUIState(), Case.StateAfter);
        EXPECT_TEXT_EQ(Operations(), Case.Requests);
        EXPECT_EQ(Console->GetState(), QCS_Login);
        EXPECT_EQ(ServerManager::GetObjPtr()->GetWarnType(), 2);
        EXPECT_EQ(ServerManager::GetObjPtr()->IsForbiddenServer(1), 1);
        EXPECT_EQ(ServerManager::GetObjPtr()->IsForbiddenServer(3), 0);
        if (Case.AgreementEvent)
        {
            EXPECT_EQ(EventCount(Case.AgreementEvent), 1);
        }
        if (Case.AgreementEvent == TwoEulaTextsEvent)
        {
            EXPECT_TEXT_EQ(ParamValue(EventParams(TwoEulaTextsEvent)[0], TEXT("EulaTxt2")), TEXT("Second"));
        }
        TickFrames(2);
        EXPECT_TEXT_EQ(Console->GetUIState(), Case.StateNextTick);
    }
}

TEST_F(LoginFlowTest, AFailedVersionCheckLogsOutUnlessTheCheckIsOff)
{
    struct FCase
    {
        // An empty text leaves QvVersionCheck unset, and the second row shows that the check is
        // then in force: a result of 0 logs out.
        const char* Ini;
        INT Result;
        TArray<FString> Requests;
        // Only null or not null matters here: null expects no message event, a text expects
        // exactly one.
        const TCHAR* Message;
    };
    const FCase Cases[] = {
        {"", 1, {}, nullptr},
        {"", 0, {TEXT("RequestLogout")}, TEXT("Client too old")},
        {"[URL]\nQvVersionCheck=False\n", 0, {}, TEXT("Client too old, carry on")},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Ini);
        TearDown();
        SetUp();
        Events.Empty();
        SetMessage(88, TEXT("Client too old"));
        SetMessage(89, TEXT("Client too old, carry on"));
        SetIniText(TEXT("qv.ini"), Case.Ini);
        Listen({UIMessageEvent});
        Network().ClearRequests();
        QvParamStack Stack;
        // The values are read in the order pushed: the result, then the server number. GetServerNo
        // must return 31 in every row, so the number is kept even when the check fails.
        Stack.PushBack(Case.Result);
        Stack.PushBack(31);
        Stack.PushBack(5);
        Console->ReceiveVersionCheck(Stack);
        EXPECT_TEXT_EQ(Operations(), Case.Requests);
        EXPECT_EQ(Console->GetServerNo(), 31);
        EXPECT_EQ(EventCount(UIMessageEvent), Case.Message ? 1 : 0);
    }
}

TEST_F(LoginFlowTest, ThePlatformLoginWaitsTenSecondsForItsCharacterList)
{
    SetMessage(461, TEXT("Login failed"));
    SetMessage(462, TEXT("try again"));
    Listen({LoginErrorMsgEvent});
    // A fake clock makes the limit exact to the millisecond. It is process-wide, so the test hands
    // back the real clock at its end.
    appUseFakeClock(100.0, 0);
    EXPECT_EQ(Console->CheckZQLoginStatus(), 0);

    Console->StartLoginStatusWait();
    Network().SetLoginStatus(3);
    EXPECT_EQ(Console->CheckZQLoginStatus(), 1);
    // Asked a second time because a ready status must keep answering 1 and not be used up by the
    // first call.
    EXPECT_EQ(Console->CheckZQLoginStatus(), 1);
    Network().SetLoginStatus(0);
    // Exactly 10.0 seconds still belongs to the wait: at 110.0 the start time stays and no error
    // is raised. The further 0.001 below ends it.
    appAdvanceFakeClock(10.0);
    EXPECT_EQ(Console->CheckZQLoginStatus(), 0);
    EXPECT_GE(Console->GetLoginStartTime(), 0.0);
    EXPECT_EQ(EventCount(LoginErrorMsgEvent), 0);

    appAdvanceFakeClock(0.001);
    EXPECT_EQ(Console->CheckZQLoginStatus(), 0);
    // A negative start time marks that no wait is running any more.
    EXPECT_LT(Console->GetLoginStartTime(), 0.0);
    ASSERT_EQ(EventCount(LoginErrorMsgEvent), 1);
    EXPECT_TEXT_EQ(ParamValue(EventParams(LoginErrorMsgEvent)[0], TEXT("ErrorMsg")),
                   LoginText("로그인실패 : ZQ - ") + TEXT("Login failed - try again"));
    // The timeout also goes back to login, and the three requests are compared in the order they
    // were sent.
    EXPECT_TEXT_EQ(Operations(), (TArray<FString>{TEXT("CS_ClientINI"), TEXT("RequestLogout"), TEXT("RequestLoginCancel")}));
    appUseRealClock();
}

TEST_F(LoginFlowTest, APlatformLoginToAnotherServerTypeResetsTheUIAndReloadsTheLoginMap)
{
    constexpr INT ResetUIDataEvent = 8000;
    constexpr INT ShortcutResetEvent = 691;
    Listen({ResetUIDataEvent, ShortcutResetEvent});
    for (const UBOOL bNeedReload : {0, 1})
    {
        Events.Empty();
        Engine.GameDataReloadCalls.Empty();
        // The flag also serves as the expected event count below: 0 means no reset events and no
        // reload calls, 1 means each event once.
        Engine.bNeedReloadGameData = bNeedReload;
        Console->StartLoginStatusWait();
        Network().SetLoginStatus(3);
        // Tick itself must notice the ready status; the test does not call CheckZQLoginStatus.
        Console->Tick(0.f);
        EXPECT_EQ(EventCount(ResetUIDataEvent), bNeedReload);
        EXPECT_EQ(EventCount(ShortcutResetEvent), bNeedReload);
        if (bNeedReload)
            EXPECT_TEXT_EQ(Engine.GameDataReloadCalls, Lines({TEXT("UpdateLastServerType"), TEXT("ReloadLoginMap")}));
        else
            EXPECT_EQ(Engine.GameDataReloadCalls.Num(), 0);
    }
}

TEST_F(LoginFlowTest, TheShopAddressEncodesTokenAndReturnAddressAndIsNeverLogged)
{
    SteamStub_SetPersonaName("player");
    Network().SetSteamID(TEXT("7656"));
    SetIniText(TEXT("qv.ini"), "[URL]\n"
                               "QvInGameShopChargeBtnUrlForSteam=https://shop.example\n"
                               "QvInGameShopChargeBtnUrlForSteamR=https://back.example/a b\n");
    // Capturing starts before the token arrives, so that everything logged while the address is
    // built is seen.
    FLogCapture Log;
    FSSOAuthnToken Token;
    Token.bValid = 1;
    // The last three bytes are one character in UTF-8 and must be encoded byte by byte, as
    // %ed%95%9c. Slash, plus and line feed become %2f, %2b and %0a.
    Token.Token = LoginText("t/k+n\n\xED\x95\x9C");
    // The extra 300 characters take the address past 256, so a cut at a short fixed length would
    // fail the comparison.
    for (INT Index = 0; Index < 300; ++Index)
        Token.Token += TEXT('x');
    Console->ReceiveSSOAuthnToken(Token);

    ASSERT_EQ(SteamStub_GetOpenedPageCount(), 1);
    // The return address is encoded as a whole, its own query included: the space turns into a
    // plus, the dot into %2e, and the hex digits are in lower case.
    const std::string Expected = "https://shop.example/game/sso?authn_token=t%2fk%2bn%0a%ed%95%9c" + std::string(300, 'x') +
                                 "&return_url=https%3a%2f%2fback%2eexample%2fa+b%2fsteam%2fbuyMarzet%3fsteamId%3d7656"
                                 "%26game%3dqvr2";
    EXPECT_EQ(std::string(SteamStub_GetOpenedPage(0)), Expected);
    EXPECT_FALSE(Log.Contains(TEXT("authn_token")));

    // An invalid token opens no page, so the count stays at the 1 from the first call.
    Token.bValid = 0;
    Console->ReceiveSSOAuthnToken(Token);
    EXPECT_EQ(SteamStub_GetOpenedPageCount(), 1);
}

TEST_F(LoginFlowTest, TheAgreementGoesOnToTheWarningOrTheServerList)
{
    GQvGameData->SetWarningText(TEXT("Play fair"));
    ServerManager::GetObjPtr()->SetBadUser(1);
    Console->EulaAgree(1);
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("WARNMSGSTATE"));
    ASSERT_NE(Console->GetWarningWnd(), nullptr);
    EXPECT_TEXT_EQ(Console->GetWarningWnd()->GetNoticeView()->GetNoticeText(), TEXT("Play fair"));
    EXPECT_EQ(Operations().Num(), 0);

    // The warning text is still set, so only the cleared bad-user flag sends the player on to the
    // server list.
    ServerManager::GetObjPtr()->SetBadUser(0);
    Console->EulaAgree(1);
    EXPECT_TEXT_EQ(Operations(), TArray<FString>{TEXT("RequestServerList")});
}
