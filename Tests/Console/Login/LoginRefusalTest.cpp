/*
 * Feeds login refusals and account blocks to the console and checks which error text appears, on
 * which of two events, and whether the player is sent back to login. SetUp gives the system
 * messages recognisable texts and puts the console into the waiting state. Each test then passes a
 * code and reads the last recorded error. Events and requests pile up until emptied, so the tables
 * clear what they compare before each row.
 */
#include "LoginTest.h"

namespace
{
FString RefusalText(const char* Utf8)
{
    return FString::FromUtf8(Utf8);
}
}

class LoginRefusalTest : public LoginTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        // Every message carries its own ID as text, so a failed comparison tells which message was
        // picked.
        for (const INT Id : {1243, 1650, 5064, 5331, 5048, 5069, 455})
            SetMessage(Id, *FString::Printf(TEXT("message %d"), Id));
        // Replaces the numbered text of 5069, because the card test needs a placeholder to see the
        // cell filled in.
        SetMessage(5069, TEXT("Card cell $s1 again"));
        Listen({LoginErrorMsgEvent, LoginErrorScreenEvent, CardKeyLoginEvent});
        Console->SetUIState(TEXT("LoginWaitState"), 0);
        TickFrames(1);
    }

    FString LastErrorText(INT EventID) const
    {
        const TArray<FString> Params = EventParams(EventID);
        return Params.Num() ? ParamValue(Params.Last(), TEXT("ErrorMsg")) : FString(TEXT("<none>"));
    }

    // The login cancel request stands for the way back to login. It counts everything since the
    // last ClearRequests.
    UBOOL WentBackToLogin() const { return Requests(TEXT("RequestLoginCancel")).Num() > 0; }
};

TEST_F(LoginRefusalTest, RefusalCodesShowTheirTextsAndScreens)
{
    const struct
    {
        UINT Code;
        const TCHAR* Message;
        const TCHAR* Screen;
        // Code 15 shows its screen and stays; the other rows go back to login, even 99, which has
        // no text on either event.
        UBOOL bBackToLogin;
    } Cases[] = {
        {15, TEXT("<none>"), TEXT("message 1650"), 0},
        {46, TEXT("<none>"), TEXT("message 5064"), 1},
        {7, TEXT("message 455"), TEXT("<none>"), 1},
        {99, TEXT("<none>"), TEXT("<none>"), 1},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Code);
        Events.Empty();
        Network().ClearRequests();
        Console->RefuseLogOn(Case.Code);
        EXPECT_TEXT_EQ(LastErrorText(LoginErrorMsgEvent), Case.Message);
        EXPECT_TEXT_EQ(LastErrorText(LoginErrorScreenEvent), Case.Screen);
        EXPECT_EQ(WentBackToLogin(), Case.bBackToLogin);
    }
}

TEST_F(LoginRefusalTest, AWrongCardKeyAsksForTheCardAgain)
{
    // 12 is the cell stored from the earlier card request; the new prompt must name it in place of
    // $s1.
    ServerManager::GetObjPtr()->SetSecurityCardInfo(1, 12);
    Console->RefuseLogOn(31);
    EXPECT_TEXT_EQ(LastErrorText(LoginErrorMsgEvent), TEXT("message 1243"));
    ASSERT_EQ(EventCount(CardKeyLoginEvent), 1);
    EXPECT_TEXT_EQ(ParamValue(EventParams(CardKeyLoginEvent)[0], TEXT("Msg")), TEXT("Card cell 12 again"));
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("CARDKEYLOGINSTATE"));
    // A wrong card key does not cancel the login: no request goes out, and the console waits for
    // another entry.
    EXPECT_EQ(Operations().Num(), 0);
}

TEST_F(LoginRefusalTest, PlatformRefusalsNameTheirError)
{
    const struct
    {
        INT Code;
        // 100002 adds an error name to the Korean prefix, 100018 has no name and leaves the prefix
        // bare, 3716 takes an ordinary system message and 5 raises no message event. All four go
        // back to login.
        FString Message;
    } Cases[] = {
        {100002, RefusalText("서버인증실패 : ZQ - ") + TEXT("LEC_ZJFAIL_DUPACCOUNT")},
        {100018, RefusalText("서버인증실패 : ZQ - ")},
        {3716, TEXT("message 455")},
        {5, TEXT("<none>")},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Code);
        Events.Empty();
        Network().ClearRequests();
        Console->RefuseLogOn_ZQ(Case.Code, TEXT("ignored"));
        EXPECT_TEXT_EQ(LastErrorText(LoginErrorMsgEvent), Case.Message);
        EXPECT_TRUE(WentBackToLogin());
    }
}

TEST_F(LoginRefusalTest, BlockedAccountsShowTheScreenOfTheirReason)
{
    const struct
    {
        // The top bit alone does not fit a signed INT, and brace initialisation rejects such a
        // narrowing without the cast.
        INT Key;
        const TCHAR* Screen;
    } Single[] = {{3, TEXT("<none>")}, {static_cast<INT>(0x80000000), TEXT("message 5331")}};
    for (const auto& Case : Single)
    {
        Events.Empty();
        Console->BlockedAccount(Case.Key);
        EXPECT_TEXT_EQ(LastErrorText(LoginErrorScreenEvent), Case.Screen) << Case.Key;
    }

    Events.Empty();
    // The same value 3 that shows no screen through BlockedAccount shows message 5048 here and
    // returns 1. A mask of 0 returns 0.
    EXPECT_EQ(Console->BlockedAccountMerge(0x3), 1);
    EXPECT_TEXT_EQ(LastErrorText(LoginErrorScreenEvent), TEXT("message 5048"));
    EXPECT_EQ(Console->BlockedAccountMerge(0), 0);
    EXPECT_TRUE(WentBackToLogin());

    Events.Empty();
    Console->ShowLoginErrorFlash(10000);
    EXPECT_TEXT_EQ(LastErrorText(LoginErrorScreenEvent), TEXT(""));
}

TEST_F(LoginRefusalTest, ABlockedAccountsServerTextIsShownWhole)
{
    SetMessage(444, TEXT("Blocked:"));
    SetMessage(445, TEXT("$s1"));
    SetMessage(5016, TEXT("ask"));
    SetMessage(447, TEXT("support"));
    FString Reason;
    // 600 characters reveal a cut at any shorter length. Message 445 consists of the reason alone,
    // and the four messages are joined with single spaces.
    for (INT Index = 0; Index < 600; ++Index)
        Reason += TEXT('r');
    Console->BlockedAccountWithMsg(*Reason);
    EXPECT_TEXT_EQ(LastErrorText(LoginErrorScreenEvent), TEXT("Blocked: ") + Reason + TEXT(" ask support"));
}
