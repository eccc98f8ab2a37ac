// The login, account and lobby request natives: the login's wait state and messages, the second
// factors of the session's account, the secondary password behind its switch, restoring a
// character and a character's ban information.
#include "RequestNativesTest.h"

// Checks the requests of the login screen and lobby, some of which depend on state outside their
// arguments. The account id set in SetUp is put in front of the card and one-time password
// requests, and a global switch decides whether secondary password requests go out at all. The
// login test follows one attempt that is accepted and one that is refused, through requests,
// events and the console state.
class LoginRequestNativesTest : public RequestNativesTest
{
protected:
    void SetUp() override
    {
        RequestNativesTest::SetUp();
        ServerManager::GetObjPtr()->SetuID(77);
    }

    void TearDown() override
    {
        // The server manager is shared through a static pointer, so the id would otherwise stay
        // for later tests.
        ServerManager::GetObjPtr()->SetuID(0);
        RequestNativesTest::TearDown();
    }
};

TEST_F(LoginRequestNativesTest, AccountAndLobbyRequests)
{
    // The card key is read as a number, so "0123" arrives as 123. The captcha's 64-bit value is
    // split with the low half first: (5 << 32) | 3 becomes 3|5. A character index of -1 sends
    // nothing, while 0 is a valid index.
    ExpectSends({
        {TEXT("RequestSecurityCardLogin"), Text(TEXT("0123")), {TEXT("RequestAuthCardKeyLogin 77|123")}},
        {TEXT("RequestGoogleOtpLogin"), Text(TEXT("654321")), {TEXT("RequestGoogleOTPLogin 77|654321")}},
        {TEXT("RequestRefreshCaptchaImage"), [](FScriptCall& Call) { Call.Struct(FINT64((5LL << 32) | 3)); },
         {TEXT("RequestRefreshCaptchaImage 3|5")}},
        {TEXT("RequestRestoreCharacter"), Ints({-1}), {}},
        {TEXT("RequestRestoreCharacter"), Ints({0}), {TEXT("RequestCharacterRestore 0")}},
        {TEXT("RequestUserBanInfo"), Ints({0}), {TEXT("RequestUserBanInfo 0")}},
        {TEXT("RequestUserBanInfo"), Ints({12}), {TEXT("RequestUserBanInfo 12")}},
    });
}

TEST_F(LoginRequestNativesTest, TheSecondaryPasswordIsSentOnlyWhileTheLobbyAsksForIt)
{
    const auto Modify = [](const TCHAR* Current, const TCHAR* New) {
        return [=](FScriptCall& Call) { Call.String(Current).String(New); };
    };
    ExpectSends({
        {TEXT("RequestSecondaryAuthCreate"), Text(TEXT("1234")), {}},
        {TEXT("RequestSecondaryAuthModify"), Modify(TEXT("1234"), TEXT("5678")), {}},
        {TEXT("RequestSecondaryAuthVerify"), Text(TEXT("1234")), {}},
    });
    // From here the same natives send. Creating and modifying share one operation: creating passes
    // 0 and a null second text, modifying passes 2 and both passwords. A new password of nine
    // characters stops the request, while eight are accepted for the current one.
    GQvUseSecondaryAuth = 1;
    ExpectSends({
        {TEXT("RequestSecondaryAuthCreate"), Text(TEXT("1234")),
         {TEXT("RequestSecondaryAuthCreateOrModify 0|1234|null")}},
        {TEXT("RequestSecondaryAuthModify"), Modify(TEXT("12345678"), TEXT("123456789")), {}},
        {TEXT("RequestSecondaryAuthModify"), Modify(TEXT("12345678"), TEXT("5678")),
         {TEXT("RequestSecondaryAuthCreateOrModify 2|12345678|5678")}},
        {TEXT("RequestSecondaryAuthVerify"), Text(TEXT("4321")), {TEXT("RequestSecondaryAuthVerify 4321")}},
    });
}

TEST_F(LoginRequestNativesTest, ALoginWaitsForItsAnswerAndShowsARefusalFirst)
{
    SetMessage(90, TEXT("The login failed."));
    SetMessage(2030, TEXT("Please wait."));
    Listen({UIMessageEvent, LoginWaitEvent});
    const auto Login = [&] {
        // One frame is run after the call, before any result is looked at.
        Run(TEXT("RequestLogin"), [](FScriptCall& Call) { Call.String(TEXT("hero")).String(TEXT("pw")).Int(2); });
        TickFrames(1);
    };
    Login();
    EXPECT_TEXT_EQ(Requests(TEXT("RequestAuthLogin")), TArray<FString>{TEXT("hero|pw|2")});
    EXPECT_EQ(EventCount(UIMessageEvent), 0);
    EXPECT_TEXT_EQ(EventParams(LoginWaitEvent), TArray<FString>{TEXT("WaitMsg=\x7FPlease wait.\x7F")});
    EXPECT_TEXT_EQ(Console->GetStateManager().GetCurrentStateName(), FString(TEXT("LOGINWAITSTATE")));

    Events.Empty();
    // A result of 0 makes the network object report the login as failed. The wait event is still
    // raised, but the refusal message must come before it.
    Network().SetResult(TEXT("RequestAuthLogin"), 0);
    Login();
    EXPECT_TEXT_EQ(EventParams(UIMessageEvent), TArray<FString>{TEXT("Message=\x7FThe login failed.\x7F")});
    EXPECT_EQ(EventCount(LoginWaitEvent), 1);
    // Stops the test here if events are missing, since the next line reads the first entry.
    ASSERT_GE(Events.Num(), 2);
    EXPECT_EQ(Events[0].EventID, UIMessageEvent);
}
