// The login natives, run as compiled script calls them, against the recording network object.
#include "../QueryNatives/QueryNativesTest.h"

#include "Controls/NCModalessDialogBox.h"
#include "Window/NCConsole.h"

// Calls natives by name with script arguments and then looks at the requests, events or console
// state they caused. This covers the reading of the arguments as well as the effect.
class LoginNativesTest : public QueryNativesTest
{
protected:
    // Runs the native with the arguments; its 32-bit result.
    INT Run(const TCHAR* Native, const FArguments& Arguments = {}) { return CallInt(Native, Arguments); }
};

TEST_F(LoginNativesTest, RequestNativesSendTheirRequests)
{
    const struct
    {
        const TCHAR* Native;
        FArguments Arguments;
        const TCHAR* Operation;
        // The recorded arguments, joined by bars. The card text is read as a decimal number up to
        // the first other character: "0123" gives 123 and "12a4" gives 12. The 64-bit captcha
        // value goes out as its low half, 3, followed by its high half, 5.
        const TCHAR* Sent;
    } Cases[] = {
        {TEXT("RequestAuthCardKeyLogin"), [](FScriptCall& Call) { Call.Int(7).String(TEXT("0123")); },
         TEXT("RequestAuthCardKeyLogin"), TEXT("7|123")},
        {TEXT("RequestAuthCardKeyLogin"), [](FScriptCall& Call) { Call.Int(8).String(TEXT("12a4")); },
         TEXT("RequestAuthCardKeyLogin"), TEXT("8|12")},
        {TEXT("RequestCaptchaAnswer"), [](FScriptCall& Call) { Call.Struct(FINT64((5LL << 32) | 3)).Int(77); },
         TEXT("RequestCaptchaAnswer"), TEXT("3|5|77")},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Utf8(Case.Native));
        // Two rows use the same operation, so without clearing the second one would also find the
        // first one's request.
        Network().ClearRequests();
        Run(Case.Native, Case.Arguments);
        EXPECT_TEXT_EQ(Requests(Case.Operation), TArray<FString>{Case.Sent});
    }
    Network().ClearRequests();
    Run(TEXT("CashShopCoinChargeForSteam"));
    EXPECT_EQ(Requests(TEXT("RequestSSOAuthnToken")).Num(), 1);
}

TEST_F(LoginNativesTest, TheServerNativesListLogInAndTellTheAgeLimit)
{
    ServerInfoData Server;
    Server.ServerID = 4;
    Server.LoginValue1 = 11;
    Server.LoginValue2 = 12;
    Server.AgeLimit = 15;
    ServerManager::GetObjPtr()->AddServer(Server);
    Listen({ServerListStartEvent, ServerListRowEvent, ServerListEndEvent});

    Run(TEXT("RequestSortedServerInfo"));
    // One server makes three events: start, one row, end.
    EXPECT_EQ(Events.Num(), 3);
    EXPECT_EQ(ServerManager::GetObjPtr()->GetSortCount(), 1);

    // ID 9 is not in the list, so nothing is sent. ID 4 is found, its two login values go out with
    // it, and it becomes the current server.
    Run(TEXT("RequestLoginServer"), [](FScriptCall& Call) { Call.Int(9); });
    EXPECT_EQ(Requests(TEXT("RequestServerLogin")).Num(), 0);
    Run(TEXT("RequestLoginServer"), [](FScriptCall& Call) { Call.Int(4); });
    EXPECT_TEXT_EQ(Requests(TEXT("RequestServerLogin")), TArray<FString>{TEXT("4|11|12")});
    EXPECT_EQ(ServerManager::GetObjPtr()->GetCurrentServerID(), 4);

    // Works on the current server, which is server 4 since the login above. Its limit of 15
    // becomes code 0, which restricts content for young users; code 2 does not.
    Console->SendCurrentServerAgeLimitToUI();
    EXPECT_EQ(Run(TEXT("GetServerAgeLimit")), 0);
    EXPECT_EQ(Console->IsLimitContentForYoungUsers(), 1);
    Console->SetServerAgeLimit(2);
    EXPECT_EQ(Console->IsLimitContentForYoungUsers(), 0);
}

TEST_F(LoginNativesTest, GotoLoginReturnsToTheLoginScreenOrOffersToExit)
{
    Run(TEXT("GotoLogin"));
    EXPECT_EQ(Requests(TEXT("RequestLogout")).Num(), 1);
    EXPECT_EQ(Requests(TEXT("RequestLoginCancel")).Num(), 1);

    Network().ClearRequests();
    SetMessage(6825, TEXT("Leave the game?"));
    // With this flag the same native sends neither request and opens a modeless dialog instead,
    // recognised by its ID 74.
    GQvUseSteamUI = 1;
    Run(TEXT("GotoLogin"));
    EXPECT_EQ(Requests(TEXT("RequestLogout")).Num(), 0);
    EXPECT_EQ(Requests(TEXT("RequestLoginCancel")).Num(), 0);
    NCModalessDialogBox* Box = Console->GetConsole()->GetModalessDialogBox(1);
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->GetDialogID(), 74);
}

// The way back runs through the lobby window's cancel: without that window nothing happens.
TEST_F(LoginNativesTest, GotoLoginWithoutALobbyWindowDoesNothing)
{
    RestartWithoutNativeWindows();
    ASSERT_EQ(Console->GetLobbyWnd(), nullptr);
    // A state other than login, so that the unchanged state at the end proves that the native did
    // not move the console.
    Console->SetUIState(TEXT("GamingState"), 0);
    Network().ClearRequests();
    Run(TEXT("GotoLogin"));
    EXPECT_EQ(Requests(TEXT("RequestLogout")).Num(), 0);
    EXPECT_EQ(Requests(TEXT("RequestLoginCancel")).Num(), 0);
    EXPECT_TEXT_EQ(Console->GetUIState(), FString(TEXT("GAMINGSTATE")));
}

TEST_F(LoginNativesTest, TheQueryNativesAnswerFromTheConsole)
{
    GLanguageType = 0;
    EXPECT_EQ(Run(TEXT("IsUseOTP")), 1);
    GLanguageType = 2;
    // For this language the answer follows a global flag, so the expected value is taken from the
    // flag and not fixed.
    EXPECT_EQ(Run(TEXT("IsUseOTP")), GQvUseGlobalOTP ? 1 : 0);

    QvParamStack Stack;
    // A result of 1 passes the check, so no logout request mixes into the operations compared at
    // the end.
    Stack.PushBack(1);
    Stack.PushBack(31);
    Stack.PushBack(SQWORD(0));
    Console->ReceiveVersionCheck(Stack);
    EXPECT_EQ(Run(TEXT("GetServerNo")), 31);

    // Declining the agreement sends the login cancel and nothing else.
    Run(TEXT("EulaAgree"), [](FScriptCall& Call) { Call.Bool(0); });
    EXPECT_TEXT_EQ(Operations(), TArray<FString>{TEXT("RequestLoginCancel")});
}
